/*
 * Shows the banner strip while it is both loaded and wanted, and recognises a tap from a press and
 * a later lift.
 */
#include "platform/services/AdBanner.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"

void AdBanner::SetBackground(Color color) {
    view.At(".").Require<Image>().SetColor(color);
}

void AdBanner::MarkLoaded() {
    loaded = true;
    SetWanted(wanted);
}

void AdBanner::SetWanted(bool value) {
    wanted = value;
    view.At(".").SetActive(loaded && wanted);
}

bool AdBanner::WasTapped() {
    if (!Input::PointerWentDown() && !Input::PointerWentUp()) return false;
    const bool inside = loaded && wanted && view.ScreenRect(".").Contains(Input::PointerPosition());
    // Frames without a press or lift leave `pressed` alone. A second call in the frame of the
    // press would find it set already and report a tap.
    const bool wasPressed = std::exchange(pressed, inside && Input::PointerWentDown());
    return wasPressed && inside;
}
