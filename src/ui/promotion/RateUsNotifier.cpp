/*
 * Passes the rate popups' button calls on to RateUsPanel and the popup queue. RateUsPanel must
 * have woken first, since Rate and ScheduleNextPopup both work through its instance.
 */
#include "ui/promotion/RateUsNotifier.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/popups/PopupWindowUI.h"
#include "ui/promotion/RateUsPanel.h"

void RateUsNotifier::Describe(TypeInfo<RateUsNotifier>& type) {
    type.Method("Rate", &RateUsNotifier::Rate);
    type.Method("ScheduleNextPopup", &RateUsNotifier::ScheduleNextPopup);
    type.Method("OpenRatePrompt", &RateUsNotifier::OpenRatePrompt);
}

void RateUsNotifier::Rate() {
    RateUsPanel::Rate();
}

void RateUsNotifier::ScheduleNextPopup() {
    RateUsPanel::instance->ScheduleNextPopup();
}

void RateUsNotifier::OpenRatePrompt() {
    PopupWindowUI::instance->PopupOrQueue(PopupIDs::RateUsPrompt);
}
