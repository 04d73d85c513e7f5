#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"

void AddRunTypes() {
    Types::Add<>();
}
