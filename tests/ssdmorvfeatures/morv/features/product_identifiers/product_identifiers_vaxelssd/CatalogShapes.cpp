/*
 * Joins the per-part lists of expected detector shapes into one and states the relations between
 * product lines: shared model strings, shared series texts, generic family blocks, and entries or
 * series tied to another source. Each function returns a fresh list of constant rows. Several
 * lists describe the same facts from different sides, so a change to a shared series or model
 * usually has to be made in two of them.
 */
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogShapes.h"

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

// Rows keep the order of the parts, and within a part the order of its own list. A part function
// that isn't named in this loop contributes no rows.
std::vector<DetectorShape> catalogShapes() {
    std::vector<DetectorShape> shapes;
    // The braced list lives until the loop ends, so `part` can be a reference while its rows are
    // copied.
    for (const auto& part : {shapesFirstAndSmallLines(), shapesZomalToNakol(), shapesSikurToNiton(), shapesZegulToRetal(), shapesZososToPosos()}) {
        shapes.insert(shapes.end(), part.begin(), part.end());
    }
    return shapes;
}

// The same three pairs, with the same last two values, return in catalogOverlaps, which adds the
// blocks involved. Keep both lists in step.
std::vector<SharedModels> sharedExactModels() {
    return {
        {&products::Falon, &products::Vitis, 1, false},
        {&products::Mifas, &products::Basas, 20, true},
        {&products::Vepan, &products::Resir, 1, false},
    };
}

// The number beside a product is that line's own series number, so one text can have different
// numbers: Falon's first series is Vitis's second. A line appears in several groups if it shares
// several of its series, as Futes does.
std::vector<SharedSeries> sharedSeriesTexts() {
    // One group per series text that several lines write.
    return {
        {{{&products::Sovik, 1}, {&products::Tazir, 1}, {&products::Laror, 1}}},
        {{{&products::Futes, 1}, {&products::Zibuk, 1}}},
        {{{&products::Futes, 2}, {&products::Fenin, 3}, {&products::Zibuk, 2}}},
        {{{&products::Falon, 1}, {&products::Vitis, 2}}},
        {{{&products::Vepan, 1}, {&products::Resir, 3}}},
        {{{&products::Dudul, 1}, {&products::Mifas, 1}, {&products::Basas, 1}, {&products::Pitun, 1}}},
        {{{&products::Fotek, 1}, {&products::Ropur, 1}}},
        {{{&products::Nakol, 1}, {&products::Bofan, 1}}},
        {{{&products::Nakol, 3}, {&products::Bofan, 2}}},
        {{{&products::Kodas, 1}, {&products::Tugul, 1}, {&products::Letus, 1}}},
        {{{&products::Funir, 1}, {&products::Fiven, 1}}},
        {{{&products::Funir, 2}, {&products::Fiven, 2}}},
        {{{&products::Gukes, 1}, {&products::Zomal, 1}, {&products::Bifon, 1}}},
        {{{&products::Fodir, 1}, {&products::Pikin, 1}}},
        {{{&products::Mutes, 1}, {&products::Dabon, 1}}},
        {{{&products::Tamos, 1}, {&products::Fatan, 1}}},
        {{{&products::Tamos, 2}, {&products::Fatan, 3}}},
        {{{&products::Segos, 1}, {&products::Vogak, 2}}},
        {{{&products::Segos, 3}, {&products::Vogak, 1}}},
        {{{&products::Mukik, 1}, {&products::Datur, 1}}},
        {{{&products::Mukik, 2}, {&products::Datur, 2}}},
    };
}

std::vector<Overlap> catalogOverlaps() {
    // Mifas: the Generic and Taken blocks of part numbers 1 to 3 and 7 to 13.
    std::vector<int> mifasShared = {1, 2, 3};
    // Adds the 12 blocks from 7 to 18; blocks 4 to 6 stay out.
    for (int block = 7; block <= 18; ++block) {
        mifasShared.push_back(block);
    }
    // Written out because the run has a gap: block 41 is not shared. With the 3 and 12 above, this
    // makes 30 blocks.
    for (int block : {35, 36, 37, 38, 39, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50}) {
        mifasShared.push_back(block);
    }
    std::vector<int> basasShared;
    // Each pass adds a rule and the one 20 places later: 1 and 21, 2 and 22, up to 10 and 30, so
    // 20 in total.
    for (int rule = 1; rule <= 10; ++rule) {
        basasShared.push_back(rule);
        basasShared.push_back(rule + 20);
    }
    return {
        {&products::Falon, {1}, &products::Vitis, {4}, 1, false},
        {&products::Vepan, {1}, &products::Resir, {10}, 1, false},
        {&products::Mifas, mifasShared, &products::Basas, basasShared, 20, true},
    };
}

// Pairs of lines with the number of series texts they share, as follows from sharedSeriesTexts:
// Fiven and Funir meet in two groups there, hence 2. A group of more than two lines is listed as
// pairs through one of them, not as every combination. Dudul's group of four gives three rows,
// Dudul with Mifas, Basas and Pitun, and none for Mifas with Basas.
std::vector<SeriesOverlap> seriesOverlaps() {
    return {
        {&products::Zomal, &products::Bifon, 1}, {&products::Zomal, &products::Gukes, 1},
        {&products::Laror, &products::Sovik, 1}, {&products::Laror, &products::Tazir, 1},
        {&products::Fotek, &products::Ropur, 1}, {&products::Tugul, &products::Letus, 1},
        {&products::Tugul, &products::Kodas, 1}, {&products::Dudul, &products::Mifas, 1},
        {&products::Dudul, &products::Basas, 1}, {&products::Dudul, &products::Pitun, 1},
        {&products::Fodir, &products::Pikin, 1}, {&products::Falon, &products::Vitis, 1},
        {&products::Vepan, &products::Resir, 1},
        // Nakol's series A and C are Bofan's two.
        {&products::Bofan, &products::Nakol, 2},
        // Fiven's two series are among Funir's three, Futes's two among Zibuk's,
        // and Futes's second among Fenin's.
        {&products::Fiven, &products::Funir, 2}, {&products::Futes, &products::Zibuk, 2},
        {&products::Futes, &products::Fenin, 1},
        // Mutes's one series is Dabon's; Tamos's two are Fatan's first and
        // third; Segos's first and third are Vogak's two; Mukik's two are
        // Datur's.
        {&products::Mutes, &products::Dabon, 1}, {&products::Tamos, &products::Fatan, 2},
        {&products::Segos, &products::Vogak, 2}, {&products::Mukik, &products::Datur, 2},
    };
}

// In the shape rows these blocks have series 0, the generic family, so there is no series number
// by which sharedSeriesTexts could name them.
std::vector<GenericFamilyBlock> genericFamilyBlocks() {
    return {
        {&products::Raful, 0}, {&products::Vebak, 0}, {&products::Vivok, 0}, {&products::Zemra, 0},
        {&products::Tibin, 1}, {&products::Niton, 1}, {&products::Sogur, 0}, {&products::Retal, 0},
    };
}

std::vector<DecodedSeries> decodedSeries() {
    // A serial number whose product code (third and fourth characters) the
    // decoder knows.
    return {
        {&products::Nobis, 1, "__QX________512A__"}, {&products::Putel, 1, "__JZ________512A__"},
        {&products::Todek, 1, "__ZQ________512A__"}, {&products::Mopol, 2, "__QJ________512A__"},
        {&products::Nuvin, 1, "__QV________512A__"},
    };
}

std::vector<BuiltOnEntries> builtOnEntries() {
    // The text ends in a blank, so that putting it directly before a bare code gives the spelling
    // with the maker's word.
    return {{&products::Tibin, 1, "VAXEL ", &products::Dikik, 1}};
}

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
