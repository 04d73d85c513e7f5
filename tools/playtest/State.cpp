/*
 * Assembles the whole state from the screen, run and interface descriptions. Most parts return a
 * value for their key, but DescribeRun writes into the state itself, as it may add several keys or
 * none.
 */
#include "playtest/State.h"

#include "engine/base/Log.h"
#include "engine/device/Display.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "platform/services/LocalAdMediation.h"
#include "playtest/InterfaceState.h"
#include "playtest/RunState.h"
#include "playtest/ScreenState.h"

Json DescribeState() {
    Json state{{"frame", Clock::FrameCount()}, {"objects", Scene::ObjectCount()}, {"errors", Log::EscapedCount()}};
    state["screens"] = DescribeScreens();
    state["popup"] = DescribePopup();
    state["tutorial"] = DescribeTutorial();
    DescribeRun(state);
    state["buttons"] = DescribeButtons();
    state["texts"] = DescribeTexts();
    const std::optional<Rect> adClose = LocalAdMediation::Installed().CloseButton();
    state["ad"] = adClose ? Json{{"close", ScreenshotRect(*adClose)}} : Json();
    return state;
}

Json ScreenshotRect(Rect rect) {
    // The top edge becomes the new y: on a screen 960 high, y 100 and height 50 give 960 - 150 =
    // 810.
    return {RoundToEven(rect.x), RoundToEven(Display::Size().y - rect.Max().y), RoundToEven(rect.width),
            RoundToEven(rect.height)};
}
