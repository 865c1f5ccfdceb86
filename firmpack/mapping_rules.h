#pragma once

// The module's firmware mapping: what a drive, given by its attributes, is
// offered, decided by the rule table of rule_table.h and a final rule that
// every drive passes.

#include <cstdint>
#include <string>
#include <vector>

#include "morv/core/PropertyMap.h"

namespace firmpack {

// A new map holding Source (string), Destination (string), Package
// (vectorOfStrings) and Status (uint64) for the drive's attributes.
morv::core::PropertyMap mapTargetFirmware(const morv::core::PropertyMap& device);

namespace rules {

// The texts compared are byte strings. Revisions, configuration identifiers,
// product lines and OEM names match only exactly; family markers and model
// fragments anywhere and in any letter case.
bool equals(const std::string& text, const std::string& other);
bool containsIgnoreCase(const std::string& text, const std::string& part);
bool startsWithIgnoreCase(const std::string& text, const std::string& prefix);

// Byte-wise order of whole revisions, bytes compared as unsigned; a text that
// is a prefix of another is the older one.
bool olderThan(const std::string& revision, const std::string& other);
bool newerThan(const std::string& revision, const std::string& other);

// Passes for drives without an OEM and for generic drives.
bool oemGatePasses(const std::string& oem);

// The decision being built for one drive.
struct Decision {
    std::string source;
    std::string destination;
    std::vector<std::string> package;
    int64_t status = 64;

    // The target becomes the destination and the end of the package, and an
    // update is available.
    void offer(const std::string& target);
};

}  // namespace rules
}  // namespace firmpack
