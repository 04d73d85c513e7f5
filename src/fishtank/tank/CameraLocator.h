#pragma once

#include "engine/scene/Component.h"
#include "fishtank/tank/CameraPositions.h"

/// Marks its object as one of the tank camera's spots.
class CameraLocator : public Component {
public:
    static void Describe(TypeInfo<CameraLocator>& type);

    CameraPositions positionID = CameraPositions::Fishtank;
    /// Half the visible height there, in world units.
    float orthoSize = 5;
};
