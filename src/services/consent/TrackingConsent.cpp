/*
 * Finds out whether the player allows tracking and hands the answer to those who ask. A poll is
 * answered from the stored state or joins a queue, for which one routine shows the dialog and then
 * checks the store each frame until the state is known. The dialog's buttons only write to the
 * store, and the routine notices the change there, so any other writer of the key ends the wait
 * too.
 */
#include "services/consent/TrackingConsent.h"

#include "state/savedata/KeyedPreferences.h"

namespace Quenvale::Privacy {

void TrackingConsent::Describe(TypeInfo<TrackingConsent>& type) {
    type.Extends<MonoSingleton>();
    type.Field("inGamePrompt", &TrackingConsent::inGamePrompt);
    type.Field("keyedDataContainer", &TrackingConsent::keyedDataContainer);
    type.Method("ConfirmTracking", &TrackingConsent::ConfirmTracking);
    type.Method("DeclineTracking", &TrackingConsent::DeclineTracking);
}

void TrackingConsent::PollTrackingConsent(std::function<void(ConsentState)> onStateDetermined) {
    const ConsentState state = GetConsentState();
    // While the routine runs, even a known state is queued, so that this caller is answered
    // together with the earlier ones.
    if (!isRunning && state != ConsentState::Unknown) return onStateDetermined(state);

    onStateRecieved.push_back(std::move(onStateDetermined));
    if (isRunning) return;
    if (IsActiveAndEnabled()) return StartWaiting();
    Log::Error(*this, "TrackingConsent is unable to wait for the consent state, as this object is disabled");
}

Data::IKeyedData& TrackingConsent::KeyedData() const {
    return keyedDataContainer ? *keyedDataContainer.Interface() : Data::KeyedPreferences::Instance();
}

void TrackingConsent::OnEnable() {
    if (!onStateRecieved.empty()) StartWaiting();
}

void TrackingConsent::OnDisable() {
    // The queued callbacks stay, and `OnEnable` starts a new routine for them.
    isRunning = false;
    StopRoutines();
}

ConsentState TrackingConsent::GetConsentState() const {
    return ConsentState{KeyedData().ReadKeyedInt(RESULT_PREF_KEY, static_cast<int>(ConsentState::Unknown))};
}

void TrackingConsent::Store(ConsentState state) {
    KeyedData().WriteKey(RESULT_PREF_KEY, static_cast<int>(state));
}

void TrackingConsent::StartWaiting() {
    isRunning = true;
    StartRoutine(DetermineConsent_CR());
}

void TrackingConsent::RequestConsent() {
    const Ref<TrackingConsent> self = this;
    const auto confirm = [self] { self->ConfirmTracking(); };
    const auto decline = [self] { self->DeclineTracking(); };
    if (inGamePrompt && inGamePrompt.Interface()->ShowDialog(confirm, decline)) return;

    // Storing a denial here also ends the caller's loop before its first wait, as the state is no
    // longer `Unknown`.
    Log::Error(*this, "TrackingConsent is unable to request tracking permission from the player. Assuming denied");
    DeclineTracking();
}

Routine TrackingConsent::DetermineConsent_CR() {
    RequestConsent();
    while (GetConsentState() == ConsentState::Unknown) co_await Wait::NextFrame();

    // Cleared first, so that a callback which polls again is answered at once.
    isRunning = false;
    const ConsentState state = GetConsentState();
    // The queue is moved out before the calls, so a callback that adds to it cannot disturb this
    // loop.
    for (const auto& callback : std::exchange(onStateRecieved, {})) callback(state);
}

}  // namespace Quenvale::Privacy
