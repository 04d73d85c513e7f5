#pragma once

#include "engine/scene/Component.h"
#include "ui/popups/PopupIDs.h"

/// Lets a button open a layout as it is authored.
class PopupWindowNotifier : public Component {
public:
    static void Describe(TypeInfo<PopupWindowNotifier>& type);

    void ShowPopup();

private:
    PopupIDs popupId = PopupIDs::Default;
};
