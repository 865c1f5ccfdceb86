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

std::unique_ptr<core::ProtocolResult> ProtocolResult::clone() const { return core::cloneResult(*this); }

void ProtocolResult::copyFrom(const ProtocolResult& other) {
    bytesTransferred = other.bytesTransferred;
    core::ProtocolResult::copyFrom(static_cast<const core::ProtocolResult&>(other));
}

std::string ProtocolResult::toString() const {
    return "Response\nBytes Transferred: " + core::strings::toString(bytesTransferred) + "\n";
}

std::unique_ptr<core::xml::XmlObject> ProtocolResult::toXml() const {
    core::Property bytes("bytesTransferred", "bytesTransferred", core::property_types::uint64());
    bytes.setUint64(bytesTransferred);
    return valueToXml(bytes);
}

uint64_t ProtocolResult::getBytesTransferred() const { return bytesTransferred; }

void ProtocolResult::setBytesTransferred(uint64_t bytes) { bytesTransferred = bytes; }

}  // namespace block
}  // namespace protocol_results
}  // namespace morv
