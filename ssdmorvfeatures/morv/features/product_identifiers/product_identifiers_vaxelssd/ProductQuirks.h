#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "morv/core/PropertyMap.h"

// What sets the drives of some product lines apart in the generic features:
// one table of rows, each naming a line and the quirks its drives have, and
// one look-up by a drive's Product (and OEM). A feature asks the look-up and
// never compares product names itself.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

enum class Quirk : uint32_t {
    // The firmware update takes a firmware slot and a commit action chosen by hand.
    acceptsSlotAndCommitAction = 1u << 0,
    // A format without a secure erase setting erases user data, not the
    // cryptographic key.
    userDataEraseByDefault = 1u << 1,
    // A format enables the quick-format handshake first on the one kernel
    // that needs it.
    quickFormatKernelRule = 1u << 2,
    // The drive is never formatted.
    refusesFormat = 1u << 3,
    // A commit that leaves the drive without a reset on one of the no-reset
    // revisions asks for a hard reboot at once.
    noResetAfterUpdate = 1u << 4,
    // On a SUSE system an update to one of the two-step revisions is only the
    // first of two.
    twoStepRevisions = 1u << 5,
    // The ATA sender downloads the listed revisions for future use, without
    // activating them while the drive runs.
    ataDownloadForFutureUse = 1u << 6,
    // The drive's PPID is written with the lines' own vendor sub-command.
    ppidOwnSubcommand = 1u << 7,
    // A mapping that gives the drive a PPID but no image still updates it.
    ppidOnlyUpdate = 1u << 8,
};

// A set of quirks.
class Quirks {
public:
    constexpr Quirks() = default;
    constexpr Quirks(Quirk quirk) : bits(static_cast<uint32_t>(quirk)) {}  // NOLINT: a quirk is a set of one

    constexpr Quirks operator|(Quirks other) const { return Quirks(bits | other.bits); }
    Quirks& operator|=(Quirks other) {
        bits |= other.bits;
        return *this;
    }
    constexpr bool has(Quirk quirk) const { return (bits & static_cast<uint32_t>(quirk)) != 0; }
    constexpr bool operator==(Quirks other) const { return bits == other.bits; }

private:
    constexpr explicit Quirks(uint32_t bits) : bits(bits) {}

    uint32_t bits = 0;
};

constexpr Quirks operator|(Quirk left, Quirk right) { return Quirks(left) | Quirks(right); }

// How a drive's text must name the value of a row.
enum class Naming {
    exactly,        // the same text, letter case included
    ignoringCase,   // the same text, letter case ignored
    lineOrVariant,  // the line or one of its variants, letter case ignored
    containing,     // a text holding the name, letter case ignored
};

// One row: the drives whose Product names `line` as `naming` says (and, when
// `oem` is set, whose OEM names it as `oemNaming` says) have `quirks`.
struct QuirkRow {
    const std::string* line;
    Naming naming;
    Quirks quirks;
    const std::string* oem;
    Naming oemNaming;
};

// The table the look-up reads: the catalog's rows, in the catalog's order.
std::vector<QuirkRow>& quirkTable();

// The quirks of a drive with this Product and OEM: those of every row that
// names it.
Quirks quirksOf(const std::string& product, const std::string& oem);

// The quirks of the drive whose attributes these are (its Product and OEM).
Quirks quirksOf(const core::PropertyMap& drive);

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
