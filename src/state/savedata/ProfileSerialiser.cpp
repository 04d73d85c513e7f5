#include "state/savedata/ProfileSerialiser.h"

#include "engine/base/Strings.h"
#include "engine/reflect/JsonMapper.h"
#include "state/savedata/DataProfile.h"

namespace Quenvale::SaveData {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool JsonProfileSerialiser::SerialiseProfile(Stream& output, const DataProfile& profile) {
    const std::string json = GetProfileJSON(profile);
    if (Strings::IsBlank(json)) return false;
    output.Write(kByteOrderMark);
    output.Write(json);
    output.Close();
    return true;
}

bool JsonProfileSerialiser::DeserialiseProfile(Stream& input, DataProfile& profile) {
    Bytes json = input.ReadAll();
    if (json.starts_with(kByteOrderMark)) json.erase(0, kByteOrderMark.size());
    return !Strings::IsBlank(json) && DeserialiseFromJSON(json, profile);
}

std::string PlatformJsonProfileSerialiser::GetProfileJSON(const DataProfile& profile) {
    // The mapper would write a class that it does not know as an empty object, and so wipe the file.
    return Types::Find(typeid(profile)) ? JsonMapper::ToText(profile) : "";
}

bool PlatformJsonProfileSerialiser::DeserialiseFromJSON(std::string_view json, DataProfile& profile) {
    if (!Types::Find(typeid(profile))) return false;
    JsonMapper::Overwrite(profile, json);
    return true;
}

}  // namespace Quenvale::SaveData
