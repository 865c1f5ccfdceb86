#include "morv/protocol_results/protocol_result_block/ProtocolResult.h"

#include "morv/core/Property.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace protocol_results {
namespace block {

const std::string protocolName = "Block";

ProtocolResult::ProtocolResult() : core::ProtocolResult(protocol_results::block::protocolName) {}

ProtocolResult::~ProtocolResult() = default;

std::unique_ptr<core::ProtocolResult> ProtocolResult::clone() const {
    auto copy = std::make_unique<ProtocolResult>();
    copy->copyFrom(*this);
    return copy;
}

void ProtocolResult::copyFrom(const ProtocolResult& other) {
    bytesTransferred = other.bytesTransferred;
    core::ProtocolResult::copyFrom(static_cast<const core::ProtocolResult&>(other));
}

std::string ProtocolResult::toString() const {
    return "Response\nBytes Transferred: " + core::strings::toString(bytesTransferred) + "\n";
}

std::unique_ptr<core::xml::XmlObject> ProtocolResult::toXml() const {
    namespace xml = core::xml;
    auto object = std::make_unique<xml::XmlObject>();
    object->attributes[xml::tags::Category] = xml::categories::ProtocolResult;
    object->attributes[xml::tags::Name] = getProtocolName();
    core::Property bytes("bytesTransferred", "bytesTransferred", core::property_types::uint64());
    bytes.setUint64(bytesTransferred);
    object->properties.push_back(xml::propertyToXmlProperty(bytes));
    return object;
}

uint64_t ProtocolResult::getBytesTransferred() const { return bytesTransferred; }

void ProtocolResult::setBytesTransferred(uint64_t bytes) { bytesTransferred = bytes; }

}  // namespace block
}  // namespace protocol_results
}  // namespace morv
