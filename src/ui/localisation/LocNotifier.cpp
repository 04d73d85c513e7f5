/*
 * Changes the language through LocManager and makes localised labels, links and pictures rewrite
 * themselves. The overload that takes a direction works out an index and passes it to the other,
 * which sets the language and then saves the selection. Neither calls RefreshAllLocalizedText,
 * which is an entry point of its own.
 */
#include "ui/localisation/LocNotifier.h"

#include "engine/reflect/TypeInfo.h"
#include "ui/localisation/LocalisedImageSwitch.h"
#include "ui/localisation/LocalisedURLOpener.h"
#include "ui/localisation/UILocTextLabel.h"

void LocNotifier::Describe(TypeInfo<LocNotifier>& type) {
    type.Method("ChangeToNextLanguage", &LocNotifier::ChangeToNextLanguage);
    type.Method("ChangeToPreviousLanguage", &LocNotifier::ChangeToPreviousLanguage);
    // The lambdas pick the overload by argument type, as a plain member pointer to ChangeLanguage
    // would be ambiguous.
    type.Method("ChangeLanguage", [](LocNotifier& self, int index) { self.ChangeLanguage(index); });
    type.Method("ChangeLanguage", [](LocNotifier& self, bool increase) { self.ChangeLanguage(increase); });
    type.Method("RefreshAllLocalizedText", &LocNotifier::RefreshAllLocalizedText);
}

void LocNotifier::ChangeLanguage(bool increase) {
    constexpr int kCount = StringTable::kColumns;
    const int current = static_cast<int>(LocManager::Instance->CurrentLanguage());
    // Adding kCount - 1 steps back without a negative operand: with 13 columns, 0 goes back to 12
    // % 13 = 12, and 12 goes forward to 13 % 13 = 0.
    ChangeLanguage((current + (increase ? 1 : kCount - 1)) % kCount);
}

void LocNotifier::ChangeLanguage(int index) {
    LocManager::Instance->SetLanguage(static_cast<LocManager::Languages>(index));
    LocManager::Instance->SaveLanguageSelection();
}

void LocNotifier::RefreshAllLocalizedText() {
    SceneObject& root = LocManager::Instance->Owner();
    // Inactive objects are searched too, so that a hidden screen does not come up later in the old
    // language.
    for (const auto& label : root.FindAllBelow<UILocTextLabel>(Search::IncludeInactive)) label->RefreshText();
    for (const auto& link : root.FindAllBelow<LocalisedURLOpener>(Search::IncludeInactive)) link->RefreshText();
    for (const auto& image : root.FindAllBelow<LocalisedImageSwitch>(Search::IncludeInactive)) image->UpdateImage();
}
