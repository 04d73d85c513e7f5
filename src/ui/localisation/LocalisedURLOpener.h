#pragma once

#include <string>

#include "ui/localisation/LocManager.h"

/// Opens a link that differs by language. The cells of its phrase's row are the links.
class LocalisedURLOpener : public Component {
public:
    static void Describe(TypeInfo<LocalisedURLOpener>& type);

    void RefreshText();
    void OpenURL() const;

private:
    void OnStart() override { RefreshText(); }

    LocManager::Categories Category = LocManager::Categories::Menu;
    std::string englishText;

    /// For a language whose cell is empty.
    std::string defaultUrlToOpen;
    std::string urlToOpen;
};
