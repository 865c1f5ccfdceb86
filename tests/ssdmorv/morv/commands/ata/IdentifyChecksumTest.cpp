/*
 * Checks the integrity rule for 512-byte identify data and the checksum helper beside it. The
 * signature in byte 510 decides the rule: A5h demands a zero byte sum, 00h demands some nonzero
 * byte, and other values pass. Most cases build a byte vector, wrap it in a Payload through valid,
 * and change one thing at a time.
 */
#include "morv/commands/ata/IdentifyChecksum.h"

#include "morv/core/Payload.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using morv::core::Payload;
using morv::commands::ata::computeChecksum;
using morv::commands::ata::validateIdentifyChecksum;

// 512 bytes of arbitrary content with signature A5h and the right checksum.
std::vector<uint8_t> signedIdentify() {
    std::vector<uint8_t> data(512);
    for (size_t i = 0; i < 510; ++i) {
        data[i] = static_cast<uint8_t>(i * 13 + 5);
    }
    data[510] = 0xA5;
    unsigned sum = 0;
    for (size_t i = 0; i < 511; ++i) {
        sum += data[i];
    }
    // Brings the sum of all 512 bytes to a multiple of 256. If the sum is already one, 256 - 0 is
    // cut to 0 by the cast.
    data[511] = static_cast<uint8_t>(256 - sum % 256);
    return data;
}

bool valid(const std::vector<uint8_t>& data) {
    return validateIdentifyChecksum(Payload(data.data(), static_cast<uint32_t>(data.size())));
}

TEST(IdentifyChecksum, SignatureA5hNeedsBytesZeroTo511ToSumToZero) {
    const std::vector<uint8_t> good = signedIdentify();
    EXPECT_TRUE(valid(good));
    // Adding 1 moves the sum off zero modulo 256, even where FFh wraps to 00h. Byte 510 is skipped
    // because changing it would select another rule.
    for (size_t index = 0; index < 512; ++index) {
        if (index == 510) {
            continue;
        }
        std::vector<uint8_t> changed = good;
        changed[index] = static_cast<uint8_t>(changed[index] + 1);
        EXPECT_FALSE(valid(changed)) << "byte " << index;
    }
    // Past byte 511 nothing counts.
    std::vector<uint8_t> longer = good;
    longer.resize(1024, 0x77);
    EXPECT_TRUE(valid(longer));
}

// Here the whole payload counts, including bytes past 511, unlike the A5h case.
TEST(IdentifyChecksum, SignatureZeroNeedsAnyNonzeroByte) {
    EXPECT_FALSE(valid(std::vector<uint8_t>(512, 0)));
    std::vector<uint8_t> one(512, 0);
    one[17] = 1;
    EXPECT_TRUE(valid(one));
    std::vector<uint8_t> onlyChecksum(512, 0);
    onlyChecksum[511] = 9;
    EXPECT_TRUE(valid(onlyChecksum));
    std::vector<uint8_t> farOut(1024, 0);
    farOut[1000] = 1;
    EXPECT_TRUE(valid(farOut));
    EXPECT_FALSE(valid(std::vector<uint8_t>(1024, 0)));
}

TEST(IdentifyChecksum, OtherSignaturesAreAcceptedAsTheyAre) {
    std::vector<uint8_t> data(512, 0);
    // The byte sum is 8Dh, so these bytes would fail if the checksum were applied.
    data[510] = 0x5A;
    data[511] = 0x33;
    EXPECT_TRUE(valid(data));
}

TEST(IdentifyChecksum, ShortOrEmptyDataIsInvalid) {
    // One byte short: the signature is present but the checksum byte is cut off.
    std::vector<uint8_t> short511 = signedIdentify();
    short511.resize(511);
    EXPECT_FALSE(valid(short511));
    EXPECT_FALSE(validateIdentifyChecksum(Payload()));
}

// The sum is 102h: negated it is FEh under mask FFh and FEFEh under FFFFh. An empty payload fails
// and leaves the output untouched.
TEST(IdentifyChecksum, ComputeChecksumIsTheTwosComplementUnderTheMask) {
    std::vector<uint8_t> bytes = {0x01, 0x02, 0xFF};
    uint16_t checksum = 0xBEEF;
    ASSERT_TRUE(computeChecksum(Payload(bytes.data(), 3), 0xFF, checksum));
    EXPECT_EQ(checksum, (256 - (0x01 + 0x02 + 0xFF)) & 0xFF);
    ASSERT_TRUE(computeChecksum(Payload(bytes.data(), 3), 0xFFFF, checksum));
    EXPECT_EQ(checksum, (0x10000 - (0x01 + 0x02 + 0xFF)) & 0xFFFF);
    checksum = 0xBEEF;
    EXPECT_FALSE(computeChecksum(Payload(), 0xFF, checksum));
    EXPECT_EQ(checksum, 0xBEEF);
}

}  // namespace
