/*
 * Goes down the active objects below a canvas, parents before children, and hands their widgets,
 * drawables and controls to the Visit overrides. Walk passes over an object's components twice:
 * first to work out its Place, then to visit with the finished one, so the order of layout and
 * drawing components does not matter. Place is passed by value, so what an object changes reaches
 * its descendants but not its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/device/Display.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace {

enum class Role { None, Rect, Group, Row, ScrollView, Button, Control, Widget, Drawable };

// The first match wins. ScrollView and Button come before Control because they are controls too
// and would otherwise lose their own roles.
Role FindRole(const Component* component) {
    if (dynamic_cast<const AnchoredRect*>(component)) return Role::Rect;
    if (dynamic_cast<const CanvasGroup*>(component)) return Role::Group;
    if (dynamic_cast<const RowLayout*>(component)) return Role::Row;
    if (dynamic_cast<const ScrollView*>(component)) return Role::ScrollView;
    if (dynamic_cast<const Button*>(component)) return Role::Button;
    if (dynamic_cast<const Control*>(component)) return Role::Control;
    if (dynamic_cast<const Widget*>(component)) return Role::Widget;
    if (dynamic_cast<const Drawable*>(component)) return Role::Drawable;
    return Role::None;
}

/// Casting every component in every frame would be most of a walk's cost, so the answer is kept for each class.
Role RoleOf(const Component& component) {
    struct Known {
        const std::type_info* type = nullptr;
        Role role = Role::None;
    };
    // Each class has one possible slot. Two classes that share a slot push each other out, which
    // costs another FindRole but never gives a wrong role.
    static std::array<Known, 1021> known;

    // Tested outside the cache, since it differs between components of one class. A disabled group
    // thus neither fades nor blocks anything.
    if (!component.IsEnabled()) return Role::None;
    const std::type_info* type = &typeid(component);
    Known& slot = known[reinterpret_cast<uintptr_t>(type) % known.size()];
    if (slot.type != type) slot = {type, FindRole(&component)};
    return slot.role;
}

}  // namespace

void CanvasWalk::Run() {
    Place place;
    place.rect = canvas.LocalRect();
    for (SceneObject* child : canvas.Owner().Children()) {
        if (child->IsActive()) Walk(*child, place);
    }
}

void CanvasWalk::Walk(SceneObject& object, Place place) {
    bool clips = false;
    RowLayout* row = nullptr;
    for (const auto& component : object.Components()) {
        switch (RoleOf(*component)) {
            case Role::Rect: place.rect = static_cast<AnchoredRect&>(*component).LayOut(place.rect); break;
            case Role::Row: row = static_cast<RowLayout*>(component.get()); break;
            case Role::ScrollView: clips = true; break;
            case Role::Button: place.tint = place.tint * static_cast<Button&>(*component).Tint(); break;
            case Role::Group: {
                const auto& group = static_cast<CanvasGroup&>(*component);
                place.tint.a *= Clamp01(group.Alpha());
                place.blocksRays &= group.BlocksRays();
                // Passes over the whole subtree, including this object's own widgets and controls.
                if (!Enters(place)) return;
                break;
            }
            default: break;
        }
    }
    // Waits for the end of the loop, so that the row's rectangle replaces the anchored one
    // whichever component comes first.
    if (row) place.rect = row->Arrange();
    // Needs the final rectangle, and comes before the visits so that the object's own widgets are
    // clipped as well.
    if (clips && !Clip(object, place)) return;

    for (const auto& component : object.Components()) {
        switch (RoleOf(*component)) {
            case Role::Widget: Visit(static_cast<Widget&>(*component), place); break;
            case Role::Drawable: Visit(static_cast<Drawable&>(*component), place); break;
            case Role::ScrollView:
            case Role::Button:
            case Role::Control: Visit(static_cast<Control&>(*component), place); break;
            default: break;
        }
    }
    for (SceneObject* child : object.Children()) {
        if (child->IsActive()) Walk(*child, place);
    }
}

/// Narrows the clip to the object's rectangle; false when less than a pixel of the screen is left.
bool CanvasWalk::Clip(const SceneObject& object, Place& place) const {
    const Rect screen({}, Display::Size());
    const Rect shown = place.clip.value_or(screen).Intersection(canvas.ScreenBox(object, place.rect));
    // The clip stays unset while the whole screen shows.
    if (shown != screen) place.clip = shown;
    return shown.width >= 1 && shown.height >= 1;
}
