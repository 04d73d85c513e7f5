/*
 * Places rectangles on as few pages as a greedy search finds, using stb_rect_pack. Each round
 * tries several page widths on the rectangles still waiting, keeps the best and takes what was
 * placed off the list, until none is left. Positions are written back into the caller's
 * rectangles, and the pages refer to them by index.
 */
#include "Packing.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace {

/// Packs as many of the rectangles as fit, and answers the page that holds them.
PackedPage PackInto(std::vector<stbrp_rect>& rects, int width, int height) {
    // With one node for each texel of width, stb_rect_pack does not have to round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), int(rects.size()));

    PackedPage page;
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        // The page shrinks to what is used, whatever the size tried.
        page.width = std::max(page.width, rect.x + rect.w);
        page.height = std::max(page.height, rect.y + rect.h);
        page.members.push_back(rect.id);
    }
    return page;
}

/// Tries a range of widths and packs with the one that takes the most rectangles in the least area.
PackedPage PackTightly(std::vector<stbrp_rect>& rects, int side) {
    constexpr int kWidthStep = 64;
    // The page starts as wide as the widest rectangle and is at least as high as the highest, so
    // each round places at least one and `Pack` comes to an end. A rectangle larger than `side`
    // still gets a page. The list must not be empty.
    const int widest = std::ranges::max(rects, {}, &stbrp_rect::w).w;
    const int height = std::max<int>(side, std::ranges::max(rects, {}, &stbrp_rect::h).h);
    const auto merit = [&](int width) {
        const PackedPage page = PackInto(rects, width, height);
        // The count decides first, then the smaller area. On a tie the narrowest width wins.
        return std::pair(page.members.size(), -page.width * page.height);
    };
    // For a widest rectangle of 100 and a side of 300: 100, 164, 228 and 292.
    std::vector<int> widths{widest};
    while (widths.back() + kWidthStep <= side) widths.push_back(widths.back() + kWidthStep);
    // Each trial overwrites the positions, so the winner is packed again to leave its own.
    return PackInto(rects, std::ranges::max(widths, {}, merit), height);
}

}  // namespace

std::vector<PackedPage> Pack(std::span<TexelRect> rects, int side) {
    std::vector<stbrp_rect> waiting(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        waiting[i].id = int(i);
        waiting[i].w = stbrp_coord(rects[i].width);
        waiting[i].h = stbrp_coord(rects[i].height);
    }

    std::vector<PackedPage> pages;
    while (!waiting.empty()) {
        pages.push_back(PackTightly(waiting, side));
        // Rectangles not placed yet also get values here; the round that places them overwrites
        // these.
        for (const stbrp_rect& packed : waiting) {
            rects[packed.id].x = packed.x;
            rects[packed.id].y = packed.y;
        }
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return pages;
}
