#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

/// Names of the values of a scoped enumeration, taken from the compiler so that no list can fall out of step.
/// Values from -1 to 50 and the powers of two up to 2^20 are seen.
struct EnumEntry {
    int value = 0;
    std::string_view name;
};

namespace detail {

inline constexpr int kPlainEnumValues = 52;
inline constexpr int kEnumCandidates = kPlainEnumValues + 15;

constexpr int EnumCandidate(int i) {
    return i < kPlainEnumValues ? i - 1 : 64 << (i - kPlainEnumValues);
}

template <auto value>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

// A signature ends in "Type::Name]" for a value with a name and in "(Type)7]" for one without.
constexpr std::string_view NameInSignature(std::string_view text) {
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E, int... i>
constexpr auto NameCandidates(std::integer_sequence<int, i...>) {
    return std::array{EnumEntry{EnumCandidate(i), NameInSignature(Signature<static_cast<E>(EnumCandidate(i))>())}...};
}

template <class E>
struct EnumTable {
    constexpr EnumTable() {
        for (const EnumEntry& entry : NameCandidates<E>(std::make_integer_sequence<int, kEnumCandidates>())) {
            if (!entry.name.empty()) entries[count++] = entry;
        }
    }

    std::array<EnumEntry, kEnumCandidates> entries{};
    std::size_t count = 0;
};

template <class E>
inline constexpr EnumTable<E> kEnumTable;

}  // namespace detail

/// Every named value, lowest first.
template <class E>
constexpr std::span<const EnumEntry> EnumEntries() {
    return {detail::kEnumTable<E>.entries.data(), detail::kEnumTable<E>.count};
}

/// The value's name, or the empty text when it has none.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.value == static_cast<int>(value)) return entry.name;
    }
    return {};
}

template <class E>
constexpr std::optional<E> EnumNamed(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

/// Whether a set of flags holds any bit of `flag`.
template <class E>
constexpr bool HasFlag(E set, E flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}
