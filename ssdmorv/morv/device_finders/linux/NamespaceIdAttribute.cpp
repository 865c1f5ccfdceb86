/*
 * Turns the decimal text of a namespace id, possibly printed as a negative number, back into its
 * unsigned 32-bit value.
 */
#include "morv/device_finders/linux/NamespaceIdAttribute.h"

namespace morv {
namespace device_finders {

std::optional<uint32_t> parseNamespaceIdAttribute(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    const size_t start = negative ? 1 : 0;
    // Ten digits are enough for 4294967295, and the cap keeps the sum far from overflowing 64
    // bits. A lone "-" is refused too.
    if (text.size() == start || text.size() - start > 10) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (size_t at = start; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<uint64_t>(text[at] - '0');
    }
    if (!negative) {
        return value <= UINT32_MAX ? std::optional<uint32_t>(static_cast<uint32_t>(value)) : std::nullopt;
    }
    // "%d" of an id from 80000000h to FFFFFFFFh: -2147483648 to -1.
    if (value == 0 || value > 0x80000000ull) {
        return std::nullopt;
    }
    // "-2" gives 4294967296 - 2 = 4294967294, which is FFFFFFFEh.
    return static_cast<uint32_t>(0x100000000ull - value);
}

}  // namespace device_finders
}  // namespace morv
