#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

class Font;

/// Outlined text that wraps, and then shrinks, to fit its rectangle.
class Label : public Widget {
public:
    Label();

    static void Describe(TypeInfo<Label>& type);

    /// UTF-8. Setting a text no longer than an earlier one allocates nothing.
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// Shows a whole number after `prefix`, without allocating.
    void SetNumber(long long value, std::string_view prefix = {});

    /// The size in canvas units before any shrinking.
    int FontSize() const { return style.size; }
    void SetFontSize(int value) { style.size = value; }

    /// None stands for the font "Regular".
    const Font* GetFont() const;
    void SetFont(const Font* value);

    /// The text as it is set inside `rect`; worked out again only after a change.
    const TextLayout& Layout(const Rect& rect);

    void Paint(Painter& painter, const Rect& rect) override;

private:
    template <auto member>
    static void DescribeStyle(TypeInfo<Label>& type, std::string_view name);

    void FindPictures(float texelsPerUnit);

    std::string text;
    Ref<const Font> font;
    TextStyle style;
    Color outlineColor = Color::FromBytes(0x12, 0x28, 0x4a);

    // The layout and what it was made from.
    TextLayout layout;
    TextStyle laidOutStyle;
    Vec2 laidOutSize;
    bool textChanged = true;

    /// One for each glyph that shows, with its bounds in units from the rectangle's corner.
    std::vector<GlyphAtlas::Entry> pictures;
    float pictureDensity = 0;
    uint32_t pictureGeneration = 0;
};
