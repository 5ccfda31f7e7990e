#include "engine/assets/checksum.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>

#include <array>

namespace Engine {

std::string Checksum(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    // The plain digest: the one that the library looks up by name loads its whole catalogue of algorithms.
    SHA256_CTX context;
    SHA256_Init(&context);
    SHA256_Update(&context, bytes.data(), bytes.size());
    SHA256_Final(digest.data(), &context);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string QuickChecksum(std::string_view bytes) {
    return QuickChecksum({bytes});
}

std::string QuickChecksum(std::initializer_list<std::string_view> parts) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::string_view part : parts) {
        for (const char c : part) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace Engine
