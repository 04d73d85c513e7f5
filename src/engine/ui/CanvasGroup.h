#pragma once

#include "engine/scene/Component.h"

/// Fades its object and everything below it, and decides whether they take part in input. Nested groups combine.
class CanvasGroup : public Component {
public:
    static void Describe(TypeInfo<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// Whether the controls below respond.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// Whether anything below catches the pointer, or lets it through to what lies behind.
    bool BlocksRays() const { return blocksRays; }
    void SetBlocksRays(bool value) { blocksRays = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRays = true;
};
