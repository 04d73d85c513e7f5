#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

class AnchoredRect;
class ScrollView;

/// Makes the scroll view on its object, a row of the catalogue's characters, come to rest with one of them centred.
class ScrollSnap : public Component, public DragHandler {
public:
    static void Describe(TypeInfo<ScrollSnap>& type);

    /// Sets it up for a row `size` long with items `spacing` apart; `highestIndex` is the last item's. The content's
    /// anchored position is 0 when the row's middle is centred.
    void Init(float size, float spacing, int highestIndex, std::function<void(int)> onValueChange);

    /// Jumps to an item and reports it.
    void SetScrollPos(int id);

private:
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Routine WaitForSpeedThreshold();
    Routine MoveScrollToPosition(Vec2 end);
    void TrackCentredItem();
    Vec2 PositionOf(int id) const;

    /// How long the glide takes, in seconds, and the speed below which it begins, in canvas units a second.
    float lerpTime = 0.2f;
    float stoppingSpeed = 300;

    Ref<ScrollView> rect;
    Ref<AnchoredRect> content;
    float totalSize = 0;
    float intervals = 0;
    int numItems = 0;
    int currentPos = 0;
    std::function<void(int)> OnValueChange;
};
