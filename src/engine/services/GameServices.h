#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/device/Device.h"

/// The player's account with the platform's achievements and leaderboards. Answers arrive in a later frame.
class GameServices : public Device {
public:
    struct AchievementProgress {
        std::string id;
        /// From 0 to 100.
        double percentCompleted = 0;
    };

    struct Score {
        std::string player;
        long long value = 0;
    };

    virtual bool IsSignedIn() const = 0;
    /// `answer` may be empty.
    virtual void LoadAchievements(std::function<void(const std::vector<AchievementProgress>&)> answer) = 0;
    /// `answer` may be empty.
    virtual void LoadScores(const std::string& leaderboardId,
                            std::function<void(const std::vector<Score>&)> answer) = 0;
};
