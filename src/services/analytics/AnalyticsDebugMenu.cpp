/*
 * Recognises a secret sequence of presses and then draws a panel of ids and versions over the
 * screen. `debugInputPatternIndex` decides the stage: below the pattern's length each frame looks
 * for the next press, and at full length it waits for the hold. Success sets the static
 * `showMenu`, which `OnOverlay` checks on each call until the close button clears it. The ids come
 * from static fields, so other code can fill them in before the menu opens.
 */
#include "services/analytics/AnalyticsDebugMenu.h"

#include "core/Quenvale/Utility/InvariantText.h"
#include "engine/device/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/services/AdMediation.h"
#include "engine/services/AnalyticsService.h"
#include "engine/time/Clock.h"

namespace Quenvale::Analytics {
namespace {

constexpr double kLongestPause = 0.5;
constexpr double kHoldSeconds = 3;
constexpr float kMargin = 15;
constexpr float kRowHeight = 30;

}  // namespace

void AnalyticsDebugMenu::Describe(TypeInfo<AnalyticsDebugMenu>& type) {
    // The pattern is static, so both accessors ignore the instance they are given, and setting it
    // through one menu changes it for all.
    type.Property(
        "ShareDebugLogInputPattern", [](AnalyticsDebugMenu&) { return ShareDebugLogInputPattern; },
        [](AnalyticsDebugMenu&, Pattern pattern) { ShareDebugLogInputPattern = pattern; });
}

void AnalyticsDebugMenu::OnStart() {
    tex = MakeTex(1, 1, Color(0, 0, 0, 0.98f));
    textStyle = {.text = Color::White()};
    // The style holds a bare pointer while `tex` owns the texture. Replacing `tex` means setting
    // this again.
    boxStyle = {.background = tex.get()};
}

std::unique_ptr<Texture> AnalyticsDebugMenu::MakeTex(int width, int height, Color color) {
    const VertexColor texel = VertexColor::From(color);
    std::vector<std::uint8_t> texels;
    // Four bytes a texel in the order red, green, blue, alpha, so the 1 by 1 texture takes four
    // bytes.
    for (int i = 0; i < width * height; ++i) texels.insert(texels.end(), {texel.r, texel.g, texel.b, texel.a});

    auto texture = std::make_unique<Texture>(width, height);
    texture->Write({0, 0, width, height}, texels);
    return texture;
}

void AnalyticsDebugMenu::OnFrame() {
    debugInputPatternIndex < ShareDebugLogInputPattern.size() ? MatchNextPress() : AwaitHold();
}

void AnalyticsDebugMenu::MatchNextPress() {
    if (Input::PointerWentDown()) {
        lastTouchTime = Clock::RealNow();
        // A press exactly on the middle counts as right: on a screen 1000 wide, 500 < 500 is
        // false.
        const bool onLeft = Input::PointerPosition().x < Display::Size().x / 2;
        const bool matches = onLeft == ShareDebugLogInputPattern[debugInputPatternIndex];
        // A wrong press starts the pattern over and does not itself count as the first press of a
        // new try.
        debugInputPatternIndex = matches ? debugInputPatternIndex + 1 : 0;
    } else if (Clock::RealNow() - lastTouchTime > kLongestPause) {
        debugInputPatternIndex = 0;
    }
}

void AnalyticsDebugMenu::AwaitHold() {
    if (Input::PointerIsHeld()) {
        // `lastTouchTime` still holds the eighth press, as this stage never updates it. Pressed at
        // 10.0, the menu stays shut at 12.9 and opens at 13.1.
        if (Clock::RealNow() - lastTouchTime <= kHoldSeconds) return;
        showMenu = true;
    }
    // Reached after an early release as well as after success, so either way the whole pattern is
    // needed again.
    debugInputPatternIndex = 0;
}

void AnalyticsDebugMenu::OnOverlay() {
    if (!showMenu) return;
    Overlay& overlay = Devices::Get<Overlay>();
    const Vec2 screen = Display::Size();
    overlay.Box({kMargin, kMargin, screen.x - 2 * kMargin, screen.y - 2 * kMargin}, boxStyle);

    Rect safe = Display::SafeArea();
    // Flips the vertical origin. With a screen 1000 high and a safe area from 30 to 930, the top
    // becomes 1000 - 930 = 70.
    safe.y = screen.y - safe.Max().y;
    overlay.SetBackgroundColor(Color::Black());
    scroll = overlay.BeginScrollView(safe, scroll, {safe.Min(), safe.Size() * 0.95f});
    DrawRows(safe);
    overlay.EndScrollView();

    overlay.SetBackgroundColor({0.5f, 0.5f, 0.5f});
    // Drawn after the scroll view has ended, so the button stays put while the rows scroll.
    if (overlay.Button({screen.x - 60, 25, 40, 40}, "X")) showMenu = false;
}

void AnalyticsDebugMenu::DrawRows(const Rect& area) const {
    using Utility::BoolText;
    // For an area 1000 wide the rows start 50 in and are 0.9 * 1000 - 25 = 875 wide.
    Rect rect(area.Min() + area.Size() * 0.05f, {0.9f * area.width - 25, kRowHeight});
    const auto row = [&](const char* label, const std::string& value) {
        Devices::Get<Overlay>().TextField(rect, label + value, textStyle);
        // Moves the shared rectangle down, so the order of the calls below is the order on screen.
        rect.y += kRowHeight;
    };

    row("Advertising ID: ", AdvertisingID);
    row("Adjust Token: ", BoolText(!AdjustAppToken.empty()));
    row("Adjust Sandbox: ", BoolText(AdjustSandbox));
    row("Adjust Ad ID: ", AdjustAdID);
    row("Max Key: ", BoolText(!MaxSdkKey.empty()));
    row("Max UserID: ", MaxUserID);
    row("Firebase: ", FirebaseID);
    row("DDNA ID: ", DdnaUserID);
    row("DDNA Live: ", BoolText(DdnaLive));
    row("Max SDK: ", Devices::Get<AdMediation>().Version());
    row("Ddna SDK: ", Devices::Get<AnalyticsService>().ClientVersion());
}

}  // namespace Quenvale::Analytics
