/*
 * Compresses with zlib, and encrypts and digests with OpenSSL, on whole buffers in memory. Gzip
 * and Gunzip set up a stream and share the loop in RunZlib. Encrypt pads and then runs the cipher;
 * Decrypt runs it backwards and then strips the padding. Damaged input and keys of the wrong
 * length raise a CodecError.
 */
#include "platform/files/SystemCodecs.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace {

/// zlib's way of asking for the gzip wrapper around the largest window.
constexpr int kGzipWindow = 16 + MAX_WBITS;
constexpr int kDefaultMemoryLevel = 8;
constexpr size_t kBlockSize = 16;
constexpr size_t kKeySize = 32;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(Bytes& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int ZlibLevel(CompressionLevel level) {
    if (level == CompressionLevel::NoCompression) return Z_NO_COMPRESSION;
    return level == CompressionLevel::Fastest ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
}

/// Feeds all of `bytes` through `deflate` or `inflate`, then releases the stream with `end`.
Bytes RunZlib(z_stream& stream, std::string_view bytes, int (*step)(z_streamp, int), int flush, int (*end)(z_streamp)) {
    // The caller has initialised the stream; this guard ends it even when the loop throws.
    const std::unique_ptr<z_stream, decltype(end)> release(&stream, end);
    stream.next_in = In(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());

    Bytes result;
    Bytes buffer(16 * 1024, '\0');
    // Each round empties one buffer into the result, so 40,000 bytes of output arrive as 16,384,
    // 16,384 and 7,232.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = Out(buffer);
        stream.avail_out = static_cast<uInt>(buffer.size());
        status = step(&stream, flush);
        // Input that is cut short ends up here too: with nothing left to read, inflate reports
        // Z_BUF_ERROR and usually sets no message.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw CodecError(std::string("Damaged gzip data: ") + (stream.msg ? stream.msg : "it ends too soon"));
        }
        result.append(buffer, 0, buffer.size() - stream.avail_out);
    }
    // Inflate stops at the end of the first gzip member, so a second one joined to it is refused
    // as well.
    if (stream.avail_in != 0) throw CodecError("Damaged gzip data: bytes follow its end");
    return result;
}

Bytes Pad(std::string_view bytes, CipherPadding padding) {
    // Between 1 and 16: 20 bytes need 12 more, and 32 bytes get a whole extra block, so that Unpad
    // always finds a count at the end.
    const size_t count = kBlockSize - bytes.size() % kBlockSize;
    if (padding == CipherPadding::None) return Bytes(bytes);
    // The remainder turns 16 into 0, so data that already fills its blocks is left as it is.
    if (padding == CipherPadding::Zeros) return Bytes(bytes).append(count % kBlockSize, '\0');

    Bytes filler(count, padding == CipherPadding::PKCS7 ? static_cast<char>(count) : '\0');
    if (padding == CipherPadding::ISO10126) RAND_bytes(Out(filler), static_cast<int>(count));
    filler.back() = static_cast<char>(count);
    return Bytes(bytes) + filler;
}

Bytes Unpad(Bytes bytes, CipherPadding padding) {
    // Zeros cannot be told from data that ends in zeros, so they stay on and the caller may get up
    // to 15 extra bytes.
    if (padding == CipherPadding::None || padding == CipherPadding::Zeros) return bytes;

    const size_t count = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.back());
    const char filler = padding == CipherPadding::PKCS7 ? static_cast<char>(count) : '\0';
    const auto fits = [&](char byte) { return padding == CipherPadding::ISO10126 || byte == filler; };
    // The count is checked before it is used to step back from the end; whole blocks from RunAes
    // guarantee that 16 bytes are there. The last byte is the count itself, so it is not compared
    // with the filler. ISO10126 fills with random bytes, which leaves only the count to check.
    if (count == 0 || count > kBlockSize || !std::all_of(bytes.end() - count, bytes.end() - 1, fits)) {
        throw CodecError("The padding is invalid: the key is wrong or the data is damaged");
    }
    bytes.resize(bytes.size() - count);
    return bytes;
}

Bytes RunAes(std::string_view blocks, const Cipher& cipher, bool encrypt) {
    // OpenSSL takes bare pointers and reads 32 and 16 bytes from them, so shorter strings would be
    // read past their end.
    if (cipher.key.size() != kKeySize || cipher.initialisationVector.size() != kBlockSize) {
        throw CodecError("The key or the initialisation vector has the wrong length");
    }
    if (blocks.size() % kBlockSize != 0) throw CodecError("The data is not a whole number of cipher blocks");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Bytes result(blocks.size(), '\0');
    int size = 0;
    // The chain stops at the first step that fails, a missing context included. OpenSSL's own
    // padding is off because Pad and Unpad do that work; with it on, decryption would hold back
    // the last block. Without it one update yields all the output, and no final call is needed.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(cipher.key),
                                        In(cipher.initialisationVector), encrypt) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                      EVP_CipherUpdate(context.get(), Out(result), &size, In(blocks), static_cast<int>(blocks.size()));
    if (!done) throw CodecError("The cipher failed");
    return result;
}

Bytes Digest(std::string_view bytes, const EVP_MD* kind) {
    // Raw bytes, not hexadecimal text: 32 for SHA-256 and 16 for MD5.
    Bytes digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr)) {
        throw CodecError("The digest failed");
    }
    return digest;
}

}  // namespace

Bytes SystemCodecs::Gzip(std::string_view bytes, CompressionLevel level) {
    z_stream stream{};
    if (deflateInit2(&stream, ZlibLevel(level), Z_DEFLATED, kGzipWindow, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY)) {
        throw CodecError("Compression could not start");
    }
    // Z_FINISH says that all the input is there; deflate returns Z_OK for as long as it needs more
    // room.
    return RunZlib(stream, bytes, deflate, Z_FINISH, deflateEnd);
}

Bytes SystemCodecs::Gunzip(std::string_view bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow)) throw CodecError("Decompression could not start");
    return RunZlib(stream, bytes, inflate, Z_NO_FLUSH, inflateEnd);
}

Bytes SystemCodecs::Encrypt(std::string_view bytes, const Cipher& cipher) {
    return RunAes(Pad(bytes, cipher.padding), cipher, true);
}

Bytes SystemCodecs::Decrypt(std::string_view bytes, const Cipher& cipher) {
    return Unpad(RunAes(bytes, cipher, false), cipher.padding);
}

Bytes SystemCodecs::Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

Bytes SystemCodecs::Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}
