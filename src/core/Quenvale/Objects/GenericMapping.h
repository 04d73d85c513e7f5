/*
 * Pairs a key with a value as a reflected type and renders the pair as text. ToString passes both
 * halves through TextOf, which picks one conversion at compile time from what the type offers.
 */
#pragma once

#include <fmt/format.h>

#include <string>

#include "core/Quenvale/Utility/Absence.h"
#include "core/Quenvale/Utility/InvariantText.h"
#include "engine/reflect/TypeInfo.h"

namespace Quenvale::Objects {

namespace detail {

template <class T>
std::string TextOf(const T& value) {
    // The first matching branch wins, so the order matters: an enum with its own ToString uses
    // that rather than EnumName.
    if constexpr (std::is_same_v<T, bool>) {
        return Utility::BoolText(value);
    } else if constexpr (requires { ToString(value); }) {
        return ToString(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        return std::string(EnumName(value));
    } else if constexpr (requires { *value; }) {
        // An absent pointer, optional or link gives empty text; otherwise what it leads to goes
        // through the same choice again.
        return Utility::IsAbsent(value) ? "" : TextOf(*value);
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::to_string(value);
    } else {
        // A type that reaches this branch without a size() fails to compile; three elements give
        // "[3 items]".
        return fmt::format("[{} items]", value.size());
    }
}

}  // namespace detail

struct GenericMappingBase {};

/// A key and its value, as an entry of a list in content: `{"key": …, "value": …}`.
template <class TKey, class TValue>
struct GenericMapping : GenericMappingBase {
    using Key = TKey;
    using Value = TValue;

    GenericMapping() = default;
    GenericMapping(TKey key, TValue value) : key(std::move(key)), value(std::move(value)) {}

    static void Describe(TypeInfo<GenericMapping>& type) {
        type.Field("key", &GenericMapping::key);
        type.Field("value", &GenericMapping::value);
    }

    std::string ToString() const { return fmt::format("{0} -> {1}", detail::TextOf(key), detail::TextOf(value)); }

    TKey key{};
    TValue value{};
};

}  // namespace Quenvale::Objects
