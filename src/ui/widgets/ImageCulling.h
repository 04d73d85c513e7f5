#pragma once

#include "engine/scene/Component.h"

class Image;

/// Switches the image on its object off while it is transparent, so that it catches no taps.
class ImageCulling : public Component {
private:
    void OnWake() override;
    void OnFrame() override;

    Ref<Image> img;
    bool imgEnabled = false;
};
