#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterArtLoader.h"

void AddCollectionTypes() {
    Types::Add<CharacterArtLoader, CharacterArt, CharacterLoaderScriptable, CharacterLoadOrderScriptable>();
}
