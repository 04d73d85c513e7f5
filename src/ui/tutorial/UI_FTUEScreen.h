#pragma once

#include <functional>
#include <string>

#include "engine/scene/WiredEvent.h"
#include "ui/popups/PopupMessageBase.h"
#include "ui/tutorial/FTUEManager.h"

/// One step of the tutorial, known by its object's name. While it is up the game's state is `FTUEPanel`.
class UI_FTUEScreen : public Component {
public:
    static void Describe(TypeInfo<UI_FTUEScreen>& type);

    /// Takes its key and its place among the screens.
    void Init(int slot);

    const std::string& ScreenKey() const { return screenKey; }
    int Index() const { return index; }

    bool IsLastFTUEScreen() const { return isLastFTUEScreen; }
    bool OpensChapter() const { return bookmarkStart; }
    bool ClosesChapter() const { return bookmarkEnd; }
    FTUEManager::BookmarkTriggerType Trigger() const { return bookmarkTriggerType; }
    UI_FTUEScreen* ScreenToShowOnComplete() const { return screenToShowOnComplete.Get(); }
    FTUEManager::FTUEButtons ButtonToFocusOn() const { return btnToFocusOn; }

    /// Runs in place of `OnConfirm` when this screen's popup is confirmed.
    void SetConfirmCallback(std::function<void()> callback) { confirmCallback = std::move(callback); }

    /// Confirms this screen's popup, if it has one open or waiting.
    void ConfirmPopup();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Routine CallEnableOnNextFrame();
    void InitFocus();
    void QueuePopup();
    void PopupConfirmCallback();

    bool isLastFTUEScreen = false;
    FTUEManager::BookmarkTriggerType bookmarkTriggerType = FTUEManager::BookmarkTriggerType::None;
    bool bookmarkStart = false;
    bool bookmarkEnd = false;
    Ref<UI_FTUEScreen> screenToShowOnComplete;

    bool autoProgress = false;
    float secondsBeforeAutoProgressing = 0;

    FTUEManager::FTUEButtons btnToFocusOn = FTUEManager::FTUEButtons::None;
    FTUEManager::ArrowTypes arrowDirection = FTUEManager::ArrowTypes::None;

    /// From the middle of the button to the arrow's tip, in canvas units.
    float arrowOffset = 1;

    PopupIDs popupID = PopupIDs::None;
    std::string popupTitle;
    std::string popupMessage;

    /// A sprite of the sheet "FTUE".
    std::string popupImage;

    WiredEvent OnScreenEnable;
    bool delayedEnableCall = true;
    WiredEvent OnConfirm;

    std::string screenKey;
    int index = 0;
    float autoProgressTracker = 0;
    PopupMessageBase::Ticket popupTicket = PopupMessageBase::Ticket::None;
    std::function<void()> confirmCallback;
};
