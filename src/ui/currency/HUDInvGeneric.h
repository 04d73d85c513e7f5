#pragma once

#include "ui/currency/HUDInvCurrency.h"

/// Follows the currency that the content names.
class HUDInvGeneric : public HUDInvCurrency {
public:
    static void Describe(TypeInfo<HUDInvGeneric>& type);

    CurrencyTypes CurrencyType() const override { return type; }

private:
    CurrencyTypes type = CurrencyTypes::Coins;
};
