/*
 * Lays a rectangle out inside its parent's and puts the object's origin at the pivot. Setters go
 * through Change, which marks the layout dirty and, while the component shows, redoes it inside
 * the last known parent rectangle. LocalRect instead walks up to the nearest rectangle or canvas
 * for the present one. Both end in LayOut, which does nothing when neither the fields nor the
 * parent's rectangle changed.
 */
#include "engine/ui/AnchoredRect.h"

#include <algorithm>

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Canvas.h"

namespace {

struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Fractions run from the bottom left, so the top is y = 1. Equal corners pin the rectangle to a
// point; differing ones stretch it along that axis.
constexpr NamedAnchor kNamedAnchors[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-middle", {0, 0.5f}, {1, 0.5f}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-centre", {0.5f, 0}, {0.5f, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

}  // namespace

void AnchoredRect::Describe(TypeInfo<AnchoredRect>& type) {
    type.Property("anchorMin", &AnchoredRect::AnchorMin, &AnchoredRect::SetAnchorMin);
    type.Property("anchorMax", &AnchoredRect::AnchorMax, &AnchoredRect::SetAnchorMax);
    type.Property("pivot", &AnchoredRect::Pivot, &AnchoredRect::SetPivot);
    type.Property("position", &AnchoredRect::AnchoredPosition, &AnchoredRect::SetAnchoredPosition);
    type.Property("size", &AnchoredRect::SizeDelta, &AnchoredRect::SetSizeDelta);
    type.ReadsWith(&AnchoredRect::ReadFields);
}

// "anchor" and "margins" are shorthands for the other fields.
void AnchoredRect::ReadFields(const JsonReader& json) {
    json.AllowOnly({"anchor", "anchorMin", "anchorMax", "pivot", "position", "size", "margins"});
    // The named anchor is applied first, so that anchorMin or anchorMax given beside it wins.
    if (const auto name = json.FindMember("anchor")) {
        const auto* anchor = std::ranges::find(kNamedAnchors, name->AsText(), &NamedAnchor::name);
        if (anchor == std::end(kNamedAnchors)) name->Fail("names no anchor");
        anchorMin = anchor->min;
        anchorMax = anchor->max;
    }
    const auto read = [&](std::string_view name, Vec2& field) {
        if (const auto member = json.FindMember(name)) field = ReadAs<Vec2>(*member);
    };
    read("anchorMin", anchorMin);
    read("anchorMax", anchorMax);
    read("pivot", pivot);
    read("position", anchoredPosition);
    read("size", sizeDelta);
    // Margins come last because they need the final pivot, and they replace position and size.
    // With margins 10, 20, 30, 40 and a pivot of 0.5, the size delta is (-40, -60) and the
    // position (10, 40) + (-20, -30) = (-10, 10).
    if (const auto member = json.FindMember("margins")) {
        const auto [left, top, right, bottom] = ReadAs<std::array<float, 4>>(*member);
        sizeDelta = -Vec2(left + right, top + bottom);
        anchoredPosition = Vec2(left, bottom) + sizeDelta * pivot;
    }
    // The fields were written without Change, so the layout is marked by hand.
    dirty = true;
}

void AnchoredRect::SetAnchorMin(Vec2 value) {
    Change(anchorMin, value);
}

void AnchoredRect::SetAnchorMax(Vec2 value) {
    Change(anchorMax, value);
}

void AnchoredRect::SetAnchors(Vec2 min, Vec2 max) {
    // The first corner is stored without laying out, so that both change in a single layout.
    dirty |= anchorMin != min;
    anchorMin = min;
    Change(anchorMax, max);
}

void AnchoredRect::SetPivot(Vec2 value) {
    Change(pivot, value);
}

void AnchoredRect::SetAnchoredPosition(Vec2 value) {
    Change(anchoredPosition, value);
}

void AnchoredRect::SetSizeDelta(Vec2 value) {
    Change(sizeDelta, value);
}

Vec2 AnchoredRect::Size() {
    return LocalRect().Size();
}

void AnchoredRect::SetSize(Vec2 value) {
    // Solves LayOut's sum for the delta: in a parent 200 wide with anchors at 0 and 1, a width of
    // 150 needs a delta of -50.
    SetSizeDelta(value - ParentRect().Size() * (anchorMax - anchorMin));
}

Rect AnchoredRect::LocalRect() {
    return LayOut(ParentRect());
}

Rect AnchoredRect::ScreenRect() {
    const Canvas* canvas = Owner().FindAbove<Canvas>();
    return canvas ? canvas->ScreenBox(Owner(), LocalRect()) : Rect();
}

const Rect& AnchoredRect::LayOut(const Rect& parentRect) {
    if (!dirty && parentRect == laidOutIn) return localRect;
    dirty = false;
    laidOutIn = parentRect;

    // Along one axis, with a parent from 0 to 200, anchors 0.25 and 0.75, delta 20, pivot 0.5 and
    // position 5: the span is 100, the size 120 and the origin 50 + 50 + 5 = 105. The local
    // rectangle starts at -60, so it covers 45 to 165 in the parent.
    const Vec2 span = parentRect.Size() * (anchorMax - anchorMin);
    const Vec2 size = span + sizeDelta;
    const Vec2 origin = parentRect.Min() + parentRect.Size() * anchorMin + span * pivot + anchoredPosition;
    Owner().SetLocalPosition(Vec3(origin, Owner().LocalPosition().z));
    return localRect = {-size * pivot, size};
}

void AnchoredRect::OnEnable() {
    showing = true;
    // Changes made while hidden only marked the layout, and the parent may differ by now, so it is
    // looked up afresh.
    LocalRect();
}

Rect AnchoredRect::ParentRect() {
    for (const SceneObject* above = Owner().Parent(); above; above = above->Parent()) {
        // Asking a rectangle above makes it ask its own parent in turn, so the whole chain is
        // current before this one is laid out.
        if (auto* rect = above->Find<AnchoredRect>()) return rect->LocalRect();
        if (const auto* canvas = above->Find<Canvas>()) return canvas->LocalRect();
    }
    return {};
}

// The canvas notices a change in the parent when it draws, so the rectangle it last gave will do until then.
void AnchoredRect::Change(Vec2& field, Vec2 value) {
    dirty |= field != value;
    field = value;
    if (showing) LayOut(laidOutIn);
}
