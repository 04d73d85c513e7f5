#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/localisation/StringTable.h"

class Font;
class Label;

/// Translates English phrases into the player's language. The localised components sit below its object.
class LocManager : public Component {
public:
    /// Each has a string table.
    enum class Categories { Menu };

    /// In the order of a table's columns.
    enum class Languages {
        English,
        French,
        Italian,
        German,
        Spanish,
        Japanese,
        Chinese_Traditional,
        Chinese,
        Korean,
        Russia,
        Thai,
        Arabic,
        Brazilian_Portuguese,
    };

    static constexpr std::string_view PreferenceKey = "CurrentLanguage";
    static inline Ref<LocManager> Instance;

    static void Describe(TypeInfo<LocManager>& type);

    /// The translation, or the phrase itself when it has no row.
    std::string Get(Categories category, std::string_view englishString) const;

    /// The translation, which is empty when its cell is, with how to set it; false, with every answer cleared, when the
    /// phrase is empty or has no row. The text lasts as long as the table.
    bool Get(Categories category, std::string_view englishString, std::string_view& output, bool& useExtraSupportFont,
             std::optional<float>& overrideFontSizePercentage) const;

    /// Writes the translation into a label, in the language's font and size. A phrase without a row is written as it
    /// stands, and the answer is false.
    bool SetText(Label& label, Categories category, std::string_view englishPhrase, const Font* originalFont = nullptr);

    Languages CurrentLanguage() const { return currentLanguage; }

    /// Rewrites every localised component. A value that is no language stands for the device's.
    void SetLanguage(Languages language);
    void SaveLanguageSelection() const;

    /// The table's language that is nearest to the device's.
    static Languages GetInstalledLanguage();

private:
    void OnWake() override;
    void OnStart() override;

    void Adopt(Languages language);
    const Font* FontFor(const Font* originalFont) const;
    bool NeedsExtraSupportFont() const;

    Ref<const Font> RegularFont;
    Ref<const Font> ExtraSupportFont;
    Ref<const Font> ThaiFont;
    std::vector<Languages> FontChangeLanguages;

    /// Factors on the font size, such as 0.9, for the languages at the same positions.
    std::vector<Languages> LanguagesToUseDifferentSizes;
    std::vector<float> LanguageSizePercentages;

    std::vector<StringTable> AllText;
    Languages currentLanguage = Languages::English;

    /// The font size each label had when it was first written.
    std::unordered_map<Ref<Label>, int> authoredSizes;
};
