/*
 * Builds the expected shape of the catalog rules for the lines Zosos to Posos: how many test
 * strings of which lengths a rule holds, and its series, OEM, form factor, ConfigID and flag.
 * Entry helpers such as exact() and firmware() make the entries, block() wraps them into one rule,
 * and four group functions collect the rules of each product into a DetectorShape.
 * shapesZososToPosos() joins the groups. A rule's number is its position in its product's list, so
 * blocks must be listed or appended in rule order. OEMs and form factors are passed as pointers to
 * shared constants, with null where none is expected.
 */
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogShapes.h"

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

// Named, so that these helpers never meet another file's in one translation
// unit.
namespace zosos_to_posos_shapes {

// Lengths of the model strings of these lines: "VAXEL " + a 13-character part
// number is 19, with an OEM letter 20; customer forms are a 14-character part
// number, seven blanks and an 18-character customer number (39).

// Model-contains and firmware-prefix entries of a length.
EntryShape contains(int count, int length) { return {TestKind::modelContains, count, length, length}; }
// Sets the lower and the upper bound to the same length, as contains() does, so an entry stands
// for one exact length: firmware(1, 4) is one prefix of four characters. The blocks that use it,
// in Bofan and Daran, name no OEM.
EntryShape firmware(int count, int length) { return {TestKind::firmwarePrefix, count, length, length}; }

// Makes one rule's shape. The defaults cover the plain case of no form factor, no ConfigID and no
// flag. A caller that needs only a later argument must still spell out the earlier ones, as in
// "nullptr, false, mcd".
BlockShape block(std::vector<EntryShape> entries, int series, const std::string* oem,
                 const std::string* formFactor = nullptr, bool configId = false, Flag flag = Flag::none) {
    // The fields are filled by position, and their order is not that of the parameters: the form
    // factor is the fourth argument but the last field. The second field is fixed to false because
    // block() has no parameter for it.
    return {std::move(entries), false, series, oem, configId, flag, formFactor};
}

// A null OEM is not the same as generic below: null means that the rule names no OEM, while
// generic expects the OEM constant Generic.
const std::string* const none = nullptr;
const std::string* const generic = &oems::Generic;

// A line whose every rule is one model number with its own ConfigID.
std::vector<BlockShape> oneModelEach(int rules, const std::string* formFactor) {
    // The vector is filled with copies of one block, so this suits only lines whose rules agree in
    // form factor as well as in length. Goval mixes form factors and OEMs and therefore builds its
    // list in a loop.
    return std::vector<BlockShape>(rules, block({exact(1, 19)}, 1, generic, formFactor, true));
}

// Lines of exact lists only: Zosos, Nevun, Vozik, Dapul, Zunen, Fenin,
// Fazos, Goval.
std::vector<DetectorShape> exactLines() {
    // This is a different constant from form_factor::_2_5, which Nevun and Goval use below. Keep
    // the two apart when copying rows between lines.
    const std::string* const in25 = &form_factor::_2_5in;
    const std::string* const u2 = &form_factor::U_2_15mm;
    return {
        {&products::Zosos,
         {block({exact(3, 12, 40)}, 1, none),
          block({exact(8, 15), exact(1, 19)}, 1, generic, &form_factor::x4_AIC),
          block({exact(1, 19), exact(2, 21)}, 1, &oems::Bodun)},
         0},
        {&products::Nevun, oneModelEach(4, &form_factor::_2_5), 0},
        {&products::Vozik,
         {block({exact(4, 19), exact(4, 13)}, 1, generic),
          block({exact(6, 39)}, 2, &oems::Taken, in25),
          block({exact(6, 20), exact(4, 14)}, 2, &oems::Ninul),
          block({exact(6, 19)}, 2, generic, in25),
          block({exact(1, 20), exact(5, 13)}, 2, &oems::Liros, in25),
          block({exact(6, 20), exact(6, 14)}, 2, &oems::Gisor, in25),
          block({exact(6, 20), exact(6, 14)}, 2, &oems::Mever, in25),
          block({exact(5, 20)}, 3, &oems::Liros, in25),
          block({exact(6, 20)}, 3, &oems::Taken, in25),
          block({exact(6, 20), exact(16, 39), exact(1, 36)}, 4, &oems::Taken, in25),
          block({exact(10, 20), exact(5, 14)}, 4, &oems::Ninul, &form_factor::M2),
          // Line identities around the part numbers' length, sample
          // identities ("VAXEL " + tag + "_" + part number) above it.
          block({exact(2, 7, 18), exact(6, 19), exact(2, 20, 25), exact(6, 26, 28)}, 4, generic, in25),
          block({exact(10, 20), exact(8, 13)}, 4, &oems::Liros, &form_factor::M_2),
          block({exact(6, 20), exact(22, 14)}, 4, &oems::Gisor, &form_factor::M_2),
          block({exact(6, 20), exact(6, 14)}, 4, &oems::Mever, in25),
          block({exact(4, 19)}, 5, generic, &form_factor::M_2)},
         0},
        {&products::Dapul,
         {block({exact(8, 19), exact(1, 7, 18), exact(1, 20, 64)}, 1, generic),
          block({exact(3, 11)}, 1, &oems::Liros),
          block({exact(3, 14), exact(3, 20)}, 1, &oems::Gisor)},
         0},
        {&products::Zunen, oneModelEach(5, &form_factor::M_2), 0},
        {&products::Fenin,
         {block({exact(1, 19)}, 1, generic),
          block({exact(6, 13)}, 2, &oems::Liros),
          // Engineering identities, MULE model numbers and two model numbers.
          block({exact(2, 19), exact(4, 20, 23), exact(5, 24), exact(1, 25, 40)}, 3, none),
          block({exact(6, 20), exact(7, 14)}, 3, &oems::Taken, u2),
          block({exact(5, 20)}, 3, &oems::Ninul, u2),
          // The codename alone and with BOOTLOADER, 52 model numbers, 107
          // samples: 50 ending SS1/SS2, 48 ending DEV1/DEV2, 4 of those with
          // one more letter and 5 PERF.
          block({exact(1, 12, 18), exact(52, 19), exact(50, 22), exact(48, 23), exact(9, 24), exact(1, 25, 40)}, 3,
                generic),
          block({exact(14, 13)}, 3, &oems::Liros),
          block({exact(8, 20), exact(4, 39), exact(9, 14)}, 3, &oems::Gisor, u2),
          block({exact(3, 20)}, 3, &oems::Kutis, u2),
          block({exact(2, 24, 25)}, 3, &oems::Gapal, u2),
          block({exact(5, 20), exact(5, 14)}, 4, &oems::Taken, u2),
          block({exact(4, 20)}, 4, &oems::Ninul, u2),
          block({exact(19, 19)}, 4, generic),
          block({exact(7, 13)}, 4, &oems::Liros, u2),
          block({exact(5, 20), exact(5, 39)}, 4, &oems::Gisor),
          block({exact(5, 20)}, 4, &oems::Mever),
          block({exact(2, 20)}, 4, &oems::Kutis),
          block({exact(1, 24, 25)}, 4, &oems::Gapal, u2)},
         0},
        {&products::Fazos, {block({exact(5, 19)}, 1, generic), block({exact(2, 11)}, 1, &oems::Liros)}, 0},
        {&products::Goval,
         [] {
             // Generic rules 1 to 14, Taken 15 to 20 (one letter longer).
             const char* forms = "SSSMSSMSMMMMSSSMMSSM";
             // One letter per rule, in rule order: S selects the 2.5-inch constant, and every
             // other letter falls through to M.2.
             std::vector<BlockShape> blocks;
             // The bound must equal the number of letters in forms, here 20, because rule indexes
             // that string directly.
             for (int rule = 0; rule < 20; ++rule) {
                 // The counter starts at 0 here, so index 14 is rule 15, the first of Taken's six.
                 const bool taken = rule >= 14;
                 // Rule 1 (index 0, S) becomes one 19-character Generic string in 2.5-inch form;
                 // rule 20 (index 19, M) becomes one 20-character Taken string in M.2 form.
                 blocks.push_back(block({exact(1, taken ? 20 : 19)}, 1, taken ? &oems::Taken : generic,
                                        forms[rule] == 'S' ? &form_factor::_2_5 : &form_factor::M_2, true));
             }
             return blocks;
         }(),
         0},
    };
}


// Lines whose OEM variants carry a letter: Zezen, Resir, Meges, Zonun, Lemal, Pitun,
// Viban, Zikok.
std::vector<DetectorShape> oemLetterLines() {
    const std::string* const m2 = &form_factor::M_2;
    const std::string* const m2280 = &form_factor::_2280;
    // These are rules 1 to 3. The loops below count from 1 and append the rest in order: 3 + 3 + 1
    // + 4 + 12 + 4 + 3 gives 30 rules. Inserting or dropping a block shifts the number of each
    // later one, so the loop bounds and the test for rule 26 would have to move with it.
    std::vector<BlockShape> lemal = {
        // Controller defaults and the largest model number; the module
        // identity; the customer string of the largest capacity.
        block({exact(2, 5, 12), exact(1, 19)}, 0, generic),
        block({exact(1, 19)}, 0, generic, nullptr, false, Flag::multiComponentDevice),
        block({exact(1, 28, 34)}, 0, &oems::Gisor),
    };
    // Same string lengths as rule 3, but these three rules also carry the M.2 form factor and a
    // ConfigID.
    for (int rule = 4; rule <= 6; ++rule) {
        lemal.push_back(block({exact(1, 28, 34)}, 0, &oems::Gisor, m2, true));
    }
    // Rule 7 repeats the short 5 to 12 character form of rule 1 for series 1, with one string and
    // no ConfigID.
    lemal.push_back(block({exact(1, 5, 12)}, 1, generic));
    for (int rule = 8; rule <= 11; ++rule) {
        lemal.push_back(block({exact(1, 19)}, 1, generic, m2, true));
    }
    // Rules 12 to 15 are the four Liros ones and 16 to 23 the eight Taken ones; both are one
    // character longer than the Generic model numbers of rules 8 to 11.
    for (int rule = 12; rule <= 23; ++rule) {
        lemal.push_back(block({exact(1, 20)}, 1, rule <= 15 ? &oems::Liros : &oems::Taken, m2, true));
    }
    for (int rule = 24; rule <= 27; ++rule) {
        // Series customer strings; rule 26 also holds its plain customer string.
        std::vector<EntryShape> entries = {exact(1, 33, 40)};
        // The added range of 28 to 32 ends just below the 33 to 40 of the first entry, so a
        // string's length alone tells which of the two it belongs to.
        if (rule == 26) {
            entries.push_back(exact(1, 28, 32));
        }
        lemal.push_back(block(entries, 1, &oems::Gisor, m2, true));
    }
    for (int rule = 28; rule <= 30; ++rule) {
        lemal.push_back(block({exact(1, 20)}, 1, &oems::Microsoft, m2, true));
    }
    std::vector<BlockShape> pitun;
    const std::string* const pitunOems[] = {generic, &oems::Liros, &oems::Taken, &oems::Gisor};
    const std::vector<EntryShape> pitunEntries[] = {{exact(1, 19)}, {exact(2, 24)}, {exact(1, 20)},
                                                    {exact(1, 30), exact(1, 34)}};
    // Each OEM has two consecutive rules, and the integer division picks the row for both: indexes
    // 2 and 3 give row 1, Liros with two 24-character strings. The two arrays must stay in the
    // same order, and the bound must stay at twice their length.
    for (int rule = 0; rule < 8; ++rule) {
        pitun.push_back(block(pitunEntries[rule / 2], 1, pitunOems[rule / 2], nullptr, true, Flag::lsi));
    }
    return {
        {&products::Zezen,
         {block({exact(12, 19)}, 1, generic), block({exact(3, 20)}, 1, &oems::Liros),
          block({exact(10, 20)}, 1, &oems::Taken), block({exact(2, 20), exact(4, 25, 40)}, 1, &oems::Gisor)},
         0},
        {&products::Resir,
         {block({exact(14, 19)}, 1, generic), block({exact(1, 20)}, 1, &oems::Liros, m2280),
          block({exact(1, 20)}, 1, &oems::Taken, m2280),
          block({exact(1, 20), exact(2, 30, 64)}, 1, &oems::Gisor, m2280),
          block({exact(5, 19)}, 2, generic, &form_factor::_2242), block({exact(3, 20)}, 2, &oems::Liros, m2280),
          block({exact(3, 20)}, 2, &oems::Taken, m2280), block({exact(3, 20)}, 2, &oems::Gisor, m2280),
          block({exact(10, 7, 64)}, 3, none), block({exact(7, 19), exact(1, 20)}, 3, generic),
          block({exact(2, 20)}, 3, &oems::Liros), block({exact(2, 20)}, 3, &oems::Taken),
          block({exact(2, 20), exact(1, 21, 40)}, 3, &oems::Gisor)},
         0},
        {&products::Meges, oneModelEach(2, m2), 0},
        {&products::Zonun,
         // Identities without and with BOOTLOADER around the model numbers.
         {block({exact(1, 7, 18), exact(4, 19), exact(2, 20), exact(3, 21, 40)}, 1, generic, m2),
          block({exact(3, 20), exact(3, 14)}, 1, &oems::Taken),
          block({exact(2, 20), exact(2, 23)}, 1, &oems::Kutis), block({exact(5, 20)}, 1, &oems::Microsoft)},
         0},
        {&products::Lemal, lemal, 0},
        {&products::Pitun, pitun, 0},
        {&products::Viban, oneModelEach(2, m2), 0},
        {&products::Zikok, oneModelEach(5, m2), 0},
    };
}

// Lines with firmware prefixes, substrings or the serial pattern: Bofan, Daran, Valus, Basas, Datur.
std::vector<DetectorShape> specialTestLines() {
    const std::string* const in25 = &form_factor::_2_5in;
    std::vector<BlockShape> basas;
    // Ten rules per OEM, in this order. (rule - 1) / 10 turns the 1-based rule into an index: rule
    // 10 gives 0, rule 11 gives 1 and rule 50 gives 4.
    const std::string* const basasOems[] = {generic, &oems::Liros, &oems::Taken, &oems::Rezir, &oems::Gisor};
    for (int rule = 1; rule <= 50; ++rule) {
        std::vector<EntryShape> entries;
        switch ((rule - 1) / 10) {
            case 0: entries = {exact(1, 19)}; break;
            // REF and RSED forms; one base model's are a character shorter.
            case 1: entries = {exact(2, 23, 25)}; break;
            case 2: entries = {exact(1, 20)}; break;
            case 3:
                entries = {exact(1, 21)};
                // The third to seventh of Rezir's ten rules, 31 to 40, also hold a 36-character
                // form.
                if (rule >= 33 && rule <= 37) {
                    entries.push_back(exact(1, 36));
                }
                break;
            // Reached by rules 41 to 50, Gisor's. A bound above 50 would also land here, but would
            // then read past the end of basasOems, so a sixth OEM needs an array element as well
            // as a case.
            default: entries = {exact(1, 29, 30), exact(1, 33, 34)}; break;
        }
        BlockShape shape = block(entries, 1, basasOems[(rule - 1) / 10], nullptr, true, Flag::lsi);
        // Set on the finished block, since block() takes no argument for the serial pattern.
        shape.serialPattern = true;
        basas.push_back(shape);
    }
    return {
        {&products::Bofan,
         {block({prefix(2, 19)}, 1, generic), block({firmware(1, 2)}, 1, none), block({prefix(2, 19)}, 2, generic)},
         0},
        {&products::Daran,
         {block({firmware(1, 4)}, 1, none), block({exact(8, 20)}, 1, &oems::Taken),
          block({exact(10, 20)}, 1, &oems::Ninul), block({exact(1, 20)}, 1, &oems::Sazir),
          block({exact(1, 20), exact(2, 40)}, 1, &oems::Namul),
          // The short model number, the identity, 37 model numbers and the
          // identity with BOOTLOADER.
          block({exact(1, 13), exact(1, 14, 18), exact(37, 19), exact(1, 20, 40)}, 1, generic),
          block({exact(8, 20), exact(6, 11)}, 1, &oems::Liros),
          block({exact(6, 20), exact(12, 30, 40)}, 1, &oems::Gisor), block({exact(8, 20)}, 1, &oems::Mever),
          block({exact(10, 20)}, 1, &oems::Kutis)},
         0},
        {&products::Valus, {block({exact(1, 7, 64)}, 0, none), block({exact(2, 7, 64), prefix(30, 14)}, 0, generic)}, 0},
        {&products::Basas, basas, 0},
        {&products::Datur,
         {block({exact(15, 14), exact(1, 20), contains(17, 14)}, 1, &oems::Taken, in25),
          block({exact(4, 14)}, 1, &oems::Ninul, in25), block({exact(1, 39)}, 1, &oems::Namul),
          block({exact(6, 19)}, 1, generic), block({exact(6, 13), exact(1, 12)}, 1, &oems::Liros, in25),
          block({exact(6, 14)}, 1, &oems::Gisor), block({exact(5, 20)}, 1, &oems::Mever, in25),
          block({exact(6, 7, 64)}, 2, none),
          block({exact(18, 14), exact(2, 20), contains(17, 14)}, 2, &oems::Taken, in25),
          block({exact(9, 14)}, 2, &oems::Ninul, &form_factor::M_2_2080),
          block({exact(1, 14), exact(1, 20)}, 2, &oems::Namul),
          // Model numbers; identities and tagged forms around them.
          block({exact(3, 7, 18), exact(12, 19), exact(3, 20, 30)}, 2, generic, in25),
          block({exact(6, 13)}, 2, &oems::Liros), block({exact(6, 14)}, 2, &oems::Gisor),
          block({exact(7, 20)}, 2, &oems::Mever, in25)},
         0},
    };
}

// The last lines of the catalog: Vitis, Vogak, Zibuk, Posos.
std::vector<DetectorShape> lastLines() {
    const std::string* const m2280 = &form_factor::_2280;
    const std::string* const mm7 = &form_factor::_7mm;
    const Flag mcd = Flag::multiComponentDevice;
    // Rule 1 stands apart from the models. After it come 25 Generic rules (2 to 26), 25 Liros (27
    // to 51), 23 Taken (52 to 74) and 24 Gisor (75 to 98), each group in model order.
    std::vector<BlockShape> posos = {block({exact(9, 18, 19)}, 1, generic, nullptr, false, Flag::lsi)};
    // Retail models 1 to 4 have the short code; model 17 (rules 18 and 43)
    // has no Taken and no long form, model 21 no Taken form.
    for (int model = 1; model <= 25; ++model) {
        // The base length from which the other forms are derived: an OEM letter adds 1 and the
        // long form adds 5, so model 1 gives 14, 15 and 19, and model 5 gives 19, 20 and 24.
        const int length = model <= 4 ? 14 : 19;
        std::vector<EntryShape> entries = {exact(1, length)};
        if (model == 17) {
            // For model 17 the form one character longer sits in the Generic rule, so rule 18
            // holds lengths 19 and 20. The Liros loop leaves that form out for the same model.
            entries.push_back(exact(1, length + 1));
        }
        posos.push_back(block(entries, 1, generic, nullptr, true, Flag::lsi));
    }
    for (int model = 1; model <= 25; ++model) {
        const int length = model <= 4 ? 14 : 19;
        std::vector<EntryShape> entries = {exact(1, length + 5)};
        if (model != 17) {
            // Inserted at the front so that the shorter form is listed before the long one: model
            // 1 gives 15 then 19, while model 17 keeps only its 24-character entry.
            entries.insert(entries.begin(), exact(1, length + 1));
        }
        posos.push_back(block(entries, 1, &oems::Liros, nullptr, true, Flag::lsi));
    }
    for (int model = 1; model <= 25; ++model) {
        // A skipped model leaves no empty block, so the rule numbers close up: model 16 is rule
        // 67, model 18 is rule 68 and model 22 is rule 71.
        if (model != 17 && model != 21) {
            posos.push_back(block({exact(1, model <= 4 ? 15 : 20)}, 1, &oems::Taken, nullptr, true, Flag::lsi));
        }
    }
    for (int model = 1; model <= 25; ++model) {
        if (model != 17) {
            // The length range is the same for short and long models, so it does not depend on the
            // base length used above.
            posos.push_back(block({exact(1, 28, 34)}, 1, &oems::Gisor, nullptr, true, Flag::lsi));
        }
    }
    return {
        {&products::Vitis,
         {block({exact(3, 39)}, 1, &oems::Gisor), block({exact(15, 7, 64)}, 2, none),
          block({exact(6, 14)}, 2, &oems::Taken),
          // Identities; model numbers of 12, 13, 14 and 18 characters after
          // the maker's name; short part numbers of 13 and 14.
          block({exact(1, 13), exact(2, 14), exact(1, 15, 17), exact(2, 18), exact(22, 19), exact(2, 20),
                 exact(1, 21, 23), exact(6, 24), exact(1, 25, 40)},
                2, generic),
          block({exact(3, 40)}, 2, &oems::Gisor), block({exact(1, 20), exact(1, 23)}, 2, &oems::Kutis),
          block({exact(3, 24, 25)}, 2, &oems::Gapal)},
         0},
        {&products::Vogak,
         {block({exact(1, 20)}, 1, &oems::Taken), block({exact(8, 7, 40)}, 2, none),
          block({exact(28, 19)}, 2, generic), block({exact(6, 20)}, 2, generic, nullptr, false, mcd),
          block({exact(3, 20)}, 2, &oems::Liros), block({exact(5, 21)}, 2, &oems::Liros, nullptr, false, mcd),
          block({exact(2, 20)}, 2, &oems::Taken, m2280),
          block({exact(7, 21), exact(3, 20)}, 2, &oems::Taken, m2280, false, mcd),
          block({exact(4, 20)}, 2, &oems::Gisor), block({exact(10, 34)}, 2, &oems::Gisor, m2280, false, mcd)},
         0},
        {&products::Zibuk,
         {block({exact(8, 19)}, 1, generic, mm7),
          block({exact(1, 7, 18), exact(6, 19), exact(2, 20), exact(1, 21, 40)}, 2, generic, mm7),
          block({exact(6, 20)}, 2, &oems::Ninul), block({exact(4, 20)}, 2, &oems::Mever),
          block({exact(1, 20)}, 2, &oems::Kutis), block({exact(1, 19)}, 3, generic, mm7)},
         0},
        {&products::Posos, posos, 0},
    };
}

}  // namespace zosos_to_posos_shapes

// Lines Zosos to Posos (calls 87 to 116).
std::vector<DetectorShape> shapesZososToPosos() {
    std::vector<DetectorShape> shapes;
    // The braced list keeps the four temporary vectors alive for the whole loop, and insert()
    // copies their shapes out. The result follows the order of the groups, and within each group
    // the order of its return list.
    for (const auto& group : {zosos_to_posos_shapes::exactLines(), zosos_to_posos_shapes::oemLetterLines(),
                              zosos_to_posos_shapes::specialTestLines(),
                              zosos_to_posos_shapes::lastLines()}) {
        shapes.insert(shapes.end(), group.begin(), group.end());
    }
    return shapes;
}

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
