/*
 * Checks how the string table reaches labels, links and pictures, and that the game's own table is
 * complete. LoadFixture puts a small table and a few objects in place, and LocNotifier then
 * changes the language. A locale or a stored preference that should decide the first language is
 * set before the fixture, because LocManager is made there. The last two tests launch the real
 * game and use its own table.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/Error.h"
#include "engine/culture/Culture.h"
#include "engine/graphics/Sprite.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"
#include "ui/localisation/LocNotifier.h"
#include "ui/localisation/LocalisedURLOpener.h"
#include "ui/localisation/UILocTextLabel.h"
#include "ui/popups/PopupWindowUI.h"

namespace {

using Languages = LocManager::Languages;
constexpr auto kMenu = LocManager::Categories::Menu;

/// A row whose cells after the French one are empty.
std::string Row(const std::string& english, const std::string& french) {
    // Two cells and eleven tabs make the 13 columns that StringTable expects.
    return english + "\t" + french + std::string(11, '\t') + "\r\n";
}

class LocalisationTest : public GameTest {
protected:
    void LoadFixture() {
        // A blank line between rows is skipped. Two rows differ only in case and the later one
        // wins, so French shows "Niveau 1" and not "Premier".
        Resources::Override("localisation/Loc_Menu.tsv",
                            Row("Level 1", "Premier") + " \n" + Row("LEVEL 1", "Niveau 1") +
                                Row("link", "https://example.com/fr") + Row("picture", "ui/icon/egg"));
        // Level is inactive and in lower case, and must be translated all the same. Unknown ends
        // in a space that no row has.
        LoadObjects(R"({ "Words": {
            "LocManager": { "RegularFont": "Regular", "ThaiFont": "Thai",
                            "LanguagesToUseDifferentSizes": ["French"], "LanguageSizePercentages": [1.2] },
            "LocNotifier": {},
            "LocalisedURLOpener": { "englishText": "link", "defaultUrlToOpen": "https://example.com/any" },
            "children": {
                "Level": { "extends": "templates/ui/Text", "with": { "text": "level 1", "fontSize": 40 }, "active": false,
                           "UILocTextLabel": { "sizingLanguages": ["French"], "sizePercentages": [0.5] } },
                "Unknown": { "extends": "templates/ui/Text", "with": { "text": "Level 1 " } },
                "Plain": { "extends": "templates/ui/Label", "with": { "fontSize": 40 } },
                "Picture": { "extends": "templates/ui/Icon",
                             "LocalisedImageSwitch": { "imageToSwitch": ".", "englishText": "picture" } }
            } } })");
        Step();
    }

    static Label& LabelAt(const std::string& name) { return At("Words/" + name).Require<Label>(); }
    static Languages Current() { return LocManager::Instance->CurrentLanguage(); }
};

TEST_F(LocalisationTest, AChangeOfLanguageRewritesLabelsLinksAndPictures) {
    LoadFixture();
    auto& link = At("Words").Require<LocalisedURLOpener>();
    LocNotifier::instance->ChangeToNextLanguage();
    LocNotifier::instance->RefreshAllLocalizedText();
    link.OpenURL();
    EXPECT_EQ(LabelAt("Level").Text(), "Niveau 1");
    // 40 * 1.2 from LocManager * 0.5 from the label itself is 24. The refresh after the change
    // must start from 40 again, or the size would fall to 14.4.
    EXPECT_EQ(LabelAt("Level").FontSize(), 24);
    EXPECT_EQ(Logged("https://example.com/fr"), 1);
    EXPECT_EQ(At("Words/Picture").Require<Image>().OverrideSprite()->ResourcePath(), "ui/icon/egg");

    LocNotifier::instance->ChangeLanguage(static_cast<int>(Languages::Thai));
    link.OpenURL();
    // The Thai cells are empty: the label says so, the link falls back to its default address, and
    // the size returns to 40 because neither list of sizes names Thai.
    EXPECT_EQ(LabelAt("Level").Text(), "[MISSING!]");
    EXPECT_EQ(LabelAt("Level").FontSize(), 40);
    EXPECT_EQ(LabelAt("Level").GetFont(), Resources::Load<Font>("Thai").Get());
    EXPECT_EQ(Logged("https://example.com/any"), 1);

    EXPECT_EQ(LabelAt("Unknown").Text(), "Level 1 ");
    EXPECT_GT(Logged("Invalid loc text on 'Unknown' (Category 'Menu) - Missing string is: Level 1 "), 0);
}

TEST_F(LocalisationTest, APictureLoadedForOneLanguageIsUnloadedForTheNext) {
    LoadFixture();
    const Image& picture = At("Words/Picture").Require<Image>();
    LocNotifier::instance->ChangeLanguage(static_cast<int>(Languages::French));
    // This Ref does not keep the sprite loaded. It turns false once the sprite is gone, which the
    // check after the next change relies on.
    const Ref<const Sprite> french = picture.OverrideSprite();
    ASSERT_TRUE(french);

    LocNotifier::instance->ChangeLanguage(static_cast<int>(Languages::Italian));
    EXPECT_FALSE(french);
    EXPECT_EQ(picture.OverrideSprite(), nullptr);
}

TEST_F(LocalisationTest, WritingALabelAgainKeepsItsSizeAndAnUnknownPhraseShowsInEnglish) {
    Culture::SetLocale("fr_FR");
    LoadFixture();
    Label& label = LabelAt("Plain");
    for (int i = 0; i < 3; ++i) LocManager::Instance->SetText(label, kMenu, "Level 1");
    // 40 * 1.2, reckoned from the label's first size at each write. Compounding would reach 69
    // after three.
    EXPECT_EQ(label.FontSize(), 48);

    LocManager::Instance->SetText(label, kMenu, "No row");
    EXPECT_EQ(label.Text(), "No row");
    EXPECT_EQ(LocManager::Instance->Get(kMenu, "No row"), "No row");
}

TEST_F(LocalisationTest, TheDeviceDecidesUntilALanguageIsChosen) {
    Culture::SetLocale("pt_PT");
    // The columns are numbered 0 to 12, so 13 is none of them and the locale decides.
    Preferences::SetInt(LocManager::PreferenceKey, 13);
    LoadFixture();
    EXPECT_EQ(Current(), Languages::Brazilian_Portuguese);

    // From the last language, 12, the next one wraps round to the first, and the previous one
    // wraps back.
    LocNotifier::instance->ChangeToNextLanguage();
    EXPECT_EQ(Current(), Languages::English);
    LocNotifier::instance->ChangeToPreviousLanguage();
    EXPECT_EQ(Preferences::GetInt(LocManager::PreferenceKey), 12);

    // The installed language follows the locale, not the choice stored above, and a locale without
    // a column gives English.
    Culture::SetLocale("sv_SE");
    EXPECT_EQ(LocManager::GetInstalledLanguage(), Languages::English);
}

TEST_F(LocalisationTest, AMalformedTableNamesItsLine) {
    EXPECT_THAT([] { StringTable("Menu", Row("a", "b") + "\nOne\tUn\n"); },
                testing::ThrowsMessage<Error>(testing::StrEq(
                    "Error parsing 'Menu.csv' line 2: Incorrect number of columns (has 2, expected 13\nOne\tUn")));
}

TEST_F(LocalisationTest, TheGamesTableIsFullAndHasARowForEveryLabel) {
    // A copy, because the string_views below point into it.
    const std::string table = *Resources::Text("Localisation/Loc_Menu");
    std::set<std::string> phrases;
    for (const std::string_view line : Strings::Split(table, '\n')) {
        if (line.empty()) continue;
        const auto cells = Strings::Split(line, '\t');
        EXPECT_EQ(std::ranges::count_if(cells, Strings::IsBlank), 0) << line;
        // Phrases are found whatever their case, so rows that differ only in case count as two for
        // one phrase.
        EXPECT_TRUE(phrases.insert(Text::FoldCase(cells[0])).second) << "two rows for " << cells[0];
    }

    Launch();
    EXPECT_THAT(log, testing::Each(testing::Not(testing::HasSubstr("Invalid loc text"))));
}

// WordsJourney proofreads all that a player can reach. These popups wait for an event or an error.
TEST_F(LocalisationTest, PopupsThatNoTapOpensFitInEveryLanguage) {
    Launch();
    // These texts are looked up in the table too. One without a row would be logged and fail the
    // last check.
    const PopupWindowUI::PopupInfo requests[] = {
        {.popupId = PopupIDs::SpookyUpdate1},
        {.popupId = PopupIDs::SpookyUpdate2},
        {.title = "Unkown error.", .message = "An unknown error occured", .popupId = PopupIDs::SingleOption},
        {.title = "Failed", .message = "You don't have enough fishfood to do that!", .popupId = PopupIDs::SingleOption},
    };
    for (const auto& request : requests) {
        PopupWindowUI::instance->PopupOrQueue(request);
        Step(30);
        const auto labels = PopupWindowUI::instance->Owner().FindAllBelow<Label>();
        // Without this count an empty list would let the loops below pass.
        EXPECT_EQ(labels.size(), 3u);
        for (int language = 0; language < StringTable::kColumns; ++language) {
            LocNotifier::instance->ChangeLanguage(language);
            for (const auto& label : labels) {
                // Fitting is not enough: the size that the layout ends up with must be at least
                // 16.
                const TextLayout& layout = label->Layout({{}, label->Owner().Require<AnchoredRect>().Size()});
                EXPECT_TRUE(!layout.Overflows() && layout.MissingGlyphs() == 0 && layout.Size() >= 16) << label->Text();
            }
        }
        PopupWindowUI::instance->PopupConfirmed();
        Step(30);
    }
    EXPECT_EQ(Logged("Invalid loc text"), 0);
}

}  // namespace
