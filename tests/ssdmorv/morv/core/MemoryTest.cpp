/*
 * Pins down the byte-level helpers: bounded copying, swapping the characters of identify strings,
 * reversing bytes, and reading or writing little-endian integers at an offset. Inputs are small
 * arrays whose bytes are mostly distinct, so a wrong order or offset changes the result. Where a
 * function writes, the neighbouring bytes hold a marker value that must survive. The helpers take
 * raw pointers, and apart from memCopy and bytesToUint128 the integer readers and writers get no
 * buffer length, so the caller has to guarantee the room.
 */
#include "morv/core/Memory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace memory_test {

using namespace morv::core;

const char* const memCopyFatal =
    R"(\[fatal\] Memory\.cpp\([0-9]+\) memCopy: Invalid call to memCopy: source size \(10\) )"
    R"(is greater than destination size \(8\))";

// An oversized source gives 34 and a null pointer 22. When both apply, null decides the result,
// yet the fatal line about the sizes is still printed.
TEST(MemCopy, RefusedCopiesWriteNothing) {
    struct Case {
        const char* name;
        bool nullDestination;
        bool nullSource;
        size_t destinationSize;
        size_t sourceSize;
        int result;
        bool fatalLine;
    };
    const Case cases[] = {
        {"source too large", false, false, 8, 10, 34, true},
        {"source too large and null", false, true, 8, 10, 22, true},
        {"null destination", true, false, 8, 4, 22, false},
        {"null source", false, true, 8, 4, 22, false},
    };
    for (const Case& c : cases) {
        // Both arrays hold 16 bytes, more than the sizes passed in, so even a copy that wrongly
        // went ahead would stay in bounds and be caught by the marker check.
        uint8_t destination[16];
        std::memset(destination, 0x11, sizeof destination);
        uint8_t source[16];
        std::memset(source, 0x77, sizeof source);
        testing::internal::CaptureStderr();
        int result = memCopy(c.nullDestination ? nullptr : destination, c.destinationSize,
                             c.nullSource ? nullptr : source, c.sourceSize);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.result) << c.name;
        for (uint8_t b : destination) {
            ASSERT_EQ(b, 0x11) << c.name;
        }
        if (c.fatalLine) {
            EXPECT_THAT(err, testing::MatchesRegex(memCopyFatal)) << c.name;
        } else {
            EXPECT_EQ(err, "") << c.name;
        }
    }
}

TEST(MemCopy, CopiesWhenItFits) {
    const uint8_t source[4] = {1, 2, 3, 4};
    uint8_t destination[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(memCopy(destination, 6, source, 4), 0);
    const uint8_t expected[6] = {1, 2, 3, 4, 9, 9};
    EXPECT_EQ(std::memcmp(destination, expected, 6), 0);
    // Equal sizes are accepted, and a length of zero succeeds without copying.
    EXPECT_EQ(memCopy(destination, 4, source, 4), 0);
    EXPECT_EQ(memCopy(destination, 4, source, 0), 0);
}

// Each pair is swapped and then characters outside the accepted range become spaces. The range is
// narrower than printable ASCII: '!' and 'z' are kept, while '{' and '~' are blanked. An odd last
// byte is neither swapped nor blanked, so "ab\t" becomes "ba\t".
TEST(SwapIdentifyString, SwapsPairsAndBlanksUnprintables) {
    const std::pair<std::string, std::string> cases[] = {
        {"aBcD", "BaDc"},
        {std::string("\t~"), "  "},
        {"z!", "!z"},
        {std::string("a\x7f", 2), " a"},
        {std::string("\x80{", 2), "  "},
        {"", ""},
        {"abc", "bac"},  // a trailing odd byte stays as it is
        {std::string("ab\t", 3), std::string("ba\t", 3)},
    };
    for (const auto& c : cases) {
        std::string text = c.first;
        swapIdentifyString(text);
        EXPECT_EQ(text, c.second) << "input '" << c.first << "'";
    }
}

TEST(SwapIdentifyString, RawFormStaysInsideItsLength) {
    // The array has no terminator; the length alone stops the swap before X. A null pointer is
    // ignored.
    char text[5] = {'2', '1', '4', '3', 'X'};
    swapIdentifyString(text, 4);
    EXPECT_EQ(std::string(text, 5), "1234X");
    swapIdentifyString(nullptr, 4);
}

TEST(ByteOrder, ReversesAndSwaps) {
    char abc[3] = {'a', 'b', 'c'};
    reverseBytes(abc, 3);
    EXPECT_EQ(std::string(abc, 3), "cba");
    char one[1] = {'q'};
    reverseBytes(one, 1);
    // Lengths one and zero leave the data as it is.
    reverseBytes(one, 0);
    EXPECT_EQ(one[0], 'q');
    char four[4] = {1, 2, 3, 4};
    reverseBytes(four, 4);
    EXPECT_EQ(std::string(four, 4), std::string("\x04\x03\x02\x01", 4));

    EXPECT_EQ(swapBytes32(0x11223344u), 0x44332211u);
    EXPECT_EQ(swapBytes64(0x1122334455667788ull), 0x8877665544332211ull);
}

TEST(ByteOrder, ReadsLittleEndianAtOffsets) {
    // Only byte 3 is set, giving 0x80 << 24 = 2147483648. Building the value in a signed 32-bit
    // int would extend the sign and fill the upper half with ones.
    const uint8_t high[8] = {0, 0, 0, 0x80, 0, 0, 0, 0};
    EXPECT_EQ(readLittleEndian64(high, 0), 2147483648ull);
    const uint8_t ones[8] = {255, 255, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(readLittleEndian64(ones, 0), std::numeric_limits<uint64_t>::max());

    // Reading at offset 1 starts with 01, the lowest byte, so two bytes give 0x0201. Eight bytes
    // from offset 2 end at FF, which becomes the highest byte.
    const uint8_t data[10] = {0xEE, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0xFF};
    EXPECT_EQ(readLittleEndian16(data, 1), 0x0201);
    EXPECT_EQ(readUint16(data, 1), 0x0201);
    EXPECT_EQ(readLittleEndian32(data, 1), 0x04030201u);
    EXPECT_EQ(readLittleEndian64(data, 2), 0xFF08070605040302ull);
}

TEST(ByteOrder, WritersRoundTripWithoutTouchingNeighbours) {
    uint8_t buffer[12];
    std::memset(buffer, 0xCC, sizeof buffer);
    // Eight bytes from offset 2 fill positions 2 to 9, so positions 1 and 10 must keep the marker.
    writeLittleEndian64(0x8877665544332211ull, buffer, 2);
    EXPECT_EQ(buffer[1], 0xCC);
    EXPECT_EQ(buffer[2], 0x11);
    EXPECT_EQ(buffer[9], 0x88);
    EXPECT_EQ(buffer[10], 0xCC);
    EXPECT_EQ(readLittleEndian64(buffer, 2), 0x8877665544332211ull);

    writeLittleEndian32(0xDEADBEEFu, buffer, 1);
    EXPECT_EQ(buffer[1], 0xEF);
    EXPECT_EQ(readLittleEndian32(buffer, 1), 0xDEADBEEFu);

    // Offset 7 is odd, so the write and the read back must work without alignment.
    writeLittleEndian16(0xABCD, buffer, 7);
    EXPECT_EQ(buffer[7], 0xCD);
    EXPECT_EQ(buffer[8], 0xAB);
    EXPECT_EQ(readLittleEndian16(buffer, 7), 0xABCD);
}

TEST(ByteOrder, BytesToUint128) {
    uint8_t data[17];
    for (int i = 0; i < 17; ++i) {
        data[i] = static_cast<uint8_t>(i + 1);
    }
    // All bits set is the answer for fewer than 16 bytes. Sixteen bytes of 0xFF would give the
    // same value, so the result alone cannot tell the two apart.
    const unsigned __int128 all = ~static_cast<unsigned __int128>(0);
    EXPECT_TRUE(bytesToUint128(data, 15) == all);
    EXPECT_TRUE(bytesToUint128(data, 0) == all);
    unsigned __int128 value = bytesToUint128(data, 16);
    // Bytes 1 to 8 form the low half and 9 to 16 the high half; the seventeenth byte is ignored.
    EXPECT_EQ(static_cast<uint64_t>(value), 0x0807060504030201ull);
    EXPECT_EQ(static_cast<uint64_t>(value >> 64), 0x100F0E0D0C0B0A09ull);
    EXPECT_TRUE(bytesToUint128(data, 17) == value);
}

}  // namespace memory_test
