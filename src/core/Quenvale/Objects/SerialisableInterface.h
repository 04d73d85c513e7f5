#pragma once

#include <typeinfo>

#include "engine/base/Error.h"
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

    /// The override while one is set, else the linked object if it is a `T`, else null. An override that has been
    /// destroyed is null, as any destroyed link is.
    T* Interface() const {
        if (!overrideInterface) return dynamic_cast<T*>(reference.Get());
        return !overrideOwner.WasSet() || overrideOwner.Target() ? overrideInterface : nullptr;
    }

    /// Borrows `value`. One that is no component or asset must outlive its use here.
    void SetInterface(T* value) {
        overrideInterface = value;
        const auto* object = dynamic_cast<const Object*>(value);
        overrideOwner = object ? object->OwnHandle() : Handle();
    }

    operator T*() const { return Interface(); }
    explicit operator bool() const { return Interface() != nullptr; }

    /// Links the thing that has the interface where the link leads. Where nothing there has it, the link is kept as it
    /// is and yields null; a link that leads nowhere fails the load.
    void ReadJson(const JsonReader& json) {
        reference = nullptr;
        if (json.IsNull()) return;
        const LinkKind implementer{typeid(T),
                                   [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
        try {
            reference = &json.Context().Resolve(json, implementer);
        } catch (const ContentError&) {
            const LinkKind anything{typeid(Object), [](const Object&) { return true; }};
            reference = &json.Context().Resolve(json, anything);
        }
    }

private:
    T* overrideInterface = nullptr;
    Handle overrideOwner;
};

}  // namespace Quenvale::Objects
