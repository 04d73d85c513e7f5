#pragma once

#include "engine/base/NameList.h"
#include "engine/input/InputCapture.h"
#include "platform/services/AdView.h"

/// The stand-in's full-screen ad: a poster, a countdown and a close button. It takes all input while it exists.
class AdCard {
public:
    enum class Tap { None, Poster, Close };

    /// What it plays on the card's animator and on its close button's.
    enum class CardParameter { WatchedOut };
    enum class CloseState { Normal, Pressed };
    using AnimatorLists = NameLists<ListedNames<CardParameter, NameKind::AnimatorParameter, "ads/Card">,
                                    ListedNames<CloseState, NameKind::AnimatorState, "ui/Button">>;

    static constexpr float kSeconds = 3;

    explicit AdCard(bool promisesReward);

    /// Runs the countdown for a frame, and tells what the player has tapped since the last.
    Tap Update();

    bool IsWatchedOut() const { return secondsLeft <= 0; }
    /// In pixels from the bottom left.
    Rect CloseButton() const { return view.ScreenRect("Close"); }

private:
    void ShowCountdown();
    Tap Follow(const Touch& touch);

    AdView view{"templates/ads/Card"};
    InputCapture input;
    float secondsLeft = kSeconds;
    /// What the finger came down on.
    Tap pressed = Tap::None;
};

template <class E>
requires AdCard::AnimatorLists::kHolds<E>
struct NameList<E> : AdCard::AnimatorLists::Of<E> {
};
