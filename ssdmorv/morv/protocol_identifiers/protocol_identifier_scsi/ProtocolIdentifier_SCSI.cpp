/*
 * Sends INQUIRY and then READ CAPACITY to a device that supports the SCSI command set, and copies
 * fixed byte ranges of the answers into its attributes. Each answer first passes through
 * answered(), which turns a failed or short one into an empty payload, so the parsing code only
 * tests the size. The two steps are independent: capacity is still requested when INQUIRY failed,
 * and a capacity failure does not change the returned INQUIRY status. Attributes already on the
 * device matter too, since a longer model number or firmware from the NVMe side may be kept.
 */
#include "morv/protocol_identifiers/protocol_identifier_scsi/ProtocolIdentifier_SCSI.h"

#include <string>

#include "morv/commands/scsi/Command.h"
#include "morv/commands/scsi/Inquiry.h"
#include "morv/commands/scsi/ReadCapacity10.h"
#include "morv/commands/scsi/ReadCapacity16.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Property.h"
#include "morv/core/Strings.h"

namespace morv {
namespace protocol_identifiers {
namespace scsi {

namespace {

using core::Property;
namespace attributes = core::attributes;

// Drives behind an NVMe-to-SCSI translation report this vendor; their model
// number and firmware from the NVMe side are longer than the INQUIRY fields.
const std::string nvmeVendor = "NVMe";

// This is the length requested, not the length required: an answer of 44 to 128 bytes is still
// parsed.
constexpr uint16_t inquiryLength = 128;
constexpr uint32_t readCapacity16Length = 32;
// The fields read from each answer end at these sizes; a shorter answer is
// treated as no answer.
constexpr uint32_t inquiryNeeded = 44;
// The last block address takes bytes 0 to 3 and the block length bytes 4 to 7.
constexpr uint32_t readCapacity10Needed = 8;
// The address is 8 bytes wide here, so the block length ends at byte 12 of the 32 requested.
constexpr uint32_t readCapacity16Needed = 12;

// The record's data when the command succeeded with at least `needed` bytes;
// otherwise an empty payload.
core::Payload answered(const core::CommandResult& record, uint32_t needed) {
    const core::Payload& data = record.getOutputPayload();
    if (record.getStatus() == core::status::completedSuccessfully() && data.getData() != nullptr &&
        data.getSize() >= needed) {
        return data;
    }
    return core::Payload();
}

// There is no bounds check, so the caller must know that offset + length lies within the payload.
// The last INQUIRY field read, 36 + 8, ends exactly at inquiryNeeded.
std::string text(const core::Payload& data, uint32_t offset, uint32_t length) {
    return core::strings::cleanAscii(std::string(reinterpret_cast<const char*>(data.getData() + offset), length));
}

// The first byte is the most significant: 00 00 02 00 gives 512. A length above 8 would shift the
// leading bytes out of the result.
uint64_t bigEndian(const core::Payload& data, uint32_t offset, uint32_t length) {
    uint64_t value = 0;
    for (uint32_t i = 0; i < length; ++i) {
        value = (value << 8) | data.getData()[offset + i];
    }
    return value;
}

bool allZero(const core::Payload& data) {
    for (uint32_t i = 0; i < data.getSize(); ++i) {
        if (data.getData()[i] != 0) {
            return false;
        }
    }
    return true;
}

void parseInquiry(core::Device& device, const core::Payload& data) {
    core::PropertyMap& map = device.getProperties();
    const std::string vendor = text(data, 8, 8);
    device.setProperty(Property(attributes::Vendor(), vendor));
    const bool nvme = vendor == nvmeVendor;

    const std::string product = text(data, 16, 16);
    MORV_LOG(debug) << "Model number = " << product;
    // For an NVMe drive the 16 characters of the product field may be just the start of the model
    // number already stored. In that case the longer value stays; otherwise the product field
    // replaces it.
    if (!nvme || !core::strings::startsWith(core::getPropertyString(map, attributes::ModelNumber()), product, false)) {
        device.setProperty(Property(attributes::ModelNumber(), product));
    }
    if (core::strings::contains(product, "Vaxel", true)) {
        features::product_identifiers::setBoolProperty(map, attributes::Vaxel(), true);
    }

    const std::string revision = text(data, 32, 4);
    MORV_LOG(debug) << "Firmware = " << revision;
    const std::string firmware = core::getPropertyString(map, attributes::Firmware());
    // The revision field has room for only four characters, which may match either end of the
    // longer NVMe firmware string. With "AB12CD34" stored, a revision of "AB12" or "CD34" leaves
    // it alone, while "ZZ99" replaces it.
    if (!nvme || (!core::strings::endsWith(firmware, revision, false) &&
                  !core::strings::startsWith(firmware, revision, false))) {
        device.setProperty(Property(attributes::Firmware(), revision));
    }

    const std::string serial = text(data, 36, 8);
    MORV_LOG(debug) << "Serial number = " << serial;
    device.setProperty(Property(attributes::SerialNumber(), serial));
}

}  // namespace

ProtocolIdentifier::ProtocolIdentifier() = default;

ProtocolIdentifier::~ProtocolIdentifier() = default;

core::Status ProtocolIdentifier::identify(core::Device& device) {
    MORV_TRACE_SCOPE();
    core::Status result = core::status::notRun();
    if (!device.supportsCommandSet(commands::scsi::commandSetName)) {
        return result;
    }

    {
        commands::scsi::Inquiry inquiry;
        inquiry.setAllocationLength(inquiryLength);
        core::CommandResult record = device.sendCommand(inquiry);
        result = record.getStatus();
        core::Payload data = answered(record, inquiryNeeded);
        if (data.getSize() > 0) {
            MORV_LOG(debug) << "Parsing inquiry data";
            // A successful answer of nothing but zeros carries no identity, and parsing it would
            // overwrite the vendor, model, firmware and serial number attributes.
            if (!allZero(data)) {
                parseInquiry(device, data);
            }
        }
    }

    core::CommandResult capacity10 = device.sendCommand(commands::scsi::ReadCapacity10());
    core::Payload data10 = answered(capacity10, readCapacity10Needed);
    // Without a usable answer the capacity attributes and DownloadMicrocodePossible are left
    // untouched.
    if (data10.getSize() == 0) {
        return result;
    }
    MORV_LOG(debug) << "Parsing read capacity 10 data";
    uint64_t maximumLba = bigEndian(data10, 0, 4);
    uint32_t blockLength = static_cast<uint32_t>(bigEndian(data10, 4, 4));
    // The 10-byte form reports FFFFFFFFh when the last address does not fit in 32 bits. Address
    // and block length are then both taken from the 16-byte form, or both kept if that gives no
    // usable answer.
    if (maximumLba == 0xFFFFFFFF) {
        commands::scsi::ReadCapacity16 readCapacity16;
        readCapacity16.setAllocationLength(readCapacity16Length);
        core::CommandResult capacity16 = device.sendCommand(readCapacity16);
        core::Payload data16 = answered(capacity16, readCapacity16Needed);
        if (data16.getSize() > 0) {
            MORV_LOG(debug) << "Parsing read capacity 16 data";
            maximumLba = bigEndian(data16, 0, 8);
            blockLength = static_cast<uint32_t>(bigEndian(data16, 8, 4));
        }
    }

    core::PropertyMap& map = device.getProperties();
    // This is the address of the last block, not the number of blocks: a value of 999 means 1000
    // blocks.
    device.setProperty(Property(attributes::MaximumLBA(), uint64_t(maximumLba)));
    features::product_identifiers::setBoolProperty(map, attributes::DownloadMicrocodePossible(), true);
    device.setProperty(Property(attributes::SectorSize(), int64_t(blockLength)));
    return result;
}

}  // namespace scsi
}  // namespace protocol_identifiers
}  // namespace morv
