/*
 * Queues popup requests and shows them one at a time, first come first served. PopupOrQueue starts
 * the first one; after that Close moves on to the next through TryShowNext, which fills the
 * matching container and takes over the request's callbacks. The subclass supplies the window
 * itself: showing, hiding and choosing the container. When a popup interrupts the Game state, the
 * state is switched to Menu and restored once the queue has run out.
 */
#include "ui/popups/PopupMessageBase.h"

#include <algorithm>

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "run/flow/GameController.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupWindowContainer.h"

void PopupMessageBase::Describe(TypeInfo<PopupMessageBase>& type) {
    type.Method("PopupConfirmed", &PopupMessageBase::PopupConfirmed);
    type.Method("PopupCancelled", &PopupMessageBase::PopupCancelled);
}

PopupMessageBase::Ticket PopupMessageBase::PopupOrQueue(PopupInfo info) {
    // Counting up before use makes the first ticket 1, so none equals Ticket::None, which is 0.
    const Ticket ticket{++ticketsIssued};
    PopupQueue.push_back({ticket, std::move(info)});
    // While the window is open or still closing, the request just waits in the queue.
    if (!IsShowing()) TryShowNext();
    return ticket;
}

void PopupMessageBase::Confirm(Ticket ticket) {
    if (current && current->ticket == ticket) {
        PopupConfirmed();
    } else if (const auto waiting = std::ranges::find(PopupQueue, ticket, &Request::ticket);
               waiting != PopupQueue.end()) {
        // The callback is taken out before erase destroys the request, and runs last so that it
        // may change the queue itself. The popup on show is not touched.
        const std::function<void()> callback = std::move(waiting->info.confirmCallback);
        PopupQueue.erase(waiting);
        if (callback) callback();
    }
}

void PopupMessageBase::SetConfirmCallback(std::function<void()> callback) {
    if (!current) return;
    ConfirmCallback = std::move(callback);
    // Keeps the flag in step with the callback, as Close uses it to decide whether the answer
    // still runs when another popup follows.
    current->ownConfirm = ConfirmCallback != nullptr;
}

void PopupMessageBase::DefaultConfirmCallback() {
    PanelManager::Instance->DisableScreen(PopupPanelId);
    Sound::Play(GameSound::UI_Select);
}

std::optional<PopupIDs> PopupMessageBase::CurrentLayout() const {
    if (!current) return std::nullopt;
    return current->popupId;
}

bool PopupMessageBase::TryShowNext() {
    current.reset();
    ConfirmCallback = CancelCallback = nullptr;
    while (!PopupQueue.empty()) {
        Request next = std::move(PopupQueue.front());
        PopupQueue.pop_front();

        PopupWindowContainer* container = ShowContainer(next.info.popupId);
        if (!container) {
            Log::Error(*this, "The popup window has no layout '{}'", EnumName(next.info.popupId));
            // A request without a layout is dropped, and the loop tries the one behind it.
            continue;
        }
        container->Fill(next.info);
        PopupInfo& info = next.info;
        // The flags must be read before orDefault moves the callbacks out; Fill also runs earlier
        // because it looks at confirmCallback.
        current = Shown{next.ticket, info.popupId, info.confirmCallback != nullptr, info.cancelCallback != nullptr};
        const auto orDefault = [this](std::function<void()>& own) {
            return own ? std::move(own) : std::function<void()>([this] { DefaultConfirmCallback(); });
        };
        ConfirmCallback = orDefault(info.confirmCallback);
        CancelCallback = orDefault(info.cancelCallback);
        Show();

        // Only the first popup of a series finds the Game state; later ones find Menu and leave
        // the flag as it is. Popups opened from a menu never set it.
        if (GameController::CurrentState() == GameStates::Game) {
            shouldReturnToGame = true;
            GameController::SetCurrentState(GameStates::Menu);
        }
        return true;
    }

    if (std::exchange(shouldReturnToGame, false)) {
        Log::Info("Setting to game from popupMessageBase");
        GameController::SetCurrentState(GameStates::Game);
    }
    return false;
}

PopupWindowContainer* PopupMessageBase::ShowContainer(PopupIDs) {
    throw Error("PopupMessageBase.ShowContainer is not implemented");
}

// The flag and the answer are both taken out first, because TryShowNext resets current and
// overwrites the callbacks. With A on show and B waiting, confirming A brings up B and then runs
// A's own callback; with nothing waiting, the window is hidden and then the answer runs, be it own
// or default.
void PopupMessageBase::Close(bool confirmed) {
    const bool own = current && (confirmed ? current->ownConfirm : current->ownCancel);
    const std::function<void()> answer = std::exchange(confirmed ? ConfirmCallback : CancelCallback, nullptr);
    (confirmed ? CancelCallback : ConfirmCallback) = nullptr;

    // The next popup takes the window as it is; the closed one's own answer still runs, but not the default, which
    // would hide the window under the next.
    if (TryShowNext()) {
        if (own && answer) answer();
        return;
    }
    Hide();
    if (answer) answer();
}
