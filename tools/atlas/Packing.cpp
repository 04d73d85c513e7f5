#include "Packing.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace {

/// A width that makes the page roughly square and fits the widest rectangle.
int PageWidth(const std::vector<stbrp_rect>& waiting, int side) {
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& rect : waiting) {
        area += double(rect.w) * rect.h;
        widest = std::max<int>(widest, rect.w);
    }
    return std::max(widest, std::min(side, int(std::sqrt(area) * 1.05)));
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
        const int width = PageWidth(waiting, side);
        const int height = std::max<int>(side, std::ranges::max(waiting, {}, &stbrp_rect::h).h);
        std::vector<stbrp_node> nodes(width);
        stbrp_context context;
        stbrp_init_target(&context, width, height, nodes.data(), width);
        stbrp_pack_rects(&context, waiting.data(), int(waiting.size()));

        PackedPage& page = pages.emplace_back();
        for (const stbrp_rect& packed : waiting) {
            if (!packed.was_packed) continue;
            TexelRect& rect = rects[packed.id];
            rect.x = packed.x;
            rect.y = packed.y;
            page.width = std::max(page.width, rect.x + rect.width);
            page.height = std::max(page.height, rect.y + rect.height);
            page.members.push_back(packed.id);
        }
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return pages;
}
