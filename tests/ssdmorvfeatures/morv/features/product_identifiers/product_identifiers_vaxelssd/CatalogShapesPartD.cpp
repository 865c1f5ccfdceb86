#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogShapes.h"

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

namespace {

// Entry groups: exact model strings and serial prefixes of a length or a
// length range.
EntryShape exact(int count, int length) { return {TestKind::modelEquals, count, length, length}; }
EntryShape exact(int count, int minLength, int maxLength) {
    return {TestKind::modelEquals, count, minLength, maxLength};
}
EntryShape serial(int count, int length) { return {TestKind::serialPrefix, count, length, length}; }

// A record of series N (0: the generic family text), the OEM, and the optional
// ConfigID, flag and form factor.
BlockShape record(std::vector<EntryShape> entries, int series, const std::string* oem, bool configId = false,
                  Flag flag = Flag::none, const std::string* formFactor = nullptr) {
    return {std::move(entries), false, series, oem, configId, flag, formFactor};
}

const std::string* const none = nullptr;

std::vector<BlockShape> ropur() {
    // The form factor of blocks 1 to 15, in order.
    const std::string* const formFactors[] = {
        &form_factor::_2_5, &form_factor::M_2,  &form_factor::M_2, &form_factor::M_2,  &form_factor::_2_5,
        &form_factor::_2_5, &form_factor::M_2,  &form_factor::M_2, &form_factor::_2_5, &form_factor::M_2,
        &form_factor::_2_5, &form_factor::_2_5, &form_factor::M_2, &form_factor::_2_5, &form_factor::M_2,
    };
    std::vector<BlockShape> blocks;
    for (const std::string* formFactor : formFactors) {
        blocks.push_back(record({exact(1, 19)}, 1, &oems::Generic, true, Flag::none, formFactor));
    }
    return blocks;
}

std::vector<BlockShape> kinik() {
    std::vector<BlockShape> blocks = {
        // Two controller names and nine model numbers.
        record({exact(1, 8), exact(1, 9), exact(9, 19)}, 1, &oems::Generic)};
    blocks.insert(blocks.end(), 3, record({exact(1, 19)}, 1, &oems::Generic, true, Flag::none, &form_factor::SiP));
    blocks.insert(blocks.end(), 3, record({exact(1, 20)}, 1, &oems::Microsoft, true, Flag::none, &form_factor::SiP));
    // Gisor's own 35-character model names.
    blocks.insert(blocks.end(), 3, record({exact(1, 35)}, 1, &oems::Gisor, true, Flag::none, &form_factor::SiP));
    return blocks;
}

std::vector<DetectorShape> modelAndSerialLines() {
    std::vector<BlockShape> nisis = {record({exact(3, 19)}, 1, &oems::Generic, false, Flag::lsi)};
    nisis.insert(nisis.end(), 3, record({exact(1, 20)}, 1, &oems::Taken, true, Flag::lsi));
    return {
        {&products::Zegul,
         {record({exact(2, 19)}, 1, &oems::Generic), record({exact(2, 20)}, 1, &oems::Liros),
          record({exact(2, 20)}, 1, &oems::Taken)},
         0},
        {&products::Nisis, nisis, 0},
        // Engineering names; block 2 also holds two bare model codes.
        {&products::Pikor,
         {record({exact(11, 21, 34)}, 0, none), record({exact(5, 21, 30), exact(2, 13)}, 0, &oems::Generic)}, 0},
        {&products::Zugun, {record({serial(56, 3)}, 1, none), record({serial(3, 6)}, 1, &oems::Gapal)}, 0},
        {&products::Ropur, ropur(), 0},
        // Block 2: the code with Gapal's letter, with and without the maker's
        // word, and Gapal's two part references.
        {&products::Zozal,
         {record({exact(4, 19), exact(3, 21)}, 1, &oems::Generic, false, Flag::none, &form_factor::x8_AIC),
          record({exact(1, 14), exact(1, 20), exact(2, 24)}, 1, &oems::Gapal, false, Flag::none, &form_factor::x8_AIC)},
         0},
        {&products::Kinik, kinik(), 0},
        {&products::Vital,
         {record({exact(4, 40)}, 1, &oems::Gisor), record({exact(2, 20)}, 2, &oems::Generic),
          // 18 and 10 model numbers, and the maker's word with one ten-letter word.
          record({exact(1, 16), exact(18, 19), exact(10, 20)}, 3, &oems::Generic),
          // Seven model numbers, three of them bare, and seven of Liros's own.
          record({exact(4, 13), exact(3, 14), exact(3, 16), exact(7, 20)}, 3, &oems::Liros),
          record({exact(5, 14), exact(6, 20)}, 3, &oems::Taken), record({exact(4, 20)}, 3, &oems::Ninul),
          record({exact(3, 14), exact(3, 20)}, 3, &oems::Gisor), record({exact(1, 19)}, 4, &oems::Generic)},
         0},
    };
}

}  // namespace

// Catalog part D.
std::vector<DetectorShape> shapesPartD() {
    return modelAndSerialLines();
}

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
