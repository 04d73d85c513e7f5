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
/// bits as its family needs. On a path that needs more than 64 bits the lowest levels fall off, and `cut` says so.
std::uint64_t HierarchyOrder(const SceneObject& object, const SceneObject& root, bool& cut) {
    std::uint64_t order = 0;
    int used = 0;
    for (const SceneObject* at = &object; at;) {
        const SceneObject* parent = at->Parent();
        const int bits = std::bit_width(unsigned((parent ? *parent : root).ChildCount()));
        order = order >> bits | std::uint64_t(at->SiblingIndex() + 1) << (64 - bits);
        used += bits;
        at = parent;
    }
    cut = used > 64;
    return order;
}

int LevelOf(const SceneObject* object) {
    int level = 0;
    for (; object->Parent(); object = object->Parent()) ++level;
    return level;
}

/// Below 0 when `a` comes first in a depth-first walk of the scene, above 0 when `b` does, and 0 for one object.
int CompareInHierarchy(const SceneObject& a, const SceneObject& b) {
    const SceneObject* x = &a;
    const SceneObject* y = &b;
    int xLevel = LevelOf(x), yLevel = LevelOf(y);
    for (; xLevel > yLevel; --xLevel) {
        x = x->Parent();
        if (x == y) return 1;
    }
    for (; yLevel > xLevel; --yLevel) {
        y = y->Parent();
        if (y == x) return -1;
    }
    if (x == y) return 0;
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    return x->SiblingIndex() < y->SiblingIndex() ? -1 : 1;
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

    groups.clear();
    Drawable::EnabledGroups().ForEach([&](Drawable& drawable) {
        if (view.layers.Contains(drawable.Owner().OwnLayer()) && drawable.MayBeSeen(view)) {
            groups.push_back(&drawable.Owner());
        }
    });
    // Arrival settles only ties between drawables of one object, which share a layer; so layer by layer keeps it.
    items.clear();
    view.layers.ForEach([&](Layer layer) {
        Drawable::EnabledOn(layer).ForEach([&](Drawable& drawable) {
            const SceneObject& object = drawable.Owner();
            if (!groups.empty() && IsDrawnByAGroup(object)) return;
            if (!drawable.MayBeSeen(view)) return;
            const float depth = drawable.Depth();
            if (!isWithinPlanes(depth)) return;
            bool cut = false;
            const std::uint64_t order = HierarchyOrder(object, root, cut);
            items.push_back({depth, order, cut, items.size(), &drawable, nullptr});
        });
    });
    for (const LooseMesh& loose : looseMeshes) {
        if (view.layers.Contains(loose.layer) && isWithinPlanes(loose.offset.z)) {
            items.push_back({loose.offset.z, 0, false, items.size(), nullptr, &loose});
        }
    }
    std::ranges::sort(items, [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return b.depth < a.depth;
        if (a.hierarchyOrder != b.hierarchyOrder) return a.hierarchyOrder < b.hierarchyOrder;
        // Only paths too deep for the number tie without being one.
        if ((a.orderCut || b.orderCut) && a.drawable && b.drawable) {
            const int order = CompareInHierarchy(a.drawable->Owner(), b.drawable->Owner());
            if (order != 0) return order < 0;
        }
        return a.arrival < b.arrival;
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

bool CameraPass::IsDrawnByAGroup(const SceneObject& object) const {
    // Group by group, because there is seldom more than the one canvas: then it is one walk with one test a step.
    for (const SceneObject* group : groups) {
        for (const SceneObject* at = object.Parent(); at; at = at->Parent()) {
            if (at == group) return true;
        }
    }
    return false;
}
