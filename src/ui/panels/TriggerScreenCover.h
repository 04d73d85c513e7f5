#pragma once

#include "ui/panels/ScreenCover.h"

/// Lets buttons and animation events fade a screen cover. Each of its calls takes a duration in seconds.
class TriggerScreenCover : public Component {
public:
    static void Describe(TypeInfo<TriggerScreenCover>& type);

    void FadeOffBlack(float duration);
    void FadeOffWhite(float duration);
    void FadeOffColor(float duration);
    void FadeOnBlack(float duration);
    void FadeOnWhite(float duration);
    void FadeOnColor(float duration);
    void FadeFlashBlack(float duration);
    void FadeFlashWhite(float duration);
    void FadeFlashColor(float duration);

private:
    ScreenCover& Cover() const;

    ScreenCoverIDs targetId = ScreenCoverIDs::Main;
    Color coverColor;
};
