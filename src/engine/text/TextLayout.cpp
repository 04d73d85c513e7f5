#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/text/Shaper.h"

namespace {

// In ems. Arabic and Thai stack marks above and below their letters, so their lines stand further apart.
constexpr float kLineHeight = 1.2f;
constexpr float kTallLineHeight = 1.42f;
/// How far the baseline lies below the middle of a line, so that capitals look centred.
constexpr float kBaselineDrop = 0.38f;
constexpr float kBalanceTolerance = 0.25f;

constexpr float kUnlimited = std::numeric_limits<float>::max();

constexpr std::u16string_view kPauseMarks = u".,!?。、，！？،؟";

enum class Breaks { Anywhere, AtPauses };

struct Line {
    size_t start;
    size_t end;
    bool rightToLeft;
};

/// A text measured once, which can then be broken at any width.
class Measure {
public:
    /// Every space is made wider by `extraSpace` ems.
    void Read(std::string_view utf8, const Font& font, float extraSpace) {
        spaceGain = extraSpace;
        Shaper::Decode(utf8, text);
        paragraphs.clear();
        reach.assign(text.size() + 1, 0);
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find(u'\n', start), text.size());
            paragraphs.push_back({start, end, Shaper::IsRightToLeft(Part(start, end))});
            for (const ShapedGlyph& glyph : Shape(font, paragraphs.back())) {
                reach[start + glyph.cluster + 1] += glyph.advance;
            }
            start = end + 1;
        }
        std::partial_sum(reach.begin(), reach.end(), reach.begin());
    }

    /// Fills each line as far as `limit` ems allow, and returns the widest line's width.
    float Break(float limit, Breaks allowed = Breaks::Anywhere) {
        lines.clear();
        for (const Line& paragraph : paragraphs) BreakParagraph(paragraph, limit, allowed);
        float widest = 0;
        for (const Line& line : lines) widest = std::max(widest, Width(line.start, line.end));
        return widest;
    }

    /// Breaks the text again into as many lines: where a reader would pause if that fits within `limit`, and otherwise
    /// as evenly as can be, so that no word is left alone on the last.
    void Balance(float widest, float limit) {
        const size_t count = lines.size();
        if (count == paragraphs.size()) return;
        if (Break(limit, Breaks::AtPauses) <= limit && lines.size() == count) return;

        float tooNarrow = 0;
        while (widest - tooNarrow > kBalanceTolerance) {
            const float trial = (widest + tooNarrow) / 2;
            Break(trial);
            (lines.size() == count ? widest : tooNarrow) = trial;
        }
        Break(widest);
    }

    std::span<const Line> Lines() const { return lines; }

    std::span<const ShapedGlyph> Shape(const Font& font, const Line& line) {
        Shaper::Shape(font, Part(line.start, line.end), line.rightToLeft, shaped);
        for (ShapedGlyph& glyph : shaped) {
            const char16_t unit = text[line.start + glyph.cluster];
            if (unit == u' ' || unit == u'\u00a0') glyph.advance += spaceGain;
        }
        return shaped;
    }

    bool HasTallScript() const {
        return std::ranges::any_of(text, [](char16_t unit) { return unit >= u'\u0600' && unit <= u'\u0e7f'; });
    }

private:
    void BreakParagraph(const Line& paragraph, float limit, Breaks allowed) {
        if (Width(paragraph.start, paragraph.end) <= limit) return lines.push_back(paragraph);
        Shaper::FindBreaks(Part(paragraph.start, paragraph.end), breaks);
        size_t start = paragraph.start;
        size_t end = start;
        for (const size_t offset : breaks) {
            const size_t next = paragraph.start + offset;
            if (allowed == Breaks::AtPauses && next < paragraph.end && !IsPause(next)) continue;
            if (end > start && Width(start, Trimmed(start, next)) > limit) {
                lines.push_back({start, Trimmed(start, end), paragraph.rightToLeft});
                start = end;
            }
            end = next;
        }
        lines.push_back({start, Trimmed(start, end), paragraph.rightToLeft});
    }

    /// After punctuation, or after a space in Thai, which has them only between clauses.
    bool IsPause(size_t at) const {
        const size_t end = Trimmed(0, at);
        if (end == 0) return false;
        const char16_t last = text[end - 1];
        return kPauseMarks.find(last) != kPauseMarks.npos || (end < at && last >= u'\u0e01' && last <= u'\u0e5b');
    }

    size_t Trimmed(size_t start, size_t end) const {
        while (end > start && text[end - 1] == u' ') --end;
        return end;
    }

    float Width(size_t start, size_t end) const { return reach[end] - reach[start]; }
    std::u16string_view Part(size_t start, size_t end) const { return {text.data() + start, end - start}; }

    std::u16string text;
    float spaceGain = 0;
    /// The width in ems of everything before each offset.
    std::vector<float> reach;
    std::vector<Line> paragraphs;
    std::vector<Line> lines;
    std::vector<size_t> breaks;
    std::vector<ShapedGlyph> shaped;
};

/// The share of the spare room that goes before the text.
float Share(TextAlign align, bool rightToLeft) {
    if (align == TextAlign::Centre) return 0.5f;
    return (align == TextAlign::Right) != rightToLeft ? 1.0f : 0.0f;
}

float Share(VerticalAlign align) {
    if (align == VerticalAlign::Middle) return 0.5f;
    return align == VerticalAlign::Bottom ? 1.0f : 0.0f;
}

}  // namespace

TextLayout::TextLayout() {
    glyphs.reserve(kUsualGlyphCount);
}

void TextLayout::Set(std::string_view text, const TextStyle& style, float width, float height) {
    static Measure measure;
    // An outline eats into the gaps between words, so they are given its width back.
    measure.Read(text, *style.font, style.outline / static_cast<float>(std::max(style.size, 1)));
    const float lineHeight = (measure.HasTallScript() ? kTallLineHeight : kLineHeight) * style.lineSpacing;

    float em = 0;
    float limit = 0;
    float widest = 0;
    float blockHeight = 0;
    for (size = std::max(style.size, 1);; --size) {
        em = static_cast<float>(size);
        outline = style.outline * em / static_cast<float>(std::max(style.size, 1));
        limit = width > 0 ? (width - 2 * outline) / em : kUnlimited;
        widest = measure.Break(style.wrap ? limit : kUnlimited);
        lineCount = static_cast<int>(measure.Lines().size());
        blockHeight = em * (1 + lineHeight * static_cast<float>(lineCount - 1));
        overflows = widest > limit || (height > 0 && blockHeight > height);
        if (!overflows || size <= std::max(style.minSize, 1)) break;
    }

    if (!overflows) measure.Balance(widest, limit);

    glyphs.clear();
    const float top = height - (height - blockHeight) * Share(style.verticalAlign);
    bounds = {0, top - blockHeight, 0, blockHeight};
    float baseline = top - em * (0.5f + kBaselineDrop);
    for (const Line& line : measure.Lines()) {
        const std::span<const ShapedGlyph> shaped = measure.Shape(*style.font, line);
        float lineWidth = 0;
        for (const ShapedGlyph& glyph : shaped) lineWidth += glyph.advance * em;
        float pen = outline + (width - 2 * outline - lineWidth) * Share(style.align, line.rightToLeft);
        if (lineWidth > bounds.width) bounds = {pen, bounds.y, lineWidth, blockHeight};
        for (const ShapedGlyph& glyph : shaped) {
            glyphs.push_back({glyph.face, glyph.id, pen + glyph.offsetX * em, baseline + glyph.offsetY * em});
            pen += glyph.advance * em;
        }
        baseline -= lineHeight * em;
    }
}

int TextLayout::MissingGlyphs() const {
    return static_cast<int>(std::ranges::count(glyphs, 0u, &Glyph::id));
}
