/*
 * Keeps the completion queue entry of one NVMe command as raw bytes and offers it as a status,
 * decoded fields, text or XML. Nothing decoded is stored: each request decodes the bytes again, so
 * a change made through the non-const accessor shows in the next call. Decoding needs 16 bytes,
 * which getCompletion checks for getStatus and toString checks for the text breakdown. The XML
 * carries the raw bytes without decoded fields.
 */
#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"

#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"
#include "morv/protocol_results/protocol_result_nvme/CompletionStatus.h"

namespace morv {
namespace protocol_results {
namespace nvme {

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to this file.
const std::string protocolName = "NVME";

namespace {

// The separators put every "(" of the breakdown in the same column.
std::string line(const char* label, uint32_t value, int digits, const char* separator) {
    // The separator ends with the opening parenthesis that this line closes.
    return std::string(label) + core::strings::toHexString(value, digits) + separator +
           core::strings::toString(value) + ")\n";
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
    // A default Completion has code and type 0, which counts as success, so a missing entry must
    // be told apart here and not replaced by an empty Completion.
    const std::optional<Completion> completion = getCompletion();
    if (!completion) {
        return core::status::nvmeCommandReportedProblem();
    }
    return completionStatus(*completion);
}

std::optional<Completion> ProtocolResult::getCompletion() const {
    // fromEntry receives a bare pointer and no length, so size and pointer have to be checked
    // first. 15 bytes give nothing; a longer entry is accepted and its first 16 bytes are decoded.
    if (completionQueueEntry.getSize() < Completion::entrySize || completionQueueEntry.getData() == nullptr) {
        return std::nullopt;
    }
    return Completion::fromEntry(completionQueueEntry.getData());
}

std::string ProtocolResult::completionQueueEntryToString(const uint8_t* entry) {
    // The caller must supply at least 16 readable bytes, since this static method has no size to
    // check.
    const Completion completion = Completion::fromEntry(entry);
    std::string text;
    // Digits and separator length add up to 10 in each of these calls (8+2, 4+6, 2+8, 1+9), which
    // keeps the decimal values aligned. A new field has to keep that sum.
    text += line("  DWord 0:             0x", completion.commandSpecific, 8, " (");
    text += line("  DWord 1:             0x", completion.dword1, 8, " (");
    text += line("  SQ Head Pointer:     0x", completion.submissionQueueHead, 4, "     (");
    text += line("  SQ Identifier:       0x", completion.submissionQueueId, 4, "     (");
    text += line("  Command Identifier:  0x", completion.commandId, 4, "     (");
    text += line("  Phase Tag:           0x", completion.phase ? 1 : 0, 1, "        (");
    text += line("  Status Code:         0x", completion.statusCode, 2, "       (");
    text += line("  Status Code Type:    0x", completion.statusCodeType, 1, "        (");
    const core::Status status = completionStatus(completion);
    // Only a failed command gets a message line, so the breakdown has 11 lines on success and 12
    // otherwise.
    if (status != core::status::completedSuccessfully()) {
        text += "  Status Message:     " + status.getMessage() + "\n";
    }
    text += line("  Command Retry Delay: 0x", completion.commandRetryDelay, 1, "        (");
    text += line("  More:                0x", completion.more ? 1 : 0, 1, "        (");
    text += line("  Do Not Retry:        0x", completion.doNotRetry ? 1 : 0, 1, "        (");
    return text;
}

std::string ProtocolResult::toString() const {
    const uint32_t size = completionQueueEntry.getSize();
    std::string text = "Completion Queue\n";
    // A short entry skips the breakdown, but its bytes still appear in the raw dump below.
    if (size >= Completion::entrySize) {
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
    // The name is set before the move, because entry no longer owns the property afterwards.
    entry->attributes[xml::tags::Name] = "completionQueue";
    object->properties.push_back(std::move(entry));
    return object;
}

}  // namespace nvme
}  // namespace protocol_results
}  // namespace morv
