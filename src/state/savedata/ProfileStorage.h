#pragma once

#include <memory>
#include <string>

#include "engine/reflect/TypeInfo.h"
#include "state/savedata/DataProcessingBlock.h"
#include "state/savedata/DataProfile.h"

namespace Quenvale::SaveData {

/// What the two profile managers share: where and how profiles are stored, and the steps of establishing, saving and
/// letting go of one. Failures are logged in the manager's name.
class ProfileStorage {
public:
    /// The folder below the data folder.
    const std::string& DataStorageSubDirectory() const { return dataStorageSubDirectory; }
    void SetDataStorageSubDirectory(std::string value) { dataStorageSubDirectory = std::move(value); }

    const std::string& DataStorageExtension() const { return dataStorageExtension; }
    void SetDataStorageExtension(std::string value) { dataStorageExtension = std::move(value); }

    /// Whether loaded profiles are saved and closed when the manager is unloaded, as it is at shutdown.
    bool SaveActiveOnDestroy() const { return saveActiveOnDestroy; }
    void SetSaveActiveOnDestroy(bool value) { saveActiveOnDestroy = value; }

    /// While it is off, every save succeeds without writing.
    bool ProcessProfileSaves() const { return processProfileSaves; }
    void SetProcessProfileSaves(bool value) { processProfileSaves = value; }

    Ref<DataProcessingBlock> ProcessingBlock() const { return processingBlock; }
    void SetProcessingBlock(Ref<DataProcessingBlock> value) { processingBlock = value; }

protected:
    using Profile = std::shared_ptr<DataProfile>;

    /// The template to use in place of the file, and the one to use when there is no file. Either may be null.
    struct Templates {
        const DataProfile* debugOverride;
        const DataProfile* initial;
    };

    explicit ProfileStorage(const Object& manager) : manager(manager) {}
    ~ProfileStorage() = default;

    template <class Manager>
    static void DescribeStorage(TypeInfo<Manager>& type) {
        type.Field("dataStorageSubDirectory", &ProfileStorage::dataStorageSubDirectory);
        type.Field("dataStorageExtension", &ProfileStorage::dataStorageExtension);
        type.Field("saveActiveOnDestroy", &ProfileStorage::saveActiveOnDestroy);
        type.Field("processProfileSaves", &ProfileStorage::processProfileSaves);
        type.Field("processingBlock", &ProfileStorage::processingBlock);
    }

    /// Raises an error for a name that could lead out of the folder.
    std::string PathOf(const std::string& name) const;
    bool HasFile(const std::string& name) const;

    /// A managed profile of that name, or null after an error line. With `tellName` that line names the profile.
    Profile Establish(const Type& type, const std::string& name, Templates templates, bool tellName);
    /// Raises an `InvalidCastError` unless the profile is of that type.
    const Profile& RequireType(const Profile& profile, const Type& type) const;

    bool Write(DataProfile& profile, const std::string& name) const;
    /// `Write`, with a further error line that the profile stays open when it fails.
    bool WriteForClosing(DataProfile& profile, const std::string& name) const;
    void Release(DataProfile& profile);

    /// Saves a managed profile that asked for it.
    virtual bool HandleSaveRequest(DataProfile& profile) = 0;

private:
    /// Null when there is no file.
    Profile LoadStored(const Type& type, const std::string& path) const;

    const Object& manager;
    /// A profile may outlive its manager, and is then saved by nobody.
    Listener<DataProfile&, bool&> saveHandler = [this, alive = manager.OwnHandle()](DataProfile& profile, bool& saved) {
        if (alive.Target() && HandleSaveRequest(profile)) saved = true;
    };

    std::string dataStorageSubDirectory = "SaveData/";
    std::string dataStorageExtension = "data";
    bool saveActiveOnDestroy = true;
    bool processProfileSaves = true;
    Ref<DataProcessingBlock> processingBlock;
};

}  // namespace Quenvale::SaveData
