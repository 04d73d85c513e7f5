#pragma once

#include <array>

#include "engine/graphics/Drawable.h"
#include "engine/math/Vec3.h"

/// A wake along the path its object has lately taken, narrowing and fading to nothing.
class Trail : public Drawable {
public:
    static void Describe(TypeInfo<Trail>& type);

    /// Multiplies the authored width, which is in world units whatever the object's scale.
    float WidthMultiplier() const { return widthMultiplier; }
    void SetWidthMultiplier(float value) { widthMultiplier = value; }

    /// Forgets the path, as after a jump.
    void Clear() { count = 0; }

    bool MayBeSeen(const View& view) const override;
    float Depth() const override;
    void Draw(DrawList& list, const View& view) override;

private:
    struct Sample {
        Vec3 position;
        float age = 0;
    };
    static constexpr std::size_t kSamples = 16;

    void OnShown() override { Clear(); }
    void OnLateFrame() override;

    /// Seconds that a point of the path lasts.
    float time = 0.4f;
    float width = 1;
    float widthMultiplier = 1;

    /// Newest first.
    std::array<Sample, kSamples> samples;
    std::size_t count = 0;
};
