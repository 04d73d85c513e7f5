/*
 * Hands out whichever settings component woke last, or a default-built one before that.
 */
#include "engine/graphics/RenderSettings.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeInfo.h"

namespace {

Ref<RenderSettings> current;

}  // namespace

void RenderSettings::Describe(TypeInfo<RenderSettings>& type) {
    type.Field("sky", &RenderSettings::sky);
    type.Field("fogStart", &RenderSettings::fogStart);
    type.Field("fogEnd", &RenderSettings::fogEnd);
}

RenderSettings& RenderSettings::Current() {
    // Built on the first call and never deleted, so the reference stays good until the process
    // ends.
    static RenderSettings* const defaults = new RenderSettings;
    return current ? *current : *defaults;
}

void RenderSettings::OnWake() {
    current = this;
}
