/*
 * Puts a popup request into the parts of one layout. Fill writes the words, picks the picture and
 * decides on the cancel button, skipping parts that are not set. Because a layout is reused,
 * whatever a request leaves empty may still show what was there before.
 */
#include "ui/popups/PopupWindowContainer.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/localisation/UILocTextLabel.h"

namespace {

void Write(const Ref<Label>& label, const std::string& phrase) {
    // An empty phrase leaves the label's text alone, so a request carrying just an id shows the
    // layout's existing words.
    if (!label || phrase.empty()) return;
    label->SetText(phrase);
    label->Owner().Require<UILocTextLabel>().SetNewText(phrase);
}

}  // namespace

void PopupWindowContainer::Describe(TypeInfo<PopupWindowContainer>& type) {
    type.Field("popupId", &PopupWindowContainer::popupId);
    type.Field("cancelButton", &PopupWindowContainer::cancelButton);
    type.Field("titleText", &PopupWindowContainer::titleText);
    type.Field("messageText", &PopupWindowContainer::messageText);
    type.Field("confirmButtonText", &PopupWindowContainer::confirmButtonText);
    type.Field("largeImage", &PopupWindowContainer::largeImage);
}

void PopupWindowContainer::Fill(const PopupMessageBase::PopupInfo& info) {
    Write(titleText, info.title);
    Write(messageText, info.message);
    Write(confirmButtonText, info.confirmButtonText);
    if (largeImage) FillImage(info.imageSprite);
    // Set on each fill, so a button hidden by one request returns with the next that has a confirm
    // callback.
    if (cancelButton) cancelButton->SetActive(info.confirmCallback != nullptr);
}

void PopupWindowContainer::FillImage(const Sprite* sprite) {
    if (sprite) largeImage->SetSprite(sprite);

    // The plain layouts show only a request's own picture. The others keep their last, unless it is a blank.
    const bool plain = popupId == PopupIDs::Default || popupId == PopupIDs::SingleOption;
    const Sprite* last = largeImage->GetSprite();
    const bool blank = last && last->ResourcePath().find("null") != std::string::npos;
    // A given sprite always shows. Without one, Default hides the image, while
    // LargeMessageWithImage keeps it active unless the sprite's resource path contains "null".
    largeImage->Owner().SetActive(sprite || (!plain && !blank));
}
