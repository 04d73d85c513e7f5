/*
 * Reads, writes, copies and relinks objects by walking a table of fields, and binds method names
 * from content to callable entries. A `Type` lists inherited entries before its own, so lookups by
 * name run backwards to let a class hide what it inherited. Field values are reached through
 * `Inspect` and `Modify` and handled by the field's `ValueOps`. `Types` registers added tables by
 * short name and by class; it stores only pointers, so an added `Type` must stay at its address.
 */
#include "engine/reflect/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <ranges>
#include <typeindex>

#include "engine/base/Error.h"
#include "engine/base/Object.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"

namespace {

// The keys are views into each type's own `fullName`, so that text must not change once the type
// is added.
std::unordered_map<std::string_view, const Type*> typesByName;
std::unordered_map<std::type_index, const Type*> typesById;

std::string Demangle(const std::type_info& id) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : id.name();
}

// Reads the argument at once, so bad content fails while binding and not when the method is
// called.
BoundCall BindArgument(const MethodEntry& method, const JsonReader* argument) {
    BoundCall call{&method, argument ? method.argument->create() : nullptr};
    if (argument) method.argument->read(call.argument.get(), *argument);
    return call;
}

}  // namespace

Type::Type(const std::type_info& id) : id(&id), fullName(Demangle(id)) {}

std::string_view Type::Name() const {
    // Searching back from `<` skips colons in template arguments: `ui::Slot<audio::Clip>` gives
    // `Slot<audio::Clip>`, not `Clip>`.
    const std::size_t colon = fullName.rfind(':', fullName.find('<'));
    return std::string_view(fullName).substr(colon == std::string::npos ? 0 : colon + 1);
}

bool Type::Is(std::string_view name) const {
    return (fullName.ends_with(name) && Name() == name) || (base && base->Is(name));
}

bool Type::Is(const std::type_info& other) const {
    return *id == other || (base && base->Is(other));
}

std::unique_ptr<Object> Type::Create() const {
    if (!create) throw Error("A {} cannot be made: it is abstract or missing from the list of types", fullName);
    return create();
}

const FieldEntry* Type::FindField(std::string_view name) const {
    for (const auto& field : fields | std::views::reverse) {
        if (field->name == name) return field.get();
    }
    return nullptr;
}

const MethodEntry* Type::FindMethod(std::string_view name) const {
    for (const MethodEntry& method : methods | std::views::reverse) {
        if (method.name == name && !method.argument) return &method;
    }
    return nullptr;
}

// Counts overloads that take an argument too, unlike `FindMethod`.
bool Type::HasMethod(std::string_view name) const {
    return std::ranges::find(methods, name, &MethodEntry::name) != methods.end();
}

BoundCall Type::Bind(std::string_view name, const JsonReader* argument, const JsonReader& where) const {
    std::vector<const MethodEntry*> overloads;
    for (const MethodEntry& method : methods | std::views::reverse) {
        if (method.name == name && (method.argument != nullptr) == (argument != nullptr)) overloads.push_back(&method);
    }
    if (overloads.empty()) {
        where.Fail(fmt::format("calls {}.{} with {} argument, but there is no such method", Name(), name,
                               argument ? "an" : "no"));
    }
    // If an `int` overload comes before a text one, the argument `"fast"` fails the first and
    // binds the second. The list has at least one entry here, since `Fail` does not return, so the
    // subtraction cannot wrap.
    for (const MethodEntry* method : overloads | std::views::take(overloads.size() - 1)) {
        try {
            return BindArgument(*method, argument);
        } catch (const ContentError&) {
            // The argument may suit the next overload; the last one's complaint is the one that is raised.
        }
    }
    return BindArgument(*overloads.back(), argument);
}

void Type::Read(void* owner, const JsonReader& record) const {
    // A custom reader takes over the whole record, and the field table is not consulted.
    if (customRead) return customRead(owner, record);
    record.ForEachMember([&](const std::string& name, const JsonReader& json) {
        if (const FieldEntry* field = FindField(name)) {
            field->Modify(owner, [&](void* value) { field->ops.read(value, json); });
        } else if (!record.Context().IgnoresUnknownMembers()) {
            json.Fail(fmt::format("is not a field of {}", Name()));
        }
    });
}

void Type::Write(const void* owner, JsonWriter& writer) const {
    writer.BeginRecord();
    for (const auto& field : fields) {
        writer.Member(field->name);
        field->Inspect(owner, [&](const void* value) { field->ops.write(value, writer); });
    }
    writer.EndRecord();
}

void Type::Copy(void* to, const void* from, const LinkMap& links) const {
    for (const auto& field : fields) {
        field->Inspect(from, [&](const void* original) {
            field->Modify(to, [&](void* value) {
                // Assigning brings over the original's links, so relinking has to come second to
                // turn them to the copy's own objects.
                field->ops.assign(value, original);
                if (field->ops.relink) field->ops.relink(value, links);
            });
        });
    }
}

void Type::Relink(void* owner, const LinkMap& links) const {
    for (const auto& field : fields) {
        if (field->ops.relink) field->Modify(owner, [&](void* value) { field->ops.relink(value, links); });
    }
}

// Takes the parent's entries as they are now, so the parent must be filled first. The field
// entries themselves are shared between both types.
void Type::Inherit(const Type& parent) {
    base = &parent;
    fields.insert(fields.begin(), parent.fields.begin(), parent.fields.end());
    methods.insert(methods.begin(), parent.methods.begin(), parent.methods.end());
    // A parent without a base of its own does not hand down its folder.
    if (parent.base) assetFolder = parent.assetFolder;
}

namespace Types {

void Add(const Type& type) {
    const Type*& named = typesByName[type.Name()];
    // Names are compared without namespaces, so `a::Clip` and `b::Clip` clash; adding the same
    // type again changes nothing.
    if (named && named != &type) throw Error("Two types are named {}", type.Name());
    named = typesById[type.Id()] = &type;
}

const Type* Find(std::string_view name) {
    const auto found = typesByName.find(name);
    return found == typesByName.end() ? nullptr : found->second;
}

const Type* Find(const std::type_info& id) {
    const auto found = typesById.find(id);
    return found == typesById.end() ? nullptr : found->second;
}

const Type& Of(const Object& object) {
    if (const Type* type = Find(typeid(object))) return *type;
    // Each class that was never added gets one empty table, made on first use; references into an
    // `unordered_map` survive later insertions.
    static std::unordered_map<std::type_index, Type> undescribed;
    return undescribed.try_emplace(typeid(object), typeid(object)).first->second;
}

}  // namespace Types
