/*
 * Registers the values of a vertical water gradient, namely two colours with an exponent each and
 * one intensity, under their names in data.
 */
#include "run/settings/SkyboxScriptable.h"

#include "engine/reflect/TypeInfo.h"

void SkyboxScriptable::Describe(TypeInfo<SkyboxScriptable>& type) {
    type.Field("topCol", &SkyboxScriptable::topCol);
    type.Field("bottomCol", &SkyboxScriptable::bottomCol);
    type.Field("topExponent", &SkyboxScriptable::topExponent);
    type.Field("bottomExponent", &SkyboxScriptable::bottomExponent);
    type.Field("intensityAmplifier", &SkyboxScriptable::intensityAmplifier);
}
