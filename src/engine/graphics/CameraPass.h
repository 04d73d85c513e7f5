#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/scene/Layer.h"

class Camera;
class Drawable;
class DrawList;
class Material;
class Mesh;
class SceneObject;

/// A mesh that is drawn for one frame without an object of its own.
struct LooseMesh {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    Vec3 offset;
    Layer layer;
};

/// Draws what each camera sees. It keeps its lists from frame to frame, so it allocates only while they grow.
class CameraPass {
public:
    CameraPass();

    void Draw(const Camera& camera, std::span<const LooseMesh> looseMeshes, DrawList& list);

private:
    /// Either a drawable or a loose mesh, with what it is sorted by.
    struct Item {
        float depth;
        std::uint64_t hierarchyOrder;
        bool orderCut;
        std::size_t arrival;
        Drawable* drawable;
        const LooseMesh* loose;
    };

    /// Whether a drawable that draws its descendants stands above the object.
    bool IsDrawnByAGroup(const SceneObject& object) const;

    std::vector<Item> items;
    /// The objects whose drawables draw their descendants for the present camera.
    std::vector<const SceneObject*> groups;
};
