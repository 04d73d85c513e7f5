/*
 * Sums travelling waves into a row of samples that serves both drawing and collision. Waking takes
 * the size from the object's scale, fixes the number of samples and adds two mesh children and an
 * edge collider. Each frame then rebuilds the samples from rest, hands the collider a copy in the
 * object's own space and rewrites the corners of the quads. The scale is read only on waking, so a
 * later change does not reach the samples.
 */
#include "run/background/EnvironmentWaveSurface.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshDrawable.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace {

constexpr Vec2 kQuadUvs[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
constexpr float kStripDepth = -30;

}  // namespace

void EnvironmentWaveSurface::WaveData::Describe(TypeInfo<WaveData>& type) {
    type.Field("waveLength", &WaveData::waveLength);
    type.Field("amplitude", &WaveData::amplitude);
    type.Field("speed", &WaveData::speed);
    type.Field("chop", &WaveData::chop);
}

void EnvironmentWaveSurface::Describe(TypeInfo<EnvironmentWaveSurface>& type) {
    type.Field("waves", &EnvironmentWaveSurface::waves);
    type.Field("surfaceColour", &EnvironmentWaveSurface::surfaceColour);
    type.Field("surfaceThickness", &EnvironmentWaveSurface::surfaceThickness);
    type.Field("surfaceMaterial", &EnvironmentWaveSurface::surfaceMaterial);
    type.Field("waterMaterial", &EnvironmentWaveSurface::waterMaterial);
    type.Field("segmentsPerUnit", &EnvironmentWaveSurface::segmentsPerUnit);
    type.Field("cam", &EnvironmentWaveSurface::cam);
    type.Field("layer", &EnvironmentWaveSurface::layer);
}

float EnvironmentWaveSurface::SurfaceHeight(float x, bool snappedHeight) const {
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const Vec2 left = samples[i], right = samples[i + 1];
        // Takes the first segment whose right end lies beyond `x`. The ends come from the samples,
        // since chop shifts them sideways and their spacing is uneven. Between heights 2 at x 0
        // and 4 at x 10, x 5 gives 3, or 2 when snapped.
        if (x < right.x) return snappedHeight ? left.y : Lerp(left.y, right.y, Ratio(x - left.x, right.x - left.x));
    }
    return 0;
}

void EnvironmentWaveSurface::OnWake() {
    size = Owner().LocalScale().XY();
    // At 0.1 segments a unit, a width of 95 gives 9.5, rounded up to 10 samples and so 9 quads.
    // With at least 2 samples there is a quad to draw, and `GenerateHeightField` never divides by
    // zero.
    heightFieldSize = std::max(2, static_cast<int>(std::ceil(segmentsPerUnit * size.x)));
    samples.resize(heightFieldSize);
    wavePoints.resize(heightFieldSize);

    // `AddPiece` uses `size` and `heightFieldSize`, so both must be set by now.
    body = AddPiece("Body", waterMaterial);
    waterMat = body->OwnMaterial();
    strip = AddPiece("Strip", surfaceMaterial);
    std::vector<Color>& waterSurfaceColors = strip->GetMesh().colors;
    // One colour for each vertex, which is why the strip's mesh must have its vertices first.
    waterSurfaceColors.assign(strip->GetMesh().vertices.size(), surfaceColour);

    collider = Owner().Add<EdgeCollider>();
    if (layer != Layers::NONE) Owner().SetLayer(Layer::Named(layer == Layers::Acid ? "Death" : EnumName(layer)));
    if (!cam) cam = Camera::Main();
}

void EnvironmentWaveSurface::OnFrame() {
    // `elapsed` stands still too while the camera is off, so the waves go on from where they
    // stopped instead of jumping.
    if (!cam || !cam->IsActiveAndEnabled()) return;
    elapsed += Clock::FrameTime();
    GenerateHeightField(elapsed);
    UpdateVertices();
}

/// A child in world units, with a quad for each segment.
MeshDrawable& EnvironmentWaveSurface::AddPiece(std::string_view name, Ref<Material> material) {
    SceneObject& piece = Scene::Create(name, &Owner());
    piece.SetLayer(Layer::Named("Water"));
    // Cancels the parent's scale, so that vertices can be given in world units: a parent of 50 by
    // 20 gives 0.02 by 0.05.
    piece.SetLocalScale({Ratio(1, size.x), Ratio(1, size.y), 1});
    auto& drawable = piece.Add<MeshDrawable>();
    drawable.SetMaterial(material);

    Mesh& mesh = drawable.GetMesh();
    // Neighbouring quads share no corners, because each has a height of its own.
    mesh.vertices.resize(4 * (heightFieldSize - 1));
    while (mesh.uvs.size() < mesh.vertices.size()) std::ranges::copy(kQuadUvs, std::back_inserter(mesh.uvs));
    UpdateIndices(mesh);
    return drawable;
}

void EnvironmentWaveSurface::UpdateIndices(Mesh& mesh) {
    for (int first = 0; first < std::ssize(mesh.vertices); first += 4) {
        // The second quad owns vertices 4 to 7, so it adds 4, 5, 6, 6, 5, 7.
        for (const int corner : quadIndices) mesh.triangles.push_back(first + corner);
    }
}

void EnvironmentWaveSurface::GenerateHeightField(float time) {
    for (int i = 0; i < heightFieldSize; ++i)
        samples[i] = {static_cast<float>(i) / static_cast<float>(heightFieldSize - 1) * size.x, 0};
    for (const WaveData& wave : waves) {
        // A wave without height would divide by zero, and moves nothing anyway.
        if (wave.waveLength <= 0 || wave.amplitude == 0) continue;
        const float frequency = 2 * kPi / wave.waveLength;
        const float phaseOffset = wave.speed * frequency;
        // The amplitude cancels out when this is multiplied by it below, leaving a sideways reach
        // of chop / (frequency * number of waves). Two waves, with a length of 10 and a chop of 1,
        // give about 0.8 units. Skipped waves count in the number as well.
        const float q = wave.chop / (wave.amplitude * frequency * static_cast<float>(waves.size()));
        for (Vec2& sample : samples) {
            // `sample.x` already holds the sideways shift of the earlier waves, so the order of
            // `waves` affects the shape. A positive speed moves the crests to the left.
            const float angle = sample.x * frequency + phaseOffset * time;
            sample += Vec2(q * std::cos(angle), std::sin(angle)) * wave.amplitude;
        }
    }
    const Vec2 toOwnSpace(Ratio(1, size.x), Ratio(1, size.y));
    for (std::size_t i = 0; i < samples.size(); ++i) wavePoints[i] = samples[i] * toOwnSpace;
    collider->SetPoints(wavePoints);
}

// Each segment is drawn flat, at the height of its left sample.
void EnvironmentWaveSurface::UpdateVertices() {
    Vec3* waterVertices = body->GetMesh().vertices.data();
    Vec3* waterSurfaceVertices = strip->GetMesh().vertices.data();
    for (int i = 0; i + 1 < heightFieldSize; ++i) {
        const auto addQuad = [left = samples[i].x, right = samples[i + 1].x](Vec3*& corner, float top, float bottom,
                                                                             float z) {
            *corner++ = {left, top, z};
            *corner++ = {right, top, z};
            *corner++ = {left, bottom, z};
            *corner++ = {right, bottom, z};
        };
        const float y = samples[i].y;
        // Only the top edge follows the wave; the bottom stays at the full depth below rest.
        addQuad(waterVertices, y, -size.y, 0);
        addQuad(waterSurfaceVertices, y + surfaceThickness, y - surfaceThickness, kStripDepth);
    }
}
