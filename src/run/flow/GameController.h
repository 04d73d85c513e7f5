#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "run/flow/GameStates.h"

class Material;
class SkyboxScriptable;

/// Owns the game state, the run's clock and the event that starts a run, and blends the sky.
class GameController : public Component {
public:
    GameController();
    ~GameController() override;

    static void Describe(TypeInfo<GameController>& type);

    static GameStates CurrentState() { return m_currentState; }
    /// Plays the state's sounds, notes the old state in the history and unmutes, also when the state stays the same.
    static void SetCurrentState(GameStates state);
    /// Returns to the latest state of the history, if there is one.
    static void PopState();

    /// Seconds of this run spent in `Game`.
    static float GetGameTime() { return currentGameTime; }

    /// Jumps to a sky, or blends to it from the last one asked for.
    void ForceUpdateSkybox(Ref<SkyboxScriptable> skybox);
    void UpdateSkybox(Ref<SkyboxScriptable> skybox);

    /// This component's share of `ResetGame`.
    void Reset();
    void SpawnShootingEnemy();

    static inline Ref<GameController> instance;
    /// Raise it to start a new run.
    static inline Event<> ResetGame;

    /// Back to the menu with no history, no run time and nobody listening, as a fresh process has it.
    static void ResetStaticFields() {
        ResetGame = {};
        m_currentState = GameStates::Menu;
        stateStack.clear();
        currentGameTime = 0;
    }

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnOverlay() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void BlendSky();

    static inline GameStates m_currentState = GameStates::Menu;
    static inline std::vector<GameStates> stateStack;
    static inline float currentGameTime = 0;

    float skyboxTransitionTime = 0;  ///< Seconds.
    Ref<SceneObject> shootingEnemyTemplate;

    std::unique_ptr<Material> skyboxMat;
    Ref<SkyboxScriptable> previousSkybox;
    Ref<SkyboxScriptable> targetSkybox;
    float lastSkyBoxUpdate = 0;
    bool showDebugInfo = false;
};
