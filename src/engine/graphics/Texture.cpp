/*
 * Holds texels in memory for run-time textures and just a description for atlas pages. Both kinds
 * of write pass through `MarkChanged`, which checks the region and widens one pending rectangle
 * that `TakeChanges` later hands over and clears.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::size_t kBytesPerTexel = 4;

std::uint32_t NextId() {
    static std::uint32_t last = 0;
    return ++last;
}

}  // namespace

Texture::Texture(int width, int height)
    : id(NextId()), width(width), height(height), texels(std::size_t(width) * height * kBytesPerTexel) {}

// Leaves `texels` empty, which is how `MarkChanged` knows to refuse writes to a page.
Texture::Texture(std::string file, int width, int height, int levels, bool repeats)
    : id(NextId()), file(std::move(file)), width(width), height(height), levels(levels), repeats(repeats) {}

Texture::~Texture() {
    Destroyed().Raise(id);
}

Event<std::uint32_t>& Texture::Destroyed() {
    // Never freed, since textures kept by other statics go after it as the process ends.
    static auto* const destroyed = new Event<std::uint32_t>();
    return *destroyed;
}

void Texture::Write(Region region, std::span<const std::uint8_t> rgba) {
    // Comes first, so a write that does not fit throws before a byte is touched.
    MarkChanged(region, rgba.size() / kBytesPerTexel);
    const std::size_t rowBytes = region.width * kBytesPerTexel;
    for (int row = 0; row < region.height; ++row) {
        std::copy_n(rgba.data() + row * rowBytes, rowBytes, TexelAt(region.x, region.y + row));
    }
}

void Texture::WriteCoverage(Region region, std::span<const std::uint8_t> coverage) {
    MarkChanged(region, coverage.size());
    for (int row = 0; row < region.height; ++row) {
        std::uint8_t* texel = TexelAt(region.x, region.y + row);
        for (const std::uint8_t value : coverage.subspan(std::size_t(row) * region.width, region.width)) {
            // One value in all four bytes is white premultiplied by its coverage. The fill returns
            // the start of the next texel.
            texel = std::fill_n(texel, kBytesPerTexel, value);
        }
    }
}

Texture::Region Texture::TakeChanges() const {
    return std::exchange(changed, {});
}

std::uint8_t* Texture::TexelAt(int x, int y) {
    // In a texture 8 wide, texel (2, 1) starts at byte (8 + 2) * 4 = 40.
    return texels.data() + (std::size_t(y) * width + x) * kBytesPerTexel;
}

void Texture::MarkChanged(Region region, std::size_t texelsGiven) {
    const bool inside = region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
                        region.x + region.width <= width && region.y + region.height <= height;
    if (texels.empty() || !inside || texelsGiven < std::size_t(region.width) * region.height) {
        throw std::out_of_range("a write does not fit its texture");
    }
    // Without this, the empty rectangle at the origin would stretch the first region back to (0,
    // 0).
    if (changed.width == 0) changed = region;
    // The far edges must be found before x and y move. Spans 2 to 5 and 10 to 14 join as x 2,
    // width 12, including the untouched texels between.
    const int right = std::max(changed.x + changed.width, region.x + region.width);
    const int top = std::max(changed.y + changed.height, region.y + region.height);
    changed.x = std::min(changed.x, region.x);
    changed.y = std::min(changed.y, region.y);
    changed.width = right - changed.x;
    changed.height = top - changed.y;
}
