#pragma once

#include <memory>

struct SDL_Window;

/// A window with a current OpenGL ES 3 context. Making one raises an error, worded for the player, when there is no
/// display or no such context.
class GlContext {
public:
    /// A context that needs no display. Its window is never seen.
    static GlContext OffScreen();
    /// A resizable window, made smaller if the desktop is too short for it.
    static GlContext OnScreen(const char* title, int width, int height);

    SDL_Window* Window() const { return window.get(); }

    /// Lets go of a window that another program has destroyed, and of the video system, without taking them down:
    /// that would wait forever for the desktop to confirm. The context stays current for what is still to be freed.
    void Abandon();

private:
    /// Keeps the video system running.
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    GlContext(std::unique_ptr<Video> running, const char* title, int width, int height, unsigned flags);

    std::unique_ptr<Video> video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};
