/*
 * Queues what devices report and folds it, in `BeginFrame`, into the state that the queries read.
 * A report that would hide an earlier one stays queued together with those behind it, so a burst
 * spreads over several frames in its own order. While an `InputCapture` exists, new touches go to
 * it and keys are dropped before they reach a queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/input/InputCapture.h"

namespace Input {
namespace {

using Phase = Touch::Phase;
using Keys = std::bitset<static_cast<int>(Key::Digit9) + 1>;

struct KeyReport {
    Key key;
    bool down;
};

struct State {
    std::vector<Touch> touchReports;
    std::vector<KeyReport> keyReports;
    std::vector<Touch> touches;
    Vec2 pointer;
    // `Keys` is sized by `Key::Digit9`, which therefore has to stay the last key.
    Keys held;
    // Keys whose `held` bit flipped in this frame; it also limits a key to one flip per frame.
    Keys changed;
    bool multiTouch = true;
} state;

bool HasLifted(const Touch& touch) {
    return touch.phase == Phase::Ended || touch.phase == Phase::Canceled;
}

// The pointer is good only until `touches` gains or loses an entry.
Touch* FindFinger(int fingerId) {
    const auto found = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
    return found == state.touches.end() ? nullptr : &*found;
}

/// False when the report has to wait for the next frame, so that no press, last move or release goes unseen.
bool Apply(const Touch& report) {
    Touch* touch = FindFinger(report.fingerId);
    if (!touch) {
        // Only a press makes an entry. Moves and lifts of an unknown finger are used up without
        // effect, so a finger refused here stays unseen until it presses again.
        if (report.phase == Phase::Began && (state.multiTouch || report.fingerId == 0)) state.touches.push_back(report);
        return true;
    }
    // A new press must show for one frame, and a lifted finger's entry must go before the same
    // finger can press again.
    if (touch->phase == Phase::Began || HasLifted(*touch)) return false;
    // Press, move, lift in one burst takes three frames: the move waits for the press, the lift
    // for the move.
    if (HasLifted(report) && touch->phase == Phase::Moved) return false;

    if (HasLifted(report)) {
        touch->phase = report.phase;
    } else if (report.position != touch->position) {
        touch->phase = Phase::Moved;
    }
    // Several moves may merge in a frame: x from 10 to 13 to 18 gives a delta of 8. This needs the
    // old position, so it comes before the update.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    return true;
}

bool Apply(const KeyReport& report) {
    const auto key = static_cast<std::size_t>(report.key);
    if (state.held[key] == report.down) return true;
    // Down, up, down in one burst is seen over three frames.
    if (state.changed[key]) return false;
    state.held[key] = report.down;
    state.changed[key] = true;
    return true;
}

template <class Report>
void ApplyReports(std::vector<Report>& reports) {
    // The search applies each report as it goes and stops at the first that must wait; those
    // before it are erased.
    reports.erase(reports.begin(), std::ranges::find_if(reports, [](const Report& report) { return !Apply(report); }));
}

}  // namespace

std::span<const Touch> Touches() {
    return state.touches;
}

void SetMultiTouch(bool on) {
    state.multiTouch = on;
}

bool PointerWentDown() {
    const Touch* touch = FindFinger(0);
    return touch && touch->phase == Phase::Began;
}

bool PointerIsHeld() {
    const Touch* touch = FindFinger(0);
    return touch && !HasLifted(*touch);
}

bool PointerWentUp() {
    const Touch* touch = FindFinger(0);
    return touch && HasLifted(*touch);
}

Vec2 PointerPosition() {
    return state.pointer;
}

bool KeyWentDown(Key key) {
    return state.changed[static_cast<std::size_t>(key)] && KeyIsHeld(key);
}

bool KeyIsHeld(Key key) {
    return state.held[static_cast<std::size_t>(key)];
}

bool KeyWentUp(Key key) {
    return state.changed[static_cast<std::size_t>(key)] && !KeyIsHeld(key);
}

void ReportTouch(Touch::Phase phase, Vec2 position, int fingerId) {
    const Touch report{fingerId, phase, position, {}};
    // A capture gets the report at once, without waiting for a frame.
    if (InputCapture* capture = InputCapture::Current()) return capture->Take(report);
    state.touchReports.push_back(report);
}

void ReportKey(Key key, bool down) {
    if (!InputCapture::Current()) state.keyReports.push_back({key, down});
}

// The touches themselves stay until the next `BeginFrame` applies the queued cancellations. These
// skip `ReportTouch`, which would hand them to a capture.
void ReleaseAll() {
    state.touchReports.clear();
    state.keyReports.clear();
    for (const Touch& touch : state.touches)
        state.touchReports.push_back({touch.fingerId, Phase::Canceled, touch.position, {}});

    // Keys go quietly: the release of the back key would press a button.
    state.held.reset();
    state.changed.reset();
}

void BeginFrame() {
    // Lifted touches have had their frame. They must go before the loop, which would turn them
    // into held ones.
    std::erase_if(state.touches, HasLifted);
    for (Touch& touch : state.touches) {
        touch.phase = Phase::Stationary;
        touch.delta = {};
    }
    state.changed.reset();

    ApplyReports(state.touchReports);
    ApplyReports(state.keyReports);
    if (const Touch* touch = FindFinger(0)) state.pointer = touch->position;
}

// Multi-touch is on again afterwards.
void Reset() {
    state = {};
}

}  // namespace Input
