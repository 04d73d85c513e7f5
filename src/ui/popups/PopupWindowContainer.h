#pragma once

#include "ui/popups/PopupMessageBase.h"

class Image;
class Label;

/// One layout of the popup window. Every part is optional; the labels need a `UILocTextLabel` beside them.
class PopupWindowContainer : public Component {
public:
    static void Describe(TypeInfo<PopupWindowContainer>& type);

    PopupIDs PopupId() const { return popupId; }

    /// Writes a request into the parts.
    void Fill(const PopupMessageBase::PopupInfo& info);

private:
    void FillImage(const Sprite* sprite);

    PopupIDs popupId = PopupIDs::Default;
    Ref<SceneObject> cancelButton;
    Ref<Label> titleText;
    Ref<Label> messageText;
    Ref<Label> confirmButtonText;
    Ref<Image> largeImage;
};
