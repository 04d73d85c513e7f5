#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/FunctionRef.h"

class JsonReader;
class JsonWriter;
class Object;

/// Each object and component of a template, with its counterpart in the copy being made.
using LinkMap = std::unordered_map<const Object*, Object*>;

/// What can be done with a value whose type is not known at compile time. `OpsOf<V>()` makes one from `Codec<V>`.
struct ValueOps {
    std::shared_ptr<void> (*create)();
    void (*assign)(void* to, const void* from);
    void (*read)(void* value, const JsonReader&);
    void (*write)(const void* value, JsonWriter&);
    void (*relink)(void* value, const LinkMap&);  ///< Null when the value cannot hold links.

    int channels;  ///< How many numbers an animation can drive; 0 for none.
    float (*getChannel)(const void* value, int channel);
    void (*setChannel)(void* value, int channel, float number);
};

/// One field in a type's table. Its owner is passed as an `Object*`, or for a plain record as the record's address.
class FieldEntry {
public:
    FieldEntry(std::string_view name, const ValueOps& ops) : name(name), ops(ops) {}
    virtual ~FieldEntry() = default;

    virtual void Inspect(const void* owner, FunctionRef<void(const void* value)> look) const = 0;
    virtual void Modify(void* owner, FunctionRef<void(void* value)> change) const = 0;

    /// Attaches a note for tools. It does nothing at run time.
    FieldEntry& Annotate(std::any note) {
        annotations.push_back(std::move(note));
        return *this;
    }

    template <class Note>
    const Note* Annotation() const {
        for (const std::any& note : annotations) {
            if (const Note* found = std::any_cast<Note>(&note)) return found;
        }
        return nullptr;
    }

    const std::string_view name;
    const ValueOps& ops;

private:
    std::vector<std::any> annotations;
};

/// One callable method in a type's table.
struct MethodEntry {
    std::string_view name;
    const ValueOps* argument;  ///< Null when it takes none.
    std::function<void(Object& self, const void* argument)> call;
};

/// A method together with the argument that content gave it.
struct BoundCall {
    void operator()(Object& self) const { method->call(self, argument.get()); }

    const MethodEntry* method = nullptr;
    std::shared_ptr<void> argument;
};

/// The table of a component, asset or record, inherited entries first. `TypeInfo` fills it.
class Type {
public:
    /// Makes the asset at a path, or answers null when there is none.
    using Loader = std::function<std::unique_ptr<Object>(std::string_view path)>;

    explicit Type(const std::type_info& id);

    const std::type_info& Id() const { return *id; }

    /// The class name without and with its namespaces.
    std::string_view Name() const;
    const std::string& FullName() const { return fullName; }

    /// Whether this is, or extends, the type of that name.
    bool Is(std::string_view name) const;
    bool Is(const std::type_info& other) const;

    std::unique_ptr<Object> Create() const;

    std::span<const std::shared_ptr<FieldEntry>> Fields() const { return fields; }
    const FieldEntry* FindField(std::string_view name) const;
    const MethodEntry* FindMethod(std::string_view name) const;  ///< Only one that takes no argument.
    bool HasMethod(std::string_view name) const;

    /// Picks the overload that takes `argument` (null for none). `where` is blamed when there is no such method.
    BoundCall Bind(std::string_view name, const JsonReader* argument, const JsonReader& where) const;

    /// Overwrites the fields that the record names.
    void Read(void* owner, const JsonReader& record) const;
    void Write(const void* owner, JsonWriter& writer) const;
    void Copy(void* to, const void* from, const LinkMap& links) const;
    void Relink(void* owner, const LinkMap& links) const;

    std::string_view AssetFolder() const { return assetFolder; }
    const Loader& AssetLoader() const { return assetLoader; }

    /// The per-frame hooks, one bit each, that a component type does not override. A type that content cannot name
    /// learns them when code first adds one.
    mutable unsigned idleHooks = 0;

private:
    template <class T>
    friend class TypeInfo;

    void Inherit(const Type& parent);

    const std::type_info* id;
    std::string fullName;
    const Type* base = nullptr;
    std::unique_ptr<Object> (*create)() = nullptr;
    std::function<void(void*, const JsonReader&)> customRead;
    std::vector<std::shared_ptr<FieldEntry>> fields;
    std::vector<MethodEntry> methods;
    std::string_view assetFolder = "settings";
    Loader assetLoader;
};

/// The types that content may name.
namespace Types {

void Add(const Type& type);
const Type* Find(std::string_view name);
const Type* Find(const std::type_info& id);

/// The table of an object's own class; an empty one when that was never added.
const Type& Of(const Object& object);

}  // namespace Types
