/*
 * Runs one tutorial step from the moment its object is enabled: it raises the wired event, points
 * at a button, queues a popup and takes over the game's state. It does not close itself; when its
 * time is up it asks the manager to complete the current screen. Confirming the popup runs either
 * a callback set from outside or the wired OnConfirm.
 */
#include "ui/tutorial/UI_FTUEScreen.h"

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/time/Clock.h"
#include "run/flow/GameController.h"
#include "ui/popups/PopupWindowUI.h"

void UI_FTUEScreen::Describe(TypeInfo<UI_FTUEScreen>& type) {
    type.Field("isLastFTUEScreen", &UI_FTUEScreen::isLastFTUEScreen);
    type.Field("bookmarkTriggerType", &UI_FTUEScreen::bookmarkTriggerType);
    type.Field("bookmarkStart", &UI_FTUEScreen::bookmarkStart);
    type.Field("bookmarkEnd", &UI_FTUEScreen::bookmarkEnd);
    type.Field("screenToShowOnComplete", &UI_FTUEScreen::screenToShowOnComplete);
    type.Field("autoProgress", &UI_FTUEScreen::autoProgress);
    type.Field("secondsBeforeAutoProgressing", &UI_FTUEScreen::secondsBeforeAutoProgressing);
    type.Field("btnToFocusOn", &UI_FTUEScreen::btnToFocusOn);
    type.Field("arrowDirection", &UI_FTUEScreen::arrowDirection);
    type.Field("arrowOffset", &UI_FTUEScreen::arrowOffset);
    type.Field("popupID", &UI_FTUEScreen::popupID);
    type.Field("popupTitle", &UI_FTUEScreen::popupTitle);
    type.Field("popupMessage", &UI_FTUEScreen::popupMessage);
    type.Field("popupImage", &UI_FTUEScreen::popupImage);
    type.Field("OnScreenEnable", &UI_FTUEScreen::OnScreenEnable);
    type.Field("delayedEnableCall", &UI_FTUEScreen::delayedEnableCall);
    type.Field("OnConfirm", &UI_FTUEScreen::OnConfirm);
}

void UI_FTUEScreen::Init(int slot) {
    // The stored progress flags end in this key, so renaming the object in the scene cuts it off
    // from its earlier progress.
    screenKey = Owner().Name();
    index = slot;
}

void UI_FTUEScreen::OnEnable() {
    // Delayed, the listeners run a frame later, when the focus, the popup and the game state below
    // are in place. Otherwise they run before all of these.
    if (!delayedEnableCall) {
        OnScreenEnable.Raise();
    } else if (!OnScreenEnable.IsEmpty()) {
        StartRoutine(CallEnableOnNextFrame());
    }
    if (btnToFocusOn != FTUEManager::FTUEButtons::None) InitFocus();

    if (popupID != PopupIDs::None) QueuePopup();
    GameController::SetCurrentState(GameStates::FTUEPanel);
    Sound::Play(GameSound::UI_Tab);
}

void UI_FTUEScreen::OnDisable() {
    // A screen that is shown again gets its full wait.
    autoProgressTracker = 0;
    Sound::Play(GameSound::UI_Select);
}

void UI_FTUEScreen::OnFrame() {
    if (!autoProgress) return;
    autoProgressTracker += Clock::FrameTime();
    // Reaching the limit is enough: with a wait of 2 seconds and frames of 0.5 the fourth frame
    // asks.
    if (autoProgressTracker >= secondsBeforeAutoProgressing) FTUEManager::instance->CompleteFTUEScreenIfNecessary();
}

Routine UI_FTUEScreen::CallEnableOnNextFrame() {
    co_await Wait::NextFrame();
    OnScreenEnable.Raise();
}

void UI_FTUEScreen::InitFocus() {
    FTUEManager::instance->SpawnHighlight(btnToFocusOn);
    FTUEManager::instance->SpawnArrow(arrowDirection, btnToFocusOn, arrowOffset);
}

void UI_FTUEScreen::QueuePopup() {
    // The ticket lets ConfirmPopup name this very popup later. What confirming does is looked up
    // at that moment and not now, so a callback set after queueing still counts.
    popupTicket = PopupWindowUI::instance->PopupOrQueue({
        .title = popupTitle,
        .imageSprite = Resources::Load<Sprite>("FTUE/" + popupImage).Get(),
        .message = popupMessage,
        .popupId = popupID,
        .confirmCallback = [self = Ref<UI_FTUEScreen>(this)] { self->PopupConfirmCallback(); },
    });
}

void UI_FTUEScreen::ConfirmPopup() {
    if (popupID != PopupIDs::None) PopupWindowUI::instance->Confirm(popupTicket);
}

void UI_FTUEScreen::PopupConfirmCallback() {
    // Emptied before the call, so a callback serves one confirmation, and one that sets its
    // successor does not lose it.
    const auto callback = std::exchange(confirmCallback, {});
    callback ? callback() : OnConfirm.Raise();
}
