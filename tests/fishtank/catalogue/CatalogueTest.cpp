/*
 * Checks how the character catalogue and the saved unlocks combine at load, how eggs draw
 * characters from the rarity pools, and whether the art of each character is complete. Saved
 * preferences are written before the catalogue is loaded, because loading reads them, adds the
 * free characters and settles the selection. Most rules run on a small replacement list, while the
 * check of all nine forms uses the real one. The last test needs no catalogue and builds its art
 * objects from JSON text.
 */
#include "core/names/GameAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/base/Error.h"
#include "engine/graphics/Trail.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Resources.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/collection/CharacterSelect.h"
#include "support/GameTest.h"

namespace {

using Rarity = Egg::Rarity;

class CatalogueTest : public GameTest {
protected:
    void LoadRealCatalogue() { LoadObjects(R"({ "Catalogue": { "extends": "scene/Catalogue" } })"); }

    // The override must be in place before the load reads the list. The null entry is skipped,
    // which leaves seven characters, with Free1 at index 1. Only Rare1, Epic1 and Epic2 can come
    // out of an egg: Advert and Dragon are never drawn, even when nothing else is left.
    void LoadSmallCatalogue() {
        Resources::Override("settings/CharacterList.json", R"({ "charList": [
            { "name": "Rare1", "characterRarity": "Rare", "purchaseCurrencies": "CHALLENGE" },
            { "name": "Free1" }, null, { "name": "Free2" },
            { "name": "Epic1", "characterRarity": "Epic", "purchaseCurrencies": "CHALLENGE" },
            { "name": "Epic2", "characterRarity": "Epic", "purchaseCurrencies": "CHALLENGE" },
            { "name": "Advert", "purchaseCurrencies": ["ADS", "CHALLENGE"] },
            { "name": "Dragon", "purchaseCurrencies": "CHALLENGE" }] })");
        LoadRealCatalogue();
    }
};

TEST_F(CatalogueTest, AFirstStartUnlocksTheFreeCharactersAndSelectsTheFirst) {
    LoadSmallCatalogue();

    EXPECT_EQ(CharacterArtLoader::Count(), 7);
    EXPECT_EQ(Preferences::GetString("unlockedCharacters"), "Free1;Free2;");
    EXPECT_EQ(CharacterArtLoader::GetSelectedCharacter(), CharacterArtLoader::GetArtObj(1));
}

TEST_F(CatalogueTest, AnUntidySaveLoadsEachNameOnceAndKeepsUnknownOnes) {
    const std::string stored = "Epic2;;Gone;Free2;Epic2;Free1;";
    Preferences::SetString("unlockedCharacters", stored);
    Preferences::SetString("selectedCharacter", "Epic2");
    LoadSmallCatalogue();

    // The count covers the distinct names Epic2, Gone, Free2 and Free1, while the list below has
    // only the three that the catalogue knows. That list is in catalogue order, so Epic2 comes
    // last although the save names it first.
    EXPECT_EQ(CharacterSelect::UnlockedCharacterCount(), 4);
    const CharList unlocked = CharacterSelect::GetUnlockedCharacters();
    ASSERT_EQ(unlocked.size(), 3u);
    EXPECT_EQ(unlocked.back()->name, "Epic2");
    EXPECT_EQ(CharacterArtLoader::GetSelectedCharacter()->name, "Epic2");
    EXPECT_EQ(Preferences::GetString("unlockedCharacters"), stored) << "nothing new was unlocked";

    // The first real unlock rewrites the save without the blank and the repeat, but keeps Gone.
    // Epic1 leaves the Epic pool although the call passes Common, so the pool does not depend on
    // that argument.
    CharacterSelect::AddUnlockedCharacter("Epic1", Rarity::Common);
    EXPECT_EQ(Preferences::GetString("unlockedCharacters"), "Epic2;Gone;Free2;Free1;Epic1;");
    EXPECT_FALSE(CharacterArtLoader::GetRarityHasRemainingCharacter(Rarity::Epic));
}

TEST_F(CatalogueTest, ASelectionThatTheCatalogueLacksBecomesTheFirstUnlockedCharacter) {
    Preferences::SetString("unlockedCharacters", "Gone;");
    Preferences::SetString("selectedCharacter", "Gone");
    LoadSmallCatalogue();

    EXPECT_EQ(Preferences::GetString("selectedCharacter"), "Free1");
}

TEST_F(CatalogueTest, AnEggWithNoCharacterOfItsRarityDrawsFromTheLargestPoolUntilNoneIsLeft) {
    LoadSmallCatalogue();

    // The second draw is a tie, which goes to the pool that the catalogue names first.
    Rarity drawnFrom = Rarity::Count;
    // Each draw takes its character out of the pools. Epic starts with two against one for Rare,
    // the first draw makes it one each, and the third takes the last Epic.
    for (const Rarity expected : {Rarity::Epic, Rarity::Rare, Rarity::Epic}) {
        const auto name = CharacterArtLoader::GetRandomCharacterToUnlock(Rarity::Common, drawnFrom);
        ASSERT_TRUE(name);
        EXPECT_EQ(drawnFrom, expected);
        EXPECT_EQ(CharacterArtLoader::GetArtObj(*name)->characterRarity, expected);
    }
    EXPECT_FALSE(CharacterArtLoader::GetRandomCharacterToUnlock(Rarity::Spooky, drawnFrom));
    // A draw that finds nothing reports the rarity that was asked for.
    EXPECT_EQ(drawnFrom, Rarity::Spooky);
}

TEST_F(CatalogueTest, AFinishedCollectionHasNoPoolsAndDrawsNothing) {
    Preferences::SetString("unlockedCharacters", "Rare1;Free1;Free2;Epic1;Epic2;");
    LoadSmallCatalogue();

    Rarity drawnFrom = Rarity::Count;
    EXPECT_FALSE(CharacterArtLoader::GetRandomCharacterToUnlock(Rarity::Rare, drawnFrom));
}

TEST_F(CatalogueTest, EveryCharacterHasNineFormsThatGapeAndBite) {
    LoadRealCatalogue();

    // An empty catalogue would skip the loop and pass without checking anything.
    ASSERT_GT(CharacterArtLoader::Count(), 0);
    for (const Ref<CharacterLoaderScriptable>& entry : CharacterArtLoader::characters->charList) {
        SCOPED_TRACE(entry->name);
        EXPECT_EQ(entry->artObj->name, entry->name);
        // Forms are switched on and off below, so this works on a copy and leaves the catalogue's
        // own art as it was.
        CharacterArt& art = Scene::Copy(*entry->artObj);
        ASSERT_EQ(art.LevelCount(), 9);
        // A level index past the end gives the last form.
        EXPECT_EQ(&art.GetLevel(14), &art.GetLevel(8));
        for (int level = 0; level < art.LevelCount(); ++level) {
            const ArtObject& form = art.GetLevel(level);
            // This call counts levels from 1 while GetLevel counts from 0, and 0 here switches
            // every form off. A second trail found below would mean that another form had stayed
            // on.
            art.EnableOnlyArtForLevel(level + 1);
            EXPECT_EQ(art.Owner().FindAllBelow<Trail>(), std::vector{form.characterTrail});
            EXPECT_EQ(form.meshParent.Get(), &form.artGO->Child(0));
            EXPECT_TRUE(form.characterAnimator->HasState(CharacterMouthAnimation::State::Bite));
            EXPECT_TRUE(form.characterAnimator->HasParameter(CharacterMouthAnimation::Parameter::MouthOpen));
        }
        art.EnableOnlyArtForLevel(0);
        EXPECT_EQ(art.Owner().FindBelow<Trail>(), nullptr);
    }
}

TEST_F(CatalogueTest, ArtWithoutALevelListFindsItsModelsByName) {
    // The shared piece begins with the quote that closes a model's name, so the text before each
    // name has to supply only the opening one.
    const auto artWith = [](const std::string& first, const std::string& second) {
        const std::string model = R"(": { "extends": "templates/characters/parts/Form" })";
        return R"({ "Player_Nib": { "CharacterArt": {}, "children": { ")" + first + model + ", \"" + second + model +
               "} } }";
    };
    const auto findArt = [](std::string_view name) {
        CharacterArt& art = At(name).Require<CharacterArt>();
        art.FindArt();
        return &art;
    };
    LoadObjects(artWith("Big_Stage02", "stage01"));

    const CharacterArt& art = *findArt("Player_Nib");
    EXPECT_EQ(art.name, "Nib");
    // The number at the end of the name picks the slot, stage 2 being index 1. Neither the text
    // before it, the capital letter nor the order of the children matters.
    EXPECT_EQ(art.GetLevel(1).meshParent.Get(), &At("Player_Nib/Big_Stage02/BodyNode"));
    LoadObjects(R"({ "Player_Gap": { "CharacterArt": {}, "children": {
        "stage03": { "extends": "templates/characters/parts/Form" },
        "stage01": { "extends": "templates/characters/parts/Form" } } } })");
    const CharacterArt& gap = *findArt("Player_Gap");
    EXPECT_EQ(gap.GetLevel(0).artGO.Get(), &At("Player_Gap/stage01")) << "two models give two slots";
    // Stage 3 would need a third slot, so its model is left out and slot 1 stays empty.
    EXPECT_EQ(gap.GetLevel(1).artGO, nullptr);
    std::string twins = artWith("stage01", "other_stage01");
    // The new name keeps this object apart from the Player_Nib loaded earlier; 10 is the length of
    // that name. Two models for stage 1 are an error, since neither can be preferred.
    twins.replace(twins.find("Player_Nib"), 10, "Player_Twins");
    LoadObjects(twins);
    EXPECT_THROW(findArt("Player_Twins"), ContentError);
}

}  // namespace
