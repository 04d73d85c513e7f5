/*
 * Works out the full record of an object that extends other content files. `ResolveExtends` takes
 * the file named by "extends", has `ApplyArguments` fill in its parameters from "with", resolves
 * the result in the same way and merges the object's own members on top. The parsed files are
 * shared, so they are only read, and every change goes into a copy.
 */
#include "engine/scene/ObjectDescription.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/scene/ContentFiles.h"

namespace {

using Members = Json::object_t;

// Growing a record copies every member it has, so each one is made with room for those that are usually merged in.
constexpr std::size_t kSpareMembers = 4;

// Null means that the member is absent; one that is written as null is found, and gives a pointer
// to a null value.
const Json* FindMember(const Json& record, std::string_view name) {
    if (!record.is_object()) return nullptr;
    for (const auto& [key, value] : record.get_ref<const Members&>()) {
        if (key == name) return &value;
    }
    return nullptr;
}

const Json& Parameter(const Json& parameters, std::string_view name) {
    const Json* value = FindMember(parameters, name);
    if (!value) throw ArgumentError("the parameter \"{}\" is not declared", name);
    return *value;
}

std::string FillIn(std::string_view text, const Json& parameters) {
    std::string result;
    for (std::size_t open; (open = text.find("${")) != text.npos;) {
        const std::size_t close = std::min(text.find('}', open), text.size() - 1);
        const Json& value = Parameter(parameters, text.substr(open + 2, close - open - 2));
        // The text put in is not searched again, so a value that itself holds "${" stays as it is.
        // "lamp${n}" with n = 3 becomes "lamp3".
        result.append(text.substr(0, open)).append(value.is_string() ? value.get<std::string>() : value.dump());
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

/// The member `skipped`, if the copy is of a record, is left null.
Json CopyWithParameters(const Json& json, const Json& parameters, const Json* skipped = nullptr) {
    if (json.is_string()) {
        const std::string_view text = json.get_ref<const std::string&>();
        // A string that is nothing but "$speed" takes the parameter itself, so 2.5 stays a number
        // and a list stays a list, whereas "${speed}" gives the text "2.5".
        if (text.size() > 1 && text[0] == '$' && text[1] != '{') return Parameter(parameters, text.substr(1));
        return FillIn(text, parameters);
    }
    if (json.is_array()) {
        Json::array_t items;
        items.reserve(json.size());
        for (const Json& item : json) items.push_back(CopyWithParameters(item, parameters));
        return items;
    }
    if (!json.is_object()) return json;

    Json copy = Json::object();
    auto& members = copy.get_ref<Members&>();
    members.reserve(json.size() + kSpareMembers);
    for (const auto& [key, value] : json.get_ref<const Members&>()) {
        members.emplace_back(FillIn(key, parameters),
                             &value == skipped ? Json() : CopyWithParameters(value, parameters));
    }
    return copy;
}

// A null stays in place, because what it drops may only be inherited further down.
void Merge(Json& base, Json&& changes) {
    // Only two records mix: {x: 1, y: 2} changed by {y: 3} gives {x: 1, y: 3}, while a list
    // replaces the whole list before it. For a new key `base[key]` makes a null, which is replaced
    // in the same way.
    if (!base.is_object() || !changes.is_object()) {
        base = std::move(changes);
        return;
    }
    for (auto& [key, value] : changes.get_ref<Members&>()) Merge(base[key], std::move(value));
}

Json ApplyArguments(const Json& file, const Json& arguments) {
    const Json* declared = FindMember(file, "parameters");
    Json parameters = arguments;
    if (declared) {
        for (const auto& [name, fallback] : declared->get_ref<const Members&>()) {
            // Defaults are filled in by order of declaration, so one may use the arguments and the
            // defaults before it, but not a default that comes later.
            if (!FindMember(arguments, name)) parameters[name] = CopyWithParameters(fallback, parameters);
        }
    }
    Json object = CopyWithParameters(file, parameters, declared);

    // What this file does not declare is meant for the one that it extends.
    for (const auto& [name, value] : arguments.get_ref<const Members&>()) {
        if (declared && FindMember(*declared, name)) continue;
        if (!FindMember(file, "extends")) throw ArgumentError("there is no parameter \"{}\"", name);
        // An argument passed on wins over an entry of the same name in the file's own "with".
        object["with"][name] = value;
    }
    return object;
}

}  // namespace

Json ResolveExtends(Json object, std::vector<std::string>& files) {
    if (!object.is_object()) throw ArgumentError("an object must be a record");
    const Json* extends = FindMember(object, "extends");
    const Json* with = FindMember(object, "with");
    if (!extends || extends->is_null()) {
        if (with && !with->is_null()) throw ArgumentError("\"with\" needs an \"extends\"");
        return object;
    }

    const auto& path = extends->get_ref<const std::string&>();
    const Json* file = ContentFiles::FindJson(path);
    if (!file) throw ArgumentError("there is no file {}.json to extend", path);
    // The list doubles as the guard against endless recursion: a path that is already in it nine
    // times is refused.
    if (std::ranges::count(files, path) > 8) throw ArgumentError("{}.json extends itself", path);
    files.push_back(path);

    // The base must be complete before the object's own members go over it, or those of a file
    // further down would win.
    Json resolved = ResolveExtends(ApplyArguments(*file, with ? *with : Json::object()), files);
    for (auto& [key, value] : object.get_ref<Members&>()) {
        if (key != "extends" && key != "with" && key != "parameters") Merge(resolved[key], std::move(value));
    }
    return resolved;
}
