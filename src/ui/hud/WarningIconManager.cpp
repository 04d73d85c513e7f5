#include "ui/hud/WarningIconManager.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/AnchoredRect.h"

void WarningIconNotifier::Describe(TypeInfo<WarningIconNotifier>& type) {
    type.Field("rectTrans", &WarningIconNotifier::rectTrans);
    type.Field("arrowPivot", &WarningIconNotifier::arrowPivot);
}

void WarningIconManager::Init(SceneObject& icon) {
    if (defaultIcon) return;
    defaultIcon = icon;
    iconParent = icon.Parent();
    RecycleIcon(icon);
}

SceneObject& WarningIconManager::GetIcon() {
    SceneObject& icon = warningIcons.RetrieveOrCreate(*defaultIcon, iconParent.Get(), false);
    icon.SetActive(true);
    return icon;
}
