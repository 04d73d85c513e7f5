#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Event.h"

/// Premultiplied RGBA texels that triangles are drawn with. Row 0 is at v = 0. A texture is either a page of the
/// atlas, which stays in its file until first drawn, or one written at run time.
class Texture {
public:
    /// A rectangle of texels.
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// A transparent texture to be written at run time.
    Texture(int width, int height);
    /// An atlas page whose file holds `levels` mipmap levels.
    Texture(std::string file, int width, int height, int levels, bool repeats);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Raised with a texture's id as it is destroyed. A draw list that was made earlier may still be drawn after, so a
    /// renderer keeps its copy for as long as it draws that list, and reads nothing more from the texture.
    static Event<std::uint32_t>& Destroyed();

    int Width() const { return width; }
    int Height() const { return height; }

    /// Replaces a region by four bytes a texel, already premultiplied.
    void Write(Region region, std::span<const std::uint8_t> rgba);
    /// Replaces a region by white of the given coverage, one byte a texel.
    void WriteCoverage(Region region, std::span<const std::uint8_t> coverage);

    // What a renderer needs to keep its own copy.

    /// Never shared by two textures, even after one has gone.
    std::uint32_t Id() const { return id; }
    const std::string& File() const { return file; }
    int Levels() const { return levels; }
    bool Repeats() const { return repeats; }
    std::span<const std::uint8_t> Texels() const { return texels; }
    /// Covers everything written since the last call; its width is 0 when nothing was.
    Region TakeChanges() const;

private:
    std::uint8_t* TexelAt(int x, int y);
    void MarkChanged(Region region, std::size_t texelsGiven);

    std::uint32_t id;
    std::string file;
    int width, height;
    int levels = 1;
    bool repeats = false;
    std::vector<std::uint8_t> texels;
    mutable Region changed;
};
