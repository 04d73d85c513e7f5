/*
 * Turns the links written in content into objects. `Resolve` tells assets from scene objects by
 * the form of the link and the wanted type, while `FindCallTarget` looks for an object or
 * component by type name. Both hand `Follow` a pick that judges one object at a time, and `Follow`
 * works out which objects to offer it. Where no path fixes the place, `FindNearest` widens the
 * search from the current object outwards.
 */
#include "engine/scene/ContentContext.h"

#include <fmt/format.h>

#include "engine/scene/AssetStore.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneGraph.h"

namespace {

// Goes depth first, with the object before its children. `searched` is left out among the direct
// children only, which is enough, since it is the child that the search just came up from.
Object* PickBelow(SceneObject& object, FunctionRef<Object*(SceneObject&)> pick, const SceneObject* searched) {
    if (Object* found = pick(object)) return found;
    for (SceneObject* child : object.Children()) {
        if (child == searched) continue;
        if (Object* found = PickBelow(*child, pick, nullptr)) return found;
    }
    return nullptr;
}

Object* PickOn(SceneObject& object, FunctionRef<bool(const Object&)> accepts) {
    if (accepts(object)) return &object;
    for (const auto& component : object.Components()) {
        if (accepts(*component)) return component.get();
    }
    return nullptr;
}

}  // namespace

std::string ContentContext::Where() const {
    const std::string chain = fmt::format("{}.json", fmt::join(files, ".json > "));
    return object ? fmt::format("{}, object '{}'", chain, object->Path()) : chain;
}

Object& ContentContext::Resolve(const JsonReader& link, const LinkKind& kind) const {
    const Type* type = Types::Find(kind.type);
    Object* target = nullptr;
    if (link.IsRecord()) {
        target = &AssetStore::ReadInPlace(type, link);
    } else if (type && type->Is(typeid(Asset))) {
        target = Resources::LoadAsset(kind.type, link.AsText());
    } else if (link.AsText().starts_with("settings/")) {
        // `sizeof` counts the closing zero, so it equals the length of "settings/" with its slash:
        // "settings/Sound" loads "Sound".
        target = Resources::LoadAsset(typeid(Asset), link.AsText().substr(sizeof "settings"));
    } else {
        // "Path:Type" chooses among the components of an object.
        const std::string_view text = link.AsText();
        const std::size_t colon = text.find(':');
        const auto accepts = [&](const Object& candidate) {
            return kind.accepts(candidate) && (colon == text.npos || Types::Of(candidate).Is(text.substr(colon + 1)));
        };
        target = Follow(text.substr(0, colon), [&](SceneObject& candidate) { return PickOn(candidate, accepts); });
    }
    // Assets have not been through `accepts` yet, so one of the wrong type is turned down here.
    if (target && kind.accepts(*target)) return *target;
    link.Fail(fmt::format("leads to no {}: \"{}\"", Type(kind.type).Name(), link.IsText() ? link.AsText() : "{…}"));
}

Object& ContentContext::FindCallTarget(std::string_view typeName, const JsonReader* link,
                                       const JsonReader& call) const {
    const auto pick = [&](SceneObject& candidate) -> Object* {
        if (typeName == "SceneObject") return &candidate;
        for (const auto& component : candidate.Components()) {
            if (component->OwnType().Is(typeName)) return component.get();
        }
        return nullptr;
    };
    Object* target = link ? Follow(link->AsText(), pick) : FindNearest(pick);
    if (!target) call.Fail(fmt::format("finds no {} to call", typeName));
    return *target;
}

Object* ContentContext::Follow(std::string_view link, Pick pick) const {
    if (link.starts_with("templates/")) return ContentFiles::FindJson(link) ? pick(Resources::Template(link)) : nullptr;
    if (link.starts_with('#')) {
        // "#Door/Handle" gives the name "Door" and the rest "Handle". For a bare "#Door" the `min`
        // keeps the start within the text, and the rest is empty.
        const std::string_view name = link.substr(1, link.find('/') - 1);
        const std::string_view rest = link.substr(std::min(name.size() + 2, link.size()));
        return FindNearest([&](SceneObject& candidate) {
            // An object of the right name that lacks the rest of the path does not end the search.
            SceneObject* target = candidate.Name() == name ? candidate.FindChild(rest) : nullptr;
            return target ? pick(*target) : nullptr;
        });
    }
    SceneObject* target = nullptr;
    if (link.starts_with('/')) {
        target = Scene::Root().FindChild(link.substr(1));
    } else if (object) {
        target = object->FindChild(link);
    }
    return target ? pick(*target) : nullptr;
}

Object* ContentContext::FindNearest(Pick pick) const {
    const SceneObject* searched = nullptr;
    // For a handle in a door in a room this tries the handle's subtree, then the door and its
    // other children, then the room. With no object, as in an asset's file, nothing is searched.
    for (SceneObject* scope = object; scope && scope != &SceneGraph::TemplateRoot(); scope = scope->FindChild("..")) {
        if (Object* found = PickBelow(*scope, pick, searched)) return found;
        searched = scope;
    }
    return nullptr;
}
