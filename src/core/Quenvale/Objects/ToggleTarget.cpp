/*
 * Switches a linked object on or off, finding out its kind by a cast at each call instead of
 * storing it.
 */
#include "core/Quenvale/Objects/ToggleTarget.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"

namespace Quenvale::Objects {

void ToggleTarget::Describe(TypeInfo<ToggleTarget>& type) {
    type.Field("target", &ToggleTarget::target);
}

// A null object fails both casts, so SetTarget treats it as no target.
bool ToggleTarget::IsTypeUsable(const Object* object) {
    return dynamic_cast<const SceneObject*>(object) || dynamic_cast<const Component*>(object);
}

const FieldEntry* ToggleTarget::GetToggleProperty(const Type& type) {
    return type.Is(typeid(Component)) ? type.FindField("enabled") : nullptr;
}

bool ToggleTarget::Enabled() const {
    if (const auto* object = dynamic_cast<SceneObject*>(Target())) return object->IsActive();
    const auto* component = dynamic_cast<Component*>(Target());
    return component && component->IsEnabled();
}

// Without a target both casts give null and the call does nothing.
void ToggleTarget::SetEnabled(bool value) const {
    if (auto* object = dynamic_cast<SceneObject*>(Target())) object->SetActive(value);
    if (auto* component = dynamic_cast<Component*>(Target())) component->SetEnabled(value);
}

}  // namespace Quenvale::Objects
