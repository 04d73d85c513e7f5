/*
 * Reads the sound categories and their items from content, then checks them as a whole and adds
 * what content does not give: the path and length of each recording. The sound manager builds its
 * tables from the result and leans on these checks, so loosening one here means changing the code
 * there too.
 */
#include "engine/audio/SoundBank.h"

#include <filesystem>
#include <set>

#include "engine/base/Error.h"
#include "engine/device/Application.h"
#include "engine/reflect/TypeInfo.h"

void SoundItem::Describe(TypeInfo<SoundItem>& type) {
    type.Field("name", &SoundItem::name);
    type.Field("volume", &SoundItem::volume);
    type.Field("loop", &SoundItem::loop);
    type.Field("minGap", &SoundItem::minGap);
    type.Field("pitches", &SoundItem::pitches);
}

void SoundCategory::Describe(TypeInfo<SoundCategory>& type) {
    type.Field("name", &SoundCategory::name);
    type.Field("parent", &SoundCategory::parent);
    type.Field("volume", &SoundCategory::volume);
    type.Field("glide", &SoundCategory::glide);
    type.Field("items", &SoundCategory::items);
}

void SoundBank::Describe(TypeInfo<SoundBank>& type) {
    type.LoadsFrom("sounds");
    type.Field("categories", &SoundBank::categories);
}

namespace {

// The build renders every sound in one format: 16-bit stereo at 44.1 kHz, after the shortest header.
constexpr float kHeaderBytes = 44;
// Samples per second, times two channels, times two bytes: 176400. A file of 88244 bytes less its
// header is 88200, or half a second.
constexpr float kBytesPerSecond = 44100 * 2 * 2;

void FindRecording(SoundItem& item) {
    item.file = Application::Settings().builtContentFolder + "/sounds/" + item.name + ".wav";
    std::error_code error;
    // Passing `error` keeps a missing file from raising a filesystem error, so that the one below
    // can name the sound. The size means nothing until `error` has been tested.
    const auto bytes = static_cast<float>(std::filesystem::file_size(item.file, error));
    if (error) throw ContentError("the sound \"{}\" has no recipe: {} is missing", item.name, item.file);
    item.length = (bytes - kHeaderBytes) / kBytesPerSecond;
}

}  // namespace

void SoundBank::OnLoaded() {
    // The sets hold views of the names inside `categories`, so that list must not grow or shrink
    // during the loop.
    std::set<std::string_view> categoryNames;
    std::set<std::string_view> itemNames;
    for (SoundCategory& category : categories) {
        // Tested before the category's own name is added, so a category cannot be its own parent,
        // and chains of parents cannot form a circle.
        if (!category.parent.empty() && !categoryNames.contains(category.parent)) {
            throw ContentError("the parent of \"{}\" is not an earlier category", category.name);
        }
        if (!categoryNames.insert(category.name).second) throw ContentError("\"{}\" is listed twice", category.name);
        for (SoundItem& item : category.items) {
            // Names must differ across all categories, as items are looked up by name alone.
            if (!itemNames.insert(item.name).second) throw ContentError("\"{}\" is listed twice", item.name);
            // `Sound::Play` takes a remainder by the number of pitches, which must not be zero.
            if (item.pitches.empty()) throw ContentError("\"{}\" needs at least one pitch", item.name);
            FindRecording(item);
        }
    }
}
