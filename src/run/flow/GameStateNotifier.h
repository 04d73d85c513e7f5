#pragma once

#include "engine/scene/Component.h"

/// Lets buttons and animation events set the game state.
class GameStateNotifier : public Component {
public:
    static void Describe(TypeInfo<GameStateNotifier>& type);

    /// `id` is the number of a `GameStates` value.
    void SetGameState(int id);
};
