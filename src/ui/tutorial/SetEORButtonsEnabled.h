#pragma once

#include "engine/scene/Component.h"

/// Lets a tutorial screen lock the end-of-round screen's buttons.
class SetEORButtonsEnabled : public Component {
public:
    static void Describe(TypeInfo<SetEORButtonsEnabled>& type);

    /// Switches the buttons, not this component.
    void SetEnabled(bool enabled);
};
