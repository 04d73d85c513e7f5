/*
 * Looks up the sprite path for the phrase in the current language and sets it as the image's
 * override sprite. loadedImage carries over from one UpdateImage to the next whether there is a
 * sprite to unload.
 */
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
    // The sprite of the last language goes, so that only the one in use stays loaded.
    if (std::exchange(loadedImage, false)) {
        if (const Sprite* previous = imageToSwitch->OverrideSprite()) {
            // Unload is given the resource itself, which is fetched again by the path of the
            // sprite on show.
            Resources::Unload(*Resources::Load<Sprite>(previous->ResourcePath()));
        }
    }

    std::string_view path;
    bool useExtraSupportFont = false;
    std::optional<float> overrideFontSizePercentage;
    if (!LocManager::Instance->Get(Category, englishText, path, useExtraSupportFont, overrideFontSizePercentage)) {
        // loadedImage is false since the exchange above, so the next update does not try to unload
        // the authored sprite.
        imageToSwitch->SetOverrideSprite(nullptr);
        return;
    }
    loadedImage = true;
    imageToSwitch->SetOverrideSprite(Resources::Load<Sprite>(path).Get());
}
