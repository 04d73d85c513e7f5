/*
 * Shows how full the tank's treasure chest is and pays its coins out to the player. The balance
 * belongs to FishTank; the chest keeps only a copy from the last refresh, which OnFrame compares
 * with the live figure to decide when to call RefreshArt. A collection starts in BeginCollect,
 * which queues the popup, and ends in Collect, which caps the sum, adds it to Inventory, commits
 * Preferences and refreshes the art. The first popup also raises a flag for the tutorial's bonus,
 * which the next Collect clears.
 */
#include "fishtank/chest/TreasureChest.h"

#include <algorithm>

#include "core/names/GameAnimations.h"
#include "core/names/GameSounds.h"
#include "core/utility/TeskUtils.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/base/UndoKeep.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "fishtank/collection/CharacterSelect.h"
#include "fishtank/shop/FishTankUI.h"
#include "fishtank/tank/FishTank.h"
#include "run/effects/PFXPool.h"
#include "run/settings/GlobalSettings.h"
#include "run/settings/SettingsContainer.h"
#include "state/Inventory.h"
#include "ui/popups/PopupWindowUI.h"
#include "ui/tutorial/FTUEManager.h"

void TreasureChest::Describe(TypeInfo<TreasureChest>& type) {
    type.Field("megaChest", &TreasureChest::megaChest);
    type.Field("fullIdleMegaTemplate", &TreasureChest::fullIdleMegaTemplate);
    type.Field("megaChestIdleTemplate", &TreasureChest::megaChestIdleTemplate);
    type.Field("regularCollectPFX", &TreasureChest::regularCollectPFX);
    type.Field("megaChestCollectFullPFX", &TreasureChest::megaChestCollectFullPFX);
}

namespace {

SceneObject& AddEffect(const SceneObject& effectTemplate, SceneObject& chest) {
    SceneObject& effect = Scene::Copy(effectTemplate, {.parent = &chest});
    effect.SetActive(false);
    TeskUtils::ChangeLayersRecursively(effect, chest.OwnLayer());
    return effect;
}

}  // namespace

// The bonus is added at every level: with 100 before the upgrade, 200 after it and a bonus of 50,
// level 0 holds 150 and every higher level 250.
int TreasureChest::Capacity() {
    const GlobalSettings& settings = *SettingsContainer::Get();
    const bool upgraded = FishTank::instance->TankLevel() > 0;
    return (upgraded ? settings.maxCoinsAfterUpgrade : settings.maxCoinsBeforeUpgrade) + settings.maxCoinsBonus;
}

void TreasureChest::Init() {
    if (initialised) return;
    instance = this;
    fullIdleMegaPFX = AddEffect(*fullIdleMegaTemplate, Owner());
    megaChestIdlePFX = AddEffect(*megaChestIdleTemplate, Owner());
    // Has to be set before RefreshArt, which calls Init itself; otherwise the two would call each
    // other without end.
    initialised = true;
    RefreshArt();
}

void TreasureChest::OnFrame() {
    if (FishTank::instance->GetAvailableCoins(false) != currentCoins) RefreshArt();
}

void TreasureChest::RefreshArt() {
    Init();
    maxCoins = Capacity();
    currentCoins = FishTank::instance->GetAvailableCoins(false);
    const bool full = currentCoins >= maxCoins;

    megaChest->SetActive(true);
    fullIdleMegaPFX->SetActive(full);
    megaChestIdlePFX->SetActive(!full);
    currentAnimator = megaChest->Find<Animator>();
    if (Animator* animator = ActiveAnimator()) animator->SetBool(ChestAnimation::Parameter::CoinsFull, full);
    if (FishTankUI::instance) {
        // Clamped while still 64 bits wide, so a balance beyond the range of int shows as the
        // capacity instead of wrapping.
        FishTankUI::instance->UpdateChestUI(static_cast<int>(std::clamp<std::int64_t>(currentCoins, 0, maxCoins)),
                                            maxCoins);
    }
}

bool TreasureChest::IsChestFull() {
    // Without this, maxCoins could still be 0 and an empty chest would count as full.
    Init();
    return FishTank::instance->GetAvailableCoins(false) >= maxCoins;
}

Animator* TreasureChest::ActiveAnimator() const {
    return currentAnimator && currentAnimator->Owner().IsActiveInScene() ? currentAnimator.Get() : nullptr;
}

int TreasureChest::PendingBonus() const {
    return getFTUEExtraCoins ? FishTank::instance->preFTUECoins : 0;
}

void TreasureChest::BeginCollect() {
    if (FishTank::instance->GetAvailableCoins(false) <= 0) return;
    FTUEManager& tutorial = *FTUEManager::instance;
    if (!tutorial.HasScreenAlreadyBeenShown(FTUEScreens::kCollectCoins)) {
        // Kept before the change, so that a later step that raises puts the old flag back.
        Undo::Keep(*this, getFTUEExtraCoins);
        getFTUEExtraCoins = true;
    }
    PopupWindowUI::instance->PopupOrQueue(PopupIDs::DoubleChestCoins);
    tutorial.CompleteFTUEScreenIfNecessary();
    tutorial.SetScreenAsShown(FTUEScreens::kCollectCoins, true);
}

void TreasureChest::Collect(bool doubleCoins) {
    const int factor = doubleCoins ? 2 : 1;
    // The bonus must be read here, as the flag behind it is cleared below before anything is paid.
    const std::int64_t amount = (FishTank::instance->GetAvailableCoins(true) + PendingBonus()) * factor;
    Sound::Play(GameSound::UI_CoinCollect);
    Undo::Keep(*this, getFTUEExtraCoins);
    getFTUEExtraCoins = false;
    if (amount <= 0) return;

    // The cap doubles with the payment: with 300 earned and room for 250, a plain collection pays
    // 250 and a doubled one min(600, 500) = 500.
    const auto paid = static_cast<int>(std::min<std::int64_t>(amount, maxCoins * factor));
    Inventory::Currencies.Add(CurrencyTypes::Coins, paid, true);
    Preferences::Commit();

    if (Animator* animator = ActiveAnimator()) {
        animator->SetTrigger(ChestAnimation::Parameter::CollectCoins);
        animator->SetBool(ChestAnimation::Parameter::CoinsFull, false);
    }
    const SceneObject& effect = amount < maxCoins ? *regularCollectPFX : *megaChestCollectFullPFX;
    PFXPool::instance->PlayPFX(effect, Owner().Position(), Owner().OwnLayer());

    RefreshArt();
    FTUEManager::instance->CompleteFTUEScreenIfNecessary();
    CharacterSelect::instance->CheckForInsufficientFood();
}
