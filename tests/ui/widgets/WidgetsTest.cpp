/*
 * Builds small menus from JSON, drives them with a simulated finger and clock, and checks padding,
 * repeat timing and which widget catches a tap. The last test needs no menu and checks file names
 * only.
 */
#include "app/Game.h"
#include "engine/culture/Culture.h"
#include "engine/device/Display.h"
#include "engine/time/DateTime.h"
#include "engine/ui/AnchoredRect.h"
#include "support/CanvasTest.h"
#include "ui/developer/Screenshot.h"
#include "ui/widgets/iPhoneXCompliance.h"

class Widgets : public CanvasTest {
protected:
    Widgets() { AddMenuTypes(); }
};

TEST_F(Widgets, ATallScreenIsPaddedAtBothEnds) {
    Display::SetSize(1080, 2340);
    Show(R"({"Safe": {"AnchoredRect": {"anchor": "stretch"}, "iPhoneXCompliance": {}}})");
    // With a centred pivot and y up, this is 80 off the top and 50 off the bottom: 80 + 50 = 130
    // and (50 - 80) / 2 = -15.
    EXPECT_EQ(Part<AnchoredRect>("Safe").SizeDelta(), Vec2(0, -130));
    EXPECT_EQ(Part<AnchoredRect>("Safe").AnchoredPosition(), Vec2(0, -15));
    EXPECT_TRUE(iPhoneXCompliance::IsPosInSafeZone({540, 1170, 0}));
    // 22 from the right edge is outside the zone, although the padding leaves the width alone.
    EXPECT_FALSE(iPhoneXCompliance::IsPosInSafeZone({1058, 1170, 0}));
}

TEST_F(Widgets, AHoldButtonRepeatsUntilTheFingerLeavesIt) {
    Show(R"({"Hold": {"AnchoredRect": {"size": [100, 100]}, "Image": {},
                      "PressAndHoldButton": {"OnEvent": ["Tally.Add"], "timeBetweenEvents": 0.5}}})");
    finger.Down(kMiddle);
    StepSeconds(1.2f);
    // Events at 0, 0.5 and 1 second.
    EXPECT_EQ(TakeTally(), 3);
    finger.MoveBy({0, 80});
    StepSeconds(1);
    EXPECT_EQ(TakeTally(), 0);
}

TEST_F(Widgets, AnInvisibleButtonTakesOnlyWhatNothingElseCatches) {
    Show(R"({"Anywhere": {"AnchoredRect": {"anchor": "stretch"}, "Image": {}, "InvisibleButton": {},
                          "Button": {"onClick": ["Tally.Add"]}},
             "Card": {"AnchoredRect": {"size": [100, 100]}, "Image": {}}})");
    // The card has no button, but its image still catches the tap.
    finger.Tap(kMiddle);
    EXPECT_EQ(TakeTally(), 0);
    finger.Tap({20, 20});
    EXPECT_EQ(TakeTally(), 1);
}

TEST_F(Widgets, ScreenshotsAreNamedByTheLocalDateAndTime) {
    const DateTime time = *DateTime::FromCalendar({2024, 3, 7, 15, 4, 5});
    // Month first and a 12-hour clock, without leading zeros on month, day and hour.
    EXPECT_EQ(Screenshot::FileName(time), "Screenshot_372024_30405.png");
    Culture::SetLocale("en_GB");
    EXPECT_EQ(Screenshot::FileName(time), "Screenshot_07032024_150405.png");
}
