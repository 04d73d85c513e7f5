/*
 * Turns platform kinds into bits of a 32-bit mask and back into names. A table built once from the
 * enumeration's entries gives each kind its bit, and the constructor, the text form and the flag
 * tests all rely on it. Bits follow entry order, so reordering the enumeration changes what a mask
 * stored as a number means.
 */
#include "core/Quenvale/Management/PlatformFlags.h"

#include "engine/base/Log.h"
#include "engine/reflect/Codec.h"

namespace Quenvale::Management {

const PlatformFlags::RuntimeCache& PlatformFlags::RuntimeCache::Get() {
    static const RuntimeCache cache = [] {
        RuntimeCache built;
        for (const EnumEntry& entry : EnumEntries<PlatformKind>()) {
            const PlatformKind kind = built.VALUE_ORDER.emplace_back(PlatformKind{entry.value});
            if (built.PLATFORM_ENTRIES < MAXIMUM_PLATFORM_ENTRIES) {
                // The first three kinds get 1, 2 and 4, which makes the full mask 7. The 32nd
                // takes the sign bit, so a mask can be negative.
                built.ALL_PLATFORMS_MASK |= built.MASK_LOOKUP[kind] = 1 << built.PLATFORM_ENTRIES++;
            } else {
                Log::Warning("PlatformFlags has no bit for {}: it holds {} kinds at most", entry.name,
                             MAXIMUM_PLATFORM_ENTRIES);
            }
        }
        return built;
    }();
    return cache;
}

PlatformFlags::PlatformFlags(PlatformKind kind) {
    const auto& bits = RuntimeCache::Get().MASK_LOOKUP;
    if (bits.contains(kind)) mask = bits.at(kind);
}

std::string PlatformFlags::ToString() const {
    const RuntimeCache& cache = RuntimeCache::Get();
    // Tested before the full mask, which an empty set would also match if there were no kinds.
    if (mask == 0) return "Empty";
    // Bits that belong to no kind are ignored here, and the loop below does not name them either.
    if ((mask & cache.ALL_PLATFORMS_MASK) == cache.ALL_PLATFORMS_MASK) return "Everything";

    std::string names;
    for (const PlatformKind kind : cache.VALUE_ORDER) {
        if (HasFlag(kind)) names.append(names.empty() ? "" : " | ").append(EnumName(kind));
    }
    return names;
}

void PlatformFlags::ReadJson(const JsonReader& json) {
    if (json.IsNumber()) {
        // A number is taken as it stands, including bits that no kind has, while a list sets just
        // the bits of its kinds.
        mask = ReadAs<int>(json);
    } else {
        AssignPlatforms(ReadAs<std::vector<PlatformKind>>(json));
    }
}

}  // namespace Quenvale::Management
