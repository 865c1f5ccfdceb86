// Whether other programs hold the namespaces a format erases: open, mapped,
// or registered with an io_uring.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "morv/features/format/BlockSet.h"
#include "morv/features/format/TableLines.h"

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

    // How the kernel numbers the inodes of rings (the inode column of their
    // mappings in /proc/PID/maps and their fdinfo's "ino:"): each ring an
    // inode of its own; every ring one inode, as older kernels do; or it
    // could not be found out.
    enum class Inodes { eachRingItsOwn, shared, untold };

    // Found once, by setting up two rings of this process side by side and
    // comparing their inodes.
    Inodes inodes();

    // A new look begins.
    void nextLook() { ++look; }

    // Whether the ring `key` showed these submission and completion
    // counters at an earlier look (it has been idle since); notes them for
    // this look.
    bool idleSince(const std::string& key, const std::string& counters);

private:
    bool probed = false;
    Form found = Form::untold;
    bool inodesProbed = false;
    Inodes inodesFound = Inodes::untold;
    unsigned look = 0;
    std::map<std::string, std::pair<unsigned, std::string>> seen;
};

// How /proc hides programs, as its mount options tell: "hidepid=2" (or
// "invisible") shows a program's directory only to its own user, the
// mount's "gid=" group and holders of CAP_SYS_PTRACE; "hidepid=4" (or
// "ptraceable") only to those that may trace it.
struct ProcHiding {
    std::string option;
    bool groupSees = false;
    std::string group;
};

// Takes the lines of this process's mount table (/proc/self/mountinfo) in
// order, so that the check reads it once: `hiding` ends as the last mount
// on /proc tells, nothing when that mount shows every program or there is
// none.
void noteProcMount(const MountLine& mount, std::optional<ProcHiding>& hiding);

// Whether a program other than this one holds a member or a member's
// generic node: open, mapped or registered with an io_uring, as fuser finds
// it. One walk over /proc, however many namespaces the set reaches; a /proc
// that hides programs (`hiding`, from the whole mount table) from this
// process leaves the use unknown. `rings` carries what one look learns to
// the next.
ProgramLook openElsewhere(const BlockSet& set, const std::optional<ProcHiding>& hiding, RingLooks& rings,
                          std::string& use);

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
