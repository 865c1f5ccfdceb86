#pragma once

#include <cstdint>

#include "morv/core/Status.h"
#include "morv/protocol_results/protocol_result_nvme/Completion.h"
#include "morv/protocol_results/protocol_result_nvme/CompletionStatusList.h"

namespace morv {
namespace protocol_results {
namespace nvme {

// Status categories of the NVMe completion statuses, one per status code type.
// The status's code is the NVMe status code itself.
constexpr int COMMAND_SPECIFIC_STATUS_CATEGORY = 22;
constexpr int GENERIC_STATUS_CATEGORY = 23;
constexpr int MEDIA_ERROR_STATUS_CATEGORY = 24;
constexpr int PATH_RELATED_STATUS_CATEGORY = 25;

core::Status makeGenericStatus(int code, const std::string& message);
core::Status makeCommandSpecificStatus(int code, const std::string& message);
core::Status makeMediaErrorStatus(int code, const std::string& message);
core::Status makePathRelatedStatus(int code, const std::string& message);

#define MORV_DECLARE_NVME_STATUS(code, name, message) core::Status name();
MORV_NVME_GENERIC_STATUS_LIST(MORV_DECLARE_NVME_STATUS)
MORV_NVME_COMMAND_SPECIFIC_STATUS_LIST(MORV_DECLARE_NVME_STATUS)
MORV_NVME_MEDIA_ERROR_STATUS_LIST(MORV_DECLARE_NVME_STATUS)
MORV_NVME_PATH_RELATED_STATUS_LIST(MORV_DECLARE_NVME_STATUS)
#undef MORV_DECLARE_NVME_STATUS

// A command specific status from the vendor-specific range (C0h to FFh).
core::Status vendorSpecificStatus(uint8_t code);

// The status that a completion's status code and type stand for. Success is
// the core success status; a combination without a message of its own
// (status code types 4 to 7 among them) is the core "NVMe command reported a
// problem." status.
core::Status completionStatus(const Completion& completion);
// The same for a 16-byte completion queue entry.
core::Status decodeCompletionStatus(const uint8_t* entry);

}  // namespace nvme
}  // namespace protocol_results
}  // namespace morv
