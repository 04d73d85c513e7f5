#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/math/Rect.h"

class Camera;

/// The root of the interface. It covers the screen, centred on its object, and sizes its orthographic camera so that
/// one canvas unit is one unit of the world.
class Canvas : public Drawable {
public:
    static void Describe(TypeInfo<Canvas>& type);

    /// The canvas that has started, or null. A scene has one.
    static Canvas* Current();

    /// The size that the screens are designed at.
    Vec2 ReferenceSize() const { return referenceSize; }
    void SetReferenceSize(Vec2 value) { referenceSize = value; }

    /// Which side of the reference size spans the screen: 0 its width, 1 its height.
    void SetMatch(float value) { match = value; }

    /// Screen pixels to a canvas unit; 2 on a screen 1080 wide.
    float ScaleFactor() const;
    /// The screen's size in canvas units.
    Vec2 Size() const;
    Rect LocalRect() const { return Rect::Around({}, Size()); }

    /// Converts between the world and screen pixels from the bottom left.
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;

    /// The upright box in screen pixels around a rectangle in an object's own space.
    Rect ScreenBox(const SceneObject& object, const Rect& rect) const;

    void Draw(DrawList& list, const View& view) override;
    bool DrawsDescendants() const override { return true; }

private:
    void OnStart() override;
    void OnLateFrame() override;

    void FitCamera();

    Ref<Camera> camera;
    Vec2 referenceSize{540, 960};
    float match = 0;
    /// Overrules `match` where it would crop the reference size, as in a window dragged wide.
    bool neverCrop = true;
};
