/*
 * Moves a branch of scene objects to another layer and looks up enumeration values by name,
 * ignoring letter case.
 */
#include "core/utility/TeskUtils.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

namespace TeskUtils {

void ChangeLayersRecursively(SceneObject& obj, Layer newLayer) {
    obj.ForEachBelow([newLayer](SceneObject& object) { object.SetLayer(newLayer); });
}

int ParseEnum(std::span<const EnumEntry> entries, std::string_view enumName) {
    const std::string wanted = Strings::ToLower(enumName);
    // Entries are tried in order, so the first wins if two names differ only in letter case.
    for (const EnumEntry& entry : entries) {
        if (Strings::ToLower(entry.name) == wanted) return entry.value;
    }
    throw ArgumentError("enumName: there is no value '{}'", enumName);
}

}  // namespace TeskUtils
