/*
 * Registers the two colour ends by name for reflection.
 */
#include "run/effects/PFXColours.h"

#include "engine/reflect/TypeInfo.h"

void PFXColours::Describe(TypeInfo<PFXColours>& type) {
    type.Field("minCol", &PFXColours::minCol);
    type.Field("maxCol", &PFXColours::maxCol);
}
