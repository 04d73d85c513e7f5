/*
 * Fills the cross-promotion layout from one PopupData entry, passing its phrases through the
 * localisation manager. Both labels and the image must be set, since they are used without a
 * check.
 */
#include "ui/promotion/CrossPromoPopup.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/localisation/LocManager.h"
#include "ui/promotion/OpenAppstoreURL.h"

void CrossPromoPopup::Describe(TypeInfo<CrossPromoPopup>& type) {
    type.Field("bodyText", &CrossPromoPopup::bodyText);
    type.Field("buttonText", &CrossPromoPopup::buttonText);
    type.Field("popupImage", &CrossPromoPopup::popupImage);
}

void CrossPromoPopup::InitPopup(const PopupData& data) {
    LocManager::Instance->SetText(*bodyText, LocManager::Categories::Menu, data.bodyText);
    LocManager::Instance->SetText(*buttonText, LocManager::Categories::Menu, data.buttonText);
    popupImage->SetSprite(data.popupSprite.Get());
    // The store button is optional and may be inactive; url holds an application id, not a web
    // address.
    if (auto* store = Owner().FindBelow<OpenAppstoreURL>(Search::IncludeInactive)) store->AndroidBundleID = data.url;
}
