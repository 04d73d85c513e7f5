#pragma once

#include "engine/files/Codecs.h"

/// Codecs through zlib and OpenSSL, neither of which does any work before its first use.
class SystemCodecs : public Codecs {
public:
    Bytes Gzip(std::string_view bytes, CompressionLevel level) override;
    Bytes Gunzip(std::string_view bytes) override;
    Bytes Encrypt(std::string_view bytes, const Cipher& cipher) override;
    Bytes Decrypt(std::string_view bytes, const Cipher& cipher) override;
    Bytes Sha256(std::string_view bytes) override;
    Bytes Md5(std::string_view bytes) override;
};
