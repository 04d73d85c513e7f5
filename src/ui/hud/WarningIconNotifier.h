#pragma once

#include "ui/hud/WarningIconManager.h"

class AnchoredRect;

/// Offers its object to the manager as the icon to copy.
class WarningIconNotifier : public Component {
public:
    static void Describe(TypeInfo<WarningIconNotifier>& type);

private:
    void OnWake() override { WarningIconManager::instance->Init(Owner()); }

    Ref<AnchoredRect> rectTrans;
    Ref<SceneObject> arrowPivot;
};
