#include "morv/core/Command.h"

#include "morv/core/XmlObject.h"

namespace morv {
namespace core {

Command::~Command() = default;

}  // namespace core
}  // namespace morv
