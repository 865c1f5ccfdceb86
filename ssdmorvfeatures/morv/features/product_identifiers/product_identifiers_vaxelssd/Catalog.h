#pragma once

#include <cstddef>
#include <string>

// The product catalog as data: one detector per product line, each an ordered
// list of match blocks, each block an ordered list of entries and the product
// record that a holding entry writes. Every table is built from addresses and
// literals only, so it is complete before any constructor runs.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

// A fixed-size view of a constant array.
template <typename T>
struct List {
    const T* items;
    std::size_t count;

    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    std::size_t size() const { return count; }
};

template <typename T, std::size_t N>
constexpr List<T> list(const T (&items)[N]) {
    return List<T>{items, N};
}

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
