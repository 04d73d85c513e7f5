#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/FunctionRef.h"

class JsonReader;
class Object;

using Json = nlohmann::ordered_json;

/// What a link field may point at.
struct LinkKind {
    const std::type_info& type;
    bool (*accepts)(const Object&);
};

/// Where a text is being read, for links and for error messages.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// The file and object being read, as the start of an error message.
    virtual std::string Where() const = 0;

    /// The target of a link. Fails rather than answering nothing.
    virtual Object& Resolve(const JsonReader& link, const LinkKind& kind) const;

    /// Whether a member that no field takes is passed over instead of failing the read.
    virtual bool IgnoresUnknownMembers() const { return false; }
};

/// A view of one JSON value. Asking for what it is not raises a `ContentError` that names the place.
/// A reader of a member or an item must not outlive the reader that gave it.
class JsonReader {
public:
    JsonReader(const Json& json, const ReadContext& context) : json(&json), context(&context) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    const std::string& AsText() const;

    /// The length of a list.
    std::size_t Size() const;
    JsonReader Item(std::size_t index) const;

    JsonReader Member(std::string_view name) const;
    std::optional<JsonReader> FindMember(std::string_view name) const;
    void ForEachMember(FunctionRef<void(const std::string& name, const JsonReader& value)> visit) const;

    /// Fails on a member with any other name.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    const Json& Value() const { return *json; }
    const ReadContext& Context() const { return *context; }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonReader Below(const Json& value, std::string_view name, std::size_t index) const;
    std::string Path() const;

    const Json* json;
    const ReadContext* context;
    const JsonReader* parent = nullptr;
    std::string_view memberName;
    std::size_t itemIndex = 0;
};
