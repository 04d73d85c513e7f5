#pragma once

#include <string>
#include <vector>

#include "ui/currency/UILabelBase.h"
#include "ui/localisation/LocManager.h"

/// Keeps the label on its object in the player's language.
class UILocTextLabel : public UILabelBase {
public:
    static void Describe(TypeInfo<UILocTextLabel>& type);

    void SetNewText(std::string_view text);

    /// A phrase without a row logs a warning, leaves the label alone and switches this component off.
    void RefreshText();

private:
    void OnWake() override;
    void OnStart() override;

    LocManager::Categories Category = LocManager::Categories::Menu;

    /// The label's own text when empty.
    std::string englishText;

    /// This label's own factors on the font size, applied after the manager's.
    std::vector<LocManager::Languages> sizingLanguages;
    std::vector<float> sizePercentages;

    /// The label's font size and font as authored.
    int originalTextSize = 0;
    const Font* originalFont = nullptr;
};
