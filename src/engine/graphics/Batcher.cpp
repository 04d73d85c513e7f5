/*
 * Sorts the commands of a draw list into batches, then copies their indices batch by batch so that
 * each batch is one continuous run. The indices still refer to the vertices of the list, which are
 * not copied.
 */
#include "engine/graphics/Batcher.h"

#include <limits>

void Batcher::Build(const DrawList& list) {
    placed.clear();
    batches.clear();
    blurredBatches = 0;
    for (const DrawList::Command& command : list.Commands().first(list.BlurredCommands())) Place(list, command);
    // From here on this is the lowest batch that `Place` may choose, so nothing drawn after the
    // blur joins a blurred batch.
    blurredBatches = batches.size();
    for (const DrawList::Command& command : list.Commands().subspan(list.BlurredCommands())) Place(list, command);
    GatherIndices(list);
}

void Batcher::Place(const DrawList& list, DrawList::Command command) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so the first point sets all four sides. A command without indices keeps
    // this box, overlaps nothing and is dropped.
    Box box{kFar, kFar, -kFar, -kFar};
    for (const std::uint32_t index : list.Indices().subspan(command.firstIndex, command.indexCount)) {
        const Vec2 point = list.Vertices()[index].position;
        box = {std::min(box.left, point.x), std::min(box.bottom, point.y), std::max(box.right, point.x),
               std::max(box.top, point.y)};
    }
    const auto overlaps = [&box](const Box& other) {
        // Strict comparisons: boxes that only share an edge do not overlap.
        return box.left < other.right && other.left < box.right && box.bottom < other.top && other.bottom < box.top;
    };

    const Rect window = command.clip.value_or(Rect{0, 0, list.ScreenSize().x, list.ScreenSize().y});
    const Box limit{window.x, window.y, window.x + window.width, window.y + window.height};
    if (!overlaps(limit)) return;
    // A clip that cuts nothing off would only keep the command out of other batches.
    if (box.left >= limit.left && box.bottom >= limit.bottom && box.right <= limit.right && box.top <= limit.top) {
        command.clip.reset();
    }

    // The command may not go before any batch that it overlaps, but may join that batch, where
    // members keep their order. Take two separate buttons: face A opens batch 0 and word A batch
    // 1. Face B overlaps neither and joins 0; word B overlaps face B, starts at 0, differs from it
    // and joins 1.
    std::size_t batch = blurredBatches;
    for (const Placed& earlier : placed) {
        if (earlier.batch > batch && overlaps(earlier.box)) batch = earlier.batch;
    }
    const auto drawnAlike = [&command](const DrawList::Command& other) {
        return other.textureId == command.textureId && other.shading == command.shading && other.clip == command.clip;
    };
    while (batch < batches.size() && !drawnAlike(batches[batch])) ++batch;
    // The first command lends the batch its texture, shading and clip; `GatherIndices` overwrites
    // its index range.
    if (batch == batches.size()) batches.push_back(command);
    placed.push_back({command, box, batch});
}

void Batcher::GatherIndices(const DrawList& list) {
    indices.clear();
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        batches[batch].firstIndex = std::uint32_t(indices.size());
        for (const Placed& member : placed) {
            if (member.batch != batch) continue;
            const auto run = list.Indices().subspan(member.command.firstIndex, member.command.indexCount);
            indices.insert(indices.end(), run.begin(), run.end());
        }
        batches[batch].indexCount = std::uint32_t(indices.size()) - batches[batch].firstIndex;
    }
}
