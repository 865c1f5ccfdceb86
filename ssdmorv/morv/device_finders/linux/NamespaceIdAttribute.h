// The namespace id a kernel NVMe block node shows in sysfs
// (/sys/class/block/NODE/nsid).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace morv {
namespace device_finders {

// The 32-bit namespace id of the attribute's text (without its line feed).
// The kernel prints the id as a signed int, so an id of 80000000h or more
// shows negative ("-1" is FFFFFFFFh); such text is read as the id's two's
// complement. Nothing for text that is no such number. 0 and FFFFFFFFh come
// back as they are: the caller decides what they mean.
std::optional<uint32_t> parseNamespaceIdAttribute(const std::string& text);

}  // namespace device_finders
}  // namespace morv
