#pragma once

#include "engine/scene/Component.h"

/// The ways out of the pause screen.
class PauseMenu : public Component {
public:
    static void Describe(TypeInfo<PauseMenu>& type);

    void Resume();
    void Restart();
    /// Gives the run up and goes back to the main menu.
    void Exit();

    // The switches themselves are `MuteButtons`.
    void SoundButtonOn() {}
    void SoundButtonOff() {}
    void MusicButtonOn() {}
    void MusicButtonOff() {}
};
