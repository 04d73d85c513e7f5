#include "ui/currency/HUDInvCurrency.h"

#include <algorithm>

#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

/// The fade of the maximum bar is cut short with this many seconds to go.
constexpr float kFadeCutOff = 0.1f;

}  // namespace

void HUDInvCurrency::Describe(TypeInfo<HUDInvCurrency>& type) {
    type.Property("LabelFormat", &HUDInvCurrency::GetLabelFormat, &HUDInvCurrency::SetLabelFormat);
    type.Field("scoreLerpTimer", &HUDInvCurrency::scoreLerpTimer);
    type.Field("fillBar", &HUDInvCurrency::fillBar);
    type.Field("alternateCurrency", &HUDInvCurrency::alternateCurrency);
    type.Field("maxCurrencyBar", &HUDInvCurrency::maxCurrencyBar);
    type.Field("maxCurrencyBarLeaveOnTime", &HUDInvCurrency::maxCurrencyBarLeaveOnTime);
    type.Field("maxCurrencyBarFadeOffDuration", &HUDInvCurrency::maxCurrencyBarFadeOffDuration);

    type.Method("ToggleMaxCurrencyBar", &HUDInvCurrency::ToggleMaxCurrencyBar);
}

void HUDInvCurrency::OnWake() {
    UILabelBase::OnWake();
    RefreshFillBar();
}

void HUDInvCurrency::OnEnable() {
    LabelText->SetNumber(Inventory::Currencies.Get(CurrencyType()));
    Inventory::Currencies.AmountChangedEvent.Add(this, &HUDInvCurrency::InventoryChangeCallback);
}

void HUDInvCurrency::OnDisable() {
    Inventory::Currencies.AmountChangedEvent.Remove(this, &HUDInvCurrency::InventoryChangeCallback);

    // The flash stops with the object, and would otherwise count as showing for good.
    if (!Owner().IsActiveInScene() && std::exchange(toggleOn, false) && maxCurrencyBar) maxCurrencyBar->SetAlpha(0);
}

void HUDInvCurrency::InventoryChangeCallback(CurrencyTypes type, int newAmount, int oldAmount) {
    if (type == CurrencyType() && Owner().IsActiveInScene()) StartRoutine(CountUpText(oldAmount, newAmount));
}

Routine HUDInvCurrency::CountUpText(int from, int to) {
    for (float timer = 0; timer < scoreLerpTimer; timer += Clock::FrameTime()) {
        Write(static_cast<int>(Lerp<double>(from, to, timer / scoreLerpTimer)));
        co_await Wait::NextFrame();
    }
    RefreshFillBar();
    Write(to);
}

void HUDInvCurrency::SetLabelFormat(std::string_view pattern) {
    // Parsed as it is loaded, so that a pattern the label cannot write fails the content, naming the label.
    StrFormat = NumberFormat(pattern);
    LabelFormat = pattern;
}

void HUDInvCurrency::Write(int amount) {
    StrFormat.Write(amount, written);
    LabelText->SetText(written);
}

void HUDInvCurrency::RefreshFillBar() {
    if (!fillBar) return;
    const auto own = static_cast<float>(Inventory::Currencies.Get(CurrencyType()));
    const auto other = static_cast<float>(Inventory::Currencies.Get(alternateCurrency));
    const bool showsCap = EnumName(CurrencyType()).ends_with("_Max");
    fillBar->SetFillAmount(showsCap ? Ratio(other, own) : Ratio(own, other));
}

void HUDInvCurrency::ToggleMaxCurrencyBar() {
    if (maxCurrencyBar && !toggleOn) StartRoutine(ShowMaxCurrency());
}

Routine HUDInvCurrency::ShowMaxCurrency() {
    toggleOn = true;
    maxCurrencyBar->SetAlpha(1);
    co_await Wait::Seconds(maxCurrencyBarLeaveOnTime);

    for (float countdown = maxCurrencyBarFadeOffDuration; countdown > kFadeCutOff;) {
        countdown -= Clock::FrameTime();
        maxCurrencyBar->SetAlpha(Clamp01(countdown / maxCurrencyBarFadeOffDuration));
        co_await Wait::NextFrame();
    }
    maxCurrencyBar->SetAlpha(0);
    toggleOn = false;
}
