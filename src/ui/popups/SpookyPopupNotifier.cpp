/*
 * Registers a button call that does nothing, so its name stays bound.
 */
#include "ui/popups/SpookyPopupNotifier.h"

#include "engine/reflect/TypeInfo.h"

void SpookyPopupNotifier::Describe(TypeInfo<SpookyPopupNotifier>& type) {
    type.Method("ShowSecondPopup", &SpookyPopupNotifier::ShowSecondPopup);
}
