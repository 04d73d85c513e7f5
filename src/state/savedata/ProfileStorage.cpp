#include "state/savedata/ProfileStorage.h"

#include "core/Quenvale/Utility/Errors.h"
#include "engine/base/Log.h"
#include "engine/files/FileStore.h"
#include "state/savedata/DataIOUtility.h"

namespace Quenvale::SaveData {

std::string ProfileStorage::PathOf(const std::string& name) const {
    return DataIOUtility::GetStoragePath(name, dataStorageExtension, dataStorageSubDirectory);
}

bool ProfileStorage::HasFile(const std::string& name) const {
    try {
        return Devices::Get<FileStore>().Exists(PathOf(name));
    } catch (const ArgumentError& error) {
        Log::Error(manager, error.what());
        return false;
    }
}

ProfileStorage::Profile ProfileStorage::LoadStored(const Type& type, const std::string& path) const {
    try {
        return DataIOUtility::LoadProfile(path, type, processingBlock.Get());
    } catch (const FileNotFoundError&) {
        return nullptr;
    }
}

ProfileStorage::Profile ProfileStorage::Establish(const Type& type, const std::string& name, Templates templates,
                                                  bool tellName) {
    Profile profile;
    try {
        const std::string path = PathOf(name);
        if (!templates.debugOverride) profile = LoadStored(type, path);
    } catch (const std::exception& error) {
        Log::Error(manager, "{0} is unable to load a profile of type '{1}'{2}. ERROR: {3}", manager.ToString(),
                   type.Name(), tellName ? " for '" + name + "'" : "", error.what());
        return nullptr;
    }

    if (!profile) {
        const DataProfile* original = templates.debugOverride ? templates.debugOverride : templates.initial;
        profile = original ? DataIOUtility::CloneProfileFromBase(*original, type) : DataIOUtility::CreateProfile(type);
        if (!profile && !original) {
            Log::Error(manager, "{0} was unable to retrieve data for the profile{1}. Something went wrong",
                       manager.ToString(), tellName ? " '" + name + "'" : "");
        }
        if (!profile) return nullptr;
        profile->ProcessPostDeserialisation();
    }

    profile->SetName(name);
    profile->SetManaged(true);
    profile->OnSaveProfile.Add(saveHandler);
    return profile;
}

const ProfileStorage::Profile& ProfileStorage::RequireType(const Profile& profile, const Type& type) const {
    if (Types::Of(*profile).Is(type.Id())) return profile;
    throw InvalidCastError("{0} is unable to load the profile '{1}' as the type '{2}'", manager.ToString(),
                           profile->ToString(), type.Name());
}

bool ProfileStorage::Write(DataProfile& profile, const std::string& name) const {
    try {
        if (processProfileSaves) DataIOUtility::SaveProfile(PathOf(name), profile, processingBlock.Get());
        return true;
    } catch (const std::exception& error) {
        Log::Error(manager, "{0} is unable to save the profile '{1}' as an error occurred. ERROR: {2}",
                   manager.ToString(), name, error.what());
        return false;
    }
}

bool ProfileStorage::WriteForClosing(DataProfile& profile, const std::string& name) const {
    if (Write(profile, name)) return true;
    Log::Error(manager, "{0} was unable to save the profile '{1}' while closing it. Profile was not closed",
               manager.ToString(), name);
    return false;
}

void ProfileStorage::Release(DataProfile& profile) {
    profile.OnSaveProfile.Remove(saveHandler);
    profile.SetManaged(false);
}

}  // namespace Quenvale::SaveData
