/*
 * Fires events and sends analytics through the service, and reads back what was sent. Events from
 * before the service has started are dropped, not queued, so time has to pass after Load before
 * one can be delivered. Opens acts out a pattern of presses on the two halves of the screen to
 * reach the debug overlay.
 */
#include "core/Quenvale/Events/EventManager.h"
#include "services/analytics/AnalyticsDebugMenu.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/events/GameEvents.h"
#include "support/ServicesTest.h"

using namespace Quenvale::Analytics;
using Quenvale::Events::EventManager;

namespace {

struct Analytics : ServicesTest {
    /// Presses left for each '1' and right for each '0', and holds the last press.
    bool Opens(std::string_view pattern, float pause, float hold) {
        // Rests long enough to part this try from the one before, as pauses of 0.6 seconds already
        // break a pattern.
        StepSeconds(1);
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            finger.Down({pattern[i] == '1' ? 269.0f : 270.0f, 400});
            StepSeconds(i + 1 == pattern.size() ? hold : pause);
            finger.Up();
        }
        return AnalyticsDebugMenu::showMenu;
    }
};

}  // namespace

TEST_F(Analytics, APayloadBecomesOneEventWithTheDefaultsFirstOnceTheServiceHasStarted) {
    const SoftCurrencyEvent spend{"Coins", "SOURCE", 12.5, "Shop", "Food"};
    Load();
    EventManager::Fire(this, spend);
    StepSeconds(61);
    EventManager::Fire(this, spend);

    ASSERT_EQ(Sent("scEvent").size(), 1u);
    // Compares the text, so the order of the keys counts as well as their values.
    EXPECT_EQ(Sent("scEvent")[0].dump(),
              R"({"buildVersion":"TODO","deviceSpecifcID":"00000000-0000-0000-0000-000000000000","isDeveloper":0,)"
              R"("scType":"Coins","scMode":"SOURCE","scAmount":12.5,"scSourceType":"Shop","scSourceSpecific":"Food"})");
    EXPECT_TRUE(Sent("gameRunning").empty());
}

TEST_F(Analytics, ASessionIsTimedFromTheLastGainOfFocus) {
    Load();
    engine->SetFocus(false);
    StepSeconds(2);
    engine->SetFocus(true);
    StepSeconds(3);
    engine->SetFocus(false);

    const auto sessions = Sent("appSessionSuspended");
    // The loss of focus before the start sends nothing. The session covers the last 3 seconds,
    // while the total of 5 also counts the 2 without focus.
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_NEAR(sessions[0]["sessionLength"].get<double>(), 3, 0.01);
    EXPECT_NEAR(sessions[0]["totalGamePlayTime"].get<double>(), 5, 0.01);
}

TEST_F(Analytics, ASendThatIsHeldBackSucceedsAndOneThatIsRefusedFails) {
    Load();
    EXPECT_FALSE(AnalyticsManager::SendAnalyticEvent("tap", AnalyticsServices::All)) << "not started yet";
    StepSeconds(1);
    // True does not mean delivered: nothing named tap has been sent by the end.
    EXPECT_TRUE(AnalyticsManager::SendAnalyticEvent("tap", AnalyticsServices::GameMetrics));
    AnalyticsOverrides::Instance()->sendAnalyticsEvents = false;
    EXPECT_TRUE(AnalyticsManager::SendAnalyticEvent("tap", "count", 1, AnalyticsServices::All));
    EXPECT_TRUE(Sent("tap").empty());
}

TEST_F(Analytics, OnlyThePatternAndItsHoldOpenTheOverlayAndItsButtonClosesIt) {
    Load();
    // The first three tries each miss in one way: a hold that is too short, pauses that are too
    // long, and a needless press in front.
    EXPECT_FALSE(Opens("01001001", 0.4f, 2.9f));
    EXPECT_FALSE(Opens("01001001", 0.6f, 3.1f));
    EXPECT_FALSE(Opens("001001001", 0.1f, 3.1f)) << "a wrong press is not a first press";
    EXPECT_TRUE(Opens("01001001", 0.4f, 3.1f));

    finger.Down({270, 700});
    // The open overlay keeps presses from the game.
    EXPECT_FALSE(Input::PointerIsHeld());
    finger.Up();
    finger.Tap({500, 915});
    EXPECT_FALSE(AnalyticsDebugMenu::showMenu);
}
