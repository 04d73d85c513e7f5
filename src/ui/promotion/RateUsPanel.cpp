/*
 * Decides when to ask for a rating, keeping its progress in the preferences. The first showing
 * waits for a number of completed runs; a later one waits for a stored time, which OnWake loads.
 */
#include "ui/promotion/RateUsPanel.h"

#include "engine/culture/Culture.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"
#include "services/time/TimeValidator.h"
#include "state/StaticStrings.h"
#include "ui/promotion/OpenAppstoreURL.h"

namespace {

/// What the count of runs becomes after the first showing.
constexpr int kShown = -1;

void StorePlaysLeft(int plays) {
    Preferences::SetInt(StaticStrings::PlaysUntilRateUsShows, plays);
    Preferences::Commit();
}

}  // namespace

void RateUsPanel::Describe(TypeInfo<RateUsPanel>& type) {
    type.Field("playthroughsBeforeFirstShowing", &RateUsPanel::playthroughsBeforeFirstShowing);
    type.Field("hoursAfterPressingLater", &RateUsPanel::hoursAfterPressingLater);
    type.Field("storeId", &RateUsPanel::storeId);
}

void RateUsPanel::Rate() {
    OpenAppstoreURL::OpenStorePage(instance->storeId);
}

void RateUsPanel::PlaythroughComplete() {
    // With a setting of 3, the count goes 2, 1, 0 and then stays at 0 until ShouldShow takes it.
    if (PlaysLeft() > 0) StorePlaysLeft(PlaysLeft() - 1);
}

// Asking changes the state: a true answer uses up the count or the stored time, so call it only
// when the popup will really be shown.
bool RateUsPanel::ShouldShow() {
    if (PlaysLeft() == 0) {
        StorePlaysLeft(kShown);
        return true;
    }
    if (!timeToDisplayNext || TimeValidator::Instance().GetRealTime() < *timeToDisplayNext) return false;
    timeToDisplayNext.reset();
    Preferences::Delete(StaticStrings::TimeForNextRateUsPopup);
    return true;
}

void RateUsPanel::ScheduleNextPopup() {
    const DateTime due = TimeValidator::Instance().GetRealTime() + TimeSpan::FromHours(hoursAfterPressingLater);
    // Stored as text that OnWake parses back, so the two Culture calls must agree on the format.
    Preferences::SetString(StaticStrings::TimeForNextRateUsPopup, Culture::GeneralText(due));
}

void RateUsPanel::OnWake() {
    instance = this;
    const std::string stored = Preferences::GetString(StaticStrings::TimeForNextRateUsPopup);
    if (!stored.empty()) timeToDisplayNext = Culture::Parse(stored);
}

int RateUsPanel::PlaysLeft() const {
    // Until a count has been stored, the configured number of runs stands in for it.
    return Preferences::GetInt(StaticStrings::PlaysUntilRateUsShows, playthroughsBeforeFirstShowing);
}
