#include "ui/developer/DebugLogGameState.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "run/flow/GameController.h"
#include "run/input/JoyStick.h"
#include "run/player/Player.h"
#include "ui/results/EOR_UI.h"

void DebugLogGameState::Describe(TypeInfo<DebugLogGameState>& type) {
    type.Method("LogGameState", &DebugLogGameState::LogGameState);
}

void DebugLogGameState::LogGameState() {
    const auto isActive = [](const SceneObject& object) { return object.IsActive() ? "True" : "False"; };
    Log::Info("Current state: {}", EnumName(GameController::CurrentState()));
    Log::Info("Player state: {}", EnumName(Player::instance->CurrentState()));
    Log::Info("EOR UI: {}", isActive(EOR_UI::instance->Owner()));
    Log::Info("Game UI: {}", isActive(*JoyStick::instance->Owner().Parent()));
}
