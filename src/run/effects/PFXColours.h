#pragma once

#include "engine/math/Color.h"

template <class T>
class TypeInfo;

/// The range of colours that one emitter of an effect is given.
struct PFXColours {
    static void Describe(TypeInfo<PFXColours>& type);

    Color minCol{1, 1, 1, 1};
    Color maxCol{1, 1, 1, 1};
};
