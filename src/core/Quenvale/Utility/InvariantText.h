#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Strings.h"

// Values as text, the same in every culture.
namespace Quenvale::Utility {

constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

/// Reads a whole text as a number (white space around it and a sign are allowed), a boolean in any letter
/// case, or a text.
template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        const std::string word = Strings::ToLower(Strings::Trim(text));
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else if constexpr (std::is_arithmetic_v<T>) {
        text = Strings::Trim(text);
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    } else {
        return T(text);
    }
}

}  // namespace Quenvale::Utility
