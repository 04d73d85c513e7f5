#pragma once

#include "engine/math/Color.h"
#include "platform/services/AdView.h"

/// The stand-in's strip at the bottom of the screen. It shows while it is both loaded and wanted.
class AdBanner {
public:
    void SetBackground(Color color);
    void MarkLoaded();
    void SetWanted(bool value);

    /// Whether a finger that came down on the banner has lifted on it in this frame. Ask once a frame.
    bool WasTapped();

private:
    AdView view{"templates/ads/Banner"};
    bool loaded = false;
    bool wanted = false;
    bool pressed = false;
};
