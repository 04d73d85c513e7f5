#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

class Font;
class FontFace;

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are in the units of the box it goes into.
struct TextStyle {
    const Font* font = nullptr;
    int size = 28;
    /// The smallest size it shrinks to.
    int minSize = 12;
    /// The outline's width at full size; it shrinks with the text.
    float outline = 0;
    float lineSpacing = 1;
    /// Left and right change places for a paragraph that reads from the right.
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and set at the largest size that fits a box.
class TextLayout {
public:
    /// A glyph with its pen position from the box's bottom left.
    struct Glyph {
        FontFace* face;
        uint32_t id;
        float x;
        float y;
    };

    /// Room is kept for this many glyphs from the start, which is enough for any score.
    static constexpr size_t kUsualGlyphCount = 16;

    TextLayout();

    /// Sets UTF-8 `text` anew; a side of 0 does not limit it. Allocates only when the text is the longest so far.
    void Set(std::string_view text, const TextStyle& style, float width, float height);

    /// Line by line, each from left to right.
    std::span<const Glyph> Glyphs() const { return glyphs; }
    int LineCount() const { return lineCount; }
    /// The size and outline width after shrinking.
    int Size() const { return size; }
    float Outline() const { return outline; }
    /// The part of the box that the lines take up, from its bottom left.
    const Rect& Bounds() const { return bounds; }

    /// Whether it overflows the box even at the smallest size.
    bool Overflows() const { return overflows; }
    /// How many characters no face has.
    int MissingGlyphs() const;

private:
    std::vector<Glyph> glyphs;
    Rect bounds;
    int lineCount = 0;
    int size = 0;
    float outline = 0;
    bool overflows = false;
};
