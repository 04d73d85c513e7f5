#pragma once

#include "engine/base/FunctionRef.h"
#include "fishtank/tank/CameraPositions.h"
#include "ui/panels/PanelID.h"

/// The ways between the menu pages and a run.
namespace MenuFlow {

/// Resets the run, puts the pages and the tank away and plays the intro. `switchScreens` sees to the other screens.
void StartRun(FunctionRef<void()> switchScreens);

/// Puts a screen away and brings back the tank, the navigation bar and a page. The game's state stays as it is.
void ReturnToPage(PanelID leaving, CameraPositions camera, PanelID page);

}  // namespace MenuFlow
