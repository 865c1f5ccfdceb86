#include "morv/features/ppid/PPIDInterface.h"

namespace morv {
namespace features {
namespace ppid {

PPIDInterface::PPIDInterface(std::shared_ptr<core::Device> device) : Feature(), device(std::move(device)) {}

PPIDInterface::~PPIDInterface() = default;

}  // namespace ppid
}  // namespace features
}  // namespace morv
