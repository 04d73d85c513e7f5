#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;

/// Clicks the button on its object when the pointer goes down anywhere that the interface does not cover.
class InvisibleButton : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Image> image;
    Ref<Button> button;
};
