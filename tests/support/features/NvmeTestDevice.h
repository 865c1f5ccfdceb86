// A toolkit device on a simulated NVMe controller node, bound as the NVMe
// finder binds a controller: the NVMe command path serves the NVMe and the
// driver command sets. It carries DevicePath and, unless told otherwise,
// Vaxel = true; nothing is identified.
#pragma once

#include <memory>
#include <string>

#include "morv/core/Device.h"

namespace morv {
namespace test {

std::shared_ptr<core::Device> makeNvmeTestDevice(const std::string& nodePath, bool vaxel = true);

}  // namespace test
}  // namespace morv
