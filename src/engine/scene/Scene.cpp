/*
 * Offers loading, creating, copying and searching in the one scene, and leaves the tree itself to
 * SceneGraph. Each way of adding objects builds them without running hooks, then ends in a step
 * that lets the hooks run: Refresh for loaded and new objects, SetActive for copies. A copy is
 * made in two passes that share a LinkMap, first the tree and then the fields.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/ObjectLoader.h"
#include "engine/scene/SceneGraph.h"

namespace {

// Walks both trees side by side by index, which works because CopyTree adds components and
// children in the original's order. The whole tree must be copied first, so that `links` knows
// every counterpart.
void CopyFields(const SceneObject& copy, const SceneObject& original, const LinkMap& links) {
    for (std::size_t i = 0; i < copy.Components().size(); ++i) {
        Object* to = copy.Components()[i].get();
        const Component& from = *original.Components()[i];
        from.OwnType().Copy(to, static_cast<const Object*>(&from), links);
    }
    for (int i = 0; i < copy.ChildCount(); ++i) CopyFields(copy.Child(i), original.Child(i), links);
}

SceneObject& CopyAndPlace(const SceneObject& original, const Placement& placement, LinkMap& links) {
    // The copy is put together among the templates, where a setter cannot wake it.
    SceneObject& copy = SceneGraph::CopyTree(original, SceneGraph::TemplateRoot(), links);
    CopyFields(copy, original, links);

    // Switched off so that moving below an active parent does not wake it before it is placed.
    SceneGraph::SetActiveQuietly(copy, false);
    if (placement.keep == Keep::World) {
        // The original's world values are set while the copy is still below the template root;
        // SetParent then carries them over to the new parent.
        copy.SetLocalPosition(original.Position());
        copy.SetLocalAngles(original.Angles());
        copy.SetLocalScale(original.Scale());
    }
    copy.SetParent(placement.parent, placement.keep);
    // Set after the parent, since a place in the world depends on it.
    if (placement.position) copy.SetPosition(*placement.position);
    if (placement.angles) copy.SetAngles(*placement.angles);
    // The first point at which the copy's hooks can run.
    copy.SetActive(original.IsActive());
    return copy;
}

}  // namespace

namespace Scene {

void Load(std::string_view path) {
    ObjectLoader loader;
    loader.Build(path, Root());
    loader.ReadFields();
    // Once for the whole file, so the first hook already finds every object with its fields read.
    SceneGraph::Refresh(Root());
}

SceneObject& Create(std::string_view name, SceneObject* parent) {
    SceneObject& object = SceneGraph::AddChild(parent ? *parent : Root(), name);
    SceneGraph::Refresh(object);
    return object;
}

SceneObject& Copy(const SceneObject& original, const Placement& placement) {
    LinkMap links;
    return CopyAndPlace(original, placement, links);
}

Component& CopyOwnerOf(const Component& original, const Placement& placement) {
    LinkMap links;
    CopyAndPlace(original.Owner(), placement, links);
    // CopyTree entered each of the owner's components, so the lookup finds this one.
    return static_cast<Component&>(*links.at(&original));
}

SceneObject& Root() {
    return SceneGraph::SceneRoot();
}

SceneObject* FindTagged(std::string_view tag) {
    SceneObject* first = nullptr;
    const auto look = [&](SceneObject& object) {
        // The walk goes on after a match, so the test of `first` keeps the earliest.
        if (!first && object.Tag() == tag) first = &object;
    };
    Root().ForEachBelow(look, Search::Active);
    return first;
}

int ObjectCount() {
    int count = 0;
    for (SceneObject* top : Root().Children()) top->ForEachBelow([&](SceneObject&) { ++count; });
    return count;
}

}  // namespace Scene
