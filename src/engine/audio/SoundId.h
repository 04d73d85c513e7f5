#pragma once

#include <string>
#include <string_view>

#include "engine/base/NameList.h"

class JsonReader;

/// A field that names a sound item, or none. Content that names an unknown item fails to load.
struct SoundId {
    std::string name;

    bool Empty() const { return name.empty(); }
    operator std::string_view() const { return name; }
    operator NameOf<NameKind::SoundItem>() const { return {NameOf<NameKind::SoundItem>::FromContent(), name}; }
    bool operator==(const SoundId&) const = default;

    void ReadJson(const JsonReader& json);
};
