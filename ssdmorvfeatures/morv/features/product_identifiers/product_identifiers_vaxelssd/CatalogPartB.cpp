// Catalog part B: the data of its detectors. Each detector lists its match
// blocks in test order; a block lists its entries in test order and the record
// it writes. Model numbers follow catalog part A's part numbers: "V", a
// two-letter line code, the capacity, the interface, form and class letters,
// the generation and the revision. Where an OEM's build is a model number of
// its own, the OEM's letter stands in the revision (Safik F, Gapal P, Taken T,
// Ninul U, Gisor G, Kutis K, MICROSOFT M); appended, it is the letter of part
// A or Laruk W, Rezir RZ.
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

// Builds constant tables that tie a drive's model or serial text to what is reported about it.
// Three constexpr helpers turn a string into an entry, entry arrays feed blocks, and a block array
// feeds a detector, which adds the product and the protocol. A block carries one record of series,
// OEM, ConfigID, flag and form factor for all its entries, so models that differ in one of these
// fields need separate blocks. Data runs one way, from strings up to detectors, and no matching
// happens here. Arrays are named by the blocks and detectors after them, so they must be defined
// first.
constexpr Entry exact(const char* model) { return {TestKind::modelEquals, model}; }
// Makes an entry that fixes only the start of the model text, so it also fits a model field that
// carries more text behind the number. Mesin block 3 and Letus block 4 use it for Sazir. Keep such
// prefixes long, since a short one would also take in models that belong to other blocks.
constexpr Entry modelPrefix(const char* prefix) { return {TestKind::modelPrefix, prefix}; }
// Makes an entry that looks at the serial number in place of the model text. Vebak is the one
// detector here that uses it, and it mixes these entries with exact model entries in the same
// block, so a block may rest on either kind of text.
constexpr Entry serialPrefix(const char* prefix) { return {TestKind::serialPrefix, prefix}; }

// Series texts that only this part writes.
const char segosSeries2[] = "Vaxel SSD SG620 Series";
// One text serves all seven Mesin blocks, which differ in OEM but not in series. The unnamed
// namespace gives it internal linkage, so the same name in another source file would not clash
// with it.
const char mesinSeries[] = "Vaxel SSD MN510 Series";
const char bulalSeries[] = "Vaxel SSD BU410 Series";
// Dopin is split over two texts. This one is written by block 1, and dopinSeries2 by the other
// four blocks, including the OEM builds of revision A1.
const char dopinSeries1[] = "Vaxel SSD DO810 Series";
const char dopinSeries2[] = "Vaxel SSD DO820 Series";
// Written for the generation 3 Dolis models, with or without an OEM. dolisSeries2 belongs to the
// generation 4 models of block 3.
const char dolisSeries1[] = "Vaxel SSD DL710 Series";
const char dolisSeries2[] = "Vaxel SSD DL720 Series";
const char vovesSeries[] = "Vaxel SSD VW340 Series";
const char vupinSeries[] = "Vaxel SSD VP860 Series";
const char pakweSeries[] = "Vaxel SSD PK230 Series";
// Written by Nakol blocks 5 and 6, which hold the 120 capacity. The first and third Nakol texts
// come from series_texts instead, so the three texts of one product live in two places.
const char nakolSecondSeries[] = "Vaxel SSD NK330 Series";

}  // namespace

// Call 25: one block per model; OEM variants repeat the ConfigID of their Generic model.
const Entry zomalBlock1[] = {exact("VAXEL VZM0120ASE2A1")};
// Each Zomal block holds a single model because the ConfigID sits in the block's record and one
// record serves the whole block. Two capacities in one array would have to report the same
// ConfigID. The same reason explains the one-entry arrays of Fotek, Voves, Fodir, Bifon, Pakwe and
// Pikin.
const Entry zomalBlock2[] = {exact("VAXEL VZM0240ASE2A1")};
const Entry zomalBlock3[] = {exact("VAXEL VZM0480ASE2A1")};
const Entry zomalBlock4[] = {exact("VAXEL VZM0960ASE2A1")};
const Entry zomalBlock5[] = {exact("VAXEL VZM0080ASE2A1")};
const Entry zomalBlock6[] = {exact("VAXEL VZM0160ASE2A1")};
const Entry zomalBlock7[] = {exact("VAXEL VZM0320ASE2A1")};
const Entry zomalBlock8[] = {exact("VAXEL VZM0640ASE2A1")};
const Entry zomalBlock9[] = {exact("VAXEL VZM0200ASE2A1")};
const Entry zomalBlock10[] = {exact("VAXEL VZM0400ASE2A1")};
// The 800 capacity exists here as a Generic model only. Its ConfigID 97211 is therefore the one
// Zomal code that no OEM block repeats, and the OEM groups below have ten blocks where the Generic
// group has eleven.
const Entry zomalBlock11[] = {exact("VAXEL VZM0800ASE2A1")};
// Blocks 12 to 21 are the Liros builds, marked by an appended L. They follow the capacity order of
// blocks 1 to 10, so a block's ConfigID is that of the block eleven places earlier: block 14 holds
// 0480 with L and repeats 97203 from block 3. Keep the order when adding a capacity, or the
// numbering no longer lines up.
const Entry zomalBlock12[] = {exact("VAXEL VZM0120ASE2A1L")};
const Entry zomalBlock13[] = {exact("VAXEL VZM0240ASE2A1L")};
const Entry zomalBlock14[] = {exact("VAXEL VZM0480ASE2A1L")};
const Entry zomalBlock15[] = {exact("VAXEL VZM0960ASE2A1L")};
const Entry zomalBlock16[] = {exact("VAXEL VZM0080ASE2A1L")};
const Entry zomalBlock17[] = {exact("VAXEL VZM0160ASE2A1L")};
const Entry zomalBlock18[] = {exact("VAXEL VZM0320ASE2A1L")};
const Entry zomalBlock19[] = {exact("VAXEL VZM0640ASE2A1L")};
const Entry zomalBlock20[] = {exact("VAXEL VZM0200ASE2A1L")};
const Entry zomalBlock21[] = {exact("VAXEL VZM0400ASE2A1L")};
// Blocks 22 to 31 are the Taken builds, marked by an appended T. The ConfigID is that of the block
// 21 places earlier, so block 26, capacity 0080, repeats 97205 from block 5.
const Entry zomalBlock22[] = {exact("VAXEL VZM0120ASE2A1T")};
const Entry zomalBlock23[] = {exact("VAXEL VZM0240ASE2A1T")};
const Entry zomalBlock24[] = {exact("VAXEL VZM0480ASE2A1T")};
const Entry zomalBlock25[] = {exact("VAXEL VZM0960ASE2A1T")};
const Entry zomalBlock26[] = {exact("VAXEL VZM0080ASE2A1T")};
const Entry zomalBlock27[] = {exact("VAXEL VZM0160ASE2A1T")};
const Entry zomalBlock28[] = {exact("VAXEL VZM0320ASE2A1T")};
const Entry zomalBlock29[] = {exact("VAXEL VZM0640ASE2A1T")};
const Entry zomalBlock30[] = {exact("VAXEL VZM0200ASE2A1T")};
const Entry zomalBlock31[] = {exact("VAXEL VZM0400ASE2A1T")};
// Blocks 32 to 41 are the Gisor builds. They are told apart by a label after the model number and
// not by a letter, so the whole text, blank and label included, is the key. The label drops the
// leading zeros of the number: 0080 becomes "SATA 80GB". The ConfigID is that of the block 31
// places earlier.
const Entry zomalBlock32[] = {exact("VAXEL VZM0120ASE2A1 SATA 120GB")};
const Entry zomalBlock33[] = {exact("VAXEL VZM0240ASE2A1 SATA 240GB")};
const Entry zomalBlock34[] = {exact("VAXEL VZM0480ASE2A1 SATA 480GB")};
const Entry zomalBlock35[] = {exact("VAXEL VZM0960ASE2A1 SATA 960GB")};
const Entry zomalBlock36[] = {exact("VAXEL VZM0080ASE2A1 SATA 80GB")};
const Entry zomalBlock37[] = {exact("VAXEL VZM0160ASE2A1 SATA 160GB")};
const Entry zomalBlock38[] = {exact("VAXEL VZM0320ASE2A1 SATA 320GB")};
const Entry zomalBlock39[] = {exact("VAXEL VZM0640ASE2A1 SATA 640GB")};
const Entry zomalBlock40[] = {exact("VAXEL VZM0200ASE2A1 SATA 200GB")};
const Entry zomalBlock41[] = {exact("VAXEL VZM0400ASE2B2 SATA 400GB")};
// Blocks 42 to 51 are the Rezir builds, with RZ appended. The ConfigID is that of the block 41
// places earlier, so block 46, capacity 0080, repeats 97205. The first five strings end right
// after RZ.
const Entry zomalBlock42[] = {exact("VAXEL VZM0120ASE2A1RZ")};
const Entry zomalBlock43[] = {exact("VAXEL VZM0240ASE2A1RZ")};
const Entry zomalBlock44[] = {exact("VAXEL VZM0480ASE2A1RZ")};
const Entry zomalBlock45[] = {exact("VAXEL VZM0960ASE2A1RZ")};
const Entry zomalBlock46[] = {exact("VAXEL VZM0080ASE2A1RZ")};
// From here to block 51 the Rezir strings go on after RZ with " SYSTEM " and the capacity written
// as in "160GSSD". The test is for equality, so for these five capacities the number ending in RZ
// alone does not fit.
const Entry zomalBlock47[] = {exact("VAXEL VZM0160ASE2A1RZ SYSTEM 160GSSD")};
const Entry zomalBlock48[] = {exact("VAXEL VZM0320ASE2A1RZ SYSTEM 320GSSD")};
const Entry zomalBlock49[] = {exact("VAXEL VZM0640ASE2A1RZ SYSTEM 640GSSD")};
const Entry zomalBlock50[] = {exact("VAXEL VZM0200ASE2A1RZ SYSTEM 200GSSD")};
const Entry zomalBlock51[] = {exact("VAXEL VZM0400ASE2A1RZ SYSTEM 400GSSD")};
// The braces give the entry list, a member that is null throughout these tables, and the record:
// series, OEM, ConfigID, flag, form factor. Flag::lsi goes with the five-digit ConfigIDs, here as
// in Dudul and Bifon. The 51 model strings all differ, so a model text can fit at most one block
// and the order decides only how soon it is found. A null form factor means the record states
// none.
const Block zomalBlocks[] = {
    {list(zomalBlock1), nullptr, {series_texts::zomalSeries, &oems::Generic, "97201", Flag::lsi, nullptr}},
    {list(zomalBlock2), nullptr, {series_texts::zomalSeries, &oems::Generic, "97202", Flag::lsi, nullptr}},
    {list(zomalBlock3), nullptr, {series_texts::zomalSeries, &oems::Generic, "97203", Flag::lsi, nullptr}},
    {list(zomalBlock4), nullptr, {series_texts::zomalSeries, &oems::Generic, "97204", Flag::lsi, nullptr}},
    {list(zomalBlock5), nullptr, {series_texts::zomalSeries, &oems::Generic, "97205", Flag::lsi, nullptr}},
    {list(zomalBlock6), nullptr, {series_texts::zomalSeries, &oems::Generic, "97206", Flag::lsi, nullptr}},
    {list(zomalBlock7), nullptr, {series_texts::zomalSeries, &oems::Generic, "97207", Flag::lsi, nullptr}},
    {list(zomalBlock8), nullptr, {series_texts::zomalSeries, &oems::Generic, "97208", Flag::lsi, nullptr}},
    {list(zomalBlock9), nullptr, {series_texts::zomalSeries, &oems::Generic, "97209", Flag::lsi, nullptr}},
    {list(zomalBlock10), nullptr, {series_texts::zomalSeries, &oems::Generic, "97210", Flag::lsi, nullptr}},
    {list(zomalBlock11), nullptr, {series_texts::zomalSeries, &oems::Generic, "97211", Flag::lsi, nullptr}},
    {list(zomalBlock12), nullptr, {series_texts::zomalSeries, &oems::Liros, "97201", Flag::lsi, nullptr}},
    {list(zomalBlock13), nullptr, {series_texts::zomalSeries, &oems::Liros, "97202", Flag::lsi, nullptr}},
    {list(zomalBlock14), nullptr, {series_texts::zomalSeries, &oems::Liros, "97203", Flag::lsi, nullptr}},
    {list(zomalBlock15), nullptr, {series_texts::zomalSeries, &oems::Liros, "97204", Flag::lsi, nullptr}},
    {list(zomalBlock16), nullptr, {series_texts::zomalSeries, &oems::Liros, "97205", Flag::lsi, nullptr}},
    {list(zomalBlock17), nullptr, {series_texts::zomalSeries, &oems::Liros, "97206", Flag::lsi, nullptr}},
    {list(zomalBlock18), nullptr, {series_texts::zomalSeries, &oems::Liros, "97207", Flag::lsi, nullptr}},
    {list(zomalBlock19), nullptr, {series_texts::zomalSeries, &oems::Liros, "97208", Flag::lsi, nullptr}},
    {list(zomalBlock20), nullptr, {series_texts::zomalSeries, &oems::Liros, "97209", Flag::lsi, nullptr}},
    {list(zomalBlock21), nullptr, {series_texts::zomalSeries, &oems::Liros, "97210", Flag::lsi, nullptr}},
    {list(zomalBlock22), nullptr, {series_texts::zomalSeries, &oems::Taken, "97201", Flag::lsi, nullptr}},
    {list(zomalBlock23), nullptr, {series_texts::zomalSeries, &oems::Taken, "97202", Flag::lsi, nullptr}},
    {list(zomalBlock24), nullptr, {series_texts::zomalSeries, &oems::Taken, "97203", Flag::lsi, nullptr}},
    {list(zomalBlock25), nullptr, {series_texts::zomalSeries, &oems::Taken, "97204", Flag::lsi, nullptr}},
    {list(zomalBlock26), nullptr, {series_texts::zomalSeries, &oems::Taken, "97205", Flag::lsi, nullptr}},
    {list(zomalBlock27), nullptr, {series_texts::zomalSeries, &oems::Taken, "97206", Flag::lsi, nullptr}},
    {list(zomalBlock28), nullptr, {series_texts::zomalSeries, &oems::Taken, "97207", Flag::lsi, nullptr}},
    {list(zomalBlock29), nullptr, {series_texts::zomalSeries, &oems::Taken, "97208", Flag::lsi, nullptr}},
    {list(zomalBlock30), nullptr, {series_texts::zomalSeries, &oems::Taken, "97209", Flag::lsi, nullptr}},
    {list(zomalBlock31), nullptr, {series_texts::zomalSeries, &oems::Taken, "97210", Flag::lsi, nullptr}},
    {list(zomalBlock32), nullptr, {series_texts::zomalSeries, &oems::Gisor, "97201", Flag::lsi, nullptr}},
    {list(zomalBlock33), nullptr, {series_texts::zomalSeries, &oems::Gisor, "97202", Flag::lsi, nullptr}},
    {list(zomalBlock34), nullptr, {series_texts::zomalSeries, &oems::Gisor, "97203", Flag::lsi, nullptr}},
    {list(zomalBlock35), nullptr, {series_texts::zomalSeries, &oems::Gisor, "97204", Flag::lsi, nullptr}},
    {list(zomalBlock36), nullptr, {series_texts::zomalSeries, &oems::Gisor, "97205", Flag::lsi, nullptr}},
    {list(zomalBlock37), nullptr, {series_texts::zomalSeries, &oems::Gisor, "97206", Flag::lsi, nullptr}},
    {list(zomalBlock38), nullptr, {series_texts::zomalSeries, &oems::Gisor, "97207", Flag::lsi, nullptr}},
    {list(zomalBlock39), nullptr, {series_texts::zomalSeries, &oems::Gisor, "97208", Flag::lsi, nullptr}},
    {list(zomalBlock40), nullptr, {series_texts::zomalSeries, &oems::Gisor, "97209", Flag::lsi, nullptr}},
    {list(zomalBlock41), nullptr, {series_texts::zomalSeries, &oems::Gisor, "97210", Flag::lsi, nullptr}},
    {list(zomalBlock42), nullptr, {series_texts::zomalSeries, &oems::Rezir, "97201", Flag::lsi, nullptr}},
    {list(zomalBlock43), nullptr, {series_texts::zomalSeries, &oems::Rezir, "97202", Flag::lsi, nullptr}},
    {list(zomalBlock44), nullptr, {series_texts::zomalSeries, &oems::Rezir, "97203", Flag::lsi, nullptr}},
    {list(zomalBlock45), nullptr, {series_texts::zomalSeries, &oems::Rezir, "97204", Flag::lsi, nullptr}},
    {list(zomalBlock46), nullptr, {series_texts::zomalSeries, &oems::Rezir, "97205", Flag::lsi, nullptr}},
    {list(zomalBlock47), nullptr, {series_texts::zomalSeries, &oems::Rezir, "97206", Flag::lsi, nullptr}},
    {list(zomalBlock48), nullptr, {series_texts::zomalSeries, &oems::Rezir, "97207", Flag::lsi, nullptr}},
    {list(zomalBlock49), nullptr, {series_texts::zomalSeries, &oems::Rezir, "97208", Flag::lsi, nullptr}},
    {list(zomalBlock50), nullptr, {series_texts::zomalSeries, &oems::Rezir, "97209", Flag::lsi, nullptr}},
    {list(zomalBlock51), nullptr, {series_texts::zomalSeries, &oems::Rezir, "97210", Flag::lsi, nullptr}},
};
// Ties the block table to its product and protocol. In C++ a const object at namespace scope has
// internal linkage unless an earlier declaration makes it extern, so a detector that is to be used
// from other source files needs such a declaration visible above its definition.
const Detector detectorZomal = {&products::Zomal, &protocols::ATA, list(zomalBlocks)};

// Call 26: block 1 holds model numbers, endings and engineering names; Laruk W, Kutis K.
const Entry segosBlock1[] = {
    exact("VAXEL VSG0800NUD3A1"),
    exact("VAXEL VSG1600NUD3A1"),
    exact("VAXEL VSG3200NUD3A1"),
    exact("VAXEL VSG6400NUD3A1"),
    exact("VAXEL VSG0960NUD3A1"),
    exact("VAXEL VSG1920NUD3A1"),
    exact("VAXEL VSG3840NUD3A1"),
    exact("VAXEL VSG7680NUD3A1"),
    exact("VAXEL VSG0800NUD3B2"),
    exact("VAXEL VSG1600NUD3B2"),
    exact("VAXEL VSG3200NUD3B2"),
    exact("VAXEL VSG6400NUD3B2"),
    exact("VAXEL VSG0960NUD3B2"),
    exact("VAXEL VSG1920NUD3B2"),
    exact("VAXEL VSG3840NUD3B2"),
    exact("VAXEL VSG7680NUD3B2"),
    exact("VAXEL VSG0800NUD3C3"),
    exact("VAXEL VSG1600NUD3C3"),
    exact("VAXEL VSG3200NUD3C3"),
    exact("VAXEL VSG6400NUD3C3"),
    exact("VAXEL VSG0960NUD3C3"),
    exact("VAXEL VSG1920NUD3C3"),
    exact("VAXEL VSG3840NUD3C3"),
    exact("VAXEL VSG0800NUD3A1ZR"),
    exact("VAXEL VSG1600NUD3A1XE"),
    exact("VAXEL VSG3200NUD3A1ZR"),
    exact("VAXEL VSG6400NUD3A1XE"),
    exact("VAXEL VSG0960NUD3A101"),
    exact("VAXEL VSG1920NUD3A102"),
    exact("VAXEL VSG3840NUD3A101"),
    exact("VAXEL VSG7680NUD3A101A"),
    exact("VAXEL VSG0800NUD3B202B"),
    exact("VAXEL VSG1600NUD3B201A"),
    exact("VAXEL VSG3200NUD3B2XE100"),
    exact("VAXEL VSG6400NUD3B2XE200"),
    exact("VAXEL VSG0960NUD3B2ZR1000"),
    exact("VAXEL VSG1920NUD3B2ZR2000"),
    exact("VAXEL VSG3840NUD3B2_QS"),
    exact("VAXEL VSG7680NUD3B2_ENG"),
    exact("VAXEL VSG0800NUD3C3_ES_QS"),
    exact("VAXEL SEGORN"),
    exact("VAXEL SEGORN ROM"),
    exact("VAXEL SEGORN ES2"),
    exact("VAXEL SEGORN QS B0"),
};
// Laruk's build is the first model of block 1 with W appended. Equality keeps the two apart:
// "VSG0800NUD3A1" in block 1 does not take in "VSG0800NUD3A1W". With a prefix test there, this
// build would also fit the Generic block.
const Entry segosBlock2[] = {exact("VAXEL VSG0800NUD3A1W")};
const Entry segosBlock3[] = {exact("VAXEL VSG0800NUD3A1K")};
// Class letter E in place of D sets this model apart from the ones in block 1. It gets the second
// series text and is the one Segos block that also writes a form factor, the 15 mm U.2 size.
const Entry segosBlock4[] = {exact("VAXEL VSG1600NUE3A1")};
// The digit after the class letter is now 4, and with it the record moves to the third series
// text. Only OEM builds are listed for this generation: Laruk with W here and Kutis with K in
// block 6.
const Entry segosBlock5[] = {exact("VAXEL VSG0800NUD4A1W")};
const Entry segosBlock6[] = {exact("VAXEL VSG1600NUD4A1K")};
// The series follows the part of the number before the revision: NUD3 writes the first text, NUE3
// the second, NUD4 the third. Endings such as ZR, XE100 or _QS do not change the record, so sample
// and special builds in block 1 are reported as Generic like the plain numbers. No Segos block
// writes a ConfigID.
const Block segosBlocks[] = {
    {list(segosBlock1), nullptr, {series_texts::segosFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(segosBlock2), nullptr, {series_texts::segosFirstSeries, &oems::Laruk, nullptr, Flag::none, nullptr}},
    {list(segosBlock3), nullptr, {series_texts::segosFirstSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(segosBlock4), nullptr, {segosSeries2, &oems::Generic, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(segosBlock5), nullptr, {series_texts::segosThirdSeries, &oems::Laruk, nullptr, Flag::none, nullptr}},
    {list(segosBlock6), nullptr, {series_texts::segosThirdSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
};
// The protocol agrees with the interface letter in the model numbers: N in "VSG0800NUD3A1" for
// NVMe. The same letter is A in the ATA detectors and S in Vebak's SCSI numbers.
const Detector detectorSegos = {&products::Segos, &protocols::NVME, list(segosBlocks)};

// Call 27: block 2 holds three pairs of model numbers joined by ">".
const Entry mukikBlock1[] = {
    exact("VAXEL VMK0120ASC2A1"),
    exact("VAXEL VMK0240ASC2A1"),
    exact("VAXEL VMK0480ASC2A1"),
    exact("VAXEL VMK0960ASC2A1"),
    exact("VAXEL VMK1920ASC2A1"),
    exact("VAXEL VMK0120ASC2B2"),
    exact("VAXEL VMK0240ASC2B2"),
    exact("VAXEL VMK0480ASC2B2"),
    exact("VAXEL VMK0960ASC2B2"),
    exact("VAXEL VMK1920ASC2B2"),
    exact("VAXEL VMK0120ASC2C3"),
    exact("VAXEL VMK0240ASC2C3"),
    exact("VAXEL VMK0480ASC2C3"),
    exact("VAXEL VMK0960ASC2C3"),
    exact("VAXEL VMK1920ASC2C3"),
    exact("VAXEL VMK0120AMC2A1"),
    exact("VAXEL VMK0240AMC2A1"),
    exact("VAXEL VMK0480AMC2A1"),
    exact("VAXEL VMK0960AMC2A1"),
    exact("VAXEL VMK1920AMC2A1"),
    exact("VAXEL VMK0120AMC2B2"),
    exact("VAXEL VMK0240AMC2B2"),
    exact("VAXEL VMK0480AMC2B2"),
    exact("VAXEL VMK0960AMC2B2"),
    exact("VAXEL VMK1920AMC2B2"),
    exact("VAXEL VMK0120AMC2C3"),
    exact("VAXEL VMK0240AMC2C3"),
    exact("VAXEL VMK0480AMC2C3"),
    exact("VAXEL VMK0960AMC2C3"),
    exact("VAXEL VMK1920AMC2C3"),
    exact("VAXEL VMK0120ASC2A1SEDR"),
    exact("VAXEL VMK0240ASC2A1SEDR"),
    exact("VAXEL VMK0480ASC2A1SEDR"),
    exact("VAXEL VMK0960ASC2A1SEDR"),
    exact("VAXEL VMK1920ASC2A1SEDR"),
    exact("VAXEL VMK0120ASC2B2SEDR"),
    exact("VAXEL VMK0240ASC2B2SEDR"),
    exact("VAXEL VMK0480ASC2B2SEDR"),
    exact("VAXEL VMK0960ASC2B2SEDR"),
    exact("VAXEL VMK1920ASC2B2SEDR"),
    exact("VAXEL VMK0120ASC2C3SEDR"),
    exact("VAXEL VMK0240ASC2C3SEDR"),
    exact("VAXEL VMK0480ASC2C3SEDR"),
    exact("VAXEL VMK0960ASC2C3SEDR"),
    exact("VAXEL VMK1920ASC2C3SEDR"),
    exact("VAXEL VMK0120AMC2A1SEDR"),
    exact("VAXEL MUKARRA"),
    exact("VAXEL MUKARRA ES"),
    exact("VAXEL MUKARRA QS"),
    exact("VAXEL MUKARRA ROM"),
    exact("VAXEL MUKARRA BL0"),
};
// A joined string is one model text of 39 characters: two names of 19 and the ">" between them.
// The left half alone stands in block 1 and gives the first series. The joined form needs the
// whole text to be equal, so it lands here and gives the second series. The last entry is a plain
// number whose capacity, 3840, does not occur in block 1.
const Entry mukikBlock2[] = {
    exact("VAXEL VMK0120ASC2A1>VAXEL VMK0120ASC3A1"),
    exact("VAXEL VMK0240ASC2A1>VAXEL VMK0240ASC3A1"),
    exact("VAXEL VMK0480ASC2A1>VAXEL VMK0480ASC3A1"),
    exact("VAXEL VMK3840ASC2A1"),
};
// Both blocks write the same OEM and differ in the series text alone. Equality tests keep them
// disjoint even though the joined strings begin with numbers of block 1. Turning a block 1 entry
// into a prefix would let it take in a joined string as well and report the first series for it.
const Block mukikBlocks[] = {
    {list(mukikBlock1), nullptr, {series_texts::mukikFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(mukikBlock2), nullptr, {series_texts::mukikSecondSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// ATA agrees with the interface letter A in the numbers. Block 1 mixes two form letters, S and M,
// and so its record leaves the form factor null, because one value could not be right for both.
const Detector detectorMukik = {&products::Mukik, &protocols::ATA, list(mukikBlocks)};

// Call 28: Sazir's bare model numbers are prefixes, tested between blocks 2 and 4.
const Entry mesinBlock1[] = {
    exact("VAXEL VMN0240ASE3F1"),
    exact("VAXEL VMN0240ASE3F2"),
    exact("VAXEL VMN0480ASE3F1"),
    exact("VAXEL VMN0480ASE3F2"),
    exact("VAXEL VMN0960ASE3F1"),
    exact("VAXEL VMN0960ASE3F2"),
    exact("VAXEL VMN1920ASE3F1"),
    exact("VAXEL VMN1920ASE3F2"),
};
// Taken's letter takes the place of the revision letter, giving T1 where Generic numbers have A1.
// Only the four capacities from 240 to 1920 are listed for this OEM.
const Entry mesinBlock2[] = {
    exact("VAXEL VMN0240ASE3T1"),
    exact("VAXEL VMN0480ASE3T1"),
    exact("VAXEL VMN0960ASE3T1"),
    exact("VAXEL VMN1920ASE3T1"),
};
// These numbers have no "VAXEL " in front and carry class letter K where the other Mesin numbers
// have E. That letter keeps the prefixes clear of the bare Gisor numbers in block 6:
// "VMN0240ASK3A1S" cannot be the start of "VMN0240ASE3G1". What follows the 14 characters is left
// open, so one entry covers a number whatever label comes after it.
const Entry mesinBlock3[] = {
    modelPrefix("VMN0240ASK3A1S"),
    modelPrefix("VMN0480ASK3A1S"),
    modelPrefix("VMN0960ASK3A1S"),
    modelPrefix("VMN1920ASK3A1S"),
    modelPrefix("VMN3840ASK3A1S"),
    modelPrefix("VMN7680ASK3A1S"),
};
// The Generic numbers cover revisions A1, B2 and C3, while the 200 capacity has A1 and B2 only.
// The two entries without a number, "VAXEL MESIN" and its ES form, write the same Generic record,
// unlike in detectors where sample names get no OEM.
const Entry mesinBlock4[] = {
    exact("VAXEL VMN0240ASE3A1"),
    exact("VAXEL VMN0240ASE3B2"),
    exact("VAXEL VMN0240ASE3C3"),
    exact("VAXEL VMN0480ASE3A1"),
    exact("VAXEL VMN0480ASE3B2"),
    exact("VAXEL VMN0480ASE3C3"),
    exact("VAXEL VMN0960ASE3A1"),
    exact("VAXEL VMN0960ASE3B2"),
    exact("VAXEL VMN0960ASE3C3"),
    exact("VAXEL VMN1920ASE3A1"),
    exact("VAXEL VMN1920ASE3B2"),
    exact("VAXEL VMN1920ASE3C3"),
    exact("VAXEL VMN3840ASE3A1"),
    exact("VAXEL VMN3840ASE3B2"),
    exact("VAXEL VMN3840ASE3C3"),
    exact("VAXEL VMN7680ASE3A1"),
    exact("VAXEL VMN7680ASE3B2"),
    exact("VAXEL VMN7680ASE3C3"),
    exact("VAXEL VMN0120ASE3A1"),
    exact("VAXEL VMN0120ASE3B2"),
    exact("VAXEL VMN0120ASE3C3"),
    exact("VAXEL VMN0200ASE3A1"),
    exact("VAXEL VMN0200ASE3B2"),
    exact("VAXEL MESIN"),
    exact("VAXEL MESIN ES"),
};
// Liros models use a numbering of their own: 0, the line code MN, the capacity, L3 and the
// revision, with R5 added on the B2 forms. Most stand without "VAXEL ". The last entry is the 240
// A1 number with that word in front, which needs its own line because equality does not skip a
// leading word.
const Entry mesinBlock5[] = {
    exact("0MN0240L3A1"),
    exact("0MN0480L3A1"),
    exact("0MN0960L3A1"),
    exact("0MN1920L3A1"),
    exact("0MN3840L3A1"),
    exact("0MN7680L3A1"),
    exact("0MN0240L3B2R5"),
    exact("0MN0480L3B2R5"),
    exact("0MN0960L3B2R5"),
    exact("0MN1920L3B2R5"),
    exact("0MN3840L3B2R5"),
    exact("0MN7680L3B2R5"),
    exact("VAXEL 0MN0240L3A1"),
};
// Each Gisor number is listed twice, with "VAXEL " and without it, because the test compares the
// whole text. Seven capacities in revisions G1 and G2 thus make 28 entries. A new capacity needs
// four lines to stay in step with the rest.
const Entry mesinBlock6[] = {
    exact("VAXEL VMN0240ASE3G1"),
    exact("VMN0240ASE3G1"),
    exact("VAXEL VMN0240ASE3G2"),
    exact("VMN0240ASE3G2"),
    exact("VAXEL VMN0480ASE3G1"),
    exact("VMN0480ASE3G1"),
    exact("VAXEL VMN0480ASE3G2"),
    exact("VMN0480ASE3G2"),
    exact("VAXEL VMN0960ASE3G1"),
    exact("VMN0960ASE3G1"),
    exact("VAXEL VMN0960ASE3G2"),
    exact("VMN0960ASE3G2"),
    exact("VAXEL VMN1920ASE3G1"),
    exact("VMN1920ASE3G1"),
    exact("VAXEL VMN1920ASE3G2"),
    exact("VMN1920ASE3G2"),
    exact("VAXEL VMN3840ASE3G1"),
    exact("VMN3840ASE3G1"),
    exact("VAXEL VMN3840ASE3G2"),
    exact("VMN3840ASE3G2"),
    exact("VAXEL VMN7680ASE3G1"),
    exact("VMN7680ASE3G1"),
    exact("VAXEL VMN7680ASE3G2"),
    exact("VMN7680ASE3G2"),
    exact("VAXEL VMN0120ASE3G1"),
    exact("VMN0120ASE3G1"),
    exact("VAXEL VMN0120ASE3G2"),
    exact("VMN0120ASE3G2"),
};
// Gapal has two unrelated forms: the usual number with P1 as its revision, and a text that starts
// with MNG. In the second form the last digit rises with the capacity, from 001 at 0240 to 004 at
// 1920, so an added capacity cannot simply copy the ending of its neighbour.
const Entry mesinBlock7[] = {
    exact("VAXEL VMN0240ASE3P1"),
    exact("VAXEL VMN0480ASE3P1"),
    exact("VAXEL VMN0960ASE3P1"),
    exact("VAXEL VMN1920ASE3P1"),
    exact("MNG0240SATA3P001"),
    exact("MNG0480SATA3P002"),
    exact("MNG0960SATA3P003"),
    exact("MNG1920SATA3P004"),
};
// Block order here puts several OEMs before Generic. No string in one block fits an entry of
// another: the exact texts all differ, and Sazir's prefixes begin none of them. The order
// therefore does not change the record a model gets today, but a new, shorter prefix could make it
// matter.
const Block mesinBlocks[] = {
    {list(mesinBlock1), nullptr, {mesinSeries, &oems::Safik, nullptr, Flag::none, nullptr}},
    {list(mesinBlock2), nullptr, {mesinSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(mesinBlock3), nullptr, {mesinSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(mesinBlock4), nullptr, {mesinSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(mesinBlock5), nullptr, {mesinSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(mesinBlock6), nullptr, {mesinSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(mesinBlock7), nullptr, {mesinSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
};
// The seven blocks give one product seven possible OEM values while series, flag and protocol stay
// the same. The OEM is thus the one thing a Mesin match decides beyond the product itself.
const Detector detectorMesin = {&products::Mesin, &protocols::ATA, list(mesinBlocks)};

// Call 29: block 1 writes no OEM; its first engineering sample is also a Vitis model.
const Entry falonBlock1[] = {
    exact("VAXEL FALON ES"),
    exact("VAXEL FALON QS"),
    exact("VAXEL FALON ES BOOTLOADER"),
    exact("VAXEL FALON QS BOOTLOADER"),
    exact("VAXEL FALON ES ROM"),
    exact("VAXEL FALON QS ROM"),
    exact("VAXEL FALON ES TEST HARNESS"),
    exact("VAXEL FALON QS TEST HARNESS"),
    exact("VAXEL FALON ENG BUILD"),
    exact("VAXEL FALON ES 2 ROM"),
    exact("VAXEL FALON ES 3 ROM"),
    exact("VAXEL FALON QS 2 ROM"),
    exact("VAXEL FALON ES 2 BOOTLOADER"),
    exact("VAXEL FALON QS 3 BOOTLOADER"),
    exact("VAXEL ENG FALON ES"),
    exact("VAXEL ENG FALON QS"),
    exact(MORV_VAXEL_FALON_VITIS_MODEL),
    exact("VAXEL VFL1600NUD3X0"),
};
// The names here have no ES, QS or ENG in them, and that is what separates them from block 1:
// "VAXEL FALON ROM" writes Generic, while "VAXEL FALON ES ROM" writes no OEM. Revision C3 is
// listed for three capacities, A1 and B2 for eight. A new sample name belongs in block 1 if it is
// to be reported without an OEM.
const Entry falonBlock2[] = {
    exact("VAXEL FALON"),
    exact("VAXEL FALON ROM"),
    exact("VAXEL FALON TEST HARNESS"),
    exact("VAXEL VFL0800NUD3A1"),
    exact("VAXEL VFL1600NUD3A1"),
    exact("VAXEL VFL3200NUD3A1"),
    exact("VAXEL VFL6400NUD3A1"),
    exact("VAXEL VFL0960NUD3A1"),
    exact("VAXEL VFL1920NUD3A1"),
    exact("VAXEL VFL3840NUD3A1"),
    exact("VAXEL VFL7680NUD3A1"),
    exact("VAXEL VFL0800NUD3B2"),
    exact("VAXEL VFL1600NUD3B2"),
    exact("VAXEL VFL3200NUD3B2"),
    exact("VAXEL VFL6400NUD3B2"),
    exact("VAXEL VFL0960NUD3B2"),
    exact("VAXEL VFL1920NUD3B2"),
    exact("VAXEL VFL3840NUD3B2"),
    exact("VAXEL VFL7680NUD3B2"),
    exact("VAXEL VFL0800NUD3C3"),
    exact("VAXEL VFL1600NUD3C3"),
    exact("VAXEL VFL3200NUD3C3"),
};
// The M stands in the revision, M1, and marks MICROSOFT. In Fiven an M appended after a full
// revision, as in A1M, marks Mever instead, so the letter alone does not tell the OEM; its place
// in the number does.
const Entry falonBlock3[] = {exact("VAXEL VFL0960NUD3M1")};
// Block 1 has a null OEM pointer, which differs from pointing at oems::Generic: the first leaves
// the field unwritten, the second states a value. Code that uses the records must allow for the
// null. The three blocks agree in the other fields.
const Block falonBlocks[] = {
    {list(falonBlock1), nullptr, {series_texts::falonSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(falonBlock2), nullptr, {series_texts::falonSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(falonBlock3), nullptr, {series_texts::falonSeries, &oems::MICROSOFT, nullptr, Flag::none, nullptr}},
};
// One of the entries in block 1 comes from a macro that also serves another product's table, so a
// text equal to it fits two products. Which of them is reported is settled outside this table, and
// changing the macro changes both tables.
const Detector detectorFalon = {&products::Falon, &protocols::NVME, list(falonBlocks)};

// Call 30.
const Entry bulalBlock1[] = {
    exact("VAXEL VBU0240ASC2A1"),
    exact("VAXEL VBU0480ASC2A1"),
    exact("VAXEL VBU0960ASC2A1"),
};
// Bulal is the regular case of the OEM letter standing in the revision: P1, T1 and G1 replace A1
// for the same three capacities. The plain number with an appended letter, such as
// "VBU0240ASC2A1P", is not listed and would not fit.
const Entry bulalBlock2[] = {
    exact("VAXEL VBU0240ASC2P1"),
    exact("VAXEL VBU0480ASC2P1"),
    exact("VAXEL VBU0960ASC2P1"),
};
const Entry bulalBlock3[] = {
    exact("VAXEL VBU0240ASC2T1"),
    exact("VAXEL VBU0480ASC2T1"),
    exact("VAXEL VBU0960ASC2T1"),
};
const Entry bulalBlock4[] = {
    exact("VAXEL VBU0240ASC2G1"),
    exact("VAXEL VBU0480ASC2G1"),
    exact("VAXEL VBU0960ASC2G1"),
};
// Four blocks of three models each, with the OEM as the only difference between the records. The
// capacity is part of the tested text but is not written to the record, as no ConfigID is given.
const Block bulalBlocks[] = {
    {list(bulalBlock1), nullptr, {bulalSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(bulalBlock2), nullptr, {bulalSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
    {list(bulalBlock3), nullptr, {bulalSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(bulalBlock4), nullptr, {bulalSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
};
const Detector detectorBulal = {&products::Bulal, &protocols::ATA, list(bulalBlocks)};

// Call 31: block 5 ends with two OEM strings: bare model, protocol, maker and capacity.
const Entry dopinBlock1[] = {
    exact("VAXEL DOPIN"),
    exact("VAXEL DOPIN ES"),
    exact("VAXEL DOPIN QS"),
    exact("VAXEL DOPIN ES ROM"),
    exact("VAXEL DOPIN QS BOOTLOADER"),
    exact("VAXEL DOVARA PRO 5 NVME"),
    exact("VAXEL DOVARA PRO 7 NVME"),
    exact("VAXEL DOVARA PRO 9 NVME"),
    exact("VAXEL VDO0800NUD3A1"),
    exact("VAXEL VDO1600NUD3A1"),
    exact("VAXEL VDO3200NUD3A1"),
    exact("VAXEL VDO6400NUD3A1"),
    exact("VAXEL VDO0960NUD3A1"),
    exact("VAXEL VDO1920NUD3A1"),
    exact("VAXEL VDO3840NUD3A1"),
};
// The second series starts with revisions B2, C3 and D4 in eight capacities each. The last entry
// is an A1 number: 7680 is the one capacity whose A1 model belongs here and not to block 1.
// Revision alone therefore does not tell the series; moving that entry to block 1 would change the
// text reported for it.
const Entry dopinBlock2[] = {
    exact("VAXEL VDO0800NUD3B2"),
    exact("VAXEL VDO1600NUD3B2"),
    exact("VAXEL VDO3200NUD3B2"),
    exact("VAXEL VDO6400NUD3B2"),
    exact("VAXEL VDO0960NUD3B2"),
    exact("VAXEL VDO1920NUD3B2"),
    exact("VAXEL VDO3840NUD3B2"),
    exact("VAXEL VDO7680NUD3B2"),
    exact("VAXEL VDO0800NUD3C3"),
    exact("VAXEL VDO1600NUD3C3"),
    exact("VAXEL VDO3200NUD3C3"),
    exact("VAXEL VDO6400NUD3C3"),
    exact("VAXEL VDO0960NUD3C3"),
    exact("VAXEL VDO1920NUD3C3"),
    exact("VAXEL VDO3840NUD3C3"),
    exact("VAXEL VDO7680NUD3C3"),
    exact("VAXEL VDO0800NUD3D4"),
    exact("VAXEL VDO1600NUD3D4"),
    exact("VAXEL VDO3200NUD3D4"),
    exact("VAXEL VDO6400NUD3D4"),
    exact("VAXEL VDO0960NUD3D4"),
    exact("VAXEL VDO1920NUD3D4"),
    exact("VAXEL VDO3840NUD3D4"),
    exact("VAXEL VDO7680NUD3D4"),
    exact("VAXEL VDO7680NUD3A1"),
};
// The plain 0960 A1 number is in block 1 and writes the first series, but with L appended it
// writes the second. Do not derive an OEM build's series from the number it extends.
const Entry dopinBlock3[] = {exact("VAXEL VDO0960NUD3A1L")};
// The four Taken builds behave like the Liros one: their plain A1 numbers write dopinSeries1 in
// block 1, and these write dopinSeries2.
const Entry dopinBlock4[] = {
    exact("VAXEL VDO0800NUD3A1T"),
    exact("VAXEL VDO1600NUD3A1T"),
    exact("VAXEL VDO3200NUD3A1T"),
    exact("VAXEL VDO6400NUD3A1T"),
};
// The first four entries are the usual form with G appended. The last two begin with the bare
// number, and their label repeats the capacity without the leading zero: 0960 is followed by
// 960GB. The label is part of the tested text, so "VDO0960NUD3A1G" alone does not fit.
const Entry dopinBlock5[] = {
    exact("VAXEL VDO0800NUD3A1G"),
    exact("VAXEL VDO1600NUD3A1G"),
    exact("VAXEL VDO3200NUD3A1G"),
    exact("VAXEL VDO6400NUD3A1G"),
    exact("VDO0960NUD3A1G NVME VAXEL 960GB"),
    exact("VDO1920NUD3A1G NVME VAXEL 1920GB"),
};
// Blocks 1 and 2 share the OEM and differ in series, while blocks 2 to 5 share the series and
// differ in OEM. Merging any two of them would lose one of these fields, since a block writes a
// single record.
const Block dopinBlocks[] = {
    {list(dopinBlock1), nullptr, {dopinSeries1, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(dopinBlock2), nullptr, {dopinSeries2, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(dopinBlock3), nullptr, {dopinSeries2, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(dopinBlock4), nullptr, {dopinSeries2, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(dopinBlock5), nullptr, {dopinSeries2, &oems::Gisor, nullptr, Flag::none, nullptr}},
};
// NVMe agrees with the N in the numbers. The names beginning DOVARA in block 1 carry neither the
// product's name nor a number, so the link from those names to this product exists in that table
// alone.
const Detector detectorDopin = {&products::Dopin, &protocols::NVME, list(dopinBlocks)};

// Call 32: Taken's and Sazir's OEM labels laid into the 40-character model field.
const Entry larorBlock1[] = {
    exact("VAXEL VLA0120ASE3T1"),
    exact("VAXEL VLA0240ASE3T1"),
    exact("VAXEL VLA0480ASE3T1"),
    exact("VAXEL VLA0960ASE3T1"),
    exact("VAXEL VLA1920ASE3T1"),
    exact("VAXEL VLA3840ASE3T1"),
    exact("VAXEL VLA7680ASE3T1"),
    exact("VLA0120ASE3A1T       TP10001 TS20001TKN"),
    exact("VLA0120ASE3A1T       TP10002 TS20002TKN"),
    exact("VLA0120ASE3A1T       TP10003 TS20003TKN"),
    exact("VLA0120ASE3A1T       TP10004 TS20004TKN"),
    exact("VLA0120ASE3A1T       TP10005 TS20005TKN"),
    exact("VLA0120ASE3A1T       TP10006 TS20006TKN"),
    exact("VLA0120ASE3A1T       TP10007 TS20007TKN"),
    exact("VLA0120ASE3A1T       TP10008 TS20008TKN"),
    exact("VLA0120ASE3A1T       TP10009 TS20009TKN"),
    exact("VLA0240ASE3A1T       TP10010 TS20010TKN"),
    exact("VLA0240ASE3A1T       TP10011 TS20011TKN"),
    exact("VLA0240ASE3A1T       TP10012 TS20012TKN"),
    exact("VLA0240ASE3A1T       TP10013 TS20013TKN"),
    exact("VLA0240ASE3A1T       TP10014 TS20014TKN"),
    exact("VLA0240ASE3A1T       TP10015 TS20015TKN"),
    exact("VLA0240ASE3A1T       TP10016 TS20016TKN"),
    exact("VLA0240ASE3A1T       TP10017 TS20017TKN"),
    exact("VLA0240ASE3A1T       TP10018 TS20018TKN"),
    exact("VLA0480ASE3A1T       TP10019 TS20019TKN"),
    exact("VLA0480ASE3A1T       TP10020 TS20020TKN"),
    exact("VLA0480ASE3A1T       TP10021 TS20021TKN"),
    exact("VLA0480ASE3A1T       TP10022 TS20022TKN"),
    exact("VLA0480ASE3A1T       TP10023 TS20023TKN"),
    exact("VLA0480ASE3A1T       TP10024 TS20024TKN"),
    exact("VLA0480ASE3A1T       TP10025 TS20025TKN"),
    exact("VLA0480ASE3A1T       TP10026 TS20026TKN"),
    exact("VLA0480ASE3A1T       TP10027 TS20027TKN"),
    exact("VLA0960ASE3A1T       TP10028 TS20028TKN"),
    exact("VLA0960ASE3A1T       TP10029 TS20029TKN"),
    exact("VLA0960ASE3A1T       TP10030 TS20030TKN"),
    exact("VLA0960ASE3A1T       TP10031 TS20031TKN"),
    exact("VLA0960ASE3A1T       TP10032 TS20032TKN"),
    exact("VLA0960ASE3A1T       TP10033 TS20033TKN"),
    exact("VLA0960ASE3A1T       TP10034 TS20034TKN"),
    exact("VLA0960ASE3A1T       TP10035 TS20035TKN"),
    exact("VLA0960ASE3A1T       TP10036 TS20036TKN"),
    exact("VLA1920ASE3A1T       TP10037 TS20037TKN"),
    exact("VLA1920ASE3A1T       TP10038 TS20038TKN"),
    exact("VLA1920ASE3A1T       TP10039 TS20039TKN"),
    exact("VLA1920ASE3A1T       TP10040 TS20040TKN"),
    exact("VLA1920ASE3A1T       TP10041 TS20041TKN"),
    exact("VLA1920ASE3A1T       TP10042 TS20042TKN"),
    exact("VLA1920ASE3A1T       TP10043 TS20043TKN"),
    exact("VLA1920ASE3A1T       TP10044 TS20044TKN"),
    exact("VLA1920ASE3A1T       TP10045 TS20045TKN"),
    exact("VLA3840ASE3A1T       TP10046 TS20046TKN"),
    exact("VLA3840ASE3A1T       TP10047 TS20047TKN"),
    exact("VLA3840ASE3A1T       TP10048 TS20048TKN"),
    exact("VLA3840ASE3A1T       TP10049 TS20049TKN"),
    exact("VLA3840ASE3A1T       TP10050 TS20050TKN"),
    exact("VLA3840ASE3A1T       TP10051 TS20051TKN"),
    exact("VLA3840ASE3A1T       TP10052 TS20052TKN"),
    exact("VLA3840ASE3A1T       TP10053 TS20053TKN"),
    exact("VLA3840ASE3A1T       TP10054 TS20054TKN"),
    exact("VLA7680ASE3A1T       TP10055 TS20055TKN"),
    exact("VLA7680ASE3A1T       TP10056 TS20056TKN"),
    exact("VLA7680ASE3A1T       TP10057 TS20057TKN"),
    exact("VLA7680ASE3A1T       TP10058 TS20058TKN"),
    exact("VLA7680ASE3A1T       TP10059 TS20059TKN"),
    exact("VLA7680ASE3A1T       TP10060 TS20060TKN"),
    exact("VLA7680ASE3A1T       TP10061 TS20061TKN"),
    exact("VLA7680ASE3A1T       TP10062 TS20062TKN"),
    exact("VLA7680ASE3A1T       TP10063 TS20063TKN"),
    exact("VLA0120ASE3A1T       TQ30000       TAKEN"),
    exact("VLA0240ASE3A1T       TQ30001       TAKEN"),
    exact("VLA0480ASE3A1T       TQ30002       TAKEN"),
    exact("VLA0960ASE3A1T       TQ30003       TAKEN"),
    exact("VLA1920ASE3A1T       TQ30004       TAKEN"),
    exact("VLA3840ASE3A1T       TQ30005       TAKEN"),
    exact("VLA7680ASE3A1T       TQ30006       TAKEN"),
};
// Ninul's letter U stands in the revision, as U1, for three capacities. Fiven shows the other
// place for the same letter, appended after A1.
const Entry larorBlock2[] = {
    exact("VAXEL VLA0240ASE3U1"),
    exact("VAXEL VLA0480ASE3U1"),
    exact("VAXEL VLA0960ASE3U1"),
};
// These labels have the same layout as the first kind of Taken label in block 1: a 14-character
// number, seven blanks, a seven-character field, a blank and a closing field. The total is 39
// characters. The X's are written in the entry and tested by equality like the rest, so the blanks
// and the closing SZR must be kept exactly when an entry is copied.
const Entry larorBlock3[] = {
    exact("VLA0120ASE3A1S       XXXXXXX XXXXXXXSZR"),
    exact("VLA0240ASE3A1S       XXXXXXX XXXXXXXSZR"),
    exact("VLA0480ASE3A1S       XXXXXXX XXXXXXXSZR"),
    exact("VLA0960ASE3A1S       XXXXXXX XXXXXXXSZR"),
    exact("VLA1920ASE3A1S       XXXXXXX XXXXXXXSZR"),
    exact("VLA3840ASE3A1S       XXXXXXX XXXXXXXSZR"),
    exact("VLA7680ASE3A1S       XXXXXXX XXXXXXXSZR"),
};
// Generic numbers have "VAXEL " in front and revision A1 or B2. The bare number with T or S
// appended belongs to the label strings of Taken and Sazir, so the same line code, capacity and A1
// revision lead to three different OEMs depending on what surrounds them.
const Entry larorBlock4[] = {
    exact("VAXEL VLA0120ASE3A1"),
    exact("VAXEL VLA0240ASE3A1"),
    exact("VAXEL VLA0480ASE3A1"),
    exact("VAXEL VLA0960ASE3A1"),
    exact("VAXEL VLA1920ASE3A1"),
    exact("VAXEL VLA3840ASE3A1"),
    exact("VAXEL VLA7680ASE3A1"),
    exact("VAXEL VLA0240ASE3B2"),
    exact("VAXEL VLA0480ASE3B2"),
    exact("VAXEL VLA0960ASE3B2"),
    exact("VAXEL VLA1920ASE3B2"),
};
// Liros strings use a short numbering that begins with 0LA and the capacity. Seven end in XXXX,
// which is part of the text tested for equality. The others end in L3A1, or in L3B2R5 for 0480.
// The 7680 capacity occurs only in the XXXX form.
const Entry larorBlock5[] = {
    exact("0LA0120XXXX"),
    exact("0LA0240XXXX"),
    exact("0LA0480XXXX"),
    exact("0LA0960XXXX"),
    exact("0LA1920XXXX"),
    exact("0LA3840XXXX"),
    exact("0LA7680XXXX"),
    exact("0LA0480L3B2R5"),
    exact("0LA0120L3A1"),
    exact("0LA0240L3A1"),
    exact("0LA0480L3A1"),
    exact("0LA0960L3A1"),
    exact("0LA1920L3A1"),
    exact("0LA3840L3A1"),
};
// Gisor numbers come in pairs, with and without "VAXEL ", because equality does not ignore the
// word. G1 covers seven capacities and G2 the four from 240 to 1920, which makes 22 entries. Add
// both forms of a new number.
const Entry larorBlock6[] = {
    exact("VAXEL VLA0120ASE3G1"),
    exact("VLA0120ASE3G1"),
    exact("VAXEL VLA0240ASE3G1"),
    exact("VLA0240ASE3G1"),
    exact("VAXEL VLA0480ASE3G1"),
    exact("VLA0480ASE3G1"),
    exact("VAXEL VLA0960ASE3G1"),
    exact("VLA0960ASE3G1"),
    exact("VAXEL VLA1920ASE3G1"),
    exact("VLA1920ASE3G1"),
    exact("VAXEL VLA3840ASE3G1"),
    exact("VLA3840ASE3G1"),
    exact("VAXEL VLA7680ASE3G1"),
    exact("VLA7680ASE3G1"),
    exact("VAXEL VLA0240ASE3G2"),
    exact("VLA0240ASE3G2"),
    exact("VAXEL VLA0480ASE3G2"),
    exact("VLA0480ASE3G2"),
    exact("VAXEL VLA0960ASE3G2"),
    exact("VLA0960ASE3G2"),
    exact("VAXEL VLA1920ASE3G2"),
    exact("VLA1920ASE3G2"),
};
// Kutis has a single model with K standing in the revision. It still needs a block of its own,
// since the OEM is a field of the block's record.
const Entry larorBlock7[] = {exact("VAXEL VLA0960ASE3K1")};
// All seven blocks write sovikSeries, so the text reported for Laror is a shared one and an edit
// to it reaches every table that uses it. In block 1 the long labels run in steps of nine per
// capacity: 0120 has TP10001 to TP10009 and 0960 has TP10028 to TP10036. Each TP number goes with
// the TS number that is 10000 higher. A single TQ label per capacity follows, TQ30000 to TQ30006.
const Block larorBlocks[] = {
    {list(larorBlock1), nullptr, {series_texts::sovikSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(larorBlock2), nullptr, {series_texts::sovikSeries, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(larorBlock3), nullptr, {series_texts::sovikSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(larorBlock4), nullptr, {series_texts::sovikSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(larorBlock5), nullptr, {series_texts::sovikSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(larorBlock6), nullptr, {series_texts::sovikSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(larorBlock7), nullptr, {series_texts::sovikSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
};
// ATA agrees with the A after the capacity in the numbers. The Liros strings carry no such letter,
// so for them the protocol is known from the detector alone.
const Detector detectorLaror = {&products::Laror, &protocols::ATA, list(larorBlocks)};

// Call 33: block 2 writes no OEM; its underscore variants extend two of its model numbers.
const Entry dolisBlock1[] = {
    exact("VAXEL DOLIS"),
    exact("VAXEL VDL0800NUD3A1"),
    exact("VAXEL VDL1600NUD3A1"),
    exact("VAXEL VDL3200NUD3A1"),
    exact("VAXEL VDL6400NUD3A1"),
    exact("VAXEL VDL0960NUD3A1"),
    exact("VAXEL VDL1920NUD3A1"),
    exact("VAXEL VDL3840NUD3A1"),
    exact("VAXEL VDL7680NUD3A1"),
    exact("VAXEL VDL0800NUD3B2"),
    exact("VAXEL VDL1600NUD3B2"),
    exact("VAXEL VDL3200NUD3B2"),
    exact("VAXEL VDL6400NUD3B2"),
    exact("VAXEL VDL0960NUD3B2"),
    exact("VAXEL VDL1920NUD3B2"),
    exact("VAXEL VDL3840NUD3B2"),
    exact("VAXEL VDL7680NUD3B2"),
    exact("VAXEL VDL0800NUD3C3"),
    exact("VAXEL VDL1600NUD3C3"),
    exact("VAXEL VDL3200NUD3C3"),
    exact("VAXEL VDL6400NUD3C3"),
    exact("VAXEL VDL0960NUD3C3"),
    exact("VAXEL VDL1920NUD3C3"),
    exact("VAXEL VDL3840NUD3C3"),
    exact("VAXEL VDL7680NUD3C3"),
    exact("VAXEL VDL0800NUD3D4"),
    exact("VAXEL VDL1600NUD3D4"),
    exact("VAXEL VDL3200NUD3D4"),
    exact("VAXEL VDL6400NUD3D4"),
    exact("VAXEL VDL0960NUD3D4"),
    exact("VAXEL VDL1920NUD3D4"),
    exact("VAXEL VDL3840NUD3D4"),
    exact("VAXEL VDL7680NUD3D4"),
    exact("VAXEL VDL0800NUD3E5"),
    exact("VAXEL VDL1600NUD3E5"),
    exact("VAXEL VDL3200NUD3E5"),
    exact("VAXEL VDL6400NUD3E5"),
    exact("VAXEL VDL0960NUD3E5"),
};
// Form letters NMC set these apart from the NUD numbers of block 1. The series text is the same,
// but the OEM is left null for the plain numbers as well as for the underscore builds. The 3200
// model has no underscore form. A further ending needs its own entry, as "_ES" does not cover
// "_ES_A0".
const Entry dolisBlock2[] = {
    exact("VAXEL VDL0800NMC3A1"),
    exact("VAXEL VDL1600NMC3A1"),
    exact("VAXEL VDL3200NMC3A1"),
    exact("VAXEL VDL0800NMC3A1_ES"),
    exact("VAXEL VDL0800NMC3A1_QS"),
    exact("VAXEL VDL0800NMC3A1_ENG"),
    exact("VAXEL VDL0800NMC3A1_ES_A0"),
    exact("VAXEL VDL1600NMC3A1_ES"),
    exact("VAXEL VDL1600NMC3A1_QS"),
    exact("VAXEL VDL1600NMC3A1_ROM"),
    exact("VAXEL VDL1600NMC3A1_QS_B0"),
};
// The generation digit is 4 and the class letter E, and the record changes to the second series.
// Five capacities are listed, in revision A1 only.
const Entry dolisBlock3[] = {
    exact("VAXEL VDL0800NUE4A1"),
    exact("VAXEL VDL1600NUE4A1"),
    exact("VAXEL VDL3200NUE4A1"),
    exact("VAXEL VDL6400NUE4A1"),
    exact("VAXEL VDL0960NUE4A1"),
};
// Blocks 1 and 2 write the same series and differ in whether an OEM is stated, so moving a number
// between them does not change the series but does add or remove the OEM. Blocks 1 and 3 both
// state Generic and differ in series.
const Block dolisBlocks[] = {
    {list(dolisBlock1), nullptr, {dolisSeries1, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(dolisBlock2), nullptr, {dolisSeries1, nullptr, nullptr, Flag::none, nullptr}},
    {list(dolisBlock3), nullptr, {dolisSeries2, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// The numbers in the three blocks carry form letters U and M, yet none of the records states a
// form factor. Whoever uses a Dolis match gets product, protocol and series, and an OEM in two
// blocks of three.
const Detector detectorDolis = {&products::Dolis, &protocols::NVME, list(dolisBlocks)};

// Call 34: two capacities in each of two form factors, one configuration code per form factor.
const Entry fotekBlock1[] = {exact("VAXEL VFT0512ASC2A1")};
// The eighth character of a number after the "V", line code and capacity is the interface letter,
// and the form letter comes next: in "VFT0256AMC2A1" these are A and M. S in that place goes with
// the 2.5 inch form factor and M with M.2, here and in Voves, Fodir, Pakwe and Pikin.
const Entry fotekBlock2[] = {exact("VAXEL VFT0256AMC2A1")};
const Entry fotekBlock3[] = {exact("VAXEL VFT0512AMC2A1")};
const Entry fotekBlock4[] = {exact("VAXEL VFT0256ASC2A1")};
// The ConfigID joins a form part and the capacity without its leading zero: "VFT0512ASC2A1" gives
// F4A5_512 and "VFT0256AMC2A1" gives F4M2_256. Form factor and ConfigID must agree with the form
// letter in the model, and nothing checks this, so change the three together.
const Block fotekBlocks[] = {
    {list(fotekBlock1), nullptr, {series_texts::fotekSeries, &oems::Generic, "F4A5_512", Flag::none, &form_factor::_2_5}},
    {list(fotekBlock2), nullptr, {series_texts::fotekSeries, &oems::Generic, "F4M2_256", Flag::none, &form_factor::M_2}},
    {list(fotekBlock3), nullptr, {series_texts::fotekSeries, &oems::Generic, "F4M2_512", Flag::none, &form_factor::M_2}},
    {list(fotekBlock4), nullptr, {series_texts::fotekSeries, &oems::Generic, "F4A5_256", Flag::none, &form_factor::_2_5}},
};
// All four records share series and OEM. What a match decides is the pair of ConfigID and form
// factor, which is why four models need four blocks.
const Detector detectorFotek = {&products::Fotek, &protocols::ATA, list(fotekBlocks)};

// Call 35: block 3 extends a block-2 model number by Kutis's letter.
const Entry futesBlock1[] = {
    exact("VAXEL VFU0800NMD3A1"),
    exact("VAXEL VFU1600NMD3A1"),
    exact("VAXEL VFU3200NMD3A1"),
    exact("VAXEL VFU6400NMD3A1"),
    exact("VAXEL VFU0960NMD3A1"),
};
// Revisions B2, C3 and D4 belong to the second series, and block 1 keeps A1. The names without a
// number and the six builds with an underscore ending are here too and are reported as Generic,
// unlike the underscore builds of Dolis. C3 is listed for eight capacities, D4 for 0800 only.
const Entry futesBlock2[] = {
    exact("VAXEL FUTES"),
    exact("VAXEL FUTES BOOTLOADER"),
    exact("VAXEL VFU0800NMD3B2_ES1"),
    exact("VAXEL VFU1600NMD3B2_ES2"),
    exact("VAXEL VFU3200NMD3B2_QS1"),
    exact("VAXEL VFU6400NMD3B2_QS2"),
    exact("VAXEL VFU0960NMD3B2_ENG"),
    exact("VAXEL VFU1920NMD3B2_RC1"),
    exact("VAXEL VFU0800NMD3B2"),
    exact("VAXEL VFU1600NMD3B2"),
    exact("VAXEL VFU3200NMD3B2"),
    exact("VAXEL VFU6400NMD3B2"),
    exact("VAXEL VFU0960NMD3B2"),
    exact("VAXEL VFU1920NMD3B2"),
    exact("VAXEL VFU3840NMD3B2"),
    exact("VAXEL VFU7680NMD3B2"),
    exact("VAXEL VFU0800NMD3C3"),
    exact("VAXEL VFU1600NMD3C3"),
    exact("VAXEL VFU3200NMD3C3"),
    exact("VAXEL VFU6400NMD3C3"),
    exact("VAXEL VFU0960NMD3C3"),
    exact("VAXEL VFU1920NMD3C3"),
    exact("VAXEL VFU3840NMD3C3"),
    exact("VAXEL VFU7680NMD3C3"),
    exact("VAXEL VFU0800NMD3D4"),
};
// The plain 3200 B2 number is in block 2. Equality keeps it from taking in this longer text, so
// the K build reaches its own record whichever block is tested first.
const Entry futesBlock3[] = {exact("VAXEL VFU3200NMD3B2K")};
// Only block 3 states a form factor, the 110 mm M.2 size. The form letter is M in the numbers of
// the other two blocks as well, but their records leave the field null, so the length is not
// claimed for them.
const Block futesBlocks[] = {
    {list(futesBlock1), nullptr, {series_texts::futesFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(futesBlock2), nullptr, {series_texts::futesSecondSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(futesBlock3), nullptr, {series_texts::futesSecondSeries, &oems::Kutis, nullptr, Flag::none, &form_factor::M_2_110mm}},
};
const Detector detectorFutes = {&products::Futes, &protocols::NVME, list(futesBlocks)};

// Call 36: OEM forms built on the three base models; Namul's fill the 40-character field.
const Entry tugulBlock1[] = {
    exact("VAXEL VTG0240ASE3A1"),
    exact("VAXEL VTG0480ASE3A1"),
    exact("VAXEL VTG0960ASE3A1"),
};
// Liros is marked by LR here, where Zomal, Dopin and Fodir append a single L. The second half of
// the list is the short numbering with 0TG, the capacity and L3A1. Each of the three capacities
// thus has two spellings, and both must be kept in step.
const Entry tugulBlock2[] = {
    exact("VAXEL VTG0240ASE3A1LR"),
    exact("VAXEL VTG0480ASE3A1LR"),
    exact("VAXEL VTG0960ASE3A1LR"),
    exact("0TG0240L3A1"),
    exact("0TG0480L3A1"),
    exact("0TG0960L3A1"),
};
// Taken builds exist for 240 and 480 only, with T appended to the base number.
const Entry tugulBlock3[] = {
    exact("VAXEL VTG0240ASE3A1T"),
    exact("VAXEL VTG0480ASE3A1T"),
};
// A single Gisor capacity in two spellings, with "VAXEL " and without it. Both entries are needed,
// as the test is for equality.
const Entry tugulBlock4[] = {
    exact("VAXEL VTG0960ASE3A1G"),
    exact("VTG0960ASE3A1G"),
};
// The number with N appended takes 20 characters with the word in front, then come 11 blanks and a
// nine-digit code, which makes 40. The blanks are part of the tested text, so an editor that
// squeezes runs of blanks would break these entries. The codes rise by seven from one capacity to
// the next.
const Entry tugulBlock5[] = {
    exact("VAXEL VTG0240ASE3A1N           418203957"),
    exact("VAXEL VTG0480ASE3A1N           418203964"),
    exact("VAXEL VTG0960ASE3A1N           418203971"),
};
// Generic comes first, but the longer OEM strings that begin with its numbers are not caught by
// it, because block 1 tests for equality. The series text is also used by Letus, so the text alone
// does not tell the two products apart; the detector's product does.
const Block tugulBlocks[] = {
    {list(tugulBlock1), nullptr, {series_texts::tugulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(tugulBlock2), nullptr, {series_texts::tugulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(tugulBlock3), nullptr, {series_texts::tugulSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(tugulBlock4), nullptr, {series_texts::tugulSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(tugulBlock5), nullptr, {series_texts::tugulSeries, &oems::Namul, nullptr, Flag::none, nullptr}},
};
const Detector detectorTugul = {&products::Tugul, &protocols::ATA, list(tugulBlocks)};

// Call 37: block 1 writes neither OEM nor form factor.
const Entry rafulBlock1[] = {
    exact("VAXEL RAFUL ES"),
    exact("VAXEL RAFUL QS"),
    exact("VAXEL RAFUL ES ROM"),
    exact("VAXEL RAFUL QS ROM"),
    exact("VAXEL RAFUL ENG BUILD"),
    exact("VAXEL RAFUL BOOTLOADER ES"),
    exact("VAXEL TH RAFUL ES"),
    exact("VAXEL TH RAFUL QS"),
};
// Names that end in ES or QS are in block 1, while "VAXEL RAFUL BOOTLOADER" without such an ending
// is here. The 36 plain numbers are six capacities in six revisions, A1 to F6. The six entries
// starting RFS have ES inside the number but still write Generic and a form factor, so the split
// follows the lists and not a search for ES.
const Entry rafulBlock2[] = {
    exact("VAXEL RAFUL"),
    exact("VAXEL RAFUL BOOTLOADER"),
    exact("VAXEL TH RAFUL"),
    exact("VAXEL VRF0400NFD3A1"),
    exact("VAXEL VRF0800NFD3A1"),
    exact("VAXEL VRF1600NFD3A1"),
    exact("VAXEL VRF3200NFD3A1"),
    exact("VAXEL VRF0480NFD3A1"),
    exact("VAXEL VRF0960NFD3A1"),
    exact("VAXEL VRF0400NFD3B2"),
    exact("VAXEL VRF0800NFD3B2"),
    exact("VAXEL VRF1600NFD3B2"),
    exact("VAXEL VRF3200NFD3B2"),
    exact("VAXEL VRF0480NFD3B2"),
    exact("VAXEL VRF0960NFD3B2"),
    exact("VAXEL VRF0400NFD3C3"),
    exact("VAXEL VRF0800NFD3C3"),
    exact("VAXEL VRF1600NFD3C3"),
    exact("VAXEL VRF3200NFD3C3"),
    exact("VAXEL VRF0480NFD3C3"),
    exact("VAXEL VRF0960NFD3C3"),
    exact("VAXEL VRF0400NFD3D4"),
    exact("VAXEL VRF0800NFD3D4"),
    exact("VAXEL VRF1600NFD3D4"),
    exact("VAXEL VRF3200NFD3D4"),
    exact("VAXEL VRF0480NFD3D4"),
    exact("VAXEL VRF0960NFD3D4"),
    exact("VAXEL VRF0400NFD3E5"),
    exact("VAXEL VRF0800NFD3E5"),
    exact("VAXEL VRF1600NFD3E5"),
    exact("VAXEL VRF3200NFD3E5"),
    exact("VAXEL VRF0480NFD3E5"),
    exact("VAXEL VRF0960NFD3E5"),
    exact("VAXEL VRF0400NFD3F6"),
    exact("VAXEL VRF0800NFD3F6"),
    exact("VAXEL VRF1600NFD3F6"),
    exact("VAXEL VRF3200NFD3F6"),
    exact("VAXEL VRF0480NFD3F6"),
    exact("VAXEL VRF0960NFD3F6"),
    exact("VAXEL RFS0400ES001"),
    exact("VAXEL RFS0800ES002"),
    exact("VAXEL RFS1600ES003"),
    exact("VAXEL RFS3200ES004"),
    exact("VAXEL RFS0480ES005"),
    exact("VAXEL RFS0960ES006"),
};
// The two records differ in OEM and form factor together. A sample name reports neither, and a
// number reports Generic and the 7 mm size. Both use the generic family text, which Vebak, Vivok
// and Zemra use as well, so the product has to come from the detector.
const Block rafulBlocks[] = {
    {list(rafulBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(rafulBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, &form_factor::SFF_7mm}},
};
const Detector detectorRaful = {&products::Raful, &protocols::NVME, list(rafulBlocks)};

// Call 38: pairs of a labelled model number and its sibling.
const Entry dudulBlock1[] = {
    exact("VAXEL VDU0240ASE3A1 SATA 240GB"),
    exact("VAXEL VDU0240ASE3C1"),
};
// Both spellings of a capacity must give the same ConfigID, so they share a block. One is the A1
// number with a label, the other a number with revision C1 and no label. The A1 number without its
// label is not listed and does not fit.
const Entry dudulBlock2[] = {
    exact("VAXEL VDU0480ASE3A1 SATA 480GB"),
    exact("VAXEL VDU0480ASE3C1"),
};
const Entry dudulBlock3[] = {
    exact("VAXEL VDU0960ASE3A1 SATA 960GB"),
    exact("VAXEL VDU0960ASE3C1"),
};
const Entry dudulBlock4[] = {
    exact("VAXEL VDU0120ASE3A1 SATA 120GB"),
    exact("VAXEL VDU0120ASE3C1"),
};
const Entry dudulBlock5[] = {
    exact("VAXEL VDU0400ASE3A1 SATA 400GB"),
    exact("VAXEL VDU0400ASE3C1"),
};
// The ConfigID follows the order of the blocks and not the size: 240, 480, 960, 120 and 400 give
// 97601 to 97605. The 120 capacity, though smallest, has 97604. Sorting the blocks by capacity is
// harmless only if each record moves with its entry list.
const Block dudulBlocks[] = {
    {list(dudulBlock1), nullptr, {series_texts::dudulSeries, &oems::Gisor, "97601", Flag::lsi, nullptr}},
    {list(dudulBlock2), nullptr, {series_texts::dudulSeries, &oems::Gisor, "97602", Flag::lsi, nullptr}},
    {list(dudulBlock3), nullptr, {series_texts::dudulSeries, &oems::Gisor, "97603", Flag::lsi, nullptr}},
    {list(dudulBlock4), nullptr, {series_texts::dudulSeries, &oems::Gisor, "97604", Flag::lsi, nullptr}},
    {list(dudulBlock5), nullptr, {series_texts::dudulSeries, &oems::Gisor, "97605", Flag::lsi, nullptr}},
};
// Dudul is a product whose blocks all name Gisor, so there is no Generic record to fall back on
// for its numbers.
const Detector detectorDudul = {&products::Dudul, &protocols::ATA, list(dudulBlocks)};

// Call 39: Mever, Ninul and Gisor builds append their letter to a Generic model number.
const Entry fivenBlock1[] = {
    exact("VAXEL VFV0120ASC3A1"),
    exact("VAXEL VFV0240ASC3A1"),
    exact("VAXEL VFV0480ASC3A1"),
    exact("VAXEL VFV0960ASC3A1"),
    exact("VAXEL VFV1920ASC3A1"),
    exact("VAXEL VFV3840ASC3A1"),
    exact("VAXEL VFV0060ASC3A1"),
    exact("VFV0120ASC3A1"),
    exact("VFV0240ASC3A1"),
    exact("VFV0480ASC3A1"),
    exact("VFV0960ASC3A1"),
    exact("VFV1920ASC3A1"),
    exact("VFV3840ASC3A1"),
    exact("VFV0060ASC3A1"),
};
// Mever's M follows a complete revision, A1M or B2M. The three B2M builds write the first series,
// although the plain B2 numbers in block 5 write the second. For these builds the OEM block, and
// not the revision, settles the series.
const Entry fivenBlock2[] = {
    exact("VAXEL VFV0120ASC3A1M"),
    exact("VAXEL VFV0240ASC3A1M"),
    exact("VAXEL VFV0480ASC3A1M"),
    exact("VAXEL VFV0960ASC3A1M"),
    exact("VAXEL VFV1920ASC3A1M"),
    exact("VAXEL VFV3840ASC3A1M"),
    exact("VAXEL VFV0060ASC3A1M"),
    exact("VAXEL VFV0240ASC3B2M"),
    exact("VAXEL VFV0480ASC3B2M"),
    exact("VAXEL VFV0960ASC3B2M"),
};
// Ninul's U is appended here, where Laror has it in the revision as U1. Two capacities are listed,
// both with "VAXEL " in front.
const Entry fivenBlock3[] = {
    exact("VAXEL VFV0120ASC3A1U"),
    exact("VAXEL VFV0240ASC3A1U"),
};
// Gisor's five numbers are listed without "VAXEL " only. The form with the word in front does not
// fit this block, unlike in Mesin, Laror and Tugul, where both spellings are given.
const Entry fivenBlock4[] = {
    exact("VFV0120ASC3A1G"),
    exact("VFV0240ASC3A1G"),
    exact("VFV0480ASC3A1G"),
    exact("VFV0960ASC3A1G"),
    exact("VFV1920ASC3A1G"),
};
// Revision B2 without an OEM letter starts the second series. The 240 number appears with and
// without "VAXEL ", the four larger capacities only with it.
const Entry fivenBlock5[] = {
    exact("VFV0240ASC3B2"),
    exact("VAXEL VFV0240ASC3B2"),
    exact("VAXEL VFV0480ASC3B2"),
    exact("VAXEL VFV0960ASC3B2"),
    exact("VAXEL VFV1920ASC3B2"),
    exact("VAXEL VFV3840ASC3B2"),
};
// Blocks 1 and 5 both write Generic and are kept apart by the series text alone. Blocks 1 to 4
// share the series and differ in OEM. The bare numbers of block 1 are the start of Gisor's strings
// in block 4, and only equality keeps those from being reported as Generic.
const Block fivenBlocks[] = {
    {list(fivenBlock1), nullptr, {series_texts::fivenFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(fivenBlock2), nullptr, {series_texts::fivenFirstSeries, &oems::Mever, nullptr, Flag::none, nullptr}},
    {list(fivenBlock3), nullptr, {series_texts::fivenFirstSeries, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(fivenBlock4), nullptr, {series_texts::fivenFirstSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(fivenBlock5), nullptr, {series_texts::fivenSecondSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorFiven = {&products::Fiven, &protocols::ATA, list(fivenBlocks)};

// Call 40.
const Entry vovesBlock1[] = {exact("VAXEL VVW0128AMC3A1")};
// The M.2 models have capacities 128, 256, 512 and 1024, and the 2.5 inch models 240, 480 and 960.
// No capacity occurs in both forms, but the ConfigID still names the form, so both parts have to
// be right.
const Entry vovesBlock2[] = {exact("VAXEL VVW0256AMC3A1")};
const Entry vovesBlock3[] = {exact("VAXEL VVW0240ASC3A1")};
const Entry vovesBlock4[] = {exact("VAXEL VVW0512AMC3A1")};
const Entry vovesBlock5[] = {exact("VAXEL VVW0480ASC3A1")};
const Entry vovesBlock6[] = {exact("VAXEL VVW0960ASC3A1")};
const Entry vovesBlock7[] = {exact("VAXEL VVW1024AMC3A1")};
// The code is W3M2 or W3A5, an underscore and the capacity without leading zeros: "VVW0240ASC3A1"
// gives W3A5_240. The blocks are not grouped by form, so check the form letter of the entry when
// reading a record: M goes with M_2 and S with _2_5.
const Block vovesBlocks[] = {
    {list(vovesBlock1), nullptr, {vovesSeries, &oems::Generic, "W3M2_128", Flag::none, &form_factor::M_2}},
    {list(vovesBlock2), nullptr, {vovesSeries, &oems::Generic, "W3M2_256", Flag::none, &form_factor::M_2}},
    {list(vovesBlock3), nullptr, {vovesSeries, &oems::Generic, "W3A5_240", Flag::none, &form_factor::_2_5}},
    {list(vovesBlock4), nullptr, {vovesSeries, &oems::Generic, "W3M2_512", Flag::none, &form_factor::M_2}},
    {list(vovesBlock5), nullptr, {vovesSeries, &oems::Generic, "W3A5_480", Flag::none, &form_factor::_2_5}},
    {list(vovesBlock6), nullptr, {vovesSeries, &oems::Generic, "W3A5_960", Flag::none, &form_factor::_2_5}},
    {list(vovesBlock7), nullptr, {vovesSeries, &oems::Generic, "W3M2_1024", Flag::none, &form_factor::M_2}},
};
// Every Voves record is Generic with the same series. The match settles ConfigID and form factor,
// as in Fotek.
const Detector detectorVoves = {&products::Voves, &protocols::ATA, list(vovesBlocks)};

// Call 41: serial masks are compared character by character; "*" is a character like any other.
const Entry vebakBlock1[] = {
    exact("VAXEL VEBAK"),
    exact("VAXEL VEBAK BOOTLOADER"),
    serialPrefix("Z*R****"),
    serialPrefix("Z*S****"),
    serialPrefix("POC****"),
    serialPrefix("40*****"),
    serialPrefix("41*****"),
    serialPrefix("42*****"),
    serialPrefix("4G*****"),
    serialPrefix("51*****"),
    serialPrefix("5H*****"),
    serialPrefix("5J*****"),
    serialPrefix("5R*****"),
    serialPrefix("70*****"),
    serialPrefix("71*****"),
    serialPrefix("72*****"),
    serialPrefix("73*****"),
    serialPrefix("74*****"),
    serialPrefix("75*****"),
    serialPrefix("76*****"),
    serialPrefix("77*****"),
    serialPrefix("4H*****"),
    serialPrefix("4J*****"),
    serialPrefix("4K*****"),
    serialPrefix("4L*****"),
    serialPrefix("50*****"),
    serialPrefix("5W*****"),
    serialPrefix("5X*****"),
    serialPrefix("5Y*****"),
};
// The mask entries here are six characters long, those in block 1 seven. The model entries are
// bare numbers, five capacities in two revisions, with S as the interface letter. No Gapal letter
// appears in them, so the OEM is known from this list and cannot be read off the number.
const Entry vebakBlock2[] = {
    serialPrefix("****J3"),
    serialPrefix("****J4"),
    serialPrefix("****J5"),
    serialPrefix("****J6"),
    serialPrefix("****J7"),
    exact("VBK0400SUE3A1"),
    exact("VBK0800SUE3A1"),
    exact("VBK1600SUE3A1"),
    exact("VBK3200SUE3A1"),
    exact("VBK6400SUE3A1"),
    exact("VBK0400SUE3B2"),
    exact("VBK0800SUE3B2"),
    exact("VBK1600SUE3B2"),
    exact("VBK3200SUE3B2"),
    exact("VBK6400SUE3B2"),
};
// Block 1 reports no OEM and block 2 reports Gapal. The masks of block 2 begin with "*" and none
// of block 1 does, so compared as plain text no serial can fit both sets. A drive can still fit
// block 1 by its serial and block 2 by its model, so the order of the two blocks is part of the
// data and should not be swapped casually.
const Block vebakBlocks[] = {
    {list(vebakBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(vebakBlock2), nullptr, {series_texts::genericFamily, &oems::Gapal, nullptr, Flag::none, nullptr}},
};
// Vebak is the SCSI detector of these tables and the only one that looks at serial numbers. Its
// models can thus be found by a text that says nothing about the product name or capacity.
const Detector detectorVebak = {&products::Vebak, &protocols::SCSI, list(vebakBlocks)};

// Call 42: engineering names only; those that end in a build designation write no OEM.
const Entry vivokBlock1[] = {
    exact("VAXEL VIVOK ES"),
    exact("VAXEL VIVOK QS"),
    exact("VAXEL VIVOK ENG"),
    exact("VAXEL VIVOK ROM ES"),
    exact("VAXEL VIVOK ROM QS"),
    exact("VAXEL VIVOK TEST HARNESS ES"),
    exact("VAXEL VIVOK TEST HARNESS QS"),
    exact("VAXEL VIVOK BOOTLOADER ES"),
    exact("VAXEL VIVOK BOOTLOADER QS"),
    exact("VAXEL VIVOK PV ES"),
};
// The same two names with ES or QS behind them are in block 1. Equality makes the split work:
// "VAXEL VIVOK" does not take in "VAXEL VIVOK ES", which would otherwise be reported as Generic.
const Entry vivokBlock2[] = {
    exact("VAXEL VIVOK"),
    exact("VAXEL VIVOK TEST HARNESS"),
};
// The records differ in one field: a null OEM for the sample names, Generic for the two plain
// ones. No numbers are listed, so a Vivok match never states capacity, ConfigID or form factor.
const Block vivokBlocks[] = {
    {list(vivokBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(vivokBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorVivok = {&products::Vivok, &protocols::NVME, list(vivokBlocks)};

// Call 43: Sazir's bare 14-character model numbers close the detector as prefixes.
const Entry letusBlock1[] = {
    exact("VAXEL VLT0240ASC3A1"),
    exact("VAXEL VLT0480ASC3A1"),
    exact("VAXEL VLT0960ASC3A1"),
    exact("VAXEL VLT1920ASC3A1"),
};
// Liros appears in two forms: the usual number with L1 as its revision, and the short one with
// 0LT, the capacity and L3A1. The two capacities are the same in both.
const Entry letusBlock2[] = {
    exact("VAXEL VLT0240ASC3L1"),
    exact("VAXEL VLT0480ASC3L1"),
    exact("0LT0240L3A1"),
    exact("0LT0480L3A1"),
};
// Kutis has one model, with K standing in the revision. The plain number of the same capacity is
// in block 1 and writes Generic.
const Entry letusBlock3[] = {exact("VAXEL VLT0960ASC3K1")};
// The four strings of the exact kind are two with "VAXEL " in front and two that fill 40
// characters: 14 for the number, five blanks, two seven-character codes and the maker's name, each
// after a blank. The prefixes also fit the beginning of the latter two, which does no harm because
// one block writes one record. They cannot stand in for the first two, which start with "VAXEL ".
const Entry letusBlock4[] = {
    exact("VAXEL VLT0240ASC3A1S"),
    exact("VAXEL VLT0480ASC3A1S"),
    exact("VLT0240ASC3A1S     0SZ4471 0SZ8302 SAZIR"),
    exact("VLT0480ASC3A1S     0SZ4472 0SZ8303 SAZIR"),
    modelPrefix("VLT0240ASC3A1S"),
    modelPrefix("VLT0480ASC3A1S"),
};
// The series is the Tugul text, so both products report the same series and a change to it shows
// in both. Block 1 holds no bare numbers, so the Sazir prefixes of block 4 overlap none of the
// other blocks.
const Block letusBlocks[] = {
    {list(letusBlock1), nullptr, {series_texts::tugulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(letusBlock2), nullptr, {series_texts::tugulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(letusBlock3), nullptr, {series_texts::tugulSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(letusBlock4), nullptr, {series_texts::tugulSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
};
// Letus and Tugul agree in protocol and series, and the product pointer is what separates them.
// Their numbers differ in line code, LT against TG, and in class letter, C against E.
const Detector detectorLetus = {&products::Letus, &protocols::ATA, list(letusBlocks)};

// Call 45.
const Entry vupinBlock1[] = {
    exact("VAXEL VVP0800NUD3A1"),
    exact("VAXEL VVP1600NUD3A1"),
    exact("VAXEL VVP3200NUD3A1"),
    exact("VAXEL VVP6400NUD3A1"),
    exact("VAXEL VVP0960NUD3A1"),
    exact("VAXEL VVP1920NUD3A1"),
    exact("VAXEL VVP3840NUD3A1"),
    exact("VAXEL VVP7680NUD3A1"),
    exact("VAXEL VVP0800NUD3B2"),
    exact("VAXEL VVP1600NUD3B2"),
    exact("VAXEL VVP3200NUD3B2"),
    exact("VAXEL VVP6400NUD3B2"),
    exact("VAXEL VVP0960NUD3B2"),
};
// Gapal has P standing in the revision, for the two smallest of the capacities that follow the
// 800, 1600, 3200 row.
const Entry vupinBlock2[] = {
    exact("VAXEL VVP0800NUD3P1"),
    exact("VAXEL VVP1600NUD3P1"),
};
// H in the revision marks Gubas, an OEM that no other detector here names. The letter is not the
// first letter of the OEM's name, so it has to be looked up and cannot be guessed from it.
const Entry vupinBlock3[] = {
    exact("VAXEL VVP0800NUD3H1"),
    exact("VAXEL VVP1600NUD3H1"),
    exact("VAXEL VVP3200NUD3H1"),
    exact("VAXEL VVP6400NUD3H1"),
};
const Entry vupinBlock4[] = {
    exact("VAXEL VVP0800NUD3G1"),
    exact("VAXEL VVP1600NUD3G1"),
    exact("VAXEL VVP3200NUD3G1"),
};
// The series and the null fields are the same in all four records, so a match settles only the
// OEM. Revision B2 is listed for Generic alone, while the OEM revisions all end in 1.
const Block vupinBlocks[] = {
    {list(vupinBlock1), nullptr, {vupinSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vupinBlock2), nullptr, {vupinSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
    {list(vupinBlock3), nullptr, {vupinSeries, &oems::Gubas, nullptr, Flag::none, nullptr}},
    {list(vupinBlock4), nullptr, {vupinSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
};
const Detector detectorVupin = {&products::Vupin, &protocols::NVME, list(vupinBlocks)};

// Call 46: engineering names only; those that end in a build designation write no OEM.
const Entry zemraBlock1[] = {
    exact("VAXEL ZEMRA ES"),
    exact("VAXEL ZEMRA QS"),
    exact("VAXEL ZEMRA ROM ES"),
};
// The plain name needs a block of its own because it states Generic and the three sample names
// above state no OEM.
const Entry zemraBlock2[] = {exact("VAXEL ZEMRA")};
// The same arrangement as Vivok: a null OEM for the names with ES or QS, Generic for the bare
// name. The family text is the shared one, so the product is told by the detector only.
const Block zemraBlocks[] = {
    {list(zemraBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(zemraBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorZemra = {&products::Zemra, &protocols::NVME, list(zemraBlocks)};

// Call 47: one block per model string; ConfigID codes read variant (E self-encrypting, P plain), OEM digit, K and the form letter.
const Entry fodirBlock1[] = {exact("VAXEL VFD0064ASC3A1")};
const Entry fodirBlock2[] = {exact("VAXEL VFD0128ASC3A1")};
const Entry fodirBlock3[] = {exact("VAXEL VFD0256ASC3A1")};
const Entry fodirBlock4[] = {exact("VAXEL VFD0512ASC3A1")};
// From 1024 up the Generic record has the E variant, while the capacities up to 512 have P. The
// model text has no SED ending in either case, so the variant cannot be read from it and is fixed
// by the record. The same step at 1024 holds for the M.2 models in blocks 12 to 14.
const Entry fodirBlock5[] = {exact("VAXEL VFD1024ASC3A1")};
const Entry fodirBlock6[] = {exact("VAXEL VFD2048ASC3A1")};
const Entry fodirBlock7[] = {exact("VAXEL VFD4096ASC3A1")};
// Blocks 8 to 14 repeat the seven capacities with form letter M. Each has the record of the block
// seven places earlier with KA changed to KM and the form factor changed to M.2: block 3 writes
// P1KA_256 and block 10 writes P1KM_256.
const Entry fodirBlock8[] = {exact("VAXEL VFD0064AMC3A1")};
const Entry fodirBlock9[] = {exact("VAXEL VFD0128AMC3A1")};
const Entry fodirBlock10[] = {exact("VAXEL VFD0256AMC3A1")};
const Entry fodirBlock11[] = {exact("VAXEL VFD0512AMC3A1")};
const Entry fodirBlock12[] = {exact("VAXEL VFD1024AMC3A1")};
const Entry fodirBlock13[] = {exact("VAXEL VFD2048AMC3A1")};
const Entry fodirBlock14[] = {exact("VAXEL VFD4096AMC3A1")};
// Blocks 15 to 42 are the Liros builds. They come in pairs, the number with L and then the same
// text with " SED" added. The plain one takes the P variant and the other the E variant, at all
// capacities, so the step at 1024 seen for Generic does not apply.
const Entry fodirBlock15[] = {exact("VAXEL VFD0064ASC3A1L")};
// The SED text begins with the text of the block before it. Both tests are for equality, so the
// shorter entry does not take in the longer string. As a prefix it would, and a self-encrypting
// drive could be reported with the plain code P2KA_64 in place of E2KA_64.
const Entry fodirBlock16[] = {exact("VAXEL VFD0064ASC3A1L SED")};
const Entry fodirBlock17[] = {exact("VAXEL VFD0128ASC3A1L")};
const Entry fodirBlock18[] = {exact("VAXEL VFD0128ASC3A1L SED")};
const Entry fodirBlock19[] = {exact("VAXEL VFD0256ASC3A1L")};
const Entry fodirBlock20[] = {exact("VAXEL VFD0256ASC3A1L SED")};
const Entry fodirBlock21[] = {exact("VAXEL VFD0512ASC3A1L")};
const Entry fodirBlock22[] = {exact("VAXEL VFD0512ASC3A1L SED")};
const Entry fodirBlock23[] = {exact("VAXEL VFD1024ASC3A1L")};
const Entry fodirBlock24[] = {exact("VAXEL VFD1024ASC3A1L SED")};
const Entry fodirBlock25[] = {exact("VAXEL VFD2048ASC3A1L")};
const Entry fodirBlock26[] = {exact("VAXEL VFD2048ASC3A1L SED")};
const Entry fodirBlock27[] = {exact("VAXEL VFD4096ASC3A1L")};
const Entry fodirBlock28[] = {exact("VAXEL VFD4096ASC3A1L SED")};
// The M.2 half of the Liros group, blocks 29 to 42, follows the 2.5 inch half at a distance of 14.
// Block 20 writes E2KA_256, and block 34, the same text with M for S, writes E2KM_256.
const Entry fodirBlock29[] = {exact("VAXEL VFD0064AMC3A1L")};
const Entry fodirBlock30[] = {exact("VAXEL VFD0064AMC3A1L SED")};
const Entry fodirBlock31[] = {exact("VAXEL VFD0128AMC3A1L")};
const Entry fodirBlock32[] = {exact("VAXEL VFD0128AMC3A1L SED")};
const Entry fodirBlock33[] = {exact("VAXEL VFD0256AMC3A1L")};
const Entry fodirBlock34[] = {exact("VAXEL VFD0256AMC3A1L SED")};
const Entry fodirBlock35[] = {exact("VAXEL VFD0512AMC3A1L")};
const Entry fodirBlock36[] = {exact("VAXEL VFD0512AMC3A1L SED")};
const Entry fodirBlock37[] = {exact("VAXEL VFD1024AMC3A1L")};
const Entry fodirBlock38[] = {exact("VAXEL VFD1024AMC3A1L SED")};
const Entry fodirBlock39[] = {exact("VAXEL VFD2048AMC3A1L")};
const Entry fodirBlock40[] = {exact("VAXEL VFD2048AMC3A1L SED")};
const Entry fodirBlock41[] = {exact("VAXEL VFD4096AMC3A1L")};
const Entry fodirBlock42[] = {exact("VAXEL VFD4096AMC3A1L SED")};
// Blocks 43 to 56 are the Taken builds, with T appended and no SED texts. There is one string per
// capacity and form, so as with Generic the variant is a matter of the record.
const Entry fodirBlock43[] = {exact("VAXEL VFD0064ASC3A1T")};
const Entry fodirBlock44[] = {exact("VAXEL VFD0128ASC3A1T")};
const Entry fodirBlock45[] = {exact("VAXEL VFD0256ASC3A1T")};
// For the 2.5 inch Taken models the E variant starts at 512. For the M.2 models it starts one size
// lower, at 256 in block 52. So the 256 capacity gives P3KA_256 in block 45 but E3KM_256 in block
// 52, and a record cannot be copied from one form to the other by changing the form letter alone.
const Entry fodirBlock46[] = {exact("VAXEL VFD0512ASC3A1T")};
const Entry fodirBlock47[] = {exact("VAXEL VFD1024ASC3A1T")};
const Entry fodirBlock48[] = {exact("VAXEL VFD2048ASC3A1T")};
const Entry fodirBlock49[] = {exact("VAXEL VFD4096ASC3A1T")};
const Entry fodirBlock50[] = {exact("VAXEL VFD0064AMC3A1T")};
const Entry fodirBlock51[] = {exact("VAXEL VFD0128AMC3A1T")};
const Entry fodirBlock52[] = {exact("VAXEL VFD0256AMC3A1T")};
const Entry fodirBlock53[] = {exact("VAXEL VFD0512AMC3A1T")};
const Entry fodirBlock54[] = {exact("VAXEL VFD1024AMC3A1T")};
const Entry fodirBlock55[] = {exact("VAXEL VFD2048AMC3A1T")};
const Entry fodirBlock56[] = {exact("VAXEL VFD4096AMC3A1T")};
// Blocks 57 to 84 are the Gisor builds, without an OEM letter but with a label. The number alone
// is a Generic model from blocks 1 to 14, so the label is what changes the OEM digit in the code
// from 1 to 4: "VFD0064ASC3A1" gives P1KA_64, and with " SATA 64GB" behind it P4KA_64.
const Entry fodirBlock57[] = {exact("VAXEL VFD0064ASC3A1 SATA 64GB")};
// As with Liros, the second text of each pair adds " SED" and takes the E variant. The capacity in
// the label has no leading zeros and matches the one in the ConfigID, unlike the SED labels of
// Pikin.
const Entry fodirBlock58[] = {exact("VAXEL VFD0064ASC3A1 SATA 64GB SED")};
const Entry fodirBlock59[] = {exact("VAXEL VFD0128ASC3A1 SATA 128GB")};
const Entry fodirBlock60[] = {exact("VAXEL VFD0128ASC3A1 SATA 128GB SED")};
const Entry fodirBlock61[] = {exact("VAXEL VFD0256ASC3A1 SATA 256GB")};
const Entry fodirBlock62[] = {exact("VAXEL VFD0256ASC3A1 SATA 256GB SED")};
const Entry fodirBlock63[] = {exact("VAXEL VFD0512ASC3A1 SATA 512GB")};
const Entry fodirBlock64[] = {exact("VAXEL VFD0512ASC3A1 SATA 512GB SED")};
const Entry fodirBlock65[] = {exact("VAXEL VFD1024ASC3A1 SATA 1024GB")};
const Entry fodirBlock66[] = {exact("VAXEL VFD1024ASC3A1 SATA 1024GB SED")};
const Entry fodirBlock67[] = {exact("VAXEL VFD2048ASC3A1 SATA 2048GB")};
const Entry fodirBlock68[] = {exact("VAXEL VFD2048ASC3A1 SATA 2048GB SED")};
const Entry fodirBlock69[] = {exact("VAXEL VFD4096ASC3A1 SATA 4096GB")};
const Entry fodirBlock70[] = {exact("VAXEL VFD4096ASC3A1 SATA 4096GB SED")};
// The M.2 half of the Gisor group starts here and trails the 2.5 inch half by 14 blocks. Block 62
// writes E4KA_256, and block 76, with M as the form letter, writes E4KM_256.
const Entry fodirBlock71[] = {exact("VAXEL VFD0064AMC3A1 SATA 64GB")};
const Entry fodirBlock72[] = {exact("VAXEL VFD0064AMC3A1 SATA 64GB SED")};
const Entry fodirBlock73[] = {exact("VAXEL VFD0128AMC3A1 SATA 128GB")};
const Entry fodirBlock74[] = {exact("VAXEL VFD0128AMC3A1 SATA 128GB SED")};
const Entry fodirBlock75[] = {exact("VAXEL VFD0256AMC3A1 SATA 256GB")};
const Entry fodirBlock76[] = {exact("VAXEL VFD0256AMC3A1 SATA 256GB SED")};
const Entry fodirBlock77[] = {exact("VAXEL VFD0512AMC3A1 SATA 512GB")};
const Entry fodirBlock78[] = {exact("VAXEL VFD0512AMC3A1 SATA 512GB SED")};
const Entry fodirBlock79[] = {exact("VAXEL VFD1024AMC3A1 SATA 1024GB")};
const Entry fodirBlock80[] = {exact("VAXEL VFD1024AMC3A1 SATA 1024GB SED")};
const Entry fodirBlock81[] = {exact("VAXEL VFD2048AMC3A1 SATA 2048GB")};
const Entry fodirBlock82[] = {exact("VAXEL VFD2048AMC3A1 SATA 2048GB SED")};
const Entry fodirBlock83[] = {exact("VAXEL VFD4096AMC3A1 SATA 4096GB")};
const Entry fodirBlock84[] = {exact("VAXEL VFD4096AMC3A1 SATA 4096GB SED")};
// A code can be traced from its model: "VAXEL VFD0256AMC3A1L SED" has SED for E, L for the OEM
// digit 2, M for the form letter and 0256 for 256, which gives E2KM_256. The digits are 1 Generic,
// 2 Liros, 3 Taken, 4 Gisor. Each record states OEM and form factor a second time in fields of
// their own, so a change to one must be carried to the code. The 84 blocks are 14 Generic, 28
// Liros, 14 Taken and 28 Gisor.
const Block fodirBlocks[] = {
    {list(fodirBlock1), nullptr, {series_texts::fodirSeries, &oems::Generic, "P1KA_64", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock2), nullptr, {series_texts::fodirSeries, &oems::Generic, "P1KA_128", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock3), nullptr, {series_texts::fodirSeries, &oems::Generic, "P1KA_256", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock4), nullptr, {series_texts::fodirSeries, &oems::Generic, "P1KA_512", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock5), nullptr, {series_texts::fodirSeries, &oems::Generic, "E1KA_1024", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock6), nullptr, {series_texts::fodirSeries, &oems::Generic, "E1KA_2048", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock7), nullptr, {series_texts::fodirSeries, &oems::Generic, "E1KA_4096", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock8), nullptr, {series_texts::fodirSeries, &oems::Generic, "P1KM_64", Flag::none, &form_factor::M_2}},
    {list(fodirBlock9), nullptr, {series_texts::fodirSeries, &oems::Generic, "P1KM_128", Flag::none, &form_factor::M_2}},
    {list(fodirBlock10), nullptr, {series_texts::fodirSeries, &oems::Generic, "P1KM_256", Flag::none, &form_factor::M_2}},
    {list(fodirBlock11), nullptr, {series_texts::fodirSeries, &oems::Generic, "P1KM_512", Flag::none, &form_factor::M_2}},
    {list(fodirBlock12), nullptr, {series_texts::fodirSeries, &oems::Generic, "E1KM_1024", Flag::none, &form_factor::M_2}},
    {list(fodirBlock13), nullptr, {series_texts::fodirSeries, &oems::Generic, "E1KM_2048", Flag::none, &form_factor::M_2}},
    {list(fodirBlock14), nullptr, {series_texts::fodirSeries, &oems::Generic, "E1KM_4096", Flag::none, &form_factor::M_2}},
    {list(fodirBlock15), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KA_64", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock16), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KA_64", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock17), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KA_128", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock18), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KA_128", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock19), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KA_256", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock20), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KA_256", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock21), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KA_512", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock22), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KA_512", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock23), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KA_1024", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock24), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KA_1024", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock25), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KA_2048", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock26), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KA_2048", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock27), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KA_4096", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock28), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KA_4096", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock29), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KM_64", Flag::none, &form_factor::M_2}},
    {list(fodirBlock30), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KM_64", Flag::none, &form_factor::M_2}},
    {list(fodirBlock31), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KM_128", Flag::none, &form_factor::M_2}},
    {list(fodirBlock32), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KM_128", Flag::none, &form_factor::M_2}},
    {list(fodirBlock33), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KM_256", Flag::none, &form_factor::M_2}},
    {list(fodirBlock34), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KM_256", Flag::none, &form_factor::M_2}},
    {list(fodirBlock35), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KM_512", Flag::none, &form_factor::M_2}},
    {list(fodirBlock36), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KM_512", Flag::none, &form_factor::M_2}},
    {list(fodirBlock37), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KM_1024", Flag::none, &form_factor::M_2}},
    {list(fodirBlock38), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KM_1024", Flag::none, &form_factor::M_2}},
    {list(fodirBlock39), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KM_2048", Flag::none, &form_factor::M_2}},
    {list(fodirBlock40), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KM_2048", Flag::none, &form_factor::M_2}},
    {list(fodirBlock41), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KM_4096", Flag::none, &form_factor::M_2}},
    {list(fodirBlock42), nullptr, {series_texts::fodirSeries, &oems::Liros, "E2KM_4096", Flag::none, &form_factor::M_2}},
    {list(fodirBlock43), nullptr, {series_texts::fodirSeries, &oems::Taken, "P3KA_64", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock44), nullptr, {series_texts::fodirSeries, &oems::Taken, "P3KA_128", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock45), nullptr, {series_texts::fodirSeries, &oems::Taken, "P3KA_256", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock46), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KA_512", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock47), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KA_1024", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock48), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KA_2048", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock49), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KA_4096", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock50), nullptr, {series_texts::fodirSeries, &oems::Taken, "P3KM_64", Flag::none, &form_factor::M_2}},
    {list(fodirBlock51), nullptr, {series_texts::fodirSeries, &oems::Taken, "P3KM_128", Flag::none, &form_factor::M_2}},
    {list(fodirBlock52), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KM_256", Flag::none, &form_factor::M_2}},
    {list(fodirBlock53), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KM_512", Flag::none, &form_factor::M_2}},
    {list(fodirBlock54), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KM_1024", Flag::none, &form_factor::M_2}},
    {list(fodirBlock55), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KM_2048", Flag::none, &form_factor::M_2}},
    {list(fodirBlock56), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KM_4096", Flag::none, &form_factor::M_2}},
    {list(fodirBlock57), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KA_64", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock58), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KA_64", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock59), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KA_128", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock60), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KA_128", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock61), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KA_256", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock62), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KA_256", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock63), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KA_512", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock64), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KA_512", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock65), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KA_1024", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock66), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KA_1024", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock67), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KA_2048", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock68), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KA_2048", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock69), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KA_4096", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock70), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KA_4096", Flag::none, &form_factor::_2_5}},
    {list(fodirBlock71), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KM_64", Flag::none, &form_factor::M_2}},
    {list(fodirBlock72), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KM_64", Flag::none, &form_factor::M_2}},
    {list(fodirBlock73), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KM_128", Flag::none, &form_factor::M_2}},
    {list(fodirBlock74), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KM_128", Flag::none, &form_factor::M_2}},
    {list(fodirBlock75), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KM_256", Flag::none, &form_factor::M_2}},
    {list(fodirBlock76), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KM_256", Flag::none, &form_factor::M_2}},
    {list(fodirBlock77), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KM_512", Flag::none, &form_factor::M_2}},
    {list(fodirBlock78), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KM_512", Flag::none, &form_factor::M_2}},
    {list(fodirBlock79), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KM_1024", Flag::none, &form_factor::M_2}},
    {list(fodirBlock80), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KM_1024", Flag::none, &form_factor::M_2}},
    {list(fodirBlock81), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KM_2048", Flag::none, &form_factor::M_2}},
    {list(fodirBlock82), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KM_2048", Flag::none, &form_factor::M_2}},
    {list(fodirBlock83), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KM_4096", Flag::none, &form_factor::M_2}},
    {list(fodirBlock84), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KM_4096", Flag::none, &form_factor::M_2}},
};
// The series text is shared with Pikin, which uses the same code scheme for capacities 250 and
// 500. The two products have no model string in common, as the line codes differ.
const Detector detectorFodir = {&products::Fodir, &protocols::ATA, list(fodirBlocks)};

// Call 48: ConfigID A for the larger capacity, B for the smaller.
const Entry bifonBlock1[] = {exact("VAXEL VBI0960ASE3A1")};
// The larger capacity comes first in each OEM pair, so 960 has 97701 and 480 has 97702. This is
// the reverse of Zomal, where 480 has the lower code, 97203, and 960 has 97204.
const Entry bifonBlock2[] = {exact("VAXEL VBI0480ASE3A1")};
// The OEM forms follow Zomal's pattern: an appended L for Liros, an appended T for Taken and a
// SATA label for Gisor. Each pair repeats the two ConfigIDs of the Generic models.
const Entry bifonBlock3[] = {exact("VAXEL VBI0960ASE3A1L")};
const Entry bifonBlock4[] = {exact("VAXEL VBI0480ASE3A1L")};
const Entry bifonBlock5[] = {exact("VAXEL VBI0960ASE3A1T")};
const Entry bifonBlock6[] = {exact("VAXEL VBI0480ASE3A1T")};
const Entry bifonBlock7[] = {exact("VAXEL VBI0960ASE3A1 SATA 960GB")};
const Entry bifonBlock8[] = {exact("VAXEL VBI0480ASE3A1 SATA 480GB")};
// The ConfigID depends on the capacity alone: odd blocks hold 960 and write 97701, even blocks
// hold 480 and write 97702. OEM and ConfigID together are what tells the eight records apart. The
// series text is the one Zomal writes.
const Block bifonBlocks[] = {
    {list(bifonBlock1), nullptr, {series_texts::zomalSeries, &oems::Generic, "97701", Flag::lsi, nullptr}},
    {list(bifonBlock2), nullptr, {series_texts::zomalSeries, &oems::Generic, "97702", Flag::lsi, nullptr}},
    {list(bifonBlock3), nullptr, {series_texts::zomalSeries, &oems::Liros, "97701", Flag::lsi, nullptr}},
    {list(bifonBlock4), nullptr, {series_texts::zomalSeries, &oems::Liros, "97702", Flag::lsi, nullptr}},
    {list(bifonBlock5), nullptr, {series_texts::zomalSeries, &oems::Taken, "97701", Flag::lsi, nullptr}},
    {list(bifonBlock6), nullptr, {series_texts::zomalSeries, &oems::Taken, "97702", Flag::lsi, nullptr}},
    {list(bifonBlock7), nullptr, {series_texts::zomalSeries, &oems::Gisor, "97701", Flag::lsi, nullptr}},
    {list(bifonBlock8), nullptr, {series_texts::zomalSeries, &oems::Gisor, "97702", Flag::lsi, nullptr}},
};
const Detector detectorBifon = {&products::Bifon, &protocols::ATA, list(bifonBlocks)};

// Call 49: ConfigIDs begin with a lower-case variant letter.
const Entry pakweBlock1[] = {exact("VAXEL VPW0128AMC3A1")};
// The forms split by capacity as in Voves: 128, 256 and 512 are M.2, while 120, 240, 480, 960,
// 1920 and 3840 are 2.5 inch.
const Entry pakweBlock2[] = {exact("VAXEL VPW0256AMC3A1")};
const Entry pakweBlock3[] = {exact("VAXEL VPW0240ASC3A1")};
const Entry pakweBlock4[] = {exact("VAXEL VPW1920ASC3A1")};
const Entry pakweBlock5[] = {exact("VAXEL VPW0480ASC3A1")};
const Entry pakweBlock6[] = {exact("VAXEL VPW0960ASC3A1")};
const Entry pakweBlock7[] = {exact("VAXEL VPW0512AMC3A1")};
const Entry pakweBlock8[] = {exact("VAXEL VPW0120ASC3A1")};
const Entry pakweBlock9[] = {exact("VAXEL VPW3840ASC3A1")};
// After the lower-case letter the code reads as in Fodir: 1 for Generic, K, the form letter and
// the capacity. "VPW0240ASC3A1" gives w1KA_240 and "VPW0512AMC3A1" gives w1KM_512. The blocks are
// sorted neither by size nor by form, so match a record to its entry by block number.
const Block pakweBlocks[] = {
    {list(pakweBlock1), nullptr, {pakweSeries, &oems::Generic, "w1KM_128", Flag::none, &form_factor::M_2}},
    {list(pakweBlock2), nullptr, {pakweSeries, &oems::Generic, "w1KM_256", Flag::none, &form_factor::M_2}},
    {list(pakweBlock3), nullptr, {pakweSeries, &oems::Generic, "w1KA_240", Flag::none, &form_factor::_2_5}},
    {list(pakweBlock4), nullptr, {pakweSeries, &oems::Generic, "w1KA_1920", Flag::none, &form_factor::_2_5}},
    {list(pakweBlock5), nullptr, {pakweSeries, &oems::Generic, "w1KA_480", Flag::none, &form_factor::_2_5}},
    {list(pakweBlock6), nullptr, {pakweSeries, &oems::Generic, "w1KA_960", Flag::none, &form_factor::_2_5}},
    {list(pakweBlock7), nullptr, {pakweSeries, &oems::Generic, "w1KM_512", Flag::none, &form_factor::M_2}},
    {list(pakweBlock8), nullptr, {pakweSeries, &oems::Generic, "w1KA_120", Flag::none, &form_factor::_2_5}},
    {list(pakweBlock9), nullptr, {pakweSeries, &oems::Generic, "w1KA_3840", Flag::none, &form_factor::_2_5}},
};
const Detector detectorPakwe = {&products::Pakwe, &protocols::ATA, list(pakweBlocks)};

// Call 51: self-encrypting Gisor strings show a smaller capacity than their ConfigID carries.
const Entry pikinBlock1[] = {exact("VAXEL VPN0500AMC3A1")};
// The Generic models of Pikin have the E variant at both 250 and 500, although Fodir's Generic
// models are P up to 512. The rule for the variant is set per product, so do not carry Fodir's
// step at 1024 over to this table.
const Entry pikinBlock2[] = {exact("VAXEL VPN0250AMC3A1")};
const Entry pikinBlock3[] = {exact("VAXEL VPN0500ASC3A1")};
const Entry pikinBlock4[] = {exact("VAXEL VPN0250ASC3A1")};
// The only Liros build here, a 250 in M.2 form. It has the P variant, as Liros numbers without "
// SED" do in Fodir.
const Entry pikinBlock5[] = {exact("VAXEL VPN0250AMC3A1L")};
// The four Taken builds cover both capacities in both forms, and all take the E variant. In Fodir
// the 2.5 inch Taken model of 256 is still P, so here too the size does not predict the letter.
const Entry pikinBlock6[] = {exact("VAXEL VPN0250ASC3A1T")};
const Entry pikinBlock7[] = {exact("VAXEL VPN0500AMC3A1T")};
const Entry pikinBlock8[] = {exact("VAXEL VPN0500ASC3A1T")};
const Entry pikinBlock9[] = {exact("VAXEL VPN0250AMC3A1T")};
// The number says 0250, the label 240GB and the ConfigID 250. The plain text in block 11 says
// 250GB. A search for " SATA 250GB SED" would therefore never fit; the reduced figure is part of
// the key, and the code keeps the nominal one.
const Entry pikinBlock10[] = {exact("VAXEL VPN0250AMC3A1 SATA 240GB SED")};
const Entry pikinBlock11[] = {exact("VAXEL VPN0250AMC3A1 SATA 250GB")};
const Entry pikinBlock12[] = {exact("VAXEL VPN0500AMC3A1 SATA 500GB")};
const Entry pikinBlock13[] = {exact("VAXEL VPN0500ASC3A1 SATA 500GB")};
const Entry pikinBlock14[] = {exact("VAXEL VPN0250ASC3A1 SATA 250GB")};
// The 500 counterpart of block 10: label 480GB, ConfigID E4KM_500. SED texts are listed for the
// M.2 form only, so the 2.5 inch Gisor models have just the P variant.
const Entry pikinBlock15[] = {exact("VAXEL VPN0500AMC3A1 SATA 480GB SED")};
// The codes use Fodir's scheme, for example E3KA_250 for a Taken 2.5 inch model. The blocks within
// an OEM are not in a fixed order of size or form, so a new record should be checked against its
// model's form letter and capacity and not against its neighbour.
const Block pikinBlocks[] = {
    {list(pikinBlock1), nullptr, {series_texts::fodirSeries, &oems::Generic, "E1KM_500", Flag::none, &form_factor::M_2}},
    {list(pikinBlock2), nullptr, {series_texts::fodirSeries, &oems::Generic, "E1KM_250", Flag::none, &form_factor::M_2}},
    {list(pikinBlock3), nullptr, {series_texts::fodirSeries, &oems::Generic, "E1KA_500", Flag::none, &form_factor::_2_5}},
    {list(pikinBlock4), nullptr, {series_texts::fodirSeries, &oems::Generic, "E1KA_250", Flag::none, &form_factor::_2_5}},
    {list(pikinBlock5), nullptr, {series_texts::fodirSeries, &oems::Liros, "P2KM_250", Flag::none, &form_factor::M_2}},
    {list(pikinBlock6), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KA_250", Flag::none, &form_factor::_2_5}},
    {list(pikinBlock7), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KM_500", Flag::none, &form_factor::M_2}},
    {list(pikinBlock8), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KA_500", Flag::none, &form_factor::_2_5}},
    {list(pikinBlock9), nullptr, {series_texts::fodirSeries, &oems::Taken, "E3KM_250", Flag::none, &form_factor::M_2}},
    {list(pikinBlock10), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KM_250", Flag::none, &form_factor::M_2}},
    {list(pikinBlock11), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KM_250", Flag::none, &form_factor::M_2}},
    {list(pikinBlock12), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KM_500", Flag::none, &form_factor::M_2}},
    {list(pikinBlock13), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KA_500", Flag::none, &form_factor::_2_5}},
    {list(pikinBlock14), nullptr, {series_texts::fodirSeries, &oems::Gisor, "P4KA_250", Flag::none, &form_factor::_2_5}},
    {list(pikinBlock15), nullptr, {series_texts::fodirSeries, &oems::Gisor, "E4KM_500", Flag::none, &form_factor::M_2}},
};
// Pikin and Fodir share series and protocol and use the same leading parts in their codes. The
// capacities 250 and 500 do not occur in Fodir, so a full ConfigID still belongs to one of the two
// products.
const Detector detectorPikin = {&products::Pikin, &protocols::ATA, list(pikinBlocks)};

// Call 52: every model number ends in a two-letter variant suffix.
const Entry nakolBlock1[] = {
    exact("VAXEL VNK0240ASC3A1AA"),
    exact("VAXEL VNK0480ASC3A1AA"),
    exact("VAXEL VNK0960ASC3A1AA"),
    exact("VAXEL VNK1920ASC3A1AA"),
    exact("VAXEL VNK0240ASC3A1AB"),
    exact("VAXEL VNK0480ASC3A1AB"),
    exact("VAXEL VNK0960ASC3A1AB"),
    exact("VAXEL VNK1920ASC3A1AB"),
    exact("VAXEL VNK0240ASC3A1AC"),
};
// The first letter of the suffix marks the OEM: A for Generic, L for Liros, T for Taken, G for
// Gisor. The second letter tells variants of the same number apart and does not affect the record.
// So "VNK0240ASC3A1LA" is Liros, variant A.
const Entry nakolBlock2[] = {
    exact("VAXEL VNK0240ASC3A1LA"),
    exact("VAXEL VNK0480ASC3A1LA"),
};
const Entry nakolBlock3[] = {
    exact("VAXEL VNK0960ASC3A1TA"),
    exact("VAXEL VNK1920ASC3A1TA"),
};
// Gisor's builds are marked by GA and have "VAXEL " in front. Listed are the four capacities from
// 240 to 1920 in the 2.5 inch form letter S, and no form M numbers.
const Entry nakolBlock4[] = {
    exact("VAXEL VNK0240ASC3A1GA"),
    exact("VAXEL VNK0480ASC3A1GA"),
    exact("VAXEL VNK0960ASC3A1GA"),
    exact("VAXEL VNK1920ASC3A1GA"),
};
// The 120 capacity has the same form letter S as block 1 but belongs to the second series, so here
// the capacity decides the series. It runs through six variants, AA to AF, where 240 stops at AC.
// Each variant is spelled out because the test is for equality.
const Entry nakolBlock5[] = {
    exact("VAXEL VNK0120ASC3A1AA"),
    exact("VAXEL VNK0120ASC3A1AB"),
    exact("VAXEL VNK0120ASC3A1AC"),
    exact("VAXEL VNK0120ASC3A1AD"),
    exact("VAXEL VNK0120ASC3A1AE"),
    exact("VAXEL VNK0120ASC3A1AF"),
};
const Entry nakolBlock6[] = {
    exact("VAXEL VNK0120ASC3A1LA"),
    exact("VAXEL VNK0120ASC3A1LB"),
};
// Form letter M moves a number to the third series, whatever its capacity: "VNK0240ASC3A1AA"
// writes the first text and "VNK0240AMC3A1AA" the third. One changed letter thus changes the
// reported series, so take care when copying lines between the blocks.
const Entry nakolBlock7[] = {
    exact("VAXEL VNK0240AMC3A1AA"),
    exact("VAXEL VNK0480AMC3A1AA"),
    exact("VAXEL VNK0960AMC3A1AA"),
};
const Entry nakolBlock8[] = {
    exact("VAXEL VNK0240AMC3A1LA"),
    exact("VAXEL VNK0480AMC3A1LA"),
};
const Entry nakolBlock9[] = {
    exact("VAXEL VNK0240AMC3A1TA"),
    exact("VAXEL VNK0480AMC3A1TA"),
    exact("VAXEL VNK0960AMC3A1TA"),
};
// The nine records are the pairs of series and OEM that occur: four OEMs in the first series, two
// in the second and three in the third. A new OEM build of a listed capacity goes by form letter
// and capacity to its series and by the suffix to its OEM. If that pair has no block yet, it needs
// a new one.
const Block nakolBlocks[] = {
    {list(nakolBlock1), nullptr, {series_texts::nakolFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(nakolBlock2), nullptr, {series_texts::nakolFirstSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(nakolBlock3), nullptr, {series_texts::nakolFirstSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(nakolBlock4), nullptr, {series_texts::nakolFirstSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(nakolBlock5), nullptr, {nakolSecondSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(nakolBlock6), nullptr, {nakolSecondSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(nakolBlock7), nullptr, {series_texts::nakolThirdSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(nakolBlock8), nullptr, {series_texts::nakolThirdSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(nakolBlock9), nullptr, {series_texts::nakolThirdSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
};
// None of the Nakol records states a ConfigID or a form factor, although the form letter decides
// the series. Code that needs the form factor does not get it from this table.
const Detector detectorNakol = {&products::Nakol, &protocols::ATA, list(nakolBlocks)};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
