#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

class Camera;

/// Shakes and zooms the run's camera, and the background camera on its first child, and knows what they see.
/// Following the fish is left to the camera's parent.
class CameraController : public Component {
public:
    static void Describe(TypeInfo<CameraController>& type);

    /// Seconds and world units. It never shortens or weakens a shake that is running.
    void StartScreenShake(float time, float shakeMag);

    /// Zooms to a half-height over the next frames, or jumps there.
    void SetTargetOrtho(float size);
    void SetCurrentOrtho(float size);
    /// How many times wider the target view is than the authored one. The first call of a frame fixes the answer.
    float GetCameraViewDiff();

    // "Camera" is the view with a margin, in which things wake up before they are seen; "real camera" is the view.
    bool CheckPointInCamera(Vec2 point) const { return camRect.Contains(point); }
    bool CheckBoundsInCamera(const Rect& bounds) const { return camRect.Overlaps(bounds); }
    bool CheckPointInRealCamera(Vec2 point) const { return realCamRect.Contains(point); }
    bool CheckBoundsInRealCamera(const Rect& bounds) const { return realCamRect.Overlaps(bounds); }
    /// Whether a point is near the spot that lies one whole view, with its margin, from the centre along `centreDir`.
    bool CheckRadiusInCamera(Vec2 centrePoint, Vec2 centreDir, float radiusSqr) const {
        return (centrePoint - (camRect.Centre() + centreDir * camRect.Size())).SquaredLength() < radiusSqr;
    }

    /// The point of the play plane under a screen point.
    Vec3 GetWorldPos(Vec2 pos) const;
    Camera& GetCamera() const;

    void ToggleBlur(bool status);
    void ToggleBGSecondLayerRendering(bool status);

    static inline Ref<CameraController> instance;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    void Shake(float dt);
    void ZoomByDepth(float dt);
    void ZoomBySize(float dt);
    void SetDepth(float z);
    void SetFog(float offset);
    void SetSize(float size);
    void SetFieldOfView(float degrees);
    void MeasureView(float margin);

    float camZoomSpeed = 0;  ///< Half-height a second.
    Curve camMoveSpeed;      ///< Depth a second, by the player's level.
    bool moveCam = false;    ///< Zooms by moving in depth instead of changing the size.

    Ref<Camera> m_cam;
    Ref<Camera> bg_cam;
    Vec3 startPos;
    float currentShakeTimer = 0;
    float shakeMagnitude = 0;

    float defaultOrtho = 0;
    float defaultFOV = 0;
    float defaultFogStart = 0;
    float defaultFogEnd = 0;
    float targetOrthoSize = 0;
    float targetFOV = 0;
    float targetZ = 0;
    float defaultZ = 0;  ///< The local depth it woke at.
    float camViewDiffCache = 1;
    bool updateCamViewDiff = true;

    Rect camRect;
    Rect realCamRect;
    Vec2 measuredScreen;
};
