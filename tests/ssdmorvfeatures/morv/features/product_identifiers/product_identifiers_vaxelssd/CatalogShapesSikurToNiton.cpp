#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogShapes.h"

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

namespace sikur_to_niton {

// Model-contains entries of a length.
EntryShape fragment(int count, int length) { return {TestKind::modelContains, count, length, length}; }

BlockShape withMultiComponent(std::vector<EntryShape> entries, int series, const std::string* oem) {
    return {std::move(entries), false, series, oem, false, Flag::multiComponentDevice, nullptr};
}

const std::string* const generic = &oems::Generic;
const std::string* const none = nullptr;
const std::string* const m2 = &form_factor::M_2;
const std::string* const inch25 = &form_factor::_2_5;
const std::string* const u2 = &form_factor::U_2_15mm;

// One model number per block, each block with its OEM, its ConfigID and LSI:
// the base run, then the Neser, Liros, Taken and Gisor runs.
DetectorShape sikur() {
    std::vector<BlockShape> blocks;
    const struct {
        int count;
        const std::string* oem;
        EntryShape entry;
    } runs[] = {
        {27, generic, exact(1, 19)},        {27, &oems::Neser, exact(1, 20)},     {24, &oems::Liros, exact(1, 20)},
        {26, &oems::Taken, exact(1, 20)},   {26, &oems::Gisor, exact(1, 30, 34)},
    };
    for (const auto& run : runs) {
        blocks.insert(blocks.end(), run.count, {{run.entry}, false, 1, run.oem, true, Flag::lsi, nullptr});
    }
    return {&products::Sikur, blocks, 0};
}

std::vector<DetectorShape> atAndNearThePrefixes() {
    return {
        sikur(),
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
        // Block 3: OEM model fields, none with the maker's word.
        {&products::Vuxol,
         {plain({exact(5, 19, 20)}, 1, generic), plain({exact(9, 11)}, 1, &oems::Liros),
          plain({bare(exact(27, 39)), bare(exact(3, 40))}, 1, &oems::Taken), plain({exact(7, 14), exact(7, 20)}, 1, &oems::Gisor),
          plain({exact(4, 20)}, 1, &oems::Mever)},
         0},
    };
}


// One block per model number, each with its own ConfigID and M.2 form, but
// Microsoft's two system-in-package blocks.
DetectorShape dabon() {
    std::vector<BlockShape> blocks;
    const struct {
        int count;
        const std::string* oem;
        EntryShape entry;
        const std::string* formFactor;
    } runs[] = {
        {5, generic, exact(1, 19), m2},        {3, &oems::Liros, exact(1, 20), m2},
        {3, &oems::Liros, exact(1, 24), m2},   {1, &oems::Liros, exact(1, 20), m2},
        {4, &oems::Taken, exact(1, 20), m2},   {10, &oems::Gisor, exact(1, 30, 35), m2},
        {2, &oems::Microsoft, exact(1, 19), &form_factor::SiP},
    };
    for (const auto& run : runs) {
        blocks.insert(blocks.end(), run.count, withFormFactor({run.entry}, 1, run.oem, true, run.formFactor));
    }
    return {&products::Dabon, blocks, 0};
}

// Niton's series text 1 is the generic family text, so its series texts 2 to
// 5 count here as 1 to 4.
DetectorShape niton() {
    std::vector<BlockShape> blocks = {plain({exact(1, 6), exact(2, 9)}, 0, generic)};
    const struct {
        int count;
        int series;
        const std::string* oem;
        EntryShape entry;
        bool configId;
        const std::string* formFactor;
    } runs[] = {
        {6, 1, generic, exact(1, 19), true, none},       {5, 2, generic, exact(1, 19), true, none},
        {2, 3, generic, exact(1, 19), true, none},       {3, 4, generic, exact(2, 19), true, none},
        {1, 4, generic, exact(1, 19), true, m2},         {1, 4, generic, exact(2, 19), true, none},
        {1, 4, generic, exact(1, 19), true, m2},         {2, 4, generic, exact(2, 19), true, none},
        {2, 4, &oems::Liros, exact(2, 20), true, none},  {1, 4, &oems::Liros, exact(1, 24), true, m2},
        {2, 4, &oems::Liros, exact(2, 20), true, none},  {1, 4, &oems::Liros, exact(1, 24), true, m2},
        {1, 4, &oems::Taken, exact(1, 20), false, none}, {6, 4, &oems::Taken, exact(1, 20), true, m2},
        {1, 4, &oems::Gisor, exact(12, 30, 35), false, none},
        {3, 4, &oems::Gisor, exact(2, 30, 35), true, none},
        {2, 4, &oems::Gisor, exact(2, 30, 35), true, m2},
    };
    for (const auto& run : runs) {
        blocks.insert(blocks.end(), run.count, withFormFactor({run.entry}, run.series, run.oem, run.configId, run.formFactor));
    }
    return {&products::Niton, blocks, 0};
}

std::vector<DetectorShape> nvmeAndGukes() {
    std::vector<BlockShape> gukes(5, {{exact(2, 19)}, false, 1, generic, true, Flag::lsi, nullptr});
    return {
        {&products::Kumuk,
         {plain({exact(10, 20)}, 1, &oems::Taken), plain({exact(10, 20)}, 1, &oems::Ninul),
          plain({exact(4, 14)}, 1, &oems::Sazir), plain({exact(12, 19)}, 1, generic),
          plain({exact(7, 11), exact(10, 20)}, 1, &oems::Liros), plain({exact(15, 35, 37)}, 1, &oems::Gisor),
          plain({exact(11, 20)}, 1, &oems::Kutis), plain({exact(4, 20), exact(4, 21)}, 1, &oems::Gapal)},
         0},
        {&products::Gukes, gukes, 0},
        // Block 13: the bare code (13), 63 maker-prefixed codes (19), 35
        // maker-prefixed codes of 12 or 14 to 19 characters (18, 20 to 25) and
        // the codename four times, whose lengths are the line's own (here two
        // of 16 and 17, one of 20 and one of 28).
        {&products::Kakar,
         {withFormFactor({exact(3, 25, 26)}, 1, generic, false, &form_factor::x4_AIC),
          plain({exact(1, 24), fragment(1, 16)}, 2, &oems::Gapal),
          withFormFactor({exact(1, 19)}, 2, generic, false, &form_factor::x8), plain({exact(4, 14)}, 3, &oems::Taken),
          plain({exact(2, 20)}, 3, &oems::Ninul), withFormFactor({exact(4, 19), exact(2, 20)}, 3, generic, false, u2),
          plain({exact(3, 13)}, 3, &oems::Liros), withFormFactor({exact(4, 39)}, 3, &oems::Gisor, false, u2),
          withFormFactor({exact(1, 21), exact(1, 24), fragment(1, 16)}, 3, &oems::Gapal, false, &form_factor::x8),
          withFormFactor({exact(5, 14)}, 4, &oems::Taken, false, &form_factor::E1),
          plain({exact(4, 20)}, 4, &oems::Ninul),
          withFormFactor({exact(1, 21), exact(2, 40)}, 4, &oems::Namul, false, u2),
          plain({exact(1, 13), exact(3, 16, 18), exact(63, 19), exact(35, 20, 25), exact(1, 28)}, 4, generic),
          plain({exact(4, 13)}, 4, &oems::Liros), plain({exact(8, 37)}, 4, &oems::Gisor),
          withFormFactor({exact(1, 20)}, 4, &oems::Microsoft, false, &form_factor::E1)},
         0},
        {&products::Lovul,
         {plain({exact(6, 20)}, 1, &oems::Taken), withMultiComponent({exact(7, 20)}, 1, &oems::Taken),
          plain({exact(3, 19)}, 1, &oems::Vaxel), plain({exact(1, 10)}, 1, generic),
          withMultiComponent({exact(5, 19)}, 1, generic), plain({exact(3, 20)}, 1, &oems::Liros),
          withMultiComponent({exact(5, 20)}, 1, &oems::Liros), plain({exact(6, 33, 35)}, 1, &oems::Gisor),
          withMultiComponent({exact(11, 33, 36)}, 1, &oems::Gisor)},
         0},
        dabon(),
        niton(),
    };
}

}  // namespace sikur_to_niton

// Lines Sikur to Niton (calls 53 to 67).
std::vector<DetectorShape> shapesSikurToNiton() {
    std::vector<DetectorShape> shapes;
    for (const auto& group :
         {sikur_to_niton::atAndNearThePrefixes(), sikur_to_niton::wholeModelLines(), sikur_to_niton::nvmeAndGukes()}) {
        shapes.insert(shapes.end(), group.begin(), group.end());
    }
    return shapes;
}

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
