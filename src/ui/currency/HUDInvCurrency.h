#pragma once

#include <string>

#include "state/Inventory.h"
#include "ui/currency/NumberFormat.h"
#include "ui/currency/UILabelBase.h"

class CanvasGroup;
class Image;

/// A label that follows one of the inventory's currencies while it is active, counting to each new amount.
class HUDInvCurrency : public UILabelBase {
public:
    static void Describe(TypeInfo<HUDInvCurrency>& type);

    virtual CurrencyTypes CurrencyType() const = 0;

    /// Flashes the bar that says the cap is reached, unless it is showing already.
    void ToggleMaxCurrencyBar();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InventoryChangeCallback(CurrencyTypes type, int newAmount, int oldAmount);
    Routine CountUpText(int from, int to);
    Routine ShowMaxCurrency();
    const std::string& GetLabelFormat() const { return LabelFormat; }
    void SetLabelFormat(std::string_view pattern);
    void Write(int amount);
    void RefreshFillBar();

    /// How a changed amount is written, such as "00000" or "#,##0"; the amount on becoming active is written plain.
    std::string LabelFormat = "00000";
    NumberFormat StrFormat{LabelFormat};
    std::string written;

    /// The length of a count-up, in seconds.
    float scoreLerpTimer = 0;

    /// Optional. It shows an amount against its cap; `alternateCurrency` is whichever of the two the label is not.
    Ref<Image> fillBar;
    CurrencyTypes alternateCurrency = CurrencyTypes::Invalid;

    /// Optional, with its times in seconds.
    Ref<CanvasGroup> maxCurrencyBar;
    float maxCurrencyBarLeaveOnTime = 2;
    float maxCurrencyBarFadeOffDuration = 0.5f;
    bool toggleOn = false;
};
