#pragma once

#include <string>

#include "engine/base/Object.h"

namespace Quenvale::SaveData {

/// Names a class of profile, in a form that content can hold.
class DataProfileType {
public:
    DataProfileType(const Type* type = nullptr) { SetType(type); }

    static void Describe(TypeInfo<DataProfileType>& type);

    static const Type& DATA_PROFILE_TYPE();
    /// The shortest name that the list of types finds the type by; empty for none.
    static std::string MinifyTypeAssemblyName(const Type* type);

    /// Null when no type has the name.
    const Type* GetType() const;
    /// Raises an `ArgumentError` for a type that is no profile.
    void SetType(const Type* value);
    operator const Type*() const { return GetType(); }

    const std::string& TypeName() const { return typeName; }

private:
    std::string typeName;
    mutable const Type* type = nullptr;
};

}  // namespace Quenvale::SaveData
