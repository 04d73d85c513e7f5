/*
 * Lets the scroll view move freely while it is dragged, then takes over once it has slowed and
 * glides the nearest item to the centre. currentPos is the item last centred, and serves as the
 * glide's goal and as the resting place when the list is switched off. Init must come before any
 * of this, as it finds the view and sets the spacing.
 */
#include "ui/lists/ScrollSnap.h"

#include <algorithm>

#include "engine/audio/Sound.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/ScrollView.h"
#include "fishtank/catalogue/CharacterArtLoader.h"

void ScrollSnap::Describe(TypeInfo<ScrollSnap>& type) {
    type.Field("lerpTime", &ScrollSnap::lerpTime);
    type.Field("stoppingSpeed", &ScrollSnap::stoppingSpeed);
}

void ScrollSnap::Init(float size, float spacing, int highestIndex, std::function<void(int)> onValueChange) {
    rect = Owner().Require<ScrollView>();
    content = rect->Content();
    totalSize = size;
    intervals = spacing;
    numItems = highestIndex;
    OnValueChange = std::move(onValueChange);
}

void ScrollSnap::SetScrollPos(int id) {
    StopRoutines();
    rect->SetVelocity({});
    currentPos = id;
    content->SetAnchoredPosition(PositionOf(id));
    if (OnValueChange) OnValueChange(id);
}

// A list that is switched off while it moves would come back resting between two items.
void ScrollSnap::OnDisable() {
    // The content is unset until Init, and the list may be switched off before that.
    if (content) content->SetAnchoredPosition(PositionOf(currentPos));
}

void ScrollSnap::OnBeginDrag(const PointerEvent&) {
    // Ends a wait or glide still running, which would otherwise pull against the finger.
    StopRoutines();
}

void ScrollSnap::OnDrag(const PointerEvent&) {
    TrackCentredItem();
}

void ScrollSnap::OnEndDrag(const PointerEvent&) {
    if (IsActiveAndEnabled()) StartRoutine(WaitForSpeedThreshold());
}

Routine ScrollSnap::WaitForSpeedThreshold() {
    while (std::abs(rect->Velocity().x) > stoppingSpeed) {
        TrackCentredItem();
        co_await Wait::NextFrame();
    }
    // The remaining momentum is removed so that it does not move the content during the glide.
    rect->SetVelocity({});
    StartRoutine(MoveScrollToPosition(PositionOf(currentPos)));
}

Routine ScrollSnap::MoveScrollToPosition(Vec2 end) {
    for (float currentLerpTime = 0; currentLerpTime < lerpTime;) {
        currentLerpTime += Clock::FrameTime();
        // Starts from the present position rather than the first one, so the glide closes a
        // growing share of what is left. The factor reaches 1 or more at the last step.
        content->SetAnchoredPosition(Lerp(content->AnchoredPosition(), end, currentLerpTime / lerpTime));
        co_await Wait::NextFrame();
    }
    // Reached when the glide runs to its end; a drag that cuts it short leaves the voice unplayed.
    Sound::Play(CharacterArtLoader::GetArtObj(currentPos)->VOSpawn);
}

void ScrollSnap::TrackCentredItem() {
    // The inverse of PositionOf. For a size of 1000 and a spacing of 200, item 0 rests at 400, so
    // a content at 130 gives 1.35 and rounds to item 1.
    const float position = Ratio(PositionOf(0).x - content->AnchoredPosition().x, intervals);
    // The inner max keeps the upper bound from falling below 0, for which std::clamp is undefined.
    const int centred = std::clamp(RoundToEven(position), 0, std::max(numItems, 0));
    if (centred == currentPos) return;
    // The callback runs while currentPos still holds the former item.
    if (OnValueChange) OnValueChange(centred);
    currentPos = centred;
}

Vec2 ScrollSnap::PositionOf(int id) const {
    return {(totalSize - intervals) / 2 - intervals * static_cast<float>(id), content->AnchoredPosition().y};
}
