/*
 * Checks how a feature reads an unsigned number from its input properties: the stored bytes are
 * taken as little-endian, cut or zero-extended to the requested width, and a missing key reads as
 * 0.
 */
#include "morv/features/FeatureInputs.h"

#include <gtest/gtest.h>

#include <vector>

#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"

namespace morv {
namespace features {
namespace {

TEST(FeatureInputsTest, UnsignedInputsReadTheirWidthOfLittleEndianBytes) {
    struct Row {
        std::vector<uint8_t> value;
        uint32_t width;
        uint64_t expected;
    };
    // In the second row the bytes 0x01 and 0x02 give 0x01 + 0x02 * 256 = 0x0201, and the two
    // absent high bytes count as zero.
    const Row rows[] = {
        {{0xE3, 0x01, 0, 0}, 1, 0xE3},              // wider than the field: low byte only
        {{0x01, 0x02}, 4, 0x0201},                  // shorter: zero-extended
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 8, 0x0807060504030201ULL},
        {{0xFF, 0xFF, 0xFF}, 2, 0xFFFF},
        {{}, 4, 0},                                 // empty value
    };
    for (const Row& row : rows) {
        core::PropertyMap map;
        core::setProperty(map, core::Property(core::Property("FeatureId", "Feature Id", "uint8"), row.value.data(),
                                              static_cast<uint32_t>(row.value.size())));
        // Keys are found with case ignored.
        EXPECT_EQ(row.expected, readUnsignedInput(map, "featureID", row.width));
    }
    // An empty map has no such key, and the result is 0, the same as for an empty value.
    EXPECT_EQ(0u, readUnsignedInput(core::PropertyMap(), "FeatureId", 4));
}

}  // namespace
}  // namespace features
}  // namespace morv
