// The namespace id text of a kernel block node's sysfs attribute.
#include "morv/device_finders/linux/NamespaceIdAttribute.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace morv {
namespace device_finders {
namespace namespace_id_attribute_test {

// A negative text stands for the id with the same 32 bits, so "-2" reads as FFFFFFFEh, the same id
// that 4294967294 would give.
TEST(NamespaceIdAttributeTest, ReadsTheIdTheKernelPrintsAsASignedInt) {
    struct Row {
        std::string text;
        std::optional<uint32_t> id;
    };
    // Each end of the range has its neighbour outside it: "-2147483649" and "4294967296" give
    // nothing instead of wrapping to 7FFFFFFFh and 0. "0" is a value of its own, not the same as
    // no id.
    const Row rows[] = {
        {"1", 1u},
        {"2147483647", 0x7FFFFFFFu},
        {"-2147483648", 0x80000000u},
        {"-2147483647", 0x80000001u},
        {"-2", 0xFFFFFFFEu},
        {"-1", 0xFFFFFFFFu},
        {"0", 0u},
        {"4294967295", 0xFFFFFFFFu},
        {"4294967296", std::nullopt},
        {"-2147483649", std::nullopt},
        {"-0", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"+1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"00000000001", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.id, parseNamespaceIdAttribute(row.text)) << '"' << row.text << '"';
    }
}

}  // namespace namespace_id_attribute_test
}  // namespace device_finders
}  // namespace morv
