#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Quenvale::Objects {

/// A version of three numbers, ordered by each in turn.
struct Version {
    static const Version Zero;
    static const Version Invalid;

    /// Reads "1", "1.2" or "1.2.3"; further pieces are ignored. `Invalid` unless each piece is from 0 to 65535.
    static Version FromString(std::string_view text);
    std::string ToString() const;

    /// -1, 0 or 1 as this one comes before, with or after the other.
    int CompareTo(const Version& other) const;
    auto operator<=>(const Version&) const = default;

    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t patch = 0;
};

inline constexpr Version Version::Zero{0, 0, 0};
inline constexpr Version Version::Invalid{65535, 65535, 65535};

}  // namespace Quenvale::Objects

template <>
struct std::hash<Quenvale::Objects::Version> {
    size_t operator()(const Quenvale::Objects::Version& version) const {
        return size_t{version.major} << 32 | size_t{version.minor} << 16 | version.patch;
    }
};
