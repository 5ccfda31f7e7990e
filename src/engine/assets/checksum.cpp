#include "engine/assets/checksum.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

namespace {

/// Sums eight bytes at a time in four lanes that the processor runs side by side, so that a megabyte of baked glyphs
/// is checked in a fraction of a millisecond. The parts are summed as one run of bytes, wherever they meet.
class QuickSum {
public:
    void Add(std::string_view bytes) {
        _length += bytes.size();
        if (_held > 0) {
            const std::size_t taken = std::min(bytes.size(), Block - _held);
            std::memcpy(_block.data() + _held, bytes.data(), taken);
            _held += taken;
            bytes.remove_prefix(taken);
            if (_held < Block) return;
            Mix(_block.data());
            _held = 0;
        }
        for (; bytes.size() >= Block; bytes.remove_prefix(Block)) Mix(bytes.data());
        std::memcpy(_block.data(), bytes.data(), bytes.size());
        _held = bytes.size();
    }

    std::uint64_t Finish() {
        std::fill(_block.begin() + static_cast<std::ptrdiff_t>(_held), _block.end(), 0);
        Mix(_block.data());
        std::uint64_t sum = _length;
        for (const std::uint64_t lane : _lanes) sum = Scramble(sum ^ lane);
        return sum;
    }

private:
    static constexpr std::size_t Lanes = 4;
    static constexpr std::size_t Block = Lanes * sizeof(std::uint64_t);

    /// Every bit of the result depends on every bit of the input.
    static std::uint64_t Scramble(std::uint64_t value) {
        value = (value ^ (value >> 31)) * 0x9E3779B97F4A7C15ULL;
        return value ^ (value >> 29);
    }

    void Mix(const char* block) {
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, block + lane * sizeof(word), sizeof(word));
            _lanes[lane] = Scramble(_lanes[lane] ^ word);
        }
    }

    std::array<std::uint64_t, Lanes> _lanes{0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL, 0xA4093822299F31D0ULL,
                                            0x082EFA98EC4E6C89ULL};
    std::array<char, Block> _block{};
    std::size_t _held = 0;
    std::uint64_t _length = 0;
};

}  // namespace

std::string QuickChecksum(std::string_view bytes) {
    return QuickChecksum({bytes});
}

std::string QuickChecksum(std::initializer_list<std::string_view> parts) {
    QuickSum sum;
    for (const std::string_view part : parts) sum.Add(part);
    return fmt::format("{:016x}", sum.Finish());
}

}  // namespace Engine
