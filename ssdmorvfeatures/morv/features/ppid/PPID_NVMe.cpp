/*
 * Reads the PPID from the drive's VendorUniqueIdentifyPayload attribute and writes it with a
 * vendor-unique command that carries no data buffer. The two directions are not symmetric: getPPID
 * returns four raw bytes, while setPPID takes three characters and packs them into dword 13.
 * setPPID itself does not update the attribute that getPPID reads.
 */
#include "morv/features/ppid/PPID_NVMe.h"

#include "morv/commands/nvme/Command.h"
#include "morv/commands/nvme/VUNonDataCommand.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Strings.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductQuirks.h"

namespace morv {
namespace features {
namespace ppid {

namespace {

namespace catalog = ::morv::features::product_identifiers::vaxel_ssd::catalog;

constexpr uint32_t vendorAreaSize = 1024;
constexpr uint32_t ppidOffset = 20;
constexpr uint32_t ppidBytes = 4;
constexpr uint32_t writtenCharacters = 3;
// Both values go to setSubcommand; they are not the opcode of the command.
constexpr uint8_t setPpidOpcodeLines = 0x27;
constexpr uint8_t setPpidOpcodeOthers = 0x20;
constexpr uint32_t commandDwords = 128;

}  // namespace

PPID_NVMe::PPID_NVMe(std::shared_ptr<core::Device> device) : PPIDInterface(std::move(device)) {}

PPID_NVMe::~PPID_NVMe() = default;

core::Status PPID_NVMe::canRun() {
    MORV_TRACE_SCOPE();
    if (!device->supportsCommandSet(commands::nvme::commandSetName)) {
        return core::status::commandSetNotSupported();
    }
    return core::status::completedSuccessfully();
}

core::Status PPID_NVMe::getPPID(std::string& ppid) {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result != core::status::completedSuccessfully()) {
        return result;
    }
    const core::Property area = device->getProperty(core::attributes::VendorUniqueIdentifyPayload());
    const core::Payload& value = area.getValue();
    // The whole 1024-byte area is required although only bytes 20 to 23 are used, so a shorter one
    // counts as a failed retrieval.
    if (value.getData() == nullptr || value.getSize() < vendorAreaSize) {
        return status::failedRetrieveDataDevice();
    }
    // The length is fixed, so zero bytes and padding reach the caller unchanged.
    ppid.assign(reinterpret_cast<const char*>(value.getData()) + ppidOffset, ppidBytes);
    return result;
}

core::Status PPID_NVMe::setPPID(std::string ppid) {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result != core::status::completedSuccessfully()) {
        return result;
    }
    const std::string text = core::strings::cleanAscii(ppid);
    // The count applies to the text after cleanAscii, not to the caller's argument.
    if (text.size() != writtenCharacters) {
        return status::invalidPpid();
    }
    // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended into the
    // other characters' bits when packed.
    const uint32_t c0 = static_cast<unsigned char>(text[0]);
    const uint32_t c1 = static_cast<unsigned char>(text[1]);
    const uint32_t c2 = static_cast<unsigned char>(text[2]);
    const core::PropertyMap& attributes = device->getProperties();
    // The byte order depends on the SMI attribute: "ABC" (0x41, 0x42, 0x43) is packed as 0x414243
    // when it is set and as 0x434241 otherwise.
    const uint32_t packed = product_identifiers::getBoolProperty(attributes, core::attributes::SMI())
                                ? (c0 << 16) | (c1 << 8) | c2
                                : c0 | (c1 << 8) | (c2 << 16);
    // Product lines with the ppidOwnSubcommand quirk take 0x27, the others 0x20.
    const uint8_t subcommand = catalog::quirksOf(attributes).has(catalog::Quirk::ppidOwnSubcommand)
                                   ? setPpidOpcodeLines
                                   : setPpidOpcodeOthers;

    commands::nvme::VUNonDataCommand command;
    command.setSubcommand(subcommand);
    command.setNumberOfDwords(commandDwords);
    command.setDword13(packed);
    return device->sendCommand(command).getStatus();
}

}  // namespace ppid
}  // namespace features
}  // namespace morv
