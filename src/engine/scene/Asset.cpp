/*
 * Describes an asset in text by its path and type name.
 */
#include "engine/scene/Asset.h"

#include <fmt/core.h>

#include "engine/reflect/Type.h"

std::string Asset::ToString() const {
    return fmt::format("{} ({})", resourcePath, Types::Of(*this).Name());
}
