/*
 * Shifts its object by a share of the camera's travel since the start.
 */
#include "ui/widgets/WaterParalax.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeInfo.h"

void WaterParalax::Describe(TypeInfo<WaterParalax>& type) {
    type.Field("paralaxDirs", &WaterParalax::paralaxDirs);
}

void WaterParalax::OnStart() {
    cam = Camera::Main();
    startPos = Owner().Position();
    camStartPos = cam->Owner().Position();
}

void WaterParalax::OnFrame() {
    // Measured from the start positions, so no error builds up. With 0.5 on x, a camera 4 units to
    // the right puts the object 2 to the left.
    offsetPos = (camStartPos - cam->Owner().Position()) * paralaxDirs;
    Owner().SetPosition(startPos + offsetPos);
}
