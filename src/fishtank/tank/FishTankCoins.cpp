// The tank's two sources of coins: the chest and the crab.

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/culture/Culture.h"
#include "engine/preferences/Preferences.h"
#include "fishtank/chest/TreasureChest.h"
#include "fishtank/fish/FishTankSwimmingFish.h"
#include "fishtank/tank/FishTank.h"
#include "fishtank/tank/TankStage.h"
#include "services/AdController.h"
#include "services/time/TimeValidator.h"
#include "state/Inventory.h"
#include "state/StaticStrings.h"
#include "ui/localisation/LocManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupWindowUI.h"
#include "ui/tutorial/FTUEManager.h"

namespace {

constexpr int kAdCrabRestMinutes = 5;

}  // namespace

std::int64_t FishTank::GetAvailableCoins(bool collect) {
    // The tank's page asks as it wakes, which is before the tutorial does.
    const auto tutorial = FTUEManager::instance;
    std::int64_t coins =
        tutorial && !tutorial->HasScreenAlreadyBeenShown(FTUEScreens::kCollectCoins) ? preFTUECoins : 0;
    for (const auto& fish : tankFishList) {
        // A clock that was set back makes earnings negative, and the tutorial cannot go on without its coins.
        const std::int64_t earned = collect ? fish->CollectCoins() : fish->RetrieveCoins();
        if (earned > 0 || !tutorial || tutorial->IsFTUECompleted()) coins += earned;
    }
    return coins;
}

void FishTank::CollectCoins() {
    const Ref<TreasureChest> chest = GetCurrentTankStage().Chest();
    TimeValidator::Instance().TimeBasedAction([chest] { chest->BeginCollect(); }, true);
}

bool FishTank::IsChestFull() {
    return GetCurrentTankStage().Chest().IsChestFull();
}

void FishTank::UpdateActiveChest() {
    GetCurrentTankStage().Chest().RefreshArt();
}

void FishTank::CollectAdCrab() {
    if (adCrabUsed || !PanelManager::Instance->IsScreenEnabled(PanelID::MainMenu)) return;
    adCrabUsed = true;

    // The quit prompt shares this layout and leaves its own word on the button, so the crab states its wording.
    PopupWindowUI::instance->PopupOrQueue({
        .message = Strings::Replace(LocManager::Instance->Get(LocManager::Categories::Menu, "Watch an ad for # coins?"),
                                    "#", std::to_string(coinsFromAdCrab)),
        .confirmButtonText = "Yes",
        .popupId = PopupIDs::AdCrab,
        .confirmCallback = [] { instance->ShowAdCrabAd(); },
        .cancelCallback = [] { instance->FreeAdCrab("CollectAdCrab (line 600)"); },
    });
}

void FishTank::ShowAdCrabAd() {
    AdController::ShowRewardedAd([] { instance->GiveAdCrabCoins(); },
                                 [] { instance->FreeAdCrab("ShowAdCrabAd (line 614)"); },
                                 [] { instance->FreeAdCrab("ShowAdCrabAd (line 619)"); });
}

void FishTank::GiveAdCrabCoins() {
    StoreAdCrabTime();
    Inventory::Currencies.Add(CurrencyTypes::Coins, coinsFromAdCrab, true);
    Preferences::Commit();
    FreeAdCrab("ShowAdCrabAd (line 632)");
}

void FishTank::FreeAdCrab(std::string_view where) {
    adCrabUsed = false;
    Log::Info("AdCrabUsed set to false in {}", where);
}

// The time is only kept: the crab does not wait for it.
void FishTank::StoreAdCrabTime() {
    const DateTime rested = TimeValidator::Instance().GetRealTime() + TimeSpan::FromMinutes(kAdCrabRestMinutes);
    Preferences::SetString(StaticStrings::adCrabTime, Culture::GeneralText(rested));
}
