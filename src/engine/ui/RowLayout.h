#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

/// Sets the rectangles of its object's active children side by side, each at its own size, centred in its own.
class RowLayout : public Component {
public:
    static void Describe(TypeInfo<RowLayout>& type);

    /// Places the children and returns the row's own rectangle. The canvas does this as it draws.
    Rect Arrange();

private:
    float spacing = 0;
    /// Room before the first child and after the last.
    float padding = 0;
    /// Runs from top to bottom instead of from left to right.
    bool vertical = false;
    /// Makes the row's own rectangle as long as what it holds.
    bool fitContent = false;
};
