/*
 * Holds one node of the scene tree: its switch, its place among its siblings and its placement.
 * The local position, angles and scale are stored, and the world values are worked out through the
 * parents. Setters mark the object and its branch as moved, and `WorldMatrix` rebuilds a marked
 * matrix when it is next read. Changes of parent or activation go through `SceneGraph`.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneGraph.h"

namespace {

constexpr Matrix kUnmoved;

bool IsFlat(Vec3 angles) {
    return angles.x == 0 && angles.y == 0;
}

Vec3 Wrapped(Vec3 angles) {
    return {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

}  // namespace

void SceneObject::Describe(TypeInfo<SceneObject>& type) {
    type.Property("active", &SceneObject::IsActive, &SceneObject::SetActive);
    type.Property("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
    type.Property("angles", &SceneObject::LocalAngles, &SceneObject::SetLocalAngles);
    type.Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale);
    type.Method("SetActive", &SceneObject::SetActive);
}

SceneObject::~SceneObject() {
    // A parent owns its children through plain pointers, so the whole branch goes with it, before
    // its own components do.
    for (SceneObject* child : children) delete child;
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    // While `awaitsHooks` is set, even an unchanged value goes on to `Refresh`.
    if (value == active && !awaitsHooks) return;
    active = value;
    SceneGraph::Refresh(*this);
}

void SceneObject::Destroy() {
    SceneGraph::DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    SceneGraph::Destroy(*this);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    SceneObject& target = newParent ? *newParent : SceneGraph::SceneRoot();
    if (&target == parent) return;
    if (IsDestroyed() || target.IsDestroyed()) {
        throw ArgumentError("'{}' cannot be put below '{}': one of them is destroyed", Path(), target.Path());
    }
    // Starts at the target itself, so it refuses the object and everything below it. A loop in the
    // tree would make the recursive walks endless.
    for (const SceneObject* above = &target; above; above = above->parent) {
        if (above == this) throw ArgumentError("'{}' cannot be put below itself", Path());
    }

    // Read before `Reparent`, because all three depend on the parents above.
    const Vec3 worldPosition = Position();
    const Vec3 worldAngles = Angles();
    const Vec3 worldScale = Scale();
    SceneGraph::Reparent(*this, target);
    if (keep == Keep::World) {
        // Local scale is the old world scale over the new parent's: 6 below a parent of 2 becomes
        // 3.
        const Vec3 above = target.Scale();
        SetPosition(worldPosition);
        SetAngles(worldAngles);
        SetLocalScale({Ratio(worldScale.x, above.x), Ratio(worldScale.y, above.y), Ratio(worldScale.z, above.z)});
    }
    SceneGraph::Refresh(*this);
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw ArgumentError("'{}' has no child {}", Path(), index);
    return *children[index];
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    auto* object = const_cast<SceneObject*>(this);
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Drops the step and its slash; the last step has no slash, hence the cap. "Body/Tail"
        // loses 5 characters, then 4. An empty path gives the object itself.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            object = object->parent;
        } else if (step != ".") {
            const auto found = std::ranges::find(object->children, step, &SceneObject::name);
            object = found == object->children.end() ? nullptr : *found;
        }
    }
    return object;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    // The object comes out first, so `index` counts among the others. In A, B, C, moving A to 2
    // gives B, C, A. `siblingIndex` must match the real position here, which is why `Renumber`
    // follows.
    siblings.erase(siblings.begin() + siblingIndex);
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
    SceneGraph::Renumber(*parent);
}

void SceneObject::ForEachBelow(FunctionRef<void(SceneObject&)> visit, Search search) {
    visit(*this);
    for (SceneObject* child : children) {
        if (child->active || search == Search::IncludeInactive) child->ForEachBelow(visit, search);
    }
}

void SceneObject::SetLayer(Layer value) {
    if (value == layer) return;
    layer = value;
    for (const auto& component : components) component->OnLayerChanged();
}

void SceneObject::SetLocalPosition(Vec3 value) {
    if (value == position) return;
    position = value;
    MarkMoved();
}

void SceneObject::SetLocalAngles(Vec3 value) {
    if (value == angles) return;
    angles = value;
    // Only a new angle makes `heading` stale, so a plain move needs no new sine and cosine.
    turned = true;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (value == scale) return;
    scale = value;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 value) {
    // Directly below the topmost node, the value is stored as it is, which relies on that node
    // being unplaced.
    SetLocalPosition(Parent() ? parent->WorldMatrix().Inverse().Point(value) : value);
}

// Nearly everything turns about z alone, and such turns simply add up.
Vec3 SceneObject::Angles() const {
    if (!parent) return {};
    const Vec3 above = parent->Angles();
    // A parent at 350 and a child at 30 add up to 380, which wraps to 20.
    if (above == Vec3() || (IsFlat(above) && IsFlat(angles))) return Wrapped(above + angles);
    return (Matrix::Rotation(above) * Matrix::Rotation(angles)).Angles();
}

void SceneObject::SetAngles(Vec3 value) {
    const Vec3 above = parent ? parent->Angles() : Vec3();
    // Undoes the sum in `Angles`: asking for 20 below a parent at 350 stores -330, and the two add
    // up to 20 again.
    if (above == Vec3() || (IsFlat(above) && IsFlat(value))) return SetLocalAngles(value - above);
    SetLocalAngles((Matrix::Rotation(above).Inverse() * Matrix::Rotation(value)).Angles());
}

Vec3 SceneObject::Scale() const {
    return parent ? parent->Scale() * scale : scale;
}

void SceneObject::Turn(Vec3 degrees) {
    if (IsFlat(degrees)) return SetLocalAngles(Wrapped(angles + degrees));
    // Multiplying on the right turns about the object's own axes; `TurnInWorld` multiplies on the
    // left for the world's.
    SetLocalAngles((Matrix::Rotation(angles) * Matrix::Rotation(degrees)).Angles());
}

void SceneObject::TurnInWorld(Vec3 degrees) {
    SetAngles((Matrix::Rotation(degrees) * Matrix::Rotation(Angles())).Angles());
}

// An object that is marked has only marked ones below it, so the walk can stop there.
void SceneObject::MarkMoved() {
    if (moved) return;
    moved = true;
    // Watchers hear of the first move only, until the world matrix is read again and clears the
    // mark.
    for (Component* watcher = moveWatchers; watcher; watcher = watcher->nextMoveWatcher) watcher->OnMoved();
    for (SceneObject* child : children) child->MarkMoved();
}

void SceneObject::UpdateWorldMatrix() const {
    if (turned) heading = angles.z == 0 ? Vec2(1, 0) : Vec2(1, 0).Turned(angles.z);
    turned = moved = false;

    // Asking the parent first also clears the marks above, so a clean object never sits below a
    // marked one. `MarkMoved` relies on that when it stops early.
    const Matrix& above = parent ? parent->WorldMatrix() : kUnmoved;
    if (!IsFlat(angles)) {
        world = above * Matrix::Placement(position, angles, scale);
        return;
    }
    // With z alone, only right and up mix. At 90 degrees `heading` is (0, 1), so right becomes the
    // parent's up, and up the reverse of its right.
    world.right = (above.right * heading.x + above.up * heading.y) * scale.x;
    world.up = (above.up * heading.x - above.right * heading.y) * scale.y;
    world.forward = above.forward * scale.z;
    world.origin = above.Point(position);
}

void SceneObject::Attach(Component* component, unsigned idleHooks) {
    // A type that content cannot name has no table of its own until now, and learns its hooks from the code.
    const Type& type = Types::Of(*component);
    type.idleHooks = idleHooks;
    SceneGraph::AddComponent(*this, std::unique_ptr<Component>(component), type);
    SceneGraph::Wake(*component);
    SceneGraph::Switch(*component);
}

void SceneObject::RaiseMissing(const std::type_info& type) const {
    throw Error("'{}' has no {} component", Path(), Type(type).Name());
}

bool SceneObject::CallByName(std::string_view method) {
    bool called = false;
    // Goes by index and reads the size each time, since a called method may add components and so
    // move the list.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (const MethodEntry* entry = components[i]->OwnType().FindMethod(method)) {
            entry->call(*components[i], nullptr);
            called = true;
        }
    }
    return called;
}
