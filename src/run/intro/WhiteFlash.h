#pragma once

#include "engine/animation/AnimationName.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Animator;
class Image;

/// A full-screen image that flashes. It is drawn only while it can be seen.
class WhiteFlash : public Component {
public:
    static inline Ref<WhiteFlash> instance;

    static void Describe(TypeInfo<WhiteFlash>& type);

    void PlayFlashAnim(const AnimationName& animName);

    /// These show a colour and fade it out over `time` seconds.
    void Flash(float time) { FlashColour(time, Color::White()); }
    void FlashColour(float time, Color colour);

private:
    void OnWake() override;
    void OnLateFrame() override;

    Ref<Image> m_whiteFlashImg;
    Ref<Animator> m_anim;
};
