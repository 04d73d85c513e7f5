/*
 * Shows the experience gathered toward the next egg and lets the player claim it. Init reads both
 * currencies and chooses between the progress bar and the claim button. A claim goes through
 * UnlockNewEgg to the tank, which is given UnlockEggLogic as a callback to reset the experience
 * and raise the target with NextTarget.
 */
#include "fishtank/eggs/UIEggScreen.h"

#include <fmt/core.h>

#include <cstdint>

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"
#include "engine/math/Math.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/eggs/HatchingUI.h"
#include "fishtank/tank/FishTank.h"
#include "run/settings/GlobalSettings.h"
#include "run/settings/SettingsContainer.h"
#include "state/Inventory.h"
#include "ui/panels/PanelManager.h"
#include "ui/tutorial/FTUEManager.h"

void UIEggScreen::Describe(TypeInfo<UIEggScreen>& type) {
    type.Field("eggBarFill", &UIEggScreen::eggBarFill);
    type.Field("eggBarText", &UIEggScreen::eggBarText);
    type.Field("claimButton", &UIEggScreen::claimButton);
    type.Field("progressBar", &UIEggScreen::progressBar);
    type.Field("infoPanel", &UIEggScreen::infoPanel);
    type.Field("unlockButton", &UIEggScreen::unlockButton);
    type.Method("Init", &UIEggScreen::Init);
    type.Method("UnlockNewEgg", &UIEggScreen::UnlockNewEgg);
    type.Method("OpenHatchUI", &UIEggScreen::OpenHatchUI);
    type.Method("TurnOffFishTank", &UIEggScreen::TurnOffFishTank);
}

namespace {

// Spooky characters are a rare treat, not a reason to keep handing out eggs.
bool IsCharacterLeftToEarn() {
    return CharacterArtLoader::GetRarityHasRemainingCharacter(Egg::Rarity::Common) ||
           CharacterArtLoader::GetRarityHasRemainingCharacter(Egg::Rarity::Rare) ||
           CharacterArtLoader::GetRarityHasRemainingCharacter(Egg::Rarity::Epic);
}

/// The experience that the egg after one of `target` costs: the curve's next step, or a fixed rise past its end.
int NextTarget(int target) {
    const GlobalSettings& settings = *SettingsContainer::Get();
    // The cast drops the fraction, so a curve value of 149.9 costs 149.
    const auto cost = [&](int step) { return static_cast<int>(settings.eggExpCostCurve(static_cast<float>(step))); };
    const int steps = static_cast<int>(settings.eggExpCostCurve.Keys().size());
    // Beyond the curve each target grows by the fixed increment, and the saturating sum keeps it
    // from wrapping round to a negative number.
    if (cost(steps + 1) <= target) return SaturatingAdd(target, settings.eggExpCostIncrement);
    // Until the first egg has been hatched, the target stays at the first cost.
    if (!FTUEManager::instance->HasScreenAlreadyBeenShown(FTUEScreens::kTapHatchButton)) return cost(0);

    // Searches downward for the last step already reached. With costs of 100, 200 and 400 for
    // steps 0 to 2 and a target of 250, step 1 matches and 400 is returned.
    for (int step = steps - 1; step >= 0; --step) {
        if (cost(step) <= target) return cost(step + 1);
    }
    // Reached when the target is below even the first cost.
    return cost(0);
}

}  // namespace

void UIEggScreen::Init() {
    const int experience = Inventory::Currencies.Get(CurrencyTypes::EggEXP);
    const int target = Inventory::Currencies.Get(CurrencyTypes::EggEXP_Max);
    const bool characterLeft = IsCharacterLeftToEarn();
    // Reaching the target exactly is enough.
    const bool earned = experience >= target;

    // In 64 bits, because the lowest int divided by -1 overflows in 32, and a damaged save can hold both.
    const std::int64_t rest = target == 0 ? 0 : std::int64_t{experience} % target;
    eggBarFill->SetValue(Ratio(static_cast<float>(rest), static_cast<float>(target)));
    eggBarText->SetText(fmt::format("{} / {}", experience, target));
    infoPanel->SetActive(characterLeft);
    // All three must hold: an egg for which no podium is free is not offered, although it is
    // earned.
    if (characterLeft && earned && FishTank::instance->HasEmptyPodium()) {
        SetNewEggStatus(true);
        return;
    }
    // The remainder would show an earned egg as barely begun: 100 of 100 leaves 0. The bar is
    // therefore filled while the egg cannot be claimed.
    if (earned || !characterLeft) eggBarFill->SetValue(1);
    SetNewEggStatus(false);
}

// Exactly one of the two is switched on, so the claim button takes the bar's place.
void UIEggScreen::SetNewEggStatus(bool ready) {
    claimButton->SetActive(ready);
    progressBar->SetActive(!ready);
}

void UIEggScreen::UnlockNewEgg() {
    FishTank::instance->AddNewEgg([screen = Ref<UIEggScreen>(this)] { screen->UnlockEggLogic(); });
}

void UIEggScreen::UnlockEggLogic() {
    const int target = NextTarget(Inventory::Currencies.Get(CurrencyTypes::EggEXP_Max));
    // Experience beyond the target is not carried over: 130 of 100 becomes 0, not 30. The old
    // target was read above, before it is overwritten.
    Inventory::Currencies.Set(CurrencyTypes::EggEXP, 0, true);
    Inventory::Currencies.Set(CurrencyTypes::EggEXP_Max, target, true);
    // One commit follows both writes, so the emptied bar and its new target are committed
    // together.
    Preferences::Commit();

    unlockButton->SetActive(false);
    eggBarFill->SetValue(0);
    eggBarText->SetNumber(target, "0000 / ");
    SetNewEggStatus(false);
    Sound::Play(GameSound::UI_EggSpawn);
}

void UIEggScreen::OpenHatchUI() {
    // Takes the first egg in the tank's list and fills the hatch screen before it is shown.
    HatchingUI::instance->Init(FishTank::instance->GetEgg(0));
    PanelManager::Instance->SwitchToScreen(PanelID::FishTank, PanelID::HatchScreen);
}

// Goes back one page; the tank itself is not touched.
void UIEggScreen::TurnOffFishTank() {
    PanelManager::Instance->NavigateBack();
}
