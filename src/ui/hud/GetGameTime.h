#pragma once

#include "ui/currency/UILabelBase.h"

/// Shows the run's clock in seconds, as in "05.24".
class GetGameTime : public UILabelBase {
private:
    void OnFrame() override;
};
