#pragma once

#include <string>
#include <string_view>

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
    void SetFontSize(int value);

    /// None stands for the font "Regular".
    const Font* GetFont() const { return style.font; }
    void SetFont(const Font* value);

    /// The text as it is set inside `rect`; worked out again only after a change.
    const TextLayout& Layout(const Rect& rect);

    void Paint(Painter& painter, const Rect& rect) override;

private:
    std::string text;
    TextStyle style;
    Color outlineColor;
    TextLayout layout;
};
