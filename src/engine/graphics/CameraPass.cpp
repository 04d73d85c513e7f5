#include "engine/graphics/CameraPass.h"

#include <algorithm>
#include <bit>

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/Scene.h"

namespace {

/// A number that rises through a depth-first walk of the scene: the sibling indices from the top down, each in as few
/// bits as its family needs.
std::uint64_t HierarchyOrder(const SceneObject& object, const SceneObject& root) {
    std::uint64_t order = 0;
    for (const SceneObject* at = &object; at;) {
        const SceneObject* parent = at->Parent();
        const int bits = std::bit_width(unsigned((parent ? *parent : root).ChildCount()));
        order = order >> bits | std::uint64_t(at->SiblingIndex() + 1) << (64 - bits);
        at = parent;
    }
    return order;
}

/// `height` runs from -1 at the bottom of the screen to 1 at the top.
Color SkyColorAt(const Material& sky, float height) {
    const float share = 1 - std::pow(1 - std::abs(height), height > 0 ? sky.topExponent : sky.bottomExponent);
    const Color middle = Mix(sky.bottomColor, sky.topColor, 0.5f);
    return (Mix(middle, height > 0 ? sky.topColor : sky.bottomColor, share) * sky.intensity).WithAlpha(1);
}

void DrawSky(const Material& sky, DrawList& list) {
    constexpr int kBands = 8;
    const Vec2 screen = list.ScreenSize();
    VertexColor below = VertexColor::From(SkyColorAt(sky, -1));
    for (int band = 0; band < kBands; ++band) {
        const float bottom = float(band) / kBands, top = float(band + 1) / kBands;
        const VertexColor above = VertexColor::From(SkyColorAt(sky, 2 * top - 1));
        const std::span<DrawVertex, 4> quad = list.AddQuad(nullptr);
        quad[0] = {Vec2(0, bottom) * screen, {}, below};
        quad[1] = {Vec2(1, bottom) * screen, {}, below};
        quad[2] = {Vec2(1, top) * screen, {}, above};
        quad[3] = {Vec2(0, top) * screen, {}, above};
        below = above;
    }
}

void DrawBackdrop(const Camera& camera, DrawList& list) {
    const Material* sky = RenderSettings::Current().sky.Get();
    if (camera.GetBackdrop() == Camera::Backdrop::Sky && sky) {
        DrawSky(*sky, list);
    } else if (camera.GetBackdrop() != Camera::Backdrop::None) {
        list.AddRect(nullptr, {{}, list.ScreenSize()}, {}, VertexColor::From(camera.BackdropColor().WithAlpha(1)));
    }
}

}  // namespace

CameraPass::CameraPass() {
    items.reserve(1024);
    groups.reserve(4);
}

void CameraPass::Draw(const Camera& camera, std::span<const LooseMesh> looseMeshes, DrawList& list) {
    const View view = camera.GetView();
    const SceneObject& root = Scene::Root();
    const auto isWithinPlanes = [&](float depth) {
        return depth - view.eye.z >= camera.NearPlane() && depth - view.eye.z <= camera.FarPlane();
    };

    items.clear();
    groups.clear();
    Drawable::Enabled().ForEach([&](Drawable& drawable) {
        const SceneObject& object = drawable.Owner();
        if (!view.layers.Contains(object.OwnLayer()) || !drawable.MayBeSeen(view)) return;
        if (drawable.DrawsDescendants()) groups.push_back(&object);
        const float depth = drawable.Depth();
        if (isWithinPlanes(depth))
            items.push_back({depth, HierarchyOrder(object, root), items.size(), &drawable, nullptr});
    });
    DropWhatGroupsDraw();
    for (const LooseMesh& loose : looseMeshes) {
        if (view.layers.Contains(loose.layer) && isWithinPlanes(loose.offset.z)) {
            items.push_back({loose.offset.z, 0, items.size(), nullptr, &loose});
        }
    }
    std::ranges::sort(items, [](const Item& a, const Item& b) {
        return std::tie(b.depth, a.hierarchyOrder, a.arrival) < std::tie(a.depth, b.hierarchyOrder, b.arrival);
    });

    DrawBackdrop(camera, list);
    for (const Item& item : items) {
        if (item.drawable) {
            Log::Guard(item.drawable, [&] { item.drawable->Draw(list, view); });
        } else {
            const LooseMesh& loose = *item.loose;
            Log::Guard(nullptr,
                       [&] { loose.mesh->Draw(list, view, {.origin = loose.offset}, *loose.material, Color()); });
        }
    }
    if (camera.Blur()) list.BlurSoFar();
}

void CameraPass::DropWhatGroupsDraw() {
    if (groups.empty()) return;
    std::erase_if(items, [this](const Item& item) {
        for (const SceneObject* at = item.drawable->Owner().Parent(); at; at = at->Parent()) {
            if (std::ranges::find(groups, at) != groups.end()) return true;
        }
        return false;
    });
}
