/*
 * Hands out glyph pictures by face, glyph, size and outline, drawing each on its first request. On
 * a miss, Draw rasterises into a scratch image, MakeRoom settles the spot and Write copies the
 * picture to the newest page, followed by a dilated copy if there is an outline. MakeRoom and
 * Write share the position x, y, so room has to be made before anything is written. Trim drops all
 * pages together and raises the generation, because entries hold plain pointers to them.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <memory_resource>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/text/FontFace.h"

namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMostPages = 4;
/// Keeps filtering from reaching a neighbour.
constexpr int kGap = 2;
/// Room for the entries of a few thousand glyphs, so that a new digit in the middle of play allocates nothing.
constexpr size_t kEntryBytes = 256 * 1024;
// A starting capacity for the scratch buffers, not a limit on glyph size.
constexpr size_t kLargeGlyphTexels = 256 * 256;

/// Grows a shape by `radius` texels all round, by stamping a soft disc on each texel of its edge.
void Dilate(const GlyphImage& shape, int radius, GlyphImage& grown) {
    grown.width = shape.width + 2 * radius;
    grown.height = shape.height + 2 * radius;
    grown.left = shape.left - radius;
    grown.top = shape.top + radius;
    grown.pixels.assign(static_cast<size_t>(grown.width * grown.height), 0);

    const int side = 2 * radius + 1;
    static std::vector<int> disc;
    disc.reserve(kLargeGlyphTexels / 16);
    disc.clear();
    for (int y = -radius; y <= radius; ++y) {
        // Distance to the rim times 255, negative beyond it. With radius 2, the offset (1, 2)
        // gives -60, so a full texel of 255 leaves 195 there.
        for (int x = -radius; x <= radius; ++x) disc.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
    }

    const auto coverage = [&](int x, int y) -> int {
        const bool inside = x >= 0 && y >= 0 && x < shape.width && y < shape.height;
        return inside ? shape.pixels[static_cast<size_t>(y * shape.width + x)] : 0;
    };
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int here = coverage(x, y);
            if (here == 0) continue;
            // The shape sits `radius` texels in from the corner of `grown`, so a disc centred on
            // (x, y) has its top left at that same (x, y) in `grown`.
            uint8_t* corner = grown.pixels.data() + y * grown.width + x;
            corner[radius * grown.width + radius] = 255;
            // A texel with four full neighbours is inside the shape and needs no disc. Texels
            // beyond the image count as 0, so those on its border are always stamped.
            if (std::min({coverage(x - 1, y), coverage(x + 1, y), coverage(x, y - 1), coverage(x, y + 1)}) == 255) {
                continue;
            }
            for (int row = 0; row < side; ++row) {
                uint8_t* texels = corner + row * grown.width;
                const int* reach = disc.data() + row * side;
                for (int i = 0; i < side; ++i) {
                    // The old value is the lower bound, so overlapping discs keep the stronger
                    // coverage.
                    texels[i] = static_cast<uint8_t>(std::clamp<int>(reach[i] + here, texels[i], 255));
                }
            }
        }
    }
}

class Atlas {
public:
    Atlas() {
        shape.pixels.reserve(kLargeGlyphTexels);
        grown.pixels.reserve(kLargeGlyphTexels);
    }

    GlyphAtlas::Entry Find(FontFace& face, uint32_t glyph, int size, int outline) {
        const auto [found, isNew] = entries.try_emplace({&face, glyph, size, outline});
        // Blank results are stored too, so a space is rasterised only once.
        if (isNew) found->second = Draw(face, glyph, size, outline);
        return found->second;
    }

    size_t PageCount() const { return pages.size(); }

private:
    GlyphAtlas::Entry Draw(FontFace& face, uint32_t glyph, int size, int outline) {
        face.Rasterise(glyph, static_cast<float>(size), shape);
        // Room for both pictures side by side: a 20 by 30 glyph with an outline of 3 asks for 50
        // by 38.
        const int width = shape.width + kGap + (outline > 0 ? shape.width + 2 * outline + kGap : 0);
        const int height = shape.height + 2 * outline + kGap;
        if (shape.width == 0 || std::max(width, height) + kGap > kPageSize) return {};

        // Asked for once for both pictures, since an entry has a single texture and they must
        // share a page.
        MakeRoom(width, height);
        GlyphAtlas::Entry entry{pages.back().get(), Write(shape), {}};
        if (outline > 0) {
            Dilate(shape, outline, grown);
            entry.outline = Write(grown);
        }
        return entry;
    }

    /// Pictures go along shelves; one that does not fit begins the next shelf, or the next page.
    void MakeRoom(int width, int height) {
        if (x + width > kPageSize) {
            // A new shelf starts below the tallest picture of the last one.
            x = kGap;
            y += std::exchange(shelfHeight, 0);
        }
        if (pages.empty() || y + height > kPageSize) {
            pages.push_back(std::make_unique<Texture>(kPageSize, kPageSize));
            x = y = kGap;
            shelfHeight = 0;
        }
        shelfHeight = std::max(shelfHeight, height);
    }

    /// The picture takes in one clear texel all round, which keeps its edges smooth.
    GlyphAtlas::Picture Write(const GlyphImage& image) {
        pages.back()->WriteCoverage({x, y, image.width, image.height}, image.pixels);
        const float width = static_cast<float>(image.width + 2);
        const float height = static_cast<float>(image.height + 2);
        const float left = static_cast<float>(x - 1);
        const float top = static_cast<float>(y - 1);
        x += image.width + kGap;
        // Rows run down from the top while bounds have y up, so uv starts at the lower edge with a
        // negative height.
        return {{static_cast<float>(image.left - 1), static_cast<float>(image.top + 1) - height, width, height},
                {left / kPageSize, (top + height) / kPageSize, width / kPageSize, -height / kPageSize}};
    }

    // Declared before `entries`, so that it outlives the map whose nodes it holds.
    std::pmr::monotonic_buffer_resource memory{kEntryBytes};
    std::pmr::map<std::tuple<FontFace*, uint32_t, int, int>, GlyphAtlas::Entry> entries{&memory};
    std::vector<std::unique_ptr<Texture>> pages;
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    GlyphImage shape;
    GlyphImage grown;
};

std::unique_ptr<Atlas> atlas;
uint32_t generation = 1;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(FontFace& face, uint32_t glyph, int size, int outline) {
    if (!atlas) atlas = std::make_unique<Atlas>();
    return atlas->Find(face, glyph, size, outline);
}

void GlyphAtlas::Trim() {
    if (!atlas || atlas->PageCount() <= kMostPages) return;
    atlas.reset();
    ++generation;
}

uint32_t GlyphAtlas::Generation() {
    return generation;
}
