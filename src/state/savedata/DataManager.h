#pragma once

#include "core/Quenvale/Singleton/ScriptableSingleton.h"
#include "state/savedata/ProfileStorage.h"

namespace Quenvale::SaveData {

/// Keeps one profile in one file. A failure is an error line and a false or null answer; a missing file is none.
class DataManager : public Singleton::ScriptableSingleton<DataManager>, public ProfileStorage {
public:
    static constexpr Singleton::ScriptableSingletonAttribute kDescriptor{
        .ResourcesPath = "Quenvale/SaveData/DataManager", .DuplicateAsset = true};

    DataManager() : ProfileStorage(static_cast<const Object&>(*this)) {}

    static void Describe(TypeInfo<DataManager>& type);

    /// Without the extension. It also names the profile.
    const std::string& DataFileName() const { return dataFileName; }
    void SetDataFileName(std::string value) { dataFileName = std::move(value); }

    /// The template that is copied when there is no file.
    Ref<DataProfile> DefaultDataProfile() const { return defaultDataProfile; }
    void SetDefaultDataProfile(Ref<DataProfile> value) { defaultDataProfile = value; }

    bool HasLoadedProfile() const { return loadedProfile != nullptr; }
    bool HasProfileData() const { return HasLoadedProfile() || HasFile(dataFileName); }

    /// The loaded profile, which has to be of that type; else one from the file, from the template, or new.
    std::shared_ptr<DataProfile> GetProfile(const Type& type);
    template <std::derived_from<DataProfile> T = DataProfile>
    std::shared_ptr<T> GetProfile() {
        return std::static_pointer_cast<T>(GetProfile(TypeOf<T>()));
    }

    bool SaveProfile();
    /// The profile stays loaded when its save fails.
    bool CloseProfile(bool saveBeforeClosing = true);
    /// Deletes the file, and leaves a loaded profile loaded. False when there was no file.
    bool DeleteProfileData();

private:
    void OnUnload() override;
    bool HandleSaveRequest(DataProfile& profile) override;

    std::string dataFileName = "default";
    Ref<DataProfile> defaultDataProfile;
    /// For testing: copied instead of reading the file.
    Ref<DataProfile> debugOverrideDataProfile;
    Profile loadedProfile;
};

}  // namespace Quenvale::SaveData
