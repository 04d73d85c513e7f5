/*
 * Holds at most one profile and ties it to the file named by dataFileName. GetProfile fills
 * loadedProfile through Establish, and saving, closing and unloading then work on that one object
 * until CloseProfile empties the member. A profile's own save request arrives at
 * HandleSaveRequest, which accepts the loaded object alone, compared by address.
 */
#include "state/savedata/DataManager.h"

#include "engine/files/FileStore.h"

namespace Quenvale::SaveData {

void DataManager::Describe(TypeInfo<DataManager>& type) {
    DescribeStorage(type);
    type.Field("dataFileName", &DataManager::dataFileName);
    type.Field("defaultDataProfile", &DataManager::defaultDataProfile);
    type.Field("debugOverrideDataProfile", &DataManager::debugOverrideDataProfile);
}

std::shared_ptr<DataProfile> DataManager::GetProfile(const Type& type) {
    if (loadedProfile) return RequireType(loadedProfile, type);
    // When this yields null, nothing counts as loaded and the next call tries again.
    loadedProfile = Establish(type, dataFileName, {debugOverrideDataProfile.Get(), defaultDataProfile.Get()}, false);
    return loadedProfile;
}

bool DataManager::SaveProfile() {
    if (loadedProfile) return Write(*loadedProfile, dataFileName);
    Log::Error(*this, "{0} is unable to save the active profile as there is no active profile", ToString());
    return false;
}

bool DataManager::CloseProfile(bool saveBeforeClosing) {
    if (!loadedProfile || (saveBeforeClosing && !WriteForClosing(*loadedProfile, dataFileName))) return false;
    // The member is emptied first, while the temporary from the exchange keeps the profile alive
    // until Release has returned.
    Release(*std::exchange(loadedProfile, nullptr));
    return true;
}

bool DataManager::DeleteProfileData() {
    // Starts as the bare name, so that the error line has something to show when PathOf itself
    // throws.
    std::string path = dataFileName;
    try {
        path = PathOf(dataFileName);
        Devices::Get<FileStore>().Delete(path);
        return true;
    } catch (const FileNotFoundError&) {
        return false;
    } catch (const std::exception& error) {
        Log::Error(*this, "Unable to clear the file at '{0}'. ERROR: {1}", path, error.what());
        return false;
    }
}

void DataManager::OnUnload() {
    // A profile whose closing save fails stays loaded and managed.
    if (IsInstance() && SaveActiveOnDestroy()) {
        CloseProfile(true);
    } else if (IsInstance() && loadedProfile) {
        Release(*loadedProfile);
    }
    ScriptableSingleton::OnUnload();
}

bool DataManager::HandleSaveRequest(DataProfile& profile) {
    if (&profile == loadedProfile.get()) return SaveProfile();
    throw InvalidOperationError(
        "{0} was unable to handle the remote saving of '{1}' as it is not the loaded profile. This should not happen",
        ToString(), profile.ToString());
}

}  // namespace Quenvale::SaveData
