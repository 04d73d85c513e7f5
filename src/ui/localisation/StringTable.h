#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/Strings.h"

/// Phrases and their translations: a row to a line, a tab between cells, English first.
class StringTable {
public:
    static constexpr int kColumns = 13;

    /// One row: the English phrase, then its translations.
    struct LanguageStrings {
        std::array<std::string, kColumns> Strings;
    };

    StringTable() = default;

    /// Raises an error that speaks of `name` for a row with the wrong number of cells.
    StringTable(std::string_view name, std::string_view text);

    /// The last row for an English phrase, whatever its case; null when there is none.
    const LanguageStrings* Find(std::string_view english) const;

private:
    StringMap<LanguageStrings> rows;
};
