#pragma once

#include <vector>

#include "engine/scene/Asset.h"

class CharacterLoaderScriptable;
template <class T>
class TypeInfo;

using CharList = std::vector<Ref<CharacterLoaderScriptable>>;

/// The catalogue as it is authored. A character's position here is its place in the carousel.
class CharacterLoadOrderScriptable : public Asset {
public:
    static void Describe(TypeInfo<CharacterLoadOrderScriptable>& type);

    CharList charList;
};
