#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Strings {

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string Replace(std::string_view text, std::string_view what, std::string_view with);
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);

/// Changes the letters A to Z only.
std::string ToLower(std::string_view text);

/// The whole text as a decimal number, or nothing.
std::optional<int> ParseInt(std::string_view text);

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace Strings

/// A map from text that is searched by `std::string_view` without allocating.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, Strings::Hash, std::equal_to<>>;
