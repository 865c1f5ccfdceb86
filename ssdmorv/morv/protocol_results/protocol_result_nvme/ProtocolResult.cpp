#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"

#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"
#include "morv/protocol_results/protocol_result_nvme/CompletionStatus.h"

namespace morv {
namespace protocol_results {
namespace nvme {

const std::string protocolName = "NVME";

namespace {

constexpr uint32_t ENTRY_SIZE = 16;

// The separators put every "(" of the breakdown in the same column.
std::string line(const char* label, uint32_t value, int digits, const char* separator) {
    return std::string(label) + core::strings::toHexString(value, digits) + separator +
           core::strings::toString(value) + ")\n";
}

uint32_t readLittleEndian(const uint8_t* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

}  // namespace

ProtocolResult::ProtocolResult() : Clonable(protocol_results::nvme::protocolName) {}

ProtocolResult::~ProtocolResult() = default;

core::Payload& ProtocolResult::getCompletionQueueEntry() { return completionQueueEntry; }

const core::Payload& ProtocolResult::getCompletionQueueEntry() const {
    return completionQueueEntry;
}

void ProtocolResult::setCompletionQueueEntry(const core::Payload& entry) {
    completionQueueEntry = entry;
}

core::Status ProtocolResult::getStatus() const {
    if (completionQueueEntry.getSize() < ENTRY_SIZE) {
        return core::status::nvmeCommandReportedProblem();
    }
    return decodeCompletionStatus(completionQueueEntry.getData());
}

std::string ProtocolResult::completionQueueEntryToString(const uint8_t* entry) {
    const uint32_t statusField = readLittleEndian(entry + 14, 2);
    std::string text;
    text += line("  DWord 0:             0x", readLittleEndian(entry, 4), 8, " (");
    text += line("  DWord 1:             0x", readLittleEndian(entry + 4, 4), 8, " (");
    text += line("  SQ Head Pointer:     0x", readLittleEndian(entry + 8, 2), 4, "     (");
    text += line("  SQ Identifier:       0x", readLittleEndian(entry + 10, 2), 4, "     (");
    text += line("  Command Identifier:  0x", readLittleEndian(entry + 12, 2), 4, "     (");
    text += line("  Phase Tag:           0x", statusField & 0x1, 1, "        (");
    text += line("  Status Code:         0x", (statusField >> 1) & 0xFF, 2, "       (");
    text += line("  Status Code Type:    0x", (statusField >> 9) & 0x7, 1, "        (");
    const core::Status status = decodeCompletionStatus(entry);
    if (status != core::status::completedSuccessfully()) {
        text += "  Status Message:     " + status.getMessage() + "\n";
    }
    text += line("  Command Retry Delay: 0x", (statusField >> 12) & 0x3, 1, "        (");
    text += line("  More:                0x", (statusField >> 14) & 0x1, 1, "        (");
    text += line("  Do Not Retry:        0x", (statusField >> 15) & 0x1, 1, "        (");
    return text;
}

std::string ProtocolResult::toString() const {
    const uint32_t size = completionQueueEntry.getSize();
    std::string text = "Completion Queue\n";
    if (size >= ENTRY_SIZE) {
        text += "Completion Queue Breakdown:\n";
        text += completionQueueEntryToString(completionQueueEntry.getData());
    }
    text += "\n";
    text += "Raw:\n";
    // All bytes on one line.
    text += core::strings::hexDump(completionQueueEntry, size);
    text += "\n";
    return text;
}

std::unique_ptr<core::xml::XmlObject> ProtocolResult::toXml() const {
    namespace xml = core::xml;
    auto object = std::make_unique<xml::XmlObject>();
    object->attributes[xml::tags::Category] = xml::categories::ProtocolResult;
    object->attributes[xml::tags::Name] = getProtocolName();
    auto entry = xml::payloadToXmlProperty(completionQueueEntry);
    entry->attributes[xml::tags::Name] = "completionQueue";
    object->properties.push_back(std::move(entry));
    return object;
}

}  // namespace nvme
}  // namespace protocol_results
}  // namespace morv
