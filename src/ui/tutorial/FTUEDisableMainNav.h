#pragma once

#include "engine/scene/Component.h"

/// Lets a tutorial screen lock the navigation bar.
class FTUEDisableMainNav : public Component {
public:
    static void Describe(TypeInfo<FTUEDisableMainNav>& type);

    void SetMainNavEnabled(bool interactable);
};
