#include "morv/core/ProtocolResult.h"

namespace morv {
namespace core {

ProtocolResult::ProtocolResult(const std::string& protocolName) : protocolName(protocolName) {}

ProtocolResult::~ProtocolResult() = default;

void ProtocolResult::copyFrom(const ProtocolResult& other) { protocolName = other.protocolName; }

std::string ProtocolResult::getProtocolName() const { return protocolName; }

}  // namespace core
}  // namespace morv
