/*
 * Checks what the player sees and hears of a run: currency labels, the health gauge, pooled
 * popups, frenzy strips, the results screen and the sounds. Some tests load a few objects from
 * JSON to isolate one component, while others launch the whole game and look its objects up by
 * path beneath the canvas. State is changed through the inventory, the player or the preferences,
 * frames are stepped, and then the labels, fills and active flags are read. What a component reads
 * while it starts, such as a stored preference, has to be set before the load or launch.
 */
#include <gmock/gmock.h>

#include "core/names/GameAnimations.h"
#include "core/names/GameSounds.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "run/flow/GameController.h"
#include "run/player/Player.h"
#include "run/settings/SettingsContainer.h"
#include "support/GameTest.h"
#include "ui/currency/HUDInvCoins.h"
#include "ui/currency/HUDInvGeneric.h"
#include "ui/hud/FrenzyUI.h"
#include "ui/hud/HUD.h"
#include "ui/hud/PointsPopupPool.h"
#include "ui/hud/WarningIconManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/results/EOR_UI.h"
#include "ui/sound/AnimationResponder.h"
#include "ui/sound/MuteButtons.h"

namespace {

// The egg's shaking, which the game only ever asks for through its parameter.
enum class EggProgressState { Filling };

}  // namespace

// A specialisation has to stand in a namespace that encloses its primary template, so the unnamed
// namespace is closed before this and opened again after it. The single name pairs with the single
// enumerator and lets IsPlaying take Filling.
template <>
struct NameList<EggProgressState> : ListedNames<EggProgressState, NameKind::AnimatorState, "ui/EggProgress"> {};

namespace {

using enum Inventory::CurrencyTypes;

void Set(CurrencyTypes currency, int amount) {
    Inventory::Currencies.Set(currency, amount, false);
}

class RunDisplayTest : public GameTest {
protected:
    static SceneObject& Shown(const std::string& path) { return At("Interface/Canvas/" + path); }
    static const std::string& TextOf(const SceneObject& object) { return object.Require<Label>().Text(); }

    // Counts direct children alone. Pooled objects stay children while they are switched off, so
    // this count and ChildCount together tell objects in use from objects that exist.
    static int ActiveChildren(const SceneObject& parent) {
        return std::ranges::count_if(parent.Children(), &SceneObject::IsActive);
    }

    // Ends a round without playing one. The currencies go in first because the new egg total is
    // worked out from them with no frame in between: the score test reads the stored EggEXP right
    // after this returns.
    static void EndRound(int score, int experience, int maxExperience) {
        Set(CurrentScore, score);
        Set(EggEXP, experience);
        Set(EggEXP_Max, maxExperience);
        EOR_UI::instance->Init(false);
        PanelManager::Instance->EnableScreen(PanelID::EOR);
    }
};

// The count from 42 to 100 takes one second, so about half way it should read 42 + 58 * 0.5 = 71,
// with a tolerance of 2 for frame timing. A counted value is written with at least five digits, as
// in 00100, while a value taken over on waking is written plainly.
TEST_F(RunDisplayTest, ACurrencyLabelCountsToEachChangeWhileItIsActive) {
    Set(EggEXP, 42);
    LoadObjects(R"({ "Count": { "AnchoredRect": {}, "Label": {},
        "HUDInvGeneric": { "type": "EggEXP", "scoreLerpTimer": 1, "fillBar": "Bar", "alternateCurrency": "EggEXP_Max",
                           "maxCurrencyBar": "Bar" },
        "children": { "Bar": { "AnchoredRect": {}, "Image": {}, "CanvasGroup": { "alpha": 0 } } } } })");
    SceneObject& label = At("Count");
    const Image& bar = At("Count/Bar").Require<Image>();
    EXPECT_EQ(TextOf(label), "42");
    EXPECT_EQ(bar.FillAmount(), 0) << "a cap of 0";

    // The cap changes along with the amount, and the bar ends at 100 / 400 = 0.25.
    Set(EggEXP_Max, 400);
    Set(EggEXP, 100);
    StepSeconds(0.51f);
    EXPECT_NEAR(*Strings::ParseInt(TextOf(label)), 71, 2);
    StepSeconds(0.6f);
    EXPECT_EQ(TextOf(label), "00100");
    EXPECT_EQ(bar.FillAmount(), 0.25f);

    // A change made while the label is off must not be lost or counted up later. The new amount
    // stands there as soon as the label wakes, before a frame has passed.
    label.SetActive(false);
    Set(EggEXP, 7);
    label.SetActive(true);
    EXPECT_EQ(TextOf(label), "7");

    const CanvasGroup& flash = At("Count/Bar").Require<CanvasGroup>();
    label.Require<HUDInvGeneric>().ToggleMaxCurrencyBar();
    StepSeconds(1.9f);
    EXPECT_EQ(flash.Alpha(), 1);
    // A second call during a flash must not prolong it. The check falls 2.6 seconds after the
    // first call but 0.7 after the second; a restarted flash would still be at full alpha then, as
    // the first was after 1.9 seconds.
    label.Require<HUDInvGeneric>().ToggleMaxCurrencyBar();
    StepSeconds(0.7f);
    EXPECT_EQ(flash.Alpha(), 0);
}

// Going from 999 to 1000 crosses the point where the pattern first needs its thousands separator.
// A pattern that cannot be written has to fail while loading, with a message naming both the
// object and the pattern, so that the faulty content can be found.
TEST_F(RunDisplayTest, ACurrencyLabelWritesItsPatternAndAPatternItCannotWriteFailsTheLoad) {
    Set(Coins, 999);
    LoadObjects(R"({ "Count": { "AnchoredRect": {}, "Label": {}, "HUDInvCoins": { "LabelFormat": "#,##0" } } })");
    Inventory::Currencies.Add(Coins, 1, false);
    Step();
    EXPECT_EQ(TextOf(At("Count")), "1,000");

    EXPECT_THAT(
        [this] { LoadObjects(R"({ "Share": { "Label": {}, "HUDInvCoins": { "LabelFormat": "0%" } } })"); },
        testing::ThrowsMessage<ContentError>(testing::AllOf(testing::HasSubstr("Share"), testing::HasSubstr("0%"))));
}

// Switching the object off cuts the flash short during its fade. Waking must clear the bar at
// once, and also forget that a flash was running; otherwise the next call would be taken for a
// repeat and ignored.
TEST_F(RunDisplayTest, ALabelSwitchedOffMidFlashCanFlashAgain) {
    LoadObjects(R"({ "Count": { "AnchoredRect": {}, "Label": {}, "HUDInvCoins": { "maxCurrencyBar": "Bar" },
        "children": { "Bar": { "AnchoredRect": {}, "Image": {}, "CanvasGroup": { "alpha": 0 } } } } })");
    HUDInvCoins& label = At("Count").Require<HUDInvCoins>();
    const CanvasGroup& flash = At("Count/Bar").Require<CanvasGroup>();
    label.ToggleMaxCurrencyBar();
    StepSeconds(2.2f);
    At("Count").SetActive(false);
    At("Count").SetActive(true);
    EXPECT_EQ(flash.Alpha(), 0);

    label.ToggleMaxCurrencyBar();
    Step();
    EXPECT_EQ(flash.Alpha(), 1);
}

// The extra frame would expose a pause that was merely put off until the next update.
TEST_F(RunDisplayTest, ThePauseButtonHoldsOnlyARunInPlay) {
    Launch();
    ASSERT_EQ(GameController::CurrentState(), GameStates::Menu);
    HUD::instance->Pause();
    Step();
    EXPECT_EQ(GameController::CurrentState(), GameStates::Menu);
    EXPECT_FALSE(PanelManager::Instance->IsScreenEnabled(PanelID::Pause));
}

// Ring and hand show the same health at different speeds. At a quarter of the maximum the ring
// reads 0.25 after one frame, while the hand is still below 40 degrees and needs up to a second to
// come near 65.
TEST_F(RunDisplayTest, TheGaugeEasesToTheHealthAndTheBarGainsALevelAFrame) {
    Launch();
    PanelManager::Instance->EnableScreen(PanelID::Game);
    StepSeconds(1);
    const Image& ring = Shown("Game/SafeArea/Gauge/Dial/Ring").Require<Image>();
    const SceneObject& hand = Shown("Game/SafeArea/Gauge/Dial/Hand");
    Player::instance->SetHealth(Player::instance->MaxHealth() * 0.25f);
    Step();
    EXPECT_NEAR(ring.FillAmount(), 0.25f, 0.01f) << "the ring shows the health at once";
    EXPECT_LT(hand.LocalAngles().z, 40) << "the hand eases toward it";
    StepSeconds(1);
    EXPECT_NEAR(hand.LocalAngles().z, 65, 1);

    // Past the end of the experience curve the divisor is 0.
    const Image& bar = Shown("Game/SafeArea/Gauge/Experience").Require<Image>();
    // Far more experience than the levels need, so that a level is gained on frame after frame.
    // The bar is still full after as many frames as the level cap; one frame later it must read 0
    // instead of the result of a division by zero.
    HUD::instance->addXP(100'000'000);
    Step(Player::instance->GetLevelCap());
    EXPECT_EQ(bar.FillAmount(), 1);
    Step();
    EXPECT_EQ(bar.FillAmount(), 0);
}

TEST_F(RunDisplayTest, ScoresAndWarningsComeBackToTheirPools) {
    Launch();
    PanelManager::Instance->EnableScreen(PanelID::Game);
    const SceneObject& points = Shown("Game/Points");
    // The second round must reuse the popups of the first: eleven are active again, yet the child
    // count stays at 12. The screen is not enabled again until after the loop, so the second round
    // runs with it already disabled.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 11; ++i) PointsPopupPool::instance->ShowPointsPopup(5, {100, 100});
        EXPECT_EQ(ActiveChildren(points), 11);
        PanelManager::Instance->DisableScreen(PanelID::Game);
        StepSeconds(1);
        EXPECT_EQ(ActiveChildren(points), 0);
        EXPECT_EQ(points.ChildCount(), 12);
    }

    // Enemies take their icons in play, where a new copy wakes at once.
    PanelManager::Instance->EnableScreen(PanelID::Game);
    WarningIconManager& warnings = *WarningIconManager::instance;
    SceneObject& first = warnings.GetIcon();
    SceneObject& second = warnings.GetIcon();
    EXPECT_NE(&second, &first);
    EXPECT_NE(&warnings.GetIcon(), &second) << "a new copy that wakes is held by its enemy, not by the pool";
    // Three icons are out by now, so returning one leaves two active. Comparing addresses shows
    // that the next request hands out that same object and not a fresh copy.
    warnings.RecycleIcon(first);
    EXPECT_EQ(ActiveChildren(Shown("Game/Warnings")), 2);
    EXPECT_EQ(&warnings.GetIcon(), &first);
}

// The strip's onImage is its own Image, so whether that Image is enabled tells whether the strip
// is lit. With two of three enabled, children 0 and 1 are lit and 2 is dark. The child count is
// asserted first because the loop indexes up to it.
TEST_F(RunDisplayTest, FrenzyStripsLightUpFromTheFirst) {
    LoadObjects(R"({ "Meter": { "FrenzyUI": { "frenzyStripContainer": "Strip" },
        "children": { "Strip": { "AnchoredRect": {}, "Image": {}, "FrenzyStrip": { "onImage": "." } } } } })");
    FrenzyUI::instance->Init(3);
    FrenzyUI::instance->SetEnabledStrips(2);
    ASSERT_EQ(At("Meter").ChildCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At("Meter").Child(i).Require<Image>().IsEnabled(), i < 2);
}

// The stored amount is the old experience plus the score, limited to the cap. At level 9 the bonus
// applies, giving 400 * 1.25 = 500, while at level 8 a score of 30 on top of 100 gives a plain
// 130. A score of 300 on top of 900 stops at 1000, and a cap of 0 stores 0.
TEST_F(RunDisplayTest, TheScoreIsStoredAtOnceAndThenCountedIntoTheEggBar) {
    struct Case {
        int score, experience, cap, evoLevel, stored;
    };
    Launch();
    // Fixed here so that the expected sums do not depend on the configured bonus.
    SettingsContainer::Get()->eggXPBonus = 0.25f;
    const std::string levelKey = Strings::ToLower(Preferences::GetString("selectedCharacter")) + "_Level";

    for (const Case round : {Case{30, 100, 1000, 8, 130}, Case{400, 0, 1000, 9, 500}, Case{300, 900, 1000, 0, 1000},
                             Case{0, 40, 1000, 0, 40}, Case{10, 0, 0, 0, 0}}) {
        SCOPED_TRACE(round.score);
        Preferences::SetInt(levelKey, round.evoLevel);
        EndRound(round.score, round.experience, round.cap);
        const std::string ofCap = "/" + std::to_string(round.cap);
        EXPECT_EQ(Inventory::Currencies.Get(EggEXP), round.stored);
        // The label still shows the old amount although the new one is already stored. Leaving the
        // screen during the count therefore loses no experience.
        EXPECT_EQ(TextOf(Shown("EOR/EggProgress/Bar/Text")), std::to_string(round.experience) + ofCap);
        StepSeconds(4);
        EXPECT_EQ(TextOf(Shown("EOR/EggProgress/Bar/Text")), std::to_string(round.stored) + ofCap);
        // The dot marks a full egg. The last case counts as full too, since 0 equals its cap of 0.
        EXPECT_EQ(Shown("EOR/Buttons/Hatch/Dot").IsActive(), round.stored == round.cap);
    }
    EXPECT_EQ(Shown("EOR/EggProgress/Bar").Require<Slider>().Value(), 0) << "a cap of 0";
    // The high score includes the bonus: it is the 400 that became 500, and the later, lower
    // rounds leave it alone.
    EXPECT_EQ(Inventory::Currencies.Get(HiScore), 500);
}

// Leaves the results while the egg is shaking. The next round scores 0 and has nothing to count,
// so an animator still in its old state would go on shaking. The assertion makes sure that the
// interruption really falls within the filling.
TEST_F(RunDisplayTest, TheEggThatWasFillingWhenThePlayerLeftIsStillAtTheNextRoundWithoutAScore) {
    Launch();
    const Animator& egg = Shown("EOR/EggProgress/Egg").Require<Animator>();
    EndRound(400, 0, 1000);
    StepSeconds(2);
    ASSERT_TRUE(egg.IsPlaying(EggProgressState::Filling));
    EOR_UI::instance->ReturnToMenu();
    StepSeconds(1);

    EndRound(0, 40, 1000);
    StepSeconds(2);
    EXPECT_FALSE(egg.IsPlaying(EggProgressState::Filling));
}

// Records a form whenever it differs from the last one recorded. Two forms active in the same
// frame would both be recorded, frame after frame, and break the expected sequence, so this also
// proves that one replaces the other cleanly. Twelve levels share nine forms, numbered 8 down to
// 0.
TEST_F(RunDisplayTest, TheFishShrinksBackThroughEveryFormOneAtATime) {
    Launch();
    for (int level = 1; level <= 12; ++level) Player::instance->SetLevel(level);
    EndRound(400, 0, 1000);

    const CharacterArt& art = *Shown("EOR/Stage/Fish").FindBelow<CharacterArt>();
    std::vector<int> forms;
    for (int frame = 0; frame < 150; ++frame, Step()) {
        for (int form = 0; form < art.LevelCount(); ++form) {
            if (art.GetLevel(form).artGO->IsActive() && (forms.empty() || forms.back() != form)) forms.push_back(form);
        }
    }
    EXPECT_EQ(forms, (std::vector{8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(RunDisplayTest, TheFishsJawsSnapAudiblyWhenItBites) {
    Launch();
    Player::instance->Owner().SetActive(true);
    const auto jaws = Player::instance->Owner().FindBelow<AnimationResponder>();
    ASSERT_TRUE(jaws);
    EXPECT_FALSE(Sound::IsPlaying(GameSound::Jaw_Generic));
    jaws->Owner().Require<Animator>().Restart(CharacterMouthAnimation::State::Bite);
    bool snapped = false;
    // The sound may start on a later frame of the bite and end before the loop does, so it is
    // asked for frame by frame and the answer is kept once it is true.
    for (int frame = 0; frame < 20; ++frame, Step()) snapped = snapped || Sound::IsPlaying(GameSound::Jaw_Generic);
    EXPECT_TRUE(snapped);
}

// A stored 1 means muted and a 2 means audible, so the value has to be compared and not merely
// tested for being non-zero. Both are written before the launch that applies them. The switches
// sit in a pause panel that is not showing, hence the search through inactive objects.
TEST_F(RunDisplayTest, AStoredSwitchSilencesItsMasterCategory) {
    Preferences::SetInt("MutedMusic", 1);
    Preferences::SetInt("MutedSFX", 2);
    Launch();
    EXPECT_EQ(Sound::CategoryVolume(GameSoundCategory::Music_Master), 0);
    EXPECT_GT(Sound::CategoryVolume(GameSoundCategory::SFX_Master), 0);

    MuteButtons& switches = *Shown("Pause").FindBelow<MuteButtons>(Search::IncludeInactive);
    switches.OnMuteMusic();
    switches.OnMuteSFX();
    EXPECT_GT(Sound::CategoryVolume(GameSoundCategory::Music_Master), 0);
    EXPECT_EQ(Sound::CategoryVolume(GameSoundCategory::SFX_Master), 0);
}

}  // namespace
