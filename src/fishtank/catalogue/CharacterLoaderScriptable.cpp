/*
 * Names the stored fields of a character and derives the key of its saved level from its name.
 */
#include "fishtank/catalogue/CharacterLoaderScriptable.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeInfo.h"
#include "fishtank/catalogue/CharacterArt.h"

void CharacterLoaderScriptable::Describe(TypeInfo<CharacterLoaderScriptable>& type) {
    type.Field("name", &CharacterLoaderScriptable::name);
    type.Field("VOSpawn", &CharacterLoaderScriptable::VOSpawn);
    type.Field("VODeath", &CharacterLoaderScriptable::VODeath);
    type.Field("characterRarity", &CharacterLoaderScriptable::characterRarity);
    type.Field("purchaseCurrencies", &CharacterLoaderScriptable::purchaseCurrencies);
    type.Field("AdCost", &CharacterLoaderScriptable::AdCost);
    type.Field("artObj", &CharacterLoaderScriptable::artObj);
}

std::string CharacterLoaderScriptable::LevelKey() const {
    // "Clown" gives "clown_Level". Names that differ only in case would share a key, and renaming
    // a character loses its stored level.
    return Strings::ToLower(name) + "_Level";
}
