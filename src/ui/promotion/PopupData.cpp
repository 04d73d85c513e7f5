/*
 * Registers the fields of a cross-promotion entry by name, so that its picture, phrases and store
 * id can be set as data.
 */
#include "ui/promotion/PopupData.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeInfo.h"

void PopupData::Describe(TypeInfo<PopupData>& type) {
    type.Field("type", &PopupData::type);
    type.Field("popupSprite", &PopupData::popupSprite);
    type.Field("titleText", &PopupData::titleText);
    type.Field("bodyText", &PopupData::bodyText);
    type.Field("buttonText", &PopupData::buttonText);
    type.Field("url", &PopupData::url);
}
