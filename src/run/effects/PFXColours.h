#pragma once

#include "engine/math/Color.h"

template <class T>
class TypeInfo;

/// The two ends of a range of particle colours. A fully transparent end leaves the effect's own.
struct PFXColours {
    static void Describe(TypeInfo<PFXColours>& type);

    Color minCol, maxCol;
};
