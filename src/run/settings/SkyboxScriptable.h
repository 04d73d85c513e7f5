#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

/// The colours of the water behind a run.
class SkyboxScriptable : public Asset {
public:
    static void Describe(TypeInfo<SkyboxScriptable>& type);

    Color topCol;
    Color bottomCol;
    /// A larger exponent carries its colour further towards the middle of the screen.
    float topExponent = 0;
    float bottomExponent = 0;
    float intensityAmplifier = 0;
};
