#include "playerdata/saves/aes.h"

#include <openssl/aes.h>
#include <openssl/sha.h>

#include <algorithm>
#include <stdexcept>

#include "platform/build_settings.h"

namespace Code {

namespace {

constexpr int KeyIterations = 1000;

// The cipher, the digest and the key derivation are the library's plain functions, not the ones that it looks up by
// name: those load its whole catalogue of algorithms on first use, which holds some two megabytes for as long as the
// game runs.

using Sha1Digest = std::array<unsigned char, SHA_DIGEST_LENGTH>;

/// HMAC-SHA1 of `message` under a key of at most one block, given as that key padded with zeros to a block.
Sha1Digest Hmac(const std::array<unsigned char, SHA_CBLOCK>& key, const unsigned char* message, std::size_t size) {
    std::array<unsigned char, SHA_CBLOCK> inner{}, outer{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        inner[i] = key[i] ^ 0x36;
        outer[i] = key[i] ^ 0x5c;
    }
    Sha1Digest digest{};
    SHA_CTX context;
    SHA1_Init(&context);
    SHA1_Update(&context, inner.data(), inner.size());
    SHA1_Update(&context, message, size);
    SHA1_Final(digest.data(), &context);
    SHA1_Init(&context);
    SHA1_Update(&context, outer.data(), outer.size());
    SHA1_Update(&context, digest.data(), digest.size());
    SHA1_Final(digest.data(), &context);
    return digest;
}

/// PBKDF2 with HMAC-SHA1, for keys of at most one digest.
template <std::size_t Length>
std::array<unsigned char, Length> DeriveKey(std::string_view password, std::string_view salt) {
    static_assert(Length <= SHA_DIGEST_LENGTH);
    std::array<unsigned char, SHA_CBLOCK> key{};
    if (password.size() > key.size()) {
        SHA_CTX context;
        SHA1_Init(&context);
        SHA1_Update(&context, password.data(), password.size());
        SHA1_Final(key.data(), &context);
    } else {
        std::copy(password.begin(), password.end(), key.begin());
    }
    // The first block: the salt followed by the block's number, 1, in four bytes.
    std::string first(salt);
    first.append({'\0', '\0', '\0', '\1'});
    Sha1Digest link = Hmac(key, reinterpret_cast<const unsigned char*>(first.data()), first.size());
    Sha1Digest sum = link;
    for (int iteration = 1; iteration < KeyIterations; ++iteration) {
        link = Hmac(key, link.data(), link.size());
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] ^= link[i];
    }
    std::array<unsigned char, Length> derived{};
    std::copy_n(sum.begin(), Length, derived.begin());
    return derived;
}

}  // namespace

AES::AES(std::string_view password, std::string_view salt, std::string_view iv) {
    if (iv.size() < BlockSize) throw std::invalid_argument("The save cipher's IV must be at least 16 bytes long");
    std::copy_n(iv.begin(), BlockSize, _iv.begin());
    _key = DeriveKey<KeyLength / 8>(password, salt);
}

AES AES::FromBuildSettings() {
    using Platform::BuildSettings::Get;
    return {Get("savePassword"), Get("saveSalt"), Get("saveIv")};
}

std::string AES::Encrypt(std::string_view text) const {
    std::string bytes(text);
    bytes.resize((text.size() + BlockSize - 1) / BlockSize * BlockSize);
    Transform(bytes, Direction::Encrypt);
    return bytes;
}

std::string AES::Decrypt(std::string_view bytes) const {
    std::string text(bytes);
    Transform(text, Direction::Decrypt);
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

void AES::Transform(std::string& bytes, Direction direction) const {
    // CFB runs the block cipher forwards in both directions.
    AES_KEY schedule;
    if (AES_set_encrypt_key(_key.data(), KeyLength, &schedule) != 0) throw std::runtime_error("The save cipher failed");
    std::array<unsigned char, BlockSize> iv = _iv;
    int used = 0;
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    AES_cfb8_encrypt(data, data, bytes.size(), &schedule, iv.data(), &used,
                     direction == Direction::Encrypt ? AES_ENCRYPT : AES_DECRYPT);
}

}  // namespace Code
