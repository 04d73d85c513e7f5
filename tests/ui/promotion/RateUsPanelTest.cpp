/*
 * Walks the rating prompt through its schedule on a simulated clock, with a new panel standing for
 * each new launch, and then feeds it a stored time that cannot be read.
 */
#include "engine/preferences/Preferences.h"
#include "engine/time/WallClock.h"
#include "support/GameTest.h"
#include "ui/promotion/RateUsPanel.h"

class RatePrompt : public GameTest {
protected:
    /// A fresh panel reads the store as a new launch would.
    static RateUsPanel& Relaunched() { return Scene::Create("Rating").Add<RateUsPanel>(); }

    static void PassHours(double hours) { WallClock::Simulate(WallClock::Now() + TimeSpan::FromHours(hours)); }
};

TEST_F(RatePrompt, ShowsOnceAfterThreeRunsAndOnceMoreAtALaunchADayAfterLater) {
    RateUsPanel& first = Relaunched();
    // The third finished run makes the prompt due; the fourth does not.
    for (const bool due : {false, false, true, false}) {
        first.PlaythroughComplete();
        EXPECT_EQ(first.ShouldShow(), due);
    }

    first.ScheduleNextPopup();
    PassHours(23);
    EXPECT_FALSE(Relaunched().ShouldShow());
    PassHours(2);
    // 25 hours have now passed, yet a panel made before the day was over still answers no.
    EXPECT_FALSE(first.ShouldShow());
    RateUsPanel& later = Relaunched();
    EXPECT_TRUE(later.ShouldShow());
    EXPECT_FALSE(later.ShouldShow());
    EXPECT_FALSE(Relaunched().ShouldShow());
}

TEST_F(RatePrompt, AnUnreadableTimeSchedulesNothing) {
    Preferences::SetString("TimeForNextRateUsPopup", "soon");
    EXPECT_FALSE(Relaunched().ShouldShow());
}
