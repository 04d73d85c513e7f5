/*
 * Lays out text, looks up its glyphs in the atlas and paints them as quads. Paint drives the
 * chain: Layout sets the text again when the text, style or size has changed, then FindPictures
 * renews the pictures if the layout, the density or the atlas generation has changed. Layout has
 * to come first, because it resets pictureDensity to mark the pictures as stale. The style setters
 * just store their values, and Layout notices by comparing whole styles.
 */
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/text/Font.h"
#include "engine/ui/Painter.h"

namespace {

/// Glyphs are drawn finer than the screen, so that text stays sharp between pixels and while it pops. Steps keep a
/// window that is being resized from drawing them all again in every frame.
float TexelsPerUnit(float pixelsPerUnit) {
    // Below 1 this goes in half steps: 0.6 gives 1.5. From 1 up it goes in whole steps of at least
    // 2: 1.3 gives 2, and 2.4 gives 3.
    return pixelsPerUnit < 1 ? std::ceil(pixelsPerUnit * 4) / 2 : std::max(2.0f, std::ceil(pixelsPerUnit));
}

}  // namespace

// Presents one field of the private style as a property of the label. `member` is a template
// argument, so the lambdas need no capture.
template <auto member>
void Label::DescribeStyle(TypeInfo<Label>& type, std::string_view name) {
    type.Property(
        name, [](Label& label) { return label.style.*member; },
        [](Label& label, std::remove_reference_t<decltype(TextStyle().*member)> value) {
            label.style.*member = value;
        });
}

void Label::Describe(TypeInfo<Label>& type) {
    type.Extends<Widget>();
    type.Property("text", &Label::Text, &Label::SetText);
    type.Field("font", &Label::font);
    type.Field("outlineColor", &Label::outlineColor);
    DescribeStyle<&TextStyle::size>(type, "fontSize");
    DescribeStyle<&TextStyle::minSize>(type, "minFontSize");
    DescribeStyle<&TextStyle::outline>(type, "outline");
    DescribeStyle<&TextStyle::lineSpacing>(type, "lineSpacing");
    DescribeStyle<&TextStyle::align>(type, "align");
    DescribeStyle<&TextStyle::verticalAlign>(type, "verticalAlign");
    DescribeStyle<&TextStyle::wrap>(type, "wrap");
}

Label::Label() {
    // Lets the pointer through to what lies behind the text.
    SetBlocksRays(false);
    pictures.reserve(TextLayout::kUsualGlyphCount);
}

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    textChanged = true;
}

void Label::SetNumber(long long value, std::string_view prefix) {
    fmt::memory_buffer digits;
    fmt::format_to(std::back_inserter(digits), "{}{}", prefix, value);
    SetText({digits.data(), digits.size()});
}

const Font* Label::GetFont() const {
    return font.Get();
}

void Label::SetFont(const Font* value) {
    font = value;
}

const TextLayout& Label::Layout(const Rect& rect) {
    // Shared by all labels and loaded when the first one without a font of its own is laid out.
    static Ref<Font> regular;
    if (!font && !regular) regular = Resources::Load<Font>("Regular");
    style.font = font ? font.Get() : &*regular;

    // A rectangle that slides by its anchors changes size in its last digits, which is no reason to start again.
    const bool resized = (rect.Size() - laidOutSize).SquaredLength() > 0.0001f;
    // The bound is on a squared length, so a change of up to 0.01 units is ignored. It is measured
    // from the size last laid out, so small changes still add up.
    if (textChanged || resized || style != laidOutStyle) {
        layout.Set(text, style, rect.width, rect.height);
        laidOutStyle = style;
        laidOutSize = rect.Size();
        textChanged = false;
        pictureDensity = 0;
    }
    return layout;
}

void Label::Paint(Painter& painter, const Rect& rect) {
    Layout(rect);
    FindPictures(TexelsPerUnit(painter.ScaleFactor()));

    const auto paintAll = [&](GlyphAtlas::Picture GlyphAtlas::Entry::*part, Color color) {
        painter.SetColor(color);
        for (const GlyphAtlas::Entry& entry : pictures) {
            const auto& [bounds, uv] = entry.*part;
            if (bounds.width > 0) painter.Quad(entry.texture, {rect.Min() + bounds.Min(), bounds.Size()}, uv);
        }
    };
    // All outlines go before all fills, so that no outline covers a neighbouring letter. Their
    // alpha follows the text's, so both fade together.
    paintAll(&GlyphAtlas::Entry::outline, outlineColor.WithAlpha(outlineColor.a * GetColor().a));
    paintAll(&GlyphAtlas::Entry::fill, GetColor());
}

void Label::FindPictures(float texelsPerUnit) {
    if (pictureDensity == texelsPerUnit && pictureGeneration == GlyphAtlas::Generation()) return;
    pictureDensity = texelsPerUnit;
    // Read before the lookups: if one of them changes the generation, the next Paint finds the
    // pictures again.
    pictureGeneration = GlyphAtlas::Generation();

    // At least 1, since the size is divided by below. A size of 30 at 2 texels a unit gives 60,
    // and each texel then covers half a unit.
    const int size = std::max(1, RoundToEven(static_cast<float>(layout.Size()) * texelsPerUnit));
    const int outline = RoundToEven(layout.Outline() * texelsPerUnit);
    const float unitsPerTexel = static_cast<float>(layout.Size()) / static_cast<float>(size);
    pictures.clear();
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // A copy, so its bounds can be turned into label units without touching the atlas.
        GlyphAtlas::Entry entry = GlyphAtlas::Find(*glyph.face, glyph.id, size, outline);
        for (Rect* bounds : {&entry.fill.bounds, &entry.outline.bounds}) {
            *bounds = {Vec2(glyph.x, glyph.y) + bounds->Min() * unitsPerTexel, bounds->Size() * unitsPerTexel};
        }
        if (entry.texture) pictures.push_back(entry);
    }
}
