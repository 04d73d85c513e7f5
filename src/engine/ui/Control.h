#pragma once

#include "engine/scene/Component.h"

/// Something the player works with the pointer. It catches the pointer over its whole rectangle, unless a widget on
/// its object is disabled.
class Control : public Component {
public:
    static void Describe(TypeInfo<Control>& type);

    /// The control's own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// Whether it would respond now: its own switch is on, and so is that of every canvas group above it.
    bool Responds() const;

    virtual bool BlocksRays() const { return true; }

private:
    bool interactable = true;
};
