/*
 * Steps the camera toward its zoom targets, shakes it and measures the world rectangles it sees.
 * `SetTargetOrtho` stores targets for size, field of view and depth together, and `moveCam`
 * decides whether `OnFrame` pursues the depth or the other two. `SetCurrentOrtho` applies its
 * values at once. A change of zoom or screen size has the rectangles measured again; otherwise a
 * frame only centres them on the camera.
 */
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

// Matches the `size / 5` in `SetTargetOrtho`: 50 of size goes with 10 degrees, so both take
// equally long at one `camZoomSpeed`.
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
    m_cam = Owner().Require<Camera>();
    bg_cam = Owner().Child(0).Require<Camera>();
    // Needs `m_cam`, and must run before anything asks what is in view.
    MeasureView(kFirstMargin);
    defaultOrtho = targetOrthoSize = m_cam->Size();
    defaultFOV = targetFOV = m_cam->FieldOfView();
    targetZ = defaultZ = startPos.z;
    defaultFogStart = RenderSettings::Current().fogStart;
    defaultFogEnd = RenderSettings::Current().fogEnd;
}

void CameraController::OnStart() {
    Display::SetTargetFrameRate(60);
    // A size given to the camera since waking becomes the target, so the first frames do not zoom
    // away from it.
    targetOrthoSize = m_cam->Size();
}

void CameraController::OnFrame() {
    updateCamViewDiff = true;
    const float dt = Clock::FrameTime();
    Shake(dt);
    moveCam ? ZoomByDepth(dt) : ZoomBySize(dt);
    if (Display::Size() != measuredScreen) MeasureView(kMargin);
    // Comes after the shake and the zoom, so the rectangles match where the camera ends up.
    // `MeasureView` also enlarges `camRect` from its lower corner, which leaves it off centre
    // until this line.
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
    // Without this reset, the `max` in `StartScreenShake` would hold every later shake to at least
    // this strength. It also makes the last step land exactly on `startPos`.
    if (currentShakeTimer <= 0) shakeMagnitude = 0;
    // Offsets start from `startPos`, not from the present position, so they do not add up to a
    // drift. The depth is kept, as the zoom may have changed it.
    Owner().SetLocalPosition(Vec3(startPos.XY() + Random::InUnitDisc() * shakeMagnitude, Owner().LocalPosition().z));
}

void CameraController::SetTargetOrtho(float size) {
    targetOrthoSize = size;
    targetFOV = size / 5;
    // The ratio is computed from the two targets above, so they are stored first. A ratio of 1.5
    // puts the depth at -750.
    targetZ = GetCameraViewDiff() * kUnzoomedDepth;
}

void CameraController::SetCurrentOrtho(float size) {
    updateCamViewDiff = true;
    if (moveCam) {
        targetZ = GetCameraViewDiff() * kUnzoomedDepth;
        SetDepth(targetZ);
        // `SetDepth` goes below 300 when the camera comes nearer than the depth it woke at; this
        // holds the near plane at 300 or more.
        m_cam->SetNearPlane(std::max(300.0f, m_cam->NearPlane()));
        m_cam->SetFarPlane(m_cam->NearPlane() + 400);
        SetFog(0);
    } else {
        SetSize(size);
        SetFieldOfView(size / 5);
    }
    MeasureView(kMargin);
}

float CameraController::GetCameraViewDiff() {
    // Reads the flag and clears it in one step, so later calls get the cached ratio until the flag
    // is set again.
    if (std::exchange(updateCamViewDiff, false)) {
        camViewDiffCache = m_cam->Orthographic() ? targetOrthoSize / defaultOrtho : targetFOV / defaultFOV;
    }
    return camViewDiffCache;
}

void CameraController::ZoomByDepth(float dt) {
    const float from = Owner().LocalPosition().z;
    if (from == targetZ) return;
    const float z = MoveToward(from, targetZ, camMoveSpeed(Player::instance->Level()) * dt);
    SetDepth(z);
    // Backing away from -500 to -750 shifts the fog by 250, so it keeps its place in the world.
    SetFog(defaultZ - z);
    MeasureView(kMargin);
}

void CameraController::ZoomBySize(float dt) {
    if (m_cam->Size() == targetOrthoSize && m_cam->FieldOfView() == targetFOV) return;
    SetSize(MoveToward(m_cam->Size(), targetOrthoSize, camZoomSpeed * dt));
    SetFieldOfView(MoveToward(m_cam->FieldOfView(), targetFOV, camZoomSpeed * kDegreesPerSize * dt));
    MeasureView(kMargin);
}

// The clip planes keep their place in the world as the camera backs away.
void CameraController::SetDepth(float z) {
    Owner().SetLocalPosition(Vec3(Owner().LocalPosition().XY(), z));
    const float retreat = defaultZ - z;
    // For the same move the near plane goes to 550 and the far plane to 950.
    m_cam->SetNearPlane(retreat + 300);
    m_cam->SetFarPlane(m_cam->NearPlane() + 400);
    // The retreat is 0 at the depth it woke at, and a perspective view needs a near plane above
    // zero.
    bg_cam->SetNearPlane(std::max(0.3f, retreat));
    bg_cam->SetFarPlane(bg_cam->NearPlane() + 1000);
}

void CameraController::SetFog(float offset) {
    RenderSettings::Current().fogStart = defaultFogStart + offset;
    RenderSettings::Current().fogEnd = defaultFogEnd + offset;
}

void CameraController::SetSize(float size) {
    m_cam->SetSize(size);
    bg_cam->SetSize(size);
}

void CameraController::SetFieldOfView(float degrees) {
    m_cam->SetFieldOfView(degrees);
    bg_cam->SetFieldOfView(degrees);
}

void CameraController::MeasureView(float margin) {
    measuredScreen = Display::Size();
    // The distance to depth 0: a camera at -500 measures the view 500 in front of it.
    const float depth = -Owner().LocalPosition().z;
    const Vec3 leftPos(0, 0, depth);
    const Vec3 rightPos(measuredScreen, depth);
    const Vec3 screenMin = m_cam->ScreenToWorld(leftPos);
    const Vec3 screenMax = m_cam->ScreenToWorld(rightPos);
    realCamRect = Rect::Between(screenMin.XY(), screenMax.XY());
    camRect = {realCamRect.Min(), realCamRect.Size() * margin};
}

Vec3 CameraController::GetWorldPos(Vec2 pos) const {
    return m_cam->ScreenToWorld(Vec3(pos, -Owner().LocalPosition().z));
}

Camera& CameraController::GetCamera() const {
    return *m_cam;
}

void CameraController::ToggleBlur(bool status) {
    bg_cam->SetBlur(status);
}

void CameraController::ToggleBGSecondLayerRendering(bool status) {
    const LayerSet seen = bg_cam->CullingMask();
    const Layer second = Layer::Named("BG2");
    // Only this one layer changes; the rest of the mask is written back as it was read.
    bg_cam->SetCullingMask(status ? seen.With(second) : seen.Without(second));
}
