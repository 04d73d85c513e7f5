#pragma once

#include <cstdint>
#include <unordered_map>

class Texture;

/// The graphics device's copies of textures, each made when it is drawn and dropped after a long time out of use.
class GlTextures {
public:
    GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Brings the copy up to date and binds it.
    void Bind(const Texture& texture);
    /// Call it after each frame.
    void DropUnused();

private:
    struct Copy {
        unsigned name = 0;
        int idleFrames = 0;
    };

    std::unordered_map<std::uint32_t, Copy> copies;
};
