#pragma once

#include "engine/scene/Component.h"

class Image;

/// One strip of the frenzy meter.
class FrenzyStrip : public Component {
public:
    static void Describe(TypeInfo<FrenzyStrip>& type);

    void Toggle(bool on);

private:
    Ref<Image> onImage;
};
