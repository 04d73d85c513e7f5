/*
 * Stores a profile class by name and resolves it to a Type when asked. SetType checks the
 * inheritance before it changes pointer and name together; null passes the check and clears both.
 */
#include "state/savedata/DataProfileType.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeInfo.h"
#include "state/savedata/DataProfile.h"

namespace Quenvale::SaveData {

void DataProfileType::Describe(TypeInfo<DataProfileType>& type) {
    type.Field("typeName", &DataProfileType::typeName);
}

const Type& DataProfileType::DATA_PROFILE_TYPE() {
    return TypeOf<DataProfile>();
}

std::string DataProfileType::MinifyTypeAssemblyName(const Type* type) {
    return type ? std::string(type->Name()) : "";
}

const Type* DataProfileType::GetType() const {
    // A failed search leaves the pointer null, so the next call searches again.
    if (!type) type = Types::Find(typeName);
    return type;
}

void DataProfileType::SetType(const Type* value) {
    if (value && !value->Is(DATA_PROFILE_TYPE().Id())) {
        throw ArgumentError("{0} can't be assigned, doesn't inherit from DataProfile", value->Name());
    }
    type = value;
    typeName = MinifyTypeAssemblyName(value);
}

}  // namespace Quenvale::SaveData
