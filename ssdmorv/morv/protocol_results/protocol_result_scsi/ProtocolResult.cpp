/*
 * Presents the sense buffer of a SCSI command as text, as XML and as the bytes actually returned.
 * Text and XML use the whole buffer, including a tail the driver did not fill, while
 * getWrittenSense stops at the count that setSenseBuffer recorded.
 */
#include "morv/protocol_results/protocol_result_scsi/ProtocolResult.h"

#include "morv/core/XmlConversions.h"
#include "morv/core/XmlElement.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"
#include "morv/protocol_results/protocol_result_scsi/SenseData.h"

namespace morv {
namespace protocol_results {
namespace scsi {

const std::string protocolName = "SCSI";

ProtocolResult::ProtocolResult() : Clonable(protocol_results::scsi::protocolName) {}

ProtocolResult::~ProtocolResult() = default;

core::Payload ProtocolResult::getWrittenSense() const {
    // With nothing written, the buffer's pointer is not touched. Otherwise written was capped at
    // the buffer size when set: for a 32-byte buffer, a count of 18 copies 18 bytes and a count of
    // 40 copies 32.
    if (written == 0) {
        return core::Payload();
    }
    return core::Payload(sense.getData(), written);
}

std::string ProtocolResult::toString() const {
    return "Sense Data\n" + SenseData(sense).toString() + "\n";
}

std::unique_ptr<core::xml::XmlObject> ProtocolResult::toXml() const {
    auto object = std::make_unique<core::xml::XmlObject>();
    object->attributes[core::xml::tags::Category] = core::xml::categories::ProtocolResult;
    object->attributes[core::xml::tags::Name] = getProtocolName();
    std::unique_ptr<core::xml::XmlProperty> property = core::xml::payloadToXmlProperty(sense);
    property->attributes[core::xml::tags::Name] = "sense";
    object->properties.push_back(std::move(property));
    return object;
}

}  // namespace scsi
}  // namespace protocol_results
}  // namespace morv
