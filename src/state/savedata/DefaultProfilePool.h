#pragma once

#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "state/savedata/DataProfile.h"
#include "state/savedata/DataProfileType.h"

namespace Quenvale::SaveData {

/// A template profile for each type of profile.
class DefaultProfilePool {
public:
    struct PoolEntry {
        static void Describe(TypeInfo<PoolEntry>& type);

        DataProfileType type;
        Ref<DataProfile> profile;
    };

    DefaultProfilePool() = default;
    explicit DefaultProfilePool(const std::vector<PoolEntry>& entries) { AddProfiles(entries); }

    /// A later entry replaces an earlier one of its type. Raises an `ArgumentError` for a type that does not exist.
    void AddProfiles(const std::vector<PoolEntry>& entries);
    /// Files the profile under its own type.
    void AddProfile(DataProfile& profile) { AddProfiles({{&Types::Of(profile), profile}}); }
    void Clear() { contents.clear(); }

    /// Null when there is none for exactly that type.
    DataProfile* GetAssociation(const Type& type) const;
    template <class T>
    T* GetAssociation() const {
        return dynamic_cast<T*>(GetAssociation(TypeOf<T>()));
    }
    const std::vector<PoolEntry>& GetAssociations() const { return contents; }

private:
    std::vector<PoolEntry> contents;
};

}  // namespace Quenvale::SaveData
