#pragma once

#include "engine/scene/Component.h"
#include "fishtank/tank/CameraPositions.h"

/// Lets a screen's buttons and events steer the tank.
class TriggerFishtankCamera : public Component {
public:
    static void Describe(TypeInfo<TriggerFishtankCamera>& type);

    void TriggerCameraPosition();
    void EnableTank();
    /// Puts the first egg on the hatch screen.
    void ShowFTUEEgg();

private:
    CameraPositions cameraPosition = CameraPositions::Fishtank;
};
