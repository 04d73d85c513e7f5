/*
 * Hands out copies of the first icon it is given, switched on. Init must come before GetIcon,
 * which dereferences that icon.
 */
#include "ui/hud/WarningIconManager.h"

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
