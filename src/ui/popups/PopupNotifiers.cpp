/*
 * Holds small components that turn a button's call into a popup request: one opens a configured
 * layout with no words of its own, one shows a configured heading and body. Both add to the queue
 * of the one PopupWindowUI, which must have woken before.
 */
#include "ui/popups/PopupNotifiers.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/popups/PopupWindowUI.h"

void PopupWindowNotifier::Describe(TypeInfo<PopupWindowNotifier>& type) {
    type.Field("popupId", &PopupWindowNotifier::popupId);
    type.Method("ShowPopup", &PopupWindowNotifier::ShowPopup);
}

void PopupWindowNotifier::ShowPopup() {
    PopupWindowUI::instance->PopupOrQueue(popupId);
}

void InfoButton::Describe(TypeInfo<InfoButton>& type) {
    type.Field("heading", &InfoButton::heading);
    type.Field("body", &InfoButton::body);
    type.Method("ShowInfo", &InfoButton::ShowInfo);
}

void InfoButton::ShowInfo() {
    PopupWindowUI::instance->PopupOrQueue(
        {.title = heading, .message = body, .confirmButtonText = "Okay!", .popupId = PopupIDs::SingleOption});
}

void SpookyPopupNotifier::Describe(TypeInfo<SpookyPopupNotifier>& type) {
    // The empty lambda keeps the name callable for the button while doing nothing.
    type.Method("ShowSecondPopup", [](SpookyPopupNotifier&) {});
}
