/*
 * Overrides the start colours of an effect's emitters and restores them later. `SetColours`
 * changes just the stored entries; `Recolour` passes them to the emitters, and disabling passes on
 * the ranges saved at waking.
 */
#include "run/effects/PFXRecolour.h"

#include "engine/graphics/ParticleEmitter.h"
#include "engine/reflect/TypeInfo.h"

namespace {

void Apply(const std::vector<PFXColourInfo>& entries) {
    for (const PFXColourInfo& entry : entries) {
        if (entry.sys) entry.sys->SetStartColor({entry.minCol, entry.maxCol});
    }
}

}  // namespace

void PFXColourInfo::Describe(TypeInfo<PFXColourInfo>& type) {
    type.Field("sys", &PFXColourInfo::sys);
    type.Field("minCol", &PFXColourInfo::minCol);
    type.Field("maxCol", &PFXColourInfo::maxCol);
}

void PFXRecolour::Describe(TypeInfo<PFXRecolour>& type) {
    type.Field("colors", &PFXRecolour::colors);
}

void PFXRecolour::SetColours(Color minCol, Color maxCol, std::size_t index) {
    if (index >= colors.size()) return;
    if (minCol.a != 0) colors[index].minCol = minCol;
    if (maxCol.a != 0) colors[index].maxCol = maxCol;
}

void PFXRecolour::Recolour() {
    Apply(colors);
}

void PFXRecolour::OnWake() {
    for (const PFXColourInfo& entry : colors) {
        // Read from the emitter before `Recolour` can change it, not from the entry's own colours.
        const ParticleEmitter::ColorRange authored = entry.sys->StartColor();
        defaultColors.push_back({entry.sys, authored.min, authored.max});
    }
}

void PFXRecolour::OnDisable() {
    // A reused copy therefore does not start with the last caller's colours.
    Apply(defaultColors);
}
