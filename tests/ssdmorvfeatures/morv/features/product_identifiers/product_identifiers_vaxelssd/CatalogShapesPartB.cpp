#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogShapes.h"

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

namespace {

const std::string* const generic = &oems::Generic;

// A five-digit ConfigID.
const char* const fiveDigits = "[0-9]{5}";

BlockShape withConfigId(BlockShape block, const char* form) {
    block.configId = true;
    block.configIdForm = form;
    return block;
}

// `count` one-entry blocks of one shape.
void repeat(std::vector<BlockShape>& blocks, int count, const BlockShape& block) {
    blocks.insert(blocks.end(), count, block);
}

DetectorShape zomal() {
    // Groups Generic 11, Liros 10, Taken 10, Gisor 10, Rezir 5 + 5; the OEM
    // blocks repeat the ConfigIDs of the Generic ones.
    const auto block = [](EntryShape entry, const std::string* oem) {
        return withConfigId(withLsi({entry}, 1, oem), fiveDigits);
    };
    std::vector<BlockShape> blocks;
    repeat(blocks, 11, block(exact(1, 19), generic));
    repeat(blocks, 10, block(exact(1, 20), &oems::Liros));
    repeat(blocks, 10, block(exact(1, 20), &oems::Taken));
    repeat(blocks, 10, block(exact(1, 29, 30), &oems::Gisor));
    repeat(blocks, 5, block(exact(1, 21), &oems::Rezir));
    repeat(blocks, 5, block(exact(1, 36), &oems::Rezir));
    return {&products::Zomal, blocks, 0, 11};
}

std::vector<DetectorShape> calls25To32() {
    return {
        zomal(),
        // Block 1: model numbers, the 17 with an ending (21 to 25) and four
        // engineering names.
        {&products::Segos,
         {plain({exact(23, 19), exact(17, 21, 25), exact(4, 7, 18)}, 1, generic), plain({exact(1, 20)}, 1, &oems::Laruk),
          plain({exact(1, 20)}, 1, &oems::Kutis),
          withFormFactor({exact(1, 19)}, 2, generic, false, &form_factor::U_2_15mm),
          plain({exact(1, 20)}, 3, &oems::Laruk), plain({exact(1, 20)}, 3, &oems::Kutis)},
         0},
        {&products::Mukik,
         {plain({exact(30, 19), exact(16, 23), exact(5, 7, 18)}, 1, generic),
          plain({exact(1, 19), exact(3, 39)}, 2, generic)},
         0},
        {&products::Mesin,
         {plain({exact(8, 19)}, 1, &oems::Safik), plain({exact(4, 19)}, 1, &oems::Taken),
          plain({prefix(6, 14)}, 1, &oems::Sazir), plain({exact(23, 19), exact(2, 7, 18)}, 1, generic),
          plain({exact(12, 11, 13), exact(1, 17, 19)}, 1, &oems::Liros),
          plain({exact(14, 19), exact(14, 13)}, 1, &oems::Gisor), plain({exact(4, 19), exact(4, 16)}, 1, &oems::Gapal)},
         0},
        // Block 1: two engineering samples and sixteen engineering names.
        {&products::Falon,
         {plain({exact(2, 19), exact(6, 7, 18), exact(10, 20, 64)}, 1, nullptr),
          plain({exact(19, 19), exact(2, 7, 18), exact(1, 20, 64)}, 1, generic),
          plain({exact(1, 19)}, 1, &oems::MICROSOFT)},
         0},
        {&products::Bulal,
         {plain({exact(3, 19)}, 1, generic), plain({exact(3, 19)}, 1, &oems::Gapal),
          plain({exact(3, 19)}, 1, &oems::Taken), plain({exact(3, 19)}, 1, &oems::Gisor)},
         0},
        // Block 1: seven model numbers, five engineering and three branded
        // names; block 5 ends with two OEM strings.
        {&products::Dopin,
         {plain({exact(7, 19), exact(4, 7, 18), exact(4, 20, 64)}, 1, generic), plain({exact(25, 19)}, 2, generic),
          plain({exact(1, 20)}, 2, &oems::Liros), plain({exact(4, 20)}, 2, &oems::Taken),
          plain({exact(4, 20), exact(2, 31, 32)}, 2, &oems::Gisor)},
         0},
        // Forms P (39) and Q (40); block 5: thirteen 11-character and one
        // 13-character OEM model number.
        {&products::Laror,
         {plain({exact(7, 19), exact(63, 39), exact(7, 40)}, 1, &oems::Taken), plain({exact(3, 19)}, 1, &oems::Ninul),
          plain({exact(7, 39)}, 1, &oems::Sazir), plain({exact(11, 19)}, 1, generic),
          plain({exact(13, 11), exact(1, 13)}, 1, &oems::Liros), plain({exact(11, 19), exact(11, 13)}, 1, &oems::Gisor),
          plain({exact(1, 19)}, 1, &oems::Kutis)},
         0},
    };
}

}  // namespace

// Catalog part B.
std::vector<DetectorShape> shapesPartB() {
    std::vector<DetectorShape> shapes;
    for (const auto& group : {calls25To32()}) {
        shapes.insert(shapes.end(), group.begin(), group.end());
    }
    return shapes;
}

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
