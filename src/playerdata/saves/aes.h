#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Code {

/// The cipher of save files: AES-128 in CFB-8 mode, keyed by PBKDF2. Every call throws on failure.
class AES {
public:
    static constexpr int KeyLength = 128;

    /// Only the first 16 bytes of `iv` are used.
    AES(std::string_view password, std::string_view salt, std::string_view iv);
    /// The cipher that every copy of this build shares.
    static AES FromBuildSettings();

    /// Pads the text with zero bytes to whole blocks.
    std::string Encrypt(std::string_view text) const;
    /// Strips that padding again.
    std::string Decrypt(std::string_view bytes) const;

private:
    static constexpr std::size_t BlockSize = 16;
    enum class Direction { Decrypt, Encrypt };

    void Transform(std::string& bytes, Direction direction) const;

    std::array<unsigned char, KeyLength / 8> _key{};
    std::array<unsigned char, BlockSize> _iv{};
};

}  // namespace Code
