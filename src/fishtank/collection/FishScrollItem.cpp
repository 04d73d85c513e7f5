/*
 * Registers the carousel item's one field, its model parent, for reflection.
 */
#include "fishtank/collection/FishScrollItem.h"

#include "engine/reflect/TypeInfo.h"

void FishScrollItem::Describe(TypeInfo<FishScrollItem>& type) {
    type.Field("fishParent", &FishScrollItem::fishParent);
}
