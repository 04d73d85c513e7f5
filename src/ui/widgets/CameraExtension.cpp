/*
 * Finds the interface camera by its tag and keeps it for later calls.
 */
#include "ui/widgets/CameraExtension.h"

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"

Camera* CameraExtension::GetUICamera(const Camera*) {
    static Ref<Camera> uiCamera;
    // Only a camera that was found is kept; without a tagged object the search and the warning
    // come again at each call.
    if (uiCamera) return uiCamera.Get();
    if (const SceneObject* tagged = Scene::FindTagged("UICamera")) {
        uiCamera = tagged->Find<Camera>();
        return uiCamera.Get();
    }
    Log::Warning("Camera tagged 'UICamera' does not exist, tag UI Camera correctly. Returning Main Camera instead.");
    return Camera::Main();
}
