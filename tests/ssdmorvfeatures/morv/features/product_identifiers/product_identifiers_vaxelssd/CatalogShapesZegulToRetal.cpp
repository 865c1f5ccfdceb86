#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogShapes.h"

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

namespace zegul_to_retal {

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

std::vector<BlockShape> mifas() {
    // 68 blocks, each with its serial pattern, ConfigID and LSI; the Liros and
    // Gisor blocks list the model with the OEM's suffix first.
    const auto guarded = [](std::vector<EntryShape> entries, const std::string* oem) {
        BlockShape block = record(std::move(entries), 1, oem, true, Flag::lsi);
        block.serialPattern = true;
        return block;
    };
    std::vector<BlockShape> blocks(18, guarded({exact(1, 19)}, none));
    blocks.insert(blocks.end(), 16, guarded({exact(1, 20), exact(1, 24)}, &oems::Liros));
    blocks.insert(blocks.end(), 16, guarded({exact(1, 20)}, &oems::Taken));
    blocks.insert(blocks.end(), 18, guarded({exact(1, 31, 34), exact(1, 35, 38)}, &oems::Gisor));
    return blocks;
}

std::vector<BlockShape> sogur() {
    const auto sogurRecord = [](std::vector<EntryShape> entries, const std::string* oem) {
        return record(std::move(entries), 0, oem, true, Flag::multiComponentDevice, &form_factor::M_2);
    };
    std::vector<BlockShape> blocks(2, sogurRecord({exact(1, 19)}, &oems::Generic));
    // The code alone, behind the maker's word and behind the protocol's too.
    blocks.push_back(sogurRecord({exact(1, 13), exact(1, 19), exact(1, 24)}, &oems::Generic));
    blocks.insert(blocks.end(), 3, sogurRecord({exact(1, 20)}, &oems::Liros));
    blocks.insert(blocks.end(), 3, sogurRecord({exact(1, 14), exact(2, 20), exact(1, 25)}, &oems::Taken));
    // Series code, model code, protocol, maker and capacity.
    blocks.insert(blocks.end(), 3, sogurRecord({exact(1, 32, 34)}, &oems::Gisor));
    return blocks;
}

std::vector<DetectorShape> mifasAndLaterLines() {
    return {
        {&products::Mifas, mifas(), 30},
        {&products::Sogur, sogur(), 0},
        {&products::Golvu,
         std::vector<BlockShape>(5, record({exact(1, 19)}, 1, &oems::Generic, true, Flag::none, &form_factor::M_2)), 0},
        // Block 1: four model numbers, ten with a sample suffix (24, 25), six
        // with a revision after it (29, 30), and five engineering names.
        {&products::Fatan,
         {record({exact(4, 19), exact(3, 24), exact(7, 25), exact(3, 29), exact(3, 30), exact(1, 32), exact(1, 33),
                  exact(1, 40), exact(1, 43), exact(1, 44)},
                 1, &oems::Generic),
          record({exact(1, 20)}, 1, &oems::Kutis), record({exact(3, 20)}, 1, &oems::Microsoft),
          record({exact(3, 19)}, 2, &oems::Generic, false, Flag::none, &form_factor::Zarlen),
          record({exact(2, 20)}, 2, &oems::Microsoft, false, Flag::none, &form_factor::Zarlen),
          record({exact(8, 19)}, 3, &oems::Generic, false, Flag::none, &form_factor::Zarlen),
          record({exact(1, 20)}, 3, &oems::Kutis),
          record({exact(5, 20)}, 3, &oems::Microsoft, false, Flag::none, &form_factor::Zarlen)},
         0},
        {&products::Vepan,
         {record({exact(4, 20)}, 1, &oems::Generic, false, Flag::multiComponentDevice),
          record({exact(3, 21)}, 1, &oems::Liros, false, Flag::multiComponentDevice),
          record({exact(6, 21)}, 1, &oems::Taken, false, Flag::multiComponentDevice),
          record({exact(3, 34)}, 1, &oems::Gisor, false, Flag::multiComponentDevice)},
         0},
        // Blocks 3 and 4: the long forms of blocks 1 and 2.
        {&products::Retal,
         {record({exact(1, 19)}, 0, &oems::Generic, true, Flag::lsi), record({exact(2, 19)}, 0, &oems::Generic, true, Flag::lsi),
          record({exact(1, 38)}, 0, &oems::Gisor, true, Flag::lsi), record({exact(2, 38)}, 0, &oems::Gisor, true, Flag::lsi)},
         0},
    };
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

}  // namespace zegul_to_retal

// Lines Zegul to Retal (calls 68 to 86).
std::vector<DetectorShape> shapesZegulToRetal() {
    std::vector<DetectorShape> shapes = zegul_to_retal::modelAndSerialLines();
    for (const DetectorShape& shape : zegul_to_retal::mifasAndLaterLines()) {
        shapes.push_back(shape);
    }
    return shapes;
}

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
