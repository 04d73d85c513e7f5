/*
 * Declares the lookup of shared lighting looks: effects reach the component through Inst and pick
 * a gradient and a curve by enum.
 */
#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"

enum class LightingGradients { Normal, LowHealth, Hit, Heal, Death };

enum class LightingCurves {
    CurveConstant,
    CurveLinearUp,
    CurveSmoothUp,
    CurveLinearDown,
    CurveSmoothDown,
    CurveSmoothBellUp,
    CurveFlash
};

/// The shared gradients and curves that lighting effects choose from.
class Lighting2DMaster : public Component {
public:
    static void Describe(TypeInfo<Lighting2DMaster>& type);

    const Gradient& GetGradient(LightingGradients kind) const;
    const Curve& GetCurve(LightingCurves kind) const;

    // Empty until the first one wakes. Each later one to wake replaces it, so effects read from
    // the latest.
    static inline Ref<Lighting2DMaster> Inst;

private:
    void OnWake() override { Inst = this; }

    Gradient normalGradient, lowHealthGradient, hitGradient, healGradient, deathGradient;
    Curve curveConstant, curveLinearUp, curveSmoothUp, curveLinearDown, curveSmoothDown, curveSmoothBellUp, curveFlash;
};
