#pragma once

#include "engine/animation/AnimationName.h"
#include "engine/scene/Component.h"

class Animator;

/// The fish's entrance at the start of a run, which its animation drives through `PlayWhiteFlash` and `EnterGame`.
/// It waits while anything covers the run, and a reset of the run cancels it.
class IntroSequence : public Component {
public:
    static inline Ref<IntroSequence> instance;

    static void Describe(TypeInfo<IntroSequence>& type);

    /// Hides the player's fish and starts the animation. The run has been reset already.
    void Init();

    void PlayWhiteFlash(const AnimationName& animName);

    /// Hands over to the player's fish.
    void EnterGame();

private:
    enum class Phase { Idle, Playing, WaitingToEnter };

    void OnWake() override;
    void OnFrame() override;

    void Cancel();
    void RemoveFish();

    Ref<SceneObject> playerArtLocator;
    Ref<Animator> m_anim;
    Ref<SceneObject> spawnedObj;
    Phase phase = Phase::Idle;
};
