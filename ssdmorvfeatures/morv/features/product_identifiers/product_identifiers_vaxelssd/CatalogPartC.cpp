// Catalog part C: the data of its detectors. Each detector lists its match
// blocks in test order; a block lists its entries in test order and the record
// it writes. Model numbers follow the maker's scheme: "V", a two-letter line
// code, the capacity in GB (four digits), the interface (A SATA, N NVMe), form
// (S 2.5-inch, M M.2, U U.2, A add-in card) and class letters, the generation
// and the revision; an OEM variant appends the OEM's letter (Liros L,
// Taken T, Gisor G, Sazir S, Neser E, Ninul U, Mever M, Neden D, Kutis K,
// Gapal P, Namul N). OEM model fields are the model-number field as the OEM's
// drive reports it, 39 or 40 columns with every blank.
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogSharedEntries.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

namespace {

// Builds an entry that asks for equality with the given text. Base model numbers are leading parts
// of their variants, as VAXEL VTG0120ASE2A1 is of VAXEL VTG0120ASE2A1L, so equality is what keeps
// a base block from taking a variant that belongs to another OEM's block. The callers here pass
// string literals, which live as long as the program, so the text needs no owner.
constexpr Entry exact(const char* model) { return {TestKind::modelEquals, model}; }
// Builds an entry that tests only the start of the model field, so whatever follows the given text
// is accepted. Only kodasBlock3 uses it. A prefix must be long enough to include the OEM letter,
// or it would also take the base model and the other OEMs' variants.
constexpr Entry modelPrefix(const char* prefix) { return {TestKind::modelPrefix, prefix}; }
// Builds an entry that is met when the text stands anywhere in the model field, which suits fields
// with a changing lead before the model number. It is the widest of the three tests, so the
// fragment has to be one that no other block of the detector holds. kakarBlock2 and kakarBlock9
// use it.
constexpr Entry modelContains(const char* fragment) { return {TestKind::modelContains, fragment}; }

// Series texts that only this part writes.
const char sikurSeries[] = "Vaxel SSD S740 Series";
// Shared by the seven togok records, so the OEM field is what tells those records apart.
const char togokSeries[] = "Vaxel SSD 520 Series";
// Written by the three rolok records, whatever the OEM.
const char rolokSeries[] = "Vaxel SSD 530 Series";
// Goes with the generation 4 models of the tibin detector, blocks 2 to 41. Block 1, with the
// generation 3 numbers, writes the shared generic family text instead.
const char tibinSeries[] = "Vaxel SSD M610 Series";
// Used by one record, that of funirBlock10. The other funir records take their series from
// SeriesTexts.h, so changing this text affects the ASE3 models and leaves the ASC2 and ASE2 models
// as they are.
const char funirSeries[] = "Vaxel SSD F430 Series";
// Shared by the five vuxol records, including the one whose models start with LVX rather than VVX.
const char vuxolSeries[] = "Vaxel SSD V450 Series";
// Shared by the eight kumuk records. It is the same for the 3A1 and 3B2 revisions, which are not
// told apart in the result.
const char kumukSeries[] = "Vaxel SSD K720 Series";
// The four kakar texts differ in one digit, and the number in the constant's name follows that
// digit: 1 is K810, 4 is K840. This first one is written by kakarBlock1 alone.
const char kakarSeries1[] = "Vaxel SSD DC K810 Series";
// Written by kakarBlock2 and kakarBlock3, the two blocks for the 3200 model with the letters NXD.
const char kakarSeries2[] = "Vaxel SSD DC K820 Series";
// Written by kakar blocks 4 to 9. These include the 6400 model with the letters NXD, so those
// letters alone do not decide between this text and kakarSeries2.
const char kakarSeries3[] = "Vaxel SSD DC K830 Series";
// Written by kakar blocks 10 to 16, where the model numbers that spell out a generation have a 4
// in that place.
const char kakarSeries4[] = "Vaxel SSD DC K840 Series";
const char lovulSeries[] = "Vaxel SSD L910 Series";
// The niton texts are numbered from 2 because nitonBlock1, the first block, writes the shared
// generic family text. From here on the number in the constant's name equals the generation digit
// of the models: VNT0128NMC2A1 gets nitonSeries2 and VNT0128NMC5A1 gets nitonSeries5.
const char nitonSeries2[] = "Vaxel SSD N710 Series";
const char nitonSeries3[] = "Vaxel SSD N720 Series";
const char nitonSeries4[] = "Vaxel SSD N730 Series";
const char nitonSeries5[] = "Vaxel SSD N740 Series";

}  // namespace

// Call 53: one model number per block. A variant repeats its base model's
// ConfigID, but for one Neser model that carries a value of its own (97128),
// kept as the line's catalog has it.
const Entry sikurBlock1[] = {
    exact("VAXEL VSK0128ASE2A1"),
};
// Blocks 1 to 11 hold the base 2.5-inch models of revision 2A1. Their order, 128, 256, 512, then
// 100 to 800, then 160 to 960, is also the order of the ConfigIDs 97101 to 97111, and the OEM sets
// below repeat it. Keeping that order lets a variant's ID be checked by position.
const Entry sikurBlock2[] = {
    exact("VAXEL VSK0256ASE2A1"),
};
const Entry sikurBlock3[] = {
    exact("VAXEL VSK0512ASE2A1"),
};
const Entry sikurBlock4[] = {
    exact("VAXEL VSK0100ASE2A1"),
};
const Entry sikurBlock5[] = {
    exact("VAXEL VSK0200ASE2A1"),
};
const Entry sikurBlock6[] = {
    exact("VAXEL VSK0400ASE2A1"),
};
const Entry sikurBlock7[] = {
    exact("VAXEL VSK0800ASE2A1"),
};
const Entry sikurBlock8[] = {
    exact("VAXEL VSK0160ASE2A1"),
};
const Entry sikurBlock9[] = {
    exact("VAXEL VSK0320ASE2A1"),
};
const Entry sikurBlock10[] = {
    exact("VAXEL VSK0640ASE2A1"),
};
const Entry sikurBlock11[] = {
    exact("VAXEL VSK0960ASE2A1"),
};
// Blocks 12 to 22 run through the same eleven capacities as blocks 1 to 11, now with form letter M
// and revision 2B2. Each ID is therefore eleven above that of the S model of the same capacity:
// 0128 goes from 97101 to 97112, and 0960 from 97111 to 97122.
const Entry sikurBlock12[] = {
    exact("VAXEL VSK0128AME2B2"),
};
const Entry sikurBlock13[] = {
    exact("VAXEL VSK0256AME2B2"),
};
const Entry sikurBlock14[] = {
    exact("VAXEL VSK0512AME2B2"),
};
const Entry sikurBlock15[] = {
    exact("VAXEL VSK0100AME2B2"),
};
const Entry sikurBlock16[] = {
    exact("VAXEL VSK0200AME2B2"),
};
const Entry sikurBlock17[] = {
    exact("VAXEL VSK0400AME2B2"),
};
const Entry sikurBlock18[] = {
    exact("VAXEL VSK0800AME2B2"),
};
const Entry sikurBlock19[] = {
    exact("VAXEL VSK0160AME2B2"),
};
const Entry sikurBlock20[] = {
    exact("VAXEL VSK0320AME2B2"),
};
const Entry sikurBlock21[] = {
    exact("VAXEL VSK0640AME2B2"),
};
const Entry sikurBlock22[] = {
    exact("VAXEL VSK0960AME2B2"),
};
// The 120, 240, 480, 1200 and 1600 models come after the M models, so the base S models sit in two
// runs, blocks 1 to 11 and 23 to 27. These five have no M counterpart in this detector.
const Entry sikurBlock23[] = {
    exact("VAXEL VSK0120ASE2A1"),
};
const Entry sikurBlock24[] = {
    exact("VAXEL VSK0240ASE2A1"),
};
const Entry sikurBlock25[] = {
    exact("VAXEL VSK0480ASE2A1"),
};
const Entry sikurBlock26[] = {
    exact("VAXEL VSK1200ASE2A1"),
};
const Entry sikurBlock27[] = {
    exact("VAXEL VSK1600ASE2A1"),
};
// Blocks 28 to 54 are the base set again with the letter E, in the same order, so block n here
// answers to base block n - 27. For example block 50, VSK0120ASE2A1E, answers to block 23 and has
// its ID, 97123.
const Entry sikurBlock28[] = {
    exact("VAXEL VSK0128ASE2A1E"),
};
const Entry sikurBlock29[] = {
    exact("VAXEL VSK0256ASE2A1E"),
};
const Entry sikurBlock30[] = {
    exact("VAXEL VSK0512ASE2A1E"),
};
const Entry sikurBlock31[] = {
    exact("VAXEL VSK0100ASE2A1E"),
};
const Entry sikurBlock32[] = {
    exact("VAXEL VSK0200ASE2A1E"),
};
const Entry sikurBlock33[] = {
    exact("VAXEL VSK0400ASE2A1E"),
};
const Entry sikurBlock34[] = {
    exact("VAXEL VSK0800ASE2A1E"),
};
const Entry sikurBlock35[] = {
    exact("VAXEL VSK0160ASE2A1E"),
};
const Entry sikurBlock36[] = {
    exact("VAXEL VSK0320ASE2A1E"),
};
const Entry sikurBlock37[] = {
    exact("VAXEL VSK0640ASE2A1E"),
};
const Entry sikurBlock38[] = {
    exact("VAXEL VSK0960ASE2A1E"),
};
const Entry sikurBlock39[] = {
    exact("VAXEL VSK0128AME2B2E"),
};
const Entry sikurBlock40[] = {
    exact("VAXEL VSK0256AME2B2E"),
};
// This is the E variant of block 14, the 512 GB M model, and the one model in the set whose ID
// cannot be worked out from the base block's position. Anyone regenerating the E rows from the
// base rows has to carry its ID over by hand.
const Entry sikurBlock41[] = {
    exact("VAXEL VSK0512AME2B2E"),
};
const Entry sikurBlock42[] = {
    exact("VAXEL VSK0100AME2B2E"),
};
const Entry sikurBlock43[] = {
    exact("VAXEL VSK0200AME2B2E"),
};
const Entry sikurBlock44[] = {
    exact("VAXEL VSK0400AME2B2E"),
};
const Entry sikurBlock45[] = {
    exact("VAXEL VSK0800AME2B2E"),
};
const Entry sikurBlock46[] = {
    exact("VAXEL VSK0160AME2B2E"),
};
const Entry sikurBlock47[] = {
    exact("VAXEL VSK0320AME2B2E"),
};
const Entry sikurBlock48[] = {
    exact("VAXEL VSK0640AME2B2E"),
};
const Entry sikurBlock49[] = {
    exact("VAXEL VSK0960AME2B2E"),
};
const Entry sikurBlock50[] = {
    exact("VAXEL VSK0120ASE2A1E"),
};
const Entry sikurBlock51[] = {
    exact("VAXEL VSK0240ASE2A1E"),
};
const Entry sikurBlock52[] = {
    exact("VAXEL VSK0480ASE2A1E"),
};
const Entry sikurBlock53[] = {
    exact("VAXEL VSK1200ASE2A1E"),
};
const Entry sikurBlock54[] = {
    exact("VAXEL VSK1600ASE2A1E"),
};
// Blocks 55 to 78 are the L variants, at an offset of 54 from the base blocks: block 78 answers to
// block 24. The set stops there, so it has no 480, 1200 or 1600 model and uses no ID above 97124.
const Entry sikurBlock55[] = {
    exact("VAXEL VSK0128ASE2A1L"),
};
const Entry sikurBlock56[] = {
    exact("VAXEL VSK0256ASE2A1L"),
};
const Entry sikurBlock57[] = {
    exact("VAXEL VSK0512ASE2A1L"),
};
const Entry sikurBlock58[] = {
    exact("VAXEL VSK0100ASE2A1L"),
};
const Entry sikurBlock59[] = {
    exact("VAXEL VSK0200ASE2A1L"),
};
const Entry sikurBlock60[] = {
    exact("VAXEL VSK0400ASE2A1L"),
};
const Entry sikurBlock61[] = {
    exact("VAXEL VSK0800ASE2A1L"),
};
const Entry sikurBlock62[] = {
    exact("VAXEL VSK0160ASE2A1L"),
};
const Entry sikurBlock63[] = {
    exact("VAXEL VSK0320ASE2A1L"),
};
const Entry sikurBlock64[] = {
    exact("VAXEL VSK0640ASE2A1L"),
};
const Entry sikurBlock65[] = {
    exact("VAXEL VSK0960ASE2A1L"),
};
const Entry sikurBlock66[] = {
    exact("VAXEL VSK0128AME2B2L"),
};
const Entry sikurBlock67[] = {
    exact("VAXEL VSK0256AME2B2L"),
};
const Entry sikurBlock68[] = {
    exact("VAXEL VSK0512AME2B2L"),
};
const Entry sikurBlock69[] = {
    exact("VAXEL VSK0100AME2B2L"),
};
const Entry sikurBlock70[] = {
    exact("VAXEL VSK0200AME2B2L"),
};
const Entry sikurBlock71[] = {
    exact("VAXEL VSK0400AME2B2L"),
};
const Entry sikurBlock72[] = {
    exact("VAXEL VSK0800AME2B2L"),
};
const Entry sikurBlock73[] = {
    exact("VAXEL VSK0160AME2B2L"),
};
const Entry sikurBlock74[] = {
    exact("VAXEL VSK0320AME2B2L"),
};
const Entry sikurBlock75[] = {
    exact("VAXEL VSK0640AME2B2L"),
};
const Entry sikurBlock76[] = {
    exact("VAXEL VSK0960AME2B2L"),
};
const Entry sikurBlock77[] = {
    exact("VAXEL VSK0120ASE2A1L"),
};
const Entry sikurBlock78[] = {
    exact("VAXEL VSK0240ASE2A1L"),
};
// Blocks 79 to 104 are the T variants, at an offset of 78: block 104 answers to block 26,
// VSK1200ASE2A1, and has ID 97126. The 1600 model is not among them, so 97127 does not occur with
// this OEM.
const Entry sikurBlock79[] = {
    exact("VAXEL VSK0128ASE2A1T"),
};
const Entry sikurBlock80[] = {
    exact("VAXEL VSK0256ASE2A1T"),
};
const Entry sikurBlock81[] = {
    exact("VAXEL VSK0512ASE2A1T"),
};
const Entry sikurBlock82[] = {
    exact("VAXEL VSK0100ASE2A1T"),
};
const Entry sikurBlock83[] = {
    exact("VAXEL VSK0200ASE2A1T"),
};
const Entry sikurBlock84[] = {
    exact("VAXEL VSK0400ASE2A1T"),
};
const Entry sikurBlock85[] = {
    exact("VAXEL VSK0800ASE2A1T"),
};
const Entry sikurBlock86[] = {
    exact("VAXEL VSK0160ASE2A1T"),
};
const Entry sikurBlock87[] = {
    exact("VAXEL VSK0320ASE2A1T"),
};
const Entry sikurBlock88[] = {
    exact("VAXEL VSK0640ASE2A1T"),
};
const Entry sikurBlock89[] = {
    exact("VAXEL VSK0960ASE2A1T"),
};
const Entry sikurBlock90[] = {
    exact("VAXEL VSK0128AME2B2T"),
};
const Entry sikurBlock91[] = {
    exact("VAXEL VSK0256AME2B2T"),
};
const Entry sikurBlock92[] = {
    exact("VAXEL VSK0512AME2B2T"),
};
const Entry sikurBlock93[] = {
    exact("VAXEL VSK0100AME2B2T"),
};
const Entry sikurBlock94[] = {
    exact("VAXEL VSK0200AME2B2T"),
};
const Entry sikurBlock95[] = {
    exact("VAXEL VSK0400AME2B2T"),
};
const Entry sikurBlock96[] = {
    exact("VAXEL VSK0800AME2B2T"),
};
const Entry sikurBlock97[] = {
    exact("VAXEL VSK0160AME2B2T"),
};
const Entry sikurBlock98[] = {
    exact("VAXEL VSK0320AME2B2T"),
};
const Entry sikurBlock99[] = {
    exact("VAXEL VSK0640AME2B2T"),
};
const Entry sikurBlock100[] = {
    exact("VAXEL VSK0960AME2B2T"),
};
const Entry sikurBlock101[] = {
    exact("VAXEL VSK0120ASE2A1T"),
};
const Entry sikurBlock102[] = {
    exact("VAXEL VSK0240ASE2A1T"),
};
const Entry sikurBlock103[] = {
    exact("VAXEL VSK0480ASE2A1T"),
};
const Entry sikurBlock104[] = {
    exact("VAXEL VSK1200ASE2A1T"),
};
// Blocks 105 to 130 belong to an OEM whose drives add words instead of a letter. The model number
// is the plain base number, so the tail is what separates this block from block 1: VAXEL
// VSK0128ASE2A1 alone gives the generic record, and with 2.5INCH 128GB behind it the OEM's record.
// A prefix test in block 1 would take both.
const Entry sikurBlock105[] = {
    exact("VAXEL VSK0128ASE2A1 2.5INCH 128GB"),
};
const Entry sikurBlock106[] = {
    exact("VAXEL VSK0256ASE2A1 2.5INCH 256GB"),
};
const Entry sikurBlock107[] = {
    exact("VAXEL VSK0512ASE2A1 2.5INCH 512GB"),
};
const Entry sikurBlock108[] = {
    exact("VAXEL VSK0100ASE2A1 2.5INCH 100GB"),
};
const Entry sikurBlock109[] = {
    exact("VAXEL VSK0200ASE2A1 2.5INCH 200GB"),
};
const Entry sikurBlock110[] = {
    exact("VAXEL VSK0400ASE2A1 2.5INCH 400GB"),
};
const Entry sikurBlock111[] = {
    exact("VAXEL VSK0800ASE2A1 2.5INCH 800GB"),
};
const Entry sikurBlock112[] = {
    exact("VAXEL VSK0160ASE2A1 2.5INCH 160GB"),
};
const Entry sikurBlock113[] = {
    exact("VAXEL VSK0320ASE2A1 2.5INCH 320GB"),
};
const Entry sikurBlock114[] = {
    exact("VAXEL VSK0640ASE2A1 2.5INCH 640GB"),
};
const Entry sikurBlock115[] = {
    exact("VAXEL VSK0960ASE2A1 2.5INCH 960GB"),
};
// In the M models the tail says MSATA where the S models say 2.5INCH. The capacity in the tail
// repeats the model number without its leading zero, so 0128 ends in 128GB, and the two must be
// kept in step when a model is added.
const Entry sikurBlock116[] = {
    exact("VAXEL VSK0128AME2B2 MSATA 128GB"),
};
const Entry sikurBlock117[] = {
    exact("VAXEL VSK0256AME2B2 MSATA 256GB"),
};
const Entry sikurBlock118[] = {
    exact("VAXEL VSK0512AME2B2 MSATA 512GB"),
};
const Entry sikurBlock119[] = {
    exact("VAXEL VSK0100AME2B2 MSATA 100GB"),
};
const Entry sikurBlock120[] = {
    exact("VAXEL VSK0200AME2B2 MSATA 200GB"),
};
const Entry sikurBlock121[] = {
    exact("VAXEL VSK0400AME2B2 MSATA 400GB"),
};
const Entry sikurBlock122[] = {
    exact("VAXEL VSK0800AME2B2 MSATA 800GB"),
};
const Entry sikurBlock123[] = {
    exact("VAXEL VSK0160AME2B2 MSATA 160GB"),
};
const Entry sikurBlock124[] = {
    exact("VAXEL VSK0320AME2B2 MSATA 320GB"),
};
const Entry sikurBlock125[] = {
    exact("VAXEL VSK0640AME2B2 MSATA 640GB"),
};
const Entry sikurBlock126[] = {
    exact("VAXEL VSK0960AME2B2 MSATA 960GB"),
};
const Entry sikurBlock127[] = {
    exact("VAXEL VSK0120ASE2A1 2.5INCH 120GB"),
};
// The tailed set has no 240 GB model, so the offset to the base blocks changes here. Block 127
// answers to base block 23, an offset of 104, but this block answers to base block 25, an offset
// of 103, and its ID goes on with 97125 after 97123.
const Entry sikurBlock128[] = {
    exact("VAXEL VSK0480ASE2A1 2.5INCH 480GB"),
};
const Entry sikurBlock129[] = {
    exact("VAXEL VSK1200ASE2A1 2.5INCH 1200GB"),
};
const Entry sikurBlock130[] = {
    exact("VAXEL VSK1600ASE2A1 2.5INCH 1600GB"),
};
// Ties the entry arrays to the records. The rows run by OEM: 1 to 27 generic, 28 to 54 E, 55 to 78
// L, 79 to 104 T, and 105 to 130 the tailed texts. A record holds one ConfigID, which is why each
// model has a block to itself. The same ID comes back under several OEMs, so 97101 alone does not
// name a variant; it takes the OEM field as well.
const Block sikurBlocks[] = {
    {list(sikurBlock1), nullptr, {sikurSeries, &oems::Generic, "97101", Flag::lsi, nullptr}},
    {list(sikurBlock2), nullptr, {sikurSeries, &oems::Generic, "97102", Flag::lsi, nullptr}},
    {list(sikurBlock3), nullptr, {sikurSeries, &oems::Generic, "97103", Flag::lsi, nullptr}},
    {list(sikurBlock4), nullptr, {sikurSeries, &oems::Generic, "97104", Flag::lsi, nullptr}},
    {list(sikurBlock5), nullptr, {sikurSeries, &oems::Generic, "97105", Flag::lsi, nullptr}},
    {list(sikurBlock6), nullptr, {sikurSeries, &oems::Generic, "97106", Flag::lsi, nullptr}},
    {list(sikurBlock7), nullptr, {sikurSeries, &oems::Generic, "97107", Flag::lsi, nullptr}},
    {list(sikurBlock8), nullptr, {sikurSeries, &oems::Generic, "97108", Flag::lsi, nullptr}},
    {list(sikurBlock9), nullptr, {sikurSeries, &oems::Generic, "97109", Flag::lsi, nullptr}},
    {list(sikurBlock10), nullptr, {sikurSeries, &oems::Generic, "97110", Flag::lsi, nullptr}},
    {list(sikurBlock11), nullptr, {sikurSeries, &oems::Generic, "97111", Flag::lsi, nullptr}},
    {list(sikurBlock12), nullptr, {sikurSeries, &oems::Generic, "97112", Flag::lsi, nullptr}},
    {list(sikurBlock13), nullptr, {sikurSeries, &oems::Generic, "97113", Flag::lsi, nullptr}},
    {list(sikurBlock14), nullptr, {sikurSeries, &oems::Generic, "97114", Flag::lsi, nullptr}},
    {list(sikurBlock15), nullptr, {sikurSeries, &oems::Generic, "97115", Flag::lsi, nullptr}},
    {list(sikurBlock16), nullptr, {sikurSeries, &oems::Generic, "97116", Flag::lsi, nullptr}},
    {list(sikurBlock17), nullptr, {sikurSeries, &oems::Generic, "97117", Flag::lsi, nullptr}},
    {list(sikurBlock18), nullptr, {sikurSeries, &oems::Generic, "97118", Flag::lsi, nullptr}},
    {list(sikurBlock19), nullptr, {sikurSeries, &oems::Generic, "97119", Flag::lsi, nullptr}},
    {list(sikurBlock20), nullptr, {sikurSeries, &oems::Generic, "97120", Flag::lsi, nullptr}},
    {list(sikurBlock21), nullptr, {sikurSeries, &oems::Generic, "97121", Flag::lsi, nullptr}},
    {list(sikurBlock22), nullptr, {sikurSeries, &oems::Generic, "97122", Flag::lsi, nullptr}},
    {list(sikurBlock23), nullptr, {sikurSeries, &oems::Generic, "97123", Flag::lsi, nullptr}},
    {list(sikurBlock24), nullptr, {sikurSeries, &oems::Generic, "97124", Flag::lsi, nullptr}},
    {list(sikurBlock25), nullptr, {sikurSeries, &oems::Generic, "97125", Flag::lsi, nullptr}},
    {list(sikurBlock26), nullptr, {sikurSeries, &oems::Generic, "97126", Flag::lsi, nullptr}},
    {list(sikurBlock27), nullptr, {sikurSeries, &oems::Generic, "97127", Flag::lsi, nullptr}},
    {list(sikurBlock28), nullptr, {sikurSeries, &oems::Neser, "97101", Flag::lsi, nullptr}},
    {list(sikurBlock29), nullptr, {sikurSeries, &oems::Neser, "97102", Flag::lsi, nullptr}},
    {list(sikurBlock30), nullptr, {sikurSeries, &oems::Neser, "97103", Flag::lsi, nullptr}},
    {list(sikurBlock31), nullptr, {sikurSeries, &oems::Neser, "97104", Flag::lsi, nullptr}},
    {list(sikurBlock32), nullptr, {sikurSeries, &oems::Neser, "97105", Flag::lsi, nullptr}},
    {list(sikurBlock33), nullptr, {sikurSeries, &oems::Neser, "97106", Flag::lsi, nullptr}},
    {list(sikurBlock34), nullptr, {sikurSeries, &oems::Neser, "97107", Flag::lsi, nullptr}},
    {list(sikurBlock35), nullptr, {sikurSeries, &oems::Neser, "97108", Flag::lsi, nullptr}},
    {list(sikurBlock36), nullptr, {sikurSeries, &oems::Neser, "97109", Flag::lsi, nullptr}},
    {list(sikurBlock37), nullptr, {sikurSeries, &oems::Neser, "97110", Flag::lsi, nullptr}},
    {list(sikurBlock38), nullptr, {sikurSeries, &oems::Neser, "97111", Flag::lsi, nullptr}},
    {list(sikurBlock39), nullptr, {sikurSeries, &oems::Neser, "97112", Flag::lsi, nullptr}},
    {list(sikurBlock40), nullptr, {sikurSeries, &oems::Neser, "97113", Flag::lsi, nullptr}},
    {list(sikurBlock41), nullptr, {sikurSeries, &oems::Neser, "97128", Flag::lsi, nullptr}},
    {list(sikurBlock42), nullptr, {sikurSeries, &oems::Neser, "97115", Flag::lsi, nullptr}},
    {list(sikurBlock43), nullptr, {sikurSeries, &oems::Neser, "97116", Flag::lsi, nullptr}},
    {list(sikurBlock44), nullptr, {sikurSeries, &oems::Neser, "97117", Flag::lsi, nullptr}},
    {list(sikurBlock45), nullptr, {sikurSeries, &oems::Neser, "97118", Flag::lsi, nullptr}},
    {list(sikurBlock46), nullptr, {sikurSeries, &oems::Neser, "97119", Flag::lsi, nullptr}},
    {list(sikurBlock47), nullptr, {sikurSeries, &oems::Neser, "97120", Flag::lsi, nullptr}},
    {list(sikurBlock48), nullptr, {sikurSeries, &oems::Neser, "97121", Flag::lsi, nullptr}},
    {list(sikurBlock49), nullptr, {sikurSeries, &oems::Neser, "97122", Flag::lsi, nullptr}},
    {list(sikurBlock50), nullptr, {sikurSeries, &oems::Neser, "97123", Flag::lsi, nullptr}},
    {list(sikurBlock51), nullptr, {sikurSeries, &oems::Neser, "97124", Flag::lsi, nullptr}},
    {list(sikurBlock52), nullptr, {sikurSeries, &oems::Neser, "97125", Flag::lsi, nullptr}},
    {list(sikurBlock53), nullptr, {sikurSeries, &oems::Neser, "97126", Flag::lsi, nullptr}},
    {list(sikurBlock54), nullptr, {sikurSeries, &oems::Neser, "97127", Flag::lsi, nullptr}},
    {list(sikurBlock55), nullptr, {sikurSeries, &oems::Liros, "97101", Flag::lsi, nullptr}},
    {list(sikurBlock56), nullptr, {sikurSeries, &oems::Liros, "97102", Flag::lsi, nullptr}},
    {list(sikurBlock57), nullptr, {sikurSeries, &oems::Liros, "97103", Flag::lsi, nullptr}},
    {list(sikurBlock58), nullptr, {sikurSeries, &oems::Liros, "97104", Flag::lsi, nullptr}},
    {list(sikurBlock59), nullptr, {sikurSeries, &oems::Liros, "97105", Flag::lsi, nullptr}},
    {list(sikurBlock60), nullptr, {sikurSeries, &oems::Liros, "97106", Flag::lsi, nullptr}},
    {list(sikurBlock61), nullptr, {sikurSeries, &oems::Liros, "97107", Flag::lsi, nullptr}},
    {list(sikurBlock62), nullptr, {sikurSeries, &oems::Liros, "97108", Flag::lsi, nullptr}},
    {list(sikurBlock63), nullptr, {sikurSeries, &oems::Liros, "97109", Flag::lsi, nullptr}},
    {list(sikurBlock64), nullptr, {sikurSeries, &oems::Liros, "97110", Flag::lsi, nullptr}},
    {list(sikurBlock65), nullptr, {sikurSeries, &oems::Liros, "97111", Flag::lsi, nullptr}},
    {list(sikurBlock66), nullptr, {sikurSeries, &oems::Liros, "97112", Flag::lsi, nullptr}},
    {list(sikurBlock67), nullptr, {sikurSeries, &oems::Liros, "97113", Flag::lsi, nullptr}},
    {list(sikurBlock68), nullptr, {sikurSeries, &oems::Liros, "97114", Flag::lsi, nullptr}},
    {list(sikurBlock69), nullptr, {sikurSeries, &oems::Liros, "97115", Flag::lsi, nullptr}},
    {list(sikurBlock70), nullptr, {sikurSeries, &oems::Liros, "97116", Flag::lsi, nullptr}},
    {list(sikurBlock71), nullptr, {sikurSeries, &oems::Liros, "97117", Flag::lsi, nullptr}},
    {list(sikurBlock72), nullptr, {sikurSeries, &oems::Liros, "97118", Flag::lsi, nullptr}},
    {list(sikurBlock73), nullptr, {sikurSeries, &oems::Liros, "97119", Flag::lsi, nullptr}},
    {list(sikurBlock74), nullptr, {sikurSeries, &oems::Liros, "97120", Flag::lsi, nullptr}},
    {list(sikurBlock75), nullptr, {sikurSeries, &oems::Liros, "97121", Flag::lsi, nullptr}},
    {list(sikurBlock76), nullptr, {sikurSeries, &oems::Liros, "97122", Flag::lsi, nullptr}},
    {list(sikurBlock77), nullptr, {sikurSeries, &oems::Liros, "97123", Flag::lsi, nullptr}},
    {list(sikurBlock78), nullptr, {sikurSeries, &oems::Liros, "97124", Flag::lsi, nullptr}},
    {list(sikurBlock79), nullptr, {sikurSeries, &oems::Taken, "97101", Flag::lsi, nullptr}},
    {list(sikurBlock80), nullptr, {sikurSeries, &oems::Taken, "97102", Flag::lsi, nullptr}},
    {list(sikurBlock81), nullptr, {sikurSeries, &oems::Taken, "97103", Flag::lsi, nullptr}},
    {list(sikurBlock82), nullptr, {sikurSeries, &oems::Taken, "97104", Flag::lsi, nullptr}},
    {list(sikurBlock83), nullptr, {sikurSeries, &oems::Taken, "97105", Flag::lsi, nullptr}},
    {list(sikurBlock84), nullptr, {sikurSeries, &oems::Taken, "97106", Flag::lsi, nullptr}},
    {list(sikurBlock85), nullptr, {sikurSeries, &oems::Taken, "97107", Flag::lsi, nullptr}},
    {list(sikurBlock86), nullptr, {sikurSeries, &oems::Taken, "97108", Flag::lsi, nullptr}},
    {list(sikurBlock87), nullptr, {sikurSeries, &oems::Taken, "97109", Flag::lsi, nullptr}},
    {list(sikurBlock88), nullptr, {sikurSeries, &oems::Taken, "97110", Flag::lsi, nullptr}},
    {list(sikurBlock89), nullptr, {sikurSeries, &oems::Taken, "97111", Flag::lsi, nullptr}},
    {list(sikurBlock90), nullptr, {sikurSeries, &oems::Taken, "97112", Flag::lsi, nullptr}},
    {list(sikurBlock91), nullptr, {sikurSeries, &oems::Taken, "97113", Flag::lsi, nullptr}},
    {list(sikurBlock92), nullptr, {sikurSeries, &oems::Taken, "97114", Flag::lsi, nullptr}},
    {list(sikurBlock93), nullptr, {sikurSeries, &oems::Taken, "97115", Flag::lsi, nullptr}},
    {list(sikurBlock94), nullptr, {sikurSeries, &oems::Taken, "97116", Flag::lsi, nullptr}},
    {list(sikurBlock95), nullptr, {sikurSeries, &oems::Taken, "97117", Flag::lsi, nullptr}},
    {list(sikurBlock96), nullptr, {sikurSeries, &oems::Taken, "97118", Flag::lsi, nullptr}},
    {list(sikurBlock97), nullptr, {sikurSeries, &oems::Taken, "97119", Flag::lsi, nullptr}},
    {list(sikurBlock98), nullptr, {sikurSeries, &oems::Taken, "97120", Flag::lsi, nullptr}},
    {list(sikurBlock99), nullptr, {sikurSeries, &oems::Taken, "97121", Flag::lsi, nullptr}},
    {list(sikurBlock100), nullptr, {sikurSeries, &oems::Taken, "97122", Flag::lsi, nullptr}},
    {list(sikurBlock101), nullptr, {sikurSeries, &oems::Taken, "97123", Flag::lsi, nullptr}},
    {list(sikurBlock102), nullptr, {sikurSeries, &oems::Taken, "97124", Flag::lsi, nullptr}},
    {list(sikurBlock103), nullptr, {sikurSeries, &oems::Taken, "97125", Flag::lsi, nullptr}},
    {list(sikurBlock104), nullptr, {sikurSeries, &oems::Taken, "97126", Flag::lsi, nullptr}},
    {list(sikurBlock105), nullptr, {sikurSeries, &oems::Gisor, "97101", Flag::lsi, nullptr}},
    {list(sikurBlock106), nullptr, {sikurSeries, &oems::Gisor, "97102", Flag::lsi, nullptr}},
    {list(sikurBlock107), nullptr, {sikurSeries, &oems::Gisor, "97103", Flag::lsi, nullptr}},
    {list(sikurBlock108), nullptr, {sikurSeries, &oems::Gisor, "97104", Flag::lsi, nullptr}},
    {list(sikurBlock109), nullptr, {sikurSeries, &oems::Gisor, "97105", Flag::lsi, nullptr}},
    {list(sikurBlock110), nullptr, {sikurSeries, &oems::Gisor, "97106", Flag::lsi, nullptr}},
    {list(sikurBlock111), nullptr, {sikurSeries, &oems::Gisor, "97107", Flag::lsi, nullptr}},
    {list(sikurBlock112), nullptr, {sikurSeries, &oems::Gisor, "97108", Flag::lsi, nullptr}},
    {list(sikurBlock113), nullptr, {sikurSeries, &oems::Gisor, "97109", Flag::lsi, nullptr}},
    {list(sikurBlock114), nullptr, {sikurSeries, &oems::Gisor, "97110", Flag::lsi, nullptr}},
    {list(sikurBlock115), nullptr, {sikurSeries, &oems::Gisor, "97111", Flag::lsi, nullptr}},
    {list(sikurBlock116), nullptr, {sikurSeries, &oems::Gisor, "97112", Flag::lsi, nullptr}},
    {list(sikurBlock117), nullptr, {sikurSeries, &oems::Gisor, "97113", Flag::lsi, nullptr}},
    {list(sikurBlock118), nullptr, {sikurSeries, &oems::Gisor, "97114", Flag::lsi, nullptr}},
    {list(sikurBlock119), nullptr, {sikurSeries, &oems::Gisor, "97115", Flag::lsi, nullptr}},
    {list(sikurBlock120), nullptr, {sikurSeries, &oems::Gisor, "97116", Flag::lsi, nullptr}},
    {list(sikurBlock121), nullptr, {sikurSeries, &oems::Gisor, "97117", Flag::lsi, nullptr}},
    {list(sikurBlock122), nullptr, {sikurSeries, &oems::Gisor, "97118", Flag::lsi, nullptr}},
    {list(sikurBlock123), nullptr, {sikurSeries, &oems::Gisor, "97119", Flag::lsi, nullptr}},
    {list(sikurBlock124), nullptr, {sikurSeries, &oems::Gisor, "97120", Flag::lsi, nullptr}},
    {list(sikurBlock125), nullptr, {sikurSeries, &oems::Gisor, "97121", Flag::lsi, nullptr}},
    {list(sikurBlock126), nullptr, {sikurSeries, &oems::Gisor, "97122", Flag::lsi, nullptr}},
    {list(sikurBlock127), nullptr, {sikurSeries, &oems::Gisor, "97123", Flag::lsi, nullptr}},
    {list(sikurBlock128), nullptr, {sikurSeries, &oems::Gisor, "97125", Flag::lsi, nullptr}},
    {list(sikurBlock129), nullptr, {sikurSeries, &oems::Gisor, "97126", Flag::lsi, nullptr}},
    {list(sikurBlock130), nullptr, {sikurSeries, &oems::Gisor, "97127", Flag::lsi, nullptr}},
};
// Binds the product, the protocol and the block table. The blocks must be defined above it, and
// the entry arrays above the blocks, since each step names the one before. A const object at
// namespace scope has internal linkage unless an earlier declaration says extern, so code in other
// files reaches the detector through such a declaration.
const Detector detectorSikur = {&products::Sikur, &protocols::ATA, list(sikurBlocks)};

// Call 54.
const Entry kodasBlock1[] = {
    exact("VAXEL VKD0120ASE3A1SF"),
    exact("VAXEL VKD0240ASE3A1SF"),
    exact("VAXEL VKD0480ASE3A1SF"),
    exact("VAXEL VKD0960ASE3A1SF"),
    exact("VAXEL VKD7680ASE3B2SF"),
};
// The T variants are not a copy of block 4 with a letter added. The 60 GB models and the 7680
// models of revisions 3A1 and 3B2 are listed here with a T but have no base entry in block 4, so a
// missing base number is no reason to drop a variant.
const Entry kodasBlock2[] = {
    exact("VAXEL VKD0120ASE3A1T"),
    exact("VAXEL VKD0240ASE3A1T"),
    exact("VAXEL VKD0480ASE3A1T"),
    exact("VAXEL VKD0960ASE3A1T"),
    exact("VAXEL VKD1920ASE3A1T"),
    exact("VAXEL VKD3840ASE3A1T"),
    exact("VAXEL VKD0120ASE3B2T"),
    exact("VAXEL VKD0240ASE3B2T"),
    exact("VAXEL VKD7680ASE3A1T"),
    exact("VAXEL VKD7680ASE3B2T"),
    exact("VAXEL VKD0060ASE3A1T"),
    exact("VAXEL VKD0060ASE3B2T"),
};
// These prefixes lack the maker's word, which keeps them clear of block 1: VAXEL VKD0120ASE3A1SF
// starts with VAXEL and fails, while a field that starts with VKD0120ASE3A1S passes whatever comes
// after the S. If the SF models were ever listed without the maker's word, both blocks would match
// them and the order of the blocks would decide.
const Entry kodasBlock3[] = {
    modelPrefix("VKD0120ASE3A1S"),
    modelPrefix("VKD0240ASE3A1S"),
    modelPrefix("VKD0480ASE3A1S"),
    modelPrefix("VKD0960ASE3A1S"),
    modelPrefix("VKD1920ASE3A1S"),
    modelPrefix("VKD3840ASE3A1S"),
    modelPrefix("VKD0120ASE3B2S"),
    modelPrefix("VKD0240ASE3B2S"),
    modelPrefix("VKD0480ASE3B2S"),
    modelPrefix("VKD0960ASE3B2S"),
    modelPrefix("VKD1920ASE3B2S"),
    modelPrefix("VKD3840ASE3B2S"),
};
// Revisions here differ in length: A1 and B2 take two characters, C12 and C13 three, D101 four.
// The place where an OEM letter would stand therefore moves, and whole texts are compared instead
// of a fixed column. The last two entries are no model numbers at all but words the drive reports
// in that field.
const Entry kodasBlock4[] = {
    exact("VAXEL VKD0120ASE3A1"),
    exact("VAXEL VKD0240ASE3A1"),
    exact("VAXEL VKD0480ASE3A1"),
    exact("VAXEL VKD0960ASE3A1"),
    exact("VAXEL VKD1920ASE3A1"),
    exact("VAXEL VKD3840ASE3A1"),
    exact("VAXEL VKD0120ASE3B2"),
    exact("VAXEL VKD0240ASE3B2"),
    exact("VAXEL VKD0480ASE3B2"),
    exact("VAXEL VKD0960ASE3B2"),
    exact("VAXEL VKD1920ASE3B2"),
    exact("VAXEL VKD3840ASE3B2"),
    exact("VAXEL VKD0120ASE3C12"),
    exact("VAXEL VKD0240ASE3C12"),
    exact("VAXEL VKD0480ASE3C12"),
    exact("VAXEL VKD0960ASE3C12"),
    exact("VAXEL VKD1920ASE3C12"),
    exact("VAXEL VKD3840ASE3C12"),
    exact("VAXEL VKD0120ASE3C13"),
    exact("VAXEL VKD0240ASE3C13"),
    exact("VAXEL VKD0480ASE3C13"),
    exact("VAXEL VKD0960ASE3C13"),
    exact("VAXEL VKD1920ASE3C13"),
    exact("VAXEL VKD3840ASE3C13"),
    exact("VAXEL VKD0120ASE3D101"),
    exact("VAXEL VKD0240ASE3D101"),
    exact("VAXEL VKD0480ASE3D101"),
    exact("VAXEL VKD0960ASE3D101"),
    exact("VAXEL VKD1920ASE3D101"),
    exact("VAXEL VKD3840ASE3D101"),
    exact("VAXEL VKD7680ASE3D101"),
    exact("VAXEL KODARAPEAK"),
    exact("VAXEL KODARAPEAK PROTOTYPES"),
};
// A numbering of the OEM's own, without the maker's word: the line letters KD, the capacity and
// the revision are still there, so LRKD0120SA1 runs parallel to VKD0120ASE3A1. Nothing in it
// matches the texts of the other blocks, and it needs no suffix letter.
const Entry kodasBlock5[] = {
    exact("LRKD0120SA1"),
    exact("LRKD0240SA1"),
    exact("LRKD0480SA1"),
    exact("LRKD0960SA1"),
    exact("LRKD1920SA1"),
    exact("LRKD3840SA1"),
    exact("LRKD7680SA1"),
    exact("LRKD0120SB2"),
    exact("LRKD0240SB2"),
    exact("LRKD0480SB2"),
    exact("LRKD0960SB2"),
    exact("LRKD1920SB2"),
    exact("LRKD3840SB2"),
    exact("LRKD7680SB2"),
};
// Holds 32 models, each written twice, with and without the maker's word, which makes 64 entries.
// Equality needs both spellings. Three letters, G, H and J, lead to the same OEM here, and for J
// the 3B2 revision is listed at 120 and 240 GB only. A new model should be added as a pair.
const Entry kodasBlock6[] = {
    exact("VAXEL VKD0120ASE3A1G"),
    exact("VKD0120ASE3A1G"),
    exact("VAXEL VKD0240ASE3A1G"),
    exact("VKD0240ASE3A1G"),
    exact("VAXEL VKD0480ASE3A1G"),
    exact("VKD0480ASE3A1G"),
    exact("VAXEL VKD0960ASE3A1G"),
    exact("VKD0960ASE3A1G"),
    exact("VAXEL VKD1920ASE3A1G"),
    exact("VKD1920ASE3A1G"),
    exact("VAXEL VKD3840ASE3A1G"),
    exact("VKD3840ASE3A1G"),
    exact("VAXEL VKD0120ASE3B2G"),
    exact("VKD0120ASE3B2G"),
    exact("VAXEL VKD0240ASE3B2G"),
    exact("VKD0240ASE3B2G"),
    exact("VAXEL VKD0480ASE3B2G"),
    exact("VKD0480ASE3B2G"),
    exact("VAXEL VKD0960ASE3B2G"),
    exact("VKD0960ASE3B2G"),
    exact("VAXEL VKD1920ASE3B2G"),
    exact("VKD1920ASE3B2G"),
    exact("VAXEL VKD3840ASE3B2G"),
    exact("VKD3840ASE3B2G"),
    exact("VAXEL VKD0120ASE3A1H"),
    exact("VKD0120ASE3A1H"),
    exact("VAXEL VKD0240ASE3A1H"),
    exact("VKD0240ASE3A1H"),
    exact("VAXEL VKD0480ASE3A1H"),
    exact("VKD0480ASE3A1H"),
    exact("VAXEL VKD0960ASE3A1H"),
    exact("VKD0960ASE3A1H"),
    exact("VAXEL VKD1920ASE3A1H"),
    exact("VKD1920ASE3A1H"),
    exact("VAXEL VKD3840ASE3A1H"),
    exact("VKD3840ASE3A1H"),
    exact("VAXEL VKD0120ASE3B2H"),
    exact("VKD0120ASE3B2H"),
    exact("VAXEL VKD0240ASE3B2H"),
    exact("VKD0240ASE3B2H"),
    exact("VAXEL VKD0480ASE3B2H"),
    exact("VKD0480ASE3B2H"),
    exact("VAXEL VKD0960ASE3B2H"),
    exact("VKD0960ASE3B2H"),
    exact("VAXEL VKD1920ASE3B2H"),
    exact("VKD1920ASE3B2H"),
    exact("VAXEL VKD3840ASE3B2H"),
    exact("VKD3840ASE3B2H"),
    exact("VAXEL VKD0120ASE3A1J"),
    exact("VKD0120ASE3A1J"),
    exact("VAXEL VKD0240ASE3A1J"),
    exact("VKD0240ASE3A1J"),
    exact("VAXEL VKD0480ASE3A1J"),
    exact("VKD0480ASE3A1J"),
    exact("VAXEL VKD0960ASE3A1J"),
    exact("VKD0960ASE3A1J"),
    exact("VAXEL VKD1920ASE3A1J"),
    exact("VKD1920ASE3A1J"),
    exact("VAXEL VKD3840ASE3A1J"),
    exact("VKD3840ASE3A1J"),
    exact("VAXEL VKD0120ASE3B2J"),
    exact("VKD0120ASE3B2J"),
    exact("VAXEL VKD0240ASE3B2J"),
    exact("VKD0240ASE3B2J"),
};
// The M at the end is the OEM letter. It has nothing to do with the form letter M, which stands
// after the interface letter; these four models have an S there.
const Entry kodasBlock7[] = {
    exact("VAXEL VKD0120ASE3A1M"),
    exact("VAXEL VKD0240ASE3A1M"),
    exact("VAXEL VKD0480ASE3A1M"),
    exact("VAXEL VKD0960ASE3A1M"),
};
// A model cannot equal two different texts at once, so the entries of a block are alternatives and
// one hit is enough for its record. No ConfigID is given for this product, which is what allows
// many capacities to share a block. The series text comes from SeriesTexts.h, so an edit to it can
// reach other users of that header.
const Block kodasBlocks[] = {
    {list(kodasBlock1), nullptr, {series_texts::tugulSeries, &oems::Safik, nullptr, Flag::none, nullptr}},
    {list(kodasBlock2), nullptr, {series_texts::tugulSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(kodasBlock3), nullptr, {series_texts::tugulSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(kodasBlock4), nullptr, {series_texts::tugulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(kodasBlock5), nullptr, {series_texts::tugulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(kodasBlock6), nullptr, {series_texts::tugulSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(kodasBlock7), nullptr, {series_texts::tugulSeries, &oems::Mever, nullptr, Flag::none, nullptr}},
};
// The table mixes equality and prefix tests under one product. Since the texts of the seven blocks
// do not overlap, their order does not change the result today; it starts to matter once a prefix
// is shortened or a wider test is added.
const Detector detectorKodas = {&products::Kodas, &protocols::ATA, list(kodasBlocks)};

// Call 55.
const Entry togokBlock1[] = {
    exact("VAXEL VTG0120ASE2A1T"),
    exact("VAXEL VTG0240ASE2A1T"),
    exact("VAXEL VTG0480ASE2A1T"),
    exact("VAXEL VTG0960ASE2A1T"),
    exact("VAXEL VTG1920ASE2A1T"),
    exact("VAXEL VTG3840ASE2A1T"),
    exact("VAXEL VTG7680ASE2A1T"),
    exact("VAXEL VTG0120ASE2B2T"),
    exact("VAXEL VTG0240ASE2B2T"),
};
// The S at the end is the OEM letter, placed after the revision. In kodasBlock3 the same letter is
// reached through a prefix without the maker's word; here the full text is required, so a field
// with anything further behind the S does not match.
const Entry togokBlock2[] = {
    exact("VAXEL VTG0120ASE2A1S"),
    exact("VAXEL VTG0240ASE2A1S"),
    exact("VAXEL VTG0480ASE2A1S"),
};
// Seven capacities in three revisions, 21 entries. The base texts are the beginnings of variants
// in blocks 1 and 2 above and 4 to 7 below. As a prefix, VAXEL VTG0120ASE2A1 would also take the
// L, G, P and E models, whose blocks are tested later.
const Entry togokBlock3[] = {
    exact("VAXEL VTG0120ASE2A1"),
    exact("VAXEL VTG0240ASE2A1"),
    exact("VAXEL VTG0480ASE2A1"),
    exact("VAXEL VTG0960ASE2A1"),
    exact("VAXEL VTG1920ASE2A1"),
    exact("VAXEL VTG3840ASE2A1"),
    exact("VAXEL VTG7680ASE2A1"),
    exact("VAXEL VTG0120ASE2B2"),
    exact("VAXEL VTG0240ASE2B2"),
    exact("VAXEL VTG0480ASE2B2"),
    exact("VAXEL VTG0960ASE2B2"),
    exact("VAXEL VTG1920ASE2B2"),
    exact("VAXEL VTG3840ASE2B2"),
    exact("VAXEL VTG7680ASE2B2"),
    exact("VAXEL VTG0120ASE2C3"),
    exact("VAXEL VTG0240ASE2C3"),
    exact("VAXEL VTG0480ASE2C3"),
    exact("VAXEL VTG0960ASE2C3"),
    exact("VAXEL VTG1920ASE2C3"),
    exact("VAXEL VTG3840ASE2C3"),
    exact("VAXEL VTG7680ASE2C3"),
};
// Two numbering schemes lead to this OEM: the maker's number with an L, and the OEM's own LRTG
// numbers. The two lists do not cover the same capacities. The L models of revision 2A1 go up to
// 7680, while the LRTG numbers stop at 1920, so one list cannot be generated from the other.
const Entry togokBlock4[] = {
    exact("VAXEL VTG0120ASE2A1L"),
    exact("VAXEL VTG0240ASE2A1L"),
    exact("VAXEL VTG0480ASE2A1L"),
    exact("VAXEL VTG0960ASE2A1L"),
    exact("VAXEL VTG1920ASE2A1L"),
    exact("VAXEL VTG3840ASE2A1L"),
    exact("VAXEL VTG7680ASE2A1L"),
    exact("VAXEL VTG0120ASE2B2L"),
    exact("VAXEL VTG0240ASE2B2L"),
    exact("LRTG0120SA1"),
    exact("LRTG0240SA1"),
    exact("LRTG0480SA1"),
    exact("LRTG0960SA1"),
    exact("LRTG1920SA1"),
    exact("LRTG0120SB2"),
    exact("LRTG0240SB2"),
    exact("LRTG0480SB2"),
    exact("LRTG0960SB2"),
    exact("LRTG1920SB2"),
};
// Revision 2A1 is listed at seven capacities and 2B2 at five, ending at 1920. The texts include
// the maker's word; a bare VTG number with a G would match nothing in this detector.
const Entry togokBlock5[] = {
    exact("VAXEL VTG0120ASE2A1G"),
    exact("VAXEL VTG0240ASE2A1G"),
    exact("VAXEL VTG0480ASE2A1G"),
    exact("VAXEL VTG0960ASE2A1G"),
    exact("VAXEL VTG1920ASE2A1G"),
    exact("VAXEL VTG3840ASE2A1G"),
    exact("VAXEL VTG7680ASE2A1G"),
    exact("VAXEL VTG0120ASE2B2G"),
    exact("VAXEL VTG0240ASE2B2G"),
    exact("VAXEL VTG0480ASE2B2G"),
    exact("VAXEL VTG0960ASE2B2G"),
    exact("VAXEL VTG1920ASE2B2G"),
};
// A block with a single model. It cannot be folded into a neighbour, because the record names the
// OEM and a block has only one record.
const Entry togokBlock6[] = {
    exact("VAXEL VTG0120ASE2A1P"),
};
const Entry togokBlock7[] = {
    exact("VAXEL VTG0120ASE2A1E"),
    exact("VAXEL VTG0240ASE2A1E"),
    exact("VAXEL VTG0480ASE2A1E"),
};
// The order of the rows is free as long as the entries are equality tests on different texts,
// which they are in these seven blocks. The records differ in the OEM alone, and neither a
// ConfigID nor a form factor is given, so capacity and revision decide whether a model is known
// but do not show in the result.
const Block togokBlocks[] = {
    {list(togokBlock1), nullptr, {togokSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(togokBlock2), nullptr, {togokSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(togokBlock3), nullptr, {togokSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(togokBlock4), nullptr, {togokSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(togokBlock5), nullptr, {togokSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(togokBlock6), nullptr, {togokSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
    {list(togokBlock7), nullptr, {togokSeries, &oems::Neser, nullptr, Flag::none, nullptr}},
};
const Detector detectorTogok = {&products::Togok, &protocols::ATA, list(togokBlocks)};

// Call 58.
const Entry rolokBlock1[] = {
    exact("VAXEL VRL0120ASE3A1"),
    exact("VAXEL VRL0240ASE3A1"),
    exact("VAXEL VRL0480ASE3A1"),
    exact("VAXEL VRL0960ASE3A1"),
    exact("VAXEL VRL1920ASE3A1"),
    exact("VAXEL VRL3840ASE3A1"),
    exact("VAXEL VRL7680ASE3A1"),
    exact("VAXEL VRL0120ASE3B2"),
    exact("VAXEL VRL0240ASE3B2"),
    exact("VAXEL VRL0480ASE3B2"),
    exact("VAXEL VRL0960ASE3B2"),
    exact("VAXEL VRL1920ASE3B2"),
    exact("VAXEL VRL3840ASE3B2"),
    exact("VAXEL VRL7680ASE3B2"),
};
// The same fourteen models as block 1 in the same order, with an L added, and block 3 repeats them
// with a T. The three lists cover equal ground, so a new capacity or revision of this product
// normally means one entry in each.
const Entry rolokBlock2[] = {
    exact("VAXEL VRL0120ASE3A1L"),
    exact("VAXEL VRL0240ASE3A1L"),
    exact("VAXEL VRL0480ASE3A1L"),
    exact("VAXEL VRL0960ASE3A1L"),
    exact("VAXEL VRL1920ASE3A1L"),
    exact("VAXEL VRL3840ASE3A1L"),
    exact("VAXEL VRL7680ASE3A1L"),
    exact("VAXEL VRL0120ASE3B2L"),
    exact("VAXEL VRL0240ASE3B2L"),
    exact("VAXEL VRL0480ASE3B2L"),
    exact("VAXEL VRL0960ASE3B2L"),
    exact("VAXEL VRL1920ASE3B2L"),
    exact("VAXEL VRL3840ASE3B2L"),
    exact("VAXEL VRL7680ASE3B2L"),
};
const Entry rolokBlock3[] = {
    exact("VAXEL VRL0120ASE3A1T"),
    exact("VAXEL VRL0240ASE3A1T"),
    exact("VAXEL VRL0480ASE3A1T"),
    exact("VAXEL VRL0960ASE3A1T"),
    exact("VAXEL VRL1920ASE3A1T"),
    exact("VAXEL VRL3840ASE3A1T"),
    exact("VAXEL VRL7680ASE3A1T"),
    exact("VAXEL VRL0120ASE3B2T"),
    exact("VAXEL VRL0240ASE3B2T"),
    exact("VAXEL VRL0480ASE3B2T"),
    exact("VAXEL VRL0960ASE3B2T"),
    exact("VAXEL VRL1920ASE3B2T"),
    exact("VAXEL VRL3840ASE3B2T"),
    exact("VAXEL VRL7680ASE3B2T"),
};
// These records have the lsi flag but no ConfigID, whereas the sikur and gukes records have both.
// Code that reads the flag must therefore not take it as a sign that an ID is present.
const Block rolokBlocks[] = {
    {list(rolokBlock1), nullptr, {rolokSeries, &oems::Generic, nullptr, Flag::lsi, nullptr}},
    {list(rolokBlock2), nullptr, {rolokSeries, &oems::Liros, nullptr, Flag::lsi, nullptr}},
    {list(rolokBlock3), nullptr, {rolokSeries, &oems::Taken, nullptr, Flag::lsi, nullptr}},
};
// The fourteen models per block come from seven capacities times two revisions, and the three OEM
// blocks make 42 accepted texts. A field with a further revision or letter matches none of them.
const Detector detectorRolok = {&products::Rolok, &protocols::ATA, list(rolokBlocks)};

// Call 59: block 1 holds Dikik's part numbers after the maker's word.
const Entry tibinBlock1[] = {
#define MORV_VAXEL_AFTER_MAKER_WORD(partNumber) exact("VAXEL " partNumber),
    MORV_VAXEL_DIKIK_PART_NUMBERS(MORV_VAXEL_AFTER_MAKER_WORD)
#undef MORV_VAXEL_AFTER_MAKER_WORD
    exact("VAXEL VTB0128ASC3A1"),
    exact("VAXEL VTB0256ASC3A1"),
    exact("VAXEL VTB0512ASC3A1"),
    exact("VAXEL VTB1024ASC3A1"),
    exact("VAXEL VTB0128ASC3A1E"),
    exact("VAXEL VTB0256ASC3A1E"),
    exact("VAXEL VTB0512ASC3A1E"),
    exact("VAXEL VTB0128ASC3A1ES"),
    exact("VAXEL VTB0256ASC3A1ES"),
    exact("VAXEL VTB0512ASC3A1ES"),
    exact("SSD TIBARO CASCADE"),
    exact("SSD TIBARO CASCADES"),
    exact("TBSSD1-0128M2-A1C3R1"),
    exact("TBSSD1-0256M2-A1C3R2"),
    exact("TBSSD1-0512M2-A1C3R3"),
    exact("TBSSD1-1024M2-A1C3R4"),
    exact("TBSSD1-2048M2-A1C3R5"),
};
// From here on the models are of generation 4 and have a block each, because the ConfigID includes
// form, OEM, encryption word and capacity. The digit before the revision is what separates them
// from block 1: VTB0256ASC3A1 gives the generic family record, VTB0256ASC4A1 the one with ID
// TNP5_256.
const Entry tibinBlock2[] = {
    exact("VAXEL VTB0256ASC4A1"),
};
// Differs from block 2 in one letter, M for S, and that letter changes two fields of the record:
// the ID goes from TNP5_256 to TNP2_256 and the form factor from 2.5-inch to M.2.
const Entry tibinBlock3[] = {
    exact("VAXEL VTB0256AMC4A1"),
};
const Entry tibinBlock4[] = {
    exact("VAXEL VTB0512AMC4A1"),
};
const Entry tibinBlock5[] = {
    exact("VAXEL VTB1024AMC4A1"),
};
const Entry tibinBlock6[] = {
    exact("VAXEL VTB0512ASC4A1"),
};
const Entry tibinBlock7[] = {
    exact("VAXEL VTB1024ASC4A1"),
};
// The L text is the beginning of the SED text in block 9, and it is tested first. With anything
// looser than equality, a drive that reports VAXEL VTB0128ASC4A1L SED would stop here and get
// TLP5_128 instead of TLE5_128.
const Entry tibinBlock8[] = {
    exact("VAXEL VTB0128ASC4A1L"),
};
// The word SED after the model number is part of the text and is separated by one blank. In the L
// rows it changes the fourth-from-last kind letter of the ID, P to E, and nothing else: TLP5_128
// becomes TLE5_128 with the same OEM and form factor.
const Entry tibinBlock9[] = {
    exact("VAXEL VTB0128ASC4A1L SED"),
};
const Entry tibinBlock10[] = {
    exact("VAXEL VTB0128AMC4A1L SED"),
};
const Entry tibinBlock11[] = {
    exact("VAXEL VTB0256AMC4A1L SED"),
};
const Entry tibinBlock12[] = {
    exact("VAXEL VTB0512AMC4A1L SED"),
};
const Entry tibinBlock13[] = {
    exact("VAXEL VTB0256ASC4A1L"),
};
const Entry tibinBlock14[] = {
    exact("VAXEL VTB1024AMC4A1L SED"),
};
const Entry tibinBlock15[] = {
    exact("VAXEL VTB0256ASC4A1L SED"),
};
const Entry tibinBlock16[] = {
    exact("VAXEL VTB0128AMC4A1L"),
};
const Entry tibinBlock17[] = {
    exact("VAXEL VTB0512ASC4A1L"),
};
const Entry tibinBlock18[] = {
    exact("VAXEL VTB0256AMC4A1L"),
};
const Entry tibinBlock19[] = {
    exact("VAXEL VTB0512ASC4A1L SED"),
};
const Entry tibinBlock20[] = {
    exact("VAXEL VTB0512AMC4A1L"),
};
const Entry tibinBlock21[] = {
    exact("VAXEL VTB1024AMC4A1L"),
};
const Entry tibinBlock22[] = {
    exact("VAXEL VTB1024ASC4A1L"),
};
const Entry tibinBlock23[] = {
    exact("VAXEL VTB1024ASC4A1L SED"),
};
// Blocks 24 to 31 are the T variants, four capacities in two forms. No SED text is listed for
// them, so their IDs have the letter P throughout.
const Entry tibinBlock24[] = {
    exact("VAXEL VTB0128AMC4A1T"),
};
const Entry tibinBlock25[] = {
    exact("VAXEL VTB0256AMC4A1T"),
};
const Entry tibinBlock26[] = {
    exact("VAXEL VTB0128ASC4A1T"),
};
const Entry tibinBlock27[] = {
    exact("VAXEL VTB0256ASC4A1T"),
};
const Entry tibinBlock28[] = {
    exact("VAXEL VTB0512ASC4A1T"),
};
const Entry tibinBlock29[] = {
    exact("VAXEL VTB1024ASC4A1T"),
};
const Entry tibinBlock30[] = {
    exact("VAXEL VTB0512AMC4A1T"),
};
const Entry tibinBlock31[] = {
    exact("VAXEL VTB1024AMC4A1T"),
};
// From here to block 41 the OEM is known by the tail, not by a letter: the model number is the
// base number followed by SATA and the capacity. VTB0256ASC4A1 alone belongs to block 2, and with
// SATA 256GB behind it to block 35. The blanks and the spelled-out capacity are part of the
// comparison.
const Entry tibinBlock32[] = {
    exact("VAXEL VTB0128AMC4A1 SATA 128GB"),
};
const Entry tibinBlock33[] = {
    exact("VAXEL VTB0256AMC4A1 SATA 256GB"),
};
const Entry tibinBlock34[] = {
    exact("VAXEL VTB0128ASC4A1 SATA 128GB"),
};
const Entry tibinBlock35[] = {
    exact("VAXEL VTB0256ASC4A1 SATA 256GB"),
};
const Entry tibinBlock36[] = {
    exact("VAXEL VTB0512ASC4A1 SATA 512GB"),
};
const Entry tibinBlock37[] = {
    exact("VAXEL VTB1024ASC4A1 SATA 1024GB"),
};
const Entry tibinBlock38[] = {
    exact("VAXEL VTB0512AMC4A1 SATA 512GB"),
};
const Entry tibinBlock39[] = {
    exact("VAXEL VTB1024AMC4A1 SATA 1024GB"),
};
// Generation 4 models of 2048 GB are listed only with this tail, here for the S form and in block
// 41 for the M form. Their IDs, TGP5_2048 and TGP2_2048, follow the pattern of the smaller ones.
const Entry tibinBlock40[] = {
    exact("VAXEL VTB2048ASC4A1 SATA 2048GB"),
};
const Entry tibinBlock41[] = {
    exact("VAXEL VTB2048AMC4A1 SATA 2048GB"),
};
// Block 1 is filled by a macro list: each part number is joined to the maker's word as adjacent
// literals, and the comma sits inside the macro, so the entries after it follow without a break.
// In the other rows the ID can be read against the model. T, then N, L, T or G for the OEM, P or,
// with SED, E, then 5 for form S or 2 for form M, then the capacity without its zero:
// VTB0512AMC4A1L SED gives TLE2_512. Model, ID and form factor must agree.
const Block tibinBlocks[] = {
    {list(tibinBlock1), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(tibinBlock2), nullptr, {tibinSeries, &oems::Generic, "TNP5_256", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock3), nullptr, {tibinSeries, &oems::Generic, "TNP2_256", Flag::none, &form_factor::M_2}},
    {list(tibinBlock4), nullptr, {tibinSeries, &oems::Generic, "TNP2_512", Flag::none, &form_factor::M_2}},
    {list(tibinBlock5), nullptr, {tibinSeries, &oems::Generic, "TNP2_1024", Flag::none, &form_factor::M_2}},
    {list(tibinBlock6), nullptr, {tibinSeries, &oems::Generic, "TNP5_512", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock7), nullptr, {tibinSeries, &oems::Generic, "TNP5_1024", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock8), nullptr, {tibinSeries, &oems::Liros, "TLP5_128", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock9), nullptr, {tibinSeries, &oems::Liros, "TLE5_128", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock10), nullptr, {tibinSeries, &oems::Liros, "TLE2_128", Flag::none, &form_factor::M_2}},
    {list(tibinBlock11), nullptr, {tibinSeries, &oems::Liros, "TLE2_256", Flag::none, &form_factor::M_2}},
    {list(tibinBlock12), nullptr, {tibinSeries, &oems::Liros, "TLE2_512", Flag::none, &form_factor::M_2}},
    {list(tibinBlock13), nullptr, {tibinSeries, &oems::Liros, "TLP5_256", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock14), nullptr, {tibinSeries, &oems::Liros, "TLE2_1024", Flag::none, &form_factor::M_2}},
    {list(tibinBlock15), nullptr, {tibinSeries, &oems::Liros, "TLE5_256", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock16), nullptr, {tibinSeries, &oems::Liros, "TLP2_128", Flag::none, &form_factor::M_2}},
    {list(tibinBlock17), nullptr, {tibinSeries, &oems::Liros, "TLP5_512", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock18), nullptr, {tibinSeries, &oems::Liros, "TLP2_256", Flag::none, &form_factor::M_2}},
    {list(tibinBlock19), nullptr, {tibinSeries, &oems::Liros, "TLE5_512", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock20), nullptr, {tibinSeries, &oems::Liros, "TLP2_512", Flag::none, &form_factor::M_2}},
    {list(tibinBlock21), nullptr, {tibinSeries, &oems::Liros, "TLP2_1024", Flag::none, &form_factor::M_2}},
    {list(tibinBlock22), nullptr, {tibinSeries, &oems::Liros, "TLP5_1024", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock23), nullptr, {tibinSeries, &oems::Liros, "TLE5_1024", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock24), nullptr, {tibinSeries, &oems::Taken, "TTP2_128", Flag::none, &form_factor::M_2}},
    {list(tibinBlock25), nullptr, {tibinSeries, &oems::Taken, "TTP2_256", Flag::none, &form_factor::M_2}},
    {list(tibinBlock26), nullptr, {tibinSeries, &oems::Taken, "TTP5_128", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock27), nullptr, {tibinSeries, &oems::Taken, "TTP5_256", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock28), nullptr, {tibinSeries, &oems::Taken, "TTP5_512", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock29), nullptr, {tibinSeries, &oems::Taken, "TTP5_1024", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock30), nullptr, {tibinSeries, &oems::Taken, "TTP2_512", Flag::none, &form_factor::M_2}},
    {list(tibinBlock31), nullptr, {tibinSeries, &oems::Taken, "TTP2_1024", Flag::none, &form_factor::M_2}},
    {list(tibinBlock32), nullptr, {tibinSeries, &oems::Gisor, nullptr, Flag::none, &form_factor::M_2}},
    {list(tibinBlock33), nullptr, {tibinSeries, &oems::Gisor, "TGP2_256", Flag::none, &form_factor::M_2}},
    {list(tibinBlock34), nullptr, {tibinSeries, &oems::Gisor, "TGP5_128", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock35), nullptr, {tibinSeries, &oems::Gisor, "TGP5_256", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock36), nullptr, {tibinSeries, &oems::Gisor, "TGP5_512", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock37), nullptr, {tibinSeries, &oems::Gisor, "TGP5_1024", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock38), nullptr, {tibinSeries, &oems::Gisor, "TGP2_512", Flag::none, &form_factor::M_2}},
    {list(tibinBlock39), nullptr, {tibinSeries, &oems::Gisor, "TGP2_1024", Flag::none, &form_factor::M_2}},
    {list(tibinBlock40), nullptr, {tibinSeries, &oems::Gisor, "TGP5_2048", Flag::none, &form_factor::_2_5}},
    {list(tibinBlock41), nullptr, {tibinSeries, &oems::Gisor, "TGP2_2048", Flag::none, &form_factor::M_2}},
};
// The rows are not sorted: plain and SED models, S and M forms and capacities are mixed within an
// OEM. To see whether a model is already there, search for its full text rather than for its place
// in a sequence.
const Detector detectorTibin = {&products::Tibin, &protocols::ATA, list(tibinBlocks)};

// Call 60.
const Entry funirBlock1[] = {
    exact("VFU0120ASC2A1C"),
    exact("VFU0240ASC2A1C"),
    exact("VFU0480ASC2A1C"),
    exact("VFU0960ASC2A1C"),
    exact("VFU1920ASC2A1C"),
    exact("VFU3840ASC2A1C"),
    exact("VFU7680ASC2A1C"),
    exact("VAXEL VFU0120ASC2A1C"),
    exact("VAXEL VFU0240ASC2A1C"),
    exact("VAXEL VFU0480ASC2A1C"),
    exact("VAXEL VFU0960ASC2A1C"),
    exact("VAXEL VFU1920ASC2A1C"),
    exact("VAXEL VFU3840ASC2A1C"),
    exact("VAXEL VFU7680ASC2A1C"),
};
// These texts have a blank and a mark such as ES1 or QS01 after the base number. Block 5 holds
// similar looking texts with a hyphen, such as VFU0240ASE2A1-ENG, which get a different OEM field,
// so the character before the mark decides the record.
const Entry funirBlock2[] = {
    exact("VAXEL VFU0240ASE2A1 ES"),
    exact("VAXEL VFU0480ASE2A1 ES1"),
    exact("VAXEL VFU0960ASE2A1 ES1"),
    exact("VAXEL VFU1920ASE2A1 ES2"),
    exact("VAXEL VFU0240ASE2A1 QS01"),
};
// Many of these texts are whole fields of 40 columns. The model number, with or without the
// maker's word, fills 21 columns, the next code 7, then 7 blanks, then 5 for the last word.
// VFU0080ASE2A1T has 14 characters and gets 7 blanks, VFU0080ASE2A1 has 13 and gets 8. Where the T
// is missing, the last word is what shows the OEM, so an editor that squeezes blanks would break
// the match.
const Entry funirBlock3[] = {
    exact("FUNERA_SSD_TKN_240GB"),
    exact("FUNERA_SSD_TKN_480GB"),
    exact("FUNERA_SSD_TKN_960GB"),
    exact("FUNERA_SSD_TKN_1920GB"),
    exact("FUNERA_SSD_TKN_3840GB"),
    exact("FUNERA_SSD_TKN_7680GB"),
    exact("VFU0120ASE2A1TK"),
    exact("VFU0240ASE2A1TK"),
    exact("VFU0480ASE2A1TK"),
    exact("VFU0960ASE2A1TK"),
    exact("VFU1920ASE2A1TK"),
    exact("VFU3840ASE2A1TK"),
    exact("VFU0080ASE2A1T       TKF1000       TAKEN"),
    exact("VFU0120ASE2A1T       00XXXXX       TAKEN"),
    exact("VFU0160ASE2A1T       TKF1074       TAKEN"),
    exact("VFU0240ASE2A1T       TKF1111       TAKEN"),
    exact("VFU0320ASE2A1T       TKF1148       TAKEN"),
    exact("VFU0480ASE2A1T       TKF1185       TAKEN"),
    exact("VFU0640ASE2A1T       TKF1222       TAKEN"),
    exact("VFU0960ASE2A1T       TKF1259       TAKEN"),
    exact("VFU1920ASE2A1T       TKF1296       TAKEN"),
    exact("VFU0080ASE2A1        TKF1333       TAKEN"),
    exact("VFU0120ASE2A1        01XXXXX       TAKEN"),
    exact("VFU0160ASE2A1        TKF1407       TAKEN"),
    exact("VFU0240ASE2A1        TKF1444       TAKEN"),
    exact("VFU0320ASE2A1        TKF1481       TAKEN"),
    exact("VFU0480ASE2A1        TKF1518       TAKEN"),
    exact("VFU0640ASE2A1        TKF1555       TAKEN"),
    exact("VAXEL VFU0080ASE2A1T TKF1592       TAKEN"),
    exact("VAXEL VFU0120ASE2A1T 02XXXXX       TAKEN"),
    exact("VAXEL VFU0160ASE2A1T TKF1666       TAKEN"),
    exact("VAXEL VFU0240ASE2A1T TKF1703       TAKEN"),
    exact("VAXEL VFU0320ASE2A1T TKF1740       TAKEN"),
    exact("VAXEL VFU0480ASE2A1T TKF1777       TAKEN"),
    exact("VAXEL VFU0640ASE2A1T TKF1814       TAKEN"),
    exact("VAXEL VFU0080ASE2A1  TKF1851       TAKEN"),
    exact("VAXEL VFU0120ASE2A1  03XXXXX       TAKEN"),
    exact("VAXEL VFU0160ASE2A1  TKF1925       TAKEN"),
    exact("VAXEL VFU0240ASE2A1  TKF1962       TAKEN"),
    exact("VAXEL VFU0320ASE2A1  TKF1999       TAKEN"),
    exact("VAXEL VFU0480ASE2A1  TKF2036       TAKEN"),
    exact("VAXEL VFU0640ASE2A1  TKF2073       TAKEN"),
};
// Nine capacities from 80 to 1920 GB with the letter U after the revision. That U is the OEM
// letter; the form letter of these models is S.
const Entry funirBlock4[] = {
    exact("VAXEL VFU0080ASE2A1U"),
    exact("VAXEL VFU0120ASE2A1U"),
    exact("VAXEL VFU0160ASE2A1U"),
    exact("VAXEL VFU0240ASE2A1U"),
    exact("VAXEL VFU0320ASE2A1U"),
    exact("VAXEL VFU0480ASE2A1U"),
    exact("VAXEL VFU0640ASE2A1U"),
    exact("VAXEL VFU0960ASE2A1U"),
    exact("VAXEL VFU1920ASE2A1U"),
};
// Collects what is left without an OEM: words instead of numbers, revisions 2B2 and 2C3, texts
// with a hyphen and a stage mark, bare numbers without the maker's word, and the OFU numbers. For
// the OFU numbers the last digit rises with the capacity, from B0 at 240 to B4 at 3840, so the
// capacity cannot be changed on its own.
const Entry funirBlock5[] = {
    exact("VAXEL FUNERACREEK"),
    exact("VAXEL FUNERACREEK PROTOTYPES"),
    exact("VAXEL VFU0080ASE2B2"),
    exact("VAXEL VFU0120ASE2B2"),
    exact("VAXEL VFU0160ASE2B2"),
    exact("VAXEL VFU0240ASE2B2"),
    exact("VAXEL VFU0320ASE2B2"),
    exact("VAXEL VFU0480ASE2B2"),
    exact("VAXEL VFU0640ASE2B2"),
    exact("VAXEL VFU0960ASE2B2"),
    exact("VAXEL VFU1920ASE2B2"),
    exact("VAXEL VFU7680ASE2B2"),
    exact("VAXEL VFU0080ASE2C3"),
    exact("VAXEL VFU0120ASE2C3"),
    exact("VAXEL VFU0160ASE2C3"),
    exact("VAXEL VFU0240ASE2C3"),
    exact("VAXEL VFU0320ASE2C3"),
    exact("VAXEL VFU0480ASE2C3"),
    exact("VAXEL VFU0640ASE2C3"),
    exact("VAXEL VFU0960ASE2C3"),
    exact("VAXEL VFU1920ASE2C3"),
    exact("VAXEL VFU3840ASE2C3"),
    exact("VAXEL VFU7680ASE2C3"),
    exact("VAXEL VFU0100ASE2C3"),
    exact("VAXEL VFU0200ASE2C3"),
    exact("VAXEL VFU0400ASE2C3"),
    exact("VAXEL VFU0800ASE2C3"),
    exact("VAXEL VFU0240ASE2A1-ENG"),
    exact("VAXEL VFU0480ASE2A1-ENG1"),
    exact("VAXEL VFU0960ASE2A1-DEV"),
    exact("VAXEL VFU1920ASE2A1-PILOT"),
    exact("VAXEL VFU0240ASE2A1-EVT"),
    exact("VAXEL VFU0480ASE2A1-DVT"),
    exact("VFU0080ASE2B2"),
    exact("VFU0120ASE2B2"),
    exact("VFU0160ASE2B2"),
    exact("VFU0240ASE2B2"),
    exact("VFU0320ASE2B2"),
    exact("VFU0480ASE2B2"),
    exact("VFU0640ASE2B2"),
    exact("VFU0960ASE2B2"),
    exact("VFU1920ASE2B2"),
    exact("OFU0240GSA1B0"),
    exact("OFU0480GSA1B1"),
    exact("OFU0960GSA1B2"),
    exact("OFU1920GSA1B3"),
    exact("OFU3840GSA1B4"),
};
// The last three texts share their beginning with block 3: FUNERA_SSD_LRS_240GB and
// FUNERA_SSD_TKN_240GB differ in the three letters before the capacity. Those letters choose the
// OEM, so a prefix test on FUNERA_SSD would mix the two. In the LRFU numbers the final digit is
// tied to the capacity, as in L0 for 240 and L5 for 7680.
const Entry funirBlock6[] = {
    exact("LRFU0240SA1L0"),
    exact("LRFU0480SA1L1"),
    exact("LRFU0960SA1L2"),
    exact("LRFU1920SA1L3"),
    exact("LRFU3840SA1L4"),
    exact("LRFU7680SA1L5"),
    exact("LRFU0120SA1L6"),
    exact("FUNERA_SSD_LRS_80GB"),
    exact("FUNERA_SSD_LRS_240GB"),
    exact("FUNERA_SSD_LRS_480GB"),
};
// The texts here come without the maker's word. A field such as VAXEL VFU0240ASE2A1G is not
// covered by them, since equality takes the first character into account.
const Entry funirBlock7[] = {
    exact("VFU7680ASE2B2"),
    exact("VFU0080ASE2A1G"),
    exact("VFU0120ASE2A1G"),
    exact("VFU0160ASE2A1G"),
    exact("VFU0240ASE2A1G"),
    exact("VFU0320ASE2A1G"),
    exact("VFU0480ASE2A1G"),
    exact("VFU0640ASE2A1G"),
    exact("VFU0960ASE2A1G"),
};
// The OEM letter is D, on bare model numbers. It should not be read as part of the revision, which
// is A1 for these seven capacities.
const Entry funirBlock8[] = {
    exact("VFU0080ASE2A1D"),
    exact("VFU0120ASE2A1D"),
    exact("VFU0160ASE2A1D"),
    exact("VFU0240ASE2A1D"),
    exact("VFU0320ASE2A1D"),
    exact("VFU0480ASE2A1D"),
    exact("VFU0640ASE2A1D"),
};
// The same seven capacities as block 8, but with the letter M and with the maker's word in front.
// Whether that word is present differs from one OEM to the next in this detector, so it cannot be
// assumed when a model is added.
const Entry funirBlock9[] = {
    exact("VAXEL VFU0080ASE2A1M"),
    exact("VAXEL VFU0120ASE2A1M"),
    exact("VAXEL VFU0160ASE2A1M"),
    exact("VAXEL VFU0240ASE2A1M"),
    exact("VAXEL VFU0320ASE2A1M"),
    exact("VAXEL VFU0480ASE2A1M"),
    exact("VAXEL VFU0640ASE2A1M"),
};
// Generation 3 of the line, marked by ASE3 instead of ASE2. The numbers are bare, apart from the
// 120 GB model, which is listed in both spellings.
const Entry funirBlock10[] = {
    exact("VFU0120ASE3A1"),
    exact("VFU0240ASE3A1"),
    exact("VFU0480ASE3A1"),
    exact("VFU0960ASE3A1"),
    exact("VFU1920ASE3A1"),
    exact("VFU3840ASE3A1"),
    exact("VFU7680ASE3A1"),
    exact("VAXEL VFU0120ASE3A1"),
};
// The interface, form, class and generation letters choose the series: ASC2 in block 1 gives the
// first shared text, the ASE2 models in blocks 2 to 9 the second, and ASE3 in block 10 the local
// one. Block 2 is the one record in this catalog part with a null OEM, so a reader of the record
// has to allow for a missing OEM as well as for a missing ConfigID.
const Block funirBlocks[] = {
    {list(funirBlock1), nullptr, {series_texts::fivenFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(funirBlock2), nullptr, {series_texts::fivenSecondSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(funirBlock3), nullptr, {series_texts::fivenSecondSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(funirBlock4), nullptr, {series_texts::fivenSecondSeries, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(funirBlock5), nullptr, {series_texts::fivenSecondSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(funirBlock6), nullptr, {series_texts::fivenSecondSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(funirBlock7), nullptr, {series_texts::fivenSecondSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(funirBlock8), nullptr, {series_texts::fivenSecondSeries, &oems::Neden, nullptr, Flag::none, nullptr}},
    {list(funirBlock9), nullptr, {series_texts::fivenSecondSeries, &oems::Mever, nullptr, Flag::none, nullptr}},
    {list(funirBlock10), nullptr, {funirSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// One product covers three series texts, so the product alone does not say which series a drive
// belongs to; that comes from the record of the block that matched.
const Detector detectorFunir = {&products::Funir, &protocols::ATA, list(funirBlocks)};

// Call 61.
const Entry vuxolBlock1[] = {
    exact("VAXEL VVX0240ASE3A1"),
    exact("VAXEL VVX0480ASE3A1"),
    exact("VAXEL VVX0960ASE3A1"),
    exact("VAXEL VVX1920ASE3A1"),
    exact("VAXEL VVX3840ASE3A1E"),
};
// These numbers start with LVX, not VVX, and have no maker's word, so they cannot be mistaken for
// the entries of the other blocks. Here too the last character goes up with the capacity, from A0
// at 240 to A4 at 3840.
const Entry vuxolBlock2[] = {
    exact("LVX0240S1A0"),
    exact("LVX0480S1A1"),
    exact("LVX0960S1A2"),
    exact("LVX1920S1A3"),
    exact("LVX3840S1A4"),
    exact("LVX0240XXXX"),
    exact("LVX0480XXXX"),
    exact("LVX0960XXXX"),
    exact("LVX1920XXXX"),
};
// The model number is padded to 21 columns, followed by a code of 7. In the first 27 texts one
// blank and a code of 10 follow, 39 columns in all; the last three have 7 blanks and a word of 5,
// which makes 40. The 240, 480 and 960 GB models of revision 3A1 with a T stand in both layouts
// and need both entries.
const Entry vuxolBlock3[] = {
    exact("VVX0120ASE3A1T       TKV2000 TKW3000TKN"),
    exact("VVX0240ASE3A1T       TKV2001 TKW3001TKN"),
    exact("VVX0480ASE3A1T       TKV2002 TKW3002TKN"),
    exact("VVX0960ASE3A1T       TKV2003 TKW3003TKN"),
    exact("VVX1920ASE3A1T       TKV2004 TKW3004TKN"),
    exact("VVX3840ASE3A1T       TKV2005 TKW3005TKN"),
    exact("VVX7680ASE3A1T       TKV2006 TKW3006TKN"),
    exact("VVX0080ASE3A1T       TKV2007 TKW3007TKN"),
    exact("VVX0160ASE3A1T       TKV2008 TKW3008TKN"),
    exact("VVX0120ASE3B2T       TKV2009 TKW3009TKN"),
    exact("VVX0240ASE3B2T       TKV2010 TKW3010TKN"),
    exact("VVX0480ASE3B2T       TKV2011 TKW3011TKN"),
    exact("VVX0960ASE3B2T       TKV2012 TKW3012TKN"),
    exact("VVX1920ASE3B2T       TKV2013 TKW3013TKN"),
    exact("VVX3840ASE3B2T       TKV2014 TKW3014TKN"),
    exact("VVX7680ASE3B2T       TKV2015 TKW3015TKN"),
    exact("VVX0080ASE3B2T       TKV2016 TKW3016TKN"),
    exact("VVX0160ASE3B2T       TKV2017 TKW3017TKN"),
    exact("VVX0120ASE3B2        TKV2018 TKW3018TKN"),
    exact("VVX0240ASE3B2        TKV2019 TKW3019TKN"),
    exact("VVX0480ASE3B2        TKV2020 TKW3020TKN"),
    exact("VVX0960ASE3B2        TKV2021 TKW3021TKN"),
    exact("VVX1920ASE3B2        TKV2022 TKW3022TKN"),
    exact("VVX3840ASE3B2        TKV2023 TKW3023TKN"),
    exact("VVX7680ASE3B2        TKV2024 TKW3024TKN"),
    exact("VVX0080ASE3B2        TKV2025 TKW3025TKN"),
    exact("VVX0160ASE3B2        TKV2026 TKW3026TKN"),
    exact("VVX0240ASE3A1T       TKV2027       TAKEN"),
    exact("VVX0480ASE3A1T       TKV2028       TAKEN"),
    exact("VVX0960ASE3A1T       TKV2029       TAKEN"),
};
// Seven models, each with and without the maker's word, 14 entries. The order puts the two
// spellings next to each other, which makes a missing partner easy to see.
const Entry vuxolBlock4[] = {
    exact("VAXEL VVX0120ASE3A1G"),
    exact("VVX0120ASE3A1G"),
    exact("VAXEL VVX0240ASE3A1G"),
    exact("VVX0240ASE3A1G"),
    exact("VAXEL VVX0480ASE3A1G"),
    exact("VVX0480ASE3A1G"),
    exact("VAXEL VVX0960ASE3A1G"),
    exact("VVX0960ASE3A1G"),
    exact("VAXEL VVX1920ASE3A1G"),
    exact("VVX1920ASE3A1G"),
    exact("VAXEL VVX3840ASE3A1G"),
    exact("VVX3840ASE3A1G"),
    exact("VAXEL VVX7680ASE3A1G"),
    exact("VVX7680ASE3A1G"),
};
// Four capacities with the maker's word and the letter M. Block 1 has the same four as base
// numbers, so only the last character separates the two records.
const Entry vuxolBlock5[] = {
    exact("VAXEL VVX0240ASE3A1M"),
    exact("VAXEL VVX0480ASE3A1M"),
    exact("VAXEL VVX0960ASE3A1M"),
    exact("VAXEL VVX1920ASE3A1M"),
};
// Block 3 leads to its OEM partly without the letter T: texts such as VVX0120ASE3B2 followed by
// blanks and codes get there by their tail. The base 3B2 number by itself is not listed in any of
// the five blocks, so it gets no record from this detector.
const Block vuxolBlocks[] = {
    {list(vuxolBlock1), nullptr, {vuxolSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vuxolBlock2), nullptr, {vuxolSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(vuxolBlock3), nullptr, {vuxolSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(vuxolBlock4), nullptr, {vuxolSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(vuxolBlock5), nullptr, {vuxolSeries, &oems::Mever, nullptr, Flag::none, nullptr}},
};
const Detector detectorVuxol = {&products::Vuxol, &protocols::ATA, list(vuxolBlocks)};

// Call 62.
const Entry kumukBlock1[] = {
    exact("VAXEL VKM0800NUD3A1T"),
    exact("VAXEL VKM1600NUD3A1T"),
    exact("VAXEL VKM3200NUD3A1T"),
    exact("VAXEL VKM6400NUD3A1T"),
    exact("VAXEL VKM0960NUD3A1T"),
    exact("VAXEL VKM1920NUD3A1T"),
    exact("VAXEL VKM3840NUD3A1T"),
    exact("VAXEL VKM7680NUD3A1T"),
    exact("VAXEL VKM0800NUD3B2T"),
    exact("VAXEL VKM1600NUD3B2T"),
};
// The model numbers have a U in two places with different meanings: in NUD it is the form, at the
// end it is the OEM. Changing the last one to T leads to block 1 and leaves the form as it was.
const Entry kumukBlock2[] = {
    exact("VAXEL VKM0800NUD3A1U"),
    exact("VAXEL VKM1600NUD3A1U"),
    exact("VAXEL VKM3200NUD3A1U"),
    exact("VAXEL VKM6400NUD3A1U"),
    exact("VAXEL VKM0960NUD3A1U"),
    exact("VAXEL VKM1920NUD3A1U"),
    exact("VAXEL VKM3840NUD3A1U"),
    exact("VAXEL VKM7680NUD3A1U"),
    exact("VAXEL VKM0800NUD3B2U"),
    exact("VAXEL VKM1600NUD3B2U"),
};
// The only texts of this detector that start directly with VKM. The four capacities 800 to 6400
// are listed in revision 3A1 only; the 960 to 7680 row of the neighbouring blocks is absent here.
const Entry kumukBlock3[] = {
    exact("VKM0800NUD3A1S"),
    exact("VKM1600NUD3A1S"),
    exact("VKM3200NUD3A1S"),
    exact("VKM6400NUD3A1S"),
};
// Two capacity rows are mixed in this product: 800, 1600, 3200, 6400 and 960, 1920, 3840, 7680.
// Revision 3B2 is listed for the first row only, so the twelve entries are eight plus four.
const Entry kumukBlock4[] = {
    exact("VAXEL VKM0800NUD3A1"),
    exact("VAXEL VKM1600NUD3A1"),
    exact("VAXEL VKM3200NUD3A1"),
    exact("VAXEL VKM6400NUD3A1"),
    exact("VAXEL VKM0960NUD3A1"),
    exact("VAXEL VKM1920NUD3A1"),
    exact("VAXEL VKM3840NUD3A1"),
    exact("VAXEL VKM7680NUD3A1"),
    exact("VAXEL VKM0800NUD3B2"),
    exact("VAXEL VKM1600NUD3B2"),
    exact("VAXEL VKM3200NUD3B2"),
    exact("VAXEL VKM6400NUD3B2"),
};
// Besides the L variants the block has the OEM's own numbers, in which the capacity follows LR and
// the last letter counts up in list order, from A at 800 to G at 3840. There is no such number for
// 7680, although the L variant of that size is listed.
const Entry kumukBlock5[] = {
    exact("VAXEL VKM0800NUD3A1L"),
    exact("VAXEL VKM1600NUD3A1L"),
    exact("VAXEL VKM3200NUD3A1L"),
    exact("VAXEL VKM6400NUD3A1L"),
    exact("VAXEL VKM0960NUD3A1L"),
    exact("VAXEL VKM1920NUD3A1L"),
    exact("VAXEL VKM3840NUD3A1L"),
    exact("VAXEL VKM7680NUD3A1L"),
    exact("VAXEL VKM0800NUD3B2L"),
    exact("VAXEL VKM1600NUD3B2L"),
    exact("LR0800KMNDA"),
    exact("LR1600KMNDB"),
    exact("LR3200KMNDC"),
    exact("LR6400KMNDD"),
    exact("LR0960KMNDE"),
    exact("LR1920KMNDF"),
    exact("LR3840KMNDG"),
};
// This OEM's texts have both the letter G and a tail. The tail depends on the revision: 3A1 goes
// with U.2 and 3B2 with 15MM. The capacity is repeated without the leading zero, so VKM0960NUD3B2G
// ends in 960GB. A 7680 model is listed for 3A1 only, which gives 15 entries.
const Entry kumukBlock6[] = {
    exact("VAXEL VKM0800NUD3A1G NVME U.2 800GB"),
    exact("VAXEL VKM0800NUD3B2G NVME 15MM 800GB"),
    exact("VAXEL VKM1600NUD3A1G NVME U.2 1600GB"),
    exact("VAXEL VKM1600NUD3B2G NVME 15MM 1600GB"),
    exact("VAXEL VKM3200NUD3A1G NVME U.2 3200GB"),
    exact("VAXEL VKM3200NUD3B2G NVME 15MM 3200GB"),
    exact("VAXEL VKM6400NUD3A1G NVME U.2 6400GB"),
    exact("VAXEL VKM6400NUD3B2G NVME 15MM 6400GB"),
    exact("VAXEL VKM0960NUD3A1G NVME U.2 960GB"),
    exact("VAXEL VKM0960NUD3B2G NVME 15MM 960GB"),
    exact("VAXEL VKM1920NUD3A1G NVME U.2 1920GB"),
    exact("VAXEL VKM1920NUD3B2G NVME 15MM 1920GB"),
    exact("VAXEL VKM3840NUD3A1G NVME U.2 3840GB"),
    exact("VAXEL VKM3840NUD3B2G NVME 15MM 3840GB"),
    exact("VAXEL VKM7680NUD3A1G NVME U.2 7680GB"),
};
// The K at the end is the OEM letter; the K in VKM belongs to the line code. Eight models are of
// revision 3A1 and three of 3B2.
const Entry kumukBlock7[] = {
    exact("VAXEL VKM0800NUD3A1K"),
    exact("VAXEL VKM1600NUD3A1K"),
    exact("VAXEL VKM3200NUD3A1K"),
    exact("VAXEL VKM6400NUD3A1K"),
    exact("VAXEL VKM0960NUD3A1K"),
    exact("VAXEL VKM1920NUD3A1K"),
    exact("VAXEL VKM3840NUD3A1K"),
    exact("VAXEL VKM7680NUD3A1K"),
    exact("VAXEL VKM0800NUD3B2K"),
    exact("VAXEL VKM1600NUD3B2K"),
    exact("VAXEL VKM3200NUD3B2K"),
};
// P and P2 are two spellings of the OEM's mark and both lead to this record. The P text is the
// beginning of the P2 text, so with equality tests neither entry stands in for the other and each
// capacity needs both.
const Entry kumukBlock8[] = {
    exact("VAXEL VKM0800NUD3A1P"),
    exact("VAXEL VKM1600NUD3A1P"),
    exact("VAXEL VKM3200NUD3A1P"),
    exact("VAXEL VKM6400NUD3A1P"),
    exact("VAXEL VKM0800NUD3A1P2"),
    exact("VAXEL VKM1600NUD3A1P2"),
    exact("VAXEL VKM3200NUD3A1P2"),
    exact("VAXEL VKM6400NUD3A1P2"),
};
const Block kumukBlocks[] = {
    {list(kumukBlock1), nullptr, {kumukSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(kumukBlock2), nullptr, {kumukSeries, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(kumukBlock3), nullptr, {kumukSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(kumukBlock4), nullptr, {kumukSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(kumukBlock5), nullptr, {kumukSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(kumukBlock6), nullptr, {kumukSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(kumukBlock7), nullptr, {kumukSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(kumukBlock8), nullptr, {kumukSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
};
// The N after the capacity in the maker's model numbers is in line with the protocol named here;
// the detectors for models with an A in that place name ATA instead. A model moved between
// detectors has to fit the protocol as well as the product.
const Detector detectorKumuk = {&products::Kumuk, &protocols::NVME, list(kumukBlocks)};

// Call 63.
const Entry gukesBlock1[] = {
    exact("VAXEL VGU0240ASE2A1"),
    exact("VAXEL VGU0240ASE2B2"),
};
// Both revisions of a capacity share a block because they share a ConfigID. This differs from
// sikur, where the revision goes with the form letter and has an ID of its own.
const Entry gukesBlock2[] = {
    exact("VAXEL VGU0480ASE2A1"),
    exact("VAXEL VGU0480ASE2B2"),
};
const Entry gukesBlock3[] = {
    exact("VAXEL VGU0960ASE2A1"),
    exact("VAXEL VGU0960ASE2B2"),
};
const Entry gukesBlock4[] = {
    exact("VAXEL VGU1920ASE2A1"),
    exact("VAXEL VGU1920ASE2B2"),
};
const Entry gukesBlock5[] = {
    exact("VAXEL VGU3840ASE2A1"),
    exact("VAXEL VGU3840ASE2B2"),
};
// The IDs rise by one as the capacity doubles, from 52101 at 240 GB to 52105 at 3840 GB. Revision
// 2A1 or 2B2 makes no difference to the record, so the result cannot be turned back into the exact
// model number.
const Block gukesBlocks[] = {
    {list(gukesBlock1), nullptr, {series_texts::zomalSeries, &oems::Generic, "52101", Flag::lsi, nullptr}},
    {list(gukesBlock2), nullptr, {series_texts::zomalSeries, &oems::Generic, "52102", Flag::lsi, nullptr}},
    {list(gukesBlock3), nullptr, {series_texts::zomalSeries, &oems::Generic, "52103", Flag::lsi, nullptr}},
    {list(gukesBlock4), nullptr, {series_texts::zomalSeries, &oems::Generic, "52104", Flag::lsi, nullptr}},
    {list(gukesBlock5), nullptr, {series_texts::zomalSeries, &oems::Generic, "52105", Flag::lsi, nullptr}},
};
const Detector detectorGukes = {&products::Gukes, &protocols::ATA, list(gukesBlocks)};

// Call 64: two model-contains tests on the codes that end block 2's and block 9's first entries
const Entry kakarBlock1[] = {
    exact("VAXEL VKA1600NAD3A1_QA100"),
    exact("VAXEL VKA3200NAD3A1_QA200"),
    exact("VAXEL VKA6400NAD3A1_QA1000"),
};
// The second test already covers the first: 7300412_VKA3200NXD3A1.GP contains VKA3200NXD3A1.GP. It
// also takes fields with another number before the underscore, which the equality test would
// refuse. Both give the same record, so nothing depends on which of them hits.
const Entry kakarBlock2[] = {
    exact("7300412_VKA3200NXD3A1.GP"),
    modelContains("VKA3200NXD3A1.GP"),
};
// The base model of the same drive. It lacks the .GP ending and so does not meet the contains test
// of block 2. Shortening that fragment to VKA3200NXD3A1 would let block 2, which is tested first,
// take this model too.
const Entry kakarBlock3[] = {
    exact("VAXEL VKA3200NXD3A1"),
};
// T variants without the maker's word. The base texts in block 6 begin with that word, so they
// differ from these in the first character as well as in the last.
const Entry kakarBlock4[] = {
    exact("VKA0800NUD3A1T"),
    exact("VKA1600NUD3A1T"),
    exact("VKA3200NUD3A1T"),
    exact("VKA6400NUD3A1T"),
};
const Entry kakarBlock5[] = {
    exact("VAXEL VKA1600NUD3A1U"),
    exact("VAXEL VKA3200NUD3A1U"),
};
// The two largest models have a capacity of five digits, 12800 and 25600, so the letters behind it
// stand one column further right than in VKA6400NUD3A1. Code that cuts the field at fixed columns
// would misread them; comparing whole texts does not depend on the width.
const Entry kakarBlock6[] = {
    exact("VAXEL VKA0800NUD3A1"),
    exact("VAXEL VKA1600NUD3A1"),
    exact("VAXEL VKA3200NUD3A1"),
    exact("VAXEL VKA6400NUD3A1"),
    exact("VAXEL VKA12800NUD3A1"),
    exact("VAXEL VKA25600NUD3A1"),
};
// Block 14 has numbers of the same build with the same ending, KANUL, but for another series. The
// digits after LR make the difference: 1600, 3200 and 6400 belong here, 0960 to 7680 there. A test
// on the ending alone could not choose the series.
const Entry kakarBlock7[] = {
    exact("LR160012KANUL"),
    exact("LR320024KANUL"),
    exact("LR640048KANUL"),
};
// The OEM writes a description instead of a model number. The four digits after the second word
// decide the series: 7300 gives this record, 7400 and 7410 that of block 15.
const Entry kakarBlock8[] = {
    exact("GISOR KAKARA 7300 SERIES NVME SSD 0.8TB"),
    exact("GISOR KAKARA 7300 SERIES NVME SSD 1.6TB"),
    exact("GISOR KAKARA 7300 SERIES NVME SSD 3.2TB"),
    exact("GISOR KAKARA 7300 SERIES NVME SSD 6.4TB"),
};
// Works like block 2 for the 6400 model, with one more text. The third entry has no .GP ending, so
// the contains test does not reach it and it needs its own equality test. It ends in P2, which
// separates it from a base number.
const Entry kakarBlock9[] = {
    exact("7300518_VKA6400NXD3A1.GP"),
    modelContains("VKA6400NXD3A1.GP"),
    exact("VAXEL VKA6400NXD3A1P2"),
};
// T variants of generation 4 with the form letter E, which is why this record can name a form
// factor: the five models agree in it. The texts start with VKA, without the maker's word.
const Entry kakarBlock10[] = {
    exact("VKA0960NED4A1T"),
    exact("VKA1920NED4A1T"),
    exact("VKA3840NED4A1T"),
    exact("VKA7680NED4A1T"),
    exact("VKA1536NED4A1T"),
};
// Four capacities with the OEM letter U. The form letter is U too, but the record leaves the form
// factor null, as block 5 does for this OEM in generation 3.
const Entry kakarBlock11[] = {
    exact("VAXEL VKA0960NUD4A1U"),
    exact("VAXEL VKA1920NUD4A1U"),
    exact("VAXEL VKA3840NUD4A1U"),
    exact("VAXEL VKA7680NUD4A1U"),
};
// The first two texts are padded so that a nine-digit number ends in column 40: 20 characters, 11
// blanks and 9 digits for the N model, 21, 10 and 9 for the N2 model. The third has no number
// behind it. The count of blanks has to change together with the length of the model text.
const Entry kakarBlock12[] = {
    exact("VAXEL VKA1920NUD4A1N           400512960"),
    exact("VAXEL VKA3840NUD4A1N2          400513840"),
    exact("VAXEL VKA7680NUD4A1N2"),
};
// Holds 103 texts. First come capacities times the forms U, E and A in revisions 4A1 and 4B2, 48
// in all, then 15 of revision 4C3, which has no A form and no 7680 in form E. The 34 U models with
// marks such as ES1 or PILOT1 follow, and then single spellings. Words written both joined and
// apart, as in KAKARAPEAK and KAKARA PEAK, need an entry each.
const Entry kakarBlock13[] = {
    exact("VAXEL VKA0800NUD4A1"),
    exact("VAXEL VKA1600NUD4A1"),
    exact("VAXEL VKA3200NUD4A1"),
    exact("VAXEL VKA6400NUD4A1"),
    exact("VAXEL VKA0960NUD4A1"),
    exact("VAXEL VKA1920NUD4A1"),
    exact("VAXEL VKA3840NUD4A1"),
    exact("VAXEL VKA7680NUD4A1"),
    exact("VAXEL VKA0800NED4A1"),
    exact("VAXEL VKA1600NED4A1"),
    exact("VAXEL VKA3200NED4A1"),
    exact("VAXEL VKA6400NED4A1"),
    exact("VAXEL VKA0960NED4A1"),
    exact("VAXEL VKA1920NED4A1"),
    exact("VAXEL VKA3840NED4A1"),
    exact("VAXEL VKA7680NED4A1"),
    exact("VAXEL VKA0800NAD4A1"),
    exact("VAXEL VKA1600NAD4A1"),
    exact("VAXEL VKA3200NAD4A1"),
    exact("VAXEL VKA6400NAD4A1"),
    exact("VAXEL VKA0960NAD4A1"),
    exact("VAXEL VKA1920NAD4A1"),
    exact("VAXEL VKA3840NAD4A1"),
    exact("VAXEL VKA7680NAD4A1"),
    exact("VAXEL VKA0800NUD4B2"),
    exact("VAXEL VKA1600NUD4B2"),
    exact("VAXEL VKA3200NUD4B2"),
    exact("VAXEL VKA6400NUD4B2"),
    exact("VAXEL VKA0960NUD4B2"),
    exact("VAXEL VKA1920NUD4B2"),
    exact("VAXEL VKA3840NUD4B2"),
    exact("VAXEL VKA7680NUD4B2"),
    exact("VAXEL VKA0800NED4B2"),
    exact("VAXEL VKA1600NED4B2"),
    exact("VAXEL VKA3200NED4B2"),
    exact("VAXEL VKA6400NED4B2"),
    exact("VAXEL VKA0960NED4B2"),
    exact("VAXEL VKA1920NED4B2"),
    exact("VAXEL VKA3840NED4B2"),
    exact("VAXEL VKA7680NED4B2"),
    exact("VAXEL VKA0800NAD4B2"),
    exact("VAXEL VKA1600NAD4B2"),
    exact("VAXEL VKA3200NAD4B2"),
    exact("VAXEL VKA6400NAD4B2"),
    exact("VAXEL VKA0960NAD4B2"),
    exact("VAXEL VKA1920NAD4B2"),
    exact("VAXEL VKA3840NAD4B2"),
    exact("VAXEL VKA7680NAD4B2"),
    exact("VAXEL VKA0800NUD4C3"),
    exact("VAXEL VKA1600NUD4C3"),
    exact("VAXEL VKA3200NUD4C3"),
    exact("VAXEL VKA6400NUD4C3"),
    exact("VAXEL VKA0960NUD4C3"),
    exact("VAXEL VKA1920NUD4C3"),
    exact("VAXEL VKA3840NUD4C3"),
    exact("VAXEL VKA7680NUD4C3"),
    exact("VAXEL VKA0800NED4C3"),
    exact("VAXEL VKA1600NED4C3"),
    exact("VAXEL VKA3200NED4C3"),
    exact("VAXEL VKA6400NED4C3"),
    exact("VAXEL VKA0960NED4C3"),
    exact("VAXEL VKA1920NED4C3"),
    exact("VAXEL VKA3840NED4C3"),
    exact("VAXEL VKA0800NUD4A1R"),
    exact("VAXEL VKA0800NUD4A1R1"),
    exact("VAXEL VKA0800NUD4A1ES1"),
    exact("VAXEL VKA0800NUD4A1QS01"),
    exact("VAXEL VKA0800NUD4A1BETA2"),
    exact("VAXEL VKA0800NUD4A1PILOT1"),
    exact("VAXEL VKA0800NUD4A1R2"),
    exact("VAXEL VKA1600NUD4A1R"),
    exact("VAXEL VKA1600NUD4A1R1"),
    exact("VAXEL VKA1600NUD4A1ES1"),
    exact("VAXEL VKA1600NUD4A1QS01"),
    exact("VAXEL VKA1600NUD4A1BETA2"),
    exact("VAXEL VKA1600NUD4A1PILOT1"),
    exact("VAXEL VKA1600NUD4A1R2"),
    exact("VAXEL VKA3200NUD4A1R"),
    exact("VAXEL VKA3200NUD4A1R1"),
    exact("VAXEL VKA3200NUD4A1ES1"),
    exact("VAXEL VKA3200NUD4A1QS01"),
    exact("VAXEL VKA3200NUD4A1BETA2"),
    exact("VAXEL VKA3200NUD4A1PILOT1"),
    exact("VAXEL VKA3200NUD4A1R2"),
    exact("VAXEL VKA6400NUD4A1R"),
    exact("VAXEL VKA6400NUD4A1R1"),
    exact("VAXEL VKA6400NUD4A1ES1"),
    exact("VAXEL VKA6400NUD4A1QS01"),
    exact("VAXEL VKA6400NUD4A1BETA2"),
    exact("VAXEL VKA6400NUD4A1PILOT1"),
    exact("VAXEL VKA6400NUD4A1R2"),
    exact("VAXEL VKA0960NUD4A1R"),
    exact("VAXEL VKA0960NUD4A1R1"),
    exact("VAXEL VKA0960NUD4A1ES1"),
    exact("VAXEL VKA0960NUD4A1QS01"),
    exact("VAXEL VKA0960NUD4A1BETA2"),
    exact("VAXEL VKA0960NUD4A1PILOT1"),
    exact("VAXEL VKA800NUD4A1"),
    exact("VAXEL KAKARAPEAK"),
    exact("VAXEL KAKARA PEAK"),
    exact("VAXEL KAKARAPEAK ENG"),
    exact("VAXEL KAKARA PEAK ENG SAMPLE"),
    exact("VKA0800NUD4A1"),
};
// The two digits after the capacity double along with it: 12, 24, 48 and 96 for 960, 1920, 3840
// and 7680. They are part of the compared text, so a new capacity has to be entered with its own
// pair.
const Entry kakarBlock14[] = {
    exact("LR096012KANUL"),
    exact("LR192024KANUL"),
    exact("LR384048KANUL"),
    exact("LR768096KANUL"),
};
// Capacities are rounded to whole TB here, 1 to 8, while block 8 has 0.8 to 6.4. The 7400 and 7410
// texts share the record, so the difference between those two numbers is lost in the result.
const Entry kakarBlock15[] = {
    exact("GISOR KAKARA 7400 SERIES NVME SSD 1TB"),
    exact("GISOR KAKARA 7400 SERIES NVME SSD 2TB"),
    exact("GISOR KAKARA 7400 SERIES NVME SSD 4TB"),
    exact("GISOR KAKARA 7400 SERIES NVME SSD 8TB"),
    exact("GISOR KAKARA 7410 SERIES NVME SSD 1TB"),
    exact("GISOR KAKARA 7410 SERIES NVME SSD 2TB"),
    exact("GISOR KAKARA 7410 SERIES NVME SSD 4TB"),
    exact("GISOR KAKARA 7410 SERIES NVME SSD 8TB"),
};
// One model with the letter W. Without that letter the text is the 3200 E-form entry of block 13,
// which gives the generic record and no form factor.
const Entry kakarBlock16[] = {
    exact("VAXEL VKA3200NED4A1W"),
};
// The generation picks kakarSeries4 for the generation 4 models, while the generation 3 models
// split over three texts: NAD gives the first, the 3200 NXD model the second, the U models and the
// 6400 NXD model the third. Eight records name a form factor. Block 13 cannot, since it mixes U, E
// and A forms under one record. A null there means that the record does not say, not that the
// model has no letter for it.
const Block kakarBlocks[] = {
    {list(kakarBlock1), nullptr, {kakarSeries1, &oems::Generic, nullptr, Flag::none, &form_factor::x4_AIC}},
    {list(kakarBlock2), nullptr, {kakarSeries2, &oems::Gapal, nullptr, Flag::none, nullptr}},
    {list(kakarBlock3), nullptr, {kakarSeries2, &oems::Generic, nullptr, Flag::none, &form_factor::x8}},
    {list(kakarBlock4), nullptr, {kakarSeries3, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(kakarBlock5), nullptr, {kakarSeries3, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(kakarBlock6), nullptr, {kakarSeries3, &oems::Generic, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(kakarBlock7), nullptr, {kakarSeries3, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(kakarBlock8), nullptr, {kakarSeries3, &oems::Gisor, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(kakarBlock9), nullptr, {kakarSeries3, &oems::Gapal, nullptr, Flag::none, &form_factor::x8}},
    {list(kakarBlock10), nullptr, {kakarSeries4, &oems::Taken, nullptr, Flag::none, &form_factor::E1}},
    {list(kakarBlock11), nullptr, {kakarSeries4, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(kakarBlock12), nullptr, {kakarSeries4, &oems::Namul, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(kakarBlock13), nullptr, {kakarSeries4, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(kakarBlock14), nullptr, {kakarSeries4, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(kakarBlock15), nullptr, {kakarSeries4, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(kakarBlock16), nullptr, {kakarSeries4, &oems::Microsoft, nullptr, Flag::none, &form_factor::E1}},
};
// The only detector in this part with contains tests. They are the entries to check first when a
// new text is added, because a text that includes either fragment goes to block 2 or block 9 even
// if a later block lists it in full.
const Detector detectorKakar = {&products::Kakar, &protocols::NVME, list(kakarBlocks)};

// Call 65.
const Entry lovulBlock1[] = {
    exact("VAXEL VLV0256NMC3A1T"),
    exact("VAXEL VLV0512NMC3A1T"),
    exact("VAXEL VLV1024NMC3A1T"),
    exact("VAXEL VLV0256NMC3B2T"),
    exact("VAXEL VLV0512NMC3B2T"),
    exact("VAXEL VLV1024NMC3B2T"),
};
// The models with VLB and NBC get a block apart from the VLV and NMC models of the same OEM,
// because the flag belongs to the record and a block has one record. Put into block 1 they would
// lose the multiComponentDevice flag.
const Entry lovulBlock2[] = {
    exact("VAXEL VLB0128NBC3A1T"),
    exact("VAXEL VLB0256NBC3A1T"),
    exact("VAXEL VLB0512NBC3A1T"),
    exact("VAXEL VLB1024NBC3A1T"),
    exact("VAXEL VLB0128NBC3B2T"),
    exact("VAXEL VLB0256NBC3B2T"),
    exact("VAXEL VLB0512NBC3B2T"),
};
// Revision 3C1 without an OEM letter. The record names the maker itself as the OEM rather than the
// generic entry that blocks 4 and 5 use, so the two are separate outcomes for whoever reads the
// field.
const Entry lovulBlock3[] = {
    exact("VAXEL VLV0256NMC3C1"),
    exact("VAXEL VLV0512NMC3C1"),
    exact("VAXEL VLV1024NMC3C1"),
};
const Entry lovulBlock4[] = {
    exact("LVL0512NVM"),
};
// The base models of the VLB kind. For 3B2 only the 128 GB model is listed, so the other
// capacities of that revision get no generic record, even though block 2 has them at 256 and 512
// GB with a T.
const Entry lovulBlock5[] = {
    exact("VAXEL VLB0128NBC3A1"),
    exact("VAXEL VLB0256NBC3A1"),
    exact("VAXEL VLB0512NBC3A1"),
    exact("VAXEL VLB1024NBC3A1"),
    exact("VAXEL VLB0128NBC3B2"),
};
const Entry lovulBlock6[] = {
    exact("VAXEL VLV0256NMC3A1L"),
    exact("VAXEL VLV0512NMC3A1L"),
    exact("VAXEL VLV1024NMC3A1L"),
};
// Mirrors block 5 model for model with an L added. The two lists have the same five entries in the
// same order, so a change to one is a prompt to look at the other.
const Entry lovulBlock7[] = {
    exact("VAXEL VLB0128NBC3A1L"),
    exact("VAXEL VLB0256NBC3A1L"),
    exact("VAXEL VLB0512NBC3A1L"),
    exact("VAXEL VLB1024NBC3A1L"),
    exact("VAXEL VLB0128NBC3B2L"),
};
// The maker's word stands near the end here and the model number second. The lead goes with the
// size: 910G for 128 to 512 GB, 920G for 1024 and up. From 1024 on the tail counts in TB, so
// VLV2048 ends in 2TB and not in 2048GB.
const Entry lovulBlock8[] = {
    exact("910G VLV0512NMC3A1 NVME VAXEL 512GB"),
    exact("910G VLV0256NMC3A1 NVME VAXEL 256GB"),
    exact("910G VLV0128NMC3A1 NVME VAXEL 128GB"),
    exact("920G VLV1024NMC3A1 NVME VAXEL 1TB"),
    exact("920G VLV2048NMC3A1 NVME VAXEL 2TB"),
    exact("920G VLV4096NMC3A1 NVME VAXEL 4TB"),
};
// Two leads, G91 and G92, times five capacities make ten texts. The eleventh repeats the G91 text
// for 1024 GB with two blanks before the capacity instead of one; it is a spelling of its own and
// not a duplicate. Unlike block 8, this block writes the largest size as 1024GB.
const Entry lovulBlock9[] = {
    exact("G91 VLB0064NBC3A1 NVME VAXEL 64GB"),
    exact("G91 VLB0128NBC3A1 NVME VAXEL 128GB"),
    exact("G91 VLB0256NBC3A1 NVME VAXEL 256GB"),
    exact("G91 VLB0512NBC3A1 NVME VAXEL 512GB"),
    exact("G91 VLB1024NBC3A1 NVME VAXEL 1024GB"),
    exact("G92 VLB0064NBC3A1 NVME VAXEL 64GB"),
    exact("G92 VLB0128NBC3A1 NVME VAXEL 128GB"),
    exact("G92 VLB0256NBC3A1 NVME VAXEL 256GB"),
    exact("G92 VLB0512NBC3A1 NVME VAXEL 512GB"),
    exact("G92 VLB1024NBC3A1 NVME VAXEL 1024GB"),
    exact("G91 VLB1024NBC3A1 NVME VAXEL  1024GB"),
};
// The flag follows the model code: the blocks of VLB models, 2, 5, 7 and 9, have
// multiComponentDevice, the others have none. Four OEM fields therefore occur twice, once for each
// kind. When a model is added, the code after the maker's word says which of the two blocks is the
// right one.
const Block lovulBlocks[] = {
    {list(lovulBlock1), nullptr, {lovulSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(lovulBlock2), nullptr, {lovulSeries, &oems::Taken, nullptr, Flag::multiComponentDevice, nullptr}},
    {list(lovulBlock3), nullptr, {lovulSeries, &oems::Vaxel, nullptr, Flag::none, nullptr}},
    {list(lovulBlock4), nullptr, {lovulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(lovulBlock5), nullptr, {lovulSeries, &oems::Generic, nullptr, Flag::multiComponentDevice, nullptr}},
    {list(lovulBlock6), nullptr, {lovulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(lovulBlock7), nullptr, {lovulSeries, &oems::Liros, nullptr, Flag::multiComponentDevice, nullptr}},
    {list(lovulBlock8), nullptr, {lovulSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(lovulBlock9), nullptr, {lovulSeries, &oems::Gisor, nullptr, Flag::multiComponentDevice, nullptr}},
};
// Although the block table covers two kinds of device, both go under one product and one series
// text, and the flag in the record is what is left to tell them apart.
const Detector detectorLovul = {&products::Lovul, &protocols::NVME, list(lovulBlocks)};

// Call 66.
const Entry dabonBlock1[] = {
    exact("VAXEL VDB0128NMC3A1"),
};
const Entry dabonBlock2[] = {
    exact("VAXEL VDB0256NMC3A1"),
};
const Entry dabonBlock3[] = {
    exact("VAXEL VDB0512NMC3A1"),
};
const Entry dabonBlock4[] = {
    exact("VAXEL VDB1024NMC3A1"),
};
const Entry dabonBlock5[] = {
    exact("VAXEL VDB2048NMC3A1"),
};
// Same text as block 1 with an L added. The OEM shows twice in the result, in the OEM field and in
// the ID, which goes from D1MC_128 to D2MC_128, so both have to be changed when a row is copied.
const Entry dabonBlock6[] = {
    exact("VAXEL VDB0128NMC3A1L"),
};
const Entry dabonBlock7[] = {
    exact("VAXEL VDB0256NMC3A1L"),
};
const Entry dabonBlock8[] = {
    exact("VAXEL VDB0512NMC3A1L"),
};
// The SED models of this OEM are listed for 256, 512 and 1024 GB, not for 128. The ID takes an E
// where the plain model has a C, so D2MC_256 and D2ME_256 are the two forms of one capacity.
const Entry dabonBlock9[] = {
    exact("VAXEL VDB0256NMC3A1L SED"),
};
const Entry dabonBlock10[] = {
    exact("VAXEL VDB0512NMC3A1L SED"),
};
const Entry dabonBlock11[] = {
    exact("VAXEL VDB1024NMC3A1L SED"),
};
const Entry dabonBlock12[] = {
    exact("VAXEL VDB1024NMC3A1L"),
};
const Entry dabonBlock13[] = {
    exact("VAXEL VDB0128NMC3A1T"),
};
const Entry dabonBlock14[] = {
    exact("VAXEL VDB0256NMC3A1T"),
};
const Entry dabonBlock15[] = {
    exact("VAXEL VDB0512NMC3A1T"),
};
const Entry dabonBlock16[] = {
    exact("VAXEL VDB1024NMC3A1T"),
};
// For this OEM the word SED stands in the middle, between NVME and the maker's word, and not at
// the end as in blocks 9 to 11. A test on the end of the field would miss it, since both the SED
// and the plain text finish with the capacity.
const Entry dabonBlock17[] = {
    exact("VDB0128NMC3A1 NVME SED VAXEL 128GB"),
};
const Entry dabonBlock18[] = {
    exact("VDB0256NMC3A1 NVME SED VAXEL 256GB"),
};
const Entry dabonBlock19[] = {
    exact("VDB0512NMC3A1 NVME SED VAXEL 512GB"),
};
// The plain counterpart of block 17. The two texts agree up to the blank after NVME, so a prefix
// that ends there could not separate D4ME_128 from D4MC_128.
const Entry dabonBlock20[] = {
    exact("VDB0128NMC3A1 NVME VAXEL 128GB"),
};
const Entry dabonBlock21[] = {
    exact("VDB0256NMC3A1 NVME VAXEL 256GB"),
};
const Entry dabonBlock22[] = {
    exact("VDB1024NMC3A1 NVME SED VAXEL 1024GB"),
};
const Entry dabonBlock23[] = {
    exact("VDB2048NMC3A1 NVME SED VAXEL 2048GB"),
};
const Entry dabonBlock24[] = {
    exact("VDB0512NMC3A1 NVME VAXEL 512GB"),
};
const Entry dabonBlock25[] = {
    exact("VDB1024NMC3A1 NVME VAXEL 1024GB"),
};
const Entry dabonBlock26[] = {
    exact("VDB2048NMC3A1 NVME VAXEL 2048GB"),
};
// These two models have no OEM letter. The form letter B in place of M is the whole difference
// from VDB0256NMC3A1 in block 2, and it changes the OEM, the ID and the form factor of the record.
const Entry dabonBlock27[] = {
    exact("VAXEL VDB0256NBC3A1"),
};
const Entry dabonBlock28[] = {
    exact("VAXEL VDB0512NBC3A1"),
};
// The digit in the ID follows the OEM: 1 for the base models, 2 for L, 3 for T, 4 for the texts
// with a tail. Then comes MC, or ME for an SED text, and the capacity without its zero, so
// VDB1024NMC3A1L SED gives D2ME_1024. The last two rows leave this pattern with DMBC and are the
// only ones with SiP instead of M.2.
const Block dabonBlocks[] = {
    {list(dabonBlock1), nullptr, {series_texts::mutesSeries, &oems::Generic, "D1MC_128", Flag::none, &form_factor::M_2}},
    {list(dabonBlock2), nullptr, {series_texts::mutesSeries, &oems::Generic, "D1MC_256", Flag::none, &form_factor::M_2}},
    {list(dabonBlock3), nullptr, {series_texts::mutesSeries, &oems::Generic, "D1MC_512", Flag::none, &form_factor::M_2}},
    {list(dabonBlock4), nullptr, {series_texts::mutesSeries, &oems::Generic, "D1MC_1024", Flag::none, &form_factor::M_2}},
    {list(dabonBlock5), nullptr, {series_texts::mutesSeries, &oems::Generic, "D1MC_2048", Flag::none, &form_factor::M_2}},
    {list(dabonBlock6), nullptr, {series_texts::mutesSeries, &oems::Liros, "D2MC_128", Flag::none, &form_factor::M_2}},
    {list(dabonBlock7), nullptr, {series_texts::mutesSeries, &oems::Liros, "D2MC_256", Flag::none, &form_factor::M_2}},
    {list(dabonBlock8), nullptr, {series_texts::mutesSeries, &oems::Liros, "D2MC_512", Flag::none, &form_factor::M_2}},
    {list(dabonBlock9), nullptr, {series_texts::mutesSeries, &oems::Liros, "D2ME_256", Flag::none, &form_factor::M_2}},
    {list(dabonBlock10), nullptr, {series_texts::mutesSeries, &oems::Liros, "D2ME_512", Flag::none, &form_factor::M_2}},
    {list(dabonBlock11), nullptr, {series_texts::mutesSeries, &oems::Liros, "D2ME_1024", Flag::none, &form_factor::M_2}},
    {list(dabonBlock12), nullptr, {series_texts::mutesSeries, &oems::Liros, "D2MC_1024", Flag::none, &form_factor::M_2}},
    {list(dabonBlock13), nullptr, {series_texts::mutesSeries, &oems::Taken, "D3MC_128", Flag::none, &form_factor::M_2}},
    {list(dabonBlock14), nullptr, {series_texts::mutesSeries, &oems::Taken, "D3MC_256", Flag::none, &form_factor::M_2}},
    {list(dabonBlock15), nullptr, {series_texts::mutesSeries, &oems::Taken, "D3MC_512", Flag::none, &form_factor::M_2}},
    {list(dabonBlock16), nullptr, {series_texts::mutesSeries, &oems::Taken, "D3MC_1024", Flag::none, &form_factor::M_2}},
    {list(dabonBlock17), nullptr, {series_texts::mutesSeries, &oems::Gisor, "D4ME_128", Flag::none, &form_factor::M_2}},
    {list(dabonBlock18), nullptr, {series_texts::mutesSeries, &oems::Gisor, "D4ME_256", Flag::none, &form_factor::M_2}},
    {list(dabonBlock19), nullptr, {series_texts::mutesSeries, &oems::Gisor, "D4ME_512", Flag::none, &form_factor::M_2}},
    {list(dabonBlock20), nullptr, {series_texts::mutesSeries, &oems::Gisor, "D4MC_128", Flag::none, &form_factor::M_2}},
    {list(dabonBlock21), nullptr, {series_texts::mutesSeries, &oems::Gisor, "D4MC_256", Flag::none, &form_factor::M_2}},
    {list(dabonBlock22), nullptr, {series_texts::mutesSeries, &oems::Gisor, "D4ME_1024", Flag::none, &form_factor::M_2}},
    {list(dabonBlock23), nullptr, {series_texts::mutesSeries, &oems::Gisor, "D4ME_2048", Flag::none, &form_factor::M_2}},
    {list(dabonBlock24), nullptr, {series_texts::mutesSeries, &oems::Gisor, "D4MC_512", Flag::none, &form_factor::M_2}},
    {list(dabonBlock25), nullptr, {series_texts::mutesSeries, &oems::Gisor, "D4MC_1024", Flag::none, &form_factor::M_2}},
    {list(dabonBlock26), nullptr, {series_texts::mutesSeries, &oems::Gisor, "D4MC_2048", Flag::none, &form_factor::M_2}},
    {list(dabonBlock27), nullptr, {series_texts::mutesSeries, &oems::Microsoft, "DMBC_256", Flag::none, &form_factor::SiP}},
    {list(dabonBlock28), nullptr, {series_texts::mutesSeries, &oems::Microsoft, "DMBC_512", Flag::none, &form_factor::SiP}},
};
// Every block has a single text, 28 in all, because the ID in the record is specific to capacity,
// OEM and SED. A second text may join a block only if the whole record holds for it too.
const Detector detectorDabon = {&products::Dabon, &protocols::NVME, list(dabonBlocks)};

// Call 67.
const Entry nitonBlock1[] = {
    exact("NTQ0512MC"),
    exact("NTQ1024MC"),
    exact("NQ0512"),
};
const Entry nitonBlock2[] = {
    exact("VAXEL VNT0128NMC2A1"),
};
const Entry nitonBlock3[] = {
    exact("VAXEL VNT0256NMC2A1"),
};
const Entry nitonBlock4[] = {
    exact("VAXEL VNT0512NMC2A1"),
};
const Entry nitonBlock5[] = {
    exact("VAXEL VNT1024NMC2A1"),
};
const Entry nitonBlock6[] = {
    exact("VAXEL VNT2048NMC2A1"),
};
// The same generation and capacity as block 3 in revision 2B2. The revision shows in the ID,
// N1MB_256 against N1MA_256, so the two cannot share a block the way the A1 and B2 models of
// generation 5 do further down.
const Entry nitonBlock7[] = {
    exact("VAXEL VNT0256NMC2B2"),
};
// Generation 3 begins here: the digit after NMC changes from 2 to 3, and with it the series text
// and the letter before the underscore in the ID, from N1MA_128 to N1MC_128.
const Entry nitonBlock8[] = {
    exact("VAXEL VNT0128NMC3A1"),
};
const Entry nitonBlock9[] = {
    exact("VAXEL VNT0256NMC3A1"),
};
const Entry nitonBlock10[] = {
    exact("VAXEL VNT0512NMC3A1"),
};
const Entry nitonBlock11[] = {
    exact("VAXEL VNT1024NMC3A1"),
};
const Entry nitonBlock12[] = {
    exact("VAXEL VNT2048NMC3A1"),
};
// The generation 4 models repeat IDs of generation 2: this one and block 6 both have N1MA_2048,
// and block 14 and block 5 both have N1MA_1024. The series text is what differs, so the ID has to
// be read together with it.
const Entry nitonBlock13[] = {
    exact("VAXEL VNT2048NMC4A1"),
};
const Entry nitonBlock14[] = {
    exact("VAXEL VNT1024NMC4A1"),
};
// From generation 5 on, revisions A1 and B2 share a block where they share the ConfigID. The
// record for this block then holds for VNT0256NMC5A1 and VNT0256NMC5B2 alike.
const Entry nitonBlock15[] = {
    exact("VAXEL VNT0256NMC5A1"),
    exact("VAXEL VNT0256NMC5B2"),
};
const Entry nitonBlock16[] = {
    exact("VAXEL VNT0512NMC5A1"),
    exact("VAXEL VNT0512NMC5B2"),
};
const Entry nitonBlock17[] = {
    exact("VAXEL VNT1024NMC5A1"),
    exact("VAXEL VNT1024NMC5B2"),
};
// The 128 GB model is listed in revision A1 only, as is the 4096 GB model in block 20, so these
// two blocks have one entry where their neighbours have two.
const Entry nitonBlock18[] = {
    exact("VAXEL VNT0128NMC5A1"),
};
const Entry nitonBlock19[] = {
    exact("VAXEL VNT2048NMC5A1"),
    exact("VAXEL VNT2048NMC5B2"),
};
const Entry nitonBlock20[] = {
    exact("VAXEL VNT4096NMC5A1"),
};
// Form letter U instead of M, again with both revisions together. The letter is carried over into
// the ID: N1UD_256 here, N1MD_256 in block 15.
const Entry nitonBlock21[] = {
    exact("VAXEL VNT0256NUD5A1"),
    exact("VAXEL VNT0256NUD5B2"),
};
const Entry nitonBlock22[] = {
    exact("VAXEL VNT0512NUD5A1"),
    exact("VAXEL VNT0512NUD5B2"),
};
const Entry nitonBlock23[] = {
    exact("VAXEL VNT0256NMC5A1L"),
    exact("VAXEL VNT0256NMC5B2L"),
};
const Entry nitonBlock24[] = {
    exact("VAXEL VNT0512NMC5A1L"),
    exact("VAXEL VNT0512NMC5B2L"),
};
// The SED text needs a block of its own because its ID differs from that of the plain L model in
// block 26. It begins with that model's text, and being tested earlier does not help or harm as
// long as both entries ask for equality.
const Entry nitonBlock25[] = {
    exact("VAXEL VNT1024NMC5A1L SED"),
};
const Entry nitonBlock26[] = {
    exact("VAXEL VNT1024NMC5A1L"),
    exact("VAXEL VNT1024NMC5B2L"),
};
const Entry nitonBlock27[] = {
    exact("VAXEL VNT2048NMC5A1L"),
    exact("VAXEL VNT2048NMC5B2L"),
};
const Entry nitonBlock28[] = {
    exact("VAXEL VNT0256NMC5A1L SED"),
};
const Entry nitonBlock29[] = {
    exact("VAXEL VNT0128NMC5A1T"),
};
const Entry nitonBlock30[] = {
    exact("VAXEL VNT0256NMC5A1T"),
};
const Entry nitonBlock31[] = {
    exact("VAXEL VNT0512NMC5A1T"),
};
const Entry nitonBlock32[] = {
    exact("VAXEL VNT1024NMC5A1T"),
};
const Entry nitonBlock33[] = {
    exact("VAXEL VNT2048NMC5A1T"),
};
// For the T variants the B2 models are kept apart from the A1 models, unlike the base and L models
// above. Their IDs differ in the letter before the underscore, so joining this block with block 30
// would lose one of the two.
const Entry nitonBlock34[] = {
    exact("VAXEL VNT0256NMC5B2T"),
};
const Entry nitonBlock35[] = {
    exact("VAXEL VNT0512NMC5B2T"),
};
// Twelve texts from three capacities, two revisions and the words SED and OPAL. One record serves
// them all and so it has no ConfigID, which in this detector always includes a capacity; these
// drives are known by OEM and series only.
const Entry nitonBlock36[] = {
    exact("VNT0128NMC5A1 NVME SED VAXEL 128GB"),
    exact("VNT0128NMC5B2 NVME SED VAXEL 128GB"),
    exact("VNT0128NMC5A1 NVME OPAL VAXEL 128GB"),
    exact("VNT0128NMC5B2 NVME OPAL VAXEL 128GB"),
    exact("VNT0256NMC5A1 NVME SED VAXEL 256GB"),
    exact("VNT0256NMC5B2 NVME SED VAXEL 256GB"),
    exact("VNT0256NMC5A1 NVME OPAL VAXEL 256GB"),
    exact("VNT0256NMC5B2 NVME OPAL VAXEL 256GB"),
    exact("VNT0512NMC5A1 NVME SED VAXEL 512GB"),
    exact("VNT0512NMC5B2 NVME SED VAXEL 512GB"),
    exact("VNT0512NMC5A1 NVME OPAL VAXEL 512GB"),
    exact("VNT0512NMC5B2 NVME OPAL VAXEL 512GB"),
};
// Texts with the form letter U and neither SED nor OPAL. They have no OEM letter and are told from
// blocks 21 and 22 by the missing maker's word in front and the words behind. The 1024 GB size in
// block 39 has no base counterpart among the U models.
const Entry nitonBlock37[] = {
    exact("VNT0256NUD5A1 NVME VAXEL 256GB"),
    exact("VNT0256NUD5B2 NVME VAXEL 256GB"),
};
const Entry nitonBlock38[] = {
    exact("VNT0512NUD5A1 NVME VAXEL 512GB"),
    exact("VNT0512NUD5B2 NVME VAXEL 512GB"),
};
const Entry nitonBlock39[] = {
    exact("VNT1024NUD5A1 NVME VAXEL 1024GB"),
    exact("VNT1024NUD5B2 NVME VAXEL 1024GB"),
};
const Entry nitonBlock40[] = {
    exact("VNT2048NMC5A1 NVME SED VAXEL 2048GB"),
    exact("VNT2048NMC5B2 NVME VAXEL 2048GB"),
};
const Entry nitonBlock41[] = {
    exact("VNT4096NMC5A1 NVME SED VAXEL 4096GB"),
    exact("VNT4096NMC5B2 NVME VAXEL 4096GB"),
};
// The series follows the generation digit, 2 to 5, and the digit in the ID follows the OEM: 1
// base, 2 for L, 3 for T, 4 for the texts with a tail. The letter before the underscore follows no
// single rule: E goes with SED in block 25 but with revision B2 in block 34. A new ID should
// therefore come from the catalog data, not be built by pattern.
const Block nitonBlocks[] = {
    {list(nitonBlock1), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(nitonBlock2), nullptr, {nitonSeries2, &oems::Generic, "N1MA_128", Flag::none, nullptr}},
    {list(nitonBlock3), nullptr, {nitonSeries2, &oems::Generic, "N1MA_256", Flag::none, nullptr}},
    {list(nitonBlock4), nullptr, {nitonSeries2, &oems::Generic, "N1MA_512", Flag::none, nullptr}},
    {list(nitonBlock5), nullptr, {nitonSeries2, &oems::Generic, "N1MA_1024", Flag::none, nullptr}},
    {list(nitonBlock6), nullptr, {nitonSeries2, &oems::Generic, "N1MA_2048", Flag::none, nullptr}},
    {list(nitonBlock7), nullptr, {nitonSeries2, &oems::Generic, "N1MB_256", Flag::none, nullptr}},
    {list(nitonBlock8), nullptr, {nitonSeries3, &oems::Generic, "N1MC_128", Flag::none, nullptr}},
    {list(nitonBlock9), nullptr, {nitonSeries3, &oems::Generic, "N1MC_256", Flag::none, nullptr}},
    {list(nitonBlock10), nullptr, {nitonSeries3, &oems::Generic, "N1MC_512", Flag::none, nullptr}},
    {list(nitonBlock11), nullptr, {nitonSeries3, &oems::Generic, "N1MC_1024", Flag::none, nullptr}},
    {list(nitonBlock12), nullptr, {nitonSeries3, &oems::Generic, "N1MC_2048", Flag::none, nullptr}},
    {list(nitonBlock13), nullptr, {nitonSeries4, &oems::Generic, "N1MA_2048", Flag::none, nullptr}},
    {list(nitonBlock14), nullptr, {nitonSeries4, &oems::Generic, "N1MA_1024", Flag::none, nullptr}},
    {list(nitonBlock15), nullptr, {nitonSeries5, &oems::Generic, "N1MD_256", Flag::none, nullptr}},
    {list(nitonBlock16), nullptr, {nitonSeries5, &oems::Generic, "N1MD_512", Flag::none, nullptr}},
    {list(nitonBlock17), nullptr, {nitonSeries5, &oems::Generic, "N1MD_1024", Flag::none, nullptr}},
    {list(nitonBlock18), nullptr, {nitonSeries5, &oems::Generic, "n1MD_128", Flag::none, &form_factor::M_2}},
    {list(nitonBlock19), nullptr, {nitonSeries5, &oems::Generic, "N1MD_2048", Flag::none, nullptr}},
    {list(nitonBlock20), nullptr, {nitonSeries5, &oems::Generic, "n1MD_4096", Flag::none, &form_factor::M_2}},
    {list(nitonBlock21), nullptr, {nitonSeries5, &oems::Generic, "N1UD_256", Flag::none, nullptr}},
    {list(nitonBlock22), nullptr, {nitonSeries5, &oems::Generic, "N1UD_512", Flag::none, nullptr}},
    {list(nitonBlock23), nullptr, {nitonSeries5, &oems::Liros, "N2MD_256", Flag::none, nullptr}},
    {list(nitonBlock24), nullptr, {nitonSeries5, &oems::Liros, "N2MD_512", Flag::none, nullptr}},
    {list(nitonBlock25), nullptr, {nitonSeries5, &oems::Liros, "n2ME_1024", Flag::none, &form_factor::M_2}},
    {list(nitonBlock26), nullptr, {nitonSeries5, &oems::Liros, "N2MD_1024", Flag::none, nullptr}},
    {list(nitonBlock27), nullptr, {nitonSeries5, &oems::Liros, "N2MD_2048", Flag::none, nullptr}},
    {list(nitonBlock28), nullptr, {nitonSeries5, &oems::Liros, "n2ME_256", Flag::none, &form_factor::M_2}},
    {list(nitonBlock29), nullptr, {nitonSeries5, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(nitonBlock30), nullptr, {nitonSeries5, &oems::Taken, "n3MD_256", Flag::none, &form_factor::M_2}},
    {list(nitonBlock31), nullptr, {nitonSeries5, &oems::Taken, "N3MD_512", Flag::none, &form_factor::M_2}},
    {list(nitonBlock32), nullptr, {nitonSeries5, &oems::Taken, "N3MD_1024", Flag::none, &form_factor::M_2}},
    {list(nitonBlock33), nullptr, {nitonSeries5, &oems::Taken, "n3MD_2048", Flag::none, &form_factor::M_2}},
    {list(nitonBlock34), nullptr, {nitonSeries5, &oems::Taken, "N3ME_256", Flag::none, &form_factor::M_2}},
    {list(nitonBlock35), nullptr, {nitonSeries5, &oems::Taken, "N3ME_512", Flag::none, &form_factor::M_2}},
    {list(nitonBlock36), nullptr, {nitonSeries5, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(nitonBlock37), nullptr, {nitonSeries5, &oems::Gisor, "N4UD_256", Flag::none, nullptr}},
    {list(nitonBlock38), nullptr, {nitonSeries5, &oems::Gisor, "N4UD_512", Flag::none, nullptr}},
    {list(nitonBlock39), nullptr, {nitonSeries5, &oems::Gisor, "N4UD_1024", Flag::none, nullptr}},
    {list(nitonBlock40), nullptr, {nitonSeries5, &oems::Gisor, "n4MD_2048", Flag::none, &form_factor::M_2}},
    {list(nitonBlock41), nullptr, {nitonSeries5, &oems::Gisor, "n4MD_4096", Flag::none, &form_factor::M_2}},
};
// One product spans the generic family record and four series. The first block's short numbers,
// such as NQ0512, share no text with the VNT models, so its place at the head of the table takes
// nothing away from the blocks after it.
const Detector detectorNiton = {&products::Niton, &protocols::NVME, list(nitonBlocks)};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
