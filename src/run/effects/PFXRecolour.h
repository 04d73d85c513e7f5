#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class ParticleEmitter;

/// An emitter of an effect with a range of start colours for it.
struct PFXColourInfo {
    static void Describe(TypeInfo<PFXColourInfo>& type);

    Ref<ParticleEmitter> sys;
    Color minCol, maxCol;
};

/// Lets a caller choose an effect's start colours, and puts the authored ones back when the effect is switched off.
class PFXRecolour : public Component {
public:
    static void Describe(TypeInfo<PFXRecolour>& type);

    /// Ignores an index past the last entry, and either colour when it is fully transparent.
    void SetColours(Color minCol, Color maxCol, std::size_t index);
    /// Gives each entry's colours to its emitter.
    void Recolour();

private:
    void OnWake() override;
    void OnDisable() override;

    std::vector<PFXColourInfo> colors;
    std::vector<PFXColourInfo> defaultColors;
};
