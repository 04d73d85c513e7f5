#pragma once

#include <span>
#include <vector>

#include "engine/graphics/DrawList.h"

/// Regroups a draw list into few draw calls. A command joins an earlier one that is drawn the same way when nothing
/// in between overlaps it, so the picture stays the same. A row of buttons, say, becomes one call for the faces and one
/// for the words.
class Batcher {
public:
    void Build(const DrawList& list);

    /// Runs of `Indices()`, in drawing order.
    std::span<const DrawList::Command> Batches() const { return batches; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    /// How many of the first batches are blurred.
    std::size_t BlurredBatches() const { return blurredBatches; }

private:
    struct Box {
        float left, bottom, right, top;
    };
    /// A visible command and the batch that it went to.
    struct Placed {
        DrawList::Command command;
        Box box;
        std::size_t batch;
    };

    void Place(const DrawList& list, DrawList::Command command);
    void GatherIndices(const DrawList& list);

    std::vector<Placed> placed;
    std::vector<DrawList::Command> batches;
    std::vector<std::uint32_t> indices;
    std::size_t blurredBatches = 0;
};
