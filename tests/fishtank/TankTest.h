#pragma once

#include <fmt/core.h>

#include "engine/culture/Culture.h"
#include "engine/preferences/Preferences.h"
#include "engine/time/WallClock.h"
#include "fishtank/tank/FishTank.h"
#include "platform/services/LocalAdMediation.h"
#include "run/settings/GlobalSettings.h"
#include "run/settings/SettingsContainer.h"
#include "state/Inventory.h"
#include "support/Finger.h"
#include "support/GameTest.h"

/// The real game, with short ways to the tank and its stored records.
class TankTest : public GameTest {
protected:
    static FishTank& Tank() { return *FishTank::instance; }
    static GlobalSettings& Tuning() { return *SettingsContainer::Get(); }
    static int Coins() { return Inventory::Currencies.Get(CurrencyTypes::Coins); }

    static void PassMinutes(double minutes) { WallClock::Simulate(WallClock::Now() + TimeSpan::FromMinutes(minutes)); }

    /// The stored form of a time that many minutes from now.
    static std::string TimeText(double minutes) {
        return Culture::GeneralText(WallClock::Now() + TimeSpan::FromMinutes(minutes));
    }

    static std::string EggRecord(const std::string& time, int rarity, int id) {
        return fmt::format(R"({{"unlockTimeStr":"{}","eggRarity":{},"ID":{}}};)", time, rarity, id);
    }

    static std::string FishRecord(int level, const std::string& time, int fishFoodUsed = 0) {
        return fmt::format(R"({{"level":{},"fishFoodUsed":{},"lastCollectTime":"{}"}})", level, fishFoodUsed, time);
    }

    /// Watches the ad that is on screen to its end and closes it.
    void WatchAd() {
        StepSeconds(4);
        const std::optional<Rect> close = LocalAdMediation::Installed().CloseButton();
        ASSERT_TRUE(close) << "no ad is on screen";
        finger.Tap(close->Centre());
        Step();
    }

    Finger finger{[this] { Step(); }};
};
