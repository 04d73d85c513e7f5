#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

class JsonReader;

/// A rectangle tied to its parent's by two anchors. It sets its object's local x and y whenever it or the parent's
/// rectangle changes; a position given to the object directly holds until then. All lengths are canvas units.
class AnchoredRect : public Component {
public:
    static void Describe(TypeInfo<AnchoredRect>& type);

    /// The corners the rectangle hangs from, as fractions of the parent's from its bottom left.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);

    /// The point of the rectangle that the object's origin sits on, as a fraction of its size.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);

    /// What is added to the span between the anchors: the size itself when they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// The size as laid out. Never stale: asking brings the layout up to date.
    Vec2 Size();
    /// Picks the size delta that gives this size, whatever the anchors.
    void SetSize(Vec2 value);
    /// The rectangle in its object's own space.
    Rect LocalRect();
    /// The box around it in screen pixels from the bottom left.
    Rect ScreenRect();

    /// Brings the layout up to date inside a parent's rectangle, and returns the rectangle in its own space.
    const Rect& LayOut(const Rect& parentRect);

private:
    void OnEnable() override;
    void OnDisable() override { showing = false; }

    void ReadFields(const JsonReader& json);
    Rect ParentRect();
    void Change(Vec2& field, Vec2 value);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;

    Rect laidOutIn;
    Rect localRect;
    bool dirty = true;
    /// Until it shows, changes wait: its parents may not be there yet.
    bool showing = false;
};
