#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/math/Vec2.h"

// Notes that tell editing tools how to show a field; they do nothing at run time. Attach one to the field's entry:
//
//     type.Field("speed", &Swimmer::speed).Annotate(MinMaxRangeAttribute(0, 10));

namespace Quenvale::Attributes {

/// The field names an environment variable.
struct EnvironmentVariableAttribute {};

/// The field is a range within these bounds.
struct MinMaxRangeAttribute {
    constexpr MinMaxRangeAttribute(float min, float max) : MinMaxBounds(min, max) {}
    constexpr explicit MinMaxRangeAttribute(Vec2 bounds) : MinMaxBounds(bounds) {}

    Vec2 MinMaxBounds;
};

/// The field holds an object tag.
struct ObjectTagAttribute {};

/// The field holds a physics layer.
struct PhysicsLayerAttribute {};

/// The field is shown but cannot be edited.
struct ReadOnlyAttribute {};

/// The field cannot be edited while the game runs.
struct ReadOnlyDuringPlayAttribute {};

/// The field is labelled by one of its own fields.
struct SubPropertyLabelAttribute {
    std::string_view SubProperty;
};

}  // namespace Quenvale::Attributes

/// The field is edited through the named enumeration.
struct EnumActionAttribute {
    const std::type_info* enumType;
};

/// The enumeration field is edited as a set of flags.
struct EnumFlagsAttribute {};
