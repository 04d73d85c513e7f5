#pragma once

#include "engine/scene/Component.h"
#include "ui/promotion/PopupData.h"

class Image;
class Label;

/// The popup layout that advertises another of our games.
class CrossPromoPopup : public Component {
public:
    static void Describe(TypeInfo<CrossPromoPopup>& type);

    void InitPopup(const PopupData& data);

private:
    Ref<Label> bodyText;
    Ref<Label> buttonText;
    Ref<Image> popupImage;
};
