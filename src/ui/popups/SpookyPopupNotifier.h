#pragma once

#include "engine/scene/Component.h"

/// Takes the call of the first spooky popup's button, which leads to no second popup.
class SpookyPopupNotifier : public Component {
public:
    static void Describe(TypeInfo<SpookyPopupNotifier>& type);

    void ShowSecondPopup() {}
};
