#pragma once

#include <memory>
#include <string>

#include "engine/reflect/TypeInfo.h"
#include "state/savedata/DataProcessingBlock.h"
#include "state/savedata/DataProfile.h"
#include "state/savedata/ProfileSerialiser.h"

/// Takes profiles to and from files and streams, through the serialiser and a block's processors. The block may be
/// null. Errors reach the caller.
namespace Quenvale::SaveData::DataIOUtility {

/// Null puts a default one back.
void SetProfileSerialiser(std::unique_ptr<IProfileSerialiser> serialiser);

/// The sub-directory of the data folder, with forward slashes and ending in one.
std::string GetStorageFolder(const std::string& subDirectory);

/// Raises an `ArgumentError` for a name that could lead out of the folder.
std::string GetStoragePath(const std::string& name, const std::string& extension, const std::string& subDirectory);

/// Null when the type is no profile.
std::shared_ptr<DataProfile> CreateProfile(const Type& type);

/// A copy of the template's described fields. Null, with an error line, when the template is not of that type.
std::shared_ptr<DataProfile> CloneProfileFromBase(const DataProfile& base, const Type& type);

/// The file keeps its old contents unless the whole save succeeds.
void SaveProfile(const std::string& path, DataProfile& profile, const DataProcessingBlock* block);
void SaveProfile(Stream& output, DataProfile& profile, const DataProcessingBlock* block);

/// Null when the type is no profile. A missing file raises a `FileNotFoundError`.
std::shared_ptr<DataProfile> LoadProfile(const std::string& path, const Type& type, const DataProcessingBlock* block);
std::shared_ptr<DataProfile> LoadProfile(Stream& input, const Type& type, const DataProcessingBlock* block);

/// `source` is a path or a stream.
template <std::derived_from<DataProfile> T, class Source>
std::shared_ptr<T> LoadProfile(Source&& source, const DataProcessingBlock* block) {
    return std::static_pointer_cast<T>(LoadProfile(source, TypeOf<T>(), block));
}

}  // namespace Quenvale::SaveData::DataIOUtility
