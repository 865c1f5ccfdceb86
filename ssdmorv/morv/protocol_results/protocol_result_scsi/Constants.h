#pragma once

#include <cstdint>

namespace morv {
namespace protocol_results {
namespace scsi {
namespace constants {

// Values the SCSI generic and ATA pass-through command paths compare sense
// data with.
constexpr uint8_t SenseKey_NoSense = 0x00;
constexpr uint8_t SenseKey_RecoveredError = 0x01;
constexpr uint8_t SenseKey_AbortedCommand = 0x0B;
// Fixed-format current sense.
constexpr uint8_t ResponseCode_CheckCondition = 0x70;
// Descriptor-format current sense.
constexpr uint8_t ResponseCode_CheckConditionError = 0x72;
// The ATA Status Return sense data descriptor and its additional length.
constexpr uint8_t ATA_DescriptorCode = 0x09;
constexpr uint8_t ATA_AdditionalDescriptorLength = 0x0C;
constexpr uint8_t AdditionalSenseCode_NoAdditionalSenseInformation = 0x00;

}  // namespace constants
}  // namespace scsi
}  // namespace protocol_results
}  // namespace morv
