#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"

void AddServiceTypes() {
    Types::Add<>();
}
