/*
 * Plays the part of an ad service with timed loads and with cards and banners of its own. Load and
 * CreateBanner start detached coroutines that wait in RequestAd. Show spends a ready slot and puts
 * a card in showing, and BeginFrame turns taps on the card or on a banner into events. One card at
 * a time covers the screen, whether it came from Show or from a tapped banner. Loads may be asked
 * for before Start but finish only after it.
 */
#include "platform/services/LocalAdMediation.h"

#include "engine/async/Tasks.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "platform/services/AdBanner.h"
#include "platform/services/AdCard.h"

namespace {

constexpr float kLoadSeconds = 0.25f;

const MediationError kNoKey{1, "No key was given"};
const MediationError kOffline{2, "The device is offline"};
const MediationError kNoFill{3, "No ad is on offer"};
const MediationError kNotReady{4, "No ad is loaded"};
const MediationError kAlreadyShowing{5, "Another ad is showing"};
const MediationError kCannotDisplay{6, "The ad could not be displayed"};

/// Raises the event in the next pass of the frame loop, where a listener's error cannot hold back the events after it.
template <class Event, class... Arguments>
void RaiseSoon(Event& event, Arguments... arguments) {
    // The arguments are copied into the task, but the event is held by reference, so it must still
    // exist when the task runs.
    Tasks::Post([&event, arguments...] { event.Raise(arguments...); });
}

}  // namespace

LocalAdMediation::LocalAdMediation() = default;
LocalAdMediation::~LocalAdMediation() = default;

void LocalAdMediation::SetBehaviour(Behaviour value) {
    behaviour = value;
    // Loads under way stay in the map and meet the new behaviour when their delay ends.
    if (value == Behaviour::NoFill) std::erase_if(slots, [](auto& slot) { return slot.second == SlotState::Ready; });
}

std::optional<Rect> LocalAdMediation::CloseButton() const {
    return showing ? std::optional(showing->card->CloseButton()) : std::nullopt;
}

void LocalAdMediation::Start() {
    if (started.GetTask().IsCompleted()) return;
    started.SetResult();
    RaiseSoon(initialised);
}

void LocalAdMediation::Load(Format format, const std::string& adUnitId) {
    const Slot slot{format, adUnitId};
    // The emplace fails for a slot that is loading or ready, so a repeated Load starts nothing and
    // raises nothing.
    if (slots.emplace(slot, SlotState::Loading).second) Tasks::Detach(LoadFullScreen(slot));
}

bool LocalAdMediation::IsReady(Format format, const std::string& adUnitId) const {
    const auto slot = slots.find({format, adUnitId});
    return slot != slots.end() && slot->second == SlotState::Ready;
}

void LocalAdMediation::Show(Format format, const std::string& adUnitId, const std::string& placement) {
    FullScreenEvents& events = EventsOf(format);
    const MediatedAd ad{adUnitId, placement};
    if (showing) return RaiseSoon(events.displayFailed, ad, kAlreadyShowing);
    if (!IsReady(format, adUnitId)) return RaiseSoon(events.displayFailed, ad, kNotReady);

    // The attempt spends the ad even if it then fails to display, so the unit needs a new Load
    // before the next Show.
    slots.erase({format, adUnitId});
    if (behaviour == Behaviour::DisplayFail) return RaiseSoon(events.displayFailed, ad, kCannotDisplay);

    showing = {std::make_unique<AdCard>(format == Format::Rewarded), format, ad};
    RaiseSoon(events.displayed, ad);
    RaiseSoon(events.revenuePaid, ad);
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition) {
    if (banners.contains(adUnitId)) return;
    banners[adUnitId] = std::make_unique<AdBanner>();
    Tasks::Detach(LoadBanner(adUnitId));
}

void LocalAdMediation::SetBannerBackground(const std::string& adUnitId, Color color) {
    if (AdBanner* found = FindBanner(adUnitId)) found->SetBackground(color);
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
    if (AdBanner* found = FindBanner(adUnitId)) found->SetWanted(true);
}

void LocalAdMediation::HideBanner(const std::string& adUnitId) {
    if (AdBanner* found = FindBanner(adUnitId)) found->SetWanted(false);
}

void LocalAdMediation::DestroyBanner(const std::string& adUnitId) {
    banners.erase(adUnitId);
}

void LocalAdMediation::BeginFrame() {
    for (const auto& [adUnitId, each] : banners) {
        // ExpandBanner posts its events, so no listener can destroy a banner while this loop walks
        // the map.
        if (each->WasTapped()) ExpandBanner({adUnitId});
    }
    if (!showing) return;
    // Update can finish the ad, so the state from before it is kept. Comparing the two gives the
    // reward only in the frame where it changes.
    const bool wasWatchedOut = showing->card->IsWatchedOut();
    const AdCard::Tap tap = showing->card->Update();
    // The reward does not wait for the close button, so a player who quits on a finished ad still has it.
    if (showing->format == Format::Rewarded && !wasWatchedOut && showing->card->IsWatchedOut()) {
        RaiseSoon(rewarded.rewardReceived, showing->ad, MediationReward{1, "reward"});
    }
    if (tap == AdCard::Tap::Close) CloseCard();
    // An expanded banner has no format, so a tap on its poster raises nothing; its click was
    // raised when it opened.
    if (tap == AdCard::Tap::Poster && showing->format) RaiseSoon(EventsOf(*showing->format).clicked, showing->ad);
}

AdBanner* LocalAdMediation::FindBanner(const std::string& adUnitId) {
    const auto found = banners.find(adUnitId);
    return found == banners.end() ? nullptr : found->second.get();
}

Task<std::optional<MediationError>> LocalAdMediation::RequestAd() {
    const Task<> start = started.GetTask();
    co_await start;
    const Task<> delay = Tasks::Delay(kLoadSeconds);
    co_await delay;

    std::optional<MediationError> error;
    // Later checks overwrite earlier ones: with no fill, no connection and no key all at once, the
    // answer is kNoKey.
    if (behaviour == Behaviour::NoFill) error = kNoFill;
    if (!Application::IsOnline()) error = kOffline;
    if (!hasKey) error = kNoKey;
    if (verbose) Log::Info("Local ads: {}", error ? error->message : "An ad has loaded");
    co_return error;
}

Task<> LocalAdMediation::LoadFullScreen(Slot slot) {
    const auto request = RequestAd();
    const std::optional<MediationError> error = co_await request;

    const auto& [format, adUnitId] = slot;
    if (error) {
        // The slot is freed before the event is raised, so a listener can call Load for the same
        // unit straight away.
        slots.erase(slot);
        EventsOf(format).loadFailed.Raise(adUnitId, *error);
    } else {
        // Marked first, so that a listener of the loaded event can already show the ad.
        slots[slot] = SlotState::Ready;
        EventsOf(format).loaded.Raise(MediatedAd{adUnitId});
    }
}

Task<> LocalAdMediation::LoadBanner(std::string adUnitId) {
    const auto request = RequestAd();
    const std::optional<MediationError> error = co_await request;

    AdBanner* found = FindBanner(adUnitId);
    // The banner may have been destroyed during the load, and then no event follows.
    if (!found) co_return;
    if (error) {
        banner.loadFailed.Raise(adUnitId, *error);
    } else {
        found->MarkLoaded();
        RaiseSoon(banner.loaded, MediatedAd{adUnitId});
        RaiseSoon(banner.revenuePaid, MediatedAd{adUnitId});
    }
}

void LocalAdMediation::ExpandBanner(const MediatedAd& ad) {
    if (showing) return;
    showing = {std::make_unique<AdCard>(false), std::nullopt, ad};
    RaiseSoon(banner.clicked, ad);
    RaiseSoon(banner.expanded, ad);
}

void LocalAdMediation::CloseCard() {
    // Emptying showing first leaves it free for the next ad by the time listeners hear that this
    // one has closed.
    const Showing closed = *std::exchange(showing, std::nullopt);
    RaiseSoon(closed.format ? EventsOf(*closed.format).hidden : banner.collapsed, closed.ad);
}
