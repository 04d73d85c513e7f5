#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"

void AddMenuTypes() {
    Types::Add<>();
}
