/*
 * Turns JSON descriptions into objects in two passes. The private Build resolves inheritance,
 * applies an object's own members, adds its components without their fields, queues the
 * description and then descends into the children. ReadFields walks that queue, reads the fields
 * into the components and afterwards lets each component check itself. The passes match a
 * component to its JSON by position alone, so both must skip the same members in the same order.
 * Build has to be finished before ReadFields starts, because a field may link to an object further
 * on in the file.
 */
#include "engine/scene/ObjectLoader.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/reflect/Codec.h"
#include "engine/scene/ContentContext.h"
#include "engine/scene/ObjectDescription.h"
#include "engine/scene/SceneGraph.h"

using Files = std::vector<std::string>;

// An object whose components still wait for their fields. The pointer is not owning, so the object
// must outlive the wait.
struct ObjectLoader::Pending {
    SceneObject* object;
    Json description;
    std::shared_ptr<const Files> files;
};

namespace {

// One capital anywhere is enough, so "Sprite" is a component and "position" is not. The unsigned
// parameter matters, since std::isupper is undefined for negative values.
bool IsComponent(std::string_view member) {
    return std::ranges::any_of(member, [](unsigned char letter) { return std::isupper(letter) != 0; });
}

/// Runs `step`, turning an error that does not say where it came from into one that does.
void Blaming(const ReadContext& context, FunctionRef<void()> step) {
    try {
        step();
    } catch (const ContentError&) {
        // Passes through unchanged, so an error keeps the place it already names.
        throw;
    } catch (const std::exception& error) {
        throw ContentError("{}: {}", context.Where(), error.what());
    }
}

// Whatever the codec leaves unwritten keeps the value passed in.
Vec3 ReadOver(Vec3 value, const JsonReader& json) {
    Codec<Vec3>::Read(value, json);
    return value;
}

void ReadMember(SceneObject& object, std::string_view name, const JsonReader& json) {
    if (IsComponent(name)) {
        // The part from '#' on is dropped, so "Sprite#2" finds the type Sprite and one object can
        // have two of them under different keys. Without a '#', the whole name is taken.
        const Type* type = Types::Find(name.substr(0, name.find('#')));
        if (!type || !type->Is(typeid(Component))) json.Fail("is not a type of component");
        SceneGraph::AddComponent(object, *type);
    } else if (name == "name") {
        object.SetName(json.AsText());
    } else if (name == "active") {
        SceneGraph::SetActiveQuietly(object, json.AsBool());
    } else if (name == "layer") {
        object.SetLayer(ReadAs<Layer>(json));
    } else if (name == "tag") {
        object.SetTag(json.AsText());
    } else if (name == "position") {
        object.SetLocalPosition(ReadOver({}, json));
    } else if (name == "angles") {
        // A bare number turns about z: 90 becomes (0, 0, 90).
        object.SetLocalAngles(json.IsNumber() ? Vec3(0, 0, json.AsFloat()) : ReadOver({}, json));
    } else if (name == "scale") {
        object.SetLocalScale(ReadOver(Vec3::All(1), json));
    } else if (name != "children" || !json.IsRecord()) {
        // Reached by unknown names and by "children" that are no record. A proper "children"
        // record passes silently, since Build handles it afterwards.
        json.Fail("is not something an object has");
    }
}

}  // namespace

ObjectLoader::ObjectLoader() = default;
ObjectLoader::~ObjectLoader() = default;

void ObjectLoader::Build(std::string_view path, SceneObject& object) {
    // The path is wrapped as a description that only extends the file, so files and inherited
    // content take the same route.
    Build(Json{{"extends", path}}, object, std::make_shared<Files>());
}

void ObjectLoader::Build(Json description, SceneObject& object, std::shared_ptr<const Files> files) {
    if (!description.is_object() || description.contains("extends") || description.contains("with")) {
        // The list is shared with siblings and queued objects, so additions go into a copy.
        const auto extended = std::make_shared<Files>(*files);
        Blaming(ContentContext(*extended, &object),
                [&] { description = ResolveExtends(std::move(description), *extended); });
        files = extended;
    }

    const ContentContext context(*files, &object);
    Blaming(context, [&] {
        JsonReader(description, context).ForEachMember([&](const std::string& name, const JsonReader& json) {
            if (!json.IsNull()) ReadMember(object, name, json);
        });
    });

    // Taken out only after the members were read, and before the description is queued, so that
    // the queue does not hold the whole subtree.
    const auto found = description.find("children");
    Json children = found == description.end() ? Json() : std::move(*found);
    if (!object.Components().empty()) pending.push_back({&object, std::move(description), files});
    if (children.is_null()) return;
    for (auto& [name, child] : children.get_ref<Json::object_t&>()) {
        if (!child.is_null()) Build(std::move(child), SceneGraph::AddChild(object, name), files);
    }
}

void ObjectLoader::ReadFields() {
    for (const Pending& item : pending) {
        const ContentContext context(*item.files, item.object);
        // Counts the component members that are not null. With "Sprite", "Glow": null and "Mover",
        // Sprite gets component 0 and Mover component 1.
        std::size_t next = 0;
        JsonReader(item.description, context).ForEachMember([&](const std::string& name, const JsonReader& json) {
            if (!IsComponent(name) || json.IsNull()) return;
            Component& component = *item.object->Components()[next++];
            Blaming(context, [&] { component.OwnType().Read(static_cast<Object*>(&component), json); });
        });
    }
    // A second loop, so that every queued component has its fields before the first check runs.
    for (const Pending& item : pending) {
        for (std::size_t i = 0; i < item.object->Components().size(); ++i) {
            Component& component = *item.object->Components()[i];
            // A component's own check of its content says what is wrong, and the place is added here, unless the check
            // read other content, whose error names its own.
            try {
                SceneGraph::FinishLoading(component);
            } catch (const ContentError&) {
                throw;
            } catch (const std::exception& error) {
                throw ContentError("{} ({}): {}", ContentContext(*item.files, item.object).Where(),
                                   component.OwnType().Name(), error.what());
            }
        }
    }
    pending.clear();
}
