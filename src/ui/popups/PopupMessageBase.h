#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/panels/PanelID.h"
#include "ui/popups/PopupIDs.h"

class PopupWindowContainer;
class Sprite;

/// The queue of popups, which are shown one at a time. A run is held from the first until the last has gone.
class PopupMessageBase : public Component {
public:
    static constexpr PanelID PopupPanelId = PanelID::Popups;

    /// One request. Its words are English phrases, translated when shown; an empty one keeps the layout's last.
    struct PopupInfo {
        std::string title{};
        const Sprite* imageSprite = nullptr;
        std::string message{};
        std::string confirmButtonText{};
        PopupIDs popupId = PopupIDs::Default;

        /// The cancel button shows only when there is something to confirm.
        std::function<void()> confirmCallback{};
        std::function<void()> cancelCallback{};
    };

    /// Tells one request from all others.
    enum class Ticket { None };

    static void Describe(TypeInfo<PopupMessageBase>& type);

    Ticket PopupOrQueue(PopupInfo info);
    Ticket PopupOrQueue(PopupIDs id) { return PopupOrQueue(PopupInfo{.popupId = id}); }

    /// These close the popup on show, bring up the next and then run the closed one's callback.
    void PopupConfirmed() { Close(true); }
    void PopupCancelled() { Close(false); }

    /// Confirms one request, on show or still waiting, and leaves the others alone.
    void Confirm(Ticket ticket);

    /// Replaces the callback of the popup on show.
    void SetConfirmCallback(std::function<void()> callback);

    /// What closing the last popup does when it has no callback.
    void DefaultConfirmCallback();

    /// The layout that waits for an answer, if any.
    std::optional<PopupIDs> CurrentLayout() const;

    /// Also true while the window is closing.
    virtual bool IsShowing() const = 0;

protected:
    /// False when nothing is waiting.
    bool TryShowNext();

private:
    struct Request {
        Ticket ticket;
        PopupInfo info;
    };

    /// What is known of the popup on show once its callbacks have been taken out.
    struct Shown {
        Ticket ticket;
        PopupIDs popupId;
        /// Whether the request brought its own callbacks, rather than the default.
        bool ownConfirm;
        bool ownCancel;
    };

    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// Leaves that layout as the only one active; null when there is none.
    virtual PopupWindowContainer* ShowContainer(PopupIDs id);

    void Close(bool confirmed);

    std::deque<Request> PopupQueue;
    std::optional<Shown> current;
    /// The answers of the popup on show; the default callback where the request has none.
    std::function<void()> ConfirmCallback;
    std::function<void()> CancelCallback;
    int ticketsIssued = 0;
    bool shouldReturnToGame = false;
};
