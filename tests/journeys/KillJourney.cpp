// With TILVANE_ENDURANCE=50 the game is killed more than a thousand times in the middle of a deal.

#include <chrono>
#include <thread>

#include "support/Endurance.h"

namespace {

using Json = Journey::Json;
using Microseconds = std::chrono::microseconds;

/// The taps that lead to a gain or a spend. The last one makes it.
struct Deal {
    const char* name;
    std::vector<std::string> taps;
};

void PrintTo(const Deal& deal, std::ostream* out) {
    *out << deal.name;
}

const Deal kDeals[] = {
    {"BuyingFood", {"Bar/Shop", "SmallFood"}},
    {"BuyingAnEgg", {"Bar/Shop", "RareEgg"}},
    {"BuyingAnUpgrade", {"Bar/Tank", "FishTankUI.PurchaseUpgrade"}},
    {"BuyingASkin", {"Bar/Tank", "Frozen/Preview", "Window/Buy"}},
    {"Collecting", {"FishTank.CollectCoins", "TreasureChestNotifier.Collect"}},
    {"Claiming", {"Bar/Eggs", "UIEggScreen.UnlockNewEgg"}},
    {"Hatching", {"FishPodium.OnClick", "HatchingUI.HatchButtonAction"}},
    {"Feeding", {"Bar/Fish", "CharacterSelect.Feed"}},
};

const std::vector<std::string> kSameTime{"--clock", "2026-01-31T12:00:00"};

Microseconds TimeOf(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration_cast<Microseconds>(std::chrono::steady_clock::now() - start);
}

class KillJourney : public Endurance, public testing::WithParamInterface<Deal> {
protected:
    /// Leaves the finger lifted off the deal's last control, for the next frame to see.
    void Approach() {
        const std::vector<std::string>& taps = GetParam().taps;
        for (std::size_t i = 0; i + 1 < taps.size(); ++i) Tap(taps[i]);
        const Vec2 point = Centre(FindButton(State(), taps.back()).at("rect"));
        Touch("down", point);
        Step();
        Touch("up", point);
    }

    void KillWithin(Microseconds longest) {
        std::this_thread::sleep_for(longest * Between(0, 1000) / 1000);
        Kill();
    }

    /// The save as the next launch finds it, and the amounts that it shows.
    Json Relaunch() {
        Launch(kSameTime);
        const Json state = State();
        EXPECT_EQ(state["errors"], 0);
        return {{"save", StoredAll()}, {"shown", state["currencies"]}};
    }
};

// The game replays exactly, so one undisturbed deal tells the only two saves that a kill may leave.
TEST_P(KillJourney, LeavesTheDealWholeOrUndone) {
    StoreAll(RichSave());
    const Microseconds launchTime = TimeOf([&] { Launch(kSameTime); });
    Quit();
    const Json undone = Relaunch();
    Approach();
    const Microseconds dealTime = TimeOf([&] { Step(2); });
    Kill();
    const Json whole = Relaunch();
    ASSERT_NE(whole, undone) << "a deal that was seen through is lost";

    int wholeCount = 0;
    Json found = whole;
    for (int kill = 0; kill < Scaled(3); ++kill) {
        if (found != undone) {
            Kill();
            StoreAll(undone["save"]);
            Launch(kSameTime);
        }
        Approach();
        Post("step 2");
        KillWithin(dealTime * 3 / 2);

        // The launch that has to recover from a kill may itself be killed.
        if (OneIn(3)) {
            Start(kSameTime);
            Post("step 2");
            KillWithin(launchTime);
        }
        found = Relaunch();
        ASSERT_TRUE(found == whole || found == undone) << "differs from the whole deal by " << Json::diff(whole, found);
        wholeCount += found == whole;
    }
    RecordProperty("whole", wholeCount);
}

INSTANTIATE_TEST_SUITE_P(, KillJourney, testing::ValuesIn(kDeals), testing::PrintToStringParamName());

}  // namespace
