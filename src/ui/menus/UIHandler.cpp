/*
 * Passes promotion data from the menus on to the popup, and can be reached through a shared
 * Instance.
 */
#include "ui/menus/UIHandler.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/promotion/CrossPromoPopup.h"

void UIHandler::Describe(TypeInfo<UIHandler>& type) {
    type.Field("game_UI", &UIHandler::game_UI);
    type.Field("mainMenu_UI", &UIHandler::mainMenu_UI);
    type.Field("crossPromo", &UIHandler::crossPromo);
    type.Method("OpenCrossPromo", &UIHandler::OpenCrossPromo);
}

void UIHandler::OpenCrossPromo(const PopupData& data) {
    crossPromo->InitPopup(data);
}

void UIHandler::OnWake() {
    // The first handler to wake keeps the place, and a later one does not replace it.
    if (!Instance) Instance = this;
}
