#pragma once

#include "engine/files/Codecs.h"
#include "state/savedata/DataProcessingBlock.h"

namespace Quenvale::SaveData {

/// AES-256 in CBC mode. The key is the SHA-256 of one phrase and the initialisation vector the MD5 of another. The
/// vector is the same for every save, which is part of the file format; nothing authenticates the file.
class EncryptionProcessor : public DataProcessorBase {
public:
    static void Describe(TypeInfo<EncryptionProcessor>& type);

    // The phrases are settings. None is built in, and they are never logged.
    const std::string& PrimaryKey() const { return primaryKey; }
    void SetPrimaryKey(std::string value) { primaryKey = std::move(value); }
    const std::string& SecondaryKey() const { return secondaryKey; }
    void SetSecondaryKey(std::string value) { secondaryKey = std::move(value); }

    CipherPadding PaddingMode() const { return paddingMode; }
    void SetPaddingMode(CipherPadding value) { paddingMode = value; }

    std::unique_ptr<Stream> LoadData(Stream& below) const override;
    std::unique_ptr<Stream> SaveData(Stream& below) const override;
    /// Raises an `ArgumentError` for a stream that is no cipher stream.
    void CloseStream(Stream& stream) const override;

private:
    Cipher MakeCipher() const;

    std::string primaryKey;
    std::string secondaryKey;
    CipherPadding paddingMode = CipherPadding::PKCS7;
};

}  // namespace Quenvale::SaveData
