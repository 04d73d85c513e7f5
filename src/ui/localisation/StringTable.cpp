/*
 * Parses tab-separated text into rows keyed by the case-folded English phrase, and finds them by
 * the same folding. Find points into the table's own storage, so its result must not outlive the
 * table.
 */
#include "ui/localisation/StringTable.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/text/Text.h"

StringTable::StringTable(std::string_view name, std::string_view text) {
    const std::string plain = Strings::Replace(text, "\r\n", "\n");
    const auto lines = Strings::Split(plain, '\n');
    for (std::size_t number = 0; number < lines.size(); ++number) {
        if (Strings::IsBlank(lines[number])) continue;

        const auto cells = Strings::Split(lines[number], '\t');
        if (cells.size() != kColumns) {
            // Thrown from the constructor, so one bad row means no table rather than a partial
            // one.
            throw ContentError("Error parsing '{}.csv' line {}: Incorrect number of columns (has {}, expected {}\n{}",
                               name, number, cells.size(), kColumns, lines[number]);
        }
        // A phrase met again, as "PLAY" after "Play", has the same folded key, and its cells
        // overwrite the earlier ones.
        std::ranges::copy(cells, rows[Text::FoldCase(cells[0])].Strings.begin());
    }
}

const StringTable::LanguageStrings* StringTable::Find(std::string_view english) const {
    if (english.empty()) return nullptr;
    const auto found = rows.find(Text::FoldCase(english));
    return found == rows.end() ? nullptr : &found->second;
}
