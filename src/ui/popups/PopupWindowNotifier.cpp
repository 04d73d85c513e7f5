/*
 * Queues the configured layout by its id alone, so its labels keep the words they already have.
 */
#include "ui/popups/PopupWindowNotifier.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/popups/PopupWindowUI.h"

void PopupWindowNotifier::Describe(TypeInfo<PopupWindowNotifier>& type) {
    type.Field("popupId", &PopupWindowNotifier::popupId);
    type.Method("ShowPopup", &PopupWindowNotifier::ShowPopup);
}

void PopupWindowNotifier::ShowPopup() {
    PopupWindowUI::instance->PopupOrQueue(popupId);
}
