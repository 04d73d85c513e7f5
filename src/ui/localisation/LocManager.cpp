/*
 * Loads a string table for each category on waking, then settles the language on starting and has
 * the localised components rewritten. Lookups go by category to a table, by English phrase to a
 * row and by language to a column, so the enum values double as indexes. Changing the language
 * does not store it; SaveLanguageSelection does that separately. SetText joins the lookup to the
 * choice of font and size.
 */
#include "ui/localisation/LocManager.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "engine/ui/Label.h"
#include "ui/localisation/LocNotifier.h"

namespace {

using Languages = LocManager::Languages;

/// How the device and the text engine know each language, in the order of the columns.
struct LanguageNames {
    SystemLanguage system;
    std::string_view tag;
};
// Indexed by the value of Languages, so the two orders must match: ChineseSimplified is entry 7,
// as is Languages::Chinese. A new language needs a place in both and a column in the tables.
constexpr std::array<LanguageNames, StringTable::kColumns> kLanguages{{
    {SystemLanguage::English, "en"},
    {SystemLanguage::French, "fr"},
    {SystemLanguage::Italian, "it"},
    {SystemLanguage::German, "de"},
    {SystemLanguage::Spanish, "es"},
    {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::ChineseTraditional, "zh-Hant"},
    {SystemLanguage::ChineseSimplified, "zh-Hans"},
    {SystemLanguage::Korean, "ko"},
    {SystemLanguage::Russian, "ru"},
    {SystemLanguage::Thai, "th"},
    {SystemLanguage::Arabic, "ar"},
    {SystemLanguage::Portuguese, "pt"},
}};

/// Not a language when none is stored.
Languages StoredLanguage() {
    // The stored number is cast unchecked, so callers must expect a value without a name; Adopt
    // replaces such a value.
    return static_cast<Languages>(Preferences::GetInt(LocManager::PreferenceKey, -1));
}

StringTable GetLanguageStrings(std::string_view category) {
    const std::string path = fmt::format("Localisation/Loc_{}", category);
    const auto text = Resources::Text(path);
    // A missing table stops the loading with an error instead of leaving a gap, which would shift
    // the tables after it.
    if (!text) throw ContentError("Could not open CSV file Resources/{}", path);
    return {category, *text};
}

}  // namespace

void LocManager::Describe(TypeInfo<LocManager>& type) {
    type.Field("RegularFont", &LocManager::RegularFont);
    type.Field("ExtraSupportFont", &LocManager::ExtraSupportFont);
    type.Field("ThaiFont", &LocManager::ThaiFont);
    type.Field("FontChangeLanguages", &LocManager::FontChangeLanguages);
    type.Field("LanguagesToUseDifferentSizes", &LocManager::LanguagesToUseDifferentSizes);
    type.Field("LanguageSizePercentages", &LocManager::LanguageSizePercentages);
}

void LocManager::OnWake() {
    Instance = this;
    // The tables are added in the order of the enum entries, because Get uses the category's value
    // as the position.
    for (const EnumEntry& category : EnumEntries<Categories>()) AllText.push_back(GetLanguageStrings(category.name));
}

void LocManager::OnStart() {
    const Languages stored = StoredLanguage();
    // A value that is no language has an empty name, so its number is logged instead.
    const std::string_view name = EnumName(stored);
    name.empty() ? Log::Info("{}", static_cast<int>(stored)) : Log::Info(name);
    SetLanguage(stored);
}

// Falls back to the English phrase when there is no row. A row whose cell is empty still counts as
// found and gives an empty string.
std::string LocManager::Get(Categories category, std::string_view englishString) const {
    std::string_view output;
    bool useExtraSupportFont = false;
    std::optional<float> overrideFontSizePercentage;
    return std::string(
        Get(category, englishString, output, useExtraSupportFont, overrideFontSizePercentage) ? output : englishString);
}

bool LocManager::Get(Categories category, std::string_view englishString, std::string_view& output,
                     bool& useExtraSupportFont, std::optional<float>& overrideFontSizePercentage) const {
    // Cleared before the lookup, so a caller who reuses its variables sees nothing from an earlier
    // phrase when this one fails.
    output = {};
    useExtraSupportFont = false;
    overrideFontSizePercentage.reset();

    const auto table = static_cast<std::size_t>(category);
    // The bounds check also covers a call made before the tables are loaded, which then answers
    // false.
    const StringTable::LanguageStrings* row = table < AllText.size() ? AllText[table].Find(englishString) : nullptr;
    if (!row) return false;

    output = row->Strings[static_cast<std::size_t>(currentLanguage)];
    useExtraSupportFont = NeedsExtraSupportFont();
    // The two lists are paired by position, and at() throws if the factors run out first. If a
    // language is listed twice, the later factor wins.
    for (std::size_t i = 0; i < LanguagesToUseDifferentSizes.size(); ++i) {
        if (LanguagesToUseDifferentSizes[i] == currentLanguage)
            overrideFontSizePercentage = LanguageSizePercentages.at(i);
    }
    return true;
}

bool LocManager::SetText(Label& label, Categories category, std::string_view englishPhrase, const Font* originalFont) {
    std::string_view output;
    bool useExtraSupportFont = false;
    std::optional<float> overrideFontSizePercentage;
    const bool found = Get(category, englishPhrase, output, useExtraSupportFont, overrideFontSizePercentage);
    // try_emplace keeps the size from the first call and ignores the label's present one.
    // Otherwise each refresh would shrink the text again: 40 at a factor of 0.9 would become 36,
    // then 32.
    const int authoredSize = authoredSizes.try_emplace(label, label.FontSize()).first->second;

    label.SetText(found ? output : englishPhrase);
    // The cast drops the fraction, so 35 at 0.9 gives 31. Without a factor the authored size comes
    // back, which undoes an earlier language's change.
    label.SetFontSize(static_cast<int>(authoredSize * overrideFontSizePercentage.value_or(1)));
    label.SetFont(FontFor(originalFont));
    return found;
}

void LocManager::SetLanguage(Languages language) {
    // Must come before the refresh, since the rewritten components look up their text by
    // currentLanguage.
    Adopt(language);
    LocNotifier::instance->RefreshAllLocalizedText();
}

void LocManager::SaveLanguageSelection() const {
    Preferences::SetInt(PreferenceKey, static_cast<int>(currentLanguage));
    Preferences::Commit();
}

Languages LocManager::GetInstalledLanguage() {
    // Searches by the system field alone, and the position found is the language's enum value. A
    // device language outside the list gives English.
    const auto found = std::ranges::find(kLanguages, Culture::Language(), &LanguageNames::system);
    return found == kLanguages.end() ? Languages::English : static_cast<Languages>(found - kLanguages.begin());
}

void LocManager::Adopt(Languages language) {
    // Any value without a name, such as the -1 for nothing stored, is replaced here. This keeps
    // currentLanguage a valid index into kLanguages and the table columns.
    currentLanguage = EnumName(language).empty() ? GetInstalledLanguage() : language;
    Text::SetLanguage(kLanguages[static_cast<std::size_t>(currentLanguage)].tag);
}

const Font* LocManager::FontFor(const Font* originalFont) const {
    // Thai is tested first, so it keeps its own font even when it is also listed in
    // FontChangeLanguages. In both of these cases the label's original font is passed over, as it
    // is used only for the remaining languages.
    if (currentLanguage == Languages::Thai) return ThaiFont.Get();
    if (NeedsExtraSupportFont()) return ExtraSupportFont.Get();
    return originalFont ? originalFont : RegularFont.Get();
}

bool LocManager::NeedsExtraSupportFont() const {
    return std::ranges::find(FontChangeLanguages, currentLanguage) != FontChangeLanguages.end();
}
