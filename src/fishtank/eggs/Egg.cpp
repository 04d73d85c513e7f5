/*
 * Stores an egg's wait as the moment it ends and carries it through a text record. Serialize
 * renews the text from `unlockTime`; Deserialize checks the record and lets Init turn the text
 * back into a time.
 */
#include "fishtank/eggs/Egg.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/culture/Culture.h"
#include "engine/reflect/JsonMapper.h"
#include "run/settings/GlobalSettings.h"
#include "run/settings/SettingsContainer.h"
#include "services/time/TimeValidator.h"

void Egg::Describe(TypeInfo<Egg>& type) {
    type.Field("unlockTimeStr", &Egg::unlockTimeStr);
    type.Field("eggRarity", &Egg::eggRarity);
    type.Field("ID", &Egg::ID);
}

TimeSpan Egg::HatchTime(Rarity rarity) {
    return TimeSpan::FromMinutes(SettingsContainer::Get()->unlockTimers.Item(static_cast<int>(rarity)));
}

std::optional<Egg> Egg::Deserialize(std::string_view record) {
    try {
        Egg egg = JsonMapper::FromText<Egg>(record);
        // The rarity must be checked before Init, which uses it as an index into the timers.
        if (egg.ID < 0 || egg.eggRarity < Rarity::Common || egg.eggRarity >= Rarity::Count) return std::nullopt;
        egg.Init();
        return egg;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

std::string Egg::Serialize() {
    unlockTimeStr = Culture::GeneralText(unlockTime);
    return JsonMapper::ToText(*this);
}

void Egg::Init() {
    // With a timer of 60 minutes, a stored end three hours ahead is cut to 60 minutes from now.
    const DateTime latest = TimeValidator::Instance().GetRealTime() + HatchTime(eggRarity);
    unlockTime = std::min(Culture::Parse(unlockTimeStr).value_or(DateTime::Min()), latest);
}

TimeSpan Egg::TimeLeft() const {
    return unlockTime - TimeValidator::Instance().GetRealTime();
}
