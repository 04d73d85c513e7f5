/*
 * Ties the catalogue's list to the field name under which its asset stores it.
 */
#include "fishtank/catalogue/CharacterLoadOrderScriptable.h"

#include "engine/reflect/TypeInfo.h"
#include "fishtank/catalogue/CharacterLoaderScriptable.h"

void CharacterLoadOrderScriptable::Describe(TypeInfo<CharacterLoadOrderScriptable>& type) {
    type.Field("charList", &CharacterLoadOrderScriptable::charList);
}
