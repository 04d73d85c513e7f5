#pragma once

#include "engine/scene/Component.h"

class Label;

/// A component that writes the label on its own object.
class UILabelBase : public Component {
protected:
    /// Finds the label, or raises an error.
    void OnWake() override;

    Ref<Label> LabelText;
};
