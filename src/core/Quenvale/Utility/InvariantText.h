#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Values as text, the same in every culture.
namespace Quenvale::Utility {

std::string_view Trim(std::string_view text);

/// Empty, or nothing but white space.
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

/// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// Reads a whole text as a number (white space around it and a sign are allowed), a boolean or a text.
template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(text);
    } else if constexpr (std::is_arithmetic_v<T>) {
        text = Trim(text);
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
