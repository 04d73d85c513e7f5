/*
 * Drives the chest's popup: each frame it writes the sum that a plain collection would pay, and
 * its two registered methods hand the payment to the chest of the current tank stage. Collect pays
 * at once, while CollectDouble pays from the callback of a rewarded ad. The ad's callbacks share a
 * flag for whether that payment has begun, so the popup is queued again only if it has not.
 */
#include "fishtank/chest/TreasureChestNotifier.h"

#include <algorithm>
#include <memory>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Label.h"
#include "fishtank/chest/TreasureChest.h"
#include "fishtank/tank/FishTank.h"
#include "fishtank/tank/TankStage.h"
#include "services/AdController.h"
#include "ui/popups/PopupWindowUI.h"

void TreasureChestNotifier::Describe(TypeInfo<TreasureChestNotifier>& type) {
    type.Field("coinCountText", &TreasureChestNotifier::coinCountText);
    type.Method("Collect", &TreasureChestNotifier::Collect);
    type.Method("CollectDouble", &TreasureChestNotifier::CollectDouble);
}

namespace {

// Looked up at the time of payment, since the tank stage may have changed while an ad was running.
TreasureChest& CurrentChest() {
    return FishTank::instance->GetCurrentTankStage().Chest();
}

}  // namespace

void TreasureChestNotifier::OnFrame() {
    const std::int64_t bonus = TreasureChest::instance ? TreasureChest::instance->PendingBonus() : 0;
    const std::int64_t content = FishTank::instance->GetAvailableCoins(false) + bonus;
    coinCountText->SetNumber(std::min<std::int64_t>(content, TreasureChest::Capacity()), "x");
}

void TreasureChestNotifier::Collect() {
    CurrentChest().Collect(false);
}

void TreasureChestNotifier::CollectDouble() {
    Log::Info("Collect double");

    // A watched ad reports success and then a cancel, which must not bring the emptied chest's popup back.
    const auto paid = std::make_shared<bool>(false);
    // The callbacks hold the flag by shared pointer because they can outlive this call.
    const auto pay = [paid] {
        *paid = true;
        CurrentChest().Collect(true);
    };
    const auto askAgain = [paid] {
        if (!*paid) PopupWindowUI::instance->PopupOrQueue(PopupIDs::DoubleChestCoins);
    };
    try {
        AdController::ShowRewardedAd(pay, askAgain, askAgain);
    } catch (const ArgumentError& error) {
        if (!FishTank::instance->GetCurrentTankStage().HasChest()) Log::Error("GetCurrentTankStage returned null");
        Log::Error("Collect Double Error: {}", error.what());
    }
}
