#pragma once

#include "engine/base/Listener.h"
#include "run/entities/Entity.h"

/// An entity of the current difficulty tier, which leaves play at a major transformation. A faded object sits on the
/// background layer, touches nothing and drifts into the distance; switched on again, it is back in play.
class LevelBasedObject : public Entity {
public:
    static void Describe(TypeInfo<LevelBasedObject>& type);

    /// Fades every object that should leave, leaving one picture of them all to `KitFading`, switches the chunks' spawn
    /// points off and then runs `fadeoutcall`. The picture's own time is `KitFading`'s, whatever `fadeTime` says.
    static void FadeOut(float fadeTime, const Listener<>& fadeoutcall);

    void Restart() override;
    void EntityUpdate(float dt) override;

    /// Whether a transformation takes it out of play.
    virtual bool CheckFadeCondition() const { return true; }
    /// Shrinks it, harmless, for `fadeTime` seconds before it is faded.
    virtual void StartFade(float fadeTime, Listener<> fadeEndCall);
    virtual void OnFadeEnd();

    bool IsFading() const { return fading; }
    bool IsFaded() const { return faded; }

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void Unfade();
    void Drift(float dt);

    /// Run once, by whichever fade ends next.
    static inline Listener<> fadeoutCompleteCallback;

    Vec3 zeroScale = Vec3::All(0.75f);  ///< The share of its size left at the end of a timed fade.
    float fadeSpeed = 25;               ///< Of the drift, in units a second.

    Vec3 defaultScale = Vec3::All(1);
    Layer defaultLayer;
    float fadeOutTimer = 0;
    float currentFadeTime = 0;
    Vec3 localFadeStart;
    Vec3 localFadeLastPos;
    bool fading = false;
    bool faded = false;
};
