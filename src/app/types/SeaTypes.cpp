#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"

void AddSeaTypes() {
    Types::Add<>();
}
