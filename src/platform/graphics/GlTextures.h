#pragma once

#include <cstdint>
#include <unordered_map>

class Texture;

/// The graphics device's copies of textures, each made when it is first drawn.
class GlTextures {
public:
    GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Brings the copy up to date and binds it.
    void Bind(const Texture& texture);

private:
    std::unordered_map<std::uint32_t, unsigned> names;
};
