#pragma once

#include <span>

#include "engine/graphics/View.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// Looks along +z from its object's position and fills the screen. Cameras draw in rising `order`.
class Camera : public Component {
public:
    /// What a camera covers the screen with before it draws. Cameras before one that covers it are skipped.
    enum class Backdrop { None, Color, Sky };

    ~Camera() override;

    static void Describe(TypeInfo<Camera>& type);

    /// The camera of the active object tagged "MainCamera", or null. It searches, so keep the answer.
    static Camera* Main();
    /// The last camera in drawing order that sees the layer, or null.
    static Camera* Seeing(Layer layer);

    /// The enabled cameras, in drawing order.
    static std::span<Camera* const> All();

    Backdrop GetBackdrop() const { return backdrop; }
    Color BackdropColor() const { return backdropColor; }

    bool Orthographic() const { return orthographic; }
    /// Half the visible height of an orthographic camera, in world units.
    float Size() const { return size; }
    void SetSize(float value) { size = value; }
    /// The vertical angle of a perspective camera, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }

    /// Only what lies between these distances is drawn.
    float NearPlane() const { return nearPlane; }
    void SetNearPlane(float value) { nearPlane = value; }
    float FarPlane() const { return farPlane; }
    void SetFarPlane(float value) { farPlane = value; }

    LayerSet CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerSet value) { cullingMask = value; }

    /// Blurs the picture once this camera has drawn.
    bool Blur() const { return blur; }
    void SetBlur(bool value) { blur = value; }

    /// A request that no material makes use of yet.
    bool DepthTexture() const { return depthTexture; }
    void SetDepthTexture(bool value) { depthTexture = value; }

    /// A screen point is in pixels from the bottom left, with z the distance from the camera.
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 WorldToScreen(Vec3 world) const;

    View GetView() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool orthographic = true;
    float size = 5, fieldOfView = 60;
    float nearPlane = 0.3f, farPlane = 1000;
    LayerSet cullingMask = LayerSet::All();
    int order = 0;
    Backdrop backdrop = Backdrop::None;
    Color backdropColor{0, 0, 0, 1};
    bool blur = false, depthTexture = false;
};
