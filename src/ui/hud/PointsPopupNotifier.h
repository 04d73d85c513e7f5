#pragma once

#include "ui/hud/PointsPopupPool.h"

/// Offers its object to the pool as the text to copy.
class PointsPopupNotifier : public Component {
private:
    void OnWake() override { PointsPopupPool::instance->SetPointsPopupOriginal(Owner()); }
};
