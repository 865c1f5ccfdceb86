// What the kernel's own targets export of the namespaces a format erases.
#pragma once

#include <string>

#include "morv/features/format/BlockSet.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

// What the kernel's NVMe-oF target exports of the set: an enabled namespace
// whose device is a member, or an enabled passthru of a whole controller that
// reaches a member. `use` gets the line that names it.
bool exported(const BlockSet& set, std::string& use);

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
