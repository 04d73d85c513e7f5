/*
 * Turns an ad kind or a mask into text by joining the names of the enum entries whose flag is set.
 */
#include "services/ads/AdType.h"

#include "engine/base/Enum.h"

namespace Quenvale::Ads {

std::string ToString(AdType type) {
    std::string names;
    for (const EnumEntry& kind : EnumEntries<AdType>()) {
        if (HasFlag(type, static_cast<AdType>(kind.value))) names.append(names.empty() ? "" : ", ").append(kind.name);
    }
    // A value without a known flag falls back to its number, so 16 gives "16".
    return names.empty() ? std::to_string(static_cast<int>(type)) : names;
}

}  // namespace Quenvale::Ads
