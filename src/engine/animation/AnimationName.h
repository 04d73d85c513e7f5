#pragma once

#include <string>
#include <string_view>

#include "engine/base/NameList.h"

class JsonReader;

/// A state or parameter of an animator that content names, or none. Which graph it belongs to is known only when it
/// is played, so an unknown one is logged then.
struct AnimationName {
    std::string name;

    bool Empty() const { return name.empty(); }
    bool operator==(const AnimationName&) const = default;

    operator NameOf<NameKind::AnimatorState>() const { return {NameOf<NameKind::AnimatorState>::FromContent(), name}; }
    operator NameOf<NameKind::AnimatorParameter>() const {
        return {NameOf<NameKind::AnimatorParameter>::FromContent(), name};
    }

    void ReadJson(const JsonReader& json);
};
