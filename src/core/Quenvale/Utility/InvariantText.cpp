/*
 * Strips white space from both ends of a text and reads a boolean from what is left in any letter
 * case.
 */
#include "core/Quenvale/Utility/InvariantText.h"

#include <algorithm>
#include <cctype>

namespace Quenvale::Utility {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // For a blank text the first search gives npos, which min cuts to the size; the last search's
    // npos plus one wraps to zero, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::optional<bool> ParseBool(std::string_view text) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const bool value : {true, false}) {
        if (std::ranges::equal(Trim(text), std::string_view(BoolText(value)), sameLetter)) return value;
    }
    return std::nullopt;
}

}  // namespace Quenvale::Utility
