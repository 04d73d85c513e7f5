#pragma once

#include "ui/panels/ScreenCover.h"

/// Lets buttons and animation events fade a screen cover. Each of its calls takes a duration in seconds.
class TriggerScreenCover : public Component {
public:
    static void Describe(TypeInfo<TriggerScreenCover>& type);

private:
    ScreenCover& Cover() const;

    ScreenCoverIDs targetId = ScreenCoverIDs::Main;
    Color coverColor;
};
