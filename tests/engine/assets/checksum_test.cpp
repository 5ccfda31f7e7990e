#include "engine/assets/checksum.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

/// Bytes of every value, long enough to fill several of the sum's blocks and leave a ragged end.
std::string Sample(std::size_t length) {
    std::string bytes;
    for (std::size_t index = 0; index < length; ++index) bytes += static_cast<char>(index * 37 + 11);
    return bytes;
}

// The parts are summed as the bytes that they make together, wherever they are cut.
TEST(QuickChecksumTest, PartsSumAsTheirBytesJoined) {
    for (const std::size_t length : {0, 1, 7, 31, 32, 33, 100}) {
        const std::string bytes = Sample(length);
        const std::string whole = QuickChecksum(bytes);
        for (std::size_t first = 0; first <= length; ++first) {
            for (std::size_t second = first; second <= length; second += 5) {
                const std::string_view view = bytes;
                EXPECT_EQ(
                    QuickChecksum({view.substr(0, first), view.substr(first, second - first), view.substr(second)}),
                    whole)
                    << length << " bytes cut at " << first << " and " << second;
            }
        }
    }
}

// A damaged file is told from a whole one: any byte changed, one dropped or one added at the end.
TEST(QuickChecksumTest, TellsEveryDamageFromTheWhole) {
    const std::string whole = Sample(70);
    const std::string sum = QuickChecksum(whole);
    EXPECT_EQ(sum.size(), 16);
    for (std::size_t index = 0; index < whole.size(); ++index) {
        for (const int bit : {0, 7}) {
            std::string damaged = whole;
            damaged[index] = static_cast<char>(damaged[index] ^ (1 << bit));
            EXPECT_NE(QuickChecksum(damaged), sum) << "bit " << bit << " of byte " << index;
        }
    }
    EXPECT_NE(QuickChecksum(whole.substr(0, 69)), sum);
    EXPECT_NE(QuickChecksum(whole + '\0'), sum) << "a zero byte added where the last block is padded with zeros";
    EXPECT_NE(QuickChecksum(""), QuickChecksum(std::string(1, '\0')));
}

}  // namespace
}  // namespace Engine
