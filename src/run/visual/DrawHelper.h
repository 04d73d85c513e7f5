#pragma once

#include "engine/scene/Component.h"

/// A marker with no behaviour.
class DrawHelper : public Component {};
