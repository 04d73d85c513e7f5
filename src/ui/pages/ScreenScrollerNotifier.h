#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

/// Holds the pages still while a control inside one of them is pressed or dragged.
class ScreenScrollerNotifier : public Component, public PointerHandler, public DragHandler {
public:
    static void Describe(TypeInfo<ScreenScrollerNotifier>& type);

private:
    void OnPress(const PointerEvent&) override { AllowSwiping(false); }
    void OnRelease(const PointerEvent&) override { AllowSwiping(true); }
    void OnBeginDrag(const PointerEvent&) override { AllowSwiping(false); }
    void OnEndDrag(const PointerEvent&) override { AllowSwiping(true); }

    void AllowSwiping(bool allowed) const;

    bool disableOnDrag = false;
};
