/*
 * Saves and loads profiles by passing them through a serialiser and a stack of processor streams.
 * The overloads that take a path work on an in-memory image and leave the rest to the stream
 * overloads, which both use `WithStreams` and differ in the processor method that opens each
 * layer. The serialiser is shared by all calls, and its failure becomes an exception that closes
 * the open layers on its way out.
 */
#include "state/savedata/DataIOUtility.h"

#include <algorithm>

#include "core/Quenvale/Utility/TextForm.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/files/FileStore.h"
#include "engine/scene/Resources.h"

namespace Quenvale::SaveData::DataIOUtility {
namespace {

using OpenStream = std::unique_ptr<Stream> (DataProcessorBase::*)(Stream&) const;
using Processors = std::span<const Ref<DataProcessorBase>>;

std::unique_ptr<IProfileSerialiser> profileSerialiser;

IProfileSerialiser& Serialiser() {
    // Made on first use, so setting a null serialiser brings the JSON one back.
    if (!profileSerialiser) profileSerialiser = std::make_unique<PlatformJsonProfileSerialiser>();
    return *profileSerialiser;
}

std::string SerialiserName() {
    return Utility::TypeText(typeid(Serialiser()));
}

Processors ProcessorsOf(const DataProcessingBlock* block) {
    // Without a block the list is empty, and the serialiser works directly on the outer stream.
    return block ? Processors(block->Processors()) : Processors();
}

/// Stacks the processors' streams on `below`, hands the top one to `use`, and closes them from the top down, also after
/// an error.
void WithStreams(Stream& below, Processors processors, OpenStream open, FunctionRef<void(Stream&)> use) {
    // Each call opens one layer and recurses for the rest. With processors A and B, A stands on
    // `below` and B on A, so saved data passes B and then A, and loading undoes A and then B. The
    // same list order thus serves both directions.
    if (processors.empty()) return use(below);

    const DataProcessorBase& processor = *processors.front();
    const std::unique_ptr<Stream> stream = (processor.*open)(below);
    try {
        WithStreams(*stream, processors.subspan(1), open, use);
    } catch (...) {
        processor.CloseStream(*stream);
        throw;
    }
    processor.CloseStream(*stream);
}

}  // namespace

void SetProfileSerialiser(std::unique_ptr<IProfileSerialiser> serialiser) {
    profileSerialiser = std::move(serialiser);
}

std::string GetStorageFolder(const std::string& subDirectory) {
    std::string folder = Application::Settings().dataFolder;
    if (!folder.ends_with('/')) folder += '/';
    folder += subDirectory;
    // Backslashes become slashes: the data folder "data" with the subdirectory "a\b" gives
    // "data/a/b/".
    std::ranges::replace(folder, '\\', '/');
    return folder.ends_with('/') ? folder : folder + '/';
}

std::string GetStoragePath(const std::string& name, const std::string& extension, const std::string& subDirectory) {
    // The length is given because the third character is a null, at which a view made from the
    // literal alone would end.
    constexpr std::string_view kForbidden("/\\\0", 3);
    if (name == ".." || name.find_first_of(kForbidden) != std::string::npos) {
        throw ArgumentError("The profile name '{}' could lead out of the save folder", name);
    }
    return GetStorageFolder(subDirectory) + name + "." + extension;
}

std::shared_ptr<DataProfile> CreateProfile(const Type& type) {
    if (!type.Is(typeid(DataProfile))) return nullptr;
    Types::Add(type);
    return std::static_pointer_cast<DataProfile>(std::shared_ptr<Object>(type.Create()));
}

std::shared_ptr<DataProfile> CloneProfileFromBase(const DataProfile& base, const Type& type) {
    if (Types::Of(base).Is(type.Id())) return Resources::Copy(base);
    Log::Error(
        "DataIOUtility is unable to clone the base profile '{0}' for use as type '{1}' as they are non-compatible",
        base.ToString(), type.Name());
    return nullptr;
}

void SaveProfile(const std::string& path, DataProfile& profile, const DataProcessingBlock* block) {
    // The file is written only once the whole image is complete, so an error in the serialiser or
    // a processor leaves the existing save untouched.
    MemoryStream image;
    SaveProfile(image, profile, block);
    Devices::Get<FileStore>().Write(path, image.Contents());
}

void SaveProfile(Stream& output, DataProfile& profile, const DataProcessingBlock* block) {
    // Runs before any stream is opened, so the profile can prepare the fields that are about to be
    // written.
    profile.ProcessPreSerialisation();
    WithStreams(output, ProcessorsOf(block), &DataProcessorBase::SaveData, [&](Stream& top) {
        if (Serialiser().SerialiseProfile(top, profile)) return;
        throw ProfileSerialiserException("Unable to serialise the data '{0}' via the serialiser interface '{1}'",
                                         profile.ToString(), SerialiserName());
    });
}

std::shared_ptr<DataProfile> LoadProfile(const std::string& path, const Type& type, const DataProcessingBlock* block) {
    MemoryStream image(Devices::Get<FileStore>().Read(path));
    return LoadProfile(image, type, block);
}

std::shared_ptr<DataProfile> LoadProfile(Stream& input, const Type& type, const DataProcessingBlock* block) {
    std::shared_ptr<DataProfile> profile = CreateProfile(type);
    // A type that is not a profile gives null before any of the input is read through the
    // processors.
    if (!profile) return nullptr;
    WithStreams(input, ProcessorsOf(block), &DataProcessorBase::LoadData, [&](Stream& top) {
        // The profile's own follow-up runs only after a successful read, while the streams are
        // still open.
        if (Serialiser().DeserialiseProfile(top, *profile)) return profile->ProcessPostDeserialisation();
        throw ProfileSerialiserException(
            "Unable to deserialise data for profile of type '{0}' via the serialiser interface '{1}'", type.Name(),
            SerialiserName());
    });
    return profile;
}

}  // namespace Quenvale::SaveData::DataIOUtility
