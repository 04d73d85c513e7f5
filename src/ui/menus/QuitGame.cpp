/*
 * Opens a popup that asks whether to quit when Escape goes down. popupOpen is set as the question
 * is handed over and cleared by the cancel callback, so repeated presses do not queue it twice.
 */
#include "ui/menus/QuitGame.h"

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeInfo.h"
#include "fishtank/tank/FishTank.h"
#include "ui/popups/PopupWindowUI.h"

void QuitGame::Describe(TypeInfo<QuitGame>& type) {
    type.Method("OpenPopup", &QuitGame::OpenPopup);
}

void QuitGame::OpenPopup() {
    if (popupOpen || FishTank::instance->IsAdCrabBlockingInput()) return;
    popupOpen = true;
    // The popup may outlive this component, so the callback holds a Ref and tests it before
    // touching popupOpen.
    const auto stay = [self = Ref(this)] {
        if (self) self->popupOpen = false;
        Log::Info("Did not quit");
    };
    PopupWindowUI::instance->PopupOrQueue({.message = "Would you like to quit?",
                                           .confirmButtonText = "Quit",
                                           .popupId = PopupIDs::AdCrab,
                                           .confirmCallback = Application::Quit,
                                           .cancelCallback = stay});
}

void QuitGame::OnFrame() {
    if (Input::KeyWentDown(Key::Escape)) OpenPopup();
}
