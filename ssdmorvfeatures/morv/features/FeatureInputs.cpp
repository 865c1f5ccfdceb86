/*
 * Reads unsigned numbers out of property maps and picks the most specific status an NVMe command
 * record can give.
 */
#include "morv/features/FeatureInputs.h"

#include "morv/core/CommandResult.h"
#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"

namespace morv {
namespace features {

uint64_t readUnsignedInput(const core::PropertyMap& map, const std::string& key, uint32_t width) {
    const auto entry = core::findProperty(map, key);
    if (entry == map.end() || width == 0) {
        return 0;
    }
    // getUint64 reads at most the first eight bytes; the mask keeps `width` of them.
    const uint64_t value = entry->second.getUint64();
    // Width 8 or more skips the mask, because shifting a 64-bit one by 64 is undefined; width 2
    // masks with 0xFFFF.
    return width >= 8 ? value : value & ((uint64_t{1} << (8 * width)) - 1);
}

core::Status detailedNvmeStatus(const core::CommandResult& record) {
    const core::Status& status = record.getStatus();
    if (status != core::status::nvmeCommandReportedProblem()) {
        return status;
    }
    // The cast gives null for a missing result as well as for another protocol's, and both keep
    // the general status.
    const auto* protocolResult =
        dynamic_cast<const protocol_results::nvme::ProtocolResult*>(record.getProtocolResult().get());
    return protocolResult != nullptr ? protocolResult->getStatus() : status;
}

}  // namespace features
}  // namespace morv
