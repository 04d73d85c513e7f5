#include "engine/text/Shaper.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "engine/text/Font.h"

namespace {

/// Below the first right-to-left script, words are parted by spaces and run from the left.
constexpr char16_t kFirstComplexCharacter = 0x0590;

bool IsSimple(std::u16string_view text) {
    return std::ranges::all_of(text, [](char16_t unit) { return unit < kFirstComplexCharacter; });
}

int32_t Length(std::u16string_view text) {
    return static_cast<int32_t>(text.size());
}

bool IsJapanese(std::u16string_view text) {
    return std::ranges::any_of(text, [](char16_t unit) { return unit >= u'ぁ' && unit <= u'ヺ'; });
}

/// Finds Japanese phrases: each word together with its particles.
UBreakIterator* PhraseBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::LocalUBreakIteratorPointer breaker(
        ubrk_open(UBRK_LINE, "ja@lb=strict;lw=phrase", nullptr, 0, &status));
    return breaker.getAlias();
}

enum class Kind { Hiragana, Katakana, Kanji, Digit, Other };

Kind KindOf(char16_t unit) {
    if (unit >= u'ぁ' && unit <= u'ゟ') return Kind::Hiragana;
    if (unit >= u'゠' && unit <= u'ヿ') return Kind::Katakana;
    if ((unit >= u'一' && unit <= u'鿿') || unit == u'々') return Kind::Kanji;
    if (unit >= u'0' && unit <= u'9') return Kind::Digit;
    return Kind::Other;
}

/// The phrase dictionary also parts some words from their endings and from each other. A Japanese phrase ends after a
/// particle, or where the kind of letter changes, but not inside a compound of kanji, before the kana that end a word,
/// between a number and its counter, or inside a compound verb such as 受け取る.
bool EndsAPhrase(char16_t before, char16_t after) {
    constexpr std::u16string_view kParticles = u"がをはにでとへのや";
    constexpr std::u16string_view kCompoundingStems = u"けり";
    const Kind first = KindOf(before);
    const Kind second = KindOf(after);
    if (first == Kind::Other) return true;
    if (second == Kind::Hiragana) return kParticles.find(before) != kParticles.npos;
    if (second != Kind::Kanji) return true;
    return first == Kind::Katakana ||
           (first == Kind::Hiragana && kCompoundingStems.find(before) == kCompoundingStems.npos);
}

/// Marks and joiners have to be shaped together with the letter before them.
bool FollowsItsLetter(UChar32 character) {
    return (U_GET_GC_MASK(character) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

/// Shapes a stretch of one direction, changing face wherever the font falls back.
void ShapeRun(const Font& font, std::u16string_view line, size_t start, size_t end, bool rightToLeft,
              std::vector<ShapedGlyph>& out) {
    const auto runStart = std::ssize(out);
    FontFace* face = nullptr;
    const auto shapeUpTo = [&](size_t stop) {
        const auto pieceStart = std::ssize(out);
        if (face) face->Shape(line, start, stop - start, rightToLeft, out);
        if (rightToLeft) std::rotate(out.begin() + runStart, out.begin() + pieceStart, out.end());
        start = stop;
    };
    for (size_t next = start; next < end;) {
        const size_t at = next;
        UChar32 character = 0;
        U16_NEXT(line, next, end, character);
        if (face && FollowsItsLetter(character)) continue;
        FontFace* wanted = font.FaceFor(static_cast<char32_t>(character));
        if (wanted == face) continue;
        shapeUpTo(at);
        face = wanted;
    }
    shapeUpTo(end);
}

}  // namespace

void Shaper::Decode(std::string_view text, std::u16string& out) {
    out.clear();
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (size_t next = 0; next < text.size();) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, next, text.size(), character);
        if (U_IS_BMP(character)) {
            out.push_back(static_cast<char16_t>(character));
        } else {
            out.push_back(U16_LEAD(character));
            out.push_back(U16_TRAIL(character));
        }
    }
}

bool Shaper::IsRightToLeft(std::u16string_view paragraph) {
    return !IsSimple(paragraph) && ubidi_getBaseDirection(paragraph.data(), Length(paragraph)) == UBIDI_RTL;
}

void Shaper::Shape(const Font& font, std::u16string_view line, bool rightToLeft, std::vector<ShapedGlyph>& out) {
    out.clear();
    if (!rightToLeft && IsSimple(line)) return ShapeRun(font, line, 0, line.size(), false, out);

    static const icu::LocalUBiDiPointer bidi(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi.getAlias(), line.data(), Length(line), rightToLeft ? 1 : 0, nullptr, &status);
    const int32_t runs = ubidi_countRuns(bidi.getAlias(), &status);
    for (int32_t run = 0; run < runs; ++run) {
        int32_t start = 0;
        int32_t length = 0;
        const bool backwards = ubidi_getVisualRun(bidi.getAlias(), run, &start, &length) == UBIDI_RTL;
        ShapeRun(font, line, static_cast<size_t>(start), static_cast<size_t>(start + length), backwards, out);
    }
}

void Shaper::FindBreaks(std::u16string_view paragraph, std::vector<size_t>& out) {
    out.clear();
    if (paragraph.find(u' ') == paragraph.npos && IsSimple(paragraph)) return out.push_back(paragraph.size());

    // Korean may be broken inside a word, but reads better when it is not.
    const auto insideKoreanWord = [&](size_t at) {
        return ublock_getCode(paragraph[at - 1]) == UBLOCK_HANGUL_SYLLABLES &&
               ublock_getCode(paragraph[at]) == UBLOCK_HANGUL_SYLLABLES;
    };
    const bool japanese = IsJapanese(paragraph);
    UErrorCode status = U_ZERO_ERROR;
    static const icu::LocalUBreakIteratorPointer breaker(ubrk_open(UBRK_LINE, "@lb=strict", nullptr, 0, &status));
    if (UBreakIterator* breaks = japanese ? PhraseBreaker() : breaker.getAlias()) {
        ubrk_setText(breaks, paragraph.data(), Length(paragraph), &status);
        for (int32_t at = ubrk_next(breaks); at != UBRK_DONE && at < Length(paragraph); at = ubrk_next(breaks)) {
            const auto offset = static_cast<size_t>(at);
            if (japanese ? EndsAPhrase(paragraph[offset - 1], paragraph[offset]) : !insideKoreanWord(offset)) {
                out.push_back(offset);
            }
        }
    }
    if (japanese) {
        // The object particle closes a phrase even where the dictionary takes it for the start of a word.
        for (size_t at = 1; at < paragraph.size(); ++at) {
            if (paragraph[at - 1] == u'を' && KindOf(paragraph[at]) != Kind::Other) out.push_back(at);
        }
        std::ranges::sort(out);
        out.erase(std::ranges::unique(out).begin(), out.end());
    }
    out.push_back(paragraph.size());
}
