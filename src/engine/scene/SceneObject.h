#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/base/Ref.h"
#include "engine/math/Matrix.h"
#include "engine/scene/Layer.h"

class Component;
template <class T>
unsigned IdleHooksOf();

/// What stays as it is when an object changes parent.
enum class Keep { Local, World };

/// Whether a search also looks at objects that are switched off.
enum class Search { Active, IncludeInactive };

/// A named, placed node of the scene or of a template, which carries components. `Scene::Create` and `Scene::Copy`
/// make one.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    static void Describe(TypeInfo<SceneObject>& type);

    const std::string& Name() const { return name; }
    void SetName(std::string_view value) { name = value; }

    /// The names from the root down, as in "Interface/Canvas/Pause".
    std::string Path() const;
    std::string ToString() const override { return Path(); }

    Layer OwnLayer() const { return layer; }
    void SetLayer(Layer value);
    std::string_view Tag() const { return tag; }
    void SetTag(std::string_view value) { tag = Layers::Tag(value); }

    // Activation

    /// The object's own switch.
    bool IsActive() const { return active; }

    /// Whether it and all above it are switched on. A template never is.
    bool IsActiveInScene() const { return activeInScene; }

    /// Wake, enable and disable hooks run before this returns.
    void SetActive(bool value);

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    void DestroyNow();

    // Hierarchy

    /// Null at the top of the scene or of a template.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    void SetParent(SceneObject* newParent, Keep keep);

    /// Good until the children change.
    std::span<SceneObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const;

    /// Follows a path such as "Body/Tail" or "../Title"; null when it leads nowhere.
    SceneObject* FindChild(std::string_view path) const;

    int SiblingIndex() const { return siblingIndex; }

    /// An index past the end makes it the last child.
    void SetSiblingIndex(int index);

    /// Visits the object, then all below it, depth first. `visit` must leave the hierarchy as it is.
    void ForEachBelow(FunctionRef<void(SceneObject&)> visit, Search search = Search::IncludeInactive);

    // Placement. Angles are degrees; see `Matrix::Rotation`.

    Vec3 LocalPosition() const { return position; }
    Vec3 LocalAngles() const { return angles; }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalAngles(Vec3 value);
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return WorldMatrix().origin; }
    void SetPosition(Vec3 value);

    /// The turn of the object and all above it, each angle in [0, 360).
    Vec3 Angles() const;
    void SetAngles(Vec3 value);

    /// The product of the scales from the root down.
    Vec3 Scale() const;

    /// Moves along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }

    /// Turns about the object's own axes, or the world's.
    void Turn(Vec3 degrees);
    void TurnInWorld(Vec3 degrees);

    /// From the object's space to the world, worked out only when something moved.
    const Matrix& WorldMatrix() const {
        if (moved) UpdateWorldMatrix();
        return world;
    }

    // Components

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// Adds a component with its default fields. It wakes at once when the object is active in the scene.
    template <class T>
    T& Add() {
        T* component = new T();
        Attach(component, IdleHooksOf<T>());
        return *component;
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// `Find`, raising an error that names the object when there is none.
    template <class T>
    T& Require() const {
        T* found = Find<T>();
        if (!found) RaiseMissing(typeid(T));
        return *found;
    }

    /// The first `T` on this object or above it.
    template <class T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindAbove<T>();
    }

    /// The first `T` on this object or below it, depth first. The object's own switch is not looked at.
    template <class T>
    T* FindBelow(Search search = Search::Active) const {
        if (T* found = Find<T>()) return found;
        for (const SceneObject* child : children) {
            if (search == Search::Active && !child->active) continue;
            if (T* found = child->FindBelow<T>(search)) return found;
        }
        return nullptr;
    }

    /// Every `T` that `FindBelow` would come across, in that order.
    template <class T>
    std::vector<Ref<T>> FindAllBelow(Search search = Search::Active) {
        std::vector<Ref<T>> all;
        const auto collect = [&](SceneObject& object) {
            for (const auto& component : object.components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
            }
        };
        ForEachBelow(collect, search);
        return all;
    }

    /// Calls the method of that name on every component that lists one; false when none does.
    bool CallByName(std::string_view method);

private:
    friend class Component;
    friend class SceneGraph;

    explicit SceneObject(std::string_view name) : name(name) {}

    void Attach(Component* component, unsigned idleHooks);
    [[noreturn]] void RaiseMissing(const std::type_info& type) const;

    void MarkMoved();
    void UpdateWorldMatrix() const;

    // What every frame touches comes first.
    mutable bool moved = true;
    mutable bool turned = true;
    bool active = true;
    bool activeInScene = false;
    bool awaitsHooks = false;
    bool dying = false;
    Layer layer;
    int siblingIndex = 0;
    SceneObject* parent = nullptr;
    Component* moveWatchers = nullptr;
    std::vector<SceneObject*> children;
    Vec3 position;
    Vec3 angles;
    Vec3 scale = Vec3::All(1);
    mutable Vec2 heading{1, 0};  ///< The cosine and sine of the z angle, unless `turned`.
    mutable Matrix world;

    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string_view tag;
};

// The searches above need the whole of `Component`, which in turn needs the class above.
#include "engine/scene/Component.h"
