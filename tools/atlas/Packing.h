#pragma once

#include <span>
#include <vector>

#include "Bitmap.h"

/// One page of packed rectangles.
struct PackedPage {
    int width = 0, height = 0;
    std::vector<std::size_t> members;  ///< Indices into the packed rectangles.
};

/// Gives each rectangle a position on one of as few pages as it can. Pages are at most `side` texels
/// each way, unless a single rectangle is larger.
std::vector<PackedPage> Pack(std::span<TexelRect> rects, int side);
