#pragma once

#include "core/pools/RecycleStack.h"
#include "engine/scene/Component.h"

/// The pool of icons that warn of an enemy off the screen. Whoever takes one places it by its anchored rectangle.
class WarningIconManager : public Component {
public:
    static inline Ref<WarningIconManager> instance;

    /// Takes the icon to copy, which is also the pool's first entry. Only the first counts.
    void Init(SceneObject& icon);

    SceneObject& GetIcon();
    void RecycleIcon(SceneObject& icon) { warningIcons.Recycle(icon); }

private:
    void OnWake() override { instance = this; }

    Ref<SceneObject> defaultIcon;
    Ref<SceneObject> iconParent;
    RecycleStack warningIcons;
};
