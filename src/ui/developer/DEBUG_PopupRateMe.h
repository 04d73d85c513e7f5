#pragma once

#include "engine/scene/Component.h"

/// Lets a button open the rate prompt, whatever its schedule.
class DEBUG_PopupRateMe : public Component {
public:
    static void Describe(TypeInfo<DEBUG_PopupRateMe>& type);

    void PopupRateMe();
};
