#pragma once

#include "engine/scene/Component.h"

/// Clips the drawing and the taps of everything below it to the upright box around its rectangle.
class Mask : public Component {};
