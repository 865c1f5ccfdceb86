#include "morv/core/ProtocolIdentifier.h"

namespace morv {
namespace core {

ProtocolIdentifier::ProtocolIdentifier() = default;

ProtocolIdentifier::~ProtocolIdentifier() = default;

}  // namespace core
}  // namespace morv
