#include "ui/localisation/LocalisedImageSwitch.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"

void LocalisedImageSwitch::Describe(TypeInfo<LocalisedImageSwitch>& type) {
    type.Field("imageToSwitch", &LocalisedImageSwitch::imageToSwitch);
    type.Field("Category", &LocalisedImageSwitch::Category);
    type.Field("englishText", &LocalisedImageSwitch::englishText);
}

void LocalisedImageSwitch::UpdateImage() {
    const auto path = LocManager::Instance->Find(Category, englishText);
    imageToSwitch->SetOverrideSprite(path ? Resources::Load<Sprite>(path->text).Get() : nullptr);
}
