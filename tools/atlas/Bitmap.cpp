/*
 * Reads PNG files into premultiplied, bottom-up texels and offers the steps that turn them into
 * atlas pages: finding the visible part, copying it into a cell and halving the page for its
 * mipmaps. Premultiplying happens once, on reading, and the averages in the halving rely on it.
 */
#include "Bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        throw std::runtime_error(file.string() + ": " + image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(int(image.width), int(image.height));
    // The stride counts channels, four to a texel. A negative one makes libpng store the rows from
    // the bottom up.
    const int bottomRowFirst = -4 * bitmap.width;
    if (!png_image_finish_read(&image, nullptr, bitmap.texels.data(), bottomRowFirst, nullptr)) {
        throw std::runtime_error(file.string() + ": " + image.message);
    }
    // Adding 127 rounds to the nearest value. Alpha 255 keeps a colour as it is, and alpha 0
    // clears it to black.
    for (Texel& texel : bitmap.texels) {
        for (std::uint8_t* channel : {&texel.r, &texel.g, &texel.b}) {
            *channel = std::uint8_t((*channel * texel.a + 127) / 255);
        }
    }
    return bitmap;
}

// The area must be at least one texel each way, and the cell must lie within this bitmap. With a
// margin of 8 and an area 10 wide, cell columns 0 to 8 take source column 0, and columns from 17
// on take column 9.
void Bitmap::Paste(const Bitmap& source, TexelRect area, TexelRect cell, int margin) {
    for (int y = 0; y < cell.height; ++y) {
        const int row = area.y + std::clamp(y - margin, 0, area.height - 1);
        for (int x = 0; x < cell.width; ++x) {
            At(cell.x + x, cell.y + y) = source.At(area.x + std::clamp(x - margin, 0, area.width - 1), row);
        }
    }
}

TexelRect Bitmap::InkedPart(TexelRect area) const {
    int left = area.width, bottom = area.height, right = 0, top = 0;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (At(area.x + x, area.y + y).a == 0) continue;
            left = std::min(left, x);
            bottom = std::min(bottom, y);
            right = std::max(right, x + 1);
            // Rows are visited upwards, so the last inked one is the top.
            top = y + 1;
        }
    }
    // Without ink, `left` is still the full width and `right` is 0, which gives an empty
    // rectangle.
    return right > left ? TexelRect{left, bottom, right - left, top - bottom} : TexelRect{};
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(1, width / 2), std::max(1, height / 2));
    for (int y = 0; y < half.height; ++y) {
        // A side of one texel stays at one, and the clamp then reads that texel twice. An odd side
        // loses its last line: a width of 5 gives 2 columns, made from columns 0 to 3.
        const int y0 = 2 * y, y1 = std::min(y0 + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int x0 = 2 * x, x1 = std::min(x0 + 1, width - 1);
            const auto mean = [&](std::uint8_t Texel::*c) {
                return std::uint8_t((At(x0, y0).*c + At(x1, y0).*c + At(x0, y1).*c + At(x1, y1).*c + 2) / 4);
            };
            half.At(x, y) = {mean(&Texel::r), mean(&Texel::g), mean(&Texel::b), mean(&Texel::a)};
        }
    }
    return half;
}
