/*
 * Publishes the two values that FishTank reads from a locator: its slot and the camera size there.
 */
#include "fishtank/tank/CameraLocator.h"

#include "engine/reflect/TypeInfo.h"

void CameraLocator::Describe(TypeInfo<CameraLocator>& type) {
    type.Field("positionID", &CameraLocator::positionID);
    type.Field("orthoSize", &CameraLocator::orthoSize);
}
