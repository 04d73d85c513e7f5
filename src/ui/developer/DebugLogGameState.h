#pragma once

#include "engine/scene/Component.h"

/// Lets a button write the game's main states to the log.
class DebugLogGameState : public Component {
public:
    static void Describe(TypeInfo<DebugLogGameState>& type);

    void LogGameState();
};
