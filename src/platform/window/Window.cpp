/*
 * Connects an SDL window to the engine: Run paces the loop, hands events to Application and Input,
 * runs the engine and draws its last frame. Mouse and finger both become a single touch, so while
 * one is down the other is ignored. In a wide window the game's view is a centred column with a
 * margin on each side. ReportSize works out the margin, and both the drawing and ReportTouchAt
 * depend on it.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Display.h"
#include "engine/graphics/Graphics.h"
#include "platform/window/FramePacer.h"
#include "platform/window/x11/DestroyedWindow.h"

namespace {

constexpr int kSmallestWidth = 180, kSmallestHeight = 320;
/// Width over height. A wider view would show fish being born and the ends of the scenery.
constexpr float kWidestShape = 0.75f;

std::optional<Key> KeyFor(SDL_Keycode code) {
    // This relies on SDL and Key both numbering letters and digits in a row: SDLK_c is two after
    // SDLK_a, so it gives the key two after Key::A.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::Escape;
    if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Digit0, code - SDLK_0);
    return std::nullopt;
}

}  // namespace

Window::Window(const char* title, int width, int height) : context(GlContext::OnScreen(title, width, height)) {
    // SDL would otherwise report each touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window the focus also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(context.Window(), kSmallestWidth, kSmallestHeight);
    SDL_StopTextInput();
    SDL_GL_SetSwapInterval(1);
    DestroyedWindow::Watch(context.Window());
    ReportSize();
}

void Window::Run(Engine& engine) {
    FramePacer pacer;
    while (!Application::WantsToQuit()) {
        const float elapsed = pacer.WaitForFrame(Display::TargetFrameRate());
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
        // Checked after the events and before this pass measures or draws, since both need a
        // window that still exists.
        if (DestroyedWindow::IsGone()) {
            Log::Info("The window was destroyed by another program");
            context.Abandon();
            return Application::Quit();
        }
        const Vec2 sizeBefore = Display::Size();
        // Reported before the frame runs, so that a resize in the background still gets a frame
        // laid out for the new size.
        ReportSize();

        // In the background the game stands still, as on a phone, so that nobody starves behind another window.
        if (focused || Display::Size() != sizeBefore) engine.RunFrame(elapsed);
        // Nothing is swapped while the window is minimised, so the pacer alone then holds the
        // loop's speed.
        if (SDL_GetWindowFlags(context.Window()) & SDL_WINDOW_MINIMIZED) continue;
        renderer.DrawToWindow(Graphics::LastFrame(), margin);
        SDL_GL_SwapWindow(context.Window());
    }
}

void Window::SavePicture(const DrawList& list, const std::string& file, int sizeMultiplier) {
    renderer.SavePicture(list, file, sizeMultiplier);
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    // Not every desktop hands the focus to a window that is pressed.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) SetFocus(engine, true);

    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(engine, true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(engine, false);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyFor(event.key.keysym.sym); key && !event.key.repeat) {
                Input::ReportKey(*key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && !finger &&
                mouseIsDown != (event.type == SDL_MOUSEBUTTONDOWN)) {
                mouseIsDown = !mouseIsDown;
                ReportMouse(mouseIsDown ? Touch::Phase::Began : Touch::Phase::Ended, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseIsDown) ReportMouse(Touch::Phase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        default: break;
    }
}

void Window::SetFocus(Engine& engine, bool value) {
    focused = value;
    if (!focused) {
        // A press under way is dropped here, so its later moves and release find nothing to
        // continue and are ignored.
        mouseIsDown = false;
        finger.reset();
    }
    engine.SetFocus(focused);
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad reports fingers too, but not as places on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    if (event.type == SDL_FINGERDOWN) {
        if (finger || mouseIsDown) return;
        finger = touch.fingerId;
        ReportTouchAt(Touch::Phase::Began, touch.x, touch.y);
    } else if (finger == touch.fingerId) {
        // Clearing the finger first makes the next line choose Ended.
        if (event.type == SDL_FINGERUP) finger.reset();
        ReportTouchAt(finger ? Touch::Phase::Moved : Touch::Phase::Ended, touch.x, touch.y);
    }
}

void Window::ReportMouse(Touch::Phase phase, int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(context.Window(), &width, &height);
    // Fractions of the window hold even where its units are not drawable pixels, as on a
    // high-density display.
    ReportTouchAt(phase, float(x) / float(width), float(y) / float(height));
}

void Window::ReportTouchAt(Touch::Phase phase, float across, float down) const {
    const Vec2 corner(float(margin), 0);
    // In a drawable of 1920 by 1080 with a margin of 555, a touch 0.5 across and 0.25 down lands
    // at 405, 810. Height counts from the bottom, and a touch in the left margin gets a negative
    // x.
    Input::ReportTouch(phase, Vec2(across, 1 - down) * (Display::Size() + corner * 2) - corner);
}

void Window::ReportSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(context.Window(), &width, &height);
    if (width <= 0 || height <= 0) return;
    // For 1920 by 1080 the widest view is 810, which leaves 1110 and so a margin of 555; a window
    // narrower than that shape gets 0.
    margin = std::max(0, width - int(std::ceil(float(height) * kWidestShape))) / 2;
    Display::SetSize(width - 2 * margin, height);
}
