#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// A rectangle of texels, counted from the bottom left.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Premultiplied RGBA texels, bottom row first.
class Bitmap {
public:
    struct Texel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), texels(std::size_t(width) * height) {}

    static Bitmap ReadPng(const std::filesystem::path& file);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<Texel>& Texels() const { return texels; }

    /// Fills `cell` with `area` of the source placed `margin` texels in. The area's edge texels are
    /// repeated out to the cell's border, so that filtering never reaches a neighbour.
    void Paste(const Bitmap& source, TexelRect area, TexelRect cell, int margin);

    /// The smallest part of `area` that holds all its visible texels, relative to the area.
    TexelRect InkedPart(TexelRect area) const;

    /// The next smaller mipmap level.
    Bitmap Halved() const;

private:
    Texel& At(int x, int y) { return texels[std::size_t(y) * width + x]; }
    const Texel& At(int x, int y) const { return texels[std::size_t(y) * width + x]; }

    int width = 0, height = 0;
    std::vector<Texel> texels;
};
