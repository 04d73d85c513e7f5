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
    const auto link = LocManager::Instance->Find(Category, englishText);
    urlToOpen = link ? link->text : "";
    if (link && urlToOpen.empty()) urlToOpen = defaultUrlToOpen;
}

void LocalisedURLOpener::OpenURL() const {
    Application::OpenUrl(urlToOpen);
}
