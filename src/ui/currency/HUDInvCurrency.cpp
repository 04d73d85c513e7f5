#include "ui/currency/HUDInvCurrency.h"

#include <fmt/format.h>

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
    type.Field("LabelFormat", &HUDInvCurrency::LabelFormat);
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

void HUDInvCurrency::Write(int amount) {
    const std::string_view pattern = LabelFormat;
    const std::size_t digitsBegin = std::min(pattern.find_first_of("0#"), pattern.size());
    const std::size_t digitsEnd = std::min(pattern.find_first_not_of("0#", digitsBegin), pattern.size());
    const auto width = std::count(pattern.begin() + digitsBegin, pattern.begin() + digitsEnd, '0');

    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "{}{}{:0{}}{}", amount < 0 ? "-" : "", pattern.substr(0, digitsBegin),
                   std::abs(std::int64_t{amount}), width, pattern.substr(digitsEnd));
    LabelText->SetText({text.data(), text.size()});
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
