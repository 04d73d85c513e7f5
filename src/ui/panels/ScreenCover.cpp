/*
 * Plays full-view colour fades through an optional image and an optional renderer, either or both
 * of which may be set. FadeOff, FadeOn and Flash all go through Play, which shows the parts,
 * colours them and restarts the animator. The completion methods, registered by name, hide the
 * parts again or run the callback that FadeOn stored. Each cover enters itself in the static
 * Instances array on waking, and callers find it there by id.
 */
#include "ui/panels/ScreenCover.h"

#include "core/names/GameAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/base/Error.h"
#include "engine/graphics/Drawable.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Image.h"

void ScreenCover::Describe(TypeInfo<ScreenCover>& type) {
    type.Field("id", &ScreenCover::id);
    type.Field("fadeAnim", &ScreenCover::fadeAnim);
    type.Field("colorImage", &ScreenCover::colorImage);
    type.Field("colorRenderer", &ScreenCover::colorRenderer);

    type.Method("hideComplete", &ScreenCover::hideComplete);
    type.Method("CoverFadeOffComplete", &ScreenCover::CoverFadeOffComplete);
    type.Method("CoverFadeOnComplete", &ScreenCover::CoverFadeOnComplete);
}

void ScreenCover::OnWake() {
    Ref<ScreenCover>& slot = Instances.at(static_cast<std::size_t>(id));
    // One cover per id: a second one with the same id throws before it can replace the first.
    if (slot) throw Error("ScreenCover singleton already created!");
    slot = this;
    hideComplete();
    if (colorRenderer) matPropertyBlock = colorRenderer->GetColor();
}

void ScreenCover::FadeOff(float duration, std::optional<Color> colour) {
    Play(CoverAnimation::State::FadeOff, duration, colour);
}

void ScreenCover::FadeOn(float duration, std::optional<Color> colour, std::function<void()> endOfFadeCallback) {
    // Replaces any callback still held from an earlier fade, even when the new one is empty.
    callbackWhenFaded = std::move(endOfFadeCallback);
    Play(CoverAnimation::State::FadeOn, duration, colour);
}

void ScreenCover::Flash(float duration, std::optional<Color> colour) {
    Play(CoverAnimation::State::Flash, duration, colour);
}

void ScreenCover::Play(CoverAnimation::State state, float duration, std::optional<Color> colour) {
    if (colorImage) {
        colorImage->SetEnabled(true);
        colorImage->SetColor(colour.value_or(Color::Black()));
    }
    if (colorRenderer) {
        colorRenderer->SetEnabled(true);
        matPropertyBlock = colour.value_or(Color::Black());
        colorRenderer->SetColor(matPropertyBlock);
    }
    fadeAnim->Restart(state);
    // Speed is the inverse of the duration: 0.5 seconds plays the one-second clip at speed 2, and
    // 4 seconds at 0.25. The duration must not be zero.
    fadeAnim->SetSpeed(1 / duration);
}

// Hides both parts, whereas CoverFadeOffComplete hides the image alone.
void ScreenCover::hideComplete() {
    CoverFadeOffComplete();
    if (colorRenderer) colorRenderer->SetEnabled(false);
}

void ScreenCover::CoverFadeOffComplete() {
    if (colorImage) colorImage->SetEnabled(false);
}

void ScreenCover::CoverFadeOnComplete() {
    // The member is emptied before the call, so the callback runs once at most and may itself
    // start a FadeOn with a new callback.
    if (const auto callback = std::exchange(callbackWhenFaded, {})) callback();
}
