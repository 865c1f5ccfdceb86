/*
 * Carries the return code of a driver request and renders it as text or XML. The code is stored
 * and shown as given; nothing here decides whether it means success.
 */
#include "morv/protocol_results/protocol_result_driver/ProtocolResult.h"

#include "morv/core/Property.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace protocol_results {
namespace driver {

const std::string protocolName = "Driver";

ProtocolResult::ProtocolResult() : Clonable(protocol_results::driver::protocolName) {}

ProtocolResult::~ProtocolResult() = default;

std::string ProtocolResult::toString() const {
    return "Driver Protocol Result:\n  Return Code: " + core::strings::toString(returnCode) + "\n";
}

std::unique_ptr<core::xml::XmlObject> ProtocolResult::toXml() const {
    // The type is signed, matching the field and setSint32, so a negative code such as -1 keeps
    // its sign in the XML.
    core::Property code("ReturnCode", "ReturnCode", core::property_types::sint32());
    code.setSint32(returnCode);
    return valueToXml(code);
}

int32_t ProtocolResult::getReturnCode() const { return returnCode; }

void ProtocolResult::setReturnCode(int32_t code) { returnCode = code; }

}  // namespace driver
}  // namespace protocol_results
}  // namespace morv
