/*
 * Checks a catalog of product detectors against rules and expected shapes, and returns what it
 * finds as readable messages instead of stopping at the first one. Data runs from a detector to
 * its blocks, and from a block to its entries (the strings to match) and its record (the fields to
 * write). The public checks keep no state between calls, and each starts with its own empty
 * problem list. Run checkEntries first: it tolerates missing products and texts, while later
 * checks dereference them. Checks that take a Notes argument record there which lines they skipped
 * for want of data.
 */
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogLint.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>

#include <boost/regex.hpp>

#include "morv/core/Strings.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

namespace {

using catalog::Block;
using catalog::Entry;

// Block indexes count from 0 in the code but from 1 in messages, so index 0 prints as "block 1".
// The product is dereferenced, so callers must have ruled out a null one.
std::string where(const Detector& detector, size_t block) {
    return *detector.product + " block " + std::to_string(block + 1);
}

// Takes null as well, so a message about a missing text can still be built.
std::string quoted(const char* text) { return text ? "\"" + std::string(text) + "\"" : "(null)"; }

// Entries must be able to equal an upper-cased identity; other texts need only
// be printable.
void checkText(const char* text, const std::string& place, Problems& problems, bool entry = true) {
    // Null and empty end the check here, because the strlen call and the look at the last
    // character further down need at least one character.
    if (!text || !*text) {
        problems.push_back(place + ": empty text");
        return;
    }
    const size_t length = std::strlen(text);
    for (size_t i = 0; i < length; ++i) {
        // The cast keeps bytes above 0x7F positive. With a signed char they would turn negative
        // and be caught by the wrong half of the range test.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c > 0x7E) {
            problems.push_back(place + ": non-printable byte in " + quoted(text));
            return;
        }
        if (entry && c >= 'a' && c <= 'z') {
            problems.push_back(place + ": lower-case letter in " + quoted(text));
            return;
        }
    }
    // An inner blank is fine; just the first and last characters are tested. The loop above
    // returns on its first finding, so a text yields at most one problem.
    if (entry && (text[0] == ' ' || text[length - 1] == ' ')) {
        problems.push_back(place + ": blank at an end of " + quoted(text));
    }
}

// Boost reports a malformed pattern by throwing from the constructor, so building the object is
// the whole test and the result is thrown away.
bool compiles(const char* pattern) {
    try {
        boost::regex compiled(pattern);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Compares the values behind the pointers, not the addresses. Null stands for "no value" and
// equals nothing but null.
bool sameConstant(const std::string* expected, const std::string* actual) {
    return expected == nullptr ? actual == nullptr : actual != nullptr && *expected == *actual;
}

std::string nameOf(const std::string* constant) { return constant ? *constant : "none"; }

// Gives the first row for a line; checkShapes reports a second one. The pointer leads into the
// caller's vector and is valid as long as that vector is not changed. Null means the line has no
// row.
const DetectorShape* findShape(const std::vector<DetectorShape>& shapes, const std::string& line) {
    for (const DetectorShape& shape : shapes) {
        if (shape.line && *shape.line == line) {
            return &shape;
        }
    }
    return nullptr;
}

// These three kinds all test the model string, so checkPrefixes may compare their texts with one
// another, but not with serial or firmware texts.
bool isModelKind(TestKind kind) {
    return kind == TestKind::modelEquals || kind == TestKind::modelPrefix || kind == TestKind::modelContains;
}

// One entry taken out of the nested tables together with its position. Both indexes count from 0,
// and the text still points at the entry's own characters, so a Use must not outlive the catalog.
struct Use {
    size_t detector;
    size_t block;
    const char* text;
    TestKind kind;
};

// Flattens the catalog in detector, block and entry order. Entries with a null text are left out,
// so users of the list can read the text without a test.
std::vector<Use> usesOf(const Detectors& detectors) {
    std::vector<Use> uses;
    for (size_t d = 0; d < detectors.size(); ++d) {
        for (size_t b = 0; b < detectors[d]->blocks.size(); ++b) {
            for (const Entry& entry : detectors[d]->blocks.begin()[b].entries) {
                if (entry.text) {
                    uses.push_back({d, b, entry.text, entry.kind});
                }
            }
        }
    }
    return uses;
}

// Compares one block with its expected shape. The map belongs to the caller and carries the series
// texts of one detector from block to block, so blocks must be passed in ascending order.
void checkBlockShape(const Detector& detector, size_t index, const BlockShape& shape,
                     std::map<int, std::string>& seriesTexts, Problems& problems) {
    const Block& block = detector.blocks.begin()[index];
    const std::string place = where(detector, index);
    int covered = 0;
    for (const EntryShape& group : shape.entries) {
        int found = 0;
        for (const Entry& entry : block.entries) {
            const int length = entry.text ? static_cast<int>(std::strlen(entry.text)) : 0;
            // The compared length of 6 includes the blank, so a text that merely begins with the
            // same five letters does not count as having the maker's word.
            const bool makerWord = entry.text && std::strncmp(entry.text, "VAXEL ", 6) == 0;
            // An entry belongs to a group when its kind matches and its length lies within both
            // bounds, ends included. With bounds 10-12, lengths 10 and 12 count and 13 does not.
            // The maker's word excludes an entry only where the group asks for its absence.
            if (entry.kind == group.kind && length >= group.minLength && length <= group.maxLength &&
                !(makerWord && group.makerWord == MakerWord::absent)) {
                ++found;
            }
        }
        if (found != group.count) {
            problems.push_back(place + ": " + std::to_string(found) + " entries of a kind with length " +
                               std::to_string(group.minLength) + "-" + std::to_string(group.maxLength) +
                               (group.makerWord == MakerWord::absent ? " without the maker's word" : "") +
                               ", expected " + std::to_string(group.count));
        }
        // Adds the expected count, not the found one, so the total below describes the shape
        // alone. Groups of 3 and 1 against a block of 5 entries give 4, which reveals an entry
        // that no group accounts for.
        covered += group.count;
    }
    if (covered != static_cast<int>(block.entries.size())) {
        problems.push_back(place + ": " + std::to_string(block.entries.size()) + " entries, shape gives " +
                           std::to_string(covered));
    }
    if (shape.serialPattern != (block.serialPattern != nullptr)) {
        problems.push_back(place + ": serial pattern " + (shape.serialPattern ? "missing" : "not expected"));
    }
    // A missing family becomes an empty string here, so it is compared like any other text instead
    // of being dereferenced.
    const std::string family = block.record.family ? block.record.family : "";
    // Series number 0 marks a block that must write the generic family text. Other numbers name a
    // text of the line's own, which must be the same wherever the number comes back.
    if (shape.series == 0) {
        if (family != series_texts::genericFamily) {
            problems.push_back(place + ": family \"" + family + "\" is not the generic family text");
        }
    } else {
        const auto known = seriesTexts.find(shape.series);
        if (known == seriesTexts.end()) {
            // New series numbers must appear in the order 1, 2, 3 and so on. With 1 and 2 known, a
            // first use of 4 is reported as coming before 3. checkDecodedSeries relies on the same
            // numbering by first appearance.
            const int next = seriesTexts.empty() ? 1 : seriesTexts.rbegin()->first + 1;
            if (shape.series != next) {
                problems.push_back(place + ": series text " + std::to_string(shape.series) +
                                   " first used before series text " + std::to_string(next));
            }
            // Stored even when the number came out of order, so later blocks with this number are
            // compared with the text and the order problem is reported once.
            seriesTexts[shape.series] = family;
        } else if (known->second != family) {
            problems.push_back(place + ": series text " + std::to_string(shape.series) + " differs from its " +
                               "first use");
        }
    }
    if (!sameConstant(shape.oem, block.record.oem)) {
        problems.push_back(place + ": OEM " + nameOf(block.record.oem) + ", expected " + nameOf(shape.oem));
    }
    if (shape.configId != (block.record.configId != nullptr)) {
        problems.push_back(place + ": ConfigID " + (shape.configId ? "missing" : "not expected"));
    }
    // The form is tested only when there is a ConfigID to test; one that is missing was already
    // reported by the presence check above.
    if (shape.configIdForm && block.record.configId &&
        !core::strings::regexMatch(block.record.configId, shape.configIdForm)) {
        problems.push_back(place + ": ConfigID " + quoted(block.record.configId) + " is not of the form " +
                           shape.configIdForm);
    }
    if (shape.flag != block.record.flag) {
        problems.push_back(place + ": wrong LSI/MultiComponentDevice flag");
    }
    if (!sameConstant(shape.formFactor, block.record.formFactor)) {
        problems.push_back(place + ": FormFactor " + nameOf(block.record.formFactor) + ", expected " +
                           nameOf(shape.formFactor));
    }
}

}  // namespace

// Checks every block by itself, without the expected shapes. Later checks read products, entry
// texts and family texts without a null test, so the problems found here should be settled before
// their results are used.
Problems checkEntries(const Detectors& detectors) {
    const std::set<std::string> writtenProtocols = {protocols::ATA, protocols::NVME, protocols::SCSI,
                                                    protocols::UART};
    const std::set<std::string> unwrittenFormFactors = {form_factor::AIC, form_factor::EDSFF_1U_Long,
                                                        form_factor::EDSFF_Short, form_factor::SFF};
    Problems problems;
    for (const Detector* detector : detectors) {
        // Nothing more can be said about such a detector, since the place text and the protocol
        // lookup both dereference these pointers.
        if (!detector->product || !detector->protocol) {
            problems.push_back("a detector without product or protocol");
            continue;
        }
        if (*detector->product == products::Sigur || !writtenProtocols.count(*detector->protocol)) {
            problems.push_back(*detector->product + ": product or protocol the catalog never writes");
        }
        for (size_t b = 0; b < detector->blocks.size(); ++b) {
            const Block& block = detector->blocks.begin()[b];
            const std::string place = where(*detector, b);
            if (block.entries.size() == 0) {
                problems.push_back(place + ": no entries");
            }
            for (const Entry& entry : block.entries) {
                checkText(entry.text, place, problems);
            }
            // An empty pattern is reported as well. It is tested first, so the regex library is
            // not asked about it.
            if (block.serialPattern && (!*block.serialPattern || !compiles(block.serialPattern))) {
                problems.push_back(place + ": serial pattern " + quoted(block.serialPattern) + " does not compile");
            }
            if (!block.record.family || !*block.record.family) {
                problems.push_back(place + ": no family text");
            }
            // ConfigIDs are not matched against an upper-cased identity, so false is passed:
            // lower-case letters and outer blanks are allowed, while empty and non-printable texts
            // are still reported.
            if (block.record.configId) {
                checkText(block.record.configId, place + " ConfigID", problems, false);
            }
            if (block.record.formFactor && unwrittenFormFactors.count(*block.record.formFactor)) {
                problems.push_back(place + ": form factor the catalog never writes");
            }
        }
    }
    return problems;
}

// Checks both directions: rows that name no known line or name one twice, then detectors whose
// blocks do not fit their row. A detector without blocks and without a row passes, as a line still
// to be filled.
Problems checkShapes(const Detectors& detectors, const std::vector<DetectorShape>& shapes) {
    Problems problems;
    std::set<std::string> lines;
    for (const Detector* detector : detectors) {
        lines.insert(*detector->product);
    }
    std::set<std::string> shaped;
    for (const DetectorShape& shape : shapes) {
        if (!shape.line || !lines.count(*shape.line)) {
            problems.push_back("shape row for a line without detector: " + nameOf(shape.line));
        } else if (!shaped.insert(*shape.line).second) {
            problems.push_back(*shape.line + ": two shape rows");
        }
    }
    for (const Detector* detector : detectors) {
        const DetectorShape* shape = findShape(shapes, *detector->product);
        if (!shape) {
            if (detector->blocks.size() > 0) {
                problems.push_back(*detector->product + ": has data but no shape row");
            }
            continue;
        }
        // Blocks and shapes are paired by index below, so their numbers must be equal first. With
        // 4 blocks against 5 shapes, one missing block near the front would make all later pairs
        // look wrong.
        if (shape->blocks.size() != detector->blocks.size()) {
            problems.push_back(*detector->product + ": " + std::to_string(detector->blocks.size()) +
                               " blocks, expected " + std::to_string(shape->blocks.size()));
            continue;
        }
        // Created anew for each detector, so series numbers have a meaning within one line only.
        // checkSharedSeries compares texts across lines.
        std::map<int, std::string> seriesTexts;
        std::set<std::string> configIds;
        for (size_t b = 0; b < shape->blocks.size(); ++b) {
            checkBlockShape(*detector, b, shape->blocks[b], seriesTexts, problems);
            if (const char* configId = detector->blocks.begin()[b].record.configId) {
                configIds.insert(configId);
            }
        }
        // A negative expectation turns this check off. Blocks without a ConfigID do not add to the
        // number.
        if (shape->distinctConfigIds >= 0 && static_cast<int>(configIds.size()) != shape->distinctConfigIds) {
            problems.push_back(*detector->product + ": " + std::to_string(configIds.size()) +
                               " different ConfigIDs, expected " + std::to_string(shape->distinctConfigIds));
        }
        std::set<std::string> distinct;
        // Numbers must stand for different texts. If series 1 and 2 hold the same one, the insert
        // fails at 2 and that number is reported. A numbered series that holds the generic text is
        // reported too, since 0 is the number for that.
        for (const auto& series : seriesTexts) {
            if (!distinct.insert(series.second).second || series.second == series_texts::genericFamily) {
                problems.push_back(*detector->product + ": series text " + std::to_string(series.first) +
                                   " repeats another");
            }
        }
    }
    return problems;
}

// Finds exact model strings used more than once. Repeats within a detector are compared with its
// shape row, and strings held by several detectors with the declared pairs.
Problems checkExactModels(const Detectors& detectors, const std::vector<DetectorShape>& shapes,
                          const std::vector<SharedModels>& shared) {
    Problems problems;
    std::map<std::string, std::vector<Use>> byText;
    for (const Use& use : usesOf(detectors)) {
        if (use.kind == TestKind::modelEquals) {
            byText[use.text].push_back(use);
        }
    }
    std::vector<int> repeats(detectors.size(), 0);
    std::vector<int> sharedCounts(shared.size(), 0);
    for (const auto& text : byText) {
        std::map<size_t, int> perDetector;
        for (const Use& use : text.second) {
            ++perDetector[use.detector];
        }
        for (const auto& count : perDetector) {
            // Counts the extra uses only. A string used three times by one detector and once by
            // another adds 2 to the first and 0 to the second.
            repeats[count.first] += count.second - 1;
        }
        if (perDetector.size() == 1) {
            continue;
        }
        // The map is ordered by detector index, so these are the earliest and latest holders in
        // catalog order. A declared pair must name its lines in that order to be recognised.
        const std::string& first = *detectors[perDetector.begin()->first]->product;
        const std::string& second = *detectors[perDetector.rbegin()->first]->product;
        size_t declared = shared.size();
        for (size_t s = 0; s < shared.size(); ++s) {
            if (*shared[s].first == first && *shared[s].second == second) {
                declared = s;
            }
        }
        // A declaration covers exactly two holders, so a string in three detectors is reported
        // even if the outer two are a declared pair. Undeclared strings leave before the count
        // below.
        if (perDetector.size() > 2 || declared == shared.size()) {
            problems.push_back("\"" + text.first + "\" is an exact model of " + first + " and " + second);
            continue;
        }
        ++sharedCounts[declared];
        // A guarded pair may share a model only if the serial number can tell the two apart, so
        // each block that uses the string needs a pattern, in both detectors and for repeats as
        // well.
        if (shared[declared].patternGuarded) {
            for (const Use& use : text.second) {
                if (!detectors[use.detector]->blocks.begin()[use.block].serialPattern) {
                    problems.push_back("\"" + text.first + "\" shared without a serial pattern in " +
                                       where(*detectors[use.detector], use.block));
                }
            }
        }
    }
    for (size_t d = 0; d < detectors.size(); ++d) {
        const DetectorShape* shape = findShape(shapes, *detectors[d]->product);
        // A line without a shape row is allowed no repeats at all.
        const int allowed = shape ? shape->repeatedEntries : 0;
        if (repeats[d] != allowed) {
            problems.push_back(*detectors[d]->product + ": " + std::to_string(repeats[d]) +
                               " repeated exact models, expected " + std::to_string(allowed));
        }
    }
    for (size_t s = 0; s < shared.size(); ++s) {
        bool bothHaveData = true;
        for (const std::string* line : {shared[s].first, shared[s].second}) {
            bool hasData = false;
            for (const Detector* detector : detectors) {
                hasData = hasData || (*detector->product == *line && detector->blocks.size() > 0);
            }
            bothHaveData = bothHaveData && hasData;
        }
        // A pair with an unfilled line cannot reach its count yet, so it is left out until both
        // lines have blocks.
        if (bothHaveData && sharedCounts[s] != shared[s].count) {
            problems.push_back(*shared[s].first + " and " + *shared[s].second + " share " +
                               std::to_string(sharedCounts[s]) + " exact models, expected " +
                               std::to_string(shared[s].count));
        }
    }
    return problems;
}

// Compares every entry with every entry of the other detectors, in both directions, to find
// general entries that also hold for another product's text. Equal exact models are not reported
// here; checkExactModels deals with those.
Problems checkPrefixes(const Detectors& detectors) {
    Problems problems;
    const std::vector<Use> uses = usesOf(detectors);
    for (const Use& general : uses) {
        for (const Use& other : uses) {
            if (general.detector == other.detector) {
                continue;
            }
            bool holds = false;
            // The shorter text has to be the general one. A prefix "AB" holds for another
            // detector's "AB12", but a prefix "AB12" does not hold for "AB". Two equal prefixes
            // are therefore reported twice, once from each side.
            if (general.kind == TestKind::modelPrefix && isModelKind(other.kind)) {
                holds = core::strings::startsWith(other.text, general.text, true);
            } else if (general.kind == TestKind::modelContains && isModelKind(other.kind)) {
                holds = core::strings::contains(other.text, general.text, true);
            } else if (general.kind == other.kind &&
                       (general.kind == TestKind::serialPrefix || general.kind == TestKind::firmwarePrefix)) {
                holds = core::strings::startsWith(other.text, general.text, true);
            }
            if (holds) {
                problems.push_back(where(*detectors[general.detector], general.block) + " entry " +
                                   quoted(general.text) + " holds for " + where(*detectors[other.detector], other.block) +
                                   " entry " + quoted(other.text));
            }
        }
    }
    return problems;
}

// Checks that series of different lines which are declared equal really hold the same text. A
// member is a line and its series number, and the shape row tells which block writes that number.
Problems checkSharedSeries(const Detectors& detectors, const std::vector<DetectorShape>& shapes,
                           const std::vector<SharedSeries>& shared) {
    Problems problems;
    for (const SharedSeries& group : shared) {
        std::map<std::string, std::string> texts;  // member -> text
        for (const auto& member : group.members) {
            const std::string label = *member.first + " series " + std::to_string(member.second);
            const DetectorShape* shape = findShape(shapes, *member.first);
            const Detector* detector = nullptr;
            for (const Detector* candidate : detectors) {
                detector = *candidate->product == *member.first ? candidate : detector;
            }
            if (!detector || !shape || detector->blocks.size() != shape->blocks.size()) {
                continue;  // no data yet, or checkShapes reports it
            }
            bool found = false;
            // The first block with the number is enough, since checkShapes already compares later
            // blocks of the same series with it.
            for (size_t b = 0; b < shape->blocks.size() && !found; ++b) {
                if (shape->blocks[b].series == member.second) {
                    texts[label] = detector->blocks.begin()[b].record.family;
                    found = true;
                }
            }
            if (!found) {
                problems.push_back(label + ": no block writes it");
            }
        }
        for (const auto& text : texts) {
            // The reference is the member whose label sorts first, not the one listed first in the
            // group. One differing reference therefore makes the other members appear in the
            // messages.
            if (text.second != texts.begin()->second) {
                problems.push_back(text.first + " differs from " + texts.begin()->first);
            }
        }
    }
    return problems;
}

namespace {

// A null line finds nothing, so a rule without a line ends up as skipped rather than dereferenced.
const Detector* detectorOf(const Detectors& detectors, const std::string* line) {
    for (const Detector* detector : detectors) {
        if (line && *detector->product == *line) {
            return detector;
        }
    }
    return nullptr;
}

bool hasData(const Detector* detector) { return detector && detector->blocks.size() > 0; }

// The exact model strings of the listed blocks (every block when none is listed).
std::set<std::string> exactModels(const Detector& detector, const std::vector<int>& blocks = {}) {
    std::set<std::string> models;
    for (size_t b = 0; b < detector.blocks.size(); ++b) {
        // Listed block numbers count from 1, hence the b + 1. An empty list selects every block,
        // so it cannot be used to mean "no blocks".
        if (!blocks.empty() && std::find(blocks.begin(), blocks.end(), static_cast<int>(b + 1)) == blocks.end()) {
            continue;
        }
        for (const Entry& entry : detector.blocks.begin()[b].entries) {
            if (entry.kind == TestKind::modelEquals) {
                models.insert(entry.text);
            }
        }
    }
    return models;
}

std::set<std::string> familiesOf(const Detector& detector) {
    std::set<std::string> families;
    for (const Block& block : detector.blocks) {
        families.insert(block.record.family);
    }
    return families;
}

// Notes the lines of a check that have no data yet; true when all have data.
bool allFilled(const Detectors& detectors, std::initializer_list<const std::string*> lines, const std::string& what,
               Notes& skipped) {
    // Stops at the first line without data, so a skipped check leaves one note even when several
    // of its lines are empty.
    for (const std::string* line : lines) {
        if (!hasData(detectorOf(detectors, line))) {
            skipped.push_back(what + ": skipped, " + nameOf(line) + " has no data yet");
            return false;
        }
    }
    return true;
}

const std::string absentField = "<absent>";

// Writes a record over the fields, which must have nine places. Values the record lacks are left
// as they were, so an OEM from an earlier record survives under a later one without OEM. Likewise
// both flag fields can end up "True" after two records.
void layRecord(const Detector& detector, const Block& block, std::vector<std::string>& fields) {
    const catalog::Record& r = block.record;
    fields[0] = "True";
    fields[1] = *detector.product;
    fields[2] = r.family;
    if (r.oem) fields[3] = *r.oem;
    if (r.configId) fields[4] = r.configId;
    if (r.flag == Flag::lsi) fields[5] = "True";
    if (r.flag == Flag::multiComponentDevice) fields[6] = "True";
    fields[7] = *detector.protocol;
    if (r.formFactor) fields[8] = *r.formFactor;
}

// For each exact string, the detectors that hold it (by index) with the first
// block of each that does.
std::map<std::string, std::vector<std::pair<size_t, const Block*>>> exactHolders(const Detectors& detectors) {
    std::map<std::string, std::vector<std::pair<size_t, const Block*>>> holders;
    for (size_t d = 0; d < detectors.size(); ++d) {
        for (const Block& block : detectors[d]->blocks) {
            for (const Entry& entry : block.entries) {
                if (entry.kind != TestKind::modelEquals) {
                    continue;
                }
                auto& list = holders[entry.text];
                // Detectors are visited in ascending order, so looking at the last holder is
                // enough to keep one item per detector. The stored block pointers lead into the
                // catalog, which must outlive the map.
                if (list.empty() || list.back().first != d) {
                    list.push_back({d, &block});
                }
            }
        }
    }
    return holders;
}

std::string lowered(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

std::string fieldsText(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields) {
        text += (text.empty() ? "" : ", ") + field;
    }
    return "{" + text + "}";
}

}  // namespace

// Compares the exact models two lines have in common with a declared count, then checks that these
// models sit in the declared blocks on both sides.
Problems checkOverlaps(const Detectors& detectors, const std::vector<Overlap>& overlaps, Notes& skipped) {
    Problems problems;
    for (const Overlap& overlap : overlaps) {
        const std::string what = nameOf(overlap.first) + " and " + nameOf(overlap.second);
        if (!allFilled(detectors, {overlap.first, overlap.second}, what + " share models", skipped)) {
            continue;
        }
        const Detector& first = *detectorOf(detectors, overlap.first);
        const Detector& second = *detectorOf(detectors, overlap.second);
        std::set<std::string> shared;
        const std::set<std::string> secondModels = exactModels(second);
        for (const std::string& model : exactModels(first)) {
            if (secondModels.count(model)) {
                shared.insert(model);
            }
        }
        if (static_cast<int>(shared.size()) != overlap.count) {
            problems.push_back(what + " share " + std::to_string(shared.size()) + " models, expected " +
                               std::to_string(overlap.count));
        }
        // Lets both lines go through the same tests below. It holds pointers, so nothing is
        // copied.
        const struct {
            const Detector* detector;
            const std::vector<int>* blocks;
        } sides[] = {{&first, &overlap.firstBlocks}, {&second, &overlap.secondBlocks}};
        for (const auto& side : sides) {
            const std::set<std::string> listed = exactModels(*side.detector, *side.blocks);
            for (const std::string& model : shared) {
                if (!listed.count(model)) {
                    problems.push_back(what + ": \"" + model + "\" is shared outside the listed blocks of " +
                                       *side.detector->product);
                }
            }
            // Here the listed blocks may hold nothing but shared models. With A and B shared and
            // A, B and C listed, the test above passes but this one reports the side that holds C.
            if (overlap.wholeBlocks && listed != shared) {
                problems.push_back(what + ": the listed blocks of " + *side.detector->product +
                                   " hold models that are not shared");
            }
        }
    }
    return problems;
}

// Makes up an identity for each entry, asks recordOf for the resulting fields and compares them
// with the fields the catalog predicts. This tests the lookup and the tables together.
Problems checkEntriesReachTheirRecords(const Detectors& detectors, const RecordOf& recordOf) {
    Problems problems;
    const auto holders = exactHolders(detectors);
    for (size_t d = 0; d < detectors.size(); ++d) {
        const Detector& detector = *detectors[d];
        for (size_t b = 0; b < detector.blocks.size(); ++b) {
            const Block& block = detector.blocks.begin()[b];
            if (block.serialPattern) {
                continue;  // the serial number decides too; the line's own tests cover it
            }
            for (const Entry& entry : block.entries) {
                std::string model;
                // Model entries are tried with this fixed serial number and an empty firmware.
                // Serial entries replace it, and firmware entries clear it so that the firmware
                // alone decides.
                std::string serial = "S1234567";
                std::string firmware;
                std::vector<std::string> expected(9, absentField);
                const bool exact = entry.kind == TestKind::modelEquals;
                switch (entry.kind) {
                    case TestKind::modelEquals:
                        // Entries are held in upper case, so a lower-case model also tests that
                        // the lookup ignores case.
                        model = lowered(entry.text);
                        break;
                    case TestKind::modelPrefix:
                    case TestKind::modelContains:
                        // The added letter makes the identity longer than the entry, so a lookup
                        // that wrongly demands equality is noticed. The serial and firmware
                        // prefixes below get it for the same reason.
                        model = std::string(entry.text) + "Q";
                        break;
                    case TestKind::serialPrefix:
                        serial = std::string(entry.text) + "Q";
                        break;
                    case TestKind::firmwarePrefix:
                        serial.clear();
                        firmware = std::string(entry.text) + "Q";
                        break;
                }
                // A string that other detectors hold too ends with every
                // holder's record laid over the earlier ones, in catalog order.
                if (exact) {
                    for (const auto& holder : holders.at(entry.text)) {
                        // For its own detector the block under test is laid, not the holder's
                        // first block, because the string may be repeated in a later block. Other
                        // holders count only if their first block has no serial pattern.
                        if (holder.first == d) {
                            layRecord(detector, block, expected);
                        } else if (!holder.second->serialPattern) {
                            layRecord(*detectors[holder.first], *holder.second, expected);
                        }
                    }
                } else {
                    // Only the entry's own record is expected, so fields added by another detector
                    // that also matched show up as a difference.
                    layRecord(detector, block, expected);
                }
                const std::vector<std::string> actual = recordOf(model, serial, firmware);
                if (actual != expected) {
                    problems.push_back(where(detector, b) + " entry " + quoted(entry.text) + " ends as " +
                                       fieldsText(actual) + ", expected " + fieldsText(expected));
                }
            }
        }
    }
    return problems;
}

// Counts distinct family texts, however many blocks write them. The generic family text counts as
// a common one when both lines write it.
Problems checkSeriesOverlaps(const Detectors& detectors, const std::vector<SeriesOverlap>& overlaps, Notes& skipped) {
    Problems problems;
    for (const SeriesOverlap& overlap : overlaps) {
        const std::string what = nameOf(overlap.first) + " and " + nameOf(overlap.second);
        if (!allFilled(detectors, {overlap.first, overlap.second}, what + " share series texts", skipped)) {
            continue;
        }
        int common = 0;
        const std::set<std::string> second = familiesOf(*detectorOf(detectors, overlap.second));
        for (const std::string& family : familiesOf(*detectorOf(detectors, overlap.first))) {
            common += second.count(family) ? 1 : 0;
        }
        if (common != overlap.count) {
            problems.push_back(what + " have " + std::to_string(common) + " series texts in common, expected " +
                               std::to_string(overlap.count));
        }
    }
    return problems;
}

Problems checkGenericFamilies(const Detectors& detectors, const std::vector<GenericFamilyBlock>& blocks,
                              Notes& skipped) {
    Problems problems;
    for (const GenericFamilyBlock& generic : blocks) {
        if (!allFilled(detectors, {generic.line}, nameOf(generic.line) + " writes the generic family", skipped)) {
            continue;
        }
        const Detector& detector = *detectorOf(detectors, generic.line);
        for (size_t b = 0; b < detector.blocks.size(); ++b) {
            // Block 0 in a rule means every block of the line; other numbers count from 1 and
            // select a single block.
            if ((generic.block == 0 || generic.block == static_cast<int>(b + 1)) &&
                std::string(detector.blocks.begin()[b].record.family) != series_texts::genericFamily) {
                problems.push_back(where(detector, b) + ": family is not the generic family text");
            }
        }
        if (generic.block > static_cast<int>(detector.blocks.size())) {
            problems.push_back(nameOf(generic.line) + " has no block " + std::to_string(generic.block));
        }
    }
    return problems;
}

// Checks that one block repeats another line's entries with a prefix put in front. With prefix "X"
// and an entry "AB1", the block must hold "XAB1" as an exact model. Further models in the block
// are allowed. Block numbers count from 1, so rules must not use 0.
Problems checkBuiltOnEntries(const Detectors& detectors, const std::vector<BuiltOnEntries>& rules, Notes& skipped) {
    Problems problems;
    for (const BuiltOnEntries& rule : rules) {
        const std::string what = nameOf(rule.line) + " block " + std::to_string(rule.block) + " holds " + nameOf(rule.from) +
                                 "'s entries";
        if (!allFilled(detectors, {rule.line, rule.from}, what, skipped)) {
            continue;
        }
        const Detector& line = *detectorOf(detectors, rule.line);
        const Detector& from = *detectorOf(detectors, rule.from);
        if (rule.block > static_cast<int>(line.blocks.size()) || rule.fromBlock > static_cast<int>(from.blocks.size())) {
            problems.push_back(what + ": no such block");
            continue;
        }
        const std::set<std::string> held = exactModels(line, {rule.block});
        for (const Entry& entry : from.blocks.begin()[rule.fromBlock - 1].entries) {
            if (!held.count(rule.prefix + std::string(entry.text))) {
                problems.push_back(what + ": \"" + rule.prefix + entry.text + "\" is missing");
            }
        }
    }
    return problems;
}

// Checks that equal family texts come from one array, so a wording cannot be changed in one place
// and left behind in another.
Problems checkSeriesTextsHeldOnce(const Detectors& detectors) {
    Problems problems;
    std::map<std::string, std::pair<const char*, std::string>> first;  // text -> array, where
    for (const Detector* detector : detectors) {
        for (size_t b = 0; b < detector->blocks.size(); ++b) {
            const char* family = detector->blocks.begin()[b].record.family;
            if (!family) {
                continue;
            }
            // The map compares characters, and emplace leaves an existing item alone, so the first
            // holder remains the reference for the whole catalog.
            const auto known = first.emplace(family, std::make_pair(family, where(*detector, b)));
            // Compares addresses on purpose. A text seen for the first time is its own reference
            // and passes; equal characters at another address are reported.
            if (known.first->second.first != family) {
                problems.push_back(where(*detector, b) + ": \"" + family + "\" is held apart from the text of " +
                                   known.first->second.second);
            }
        }
    }
    return problems;
}

// Checks that the serial-number decoder gives the same series text as the catalog for a sample
// serial number in each row.
Problems checkDecodedSeries(const Detectors& detectors, const std::vector<DecodedSeries>& rows,
                            const FamilyOfSerial& decode, Notes& skipped) {
    Problems problems;
    for (const DecodedSeries& row : rows) {
        const std::string what = nameOf(row.line) + " series " + std::to_string(row.series);
        if (!allFilled(detectors, {row.line}, what + " is decoded from serial numbers", skipped)) {
            continue;
        }
        std::vector<std::string> series;
        for (const Block& block : detectorOf(detectors, row.line)->blocks) {
            const std::string family = block.record.family;
            // Rebuilds the series numbers from the order of first appearance, leaving out the
            // generic text. Blocks with generic, A, B, A give A the number 1 and B the number 2.
            if (family != series_texts::genericFamily &&
                std::find(series.begin(), series.end(), family) == series.end()) {
                series.push_back(family);
            }
        }
        // Must come before the lookup below, which subtracts 1 from the series number to get the
        // index.
        if (row.series < 1 || row.series > static_cast<int>(series.size())) {
            problems.push_back(what + ": no block writes it");
            continue;
        }
        const std::string decoded = decode(row.serialNumber);
        if (decoded != series[row.series - 1]) {
            problems.push_back(what + " is \"" + series[row.series - 1] + "\", the serial-number decoder writes \"" +
                               decoded + "\" for " + row.serialNumber);
        }
    }
    return problems;
}

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
