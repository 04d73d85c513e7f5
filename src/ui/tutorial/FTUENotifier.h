#pragma once

#include "engine/scene/Component.h"

/// Lets buttons, tutorial screens and animation events move the tutorial on.
class FTUENotifier : public Component {
public:
    static void Describe(TypeInfo<FTUENotifier>& type);

    void FuncToComplete();
    /// Hides the tutorial and marks it all done. The screen that was up stays current, with the game's state, and no
    /// completion reaches it any more.
    void SkipAll();
    void ShowFTUEScreenIfNecessary(std::string_view name);

    /// Brings the menu to the egg page, from the end of a round or from launch.
    void TransitionToHatchScreen();
    void StartGame();
};
