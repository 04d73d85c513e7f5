#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"

/// What happens when the pager turns to or from the page on this object. The page's own screen events cannot tell:
/// they fire for its neighbours too.
class SwipePage : public Component {
public:
    static void Describe(TypeInfo<SwipePage>& type);

    WiredEvent onCurrent;
    WiredEvent onLeft;
};
