/*
 * Translates a label, using its English phrase as the key, and fits its font size to the language.
 * OnWake records the authored size and font, OnStart settles the phrase, and RefreshText starts
 * from these records each time it finds a row.
 */
#include "ui/localisation/UILocTextLabel.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Label.h"

void UILocTextLabel::Describe(TypeInfo<UILocTextLabel>& type) {
    type.Field("Category", &UILocTextLabel::Category);
    type.Field("englishText", &UILocTextLabel::englishText);
    type.Field("sizingLanguages", &UILocTextLabel::sizingLanguages);
    type.Field("sizePercentages", &UILocTextLabel::sizePercentages);

    type.Method("SetNewText", &UILocTextLabel::SetNewText);
}

void UILocTextLabel::OnWake() {
    // A refresh may have come first, and the label's font is then no longer the authored one.
    if (LabelText) return;
    UILabelBase::OnWake();
    originalTextSize = LabelText->FontSize();
    originalFont = LabelText->GetFont();
}

void UILocTextLabel::OnStart() {
    // Has to come before the refresh, which replaces the authored text with a translation that
    // would not serve as the key.
    if (englishText.empty()) englishText = LabelText->Text();
    RefreshText();
}

void UILocTextLabel::SetNewText(std::string_view text) {
    englishText = text;
    RefreshText();
}

void UILocTextLabel::RefreshText() {
    // LocNotifier also reaches inactive labels, which may not have woken yet. Once LabelText is
    // set this call does nothing.
    OnWake();
    LocManager& manager = *LocManager::Instance;
    std::string_view translation;
    bool useExtraSupportFont = false;
    std::optional<float> overrideFontSizePercentage;
    if (!manager.Get(Category, englishText, translation, useExtraSupportFont, overrideFontSizePercentage)) {
        Log::Warning(Owner(), "Invalid loc text on '{}' (Category '{}) - Missing string is: {}", Owner().Name(),
                     EnumName(Category), englishText);
        SetEnabled(false);
        return;
    }

    // Starting from the authored size keeps factors from piling up: 40 at 0.5 gives 20 at each
    // refresh, not 20 and then 10.
    LabelText->SetFontSize(originalTextSize);
    LabelText->SetFont(originalFont);
    manager.SetText(*LabelText, Category, englishText, originalFont);
    if (LabelText->Text().empty()) LabelText->SetText("[MISSING!]");
    for (std::size_t i = 0; i < sizingLanguages.size(); ++i) {
        if (sizingLanguages[i] != manager.CurrentLanguage()) continue;
        // The cast drops the fraction, so 25 at 0.5 gives 12. The two lists pair up by index, and
        // at() throws if a matching language has no percentage.
        LabelText->SetFontSize(static_cast<int>(LabelText->FontSize() * sizePercentages.at(i)));
    }
}
