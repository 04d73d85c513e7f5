#include "run/camera/CameraController.h"

#include <algorithm>

#include "engine/device/Display.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "run/player/Player.h"

void CameraController::Describe(TypeInfo<CameraController>& type) {
    type.Field("camZoomSpeed", &CameraController::camZoomSpeed);
    type.Field("camMoveSpeed", &CameraController::camMoveSpeed);
    type.Field("moveCam", &CameraController::moveCam);
    type.Method("ToggleBlur", &CameraController::ToggleBlur);
    type.Method("ToggleBGSecondLayerRendering", &CameraController::ToggleBGSecondLayerRendering);
}

namespace {

constexpr float kDegreesPerSize = 0.2f;
/// Where the camera stands in depth mode at a zoom ratio of 1.
constexpr float kUnzoomedDepth = -500;
/// How much larger than the view `camRect` is, before the first zoom and after it.
constexpr float kFirstMargin = 1.1f;
constexpr float kMargin = 1.5f;

}  // namespace

void CameraController::OnWake() {
    instance = this;
    startPos = Owner().LocalPosition();
    cam = Owner().Require<Camera>();
    backgroundCam = Owner().Child(0).Require<Camera>();
    MeasureView(kFirstMargin);
    defaultOrtho = targetOrthoSize = cam->Size();
    defaultFOV = targetFOV = cam->FieldOfView();
    targetZ = startPos.z;
    defaultFogStart = RenderSettings::Current().fogStart;
    defaultFogEnd = RenderSettings::Current().fogEnd;
}

void CameraController::OnStart() {
    Display::SetTargetFrameRate(60);
    targetOrthoSize = cam->Size();
}

void CameraController::OnFrame() {
    updateCamViewDiff = true;
    const float dt = Clock::FrameTime();
    Shake(dt);
    moveCam ? ZoomByDepth(dt) : ZoomBySize(dt);
    if (Display::Size() != measuredScreen) MeasureView(kMargin);
    camRect.SetCentre(Owner().Position().XY());
    realCamRect.SetCentre(Owner().Position().XY());
}

void CameraController::StartScreenShake(float time, float shakeMag) {
    currentShakeTimer = std::max(currentShakeTimer, time);
    shakeMagnitude = std::max(shakeMagnitude, shakeMag);
}

void CameraController::Shake(float dt) {
    if (currentShakeTimer <= 0) return;
    currentShakeTimer -= dt;
    if (currentShakeTimer <= 0) shakeMagnitude = 0;
    Owner().SetLocalPosition(Vec3(startPos.XY() + Random::InUnitDisc() * shakeMagnitude, Owner().LocalPosition().z));
}

void CameraController::SetTargetOrtho(float size) {
    targetOrthoSize = size;
    targetFOV = size / 5;
    targetZ = GetCameraViewDiff() * kUnzoomedDepth;
}

void CameraController::SetCurrentOrtho(float size) {
    updateCamViewDiff = true;
    if (moveCam) {
        targetZ = GetCameraViewDiff() * kUnzoomedDepth;
        SetDepth(targetZ);
        cam->SetNearPlane(std::max(300.0f, cam->NearPlane()));
        cam->SetFarPlane(cam->NearPlane() + 400);
        SetFog(0);
    } else {
        SetSize(size);
        SetFieldOfView(size / 5);
    }
    MeasureView(kMargin);
}

float CameraController::GetCameraViewDiff() {
    if (std::exchange(updateCamViewDiff, false)) {
        camViewDiffCache = cam->Orthographic() ? targetOrthoSize / defaultOrtho : targetFOV / defaultFOV;
    }
    return camViewDiffCache;
}

void CameraController::ZoomByDepth(float dt) {
    const float from = Owner().LocalPosition().z;
    if (from == targetZ) return;
    const float z = MoveToward(from, targetZ, camMoveSpeed(Player::instance->Level()) * dt);
    SetDepth(z);
    SetFog(startPos.z - z);
    MeasureView(kMargin);
}

void CameraController::ZoomBySize(float dt) {
    if (cam->Size() == targetOrthoSize && cam->FieldOfView() == targetFOV) return;
    SetSize(MoveToward(cam->Size(), targetOrthoSize, camZoomSpeed * dt));
    SetFieldOfView(MoveToward(cam->FieldOfView(), targetFOV, camZoomSpeed * kDegreesPerSize * dt));
    MeasureView(kMargin);
}

// The clip planes keep their place in the world as the camera backs away.
void CameraController::SetDepth(float z) {
    Owner().SetLocalPosition(Vec3(Owner().LocalPosition().XY(), z));
    const float retreat = startPos.z - z;
    cam->SetNearPlane(retreat + 300);
    cam->SetFarPlane(cam->NearPlane() + 400);
    backgroundCam->SetNearPlane(std::max(0.3f, retreat));
    backgroundCam->SetFarPlane(backgroundCam->NearPlane() + 1000);
}

void CameraController::SetFog(float offset) {
    RenderSettings::Current().fogStart = defaultFogStart + offset;
    RenderSettings::Current().fogEnd = defaultFogEnd + offset;
}

void CameraController::SetSize(float size) {
    cam->SetSize(size);
    backgroundCam->SetSize(size);
}

void CameraController::SetFieldOfView(float degrees) {
    cam->SetFieldOfView(degrees);
    backgroundCam->SetFieldOfView(degrees);
}

void CameraController::MeasureView(float margin) {
    measuredScreen = Display::Size();
    realCamRect = Rect::Between(GetWorldPos({}).XY(), GetWorldPos(measuredScreen).XY());
    camRect = {realCamRect.Min(), realCamRect.Size() * margin};
}

Vec3 CameraController::GetWorldPos(Vec2 pos) const {
    return cam->ScreenToWorld(Vec3(pos, -Owner().LocalPosition().z));
}

Camera& CameraController::GetCamera() const {
    return *cam;
}

void CameraController::ToggleBlur(bool status) {
    backgroundCam->SetBlur(status);
}

void CameraController::ToggleBGSecondLayerRendering(bool status) {
    const LayerSet seen = backgroundCam->CullingMask();
    const Layer second = Layer::Named("BG2");
    backgroundCam->SetCullingMask(status ? seen.With(second) : seen.Without(second));
}
