/*
 * Wraps the stream below in one that decrypts when reading and encrypts when writing. LoadData and
 * SaveData build the cipher from the current settings at each call, so a file needs the same
 * phrases and padding mode for loading as it had for saving.
 */
#include "state/savedata/EncryptionProcessor.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeInfo.h"

namespace Quenvale::SaveData {
namespace {

class CipherStream final : public ConvertingStream {
public:
    CipherStream(Stream& below, Mode mode, Cipher cipher)
        : ConvertingStream(below, mode, [mode, cipher](std::string_view bytes) {
              Codecs& codecs = Devices::Get<Codecs>();
              return mode == Mode::Read ? codecs.Decrypt(bytes, cipher) : codecs.Encrypt(bytes, cipher);
          }) {}
};

}  // namespace

void EncryptionProcessor::Describe(TypeInfo<EncryptionProcessor>& type) {
    type.Extends<DataProcessorBase>();
    type.Field("primaryKey", &EncryptionProcessor::primaryKey);
    type.Field("secondaryKey", &EncryptionProcessor::secondaryKey);
    type.Field("paddingMode", &EncryptionProcessor::paddingMode);
}

std::unique_ptr<Stream> EncryptionProcessor::LoadData(Stream& below) const {
    return std::make_unique<CipherStream>(below, CipherStream::Mode::Read, MakeCipher());
}

std::unique_ptr<Stream> EncryptionProcessor::SaveData(Stream& below) const {
    return std::make_unique<CipherStream>(below, CipherStream::Mode::Write, MakeCipher());
}

void EncryptionProcessor::CloseStream(Stream& stream) const {
    if (!dynamic_cast<CipherStream*>(&stream)) {
        throw ArgumentError("EncryptionProcessor can close only its own cipher stream");
    }
    stream.Close();
}

Cipher EncryptionProcessor::MakeCipher() const {
    Codecs& codecs = Devices::Get<Codecs>();
    // A SHA-256 digest has 32 bytes, the AES-256 key length, and an MD5 digest 16, the AES block
    // length, so phrases of any length fit.
    return {codecs.Sha256(primaryKey), codecs.Md5(secondaryKey), paddingMode};
}

}  // namespace Quenvale::SaveData
