/*
 * Registers alpha, interactable and blocksRays with the reflection system under their own names.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/TypeInfo.h"

void CanvasGroup::Describe(TypeInfo<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRays", &CanvasGroup::blocksRays);
}
