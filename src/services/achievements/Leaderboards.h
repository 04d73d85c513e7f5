#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/services/GameServices.h"

enum class Achievement { None, HatchEgg, EatingFish, Score100, Evolve, UpgradeTank, FeedFish };

/// The game's ids on the game service.
namespace GPGSIds {
inline constexpr std::string_view leaderboard_high_scores = "example-high-scores";
}

/// The game's door to the platform's achievements and leaderboard. It takes reports but passes none on, and starts no
/// sign-in.
class Leaderboards : public Component {
public:
    static inline Ref<Leaderboards> instance;

    static void Describe(TypeInfo<Leaderboards>& type);

    static void PostAchievement(Achievement /*achievement*/, int /*progress*/) {}
    static void PostScore(int /*score*/) {}
    static void HighScoreCheck(bool result);

    void Init() { instance = this; }
    void ShowAchievements() {}
    void ShowLeaderboards();

    /// Takes the outcome of a sign-in and remembers a failure.
    void ProcessAuthentication(bool success, std::string_view message);
    static void ProcessLoadedAchievements(const std::vector<GameServices::AchievementProgress>& achievements);

private:
    void OnWake() override { Init(); }

    std::string leaderboardID;
    std::string androidLeaderboardID{GPGSIds::leaderboard_high_scores};
};
