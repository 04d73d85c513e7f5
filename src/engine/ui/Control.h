#pragma once

#include "engine/scene/Component.h"

/// Something the player works with the pointer. Without a widget on its object it catches its whole rectangle.
class Control : public Component {
public:
    static void Describe(TypeInfo<Control>& type);

    /// The control's own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// Whether it would respond now: its own switch is on, and so is that of every canvas group above it.
    bool Responds() const;

private:
    bool interactable = true;
};
