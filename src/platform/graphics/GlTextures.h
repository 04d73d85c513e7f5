#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/graphics/DrawList.h"

/// The graphics device's copies of textures, each made when it is first drawn and dropped when its room is wanted, or
/// once its texture is destroyed and the list that drew it is drawn no more.
class GlTextures {
public:
    GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Call it before each frame. Over the budget, it drops the copies that have been out of use the longest, but
    /// never one that these batches draw.
    void MakeRoomFor(std::span<const DrawList::Command> batches);

    /// Brings the copy up to date and binds it. A batch whose texture was destroyed before it had a copy is not drawn,
    /// and this answers false.
    bool Bind(const DrawList::Command& batch);

    /// How many textures have a copy.
    std::size_t Count() const;

private:
    struct Copy {
        unsigned name = 0;
        std::size_t bytes = 0;
        std::int64_t lastFrame = 0;
        bool textureDestroyed = false;
    };

    void Forget(std::uint32_t id);

    std::unordered_map<std::uint32_t, Copy> copies;
    std::int64_t frame = 0;
};
