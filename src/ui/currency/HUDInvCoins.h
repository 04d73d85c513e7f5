#pragma once

#include "ui/currency/HUDInvCurrency.h"

class HUDInvCoins : public HUDInvCurrency {
public:
    CurrencyTypes CurrencyType() const override { return CurrencyTypes::Coins; }
};
