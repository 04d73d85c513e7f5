#pragma once

#include "engine/scene/Component.h"

/// A marker without data or behaviour.
class Framerate : public Component {};
