#pragma once

#include <string>
#include <vector>

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductQuirks.h"

namespace morv {
namespace test {

// A product line that no catalog detector writes, with an OEM of its own. While
// an object lives, the catalog's quirk table holds one more row: this line with
// the quirks given, as a line of the catalog would be given them. The table is
// as before once the object is gone.
class MadeUpQuirkLine {
public:
    using Quirks = features::product_identifiers::vaxel_ssd::catalog::Quirks;
    using Naming = features::product_identifiers::vaxel_ssd::catalog::Naming;

    static const std::string& name() {
        static const std::string line = "Qabix";
        return line;
    }
    static const std::string& oem() {
        static const std::string own = "Zorvat";
        return own;
    }

    // Every drive of the line, whatever its OEM, has the quirks.
    explicit MadeUpQuirkLine(Quirks quirks) : saved(table()) {
        table().push_back({&name(), Naming::exactly, quirks, nullptr, Naming::exactly});
    }
    // Only the line's drives of its own OEM have the quirks.
    MadeUpQuirkLine(Quirks quirks, bool ownOemOnly) : saved(table()) {
        table().push_back({&name(), Naming::exactly, quirks, ownOemOnly ? &oem() : nullptr, Naming::exactly});
    }
    ~MadeUpQuirkLine() { table() = saved; }

    MadeUpQuirkLine(const MadeUpQuirkLine&) = delete;
    MadeUpQuirkLine& operator=(const MadeUpQuirkLine&) = delete;

private:
    static std::vector<features::product_identifiers::vaxel_ssd::catalog::QuirkRow>& table() {
        return features::product_identifiers::vaxel_ssd::catalog::quirkTable();
    }

    std::vector<features::product_identifiers::vaxel_ssd::catalog::QuirkRow> saved;
};

}  // namespace test
}  // namespace morv
