#pragma once

#include <string>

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

/// Lets a button explain something in a popup.
class InfoButton : public Component {
public:
    static void Describe(TypeInfo<InfoButton>& type);

    void ShowInfo();

private:
    std::string heading;
    std::string body;
};

/// Takes the call of the first spooky popup's button, which leads to no second popup.
class SpookyPopupNotifier : public Component {
public:
    static void Describe(TypeInfo<SpookyPopupNotifier>& type);
};
