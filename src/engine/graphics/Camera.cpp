/*
 * Keeps the enabled cameras sorted by drawing order and converts between screen and world points.
 * Both conversions go through a fresh `View`, so they follow the camera's current position,
 * settings and display size.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <ranges>

#include "engine/device/Display.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"

namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

void Camera::Describe(TypeInfo<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic);
    type.Field("size", &Camera::size);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("nearPlane", &Camera::nearPlane);
    type.Field("farPlane", &Camera::farPlane);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("order", &Camera::order);
    type.Field("backdrop", &Camera::backdrop);
    type.Field("backdropColor", &Camera::backdropColor);
    type.Field("blur", &Camera::blur);
}

Camera::~Camera() {
    // Covers a camera that is destroyed while still in the list, which would otherwise keep a
    // dangling pointer.
    std::erase(enabledCameras, this);
}

Camera* Camera::Main() {
    const SceneObject* tagged = Scene::FindTagged("MainCamera");
    return tagged ? tagged->Find<Camera>() : nullptr;
}

Camera* Camera::Seeing(Layer layer) {
    // Backwards, because the camera drawn last is on top.
    for (Camera* camera : enabledCameras | std::views::reverse) {
        if (camera->cullingMask.Contains(layer)) return camera;
    }
    return nullptr;
}

std::span<Camera* const> Camera::All() {
    // A view of the live list: enabling or disabling a camera makes it invalid.
    return enabledCameras;
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const View view = GetView();
    // The depth comes first, since the scale of a perspective view depends on it.
    const float z = view.eye.z + screen.z;
    return Vec3(view.eye.XY() + (screen.XY() - view.screenCentre) / view.PixelsPerUnitAt(z), z);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const View view = GetView();
    return Vec3(view.ToScreen(world), world.z - view.eye.z);
}

View Camera::GetView() const {
    View view;
    view.eye = Owner().Position();
    view.screenCentre = Display::Size() / 2;
    view.perspective = !orthographic;
    // Half the screen's height over half the visible height in world units. At 960 pixels and size
    // 5 that is 480 / 5 = 96. In perspective the tangent is the half height at distance 1: 60
    // degrees give 480 / 0.577, about 831.
    view.pixelsPerUnit = view.screenCentre.y / (orthographic ? size : std::tan(fieldOfView / 2 * kRadiansPerDegree));
    view.layers = cullingMask;
    view.fogStart = RenderSettings::Current().fogStart;
    view.fogEnd = RenderSettings::Current().fogEnd;
    return view;
}

void Camera::OnEnable() {
    // The upper bound puts a camera after those of equal `order`, so among equals the last enabled
    // draws last.
    enabledCameras.insert(std::ranges::upper_bound(enabledCameras, order, {}, &Camera::order), this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}
