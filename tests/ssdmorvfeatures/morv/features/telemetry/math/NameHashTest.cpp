#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "morv/features/telemetry/math/NameHash.h"

namespace name_hash_test {

using morv::features::telemetry::math::sipHash24;

// The reference values of SipHash-2-4 under the key 00 01 .. 0F for the
// messages 00 01 .. (length - 1): the empty message, a tail alone, one word
// exactly, a word and the longest tail, two words.
TEST(NameHash, SipHashGivesTheReferenceValues) {
    struct Case {
        std::size_t length;
        uint64_t value;
    };
    const Case cases[] = {
        {0, 0x726fdb47dd0e0e31ULL}, {1, 0x74f839c593dc67fdULL},  {7, 0xab0200f58b01d137ULL},
        {8, 0x93f5f5799a932462ULL}, {15, 0xa129ca6149be45e5ULL}, {16, 0x3f2acc7f57c29bdbULL},
    };
    const uint64_t key0 = 0x0706050403020100ULL;
    const uint64_t key1 = 0x0f0e0d0c0b0a0908ULL;
    std::vector<uint8_t> message;
    for (uint8_t byte = 0; byte < 16; ++byte) {
        message.push_back(byte);
    }
    for (const Case& c : cases) {
        EXPECT_EQ(sipHash24(key0, key1, message.data(), c.length), c.value) << c.length << " bytes";
    }
}

}  // namespace name_hash_test
