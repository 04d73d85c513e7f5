/*
 * Keeps at most one template per profile type, since AddProfiles removes the old entry before it
 * appends the new one. Lookup compares type pointers, so a base class's template is not found for
 * a subclass.
 */
#include "state/savedata/DefaultProfilePool.h"

#include "engine/base/Error.h"

namespace Quenvale::SaveData {

void DefaultProfilePool::PoolEntry::Describe(TypeInfo<PoolEntry>& type) {
    type.Field("type", &PoolEntry::type);
    type.Field("profile", &PoolEntry::profile);
}

void DefaultProfilePool::AddProfiles(const std::vector<PoolEntry>& entries) {
    for (const PoolEntry& entry : entries) {
        const Type* type = entry.type;
        // Entries ahead of the unknown one have already been added when this throws.
        if (!type) throw ArgumentError("There is no profile type '{}'", entry.type.TypeName());
        std::erase_if(contents, [type](const PoolEntry& old) { return old.type == type; });
        contents.push_back(entry);
    }
}

DataProfile* DefaultProfilePool::GetAssociation(const Type& type) const {
    for (const PoolEntry& entry : contents) {
        if (entry.type == &type) return entry.profile.Get();
    }
    return nullptr;
}

}  // namespace Quenvale::SaveData
