#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Camera;
class EdgeCollider;
class Material;
class Mesh;
class MeshDrawable;

/// A boundary that travelling waves move: a body below it, a coloured strip along it and an edge to collide with.
/// The object's position is the left end at rest; its scale is the body's width and depth.
class EnvironmentWaveSurface : public Component {
public:
    struct WaveData {
        static void Describe(TypeInfo<WaveData>& type);

        /// World units, and world units a second.
        float waveLength = 0, amplitude = 0, speed = 0;
        /// How much the crests sharpen, from 0 to 1.
        float chop = 0;
    };

    /// What the edge collides as. Acid is the layer "Death", and `NONE` keeps the authored one.
    enum class Layers { Water, Sand, Lava, Acid, NONE };

    static void Describe(TypeInfo<EnvironmentWaveSurface>& type);

    /// The height above rest at `x` from the left end; 0 from the right end on. Snapped, it is that of the step drawn.
    float SurfaceHeight(float x, bool snappedHeight) const;

private:
    void OnWake() override;
    void OnFrame() override;

    MeshDrawable& AddPiece(std::string_view name, Ref<Material> material);
    void GenerateHeightField(float time);
    void UpdateVertices();
    /// Two triangles for each segment. They never change, so they are made once.
    static void UpdateIndices(Mesh& mesh);

    /// A segment's corners are top left, top right, bottom left, bottom right.
    static constexpr int quadIndices[] = {0, 1, 2, 2, 1, 3};

    std::vector<WaveData> waves;
    Color surfaceColour;
    /// Half the strip's height.
    float surfaceThickness = 1;
    Ref<Material> surfaceMaterial, waterMaterial;
    float segmentsPerUnit = 0.1f;
    /// The waves move only while it is on. The main camera unless set.
    Ref<Camera> cam;
    Layers layer = Layers::Water;

    Vec2 size;
    /// The number of samples along the boundary, at least 2.
    int heightFieldSize = 0;
    /// In world units from the left end, and the same in the object's own space.
    std::vector<Vec2> samples, wavePoints;
    Ref<MeshDrawable> body, strip;
    /// The body's private copy of `waterMaterial`.
    Ref<Material> waterMat;
    Ref<EdgeCollider> collider;
    float elapsed = 0;
};
