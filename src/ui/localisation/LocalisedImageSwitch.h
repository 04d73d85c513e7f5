#pragma once

#include <string>

#include "ui/localisation/LocManager.h"

class Image;

/// Shows a picture that differs by language. The cells of its phrase's row are sprite paths.
class LocalisedImageSwitch : public Component {
public:
    static void Describe(TypeInfo<LocalisedImageSwitch>& type);

    /// Without a row the authored sprite shows.
    void UpdateImage();

private:
    void OnStart() override { UpdateImage(); }

    Ref<Image> imageToSwitch;
    LocManager::Categories Category = LocManager::Categories::Menu;
    std::string englishText;

    /// A sprite was loaded for the language, and is to be unloaded when it changes.
    bool loadedImage = false;
};
