#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"

void AddScreenTypes() {
    Types::Add<>();
}
