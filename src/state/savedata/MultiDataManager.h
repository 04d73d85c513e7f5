#pragma once

#include <map>

#include "core/Quenvale/Singleton/ScriptableSingleton.h"
#include "state/savedata/DefaultProfilePool.h"
#include "state/savedata/ProfileStorage.h"

namespace Quenvale::SaveData {

/// Keeps any number of profiles, each in a file of its name. A failure is an error line and a false or null answer; a
/// missing file is none.
class MultiDataManager : public Singleton::ScriptableSingleton<MultiDataManager>, public ProfileStorage {
public:
    using PoolEntries = std::vector<DefaultProfilePool::PoolEntry>;

    static constexpr const char* DEFAULT_PROFILE_NAME = "default";
    static constexpr Singleton::ScriptableSingletonAttribute kDescriptor{
        .ResourcesPath = "Quenvale/SaveData/MultiDataManager", .DuplicateAsset = true};

    MultiDataManager() : ProfileStorage(static_cast<const Object&>(*this)) {}

    static void Describe(TypeInfo<MultiDataManager>& type);

    /// The templates, by type, that are copied when there is no file.
    const PoolEntries& DefaultDataProfiles() const { return defaultPool.GetAssociations(); }
    void SetDefaultDataProfiles(const PoolEntries& entries) { defaultPool = DefaultProfilePool(entries); }

    bool HasLoadedProfile(const std::string& name = DEFAULT_PROFILE_NAME) const {
        return loadedProfiles.contains(name);
    }
    bool HasProfileData(const std::string& name = DEFAULT_PROFILE_NAME) const {
        return HasLoadedProfile(name) || HasFile(name);
    }

    /// The loaded profile of that name, which has to be of that type; else one from its file, from a template, or new.
    std::shared_ptr<DataProfile> GetProfile(const Type& type, const std::string& name = DEFAULT_PROFILE_NAME);
    template <std::derived_from<DataProfile> T = DataProfile>
    std::shared_ptr<T> GetProfile(const std::string& name = DEFAULT_PROFILE_NAME) {
        return std::static_pointer_cast<T>(GetProfile(TypeOf<T>(), name));
    }

    bool SaveProfile(const std::string& name = DEFAULT_PROFILE_NAME);
    /// Goes on after a failure.
    bool SaveAllProfiles();

    /// A profile whose save fails stays loaded.
    bool CloseProfile(const std::string& name = DEFAULT_PROFILE_NAME) { return CloseProfile(true, name); }
    bool CloseProfile(bool saveBeforeClosing, const std::string& name);
    /// True when none is left loaded.
    bool CloseAllProfiles(bool saveBeforeClosing = true);

    /// Deletes every profile file in the folder, and leaves loaded profiles loaded. False when there was none.
    bool DeleteProfileData();

private:
    void OnUnload() override;
    bool HandleSaveRequest(DataProfile& profile) override;

    std::map<std::string, Profile> loadedProfiles;
    DefaultProfilePool defaultPool;
    /// For testing: copied instead of reading a file.
    DefaultProfilePool overridePool;
};

}  // namespace Quenvale::SaveData
