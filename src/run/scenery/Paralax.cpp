/*
 * Places the object from its starting point each frame, so no error builds up. At -0.5, 4 units of
 * camera travel move it 2.
 */
#include "run/scenery/Paralax.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeInfo.h"

void Paralax::Describe(TypeInfo<Paralax>& type) {
    type.Field("paralaxAmount", &Paralax::paralaxAmount);
}

void Paralax::OnWake() {
    startPos = Owner().Position();
    cam = Camera::Main();
    camStart = cam->Owner().Position();
}

void Paralax::OnFrame() {
    const float shift = (cam->Owner().Position().x - camStart.x) * paralaxAmount;
    Owner().SetPosition(startPos - Vec3(shift, 0, 0));
}
