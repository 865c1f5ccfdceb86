// SCSI sense data and NVMe completion entries of any length and content:
// decoded, rendered as text and XML, and a completion whose status field is
// not zero is never read as success.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "morv/core/Payload.h"
#include "morv/core/Status.h"
#include "morv/core/XmlObject.h"
#include "morv/protocol_results/protocol_result_nvme/CompletionStatus.h"
#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"
#include "morv/protocol_results/protocol_result_scsi/ProtocolResult.h"
#include "morv/protocol_results/protocol_result_scsi/SenseData.h"

namespace {

namespace core = morv::core;
namespace fuzz = morv::fuzz;
namespace protocol_results = morv::protocol_results;
using morv::fuzz::check;

// A heap buffer of exactly the bytes, so that reading past them is caught.
core::Payload payloadOf(const std::vector<uint8_t>& bytes) {
    return core::Payload(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

void sense(fuzz::FuzzInput& input) {
    const uint8_t written = input.byte();
    const std::vector<uint8_t> bytes = input.rest();
    protocol_results::scsi::SenseData decoded(payloadOf(bytes));
    decoded.toString();
    decoded.isDescriptorFormat();

    protocol_results::scsi::ProtocolResult result;
    result.setSenseBuffer(payloadOf(bytes), written);
    check(result.getWrittenSense().getSize() <= bytes.size(), "no more sense is written than there is");
    result.toString();
    result.toXml();
    result.clone();
}

void completion(fuzz::FuzzInput& input) {
    const std::vector<uint8_t> bytes = input.rest();
    if (bytes.size() >= 16) {
        // Status code and status code type, above the phase tag.
        const unsigned statusField = ((bytes[14] | (bytes[15] << 8)) >> 1) & 0x7FF;
        const core::Status status = protocol_results::nvme::decodeCompletionStatus(bytes.data());
        check(statusField == 0 || status != core::status::completedSuccessfully(),
              "a completion with a status is no success");
    }
    protocol_results::nvme::ProtocolResult result;
    result.setCompletionQueueEntry(payloadOf(bytes));
    const core::Status status = result.getStatus();
    check(bytes.size() >= 16 || status != core::status::completedSuccessfully(),
          "a short completion entry is no success");
    result.toString();
    result.toXml();
    result.clone();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput input(data, size);
    if (input.byte() % 2 == 0) {
        sense(input);
    } else {
        completion(input);
    }
    return 0;
}
