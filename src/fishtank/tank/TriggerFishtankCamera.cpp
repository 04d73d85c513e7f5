/*
 * Passes a screen's events on to the one FishTank and to the hatch screen, so both instances must
 * exist before an event arrives.
 */
#include "fishtank/tank/TriggerFishtankCamera.h"

#include "engine/reflect/TypeInfo.h"
#include "fishtank/eggs/HatchingUI.h"
#include "fishtank/tank/FishTank.h"

void TriggerFishtankCamera::Describe(TypeInfo<TriggerFishtankCamera>& type) {
    type.Field("cameraPosition", &TriggerFishtankCamera::cameraPosition);
    type.Method("TriggerCameraPosition", &TriggerFishtankCamera::TriggerCameraPosition);
    type.Method("EnableTank", &TriggerFishtankCamera::EnableTank);
    type.Method("ShowFTUEEgg", &TriggerFishtankCamera::ShowFTUEEgg);
}

void TriggerFishtankCamera::TriggerCameraPosition() {
    FishTank::instance->SetFishtankCamera(cameraPosition);
}

void TriggerFishtankCamera::EnableTank() {
    FishTank::instance->Toggle(true);
}

void TriggerFishtankCamera::ShowFTUEEgg() {
    // GetEgg goes by position, not by egg ID, and gives null when the tank has no eggs.
    HatchingUI::instance->Init(FishTank::instance->GetEgg(0));
}
