// Whether other programs hold the namespaces a format erases: open, mapped,
// or registered with an io_uring.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "morv/features/format/BlockSet.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

// What a look at the other programs found.
enum class ProgramLook { nothing, uses, unknown };

// What the looks of one check learn about the io_uring instances of the
// system, kept from one look to the next: how this kernel lists a ring's
// empty file slots, and the counters of each ring that counted registered
// files but listed none.
class RingLooks {
public:
    // How the kernel lists the registered files of an idle ring in its
    // fdinfo: each slot, an empty one as "<none>"; only the slots that hold
    // a file; or it could not be found out.
    enum class Form { listsEmptySlots, leavesEmptySlotsOut, untold };

    // Found once, by registering a table of one empty slot with a ring of
    // this process and reading how the kernel lists it.
    Form form();

    // A new look begins.
    void nextLook() { ++look; }

    // Whether the ring `key` showed these submission and completion
    // counters at an earlier look (it has been idle since); notes them for
    // this look.
    bool idleSince(const std::string& key, const std::string& counters);

private:
    bool probed = false;
    Form found = Form::untold;
    unsigned look = 0;
    std::map<std::string, std::pair<unsigned, std::string>> seen;
};

// Whether a program other than this one holds a member or a member's
// generic node: open, mapped or registered with an io_uring, as fuser finds
// it. One walk over /proc, however many namespaces the set reaches; `rings`
// carries what one look learns to the next.
ProgramLook openElsewhere(const BlockSet& set, RingLooks& rings, std::string& use);

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
