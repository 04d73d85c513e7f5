#pragma once

#include <typeinfo>

#include "engine/reflect/Codec.h"

namespace Quenvale::Objects {

class SerialisableInterfaceBase {
public:
    /// Whether the object has the interface is found out when it is used.
    void SetReference(Object* object) { reference = object; }

    void Relink(const LinkMap& links) { Codec<Ref<Object>>::Relink(reference, links); }

protected:
    Ref<Object> reference;
};

/// A link to a component or an asset that is used through the interface `T`, and that code can override.
template <class T>
class SerialisableInterface : public SerialisableInterfaceBase {
public:
    static const std::type_info& GetInterfaceType() { return typeid(T); }

    /// The override, else the linked object if it is a `T`, else null.
    T* Interface() const {
        const bool overrideIsAlive = !overrideOwner.WasSet() || overrideOwner.Target();
        return overrideInterface && overrideIsAlive ? overrideInterface : dynamic_cast<T*>(reference.Get());
    }

    /// Borrows `value`. One that is no component or asset must outlive its use here.
    void SetInterface(T* value) {
        overrideInterface = value;
        const auto* object = dynamic_cast<const Object*>(value);
        overrideOwner = object ? object->OwnHandle() : Handle();
    }

    operator T*() const { return Interface(); }
    explicit operator bool() const { return Interface() != nullptr; }

    void ReadJson(const JsonReader& json) {
        const LinkKind kind{typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
        reference = json.IsNull() ? nullptr : &json.Context().Resolve(json, kind);
    }

private:
    T* overrideInterface = nullptr;
    Handle overrideOwner;
};

}  // namespace Quenvale::Objects
