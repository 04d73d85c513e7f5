#pragma once

struct SDL_Window;

/// Another program may destroy the game's window instead of asking it to close. The X library would then end the
/// process in the middle of a frame, leaving the run unsaved; this lets the game notice and quit as if it had been
/// closed. The X headers stay in this folder, as their names clash with the game's.
namespace DestroyedWindow {

/// Starts watching the window, if it is an X window.
void Watch(SDL_Window* window);
/// True once the window is gone.
bool IsGone();

}  // namespace DestroyedWindow
