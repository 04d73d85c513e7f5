/*
 * Switches the pager's `scrollEnabled` off and on for presses and drags, and leaves it alone
 * unless `disableOnDrag` is set.
 */
#include "ui/pages/ScreenScrollerNotifier.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/pages/ScreenScroller.h"

void ScreenScrollerNotifier::Describe(TypeInfo<ScreenScrollerNotifier>& type) {
    type.Field("disableOnDrag", &ScreenScrollerNotifier::disableOnDrag);
}

void ScreenScrollerNotifier::AllowSwiping(bool allowed) const {
    if (disableOnDrag) ScreenScroller::Instance->scrollEnabled = allowed;
}
