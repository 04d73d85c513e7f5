#pragma once

#include "engine/scene/Component.h"

/// What the buttons of the rate prompt's two popups do.
class RateUsNotifier : public Component {
public:
    static void Describe(TypeInfo<RateUsNotifier>& type);

    void Rate();
    void ScheduleNextPopup();
    void OpenRatePrompt();
};
