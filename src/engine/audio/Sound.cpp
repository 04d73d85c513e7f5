/*
 * Plays sounds by name on a fixed set of voices and keeps their volumes, pauses and remaining time
 * itself, so that the state does not depend on a mixer. The first use that needs the bank loads it
 * into one shared manager, which lasts until `Reset`. `Play` claims a voice and tells the mixer,
 * if there is one; `Update` then moves the clock and the glides on, sends the new levels and frees
 * the voices whose time has run out. A handle holds just a serial number, looked up among the
 * voices whenever it is used.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/audio/MixerDevice.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/math/Math.h"
#include "engine/scene/Resources.h"

namespace {

struct Category {
    const Category* parent = nullptr;
    float volume = 1;
    float glide = 0;
    /// Follows `volume` at the pace of `glide`.
    float heardVolume = 1;

    bool IsWithin(const Category* other) const { return this == other || (parent && parent->IsWithin(other)); }
    // Worked out anew on each call, so a change to an outer category reaches the nested ones at
    // once: 0.5 inside a parent heard at 0.8 gives 0.4.
    float Gain() const { return heardVolume * (parent ? parent->Gain() : 1); }
};

struct Item {
    SoundItem settings;
    const Category* category = nullptr;
    /// On the manager's clock.
    double nextStart = 0;
    std::size_t playCount = 0;
};

/// One playing sound; free while it has no item.
struct Voice {
    const Item* item = nullptr;
    // Differs from one playing to the next, so a handle to an earlier sound does not match the one
    // that has since taken over its voice.
    std::uint32_t serial = 0;
    float volume = 0;
    // Stands still while the voice is paused, and is not counted down for a looping item.
    float secondsLeft = 0;
    bool paused = false;
};

struct Manager {
    StringMap<Category> categories;
    StringMap<Item> items;
    std::array<Voice, MixerDevice::kVoiceCount> voices;
    /// Voices are taken in turn, which leaves one that has just ended the time to fade out.
    int nextVoice = 0;
    double clock = 0;
    bool muted = false;
};

std::optional<Manager> loaded;
// Kept outside the manager so that handles from before a `Reset` do not match sounds started after
// it. It is raised before use, so the first playing gets 1 and the 0 of an empty handle finds
// nothing.
std::uint32_t lastSerial = 0;

Manager& Current() {
    if (loaded) return *loaded;
    const Ref<SoundBank> bank = Resources::Load<SoundBank>("Sounds");
    Manager& manager = loaded.emplace();
    for (const SoundCategory& settings : bank->Categories()) {
        // Relies on the bank having checked that a parent comes before the categories nested in
        // it; `at` would throw otherwise.
        const Category* parent = settings.parent.empty() ? nullptr : &manager.categories.at(settings.parent);
        Category& category = manager.categories[settings.name];
        // The heard volume starts at the set one, so nothing glides in after loading. Nested
        // categories and items keep the address of this entry, so it must stay in place as long as
        // the manager lives.
        category = {parent, settings.volume, settings.glide, settings.volume};
        for (const SoundItem& item : settings.items) manager.items[item.name] = {item, &category};
    }
    return manager;
}

template <class T>
T* Find(StringMap<T>& map, std::string_view name, std::string_view kind) {
    const auto found = map.find(name);
    if (found != map.end()) return &found->second;
    Log::Error("There is no sound {} \"{}\"", kind, name);
    return nullptr;
}

Item* FindItem(std::string_view name) {
    return name.empty() ? nullptr : Find(Current().items, name, "item");
}

Category* FindCategory(std::string_view name) {
    return Find(Current().categories, name, "category");
}

/// The first playing voice that passes the test.
template <class Test>
Voice* FindVoice(Test test) {
    // Does not load the bank: without a manager nothing can be playing.
    if (!loaded) return nullptr;
    const auto found = std::ranges::find_if(loaded->voices, [&](const Voice& v) { return v.item && test(v); });
    return found == loaded->voices.end() ? nullptr : &*found;
}

Voice* VoiceOf(const Item* item) {
    return FindVoice([&](const Voice& voice) { return voice.item == item; });
}

Voice* VoiceOf(std::uint32_t serial) {
    return FindVoice([&](const Voice& voice) { return voice.serial == serial; });
}

// Needs a loaded manager. The search begins after the voice taken last and goes round once; it
// gives null when all are busy, as a new sound does not cut off a playing one.
Voice* TakeFreeVoice() {
    for (int tries = 0; tries < MixerDevice::kVoiceCount; ++tries) {
        Voice& voice = loaded->voices[loaded->nextVoice];
        loaded->nextVoice = (loaded->nextVoice + 1) % MixerDevice::kVoiceCount;
        if (!voice.item) return &voice;
    }
    return nullptr;
}

int NumberOf(const Voice& voice) {
    return static_cast<int>(&voice - loaded->voices.data());
}

float HeardVolume(const Voice& voice) {
    return loaded->muted ? 0 : voice.volume * voice.item->category->Gain();
}

void End(Voice& voice) {
    if (auto* mixer = Devices::Find<MixerDevice>()) mixer->Stop(NumberOf(voice));
    voice = {};
}

void SetCategoryPaused(std::string_view name, bool paused) {
    const Category* category = FindCategory(name);
    if (!category) return;
    for (Voice& voice : loaded->voices) {
        if (!voice.item || !voice.item->category->IsWithin(category)) continue;
        // The pause is kept on the voice and not on the category, which is why a sound started
        // later is not held.
        voice.paused = paused;
        if (auto* mixer = Devices::Find<MixerDevice>()) mixer->SetPaused(NumberOf(voice), paused);
    }
}

}  // namespace

SoundHandle::operator bool() const {
    return VoiceOf(serial) != nullptr;
}

void SoundHandle::SetVolume(float volume) const {
    if (Voice* voice = VoiceOf(serial)) voice->volume = Clamp01(volume);
}

namespace Sound {

SoundHandle Play(SoundItemName name) {
    Item* item = FindItem(name.Text());
    if (!item) return {};
    const SoundItem& settings = item->settings;
    // A looping item has at most one voice, and playing it again returns the handle of that one,
    // paused or not. The minimum gap applies to the other items.
    if (settings.loop) {
        if (const Voice* playing = VoiceOf(item)) return SoundHandle(playing->serial);
    } else if (loaded->clock < item->nextStart) {
        return {};
    }
    Voice* voice = TakeFreeVoice();
    if (!voice) return {};

    // With pitches 0, 2 and 4, four playings use 0, 2, 4 and 0. A request turned away above does
    // not use up a pitch or start a new gap.
    const int semitones = settings.pitches[item->playCount++ % settings.pitches.size()];
    // Twelve semitones double the speed, so a recording of 3 seconds raised by 12 is over in 1.5.
    const float speed = std::exp2(static_cast<float>(semitones) / 12);
    item->nextStart = loaded->clock + settings.minGap;
    *voice = {.item = item, .serial = ++lastSerial, .volume = settings.volume, .secondsLeft = settings.length / speed};
    if (auto* mixer = Devices::Find<MixerDevice>()) {
        mixer->Play(NumberOf(*voice), settings.file, semitones, settings.loop, HeardVolume(*voice));
    }
    return SoundHandle(voice->serial);
}

void Stop(SoundItemName name) {
    // Null for an empty or unknown name, which matches no voice because the search skips free
    // ones.
    const Item* item = FindItem(name.Text());
    while (Voice* voice = VoiceOf(item)) End(*voice);
}

bool IsPlaying(SoundItemName name) {
    return VoiceOf(FindItem(name.Text())) != nullptr;
}

bool HasItem(std::string_view name) {
    return Current().items.contains(name);
}

float CategoryVolume(SoundCategoryName name) {
    const Category* category = FindCategory(name.Text());
    return category ? category->volume : 0;
}

void SetCategoryVolume(SoundCategoryName name, float volume) {
    Category* category = FindCategory(name.Text());
    if (!category) return;
    category->volume = Clamp01(volume);
    // With a glide the heard volume is left for `Update` to move.
    if (category->glide <= 0) category->heardVolume = category->volume;
}

void PauseCategory(SoundCategoryName name) {
    SetCategoryPaused(name.Text(), true);
}

void UnpauseCategory(SoundCategoryName name) {
    SetCategoryPaused(name.Text(), false);
}

void SetMuted(bool muted) {
    Current().muted = muted;
}

bool IsMuted() {
    return Current().muted;
}

void Update(float seconds) {
    if (!loaded) return;
    loaded->clock += seconds;
    // The glides move before the levels are sent, so the mixer gets this frame's volumes.
    for (auto& [name, category] : loaded->categories) {
        category.heardVolume = MoveToward(category.heardVolume, category.volume, Ratio(seconds, category.glide));
    }

    auto* mixer = Devices::Find<MixerDevice>();
    for (Voice& voice : loaded->voices) {
        if (!voice.item) continue;
        if (mixer) mixer->SetVolume(NumberOf(voice), HeardVolume(voice));
        if (voice.paused || voice.item->settings.loop) continue;
        // The mixer runs a little behind, and is left to finish the sound by itself.
        voice.secondsLeft -= seconds;
        // Frees the voice without stopping the mixer, unlike `End`, which would cut off the tail.
        if (voice.secondsLeft <= 0) voice = {};
    }
}

void Reset() {
    while (Voice* voice = FindVoice([](const Voice&) { return true; })) End(*voice);
    // Comes last, since ending a voice needs the manager to find its number.
    loaded.reset();
}

}  // namespace Sound
