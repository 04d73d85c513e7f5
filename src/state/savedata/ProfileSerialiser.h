#pragma once

#include "engine/base/Error.h"
#include "engine/files/Stream.h"

namespace Quenvale::SaveData {

class DataProfile;

class ProfileSerialiserException : public Error {
public:
    using Error::Error;
    ProfileSerialiserException() : Error("The profile could not be serialised") {}
};

/// Writes a profile to a stream and fills one from a stream. False when there is nothing to write or to read.
class IProfileSerialiser {
public:
    virtual ~IProfileSerialiser() = default;

    virtual bool SerialiseProfile(Stream& output, const DataProfile& profile) = 0;
    virtual bool DeserialiseProfile(Stream& input, DataProfile& profile) = 0;
};

/// Profiles as JSON text in UTF-8, after a byte-order mark that a reader may do without.
class JsonProfileSerialiser : public IProfileSerialiser {
public:
    /// Closes the stream once it has written.
    bool SerialiseProfile(Stream& output, const DataProfile& profile) override;
    bool DeserialiseProfile(Stream& input, DataProfile& profile) override;

    virtual std::string GetProfileJSON(const DataProfile& profile) = 0;
    virtual bool DeserialiseFromJSON(std::string_view json, DataProfile& profile) = 0;
};

/// The default, over the engine's JSON mapper.
class PlatformJsonProfileSerialiser : public JsonProfileSerialiser {
public:
    std::string GetProfileJSON(const DataProfile& profile) override;
    bool DeserialiseFromJSON(std::string_view json, DataProfile& profile) override;
};

}  // namespace Quenvale::SaveData
