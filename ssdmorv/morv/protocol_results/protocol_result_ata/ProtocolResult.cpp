/*
 * Holds the current and previous task files of an ATA command, judges success from them and
 * renders them as text or XML. The setters fill both task files, but checkErrorResult looks at the
 * current one alone; the previous one serves only for output. Both output forms leave the register
 * formatting to the shared task file helpers.
 */
#include "morv/protocol_results/protocol_result_ata/ProtocolResult.h"

#include "morv/core/GlobalLogging.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlElement.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace protocol_results {
namespace ata {

const std::string protocolName = "ATA";

namespace {

// ERR (CHK) and BSY.
constexpr uint8_t statusErrorMask = 0x81;

}  // namespace

ProtocolResult::ProtocolResult() : Clonable(protocol_results::ata::protocolName) {}

ProtocolResult::~ProtocolResult() = default;

core::Status ProtocolResult::checkErrorResult() const {
    core::Status status = core::status::completedSuccessfully();
    // Either bit is enough to fail the command: 0x51 & 0x81 leaves 0x01 and 0xD0 & 0x81 leaves
    // 0x80, both errors, while 0x50 & 0x81 is 0 and counts as success.
    if (currentTaskFile.getStatus() & statusErrorMask) {
        status = core::status::ataCommandReportedProblem();
        MORV_LOG(error) << "Task file reported an error (bit 0 or 7)";
    } else {
        MORV_LOG(debug) << "Task file did not report an error";
    }
    return status;
}

std::string ProtocolResult::toString() const {
    std::string text = "Response\n";
    text += "Current Task File:\n" + commands::ata::taskFileToString(currentTaskFile) + "\n";
    text += "Previous Task File:\n" + commands::ata::taskFileToString(previousTaskFile) + "\n";
    return text;
}

std::unique_ptr<core::xml::XmlObject> ProtocolResult::toXml() const {
    auto object = std::make_unique<core::xml::XmlObject>();
    object->attributes[core::xml::tags::Category] = core::xml::categories::ProtocolResult;
    object->attributes[core::xml::tags::Name] = getProtocolName();
    // The two properties hold the same kind of data, so the names passed here are what tells them
    // apart in the XML.
    object->properties.push_back(
        commands::ata::taskFileToXmlProperty(currentTaskFile, "currentTaskFile"));
    object->properties.push_back(
        commands::ata::taskFileToXmlProperty(previousTaskFile, "previousTaskFile"));
    return object;
}

}  // namespace ata
}  // namespace protocol_results
}  // namespace morv
