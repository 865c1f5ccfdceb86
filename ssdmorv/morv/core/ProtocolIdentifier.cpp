#include "morv/core/ProtocolIdentifier.h"

namespace morv {
namespace core {

ProtocolIdentifier::ProtocolIdentifier() = default;

ProtocolIdentifier::~ProtocolIdentifier() = default;

void ProtocolIdentifier::copyFrom(const ProtocolIdentifier&) {}

}  // namespace core
}  // namespace morv
