/*
 * Parses, compares and prints three-part versions, answering Invalid for text it cannot read.
 */
#include "core/Quenvale/Objects/Version.h"

#include <fmt/format.h>

#include <limits>

#include "core/Quenvale/Utility/InvariantText.h"

namespace Quenvale::Objects {

Version Version::FromString(std::string_view text) {
    Version version;
    for (std::uint16_t* part : {&version.major, &version.minor, &version.patch}) {
        const size_t point = text.find('.');
        const std::optional<int> number = Utility::Parse<int>(text.substr(0, point));
        // Parsing as int lets 65536 be seen and refused instead of wrapping to 0 in the 16-bit
        // part.
        if (!number || *number < 0 || *number > std::numeric_limits<std::uint16_t>::max()) return Invalid;
        *part = static_cast<std::uint16_t>(*number);
        // Parts not reached keep their initial 0, so "1.2" gives 1.2.0.
        if (point == std::string_view::npos) break;
        text.remove_prefix(point + 1);
    }
    return version;
}

int Version::CompareTo(const Version& other) const {
    const auto order = *this <=> other;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

std::string Version::ToString() const {
    return fmt::format("{0}.{1}.{2}", major, minor, patch);
}

}  // namespace Quenvale::Objects
