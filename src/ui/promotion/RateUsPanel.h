#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

/// Decides when the player is asked to rate the game: once after some runs, then some hours after each "later".
class RateUsPanel : public Component {
public:
    static inline Ref<RateUsPanel> instance;

    static void Describe(TypeInfo<RateUsPanel>& type);

    /// Opens the game's page in the store.
    static void Rate();

    void PlaythroughComplete();

    /// Whether the prompt is due. A yes uses the occasion up.
    bool ShouldShow();

    /// Stores the time of the next showing, which counts from the next launch.
    void ScheduleNextPopup();

private:
    void OnWake() override;

    int PlaysLeft() const;

    int playthroughsBeforeFirstShowing = 3;
    int hoursAfterPressingLater = 24;
    /// The game's own application id in the store.
    std::string storeId;

    std::optional<DateTime> timeToDisplayNext;
};
