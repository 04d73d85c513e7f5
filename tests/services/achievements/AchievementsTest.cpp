/*
 * Checks how a stored country becomes a region, a code and links, and how a failed sign-in is
 * remembered in the preferences.
 */
#include "engine/preferences/Preferences.h"
#include "services/achievements/Leaderboards.h"
#include "services/achievements/Region.h"
#include "support/GameTest.h"

using AchievementsTest = GameTest;

TEST_F(AchievementsTest, CountryGivesARegionACodeAndALink) {
    Launch();
    using enum Region::ERegion;
    // The region and the code can differ: ca keeps region CA but gets code US, and zz falls back
    // to region GB but keeps its own code, in capitals. PE has a region but no links.
    const struct {
        const char* country;
        Region::ERegion region;
        const char* code;
        bool hasLink;
    } cases[] = {{"ca", CA, "US", true}, {"gb", GB, "GB", true}, {"zz", GB, "ZZ", true}, {"PE", PE, "PE", false}};

    for (const auto& [country, region, code, hasLink] : cases) {
        Preferences::SetString("Region", country);
        Region::instance->DetermineRegion();
        EXPECT_EQ(Region::instance->CurrentRegion(), region) << country;
        EXPECT_EQ(Preferences::GetString("Reg"), code);
        EXPECT_EQ(Region::instance->viewTrailerString().empty(), !hasLink) << country;
        EXPECT_EQ(Region::instance->visitWebsiteString().empty(), !hasLink) << country;
    }
}

TEST_F(AchievementsTest, FailedSignInIsRememberedUntilOneSucceeds) {
    Launch();
    Leaderboards::instance->ProcessAuthentication(false, "offline");
    EXPECT_EQ(Preferences::GetInt("GameCenterFailedAuth"), 1);
    // Success removes the key altogether rather than setting it to 0.
    Leaderboards::instance->ProcessAuthentication(true, "");
    EXPECT_FALSE(Preferences::HasKey("GameCenterFailedAuth"));
}
