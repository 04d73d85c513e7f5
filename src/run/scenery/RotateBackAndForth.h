#pragma once

#include "engine/scene/Component.h"

/// Swivels its object about the parent's y axis.
class RotateBackAndForth : public Component {
public:
    static void Describe(TypeInfo<RotateBackAndForth>& type);

private:
    void OnStart() override { origEulerAngles = Owner().LocalAngles(); }
    void OnFrame() override;

    /// Radians of phase a second.
    float speed = 1;
    /// Degrees each way.
    float swivelAmount = 10;

    Vec3 origEulerAngles, currentSwivel;
    float currentValue = 0;
};
