/*
 * Gets the X handle of a window from SDL and puts its own handler in front of the one Xlib had.
 * That handler turns a bad-window or bad-drawable error about the handle into a flag, which
 * `IsGone` reads. Without X11 support, nothing is watched and the answer is false.
 */
#include "platform/window/x11/DestroyedWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

namespace DestroyedWindow {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
using ErrorHandler = int (*)(Display*, XErrorEvent*);

std::atomic<XID> watched = 0;
std::atomic<bool> gone = false;
ErrorHandler otherErrors = nullptr;

int OnError(Display* display, XErrorEvent* error) {
    const bool missing = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (missing && error->resourceid == watched) {
        gone = true;
        return 0;
    }
    // Errors about anything else go on to the handler that was there before.
    return otherErrors ? otherErrors(display, error) : 0;
}
#endif

}  // namespace

void Watch([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to learn the struct's layout, so it must be filled in before the
    // call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;

    // The video system has loaded the library already, so this only finds it.
    void* library = SDL_LoadObject("libX11.so.6");
    using SetHandler = ErrorHandler (*)(ErrorHandler);
    const auto setHandler =
        reinterpret_cast<SetHandler>(library ? SDL_LoadFunction(library, "XSetErrorHandler") : nullptr);
    if (!setHandler) return;
    watched = info.info.x11.window;
    otherErrors = setHandler(OnError);
#endif
}

bool IsGone() {
#if defined(SDL_VIDEO_DRIVER_X11)
    return gone;
#else
    return false;
#endif
}

}  // namespace DestroyedWindow
