/*
 * Carries the byte count of a block transfer and renders it as text or XML. The count is whatever
 * the setter last stored; nothing here checks it against the size requested.
 */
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

ProtocolResult::ProtocolResult() : Clonable(protocol_results::block::protocolName) {}

ProtocolResult::~ProtocolResult() = default;

std::string ProtocolResult::toString() const {
    return "Response\nBytes Transferred: " + core::strings::toString(bytesTransferred) + "\n";
}

std::unique_ptr<core::xml::XmlObject> ProtocolResult::toXml() const {
    // The declared type has to agree with the setter used below; the unsigned 64-bit type holds
    // the full range of the count.
    core::Property bytes("bytesTransferred", "bytesTransferred", core::property_types::uint64());
    bytes.setUint64(bytesTransferred);
    return valueToXml(bytes);
}

uint64_t ProtocolResult::getBytesTransferred() const { return bytesTransferred; }

void ProtocolResult::setBytesTransferred(uint64_t bytes) { bytesTransferred = bytes; }

}  // namespace block
}  // namespace protocol_results
}  // namespace morv
