/*
 * Takes the price first, and only when that succeeds asks for the commit and fires the analytics
 * event, so a refused purchase reports nothing.
 */
#include "fishtank/shop/Spend.h"

#include "core/Quenvale/Events/EventManager.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Component.h"
#include "services/events/GameEvents.h"

bool Spend(const Component& seller, CurrencyTypes currency, int amount, std::string_view purpose) {
    if (!Inventory::Currencies.Subtract(currency, amount, true)) return false;
    Preferences::Commit();

    // Analytics files every spend under this one type and mode.
    const SoftCurrencyEvent event{"Coins", "SOURCE", static_cast<double>(amount), "GAMEPLAY", std::string(purpose)};
    Quenvale::Events::EventManager::Fire(&seller, event);
    return true;
}
