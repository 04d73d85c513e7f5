/*
 * Hands a state number on to `GameController::SetCurrentState`; it must match a `GameStates`
 * value, such as 2 for `Pause`.
 */
#include "run/flow/GameStateNotifier.h"

#include "engine/reflect/TypeInfo.h"
#include "run/flow/GameController.h"

void GameStateNotifier::Describe(TypeInfo<GameStateNotifier>& type) {
    type.Method("SetGameState", &GameStateNotifier::SetGameState);
}

void GameStateNotifier::SetGameState(int id) {
    GameController::SetCurrentState(static_cast<GameStates>(id));
}
