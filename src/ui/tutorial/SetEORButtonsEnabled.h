#pragma once

#include "engine/scene/Component.h"

/// Lets a tutorial screen lock the end-of-round screen's buttons through "SetEnabled".
class SetEORButtonsEnabled : public Component {
public:
    static void Describe(TypeInfo<SetEORButtonsEnabled>& type);
};
