/*
 * Runs the ad card: each Update counts the time down, redraws the countdown and then follows
 * queued touches until one completes a tap.
 */
#include "platform/services/AdCard.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

AdCard::AdCard(bool promisesReward) {
    view.At("Promise").SetActive(promisesReward);
    ShowCountdown();
}

AdCard::Tap AdCard::Update() {
    if (!IsWatchedOut()) {
        secondsLeft -= Clock::FrameTime();
        ShowCountdown();
    }
    while (const std::optional<Touch> touch = input.Next()) {
        // Touches after the tap stay queued for the next call.
        if (const Tap tap = Follow(*touch); tap != Tap::None) return tap;
    }
    return Tap::None;
}

void AdCard::ShowCountdown() {
    // With 2.4 of 3 seconds left the ring is filled to 0.2 and the number reads 3.
    view.At("Timer/Ring").Require<Image>().SetFillAmount(1 - secondsLeft / kSeconds);
    view.At("Timer/Seconds").Require<Label>().SetNumber(std::lround(std::ceil(secondsLeft)));
    view.At(".").Require<Animator>().SetBool(CardParameter::WatchedOut, IsWatchedOut());
}

AdCard::Tap AdCard::Follow(const Touch& touch) {
    if (touch.phase == Touch::Phase::Moved) return Tap::None;
    // Everything outside the close button counts as the poster. Close is reported even during the
    // countdown, so the caller has to ask IsWatchedOut.
    const Tap under = CloseButton().Contains(touch.position) ? Tap::Close : Tap::Poster;
    const Tap before = std::exchange(pressed, touch.phase == Touch::Phase::Began ? under : Tap::None);
    if (pressed == Tap::Close || before == Tap::Close) {
        view.At("Close").Require<Animator>().Play(pressed == Tap::Close ? CloseState::Pressed : CloseState::Normal);
    }
    return touch.phase == Touch::Phase::Ended && under == before ? under : Tap::None;
}
