#pragma once

#include <string>

#include "morv/core/List.h"

// The product catalog as data: one detector per product line, each an ordered
// list of match blocks, each block an ordered list of entries and the product
// record that a holding entry writes. Every table is built from addresses and
// literals only, so it is complete before any constructor runs.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

using core::List;
using core::list;

// How an entry is tested. All tests run on the upper-cased identity; prefix and
// contains tests also ignore case. A "*" in an entry is a literal character.
enum class TestKind {
    modelEquals,     // the whole model number equals the entry
    modelPrefix,     // the model number begins with the entry
    modelContains,   // the entry occurs anywhere in the model number
    serialPrefix,    // the serial number begins with the entry
    firmwarePrefix,  // the firmware revision begins with the entry
};

struct Entry {
    TestKind kind;
    const char* text;
};

// The boolean that a record may set besides Vaxel; never both.
enum class Flag { none, lsi, multiComponentDevice };

// What a holding block writes, besides Vaxel, Product and ProductProtocol
// (which every block of a detector writes alike). A null member is not written.
struct Record {
    const char* family;
    const std::string* oem;
    const char* configId;
    Flag flag;
    const std::string* formFactor;
};

struct Block {
    List<Entry> entries;
    // When set, an entry that holds counts only if the whole serial number
    // also matches this regular expression; otherwise testing goes on with the
    // next entry.
    const char* serialPattern;
    Record record;
};

struct Detector {
    const std::string* product;
    const std::string* protocol;
    List<Block> blocks;
};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
