#include "ui/popups/PopupMessageBase.h"

#include <algorithm>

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
    const Ticket ticket{++ticketsIssued};
    PopupQueue.push_back({ticket, std::move(info)});
    if (!IsShowing()) TryShowNext();
    return ticket;
}

void PopupMessageBase::Confirm(Ticket ticket) {
    if (current && current->ticket == ticket) {
        PopupConfirmed();
    } else if (const auto waiting = std::ranges::find(PopupQueue, ticket, &Request::ticket);
               waiting != PopupQueue.end()) {
        const auto callback = std::move(waiting->info.confirmCallback);
        PopupQueue.erase(waiting);
        if (callback) callback();
    }
}

void PopupMessageBase::SetConfirmCallback(std::function<void()> callback) {
    if (current) current->info.confirmCallback = std::move(callback);
}

void PopupMessageBase::DefaultConfirmCallback() {
    PanelManager::Instance->DisableScreen(PopupPanelId);
    Sound::Play("UI_Select");
}

std::optional<PopupIDs> PopupMessageBase::CurrentLayout() const {
    if (!current) return std::nullopt;
    return current->info.popupId;
}

bool PopupMessageBase::TryShowNext() {
    current.reset();
    while (!PopupQueue.empty()) {
        Request next = std::move(PopupQueue.front());
        PopupQueue.pop_front();

        PopupWindowContainer* container = ShowContainer(next.info.popupId);
        if (!container) {
            Log::Error(*this, "The popup window has no layout '{}'", EnumName(next.info.popupId));
            continue;
        }
        container->Fill(next.info);
        current = std::move(next);
        Show();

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

void PopupMessageBase::Close(std::function<void()> PopupInfo::*answer) {
    const bool wasOpen = current.has_value();
    const auto callback = wasOpen ? std::move(current->info.*answer) : nullptr;

    const bool anotherShows = TryShowNext();
    if (!anotherShows) Hide();

    if (callback) {
        callback();
    } else if (wasOpen && !anotherShows) {
        DefaultConfirmCallback();
    }
}
