/*
 * Raises the event once at the press, then at most once a frame while the hold lasts, at intervals
 * read from a curve.
 */
#include "ui/widgets/PressAndHoldButton.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

void PressAndHoldButton::Describe(TypeInfo<PressAndHoldButton>& type) {
    type.Field("OnEvent", &PressAndHoldButton::OnEvent);
    type.Field("timeBetweenEvents", &PressAndHoldButton::timeBetweenEvents);
    type.Method("ForceCancel", &PressAndHoldButton::ForceCancel);
    type.Method("ResetSettings", &PressAndHoldButton::ResetSettings);
}

void PressAndHoldButton::ResetSettings() {
    timeButtonHeldFor = -1;
    eventsCalled = -1;
}

// The count is kept before the event is raised, so that a listener can cancel the hold.
void PressAndHoldButton::OnFrame() {
    if (timeButtonHeldFor <= 0) return;
    timeButtonHeldFor += Clock::FrameTime();
    // The curve is read at 0 before the first repeat and at 1 before the second, so a falling
    // curve speeds the repeats up.
    const float wait = timeBetweenEvents(static_cast<float>(eventsCalled));
    if (timeButtonHeldFor < wait) return;
    timeButtonHeldFor -= wait;
    ++eventsCalled;
    OnEvent.Raise();
}

void PressAndHoldButton::OnPress(const PointerEvent&) {
    OnEvent.Raise();
    // Just above zero, because OnFrame takes zero or less as not held.
    timeButtonHeldFor = 0.01f;
    eventsCalled = 0;
}
