#include "morv/core/ProtocolResult.h"

#include "morv/core/XmlObject.h"

namespace morv {
namespace core {

ProtocolResult::~ProtocolResult() = default;

}  // namespace core
}  // namespace morv
