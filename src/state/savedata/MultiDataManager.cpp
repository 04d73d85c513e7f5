/*
 * Holds several profiles at once, each under a name that also names its file. GetProfile adds to
 * loadedProfiles, CloseProfile takes out, and the bulk operations walk the map. Templates come
 * from two pools that are searched by exact type. Deleting goes by the files in the storage folder
 * instead, so it leaves the map alone.
 */
#include "state/savedata/MultiDataManager.h"

#include "engine/files/FileStore.h"
#include "state/savedata/DataIOUtility.h"

namespace Quenvale::SaveData {

void MultiDataManager::Describe(TypeInfo<MultiDataManager>& type) {
    DescribeStorage(type);
    type.Property("defaultDataProfiles", &MultiDataManager::DefaultDataProfiles,
                  &MultiDataManager::SetDefaultDataProfiles);
    // Assigning builds a new pool before the old one is replaced, so an entry with an unknown type
    // throws and leaves the old pool in place.
    type.Property(
        "debugOverrideDataProfiles", [](MultiDataManager& self) { return self.overridePool.GetAssociations(); },
        [](MultiDataManager& self, const PoolEntries& entries) { self.overridePool = DefaultProfilePool(entries); });
}

std::shared_ptr<DataProfile> MultiDataManager::GetProfile(const Type& type, const std::string& name) {
    if (HasLoadedProfile(name)) return RequireType(loadedProfiles.at(name), type);
    Profile profile =
        Establish(type, name, {overridePool.GetAssociation(type), defaultPool.GetAssociation(type)}, true);
    // A null is not stored, because SaveAllProfiles and OnUnload dereference the entries without a
    // test.
    if (profile) loadedProfiles[name] = profile;
    return profile;
}

bool MultiDataManager::SaveProfile(const std::string& name) {
    if (HasLoadedProfile(name)) return Write(*loadedProfiles.at(name), name);
    Log::Error(*this, "{0} is unable to save the profile '{1}' as there is no active profile with this name",
               ToString(), name);
    return false;
}

bool MultiDataManager::SaveAllProfiles() {
    bool allSaved = true;
    // The operator does not short-circuit, so a failed save does not keep the remaining profiles
    // from being written. With nothing loaded the answer is true.
    for (const auto& [name, profile] : loadedProfiles) allSaved &= Write(*profile, name);
    return allSaved;
}

bool MultiDataManager::CloseProfile(bool saveBeforeClosing, const std::string& name) {
    if (!HasLoadedProfile(name)) {
        Log::Error(*this, "{0} is unable to close the profile '{1}' as there is no active profile with this name",
                   ToString(), name);
        return false;
    }
    // This shared copy keeps the profile alive for Release after the map has dropped its own.
    const Profile profile = loadedProfiles.at(name);
    if (saveBeforeClosing && !WriteForClosing(*profile, name)) return false;
    if (loadedProfiles.erase(name) == 0) {
        Log::Error(*this, "{0} unable to remove the profile '{1}' from the active list. Profile was not closed",
                   ToString(), name);
        return false;
    }
    Release(*profile);
    return true;
}

bool MultiDataManager::CloseAllProfiles(bool saveBeforeClosing) {
    // Walks a copy, since CloseProfile erases from the map and would invalidate the iterator and
    // the name in use. If one of three profiles fails to save, the other two are still closed and
    // the answer is false.
    for (const auto& [name, profile] : std::map(loadedProfiles)) CloseProfile(saveBeforeClosing, name);
    return loadedProfiles.empty();
}

bool MultiDataManager::DeleteProfileData() {
    FileStore& files = Devices::Get<FileStore>();
    const auto paths =
        files.List(DataIOUtility::GetStorageFolder(DataStorageSubDirectory()), "." + DataStorageExtension());
    // An empty folder answers false, as nothing was deleted. A failure on one file is logged and
    // the loop goes on.
    bool allDeleted = !paths.empty();
    for (const std::string& path : paths) {
        try {
            files.Delete(path);
        } catch (const std::exception& error) {
            Log::Error(*this, "Unable to delete the identified profile file '{0}'. ERROR: {1}", path, error.what());
            allDeleted = false;
        }
    }
    return allDeleted;
}

void MultiDataManager::OnUnload() {
    // A profile whose closing save fails stays loaded and managed.
    if (IsInstance() && SaveActiveOnDestroy()) {
        CloseAllProfiles(true);
    } else if (IsInstance()) {
        for (const auto& [name, profile] : loadedProfiles) Release(*profile);
    }
    ScriptableSingleton::OnUnload();
}

bool MultiDataManager::HandleSaveRequest(DataProfile& profile) {
    for (const auto& [name, loaded] : loadedProfiles) {
        // The file is chosen by the name in the map, not by the name that the profile carries.
        if (loaded.get() == &profile) return Write(profile, name);
    }
    throw InvalidOperationError(
        "{0} was unable to handle the remote saving of '{1}' as it was not included in the loaded profiles. This "
        "should not happen",
        ToString(), profile.ToString());
}

}  // namespace Quenvale::SaveData
