/*
 * Maps the lighting enums to the gradients and curves set up in data. Effects name a kind and get
 * a reference to the member itself, so nothing is copied and the reference lasts only as long as
 * this component. A new kind takes an enum value, a member, a line in Describe and a case in its
 * getter.
 */
#include "run/visual/Lighting2DMaster.h"

#include "engine/reflect/TypeInfo.h"

void Lighting2DMaster::Describe(TypeInfo<Lighting2DMaster>& type) {
    type.Field("normalGradient", &Lighting2DMaster::normalGradient);
    type.Field("lowHealthGradient", &Lighting2DMaster::lowHealthGradient);
    type.Field("hitGradient", &Lighting2DMaster::hitGradient);
    type.Field("healGradient", &Lighting2DMaster::healGradient);
    type.Field("deathGradient", &Lighting2DMaster::deathGradient);
    type.Field("curveConstant", &Lighting2DMaster::curveConstant);
    type.Field("curveLinearUp", &Lighting2DMaster::curveLinearUp);
    type.Field("curveSmoothUp", &Lighting2DMaster::curveSmoothUp);
    type.Field("curveLinearDown", &Lighting2DMaster::curveLinearDown);
    type.Field("curveSmoothDown", &Lighting2DMaster::curveSmoothDown);
    type.Field("curveSmoothBellUp", &Lighting2DMaster::curveSmoothBellUp);
    type.Field("curveFlash", &Lighting2DMaster::curveFlash);
}

const Gradient& Lighting2DMaster::GetGradient(LightingGradients kind) const {
    switch (kind) {
        case LightingGradients::LowHealth: return lowHealthGradient;
        case LightingGradients::Hit: return hitGradient;
        case LightingGradients::Heal: return healGradient;
        case LightingGradients::Death: return deathGradient;
        // Serves Normal, which has no case of its own, and any value outside the enum. A new kind
        // without a case would therefore show the normal gradient, without an error.
        default: return normalGradient;
    }
}

const Curve& Lighting2DMaster::GetCurve(LightingCurves kind) const {
    switch (kind) {
        case LightingCurves::CurveConstant: return curveConstant;
        case LightingCurves::CurveSmoothUp: return curveSmoothUp;
        case LightingCurves::CurveLinearDown: return curveLinearDown;
        case LightingCurves::CurveSmoothDown: return curveSmoothDown;
        case LightingCurves::CurveSmoothBellUp: return curveSmoothBellUp;
        case LightingCurves::CurveFlash: return curveFlash;
        // CurveLinearUp arrives here, as does any unlisted value, so the fallback is a rising line
        // and not the constant curve.
        default: return curveLinearUp;
    }
}
