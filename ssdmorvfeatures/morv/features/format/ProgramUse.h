// Whether other programs hold the namespaces a format erases: open, mapped,
// or registered with an io_uring.
#pragma once

#include <string>

#include "morv/features/format/BlockSet.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

// What a look at the other programs found.
enum class ProgramLook { nothing, uses, unknown };

// Whether a program other than this one holds a member or a member's
// generic node: open, mapped or registered with an io_uring, as fuser finds
// it. One walk over /proc, however many namespaces the set reaches.
ProgramLook openElsewhere(const BlockSet& set, std::string& use);

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
