#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "run/chunks/Vec2Int.h"

/// One tile of a background set.
class BackgroundKit : public Component {
public:
    static void Describe(TypeInfo<BackgroundKit>& type);

    /// The tile's size, which is also the spacing of its grid.
    Vec2 Size() const { return backgroundRect.Size(); }
    /// The left and bottom edges are inside.
    bool CheckPointInRect(Vec2 worldPoint) const;

    /// The cell that it fills.
    Vec2Int location;

private:
    void OnLoaded() override;

    /// Its x and y shift the tile's area, which is otherwise centred on the object.
    Rect backgroundRect;
};
