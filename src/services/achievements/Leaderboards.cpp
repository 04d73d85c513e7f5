/*
 * Handles the results that come back from the platform's game service and mostly just logs them. A
 * successful sign-in leads on to loading achievements and scores, and the achievements arrive
 * later in ProcessLoadedAchievements. The one lasting state is a preference that marks a failed
 * sign-in.
 */
#include "services/achievements/Leaderboards.h"

#include "engine/base/Log.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"

void Leaderboards::Describe(TypeInfo<Leaderboards>& type) {
    type.Field("leaderboardID", &Leaderboards::leaderboardID);
    type.Field("androidLeaderboardID", &Leaderboards::androidLeaderboardID);
    type.Method("ShowAchievements", &Leaderboards::ShowAchievements);
    type.Method("ShowLeaderboards", &Leaderboards::ShowLeaderboards);
}

namespace {

constexpr std::string_view kFailedSignInKey = "GameCenterFailedAuth";

}  // namespace

void Leaderboards::HighScoreCheck(bool result) {
    Log::Info(result ? "score submission successful" : "score submission failed");
}

void Leaderboards::ShowLeaderboards() {
    const bool signedIn = Devices::Get<GameServices>().IsSignedIn();
    Log::Info("Showing leaderboards - Authentication status: {}", signedIn ? "True" : "False");
}

void Leaderboards::ProcessAuthentication(bool success, std::string_view message) {
    if (!success) {
        Log::Info("Failed to authenticate: {}", message);
        // Stays set across runs until a later sign-in succeeds and deletes it, so the key's
        // presence means that the last reported attempt failed.
        Preferences::SetInt(kFailedSignInKey, 1);
        return;
    }
    Log::Info("Authenticated, checking achievements");
    GameServices& service = Devices::Get<GameServices>();
    service.LoadAchievements(ProcessLoadedAchievements);
    // The empty second argument means that nothing here receives the scores.
    service.LoadScores(leaderboardID, {});
    Preferences::Delete(kFailedSignInKey);
}

void Leaderboards::ProcessLoadedAchievements(const std::vector<GameServices::AchievementProgress>& achievements) {
    if (achievements.empty()) {
        Log::Info("Error: no achievements found");
    } else {
        Log::Info("Got {} achievements", achievements.size());
    }
}
