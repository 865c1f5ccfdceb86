#pragma once

#include <string>
#include <vector>

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/Catalog.h"

// Checks of the catalog data against the shapes that the product-line
// descriptions give (counts, kinds, lengths, records) and against the rules that
// keep detectors from stealing each other's drives. Each check returns one text
// per problem found; an empty list means the data passes.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

using catalog::Detector;
using catalog::Flag;
using catalog::TestKind;

// `count` entries of `kind` whose length lies in [minLength, maxLength]. Within
// one block, give entries of one kind either one group or groups whose length
// ranges do not overlap.
struct EntryShape {
    TestKind kind;
    int count;
    int minLength;
    int maxLength;
};

struct BlockShape {
    std::vector<EntryShape> entries;
    bool serialPattern;
    // 0: the generic family text; N: the detector's series text N, numbered in
    // the order of the blocks that first write them.
    int series;
    const std::string* oem;  // null: no OEM written
    bool configId;
    Flag flag;
    const std::string* formFactor;  // null: none written
};

struct DetectorShape {
    const std::string* line;
    std::vector<BlockShape> blocks;
    // Entries that repeat an earlier entry of the same detector (same kind and
    // text), where the line's description has such repeats.
    int repeatedEntries;
};

// Two detectors that both test `count` exact model strings; the later one in
// catalog order wins unless a serial pattern guards each shared string.
struct SharedModels {
    const std::string* first;
    const std::string* second;
    int count;
    bool patternGuarded;
};

// Series texts that must be one text: (line, series number) pairs.
struct SharedSeries {
    std::vector<std::pair<const std::string*, int>> members;
};

using Detectors = std::vector<const Detector*>;
using Problems = std::vector<std::string>;

// Entries non-empty, printable ASCII, no a-z, no blank at either end; patterns
// compile; records name only values that the catalog may write.
Problems checkEntries(const Detectors& detectors);
// Every detector with data has a shape row and matches it; no row is left over.
Problems checkShapes(const Detectors& detectors, const std::vector<DetectorShape>& shapes);
// An exact model string belongs to one detector, except the declared pairs.
Problems checkExactModels(const Detectors& detectors, const std::vector<DetectorShape>& shapes,
                          const std::vector<SharedModels>& shared);
// No model prefix or substring holds for another detector's model entry; no
// serial or firmware prefix begins another detector's.
Problems checkPrefixes(const Detectors& detectors);
// Declared shared series texts are equal.
Problems checkSharedSeries(const Detectors& detectors, const std::vector<DetectorShape>& shapes,
                           const std::vector<SharedSeries>& shared);

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
