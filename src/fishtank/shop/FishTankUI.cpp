/*
 * Draws the tank page from the state held by FishTank, the settings and the currencies, and passes
 * the player's presses back to the tank. RefreshUI reads the tank level anew and stores the price
 * that PurchaseUpgrade later charges. It runs on wake, so FishTank::instance must be set by then.
 * The static preview index is shared with FishTank, which chooses its stage by it, so it has to
 * change before the tank is toggled.
 */
#include "fishtank/shop/FishTankUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/names/GameAnimations.h"
#include "core/names/GameSounds.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/base/UndoKeep.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/collection/CharacterSelect.h"
#include "fishtank/collection/Showcase.h"
#include "fishtank/shop/Spend.h"
#include "fishtank/tank/FishTank.h"
#include "run/settings/SettingsContainer.h"
#include "services/achievements/Leaderboards.h"
#include "ui/localisation/LocManager.h"
#include "ui/panels/PanelManager.h"

void FishTankUI::Describe(TypeInfo<FishTankUI>& type) {
    type.Field("fishtankLevelNodes", &FishTankUI::fishtankLevelNodes);
    type.Field("descriptionLevels", &FishTankUI::descriptionLevels);
    type.Field("buttonLabelLevels", &FishTankUI::buttonLabelLevels);
    type.Field("tankSkinButtons", &FishTankUI::tankSkinButtons);
    type.Field("costLabel", &FishTankUI::costLabel);
    type.Field("treasureChestCoinCount", &FishTankUI::treasureChestCoinCount);
    type.Field("fishCountText", &FishTankUI::fishCountText);
    type.Field("coinPerMinText", &FishTankUI::coinPerMinText);
    type.Field("fishtankLevelUpOverlay", &FishTankUI::fishtankLevelUpOverlay);
    type.Field("unlockButton", &FishTankUI::unlockButton);
    type.Field("tankLevelText", &FishTankUI::tankLevelText);
    type.Field("upgradePanel", &FishTankUI::upgradePanel);
    type.Field("previewPanel", &FishTankUI::previewPanel);
    type.Field("skinNameText", &FishTankUI::skinNameText);
    type.Field("skinPriceText", &FishTankUI::skinPriceText);
    type.Method("Init", &FishTankUI::Init);
    type.Method("RefreshUI", &FishTankUI::RefreshUI);
    type.Method("PurchaseUpgrade", &FishTankUI::PurchaseUpgrade);
    type.Method("DisableLevelUpOverlay", &FishTankUI::DisableLevelUpOverlay);
    type.Method("PreviewSkin", &FishTankUI::PreviewSkin);
    type.Method("CancelPreview", &FishTankUI::CancelPreview);
    type.Method("TurnOffFishTank", &FishTankUI::TurnOffFishTank);
    type.Method("OpenHatchUI", &FishTankUI::OpenHatchUI);
    // ToggleSkin has two overloads, so its bare address would be ambiguous; each lambda picks one.
    type.Method("ToggleSkin", [](FishTankUI& self) { self.ToggleSkin(); });
    type.Method("ToggleSkin", [](FishTankUI& self, int index) { self.ToggleSkin(index); });
}

namespace {

/// Writes "3/16" without allocating, since the chest's label changes during play.
void ShowFraction(Label& label, int part, int whole) {
    // Two ints take at most 11 characters each with their signs, and the slash makes 23, so the
    // text fits. It needs no terminator, since its end is passed along.
    char text[24];
    label.SetText({text, fmt::format_to(text, "{}/{}", part, whole)});
}

}  // namespace

void FishTankUI::OnWake() {
    instance = this;
    RefreshUI();
}

// The language changes and fish evolve while the page is off.
void FishTankUI::OnEnable() {
    RefreshUI();
}

void FishTankUI::Init() {
    const auto& currencies = Inventory::Currencies;
    unlockButton->SetInteractable(currencies.Get(CurrencyTypes::EggEXP) >= currencies.Get(CurrencyTypes::EggEXP_Max));
    SetFishtankLevelNodes();
}

void FishTankUI::RefreshUI() {
    FishTank& tank = *FishTank::instance;
    const int level = tank.TankLevel();
    Showcase::ShowOnly(descriptionLevels, level);
    // At the top level the index would lie past the last label, so the labels stay as they are and
    // the button is hidden instead.
    if (!IsAtTopLevel()) Showcase::ShowOnly(buttonLabelLevels, level);
    unlockButton->Owner().SetActive(!IsAtTopLevel());

    const auto& costs = SettingsContainer::Get()->tankUpgradeCosts;
    // A level without a listed cost keeps the previous price.
    if (level >= 0 && level < std::ssize(costs)) costToUpgrade = costs[level];
    costLabel->SetNumber(costToUpgrade);

    SetFishtankLevelNodes();
    tank.UpdateActiveChest();
    coinPerMinText->SetNumber(tank.GetCoinsPerMinute());
    ShowFraction(*fishCountText, CharacterSelect::UnlockedCharacterCount(), CharacterArtLoader::Count());
    UpdateSkinButtons();
}

void FishTankUI::SetFishtankLevelNodes() {
    const int level = FishTank::instance->TankLevel();
    // Nodes light up to and including the current level: level 2 turns on nodes 0, 1 and 2, and
    // the text below, which counts from 1, says LEVEL 3. That sum is 64-bit, so even the largest
    // level cannot overflow it.
    for (int i = 0; i < std::ssize(fishtankLevelNodes); ++i) fishtankLevelNodes[i]->SetActive(level >= i);
    const std::string phrase = fmt::format("LEVEL {}", std::int64_t{level} + 1);
    LocManager::Instance->SetText(*tankLevelText, LocManager::Categories::Menu, phrase);
}

void FishTankUI::UpdateChestUI(int currentCoins, int maxCoins) {
    // A count outside the chest's range is pulled in: with a capacity of 16, -5 shows as 0/16 and
    // 20 as 16/16.
    ShowFraction(*treasureChestCoinCount, std::max(0, std::min(currentCoins, maxCoins)), maxCoins);
}

void FishTankUI::PurchaseUpgrade() {
    // The top level is tested first, so that no coins are taken for a level that does not exist.
    // The price is the one that RefreshUI last stored.
    if (IsAtTopLevel() || !Spend(*this, CurrencyTypes::Coins, costToUpgrade, "TankUpgrade")) return;
    // The refresh below prices the next level, which must not stay if the level is taken back.
    Undo::Keep(*this, costToUpgrade);
    FishTank::instance->LevelUp();
    RefreshUI();
    Showcase::SetOverlay(*fishtankLevelUpOverlay, true);
    Sound::Play(GameSound::UI_Upgrade);
    Leaderboards::PostAchievement(Achievement::UpgradeTank, 100);
}

void FishTankUI::DisableLevelUpOverlay() {
    Showcase::SetOverlay(*fishtankLevelUpOverlay, false);
}

void FishTankUI::PreviewSkin(int index) {
    // An index outside the list throws here, before anything has changed.
    const TankSkinButton& skin = tankSkinButtons.at(index);
    // Set before Toggle, because the tank looks at this index first when it picks a stage, ahead
    // of the equipped skin.
    skinBeingPreviewed = index;
    LocManager::Instance->SetText(*skinNameText, LocManager::Categories::Menu, skin.name);
    skinPriceText->SetNumber(skin.cost);
    FishTank::instance->Toggle(true);
    upgradePanel->Play(DrawerAnimation::State::Off);
    previewPanel->Play(PreviewAnimation::State::On);
}

void FishTankUI::CancelPreview() {
    // Press calls this after every purchase, also one made without a preview, and the panels must
    // then stay as they are.
    if (skinBeingPreviewed < 0) return;
    skinBeingPreviewed = -1;
    // With the index cleared, the tank falls back to the equipped skin or, without one, to the
    // stage of its level.
    FishTank::instance->Toggle(true);
    upgradePanel->Play(DrawerAnimation::State::On);
    previewPanel->Play(PreviewAnimation::State::Off);
}

void FishTankUI::UpdateSkinButtons() {
    for (int i = 0; HasSkin(i); ++i) tankSkinButtons[i].UpdateButtonStatus(i);
}

void FishTankUI::ToggleSkin() {
    // Without a preview the index is -1, which HasSkin turns down, so nothing happens.
    ToggleSkin(skinBeingPreviewed);
}

void FishTankUI::ToggleSkin(int index) {
    if (HasSkin(index)) tankSkinButtons[index].Press(index);
}

void FishTankUI::TurnOffFishTank() {
    PanelManager::Instance->ReturnToScreen(PanelID::MainMenu);
}

void FishTankUI::OpenHatchUI() {
    PanelManager::Instance->SwitchToScreen(PanelID::FishTank, PanelID::Egg);
}

bool FishTankUI::IsAtTopLevel() const {
    // With three labels, levels 0 to 2 can be upgraded and 3 is the top.
    return FishTank::instance->TankLevel() >= std::ssize(buttonLabelLevels);
}

bool FishTankUI::HasSkin(int index) const {
    return index >= 0 && index < std::ssize(tankSkinButtons);
}
