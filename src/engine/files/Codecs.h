#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/device/Device.h"
#include "engine/files/Stream.h"

enum class CompressionLevel { Optimal, Fastest, NoCompression };

/// How the last block of a plain text is filled. `Zeros` cannot be told from data, so it stays after decryption.
enum class CipherPadding { None, PKCS7, Zeros, ANSIX923, ISO10126 };

/// AES-256 in CBC mode.
struct Cipher {
    /// 32 bytes.
    Bytes key;
    /// 16 bytes.
    Bytes initialisationVector;
    CipherPadding padding = CipherPadding::PKCS7;
};

/// Damaged compressed data, a wrong key or wrong padding.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Compression, encryption and digests. Failures raise `CodecError`.
class Codecs : public Device {
public:
    virtual Bytes Gzip(std::string_view bytes, CompressionLevel level) = 0;
    virtual Bytes Gunzip(std::string_view bytes) = 0;

    virtual Bytes Encrypt(std::string_view bytes, const Cipher& cipher) = 0;
    virtual Bytes Decrypt(std::string_view bytes, const Cipher& cipher) = 0;

    virtual Bytes Sha256(std::string_view bytes) = 0;
    virtual Bytes Md5(std::string_view bytes) = 0;
};
