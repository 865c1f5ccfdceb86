#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogShapes.h"

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

namespace {

// Entry groups: exact model strings and model prefixes of a length or a
// length range.
EntryShape exact(int count, int length) { return {TestKind::modelEquals, count, length, length}; }
EntryShape exact(int count, int minLength, int maxLength) {
    return {TestKind::modelEquals, count, minLength, maxLength};
}
EntryShape prefix(int count, int length) { return {TestKind::modelPrefix, count, length, length}; }

BlockShape plain(std::vector<EntryShape> entries, int series, const std::string* oem) {
    return {std::move(entries), false, series, oem, false, Flag::none, nullptr};
}
BlockShape withLsi(std::vector<EntryShape> entries, int series, const std::string* oem) {
    return {std::move(entries), false, series, oem, false, Flag::lsi, nullptr};
}
BlockShape withFormFactor(std::vector<EntryShape> entries, int series, const std::string* oem, bool configId,
                          const std::string* formFactor) {
    return {std::move(entries), false, series, oem, configId, Flag::none, formFactor};
}

const std::string* const generic = &oems::Generic;
const std::string* const none = nullptr;
const std::string* const m2 = &form_factor::M_2;
const std::string* const inch25 = &form_factor::_2_5;

std::vector<DetectorShape> atAndNearThePrefixes() {
    return {
        // Block 4: the generic entries after the maker's word: one of 10
        // characters, twelve of 13, twelve of 14, seven of 15 and one of 21.
        {&products::Kodas,
         {plain({exact(5, 21)}, 1, &oems::Safik), plain({exact(12, 20)}, 1, &oems::Taken),
          plain({prefix(12, 14)}, 1, &oems::Sazir),
          plain({exact(1, 16), exact(12, 19), exact(12, 20), exact(7, 21), exact(1, 27)}, 1, generic),
          plain({exact(14, 11)}, 1, &oems::Liros), plain({exact(32, 14), exact(32, 20)}, 1, &oems::Gisor),
          plain({exact(4, 20)}, 1, &oems::Mever)},
         0},
        {&products::Togok,
         {plain({exact(9, 20)}, 1, &oems::Taken), plain({exact(3, 20)}, 1, &oems::Sazir),
          plain({exact(21, 19)}, 1, generic), plain({exact(10, 11), exact(9, 20)}, 1, &oems::Liros),
          plain({exact(12, 20)}, 1, &oems::Gisor), plain({exact(1, 20)}, 1, &oems::Gapal),
          plain({exact(3, 20)}, 1, &oems::Neser)},
         0},
        {&products::Rolok,
         {withLsi({exact(14, 19)}, 1, generic), withLsi({exact(14, 20)}, 1, &oems::Liros),
          withLsi({exact(14, 20)}, 1, &oems::Taken)},
         0},
    };
}

// Tibin's blocks 2 to 41 hold one model number each; "M" marks an M.2 block,
// "S" a 2.5-inch one, and a 24-character Liros entry carries a word after its
// suffix.
DetectorShape tibin() {
    std::vector<BlockShape> blocks = {
        // Sixteen maker-prefixed model numbers (19 to 21), the codename twice
        // (18 and 19) and five hyphenated part numbers (20).
        plain({exact(1, 18), exact(11, 19), exact(8, 20), exact(3, 21)}, 0, generic)};
    const struct {
        const std::string* oem;
        const char* forms;
        const char* lengths;  // 'a': 19, 'b': 20, 'c': 24, 'd': 30 or 31
    } runs[] = {
        {generic, "SMMMSS", "aaaaaa"},
        {&oems::Liros, "SSMMMSMSMSMSMMSS", "bccccbccbbbcbbbc"},
        {&oems::Taken, "MMSSSSMM", "bbbbbbbb"},
        {&oems::Gisor, "MMSSSSMMSM", "dddddddddd"},
    };
    for (const auto& run : runs) {
        for (size_t i = 0; run.forms[i]; ++i) {
            const char length = run.lengths[i];
            const EntryShape entry = length == 'a'   ? exact(1, 19)
                                     : length == 'b' ? exact(1, 20)
                                     : length == 'c' ? exact(1, 24)
                                                     : exact(1, 30, 31);
            // The first Gisor block writes no ConfigID.
            const bool configId = !(run.oem == &oems::Gisor && i == 0);
            // The line's series text after the generic family text.
            blocks.push_back(withFormFactor({entry}, 1, run.oem, configId, run.forms[i] == 'M' ? m2 : inch25));
        }
    }
    return {&products::Tibin, blocks, 0};
}

std::vector<DetectorShape> wholeModelLines() {
    return {
        tibin(),
        // Block 3: six placeholder names, six two-letter variants and thirty
        // 40-column OEM fields; block 5: the codename alone (17) and with a
        // word (28), maker-prefixed model numbers and engineering strings
        // (19 to 25), and fourteen bare 13-character numbers.
        {&products::Funir,
         {plain({exact(7, 14), exact(7, 20)}, 1, generic), plain({exact(5, 22, 24)}, 2, none),
          plain({exact(6, 15), exact(6, 20, 21), exact(30, 40)}, 2, &oems::Taken),
          plain({exact(9, 20)}, 2, &oems::Ninul),
          plain({exact(14, 13), exact(1, 17), exact(31, 19, 25), exact(1, 28)}, 2, generic),
          plain({exact(7, 13), exact(3, 19, 20)}, 2, &oems::Liros),
          plain({exact(1, 13), exact(8, 14)}, 2, &oems::Gisor), plain({exact(7, 14)}, 2, &oems::Neden),
          plain({exact(7, 20)}, 2, &oems::Mever), plain({exact(7, 13), exact(1, 19)}, 3, generic)},
         0},
        {&products::Vuxol,
         {plain({exact(5, 19, 20)}, 1, generic), plain({exact(9, 11)}, 1, &oems::Liros),
          plain({exact(27, 39), exact(3, 40)}, 1, &oems::Taken), plain({exact(7, 14), exact(7, 20)}, 1, &oems::Gisor),
          plain({exact(4, 20)}, 1, &oems::Mever)},
         0},
    };
}

}  // namespace

// Catalog part C.
std::vector<DetectorShape> shapesPartC() {
    std::vector<DetectorShape> shapes;
    for (const auto& group : {atAndNearThePrefixes(), wholeModelLines()}) {
        shapes.insert(shapes.end(), group.begin(), group.end());
    }
    return shapes;
}

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
