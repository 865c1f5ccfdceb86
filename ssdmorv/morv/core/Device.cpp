#include "morv/core/Device.h"

namespace morv {
namespace core {

PropertyMap& Device::getProperties() { return properties; }

}  // namespace core
}  // namespace morv
