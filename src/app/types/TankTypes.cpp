#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"

void AddTankTypes() {
    Types::Add<>();
}
