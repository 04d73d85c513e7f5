/*
 * Lines up the active children that have an `AnchoredRect` in two passes: the first adds up their
 * length, the second places them from one end. Only positions and anchors along the row change;
 * those across it stay as they were.
 */
#include "engine/ui/RowLayout.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/AnchoredRect.h"

void RowLayout::Describe(TypeInfo<RowLayout>& type) {
    type.Field("spacing", &RowLayout::spacing);
    type.Field("padding", &RowLayout::padding);
    type.Field("vertical", &RowLayout::vertical);
    type.Field("fitContent", &RowLayout::fitContent);
}

Rect RowLayout::Arrange() {
    const auto forEachItem = [this](auto visit) {
        for (const SceneObject* child : Owner().Children()) {
            if (auto* item = child->IsActive() ? child->Find<AnchoredRect>() : nullptr) visit(*item);
        }
    };
    const Vec2 along = vertical ? Vec2(0, 1) : Vec2(1, 0);
    const Vec2 across = Vec2(1, 1) - along;
    const Vec2 middle(0.5f, 0.5f);

    // One gap fewer than items: three of length 10 with spacing 2 give -2 + 3 * 12 = 34, and their
    // centres land at -12, 0 and 12.
    float length = -spacing;
    forEachItem([&](const AnchoredRect& item) { length += Dot(item.SizeDelta(), along) + spacing; });

    const Vec2 forward = vertical ? -along : along;
    float reached = -length / 2;
    forEachItem([&](AnchoredRect& item) {
        const float itemLength = Dot(item.SizeDelta(), along);
        // Anchored to a single point along the row, an item is as long as its size delta, whatever
        // the row's length.
        item.SetAnchors(item.AnchorMin() * across + middle * along, item.AnchorMax() * across + middle * along);
        // The position is that of the pivot, so a pivot at 0 on an item of length 10 moves it back
        // by 5 from the centre.
        item.SetAnchoredPosition(item.AnchoredPosition() * across + forward * (reached + itemLength / 2) +
                                 (item.Pivot() - middle) * along * itemLength);
        reached += itemLength + spacing;
    });

    auto& own = Owner().Require<AnchoredRect>();
    // An empty row has length `-spacing`, which counts as 0 here and leaves just the padding.
    if (fitContent) own.SetSizeDelta(own.SizeDelta() * across + along * (std::max(length, 0.0f) + 2 * padding));
    return own.LocalRect();
}
