#pragma once

#include <functional>
#include <vector>

#include "core/Quenvale/Objects/SerialisableInterface.h"
#include "core/Quenvale/Singleton/MonoSingleton.h"
#include "state/savedata/IKeyedData.h"

namespace Quenvale::Interfaces {

class IConfirmationDialog {
public:
    virtual ~IConfirmationDialog() = default;

    /// Whether it could be shown. If so, it calls exactly one of the two when the player answers.
    virtual bool ShowDialog(std::function<void()> onConfirm, std::function<void()> onDecline) = 0;
};

}  // namespace Quenvale::Interfaces

namespace Quenvale::Privacy {

enum class ConsentState { Unknown, Restricted, Denied, Authorized };

/// Keeps the player's answer to whether they may be tracked, and asks them when there is none yet.
class TrackingConsent : public Singleton::MonoSingleton<TrackingConsent> {
public:
    using ConfirmationDialogInterface = Objects::SerialisableInterface<Interfaces::IConfirmationDialog>;
    using KeyedDataInterface = Objects::SerialisableInterface<Data::IKeyedData>;

    static constexpr const char* RESULT_PREF_KEY = "QV_PRIV_CONSENT_RESULT";

    static void Describe(TypeInfo<TrackingConsent>& type);

    /// Tells the state at once when it is known, else when the player has answered. Without a dialog it is `Denied`.
    void PollTrackingConsent(std::function<void(ConsentState)> onStateDetermined);

    /// These store the answer without committing the store.
    void ConfirmTracking() { Store(ConsentState::Authorized); }
    void DeclineTracking() { Store(ConsentState::Denied); }

    /// Where the answer is kept: the preference store, unless another is linked or set.
    Data::IKeyedData& KeyedData() const;
    void SetKeyedData(Data::IKeyedData* value) { keyedDataContainer.SetInterface(value); }

private:
    void OnEnable() override;
    void OnDisable() override;

    ConsentState GetConsentState() const;
    void Store(ConsentState state);
    void StartWaiting();
    void RequestConsent();
    Routine DetermineConsent_CR();

    std::vector<std::function<void(ConsentState)>> onStateRecieved;
    bool isRunning = false;
    ConfirmationDialogInterface inGamePrompt;
    KeyedDataInterface keyedDataContainer;
};

}  // namespace Quenvale::Privacy
