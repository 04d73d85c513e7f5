/*
 * Checks and converts JSON values, and turns a mismatch into a `ContentError` that tells where it
 * happened. A reader made by `Below` points back at the reader it came from, and `Path` climbs
 * those pointers only when `Fail` needs them, so successful reads build no path text.
 */
#include "engine/reflect/JsonReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

// A context that does not override this, such as the one in `JsonMapper::Parse`, refuses every
// link that is not null or empty.
Object& ReadContext::Resolve(const JsonReader& link, const LinkKind&) const {
    link.Fail("is a link, which cannot be followed from here");
}

bool JsonReader::IsNull() const {
    return json->is_null();
}

bool JsonReader::IsBool() const {
    return json->is_boolean();
}

bool JsonReader::IsNumber() const {
    return json->is_number();
}

bool JsonReader::IsText() const {
    return json->is_string();
}

bool JsonReader::IsList() const {
    return json->is_array();
}

bool JsonReader::IsRecord() const {
    return json->is_object();
}

bool JsonReader::AsBool() const {
    if (!IsBool()) Fail("must be true or false");
    return json->get<bool>();
}

std::int64_t JsonReader::AsInteger() const {
    // A value such as 3.0 is stored as floating point and fails, even though it is whole.
    if (!json->is_number_integer()) Fail("must be a whole number");
    // A number above the signed range is stored as unsigned and turns negative here:
    // 9223372036854775808 reads as -9223372036854775808 and is refused.
    if (json->is_number_unsigned() && json->get<std::int64_t>() < 0) Fail("is too large");
    return json->get<std::int64_t>();
}

double JsonReader::AsNumber() const {
    if (!IsNumber()) Fail("must be a number");
    return json->get<double>();
}

const std::string& JsonReader::AsText() const {
    if (!IsText()) Fail("must be a text");
    return json->get_ref<const std::string&>();
}

std::size_t JsonReader::Size() const {
    if (!IsList()) Fail("must be a list");
    return json->size();
}

JsonReader JsonReader::Item(std::size_t index) const {
    if (index >= Size()) Fail(fmt::format("needs at least {} items", index + 1));
    return Below((*json)[index], {}, index);
}

JsonReader JsonReader::Member(std::string_view name) const {
    const std::optional<JsonReader> member = FindMember(name);
    if (!member) Fail(fmt::format("needs a member \"{}\"", name));
    // The copy stays valid because its parent is this reader, not the local optional.
    return *member;
}

std::optional<JsonReader> JsonReader::FindMember(std::string_view name) const {
    if (!IsRecord()) Fail("must be a record");
    for (const auto& [key, value] : json->get_ref<const Json::object_t&>()) {
        if (key == name) return Below(value, key, 0);
    }
    return std::nullopt;
}

void JsonReader::ForEachMember(FunctionRef<void(const std::string&, const JsonReader&)> visit) const {
    if (!IsRecord()) Fail("must be a record");
    for (const auto& [key, value] : json->get_ref<const Json::object_t&>()) visit(key, Below(value, key, 0));
}

void JsonReader::AllowOnly(std::initializer_list<std::string_view> names) const {
    ForEachMember([&](const std::string& name, const JsonReader& value) {
        // Members are visited in the order of the text, so the first unknown one is blamed.
        if (std::ranges::find(names, name) == names.end()) value.Fail("is not known here");
    });
}

void JsonReader::Fail(std::string_view problem) const {
    const std::string path = Path();
    throw ContentError("{}: {} {}", context->Where(), path.empty() ? "the value" : path, problem);
}

JsonReader JsonReader::Below(const Json& value, std::string_view name, std::size_t index) const {
    JsonReader below(value, *context);
    below.parent = this;
    below.memberName = name;
    below.itemIndex = index;
    return below;
}

// Built from the root down: an empty path becomes `layers`, then `layers[2]`, then
// `layers[2].size`. The parent's kind decides between an index and a name.
std::string JsonReader::Path() const {
    if (!parent) return {};
    const std::string above = parent->Path();
    if (parent->IsList()) return fmt::format("{}[{}]", above, itemIndex);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", memberName);
}
