#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/SoundId.h"
#include "engine/base/NameList.h"

/// One playing of a sound item. It tests false once that has ended, and setting its volume then does nothing.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(std::uint32_t serial) : serial(serial) {}

    explicit operator bool() const;

    /// From 0 to 1; takes the place of the item's own volume, and is still scaled by its categories.
    void SetVolume(float volume) const;

private:
    std::uint32_t serial = 0;
};

/// A sound item or category that the code names: a value of a list of sound items or categories, so that a test can
/// check every such name against the content, or an item that content named.
using SoundItemName = NameOf<NameKind::SoundItem>;
using SoundCategoryName = NameOf<NameKind::SoundCategory>;

/// The sound manager: plays the items of content/sounds/ by name. Every item belongs to a category, and what is done
/// to a category is done to those nested in it too.
///
/// It behaves the same with or without a `MixerDevice`, and draws none of the game's random numbers. An unknown item
/// or category is logged as an error and otherwise ignored.
namespace Sound {

/// An empty name plays nothing. A looping item that is already playing carries on. The handle is empty when the item
/// was held back for repeating too fast.
SoundHandle Play(SoundItemName item);

/// Ends every playing of the item, with a fade just long enough not to click.
void Stop(SoundItemName item);

/// Also true while the item is paused or muted.
bool IsPlaying(SoundItemName item);

/// For checking content as it loads.
bool HasItem(std::string_view item);

/// The category's own volume, from 0 to 1, without that of the categories around it.
float CategoryVolume(SoundCategoryName category);
void SetCategoryVolume(SoundCategoryName category, float volume);

/// Holds the sounds that are playing in the category; those started later play as usual.
void PauseCategory(SoundCategoryName category);
void UnpauseCategory(SoundCategoryName category);

/// Silences everything; sounds go on playing unheard.
void SetMuted(bool muted);
bool IsMuted();

/// Moves the playing sounds on by a frame. The frame loop calls this.
void Update(float seconds);

/// Ends every sound and forgets the volumes; the items are read again at the next use.
void Reset();

}  // namespace Sound
