#include "playerdata/saves/aes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/build_settings.h"

namespace Code {

namespace {

constexpr int KeyIterations = 1000;

}  // namespace

AES::AES(std::string_view password, std::string_view salt, std::string_view iv) {
    if (iv.size() < BlockSize) throw std::invalid_argument("The save cipher's IV must be at least 16 bytes long");
    std::copy_n(iv.begin(), BlockSize, _iv.begin());

    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                                reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                                KeyIterations, static_cast<int>(_key.size()), _key.data()))
        throw std::runtime_error("The save key could not be derived");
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
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    int written = 0;
    const bool done = context && std::in_range<int>(bytes.size()) &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_128_cfb8(), nullptr, _key.data(), _iv.data(),
                                        direction == Direction::Encrypt) &&
                      EVP_CipherUpdate(context.get(), data, &written, data, static_cast<int>(bytes.size()));
    if (!done) throw std::runtime_error("The save cipher failed");
}

}  // namespace Code
