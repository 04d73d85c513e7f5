/*
 * Lays out strings at size 30 and checks the resulting glyphs, lines and size: fallback between
 * faces, right-to-left order, wrapping and shrinking, line breaks in several scripts, and damaged
 * text. Set builds a fresh layout for each check, and the expected numbers hold for the Regular
 * font at that size.
 */
#include <algorithm>
#include <set>

#include "engine/scene/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

class TextSetting : public EngineTest {
protected:
    TextLayout Set(std::string_view text, float width = 0, float height = 0) {
        TextLayout layout;
        layout.Set(text, {.font = Resources::Load<Font>("Regular").Get(), .size = 30}, width, height);
        return layout;
    }

    // A lone character has no neighbours to join, so for Arabic this is the isolated form.
    uint32_t GlyphOf(std::string_view character) { return Set(character).Glyphs()[0].id; }
};

TEST_F(TextSetting, FallsBackToAFaceForEveryScript) {
    const TextLayout layout = Set("Größe Рыба ปลา سمكة 魚さかな 물고기 12");
    std::set<FontFace*> faces;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) faces.insert(glyph.face);
    EXPECT_EQ(layout.MissingGlyphs(), 0);
    EXPECT_EQ(faces.size(), 4u);
    // A private-use character, which no face here has, counts as one missing glyph between its
    // neighbours.
    EXPECT_EQ(Set("a\U0010FFFDb").MissingGlyphs(), 1);
}

TEST_F(TextSetting, JoinsArabicAndRunsItFromTheRightAroundItsNumbers) {
    const TextLayout layout = Set("سمس 12");
    const auto glyphs = layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 6u);
    // Glyphs run from left to right as drawn: the digits, the space, then the word backwards, so
    // index 5 holds its first letter.
    EXPECT_EQ(glyphs[0].id, GlyphOf("1"));
    EXPECT_EQ(glyphs[1].id, GlyphOf("2"));
    // The same letter alone, at the end of a word and at its start.
    EXPECT_EQ(std::set({GlyphOf("س"), glyphs[3].id, glyphs[5].id}).size(), 3u);
}

TEST_F(TextSetting, WrapsBeforeItShrinksAndSaysWhenNeitherIsEnough) {
    // A lone long word cannot wrap and shrinks; in a width of 30 even that is not enough and it
    // overflows.
    const struct {
        const char* text;
        float width, height;
        int lines;
        bool shrinks, overflows;
    } cases[] = {
        {"big fish", 300, 100, 1, false, false},     {"big fish", 80, 100, 2, false, false},
        {"big fish", 100, 32, 1, true, false},       {"big\nfish", 300, 100, 2, false, false},
        {"Einstellungen", 120, 100, 1, true, false}, {"Einstellungen", 30, 100, 1, true, true},
        {"ขอบคุณที่เล่น", 130, 100, 2, false, false},    {"感谢游玩", 70, 100, 2, false, false},
        {"감사합니다", 100, 100, 1, true, false},    {"", 100, 100, 1, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.text << " in " << expected.width);
        const TextLayout layout = Set(expected.text, expected.width, expected.height);
        EXPECT_EQ(layout.LineCount(), expected.lines);
        // 30 is the size that Set asks for, so anything smaller was shrunk.
        EXPECT_EQ(layout.Size() < 30, expected.shrinks);
        EXPECT_EQ(layout.Overflows(), expected.overflows);
    }
}

TEST_F(TextSetting, BreaksAtAPauseAndNeverInsideAJapaneseWord) {
    // Glyphs of one line share their y, so counting those equal to the first glyph's gives the
    // first line.
    const auto glyphsOnFirstLine = [&](std::string_view text, float width) {
        const TextLayout layout = Set(text, width);
        return std::ranges::count(layout.Glyphs(), layout.Glyphs()[0].y, &TextLayout::Glyph::y);
    };
    EXPECT_EQ(glyphsOnFirstLine("Welcome! Tap here to dive in.", 400), 8);

    // The phrase dictionary would part a compound verb, a compound of kanji, a word from its ending, a number from its
    // counter, and a particle from the word after it.
    const struct {
        const char* text;
        float width;
        long firstLine;
    } japanese[] = {
        {"タマゴを受け取ろう", 200, 4},
        {"もらえるタマゴ経験値が5%増えます", 290, 7},
        {"遊んでいない間も、魚たちが宝箱にコインをためてくれるよ。", 390, 9},
        {"エサを50個購入しました", 290, 3},
        {"広告を見て50コインをもらいますか？", 390, 11},
    };
    // In the first case 4 is タマゴを, which leaves 受け取ろう whole on the next line.
    for (const auto& [text, width, firstLine] : japanese) {
        EXPECT_EQ(glyphsOnFirstLine(text, width), firstLine) << text;
    }
}

TEST_F(TextSetting, LeavesNoWordAloneOnTheLastLine) {
    const TextLayout layout = Set("eel eel eel eel", 180, 100);
    const auto glyphs = layout.Glyphs();
    // Three words and one would leave 3 glyphs; two and two leave "eel eel", which is 3 + 1 + 3.
    EXPECT_EQ(std::ranges::count(glyphs, glyphs.back().y, &TextLayout::Glyph::y), 7);
}

TEST_F(TextSetting, TakesTheLetterFormsOfTheLanguage) {
    Text::SetLanguage("ja");
    const uint32_t japanese = GlyphOf("骨");
    Text::SetLanguage("zh-Hans");
    EXPECT_NE(GlyphOf("骨"), japanese);
}

TEST_F(TextSetting, SurvivesDamagedTextAndFoldsCaseBeyondAscii) {
    // Neither stray byte is valid UTF-8; each still yields a glyph beside the a.
    EXPECT_EQ(Set("a\xff\xc3").Glyphs().size(), 3u);
    EXPECT_EQ(Text::FoldCase("LEVEL Ёж"), Text::FoldCase("level ёЖ"));
}
