/*
 * Gives each pairing of a fade kind with black, white or the configured colour its own method
 * taking just a duration, so that a caller able to pass a single number can start it. Each method
 * looks the cover up anew through Cover and passes the colour explicitly, so the cover's default
 * colour is not used.
 */
#include "ui/panels/TriggerScreenCover.h"

#include "engine/reflect/TypeInfo.h"

void TriggerScreenCover::Describe(TypeInfo<TriggerScreenCover>& type) {
    type.Field("targetId", &TriggerScreenCover::targetId);
    type.Field("coverColor", &TriggerScreenCover::coverColor);

    type.Method("FadeOffBlack", &TriggerScreenCover::FadeOffBlack);
    type.Method("FadeOffWhite", &TriggerScreenCover::FadeOffWhite);
    type.Method("FadeOffColor", &TriggerScreenCover::FadeOffColor);
    type.Method("FadeOnBlack", &TriggerScreenCover::FadeOnBlack);
    type.Method("FadeOnWhite", &TriggerScreenCover::FadeOnWhite);
    type.Method("FadeOnColor", &TriggerScreenCover::FadeOnColor);
    type.Method("FadeFlashBlack", &TriggerScreenCover::FadeFlashBlack);
    type.Method("FadeFlashWhite", &TriggerScreenCover::FadeFlashWhite);
    type.Method("FadeFlashColor", &TriggerScreenCover::FadeFlashColor);
}

void TriggerScreenCover::FadeOffBlack(float duration) {
    Cover().FadeOff(duration, Color::Black());
}

void TriggerScreenCover::FadeOffWhite(float duration) {
    Cover().FadeOff(duration, Color::White());
}

void TriggerScreenCover::FadeOffColor(float duration) {
    Cover().FadeOff(duration, coverColor);
}

// The three FadeOn calls pass no callback, which clears one that the cover still holds from an
// earlier FadeOn.
void TriggerScreenCover::FadeOnBlack(float duration) {
    Cover().FadeOn(duration, Color::Black());
}

void TriggerScreenCover::FadeOnWhite(float duration) {
    Cover().FadeOn(duration, Color::White());
}

void TriggerScreenCover::FadeOnColor(float duration) {
    Cover().FadeOn(duration, coverColor);
}

void TriggerScreenCover::FadeFlashBlack(float duration) {
    Cover().Flash(duration, Color::Black());
}

void TriggerScreenCover::FadeFlashWhite(float duration) {
    Cover().Flash(duration, Color::White());
}

void TriggerScreenCover::FadeFlashColor(float duration) {
    Cover().Flash(duration, coverColor);
}

// Finds the cover by its id in the array that ScreenCover::OnWake fills. That cover must have
// woken first, as the reference is taken without a null check; an id outside the array makes at()
// throw.
ScreenCover& TriggerScreenCover::Cover() const {
    return *ScreenCover::Instances.at(static_cast<std::size_t>(targetId));
}
