/*
 * Runs the hatch screen for one egg, which it follows by ID. Init picks the egg, and OnFrame then
 * calls UpdateTimer until the wait is over and the hatch button replaces the ad button. An ad
 * moves the egg's end time forward through ShortenWait. Hatching passes through TimeValidator to
 * UnlockCharacter, which unlocks a character, removes the egg and opens the unlock screen.
 */
#include "fishtank/eggs/HatchingUI.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"
#include "engine/base/UndoKeep.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/collection/CharacterSelect.h"
#include "fishtank/collection/CharacterUnlock.h"
#include "fishtank/eggs/UIEggScreen.h"
#include "fishtank/tank/FishTank.h"
#include "run/settings/GlobalSettings.h"
#include "run/settings/SettingsContainer.h"
#include "services/AdController.h"
#include "services/achievements/Leaderboards.h"
#include "services/time/TimeValidator.h"
#include "ui/localisation/LocManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/tutorial/FTUEManager.h"

void HatchingUI::Describe(TypeInfo<HatchingUI>& type) {
    type.Field("eggNameText", &HatchingUI::eggNameText);
    type.Field("buttonText", &HatchingUI::buttonText);
    type.Field("timerText", &HatchingUI::timerText);
    type.Field("sliderHatchProgress", &HatchingUI::sliderHatchProgress);
    type.Field("watchAdButton", &HatchingUI::watchAdButton);
    type.Field("hatchButton", &HatchingUI::hatchButton);
    type.Field("backButton", &HatchingUI::backButton);
    type.Field("timeLeftText", &HatchingUI::timeLeftText);
    type.Field("unlockingText", &HatchingUI::unlockingText);
    type.Method("SkipButtonAction", &HatchingUI::SkipButtonAction);
    type.Method("HatchButtonAction", &HatchingUI::HatchButtonAction);
}

namespace {

/// The bar of a fresh egg shows this much, and climbs by at most `kProgressStep` a frame.
constexpr float kLeastProgress = 0.05f;
constexpr float kProgressStep = 0.01f;

void ShowPhrase(Label& label, std::string_view english) {
    LocManager::Instance->SetText(label, LocManager::Categories::Menu, english);
}

}  // namespace

// Looks through the whole tank and needs no hatch screen, unlike the other methods, which follow
// one egg.
bool HatchingUI::IsEggReadyToHatch() {
    FishTank& tank = *FishTank::instance;
    for (int i = 0; i < tank.GetEggCount(); ++i) {
        if (tank.GetEgg(i)->TimeLeft() <= TimeSpan()) return true;
    }
    return false;
}

bool HatchingUI::Init(const Egg* displayEgg) {
    if (!displayEgg) {
        // A wait of zero also makes SkipButtonAction return early.
        timeUntilUnlock = {};
        SetEnabled(false);
        return false;
    }
    // Must be set before UpdateTimer, which finds the egg through it.
    currentEgg = displayEgg->ID;
    UpdateTimer();
    // OnFrame keeps time only while this is false. An egg that is already due gets its hatch
    // button from the next frame's UpdateTimer.
    SetEggReady(false);
    ShowPhrase(*eggNameText, fmt::format("{} Egg", EnumName(displayEgg->eggRarity)));
    SetEnabled(true);
    return true;
}

void HatchingUI::OnEnable() {
    // The screen is switched on once at launch, before the tutorial has woken.
    const auto tutorial = FTUEManager::instance;
    backButton->SetActive(tutorial && tutorial->HasScreenAlreadyBeenShown(FTUEScreens::kTapHatchButton));
}

void HatchingUI::OnFrame() {
    if (!isEggReady) UpdateTimer();
}

// Looks the egg up afresh on each call, so callers must not hold the pointer across a change to
// the tank.
Egg* HatchingUI::CurrentEgg() const {
    return currentEgg ? FishTank::instance->GetEggByID(*currentEgg) : nullptr;
}

void HatchingUI::UpdateTimer() {
    const Egg* egg = CurrentEgg();
    if (!egg) return;

    // The tutorial allows no way back from here, so its egg never waits, not even for a clock that was set back.
    const bool mayWait = FTUEManager::instance->HasScreenAlreadyBeenShown(FTUEScreens::kTapHatchButton);
    // A zero wait fails the test below and goes straight on to the ready state.
    timeUntilUnlock = mayWait ? egg->TimeLeft() : TimeSpan();
    if (timeUntilUnlock > TimeSpan()) {
        ShowWaiting(*egg);
        return;
    }
    SetEggReady(true);
    timerText->SetText("00 : 00 : 00");
    ShowPhrase(*buttonText, unlockingText);
    sliderHatchProgress->SetValue(1);
}

void HatchingUI::ShowWaiting(const Egg& egg) {
    timerText->SetText(fmt::format("{:02} : {:02} : {:02}", timeUntilUnlock.Hours(), timeUntilUnlock.Minutes(),
                                   timeUntilUnlock.Seconds()));
    ShowPhrase(*buttonText, timeLeftText);

    // With 15 of 60 minutes left the share is 0.25 and the target 0.75. A fresh egg gives a target
    // of 0, which is raised to 0.05.
    const double shareLeft = timeUntilUnlock.TotalSeconds() / Egg::HatchTime(egg.eggRarity).TotalSeconds();
    const float target = std::clamp(static_cast<float>(1 - shareLeft), kLeastProgress, 1.0f);
    // The step limits only the climb: from 0 the bar takes about 75 frames to reach 0.75, but a
    // lower target is taken at once.
    sliderHatchProgress->SetValue(std::min(sliderHatchProgress->Value() + kProgressStep, target));
}

void HatchingUI::SetEggReady(bool ready) {
    isEggReady = ready;
    watchAdButton->SetActive(!ready);
    hatchButton->SetActive(ready);
}

void HatchingUI::SkipButtonAction() {
    // No ad is offered for a wait that is already over.
    if (!CurrentEgg() || timeUntilUnlock <= TimeSpan()) return;
    // The reward arrives later, when the egg may be gone, so ShortenWait looks it up again.
    AdController::ShowRewardedAd([screen = Ref<HatchingUI>(this)] { screen->ShortenWait(); });
}

void HatchingUI::ShortenWait() {
    Egg* egg = CurrentEgg();
    if (!egg) return;
    // The egg is found again by its ID, since the tank's list may move before a failed step is taken back.
    FishTank& tank = *FishTank::instance;
    // Registered before the change, with the old end time copied in.
    Undo::OnRollBack(tank, [&tank, id = egg->ID, time = egg->unlockTime] {
        if (Egg* kept = tank.GetEggByID(id)) kept->unlockTime = time;
    });
    // With 40 minutes left, a cut of 30 leaves 10. With 20 left the end falls 10 minutes into the
    // past, which counts as ready.
    egg->unlockTime = egg->unlockTime - TimeSpan::FromMinutes(SettingsContainer::Get()->minutesRemovedForWatchingAd);
    FishTank::instance->SaveTank();
    // Shows the shorter wait at once, or the hatch button if nothing is left of it.
    UpdateTimer();
}

void HatchingUI::HatchButtonAction() {
    TimeValidator::Instance().TimeBasedAction([screen = Ref<HatchingUI>(this)] { screen->UnlockCharacter(); }, true);
}

void HatchingUI::UnlockCharacter() {
    const Egg* egg = CurrentEgg();
    if (!egg) return;
    Egg::Rarity unlockedRarity{};
    const auto charToUnlock = CharacterArtLoader::GetRandomCharacterToUnlock(egg->eggRarity, unlockedRarity);
    // Leaves before anything has changed, so the egg stays in the tank when there is no character
    // for it.
    if (!charToUnlock) return;

    // From here on eggs have to wait their time and the back button may appear, since both depend
    // on this flag.
    if (!FTUEManager::instance->HasScreenAlreadyBeenShown(FTUEScreens::kTapHatchButton)) {
        FTUEManager::instance->SetScreenAsShown(FTUEScreens::kTapHatchButton, true);
    }
    CharacterSelect::AddUnlockedCharacter(*charToUnlock, unlockedRarity);
    // The tank owns the egg, so `egg` must not be read after this line; its rarity was used above.
    FishTank::instance->RemoveEgg(*egg);
    Undo::Keep(*this, currentEgg);
    currentEgg.reset();

    CharacterUnlock::instance->PopulateUnlockedCharacter(*charToUnlock);
    PanelManager::Instance->DisableScreen(PanelID::MainNav);
    PanelManager::Instance->SwitchToScreen(PanelID::HatchScreen, PanelID::UnlockFish);
    // The removal freed a podium and the unlock may have taken the last character, and both decide
    // whether the egg page offers a claim.
    UIEggScreen::instance->Init();
    Leaderboards::PostAchievement(Achievement::HatchEgg, 100);
    Sound::Play(GameSound::UI_EggHatch);
}
