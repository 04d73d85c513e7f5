#pragma once

#include <string_view>

#include "state/Inventory.h"

class Component;

/// Takes a price and reports it to analytics under `purpose`. When the balance is short it tells the player so and
/// answers false.
///
/// It asks for a commit, so the price and whatever the caller writes in the same frame are stored together.
bool Spend(const Component& seller, CurrencyTypes currency, int amount, std::string_view purpose);
