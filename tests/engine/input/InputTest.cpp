/*
 * Drives Input with raw reports and checks what it shows one frame at a time: begin, merged moves
 * and end are dealt out over successive steps, and loss of focus cancels a touch.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

using Phase = Touch::Phase;
using Fingers = EngineTest;

TEST_F(Fingers, ATapFasterThanAFrameIsStillSeenStepByStep) {
    Input::ReportTouch(Phase::Began, {1, 1});
    Input::ReportTouch(Phase::Moved, {2, 1});
    Input::ReportTouch(Phase::Moved, {4, 1});
    Input::ReportTouch(Phase::Ended, {4, 1});
    Input::ReportKey(Key::Escape, true);
    Input::ReportKey(Key::Escape, false);
    Step();
    EXPECT_TRUE(Input::PointerWentDown() && Input::KeyWentDown(Key::Escape));
    Step();
    // Both moves arrive in one step, so the delta runs from x = 1 to x = 4.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(3, 0));
    EXPECT_TRUE(Input::KeyWentUp(Key::Escape));
    Step();
    EXPECT_TRUE(Input::PointerWentUp());
    Step();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(4, 1));
}

TEST_F(Fingers, LosingFocusCancelsTheTouch) {
    Input::ReportTouch(Phase::Began, {1, 1});
    Step();
    engine->SetFocus(false);
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, Phase::Canceled);
}
