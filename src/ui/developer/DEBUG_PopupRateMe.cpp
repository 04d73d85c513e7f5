#include "ui/developer/DEBUG_PopupRateMe.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/popups/PopupWindowUI.h"

void DEBUG_PopupRateMe::Describe(TypeInfo<DEBUG_PopupRateMe>& type) {
    type.Method("PopupRateMe", &DEBUG_PopupRateMe::PopupRateMe);
}

void DEBUG_PopupRateMe::PopupRateMe() {
    PopupWindowUI::instance->PopupOrQueue(PopupIDs::RateUsEnjoy);
}
