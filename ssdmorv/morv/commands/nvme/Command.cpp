/*
 * Keeps an NVMe command as a raw submission entry plus the facts the entry alone does not give a
 * command path: direction flags, queue and buffer size. Derived classes write opcode and fields
 * into the entry through the mutable accessors and the dword helpers, while the size setters fill
 * separate fields. Nothing here checks that entry, flags and size agree, so whoever builds the
 * command must keep them in step.
 */
#include "morv/commands/nvme/Command.h"

#include "morv/commands/nvme/CommandDump.h"
#include "morv/core/Property.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace commands {
namespace nvme {

const std::string commandSetName = "NVME";

// Delegates to the protected constructor with the NVMe set name; sets built on this one call that
// constructor directly with their own.
Command::Command(const std::string& name) : Command(commandSetName, name) {}

Command::Command(const std::string& commandSet, const std::string& name)
    : Clonable(commandSet, name) {}

Command::~Command() = default;

std::string Command::toString() const {
    using core::strings::boolToString;
    std::string text = getName() + "\n";
    text += core::strings::hexDump(nvmeCmd.data(), static_cast<uint32_t>(nvmeCmd.size()), 8);
    text += "\n\n";
    // The admin layout is used whatever the admin flag says, so I/O commands are also listed under
    // its heading and labels.
    text += dumpNvmeAdminCommand(nvmeCmd);
    text += "\n";
    text += "Flags:\n";
    text += "  Data In   (From Drive)    : " + boolToString(flags.dataIn) + "\n";
    text += "  Data Out    (To Drive)    : " + boolToString(flags.dataOut) + "\n";
    text += "  Data None                 : " + boolToString(flags.dataNone) + "\n";
    text += "  Data Bi   (In and Out)    : " + boolToString(flags.dataBi) + "\n";
    text += "  Admin                     : " + boolToString(flags.admin) + "\n";
    text += "  Asynchronous              : " + boolToString(flags.asynchronous) + "\n";
    return text;
}

std::unique_ptr<core::xml::XmlObject> Command::toXml() const {
    namespace xml = core::xml;
    auto object = std::make_unique<xml::XmlObject>();
    object->attributes[xml::tags::Category] = xml::categories::Command;
    object->attributes[xml::tags::Name] = getName();
    object->attributes[xml::tags::Type] = getCommandSet();

    // The entry goes in as raw bytes, so opcode, namespace and all dwords are recorded without a
    // property for each. The flags are not part of the record.
    auto entry = xml::payloadToXmlProperty(nvmeCmd.data(), static_cast<uint32_t>(nvmeCmd.size()));
    entry->attributes[xml::tags::Name] = "nvmeCmd";
    object->properties.push_back(std::move(entry));

    core::Property blocks("transferBlocks", "transferBlocks", core::property_types::uint32());
    blocks.setUint32(transferBlocks);
    object->properties.push_back(xml::propertyToXmlProperty(blocks));

    core::Property bytes("transferBytes", "transferBytes", core::property_types::uint64());
    bytes.setUint64(transferBytes);
    object->properties.push_back(xml::propertyToXmlProperty(bytes));

    core::Property queue("submissionQueueId", "submissionQueueId", core::property_types::uint16());
    queue.setUint16(submissionQueueId);
    object->properties.push_back(xml::propertyToXmlProperty(queue));
    return object;
}

SubmissionEntry& Command::getMutableNvmeCmd() { return nvmeCmd; }
const SubmissionEntry& Command::getNvmeCmd() const { return nvmeCmd; }
Flags& Command::getMutableFlags() { return flags; }
const Flags& Command::getFlags() const { return flags; }

uint32_t Command::getTransferBlocks() const { return transferBlocks; }
uint64_t Command::getTransferBytes() const { return transferBytes; }
uint16_t Command::getSubmissionQueueId() const { return submissionQueueId; }

void Command::setNamespaceId(uint32_t namespaceId) { writeDword(nvmeCmd, 1, namespaceId); }

// Writes the same field as setTransferByteCount, so the later call wins; transferBlocks is left as
// it was.
void Command::setTransferBytes(uint32_t bytes) { transferBytes = bytes; }

bool Command::isVendorSpecific() const {
    const uint8_t opcode = readOpcode(nvmeCmd);
    // The answer depends on the admin flag as well as the opcode: 84h is vendor specific as an I/O
    // command but not as an admin command.
    return flags.admin ? opcode >= 0xC0 : (opcode & 0x80) != 0;
}

void Command::setTransferBlocks(uint32_t blocks) { transferBlocks = blocks; }

void Command::setTransferByteCount(uint64_t bytes) { transferBytes = bytes; }

uint64_t Command::bytesOfZeroBasedDwords(uint32_t count) {
    // The inner cast keeps the sum in 32 bits, and the outer one widens it before the
    // multiplication. A count of 3FFh gives 1024 dwords or 4096 bytes, and 3FFFFFFFh gives 4 GiB
    // where a 32-bit product would wrap to 0.
    return 4 * static_cast<uint64_t>(static_cast<uint32_t>(count + 1));
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
