#include "platform/graphics/GlContext.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// The driver keeps a few allocations to the end of the process, but is unloaded before the leak checker looks, which
// then takes them for leaks. Pinning every library that creating the context brought in keeps them reachable.
void KeepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

GlContext::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
}

GlContext::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlContext GlContext::OffScreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so an interrupt must end the process by itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return {std::make_unique<Video>(), "", 1, 1, SDL_WINDOW_HIDDEN};
}

GlContext GlContext::OnScreen(const char* title, int width, int height) {
    // Left to itself, the video system would fall back on a driver that shows nothing.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Through GLX, a missing driver would end the process instead of giving an error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    auto video = std::make_unique<Video>();

    constexpr int kTitleBarHeight = 48;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < height) {
        width = width * (desktop.h - kTitleBarHeight) / height;
        height = desktop.h - kTitleBarHeight;
    }
    return {std::move(video), title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
}

void GlContext::Abandon() {
    static_cast<void>(window.release());
    static_cast<void>(context.release());
    static_cast<void>(video.release());
}

GlContext::GlContext(std::unique_ptr<Video> running, const char* title, int width, int height, unsigned flags)
    : video(std::move(running)),
      window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL),
             SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context) Fail("OpenGL ES 3 is not available");
    KeepLibrariesLoaded();
}
