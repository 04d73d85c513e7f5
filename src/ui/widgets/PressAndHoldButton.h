#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/PointerHandlers.h"

/// Raises its event when pressed, and again and again while held.
class PressAndHoldButton : public Component, public PointerHandler {
public:
    static void Describe(TypeInfo<PressAndHoldButton>& type);

    void ForceCancel() { ResetSettings(); }
    void ResetSettings();

private:
    void OnFrame() override;
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent&) override { ResetSettings(); }
    void OnSlideOff(const PointerEvent&) override { ResetSettings(); }

    WiredEvent OnEvent;
    /// The seconds before each repeat, by the number of repeats so far.
    Curve timeBetweenEvents;

    /// Both are -1 while it is not held.
    float timeButtonHeldFor = -1;
    int eventsCalled = -1;
};
