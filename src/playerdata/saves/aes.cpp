#include "playerdata/saves/aes.h"

#include <openssl/aes.h>
#include <openssl/sha.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__)
// CFB-8 takes a whole block for every byte, which the library's plain cipher computes from tables in a few hundred
// cycles; the processor's AES instructions take a few dozen.

template <int RoundConstant>
__attribute__((target("aes"))) __m128i NextRoundKey(__m128i key) {
    const __m128i assist = _mm_shuffle_epi32(_mm_aeskeygenassist_si128(key, RoundConstant), 0xff);
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    return _mm_xor_si128(key, assist);
}

__attribute__((target("aes"))) void TransformWithAesInstructions(const unsigned char* key, const unsigned char* iv,
                                                                 unsigned char* data, std::size_t size, bool encrypts) {
    std::array<__m128i, 11> keys{};
    keys[0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key));
    keys[1] = NextRoundKey<0x01>(keys[0]);
    keys[2] = NextRoundKey<0x02>(keys[1]);
    keys[3] = NextRoundKey<0x04>(keys[2]);
    keys[4] = NextRoundKey<0x08>(keys[3]);
    keys[5] = NextRoundKey<0x10>(keys[4]);
    keys[6] = NextRoundKey<0x20>(keys[5]);
    keys[7] = NextRoundKey<0x40>(keys[6]);
    keys[8] = NextRoundKey<0x80>(keys[7]);
    keys[9] = NextRoundKey<0x1b>(keys[8]);
    keys[10] = NextRoundKey<0x36>(keys[9]);
    // The register's first byte is the lowest of the vector: each step drops it and takes the cipher text's byte last.
    __m128i shifted = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iv));
    for (std::size_t index = 0; index < size; ++index) {
        __m128i block = _mm_xor_si128(shifted, keys[0]);
        for (std::size_t round = 1; round < 10; ++round) block = _mm_aesenc_si128(block, keys[round]);
        block = _mm_aesenclast_si128(block, keys[10]);
        const auto transformed = static_cast<unsigned char>(data[index] ^ _mm_cvtsi128_si32(block));
        const unsigned char cipherText = encrypts ? transformed : data[index];
        data[index] = transformed;
        shifted = _mm_or_si128(_mm_srli_si128(shifted, 1), _mm_slli_si128(_mm_cvtsi32_si128(cipherText), 15));
    }
}
#endif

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
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
#if defined(__x86_64__)
    if (__builtin_cpu_supports("aes"))
        return TransformWithAesInstructions(_key.data(), _iv.data(), data, bytes.size(),
                                            direction == Direction::Encrypt);
#endif
    // CFB runs the block cipher forwards in both directions.
    AES_KEY schedule;
    if (AES_set_encrypt_key(_key.data(), KeyLength, &schedule) != 0) throw std::runtime_error("The save cipher failed");
    std::array<unsigned char, BlockSize> iv = _iv;
    int used = 0;
    AES_cfb8_encrypt(data, data, bytes.size(), &schedule, iv.data(), &used,
                     direction == Direction::Encrypt ? AES_ENCRYPT : AES_DECRYPT);
}

}  // namespace Code
