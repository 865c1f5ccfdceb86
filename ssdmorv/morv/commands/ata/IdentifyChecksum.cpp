/*
 * Decides whether identify data is plausible: the signature byte picks the rule, and for A5h the
 * stored last byte must equal the checksum computed over the bytes before it.
 */
#include "morv/commands/ata/IdentifyChecksum.h"

#include "morv/core/GlobalLogging.h"

namespace morv {
namespace commands {
namespace ata {

namespace {

constexpr uint32_t identifySize = 512;
constexpr uint32_t signatureOffset = 510;
constexpr uint32_t checksumOffset = 511;
constexpr uint8_t checksumSignature = 0xA5;

}  // namespace

bool computeChecksum(const core::Payload& data, uint16_t mask, uint16_t& checksum) {
    if (data.getData() == nullptr) {
        return false;
    }
    uint32_t sum = 0;
    const uint8_t* bytes = data.getData();
    for (uint32_t i = 0; i < data.getSize(); ++i) {
        sum += bytes[i];
    }
    // With mask FFh and a sum of 0x1234, the unsigned subtraction wraps and leaves CCh in the low
    // byte; 34h + CCh = 100h, which is 0 modulo 256.
    checksum = static_cast<uint16_t>(mask & (static_cast<uint32_t>(mask) + 1u - sum));
    return true;
}

bool validateIdentifyChecksum(const core::Payload& data) {
    // Guarantees that offsets 510 and 511 can be read below.
    if (data.getData() == nullptr || data.getSize() < identifySize) {
        MORV_LOG(debug) << "Identify payload either empty or smaller than expected.";
        return false;
    }
    const uint8_t* bytes = data.getData();
    const uint8_t signature = bytes[signatureOffset];
    if (signature == checksumSignature) {
        MORV_LOG(info) << "Checksum signature matched expected..." << static_cast<unsigned>(signature);
        // Covers bytes 0 to 510: the signature counts towards the sum, the stored checksum does
        // not.
        core::Payload covered(bytes, checksumOffset);
        uint16_t checksum = 0;
        return computeChecksum(covered, 0xFF, checksum) && checksum == bytes[checksumOffset];
    }
    if (signature == 0) {
        MORV_LOG(debug) << "Checksum signature was 0... will check for any nonzero data ";
        // A wholly zero buffer also has signature 0, so the scan separates it from data that
        // merely carries no checksum.
        for (uint32_t i = 0; i < data.getSize(); ++i) {
            if (bytes[i] != 0) {
                return true;
            }
        }
        return false;
    }
    MORV_LOG(debug) << "Checksum signature was: " << static_cast<unsigned>(signature);
    return true;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
