/*
 * Registers a control's switch and decides whether it responds by climbing from its object to the
 * root.
 */
#include "engine/ui/Control.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"

void Control::Describe(TypeInfo<Control>& type) {
    type.Field("interactable", &Control::interactable);
    type.Method("SetInteractable", &Control::SetInteractable);
}

bool Control::Responds() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        // A disabled group does not count, whatever its switch says.
        const auto* group = object->Find<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable()) return false;
    }
    return interactable && IsActiveAndEnabled();
}
