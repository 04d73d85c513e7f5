/*
 * Registers the types of character art, the character collection and the food shop.
 * CharacterLoadOrderScriptable and CharacterLoaderScriptable have no header named after them; they
 * arrive through the other includes.
 */
#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/collection/CharacterSelect.h"
#include "fishtank/collection/CharacterUnlock.h"
#include "fishtank/collection/FishScrollItem.h"
#include "fishtank/shop/FishFoodPurchase.h"
#include "fishtank/shop/FishTankUI.h"

void AddCollectionTypes() {
    Types::Add<CharacterArt, CharacterArtLoader, CharacterLoadOrderScriptable, CharacterLoaderScriptable>();
    Types::Add<CharacterSelect, CharacterUnlock, FishScrollItem>();
    Types::Add<FishFoodPurchase, FishTankUI>();
}
