/*
 * Queues a single-option popup with the configured heading and body when ShowInfo is called; it
 * appears at once or after those already waiting.
 */
#include "ui/popups/InfoButton.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/popups/PopupWindowUI.h"

void InfoButton::Describe(TypeInfo<InfoButton>& type) {
    type.Field("heading", &InfoButton::heading);
    type.Field("body", &InfoButton::body);
    type.Method("ShowInfo", &InfoButton::ShowInfo);
}

void InfoButton::ShowInfo() {
    PopupWindowUI::instance->PopupOrQueue(
        {.title = heading, .message = body, .confirmButtonText = "Okay!", .popupId = PopupIDs::SingleOption});
}
