#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

class FieldEntry;

namespace Quenvale::Objects {

/// One thing that can be switched on and off: a scene object by its own active flag, or a component by its enabled
/// flag.
class ToggleTarget {
public:
    ToggleTarget() = default;
    explicit ToggleTarget(Object* object) { SetTarget(object); }

    static void Describe(TypeInfo<ToggleTarget>& type);

    static bool IsTypeUsable(const Object* object);
    /// The entry "enabled" of a component type's table; null for any other type.
    static const FieldEntry* GetToggleProperty(const Type& type);

    Object* Target() const { return target.Get(); }
    /// Anything that cannot be switched counts as no target.
    void SetTarget(Object* object) { target = IsTypeUsable(object) ? object : nullptr; }
    bool Valid() const { return static_cast<bool>(target); }

    /// False without a target.
    bool Enabled() const;
    void SetEnabled(bool value) const;

    std::string ToString() const { return target ? target->ToString() : "[Null]"; }
    std::size_t Hash() const { return target ? std::hash<Ref<Object>>()(target) : 0; }

private:
    Ref<Object> target;
};

}  // namespace Quenvale::Objects
