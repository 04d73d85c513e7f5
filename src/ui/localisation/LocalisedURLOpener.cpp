/*
 * RefreshText looks up the link for the current language and keeps it in urlToOpen, which OpenURL
 * opens without a new lookup. A change of language therefore reaches OpenURL through RefreshText.
 */
#include "ui/localisation/LocalisedURLOpener.h"

#include "engine/device/Application.h"
#include "engine/reflect/TypeInfo.h"

void LocalisedURLOpener::Describe(TypeInfo<LocalisedURLOpener>& type) {
    type.Field("Category", &LocalisedURLOpener::Category);
    type.Field("englishText", &LocalisedURLOpener::englishText);
    type.Field("defaultUrlToOpen", &LocalisedURLOpener::defaultUrlToOpen);

    type.Method("OpenURL", &LocalisedURLOpener::OpenURL);
}

void LocalisedURLOpener::RefreshText() {
    std::string_view link;
    bool useExtraSupportFont = false;
    std::optional<float> overrideFontSizePercentage;
    const bool found =
        LocManager::Instance->Get(Category, englishText, link, useExtraSupportFont, overrideFontSizePercentage);
    // The assignment copies the characters, so urlToOpen does not depend on the view that Get
    // filled in.
    urlToOpen = found && link.empty() ? defaultUrlToOpen : link;
}

void LocalisedURLOpener::OpenURL() const {
    Application::OpenUrl(urlToOpen);
}
