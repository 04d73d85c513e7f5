#pragma once

#include "support/EngineTest.h"

/// The game inside the test's own process, for tests that reach into it. The game keeps process-wide state, which the
/// fixture puts back before and after each test. `Journey` plays it from outside instead, and can relaunch.
class GameTest : public EngineTest {
protected:
    /// Installs the devices and adds the game's types. Nothing is loaded yet, so a test can write preferences first.
    GameTest();

    /// Loads the real scene and runs it until the menu is at rest, for a player who has finished the tutorial.
    void Launch();

    /// The same for a new player.
    void LaunchWithTutorial();
};
