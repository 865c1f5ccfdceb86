#pragma once

#include <functional>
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

// Whether a group's entries may begin with the maker's word ("VAXEL ").
enum class MakerWord { either, absent };

// `count` entries of `kind` whose length lies in [minLength, maxLength]. Within
// one block, give entries of one kind either one group or groups whose length
// ranges do not overlap. With MakerWord::absent only entries that do not begin
// with the maker's word count.
struct EntryShape {
    TestKind kind;
    int count;
    int minLength;
    int maxLength;
    MakerWord makerWord = MakerWord::either;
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
    // When set, a regular expression that the block's whole ConfigID matches.
    const char* configIdForm = nullptr;
};

struct DetectorShape {
    const std::string* line;
    std::vector<BlockShape> blocks;
    // Entries that repeat an earlier entry of the same detector (same kind and
    // text), where the line's description has such repeats.
    int repeatedEntries;
    // When not negative, how many different ConfigIDs the blocks write.
    int distinctConfigIds = -1;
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

// ---- Catalog-wide integrity ----

// Model strings that two lines must share: exactly `count` strings of the two
// detectors are equal, all of them within the listed blocks (numbered from 1);
// with `wholeBlocks`, the listed blocks hold no other string.
struct Overlap {
    const std::string* first;
    std::vector<int> firstBlocks;
    const std::string* second;
    std::vector<int> secondBlocks;
    int count;
    bool wholeBlocks;
};

// Two lines that write `count` series texts in common.
struct SeriesOverlap {
    const std::string* first;
    const std::string* second;
    int count;
};

// A line whose block (0: every block) writes the generic family text.
struct GenericFamilyBlock {
    const std::string* line;
    int block;
};

// A block of one line that holds `prefix` + each entry of a block of another.
struct BuiltOnEntries {
    const std::string* line;
    int block;
    const char* prefix;
    const std::string* from;
    int fromBlock;
};

// Why a check, or a part of it, did not run: a table it needs is still empty.
using Notes = std::vector<std::string>;

// The record fields that the catalog leaves for an identity, in the order
// Vaxel, Product, ProductFamily, OEM, ConfigID, LSI, MultiComponentDevice,
// ProductProtocol, FormFactor ("<absent>" for a field not written).
using RecordOf = std::function<std::vector<std::string>(const std::string& model, const std::string& serial,
                                                        const std::string& firmware)>;

Problems checkOverlaps(const Detectors& detectors, const std::vector<Overlap>& overlaps, Notes& skipped);
// Every entry reaches its own block's record through `recordOf`: an exact
// entry in lower case with the serial number "S1234567", a prefix or contains
// entry followed by "Q" (a serial or firmware prefix as that identity). An
// exact string that an earlier detector also holds ends with both records laid
// over each other, the later on top. Blocks guarded by a serial pattern are
// left out.
Problems checkEntriesReachTheirRecords(const Detectors& detectors, const RecordOf& recordOf);
Problems checkSeriesOverlaps(const Detectors& detectors, const std::vector<SeriesOverlap>& overlaps, Notes& skipped);
Problems checkGenericFamilies(const Detectors& detectors, const std::vector<GenericFamilyBlock>& blocks,
                              Notes& skipped);
Problems checkBuiltOnEntries(const Detectors& detectors, const std::vector<BuiltOnEntries>& rules, Notes& skipped);

// A series text that several blocks write is one array: two family texts that
// are equal and held apart could drift apart unnoticed.
Problems checkSeriesTextsHeldOnce(const Detectors& detectors);

// A line's series text N (numbered by first use, the generic family text not
// counted) that the serial-number decoder also writes for this serial number.
struct DecodedSeries {
    const std::string* line;
    int series;
    const char* serialNumber;
};

// The family text that the serial-number decoder writes for a serial number.
using FamilyOfSerial = std::function<std::string(const std::string& serial)>;

Problems checkDecodedSeries(const Detectors& detectors, const std::vector<DecodedSeries>& rows,
                            const FamilyOfSerial& decode, Notes& skipped);

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
