#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FontFace;

/// One glyph of shaped text. Lengths are in ems.
struct ShapedGlyph {
    FontFace* face = nullptr;
    /// 0 is the face's box for a character it lacks.
    uint32_t id = 0;
    /// Where the characters it stands for begin in the UTF-16 text.
    uint32_t cluster = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// A glyph's coverage, a byte a pixel, in rows from the top.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// The top left corner's offset from the pen, y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> pixels;
};

/// An open font file, which shapes text and draws glyphs.
class FontFace {
public:
    /// The installed face with that file name, which stays open for good; none, with a warning, when it is missing.
    static FontFace* Open(const std::string& fileName, float thicken);

    /// Picks the letter forms of a language for all later shaping.
    static void SetLanguage(std::string_view tag);

    ~FontFace();

    bool Has(char32_t character) const;

    /// Appends the glyphs of `length` units of `text` from `start`, from left to right. The rest of the text is
    /// context.
    void Shape(std::u16string_view text, size_t start, size_t length, bool rightToLeft, std::vector<ShapedGlyph>& out);

    /// Draws a glyph at that many pixels to the em.
    void Rasterise(uint32_t glyph, float pixelSize, GlyphImage& out);

private:
    struct Handles;

    FontFace(std::unique_ptr<Handles> handles, float thicken);

    std::unique_ptr<Handles> handles;
    float thicken;
};
