#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"

void AddCollectionTypes() {
    Types::Add<>();
}
