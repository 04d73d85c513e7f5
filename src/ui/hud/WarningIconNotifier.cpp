/*
 * Offers its object to the icon manager on waking, so the manager must have woken before it.
 */
#include "ui/hud/WarningIconNotifier.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/AnchoredRect.h"

void WarningIconNotifier::Describe(TypeInfo<WarningIconNotifier>& type) {
    type.Field("rectTrans", &WarningIconNotifier::rectTrans);
    type.Field("arrowPivot", &WarningIconNotifier::arrowPivot);
}
