#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <ranges>
#include <string>
#include <vector>

#include "engine/device/PlatformKind.h"

class JsonReader;

namespace Quenvale::Management {

/// A set of platform kinds. Content writes it as a list of their names, or as the mask.
class PlatformFlags {
public:
    /// Which kind has which bit: the first 32 get one each, in order.
    struct RuntimeCache {
        static constexpr int MAXIMUM_PLATFORM_ENTRIES = 32;

        static const RuntimeCache& Get();

        std::vector<PlatformKind> VALUE_ORDER;
        int PLATFORM_ENTRIES = 0;
        std::map<PlatformKind, std::int32_t> MASK_LOOKUP;
        std::int32_t ALL_PLATFORMS_MASK = 0;
    };

    PlatformFlags(std::int32_t mask = 0) : mask(mask) {}
    /// Empty for a kind that has no bit.
    PlatformFlags(PlatformKind kind);
    PlatformFlags(std::initializer_list<PlatformKind> kinds) { AssignPlatforms(kinds); }
    explicit PlatformFlags(const std::ranges::input_range auto& kinds) { AssignPlatforms(kinds); }

    void AssignPlatforms(const std::ranges::input_range auto& kinds) {
        mask = 0;
        for (const PlatformKind kind : kinds) *this = *this | kind;
    }

    bool HasFlag(PlatformKind kind) const { return (*this & kind) != 0; }
    explicit operator std::int32_t() const { return mask; }

    friend PlatformFlags operator|(PlatformFlags a, PlatformFlags b) { return a.mask | b.mask; }
    friend PlatformFlags operator&(PlatformFlags a, PlatformFlags b) { return a.mask & b.mask; }
    friend PlatformFlags operator^(PlatformFlags a, PlatformFlags b) { return a.mask ^ b.mask; }
    friend bool operator==(PlatformFlags, PlatformFlags) = default;

    /// "Empty", "Everything", or the names in the order of their bits, as in "Android | Linux".
    std::string ToString() const;

    void ReadJson(const JsonReader& json);

private:
    std::int32_t mask = 0;
};

}  // namespace Quenvale::Management

template <>
struct std::hash<Quenvale::Management::PlatformFlags> {
    size_t operator()(Quenvale::Management::PlatformFlags flags) const { return static_cast<std::int32_t>(flags); }
};
