#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/base/Enum.h"

struct AnimationName;
struct SoundId;

/// What the values of a list of names stand for.
enum class NameKind { SoundItem, SoundCategory, AnimatorState, AnimatorParameter };

/// A text fixed at compile time, so that it can be a template argument.
template <std::size_t N>
struct FixedText {
    // NOLINTNEXTLINE(google-explicit-constructor): written as a plain literal in a list.
    constexpr FixedText(const char (&text)[N]) { std::copy_n(text, N, chars.begin()); }

    constexpr std::string_view View() const { return {chars.data(), N - 1}; }

    std::array<char, N> chars{};
};

/// One list of names: a scoped enumeration whose every value is spelt exactly as the sound item, sound category,
/// animator state or animator parameter that it names, and for an animator's names the paths of the animation graphs
/// that the code plays them on. With none, the names are checked only as they are played.
template <class E, NameKind K, FixedText... graphPaths>
struct ListedNames {
    static_assert(std::is_enum_v<E>);
    using Enum = E;
    static constexpr NameKind kind = K;
    static constexpr std::array<std::string_view, sizeof...(graphPaths)> graphs{graphPaths.View()...};
};

/// Marks the lists of names. The engine's calls that take a name from code take a value of such a list and no text,
/// so every name the code writes is in a list that a test walks. A group of lists specialises it, through
/// `NameLists`, for the enumerations that the group holds.
template <class E>
struct NameList {};

template <class E, NameKind K>
concept NamesOf = std::is_enum_v<E> && requires {
    requires NameList<E>::kind == K;
};

namespace detail {

template <class E, class... Lists>
struct FindList;

template <class E, class First, class... Rest>
struct FindList<E, First, Rest...>
    : std::conditional_t<std::is_same_v<E, typename First::Enum>, std::type_identity<First>, FindList<E, Rest...>> {};

}  // namespace detail

/// Several lists, walked together.
template <class... Lists>
struct NameLists {
    template <class E>
    static constexpr bool kHolds = (std::is_same_v<E, typename Lists::Enum> || ...);

    template <class E>
    requires kHolds<E>
    using Of = typename detail::FindList<E, Lists...>::type;

    /// Calls `visit.template operator()<List>()` for each list.
    template <class Visit>
    static void Each(Visit&& visit) {
        (visit.template operator()<Lists>(), ...);
    }
};

/// A name of a kind as the engine's calls take it: a value of a list, with the graphs it is played on, or a name
/// that content gave, which was checked as it loaded as far as it can be.
template <NameKind K>
class NameOf {
public:
    /// Only the types that hold a name from content make one from text.
    class FromContent {
        FromContent() = default;
        friend struct AnimationName;
        friend struct SoundId;
    };

    template <NamesOf<K> E>
    // NOLINTNEXTLINE(google-explicit-constructor): the list's value is the name.
    constexpr NameOf(E value) : text(EnumName(value)), graphs(NameList<E>::graphs) {}

    constexpr NameOf(FromContent, std::string_view text) : text(text) {}

    constexpr std::string_view Text() const { return text; }

    /// The graphs that the code plays a listed name on; none for a name from content.
    constexpr std::span<const std::string_view> Graphs() const { return graphs; }

private:
    std::string_view text;
    std::span<const std::string_view> graphs;
};
