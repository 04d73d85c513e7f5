/*
 * Shows a full-screen flash, either as a named animation or as a colour that fades out, and
 * switches the image off at the end of a frame once its colour is as good as transparent.
 */
#include "run/intro/WhiteFlash.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kFaintestAlpha = 0.003f;

}  // namespace

void WhiteFlash::Describe(TypeInfo<WhiteFlash>& type) {
    type.Method("PlayFlashAnim", &WhiteFlash::PlayFlashAnim);
    type.Method("Flash", &WhiteFlash::Flash);
}

void WhiteFlash::OnWake() {
    instance = this;
    m_whiteFlashImg = Owner().Require<Image>();
    m_anim = Owner().Require<Animator>();
}

void WhiteFlash::OnLateFrame() {
    m_whiteFlashImg->SetEnabled(m_whiteFlashImg->GetColor().a > kFaintestAlpha);
}

void WhiteFlash::PlayFlashAnim(const AnimationName& animName) {
    m_anim->Restart(animName);
    Log::Info("Intro sequence play flash!");
}

void WhiteFlash::FlashColour(float time, Color colour) {
    m_whiteFlashImg->SetColor(colour);
    // The fade of zero seconds puts the drawn alpha at 1, so that the timed one starts from full
    // even if an earlier flash left it at 0.
    m_whiteFlashImg->FadeDrawnAlpha(1, 0);
    m_whiteFlashImg->FadeDrawnAlpha(0, time);
}
