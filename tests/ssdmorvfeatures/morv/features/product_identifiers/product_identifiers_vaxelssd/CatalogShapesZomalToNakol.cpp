#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogShapes.h"

#include <utility>

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

namespace zomal_to_nakol {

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

// One block per model number, each with a ConfigID of the form and the form
// factor given.
std::vector<BlockShape> oneModelEach(const char* form, std::vector<const std::string*> formFactors) {
    std::vector<BlockShape> blocks;
    for (const std::string* formFactor : formFactors) {
        blocks.push_back(withConfigId(withFormFactor({exact(1, 19)}, 1, generic, false, formFactor), form));
    }
    return blocks;
}

std::vector<DetectorShape> calls33To46() {
    const std::string* const m2 = &form_factor::M_2;
    const std::string* const inch = &form_factor::_2_5;
    std::vector<BlockShape> dudul;
    repeat(dudul, 5, withConfigId(withLsi({exact(1, 30), exact(1, 19)}, 1, &oems::Gisor), fiveDigits));
    return {
        // Block 2: three model numbers and eight underscore variants of two.
        {&products::Dolis,
         {plain({exact(1, 7, 18), exact(37, 19)}, 1, generic), plain({exact(3, 19), exact(8, 20, 64)}, 1, nullptr),
          plain({exact(5, 19)}, 2, generic)},
         0},
        // Code, "_" and three digits of capacity.
        {&products::Fotek, oneModelEach("[A-Z0-9]{4}_[0-9]{3}", {inch, m2, m2, inch}), 0, 4},
        // Block 2: the name alone (11), its boot-loader form (22), six model
        // numbers with a development suffix (23) and seventeen without.
        {&products::Futes,
         {plain({exact(5, 19)}, 1, generic),
          plain({exact(1, 7, 18), exact(1, 20, 22), exact(6, 23), exact(17, 19)}, 2, generic),
          withFormFactor({exact(1, 20)}, 2, &oems::Kutis, false, &form_factor::M_2_110mm)},
         0},
        {&products::Tugul,
         {plain({exact(3, 19)}, 1, generic), plain({exact(3, 21), exact(3, 11)}, 1, &oems::Liros),
          plain({exact(2, 20)}, 1, &oems::Taken), plain({exact(1, 20), exact(1, 14)}, 1, &oems::Gisor),
          plain({exact(3, 40)}, 1, &oems::Namul)},
         0},
        // Block 2: two engineering names up to 17, the boot-loader one, six
        // 18-character samples and the model numbers.
        {&products::Raful,
         {plain({exact(8, 7, 64)}, 0, nullptr),
          withFormFactor({exact(2, 7, 17), exact(1, 20, 64), exact(6, 18), exact(36, 19)}, 0, generic, false,
                         &form_factor::SFF_7mm)},
         0},
        {&products::Dudul, dudul, 0, 5},
        {&products::Fiven,
         {plain({exact(7, 19), exact(7, 13)}, 1, generic), plain({exact(10, 20)}, 1, &oems::Mever),
          plain({exact(2, 20)}, 1, &oems::Ninul), plain({exact(5, 14)}, 1, &oems::Gisor),
          plain({exact(1, 13), exact(5, 19)}, 2, generic)},
         0},
        // Code, "_" and the capacity without leading zeros.
        {&products::Voves, oneModelEach("[A-Z0-9]{4}_[1-9][0-9]*", {m2, m2, inch, m2, inch, inch, m2}), 0, 7},
        // Group B's model numbers fit the 16 characters of a SCSI model field.
        {&products::Vebak,
         {plain({exact(2, 7, 64), serial(27, 7)}, 0, nullptr), plain({serial(5, 6), exact(10, 1, 16)}, 0, &oems::Gapal)},
         0},
        {&products::Vivok, {plain({exact(10, 7, 64)}, 0, nullptr), plain({exact(2, 7, 64)}, 0, generic)}, 0},
        // Block 4: the two model numbers maker-prefixed, as OEM strings and as
        // bare prefixes.
        {&products::Letus,
         {plain({exact(4, 19)}, 1, generic), plain({exact(2, 19), exact(2, 11)}, 1, &oems::Liros),
          plain({exact(1, 19)}, 1, &oems::Kutis), plain({exact(2, 20), exact(2, 40), prefix(2, 14)}, 1, &oems::Sazir)},
         0},
        {&products::Vupin,
         {plain({exact(13, 19)}, 1, generic), plain({exact(2, 19)}, 1, &oems::Gapal),
          plain({exact(4, 19)}, 1, &oems::Gubas), plain({exact(3, 19)}, 1, &oems::Gisor)},
         0},
        {&products::Zemra, {plain({exact(3, 7, 64)}, 0, nullptr), plain({exact(1, 11)}, 0, generic)}, 0},
    };
}

// A ConfigID of a four-character code (variant letter, OEM digit, common
// letter, form letter), "_" and the capacity in GB without leading zeros.
const char* const codeAndCapacity = "[A-Za-z][0-9][A-Z][A-Z]_[1-9][0-9]{1,3}";

BlockShape withCode(std::vector<EntryShape> entries, const std::string* oem, const std::string* formFactor) {
    return withConfigId(withFormFactor(std::move(entries), 1, oem, false, formFactor), codeAndCapacity);
}

DetectorShape fodir() {
    // Each OEM group lists its 2.5-inch models, then its M.2 ones, by
    // capacity; Liros and Gisor give each capacity a plain and a
    // self-encrypting string.
    std::vector<BlockShape> blocks;
    for (const std::string* formFactor : {&form_factor::_2_5, &form_factor::M_2}) {
        repeat(blocks, 7, withCode({exact(1, 19)}, generic, formFactor));
    }
    for (const std::string* formFactor : {&form_factor::_2_5, &form_factor::M_2}) {
        for (int capacity = 0; capacity < 7; ++capacity) {
            blocks.push_back(withCode({exact(1, 20)}, &oems::Liros, formFactor));
            blocks.push_back(withCode({exact(1, 24)}, &oems::Liros, formFactor));
        }
    }
    for (const std::string* formFactor : {&form_factor::_2_5, &form_factor::M_2}) {
        repeat(blocks, 7, withCode({exact(1, 20)}, &oems::Taken, formFactor));
    }
    for (const std::string* formFactor : {&form_factor::_2_5, &form_factor::M_2}) {
        for (int capacity = 0; capacity < 7; ++capacity) {
            blocks.push_back(withCode({exact(1, 29, 31)}, &oems::Gisor, formFactor));
            blocks.push_back(withCode({exact(1, 33, 35)}, &oems::Gisor, formFactor));
        }
    }
    return {&products::Fodir, blocks, 0, 84};
}

DetectorShape bifon() {
    std::vector<BlockShape> blocks;
    for (const auto& form : std::vector<std::pair<EntryShape, const std::string*>>{
             {exact(1, 19), generic}, {exact(1, 20), &oems::Liros}, {exact(1, 20), &oems::Taken},
             {exact(1, 30), &oems::Gisor}}) {
        repeat(blocks, 2, withConfigId(withLsi({form.first}, 1, form.second), fiveDigits));
    }
    return {&products::Bifon, blocks, 0, 2};
}

DetectorShape pakwe() {
    const std::string* const m2 = &form_factor::M_2;
    const std::string* const inch = &form_factor::_2_5;
    std::vector<BlockShape> blocks;
    for (const std::string* formFactor : {m2, m2, inch, inch, inch, inch, m2, inch, inch}) {
        blocks.push_back(withCode({exact(1, 19)}, generic, formFactor));
    }
    // Blocks 4 and 9: terabyte models, a four-digit capacity.
    blocks[3].configIdForm = blocks[8].configIdForm = "[a-z][0-9][A-Z][A-Z]_[1-9][0-9]{3}";
    return {&products::Pakwe, blocks, 0, 9};
}

DetectorShape pikin() {
    const std::string* const m2 = &form_factor::M_2;
    const std::string* const inch = &form_factor::_2_5;
    const std::string* const gisor = &oems::Gisor;
    return {&products::Pikin,
            {withCode({exact(1, 19)}, generic, m2), withCode({exact(1, 19)}, generic, m2),
             withCode({exact(1, 19)}, generic, inch), withCode({exact(1, 19)}, generic, inch),
             withCode({exact(1, 20)}, &oems::Liros, m2), withCode({exact(1, 20)}, &oems::Taken, inch),
             withCode({exact(1, 20)}, &oems::Taken, m2), withCode({exact(1, 20)}, &oems::Taken, inch),
             withCode({exact(1, 20)}, &oems::Taken, m2), withCode({exact(1, 34)}, gisor, m2),
             withCode({exact(1, 30)}, gisor, m2), withCode({exact(1, 30)}, gisor, m2),
             withCode({exact(1, 30)}, gisor, inch), withCode({exact(1, 30)}, gisor, inch),
             withCode({exact(1, 34)}, gisor, m2)},
            0,
            15};
}

std::vector<DetectorShape> calls47To52() {
    const std::string* const liros = &oems::Liros;
    const std::string* const taken = &oems::Taken;
    return {
        fodir(),
        bifon(),
        pakwe(),
        pikin(),
        // Model numbers with a two-letter variant suffix.
        {&products::Nakol,
         {plain({exact(9, 21)}, 1, generic), plain({exact(2, 21)}, 1, liros), plain({exact(2, 21)}, 1, taken),
          plain({exact(4, 21)}, 1, &oems::Gisor), plain({exact(6, 21)}, 2, generic), plain({exact(2, 21)}, 2, liros),
          plain({exact(3, 21)}, 3, generic), plain({exact(2, 21)}, 3, liros), plain({exact(3, 21)}, 3, taken)},
         0},
    };
}

}  // namespace zomal_to_nakol

// Lines Zomal to Nakol (calls 25 to 52).
std::vector<DetectorShape> shapesZomalToNakol() {
    std::vector<DetectorShape> shapes;
    for (const auto& group :
         {zomal_to_nakol::calls25To32(), zomal_to_nakol::calls33To46(), zomal_to_nakol::calls47To52()}) {
        shapes.insert(shapes.end(), group.begin(), group.end());
    }
    return shapes;
}

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
