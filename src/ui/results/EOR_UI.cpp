/*
 * Stores the result of a finished round and then plays it back as an animation. Init does the
 * bookkeeping first: it notes the old egg experience, adds the score, caps and saves the total,
 * and sets the screen to its starting picture. StartScoreTick comes later and runs ApplyScores,
 * which works out the same gain again from the noted value and moves bar, fish scale and fish form
 * towards it frame by frame. The animation changes no stored amounts, so a button may cut it
 * short. The exits share the inputEnabled flag, which is off while an interstitial is pending.
 */
#include "ui/results/EOR_UI.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/names/GameAnimations.h"
#include "core/names/GameSounds.h"
#include "core/utility/TeskUtils.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/catalogue/CharacterLoaderScriptable.h"
#include "fishtank/eggs/HatchingUI.h"
#include "fishtank/tank/FishTank.h"
#include "run/flow/GameController.h"
#include "run/player/Player.h"
#include "run/settings/SettingsContainer.h"
#include "services/AdController.h"
#include "state/Inventory.h"
#include "ui/menus/MenuFlow.h"
#include "ui/panels/Panel.h"
#include "ui/panels/PanelManager.h"
#include "ui/promotion/RateUsPanel.h"
#include "ui/tutorial/FTUEManager.h"

namespace {

/// From this evolution level on, a fish earns extra egg experience.
constexpr int kBonusEvoLevel = 9;

/// A score below this counts up for a fixed time, in seconds.
constexpr int kSmallScore = 50;
constexpr float kSmallScoreCountTime = 0.5f;

constexpr float kTankButtonFishScale = 100;

int Amount(CurrencyTypes currency) {
    return Inventory::Currencies.Get(currency);
}

// The bonus is a share of the score, cut to a whole number: with an eggXPBonus of 0.25, a score of
// 50 gives 50 + 12 = 62. Init and ApplyScores both call this, so the stored gain and the animated
// one agree.
int ScoreWithBonus() {
    const int score = Amount(CurrencyTypes::CurrentScore);
    if (Player::instance->GetEvoLevel() < kBonusEvoLevel) return score;
    return score + static_cast<int>(SettingsContainer::Get()->eggXPBonus * score);
}

// True as soon as one of these four rarities still has a character to win; without one, a ready
// egg gets no marker.
bool IsAnyCharacterLocked() {
    using enum Egg::Rarity;
    return std::ranges::any_of(std::array{Common, Rare, Epic, Spooky},
                               CharacterArtLoader::GetRarityHasRemainingCharacter);
}

}  // namespace

// The strings are the registered names and stand apart from the C++ names, so renaming a member
// here does not rename what is looked up.
void EOR_UI::Describe(TypeInfo<EOR_UI>& type) {
    type.Field("fishContainer", &EOR_UI::fishContainer);
    type.Field("tankButtonCharacterContainer", &EOR_UI::tankButtonCharacterContainer);
    type.Field("scoreBanner", &EOR_UI::scoreBanner);
    type.Field("scoreBannerText", &EOR_UI::scoreBannerText);
    type.Field("hiscoreBanner", &EOR_UI::hiscoreBanner);
    type.Field("hiScoreBannerText", &EOR_UI::hiScoreBannerText);
    type.Field("hiScoreText", &EOR_UI::hiScoreText);
    type.Field("expText", &EOR_UI::expText);
    type.Field("expSlider", &EOR_UI::expSlider);
    type.Field("hatchButton", &EOR_UI::hatchButton);
    type.Field("backButton", &EOR_UI::backButton);
    type.Field("hatchNotification", &EOR_UI::hatchNotification);
    type.Field("fishTankNotification", &EOR_UI::fishTankNotification);
    type.Field("eggProgressAnimator", &EOR_UI::eggProgressAnimator);
    type.Field("burstAnimator", &EOR_UI::burstAnimator);
    type.Field("evoPFX", &EOR_UI::evoPFX);
    type.Field("finalEvoPFX", &EOR_UI::finalEvoPFX);
    type.Field("timeBetweenScoreTicks", &EOR_UI::timeBetweenScoreTicks);
    type.Field("depleteScaleCurve", &EOR_UI::depleteScaleCurve);
    type.Field("eggExpFillBiasCurve", &EOR_UI::eggExpFillBiasCurve);

    type.Method("StartScoreTick", &EOR_UI::StartScoreTick);
    type.Method("RestartGame", &EOR_UI::RestartGame);
    type.Method("ReturnToMenu", &EOR_UI::ReturnToMenu);
    type.Method("ReturnToFishTank", &EOR_UI::ReturnToFishTank);
    type.Method("ReturnToHatch", &EOR_UI::ReturnToHatch);
    type.Method("ReturnToCharacterSelect", &EOR_UI::ReturnToCharacterSelect);
}

void EOR_UI::OnWake() {
    if (!instance) instance = this;
}

// Call this once for each round, before StartScoreTick: every call adds the score to the egg
// experience again and counts another playthrough.
void EOR_UI::Init(bool FTUELaunch) {
    const int score = ScoreWithBonus();
    const int hiscore = Amount(CurrencyTypes::HiScore);
    const int maxExperience = Amount(CurrencyTypes::EggEXP_Max);
    // Read before the score is added below, because the count-up has to start from the old amount.
    expOnEnter = Amount(CurrencyTypes::EggEXP);

    if (!FTUELaunch && score > hiscore) Inventory::Currencies.Set(CurrencyTypes::HiScore, score, true);
    Inventory::Currencies.Add(CurrencyTypes::EggEXP, score, true);
    // Experience beyond a full egg is dropped: 90 held plus a score of 30 with a maximum of 100
    // makes 120, which is set back to 100.
    if (Amount(CurrencyTypes::EggEXP) > maxExperience) {
        Inventory::Currencies.Set(CurrencyTypes::EggEXP, maxExperience, true);
    }

    // The round's coins, and a high score raised at the fish's death, are only in memory so far.
    Inventory::Save();
    Preferences::Commit();

    if (!FTUELaunch) FTUEManager::instance->ShowScreenIfNecessary(FTUEScreens::kEggReady);

    scoreBannerText->SetNumber(score);
    hiScoreText->SetNumber(hiscore);
    hiScoreBannerText->SetNumber(hiscore);
    hiscoreBanner->SetActive(false);
    scoreBanner->SetActive(true);
    // The bar starts at the old experience although the new total is already stored; ApplyScores
    // closes the gap.
    ShowExperience(std::max(0, std::min(expOnEnter, maxExperience)), maxExperience);
    ShowFish();
    ShowTankButtonFish();

    RateUsPanel::instance->PlaythroughComplete();
}

// The copied art is kept from round to round and replaced only when the selected character's name
// differs from the one noted on the copy. Form and scale are set each time, since the last
// count-up left the fish shrunk.
void EOR_UI::ShowFish() {
    const CharacterLoaderScriptable& character = *CharacterArtLoader::GetSelectedCharacter();
    if (!artObj || artObj->name != character.name) {
        if (artObj) artObj->Owner().Destroy();
        artObj = Scene::Copy(*character.artObj, {fishContainer.Get()});
        artObj->name = character.name;
        TeskUtils::ChangeLayersRecursively(artObj->Owner(), Owner().OwnLayer());
    }
    const int level = Player::instance->Level();
    ShowForm(level);
    ScaleFish(level);
}

// Passes on the level plus one, so level 0 shows form 1. With five forms, level 7 gives min(8, 5)
// = 5.
void EOR_UI::ShowForm(int level) {
    // A fish that has outgrown its last form keeps it.
    artObj->EnableOnlyArtForLevel(std::min(level + 1, artObj->LevelCount()));
}

// Takes a fractional level, so the scale glides between whole levels while the form changes in
// steps.
void EOR_UI::ScaleFish(float level) {
    scaleVal = depleteScaleCurve(Ratio(level, Player::instance->GetLevelCap()));
    artObj->Owner().SetLocalScale(Vec3::All(scaleVal));
}

// Earlier copies are removed first, so that showing the screen again does not pile up fish on the
// button.
void EOR_UI::ShowTankButtonFish() {
    for (SceneObject* child : tankButtonCharacterContainer->Children()) child->Destroy();

    CharacterArtLoader::GetSelectedCharacter()->artObj->CopyBody(0, *tankButtonCharacterContainer,
                                                                 kTankButtonFishScale);
}

// The curve bends only the bar; the text keeps the plain numbers. A maximum of 0 empties the bar
// without forming the ratio, which would divide by zero.
void EOR_UI::ShowExperience(int experience, int maxExperience) {
    expSlider->SetValue(maxExperience == 0 ? 0 : eggExpFillBiasCurve(Clamp01(Ratio(experience, maxExperience))));
    expText->SetText(fmt::format("{}/{}", experience, maxExperience));
}

void EOR_UI::ShowMarkers(bool eggEarned) {
    // The egg marker needs both a character left to win and an egg that is ready or was filled by
    // this round.
    hatchNotification->SetActive(IsAnyCharacterLocked() && (HatchingUI::IsEggReadyToHatch() || eggEarned));
    fishTankNotification->SetActive(FishTank::instance->IsChestFull());
}

void EOR_UI::StartScoreTick() {
    StartRoutine(ApplyScores());
}

// Runs as a coroutine, one pass of the loop per frame, until the count-up time is used up or
// StopCounting ends it.
Routine EOR_UI::ApplyScores() {
    scoreIncreaseTimer = 0;
    const int currentScore = Amount(CurrencyTypes::CurrentScore);
    const int maxEggXP = Amount(CurrencyTypes::EggEXP_Max);
    // Init has stored the new total by now, so this is also false when this very round filled the
    // egg.
    const bool hasRoom = Amount(CurrencyTypes::EggEXP) < maxEggXP;
    // The end value of the bar: 40 held plus a score of 30 gives 70, while 80 plus 30 stops at a
    // maximum of 100.
    const int newExp = std::max(0, std::min(expOnEnter + ScoreWithBonus(), maxEggXP));

    ShowMarkers(newExp >= maxEggXP);
    // A round without score gets its markers but no count-up, no burst and no interstitial.
    if (currentScore < 1) {
        expOnEnter = currentEXP;
        co_return;
    }

    evoPFX->Play();
    Sound::Play(GameSound::UI_EOR_Burst);
    eggProgressAnimator->SetBool(EggProgressAnimation::Parameter::Filling, hasRoom);

    // With 0.01 seconds a point, 30 points take the fixed 0.5 seconds, 80 points take 0.8, and 250
    // points would take 2.5 but are held to 1.
    const float scoreCountTime =
        currentScore < kSmallScore ? kSmallScoreCountTime : Clamp01(timeBetweenScoreTicks * currentScore);
    const int levelReached = Player::instance->Level();
    int currentArtLevel = levelReached;

    for (; scoreIncreaseTimer < scoreCountTime;) {
        scoreIncreaseTimer += Clock::FrameTime();
        // Clamping makes the last pass run with t at exactly 1, so bar and fish reach their end
        // values whatever the frame length.
        const float t = Clamp01(scoreIncreaseTimer / scoreCountTime);

        const float barBefore = expSlider->Value();
        currentEXP = static_cast<int>(std::floor(Mix<double>(expOnEnter, newExp, t)));
        ShowExperience(currentEXP, maxEggXP);
        Sound::Play(GameSound::UI_ScoreTick);
        if (expSlider->Value() < barBefore && hasRoom) burstAnimator->Restart(BurstAnimation::State::Burst_In);

        // The level runs down to 0 as the bar fills. From level 4, t = 0.3 gives 2.8: the scale
        // uses 2.8, the form uses the whole part, 2, and is switched only when that whole part
        // changes.
        const float level = (1 - t) * levelReached;
        if (const int artLevel = static_cast<int>(level); artLevel != currentArtLevel) {
            currentArtLevel = artLevel;
            ShowForm(artLevel);
            if (artLevel == 1) finalEvoPFX->Play();
        }
        ScaleFish(level);
        co_await Wait::NextFrame();
    }

    eggProgressAnimator->SetBool(EggProgressAnimation::Parameter::Filling, false);
    evoPFX->Stop();
    expOnEnter = currentEXP;
    // Input is locked before the request, since a callback that ran at once would otherwise be
    // overruled and the buttons would stay dead. The callback holds this object, which has to live
    // until it is called.
    inputEnabled = false;
    AdController::RoundInterstitials([this] { inputEnabled = true; });
}

// Leads into a new round instead of a menu page, so it raises ResetGame and does not go through
// Leave, which would set the Menu state.
void EOR_UI::RestartGame() {
    if (!inputEnabled) return;
    GameController::ResetGame.Raise();
    FishTank::instance->Toggle(false);
    PanelManager::Instance->NavigateBack();
    StopCounting();
    Sound::Play(GameSound::UI_Select);
    PanelManager::Instance->SwitchToScreen(Panel::Containing(Owner()).Id(), PanelID::Game);
}

void EOR_UI::ReturnToMenu() {
    Leave(CameraPositions::MainMenu, PanelID::MainMenu, GameSound::UI_Select_T);
}

void EOR_UI::ReturnToFishTank() {
    Leave(CameraPositions::Fishtank, PanelID::FishTank, GameSound::UI_Select);
}

void EOR_UI::ReturnToHatch() {
    Leave(CameraPositions::Eggs, PanelID::Egg, GameSound::UI_Select);
}

void EOR_UI::ReturnToCharacterSelect() {
    Leave(CameraPositions::Feed, PanelID::CharacterSelect, GameSound::UI_Select);
}

// The common way out to a menu page. Leaving during the count-up is allowed, and the interstitial
// at its end is then never requested.
void EOR_UI::Leave(CameraPositions camera, PanelID page, GameSound sound) {
    if (!inputEnabled) return;
    MenuFlow::ReturnToPage(PanelID::EOR, camera, page);
    GameController::SetCurrentState(GameStates::Menu);
    StopCounting();
    Sound::Play(sound);
}

// A routine that is stopped midway does not reach its own closing lines, so the Filling flag is
// cleared here as well.
void EOR_UI::StopCounting() {
    StopRoutines();
    eggProgressAnimator->SetBool(EggProgressAnimation::Parameter::Filling, false);
}

void EOR_UI::SetButtonsEnabledForFTUE(bool interactable) {
    backButton->SetInteractable(interactable);
    hatchButton->SetInteractable(interactable);
}
