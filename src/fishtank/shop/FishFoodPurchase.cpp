/*
 * Sells fish food by the pack, and cuts both the amount and the price when a whole pack would not
 * fit under the cap. Purchase works out the room left, charges through Spend and adds the food
 * only once the coins are taken.
 */
#include "fishtank/shop/FishFoodPurchase.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Label.h"
#include "fishtank/shop/Spend.h"
#include "ui/localisation/LocManager.h"
#include "ui/popups/PopupWindowUI.h"

void FishFoodPurchase::Describe(TypeInfo<FishFoodPurchase>& type) {
    type.Field("fishFoodToBuy", &FishFoodPurchase::fishFoodToBuy);
    type.Field("costInCoins", &FishFoodPurchase::costInCoins);
    type.Field("descriptionText", &FishFoodPurchase::descriptionText);
    type.Field("coinsText", &FishFoodPurchase::coinsText);
    type.Method("Purchase", &FishFoodPurchase::Purchase);
}

namespace {

/// The message is translated here, where its number is known, and the number put in the place of each "#".
void Tell(std::string title, std::string_view message, int amount) {
    const std::string translated = LocManager::Instance->Get(LocManager::Categories::Menu, message);
    PopupWindowUI::instance->PopupOrQueue({.title = std::move(title),
                                           .message = Strings::Replace(translated, "#", std::to_string(amount)),
                                           .confirmButtonText = "Okay!",
                                           .popupId = PopupIDs::SingleOption});
}

}  // namespace

void FishFoodPurchase::OnWake() {
    if (descriptionText) descriptionText->SetNumber(fishFoodToBuy);
    coinsText->SetNumber(costInCoins);
}

void FishFoodPurchase::Purchase() {
    const int cap = Inventory::Currencies.Get(CurrencyTypes::FishFood_Max);
    const std::int64_t held = Inventory::Currencies.Get(CurrencyTypes::FishFood);
    // The room left, held between nothing and one pack: with a cap of 100, 70 held and a pack of
    // 50 it is 30. Food above the cap gives a negative room, which becomes 0.
    const auto amount = static_cast<int>(std::clamp<std::int64_t>(cap - held, 0, fishFoodToBuy));
    if (amount <= 0) {
        Tell("Purchase Failed", "You already have #/# FISH FOOD", cap);
        return;
    }

    // The share of the pack's price, rounded down: 30 out of a pack of 50 that costs 200 comes to
    // 120. A pack size of 0 has already returned above, so the divisor is not zero here.
    const auto price = static_cast<int>(std::int64_t{costInCoins} * amount / fishFoodToBuy);
    if (!Spend(*this, CurrencyTypes::Coins, price, "FishFood")) {
        Log::Error("Can't afford {} fish food, and this is not currently handled", fishFoodToBuy);
        return;
    }
    Tell("Purchase Successful", "Purchased # FISH FOOD", amount);
    Log::Info("{}", cap);
    // Stays in the same frame as Spend, whose commit then stores the food together with the price.
    Inventory::Currencies.Add(CurrencyTypes::FishFood, amount, true);
}
