#pragma once

#include <cstdint>
#include <string>

#include "morv/core/Payload.h"

namespace morv {
namespace protocol_results {
namespace scsi {

// The decoded fields of a sense buffer. Response codes 72h and 73h are
// descriptor format, every other code fixed format. Bytes that a short buffer
// lacks read as 0.
class SenseData {
public:
    explicit SenseData(const core::Payload& sense);

    uint8_t getResponseCode() const { return responseCode; }
    uint8_t getSenseKey() const { return senseKey; }
    uint8_t getAdditionalSenseCode() const { return additionalSenseCode; }
    uint8_t getAdditionalSenseCodeQualifier() const { return additionalSenseCodeQualifier; }
    uint8_t getAdditionalLength() const { return additionalLength; }

    bool isDescriptorFormat() const;

    // The field dump of the buffer's format (for buffers of more than 7
    // bytes), then "Raw:" and the whole buffer on one hex-dump line.
    std::string toString() const;

private:
    uint8_t byteAt(uint32_t index) const;
    uint32_t bigEndian32At(uint32_t index) const;
    std::string fixedFormatText() const;
    std::string descriptorFormatText() const;

    core::Payload sense;
    uint8_t responseCode;
    uint8_t senseKey;
    uint8_t additionalSenseCode;
    uint8_t additionalSenseCodeQualifier;
    uint8_t additionalLength;
};

}  // namespace scsi
}  // namespace protocol_results
}  // namespace morv
