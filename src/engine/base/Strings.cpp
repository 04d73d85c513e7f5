/*
 * Small text helpers that keep no state; those returning views point into the caller's text.
 */
#include "engine/base/Strings.h"

#include <charconv>

namespace Strings {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest is always a piece: "a,,b" gives "a", "" and "b", and an empty text gives one empty
    // piece.
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would match at 0 forever, so it leaves the text unchanged. Inserted text is
    // not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at; !what.empty() && (at = text.find(what)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" fails because parsing stops early; an empty text, a leading space or plus sign, and
    // overflow fail too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Strings
