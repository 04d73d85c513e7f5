#pragma once

#include "engine/scene/Component.h"

class Label;

/// Shows the run's clock in seconds on the label of its object, as in "05.24".
class GetGameTime : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Label> textObj;
};
