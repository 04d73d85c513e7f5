#pragma once

class Camera;

namespace CameraExtension {

/// The camera tagged "UICamera", or with a warning the main camera when there is none. The argument is not used.
Camera* GetUICamera(const Camera* camera = nullptr);

}  // namespace CameraExtension
