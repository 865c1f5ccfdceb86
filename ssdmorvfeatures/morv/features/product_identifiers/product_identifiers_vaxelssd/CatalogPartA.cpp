// Catalog part A: the data of its detectors. Each detector lists its match
// blocks in test order; a block lists its entries in test order and the record
// it writes. Part numbers read: "V", a two-letter line code, the capacity, the
// interface, form and class letters, the generation and the revision; an OEM
// variant appends the OEM's letter (Liros L, Taken T, Gisor G, Kutis K,
// Namul N, Sazir S, Neser E, Ninul U).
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

// Pairs a whole-string test with its text. The string literals passed in have static storage, so
// the text stays valid for the life of the program. These helpers have the same signatures as the
// ones in CatalogEntries.h; a file that sees both sets inside this namespace would find an
// unqualified call to exact ambiguous, so include one set or the other, not both.
constexpr Entry exact(const char* model) { return {TestKind::modelEquals, model}; }
// Leaves the rest of the model string free: "JVK0400SE3M2A1" also accepts that number with more
// characters after it. Kidas block 1 and Nobis rely on this. Because a prefix can overlap a longer
// whole string, adding one can make a second block match the same drive, which the exact entries
// here avoid by being distinct.
constexpr Entry modelPrefix(const char* prefix) { return {TestKind::modelPrefix, prefix}; }
// Tests the serial number instead of the model string. Limuk is the one detector here that uses
// it.
constexpr Entry serialPrefix(const char* prefix) { return {TestKind::serialPrefix, prefix}; }

// Series texts that only this part writes.
const char guzulSeries[] = "Vaxel SSD G220 Series";
// These arrays have internal linkage, so a text is visible to the blocks below but not to other
// source files. A text that another part also needs belongs in series_texts.
const char biforSeries[] = "Vaxel SSD B540 Series";
const char lobosSeries[] = "Vaxel SSD L120 Series";
const char kutukSeries[] = "Vaxel SSD K640 Series";
// Bilek needs two texts because its two blocks record different series for the same product; see
// bilekBlocks for how the model number selects one.
const char bilekSeries1[] = "Vaxel SSD DP740 Series";
const char bilekSeries2[] = "Vaxel SSD DP760 Series";
const char nobunSeries[] = "Vaxel SSD N130 Series";
const char muvusSeries[] = "Vaxel SSD M230 Series";
const char lorokSeries[] = "Vaxel SSD P880 Series";
const char mopolSeries[] = "Vaxel SSD E310 Series";
const char tazebSeries[] = "Vaxel SSD P810 Series";
const char zupenSeries[] = "Vaxel SSD DP820 Series";
const char gakukSeries[] = "Vaxel SSD DP830 Series";
// Vomus splits into three series. Revision A1 records the first; revision B1 records the second or
// the third, depending on the capacity digits.
const char vomusSeries1[] = "Vaxel SSD DP710 Series";
const char vomusSeries2[] = "Vaxel SSD DP720 Series";
const char vomusSeries3[] = "Vaxel SSD DP730 Series";
const char mupusSeries[] = "Vaxel SSD C650 Series";
const char forelSeries[] = "Vaxel SSD S560 Series";

}  // namespace

// Call 1: bare model-number prefixes beside whole strings; block 2 writes no OEM.
const Entry kidasBlock1[] = {
    modelPrefix("JVK0400SE3M2A1"),
    modelPrefix("JVK0800SE3M2A1"),
    modelPrefix("JVK1600SE3M2A1"),
    modelPrefix("JVK3200SE3M2A1"),
    modelPrefix("JVK6400SE3M2A1"),
    modelPrefix("JVK0480SE3M2A1"),
    modelPrefix("JVK0960SE3M2A1"),
    modelPrefix("JVK1920SE3M2A1"),
    modelPrefix("JVK3840SE3M2A1"),
    modelPrefix("JVK7680SE3M2A1"),
    modelPrefix("JVK0400SE1M2A2"),
    modelPrefix("JVK0800SE1M2A2"),
    modelPrefix("JVK1600SE1M2A2"),
    modelPrefix("JVK3200SE1M2A2"),
    modelPrefix("JVK6400SE1M2A2"),
    modelPrefix("JVK0480SE1M2A2"),
    modelPrefix("JVK0960SE1M2A2"),
    modelPrefix("JVK1920SE1M2A2"),
    modelPrefix("JVK3840SE1M2A2"),
    modelPrefix("YVK0400SE3M2A1"),
    modelPrefix("YVK0800SE3M2A1"),
    modelPrefix("YVK1600SE3M2A1"),
    modelPrefix("YVK3200SE3M2A1"),
    modelPrefix("YVK6400SE3M2A1"),
    modelPrefix("YVK0480SE3M2A1"),
    modelPrefix("YVK0960SE3M2A1"),
    modelPrefix("YVK1920SE3M2A1"),
    modelPrefix("YVK3840SE3M2A1"),
    modelPrefix("YVK7680SE3M2A1"),
    modelPrefix("YVK0400SE1M2A2"),
    modelPrefix("YVK0800SE1M2A2"),
    modelPrefix("YVK1600SE1M2A2"),
    modelPrefix("YVK3200SE1M2A2"),
    modelPrefix("YVK6400SE1M2A2"),
    exact("JVK1600SE3M3B1C"),
    exact("VXSA3200EMD3A1BC"),
    exact("VXSA6400EMD3A1BC"),
    exact("VXSA1920EMD1A2BC"),
    exact("VAXEL KADRIS SHOALS"),
    exact("VAXEL KADRIS SHOALS BOOTLOADER"),
};
// Kept apart from block 1 because the OEM is part of a block's record, so a string that must leave
// it unset needs its own block. The text extends "VAXEL KADRIS SHOALS" from block 1; the two stay
// separate because both are whole-string tests. Turning the shorter one into a prefix would make
// block 1 match this string too and record Generic.
const Entry kidasBlock2[] = {
    exact("VAXEL KADRIS SHOALS QUAL"),
};
// A block's record holds, in order, the series text, the OEM, the ConfigID, the flag and the form
// factor; a nullptr in one of the pointer fields means the block supplies no value for it. The
// initialisers are positional, so a value in the wrong slot may still compile, for example a
// ConfigID where the series text belongs. list() takes the array itself, so adding an entry needs
// no count to be updated.
const Block kidasBlocks[] = {
    {list(kidasBlock1), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(kidasBlock2), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
};
// The detector ties the blocks to one product and one protocol, so blocks within a product line
// cannot differ in protocol. A const object at namespace scope normally has internal linkage; the
// extern declaration in CatalogDetectors.h is what makes this one visible to other files. The name
// after "detector" must therefore match an entry of the detector list, or the definition stays
// local to this file.
const Detector detectorKidas = {&products::Kidas, &protocols::SCSI, list(kidasBlocks)};

// Call 2: two series texts, each with four OEMs.
const Entry mopolBlock1[] = {
    exact("VAXEL VMP0100ASE2A1"),
    exact("VAXEL VMP0200ASE2A1"),
    exact("VAXEL VMP0400ASE2A1"),
    exact("VAXEL VMP0800ASE2A1"),
    exact("VAXEL VMP0100ASE2B2"),
    exact("VAXEL VMP0200ASE2B2"),
    exact("VAXEL VMP0400ASE2B2"),
};
// The trailing L selects Liros, but no code reads that letter: the complete string is compared and
// the block supplies the OEM. A new Liros number has to be added here in full.
const Entry mopolBlock2[] = {
    exact("VAXEL VMP0100ASE2A1L"),
    exact("VAXEL VMP0200ASE2A1L"),
    exact("VAXEL VMP0400ASE2A1L"),
    exact("VAXEL VMP0800ASE2A1L"),
    exact("VAXEL VMP0100ASE2B2L"),
    exact("VAXEL VMP0200ASE2B2L"),
};
// Only the listed combinations match. "VAXEL VMP0400ASE2A1T" is found here, while "VAXEL
// VMP0800ASE2A1T" is in no block and stays unmatched by this detector.
const Entry mopolBlock3[] = {
    exact("VAXEL VMP0100ASE2A1T"),
    exact("VAXEL VMP0200ASE2A1T"),
    exact("VAXEL VMP0400ASE2A1T"),
};
const Entry mopolBlock4[] = {
    exact("VAXEL VMP0800ASE2A1G"),
    exact("VAXEL VMP0100ASE2B2G"),
    exact("VAXEL VMP0200ASE2B2G"),
};
// From here on the capacities are 0240, 0480 and 0960 instead of 0100, 0200, 0400 and 0800. That
// difference, not the revision, moves a number to the second series: A1 and B2 occur on both
// sides.
const Entry mopolBlock5[] = {
    exact("VAXEL VMP0240ASE2A1"),
    exact("VAXEL VMP0480ASE2A1"),
    exact("VAXEL VMP0960ASE2A1"),
    exact("VAXEL VMP0240ASE2B2"),
    exact("VAXEL VMP0480ASE2B2"),
    exact("VAXEL VMP0960ASE2B2"),
};
const Entry mopolBlock6[] = {
    exact("VAXEL VMP0240ASE2A1L"),
    exact("VAXEL VMP0480ASE2A1L"),
    exact("VAXEL VMP0960ASE2A1L"),
};
const Entry mopolBlock7[] = {
    exact("VAXEL VMP0240ASE2B2T"),
    exact("VAXEL VMP0480ASE2B2T"),
    exact("VAXEL VMP0960ASE2B2T"),
};
const Entry mopolBlock8[] = {
    exact("VAXEL VMP0480ASE2A1G"),
    exact("VAXEL VMP0960ASE2A1G"),
    exact("VAXEL VMP0240ASE2B2G"),
};
// Blocks 1 to 4 and 5 to 8 repeat the same OEM order for the two series. "VAXEL VMP0200ASE2A1L" is
// in block 2 and records mopolSeries with Liros; "VAXEL VMP0240ASE2A1L" is in block 6 and records
// the second series with Liros. The second text comes from series_texts, so an edit there reaches
// every other user of it.
const Block mopolBlocks[] = {
    {list(mopolBlock1), nullptr, {mopolSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(mopolBlock2), nullptr, {mopolSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(mopolBlock3), nullptr, {mopolSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(mopolBlock4), nullptr, {mopolSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(mopolBlock5), nullptr, {series_texts::mopolSecondSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(mopolBlock6), nullptr, {series_texts::mopolSecondSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(mopolBlock7), nullptr, {series_texts::mopolSecondSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(mopolBlock8), nullptr, {series_texts::mopolSecondSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
};
const Detector detectorMopol = {&products::Mopol, &protocols::ATA, list(mopolBlocks)};

// Call 3: a controller default.
const Entry zosorEntries[] = {
    exact("ORVAK_OV2260"),
};
// The string names a controller rather than a Vaxel part number, so there is no series to tell
// apart and the record falls back to the generic family text.
const Block zosorBlocks[] = {
    {list(zosorEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorZosor = {&products::Zosor, &protocols::ATA, list(zosorBlocks)};

// Call 4: engineering names, a branded series name and model numbers.
const Entry vamelEntries[] = {
    exact("VAXEL TORVAL CREEK SUMMITS"),
    exact("VAXEL TORVAL CREEK SUMMITS 4 DIE"),
    exact("VAXEL TORVAL CREEK SUMMITS BOOTLOADER"),
    exact("VAXEL TORVAL CREEK SUMMITS ROM"),
    exact("VAXEL(R) NORVA(TM) DC NVME 9 SERIES"),
    exact("VAXEL VVM0800NUD3A1"),
    exact("VAXEL VVM1600NUD3A1"),
    exact("VAXEL VVM3200NUD3A1"),
    exact("VAXEL VVM6400NUD3A1"),
    exact("VAXEL VVM0960NUD3A1"),
    exact("VAXEL VVM1920NUD3A1"),
    exact("VAXEL VVM3840NUD3A1"),
    exact("VAXEL VVM7680NUD3A1"),
    exact("VAXEL VVM0960NUD3A1A"),
    exact("VAXEL VVM1920NUD3A1A"),
    exact("VAXEL VVM3840NUD3A1A"),
    exact("VAXEL VVM7680NUD3A1A"),
};
// Engineering names and part numbers share one block because they lead to the same record. The
// numbers that end in an extra A, such as "VAXEL VVM0960NUD3A1A", stay under Generic: A is not one
// of the OEM letters.
const Block vamelBlocks[] = {
    {list(vamelEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorVamel = {&products::Vamel, &protocols::NVME, list(vamelBlocks)};

// Call 5: Generic and Gisor forms of two configurations.
const Entry kunekBlock1[] = {
    exact("VAXEL VKN0400ASE1A1"),
};
// Split from block 1 although both are Generic, because the 0800 model has a different ConfigID
// and a record holds just one.
const Entry kunekBlock2[] = {
    exact("VAXEL VKN0800ASE1A1"),
};
// The text after the part number belongs to the compared string, so "VAXEL VKN0400ASE1A1G" on its
// own does not match. Nothing is parsed out of it either: "U2 15MM" does not set a form factor,
// and the record leaves that field null.
const Entry kunekBlock3[] = {
    exact("VAXEL VKN0400ASE1A1G U2 15MM 0400GB"),
};
const Entry kunekBlock4[] = {
    exact("VAXEL VKN0800ASE1A1G U2 15MM 0800GB"),
};
// The ConfigID follows the capacity and not the OEM: both 0400 blocks record "40213" and both 0800
// blocks record "40217". For example, "VAXEL VKN0800ASE1A1G U2 15MM 0800GB" is in block 4 and
// records Gisor, "40217" and the LSI flag. A changed ID has to be edited in both blocks of its
// capacity.
const Block kunekBlocks[] = {
    {list(kunekBlock1), nullptr, {series_texts::genericFamily, &oems::Generic, "40213", Flag::lsi, nullptr}},
    {list(kunekBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, "40217", Flag::lsi, nullptr}},
    {list(kunekBlock3), nullptr, {series_texts::genericFamily, &oems::Gisor, "40213", Flag::lsi, nullptr}},
    {list(kunekBlock4), nullptr, {series_texts::genericFamily, &oems::Gisor, "40217", Flag::lsi, nullptr}},
};
const Detector detectorKunek = {&products::Kunek, &protocols::ATA, list(kunekBlocks)};

// Call 6: engineering names; block 1 writes no OEM.
const Entry devalBlock1[] = {
    exact("VAXEL TAVIRO HOLLOWS ENG"),
    exact("VAXEL TAVIRO HOLLOWS BOOTLOADER ENG"),
    exact("VAXEL TAVIRO HOLLOWS TEST HARNESS ENG"),
    exact("VAXEL TORNIKA ROM BUILD 02 ENG"),
    exact("VAXEL TAVIRO HOLLOWS QUA"),
    exact("VAXEL TAVIRO HOLLOWS BOOTLOADER QUA"),
    exact("VAXEL TAVIRO HOLLOWS TEST HARNESS QUA"),
    exact("VAXEL TORNIKA ROM BUILD 02 QUA"),
};
// The same text followed by ENG or QUA is in block 1 and leaves the OEM unset; without the suffix
// it records Generic. The whole-string tests keep the three forms apart.
const Entry devalBlock2[] = {
    exact("VAXEL TORNIKA ROM BUILD 02"),
};
// The two records differ only in the OEM field, which is the sole reason for having two blocks.
const Block devalBlocks[] = {
    {list(devalBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(devalBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorDeval = {&products::Deval, &protocols::UART, list(devalBlocks)};

// Call 7.
const Entry guzulEntries[] = {
    exact("VAXEL VGZ0200ASE2A1"),
    exact("VAXEL VGZ0400ASE2A1"),
    exact("VAXEL VGZ0800ASE2A1"),
    exact("VAXEL VGZ1600ASE2A1"),
};
// Flag::lsi is set in the record, so it applies to all four numbers. A Guzul number without the
// flag would need a block of its own.
const Block guzulBlocks[] = {
    {list(guzulEntries), nullptr, {guzulSeries, &oems::Generic, nullptr, Flag::lsi, nullptr}},
};
const Detector detectorGuzul = {&products::Guzul, &protocols::ATA, list(guzulBlocks)};

// Call 8.
const Entry putelBlock1[] = {
    exact("VAXEL VPT0100ASE2A1"),
    exact("VAXEL VPT0200ASE2A1"),
    exact("VAXEL VPT0400ASE2A1"),
    exact("VAXEL VPT0800ASE2A1"),
    exact("VAXEL VPT0300ASE2A1"),
    exact("VAXEL VPT0600ASE2A1"),
};
// Holds the six numbers of block 1 in the same order, each with L appended. The lists are
// independent: a capacity added to block 1 is not picked up here or in block 3.
const Entry putelBlock2[] = {
    exact("VAXEL VPT0100ASE2A1L"),
    exact("VAXEL VPT0200ASE2A1L"),
    exact("VAXEL VPT0400ASE2A1L"),
    exact("VAXEL VPT0800ASE2A1L"),
    exact("VAXEL VPT0300ASE2A1L"),
    exact("VAXEL VPT0600ASE2A1L"),
};
const Entry putelBlock3[] = {
    exact("VAXEL VPT0100ASE2A1T"),
    exact("VAXEL VPT0200ASE2A1T"),
    exact("VAXEL VPT0400ASE2A1T"),
    exact("VAXEL VPT0800ASE2A1T"),
    exact("VAXEL VPT0300ASE2A1T"),
    exact("VAXEL VPT0600ASE2A1T"),
};
// The three records differ only in the OEM. "VAXEL VPT0300ASE2A1" records Generic, the same number
// with L records Liros, and with T it records Taken; all carry the LSI flag.
const Block putelBlocks[] = {
    {list(putelBlock1), nullptr, {series_texts::putelSeries, &oems::Generic, nullptr, Flag::lsi, nullptr}},
    {list(putelBlock2), nullptr, {series_texts::putelSeries, &oems::Liros, nullptr, Flag::lsi, nullptr}},
    {list(putelBlock3), nullptr, {series_texts::putelSeries, &oems::Taken, nullptr, Flag::lsi, nullptr}},
};
const Detector detectorPutel = {&products::Putel, &protocols::ATA, list(putelBlocks)};

// Call 9.
const Entry todekBlock1[] = {
    exact("VAXEL VTD0240ASD1A1"),
    exact("VAXEL VTD0480ASD1A1"),
    exact("VAXEL VTD0240ASD1A1ZR"),
    exact("VAXEL VTD0480ASD1A1ZR"),
};
// Only the 0480 capacity has a Liros form. "VAXEL VTD0240ASD1A1L" would match neither block.
const Entry todekBlock2[] = {
    exact("VAXEL VTD0480ASD1A1L"),
};
// A suffix alone does not imply an OEM: the ZR forms in block 1 record Generic, while the L form
// goes to block 2.
const Block todekBlocks[] = {
    {list(todekBlock1), nullptr, {series_texts::todekSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(todekBlock2), nullptr, {series_texts::todekSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
};
const Detector detectorTodek = {&products::Todek, &protocols::ATA, list(todekBlocks)};

// Call 10.
const Entry tazebBlock1[] = {
    exact("VAXEL VTZ0800NUD3A1"),
    exact("VAXEL VTZ1600NUD3A1"),
    exact("VAXEL VTZ3200NUD3A1"),
    exact("VAXEL VTZ6400NUD3A1"),
    exact("VAXEL VTZ0960NUD3A1"),
    exact("VAXEL VTZ1920NUD3A1"),
    exact("VAXEL VTZ3840NUD3A1"),
    exact("VAXEL VTZ7680NUD3A1"),
    exact("VAXEL VTZ0800NUD3B2"),
    exact("VAXEL VTZ1600NUD3B2"),
    exact("VAXEL VTZ3200NUD3B2"),
    exact("VAXEL VTZ6400NUD3B2"),
    exact("VAXEL VTZ0960NUD3B2"),
    exact("VAXEL VTZ1920NUD3B2"),
    exact("VAXEL VTZ3840NUD3B2"),
    exact("VAXEL VTZ7680NUD3B2"),
    exact("VAXEL VTZ0800NUD3C3"),
    exact("VAXEL VTZ1600NUD3C3"),
    exact("VAXEL VTZ3200NUD3C3"),
    exact("VAXEL VTZ6400NUD3C3"),
    exact("VAXEL VTZ0960NUD3C3"),
    exact("VAXEL VTZ1920NUD3C3"),
    exact("VAXEL VTZ3840NUD3C3"),
    exact("VAXEL VTZ7680NUD3C3"),
    exact("VAXEL VTZ0800NUD3D4"),
    exact("VAXEL VTZ1600NUD3D4"),
    exact("VAXEL VTZ3200NUD3D4"),
    exact("VAXEL VTZ6400NUD3D4"),
    exact("VAXEL VTZ0960NUD3D4"),
    exact("VAXEL VTZ1920NUD3D4"),
    exact("VAXEL VTZ3840NUD3D4"),
    exact("VAXEL VTZ7680NUD3D4"),
    exact("VAXEL VTZ15T3NUD3A1X"),
};
// The last three strings carry neither the "VAXEL " prefix nor an OEM letter. Nothing in their
// part number layout leads to Liros; they record it because they are listed in this block, so
// moving them would change the reported OEM.
const Entry tazebBlock2[] = {
    exact("VAXEL VTZ0800NUD3A1L"),
    exact("VAXEL VTZ1600NUD3A1L"),
    exact("VAXEL VTZ3200NUD3A1L"),
    exact("VAXEL VTZ6400NUD3A1L"),
    exact("VAXEL VTZ0960NUD3A1L"),
    exact("VAXEL VTZ1920NUD3A1L"),
    exact("VAXEL VTZ3840NUD3A1L"),
    exact("0CV5604N2B5"),
    exact("0BC5768U4T3"),
    exact("0ZD6704H3F5"),
};
// The list picks up at 7680 of revision A1, where the Liros list stops at 3840, and goes on into
// revision B2. The OEM lists do not mirror each other, so check the exact number before assuming
// that a variant is covered.
const Entry tazebBlock3[] = {
    exact("VAXEL VTZ7680NUD3A1T"),
    exact("VAXEL VTZ0800NUD3B2T"),
    exact("VAXEL VTZ1600NUD3B2T"),
    exact("VAXEL VTZ3200NUD3B2T"),
    exact("VAXEL VTZ6400NUD3B2T"),
    exact("VAXEL VTZ0960NUD3B2T"),
};
const Entry tazebBlock4[] = {
    exact("VAXEL VTZ1920NUD3B2K"),
    exact("VAXEL VTZ3840NUD3B2K"),
    exact("VAXEL VTZ7680NUD3B2K"),
    exact("VAXEL VTZ0800NUD3C3K"),
    exact("VAXEL VTZ1600NUD3C3K"),
    exact("VAXEL VTZ3200NUD3C3K"),
    exact("VAXEL VTZ6400NUD3C3K"),
    exact("VAXEL VTZ0960NUD3C3K"),
    exact("VAXEL VTZ1920NUD3C3K"),
    exact("VAXEL VTZ3840NUD3C3K"),
};
// The run of spaces and the digits after it are part of the compared text. Shortening the padding
// would change which string matches, so keep it character for character. "VAXEL VTZ0800NUD3D4N"
// without that tail is not listed.
const Entry tazebBlock5[] = {
    exact("VAXEL VTZ7680NUD3C3N"),
    exact("VAXEL VTZ0800NUD3D4N           918301738"),
    exact("VAXEL VTZ1600NUD3D4N           814607198"),
};
// All five blocks write the same series, so the choice of block decides just the OEM. "VAXEL
// VTZ7680NUD3A1" records Generic, "VAXEL VTZ7680NUD3A1T" Taken, "VAXEL VTZ7680NUD3B2K" Kutis and
// "VAXEL VTZ7680NUD3C3N" Namul. The X at the end of "VAXEL VTZ15T3NUD3A1X" is no OEM letter, and
// that number sits in the Generic block.
const Block tazebBlocks[] = {
    {list(tazebBlock1), nullptr, {tazebSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(tazebBlock2), nullptr, {tazebSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(tazebBlock3), nullptr, {tazebSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(tazebBlock4), nullptr, {tazebSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(tazebBlock5), nullptr, {tazebSeries, &oems::Namul, nullptr, Flag::none, nullptr}},
};
const Detector detectorTazeb = {&products::Tazeb, &protocols::NVME, list(tazebBlocks)};

// Call 11: a controller default and model numbers.
const Entry ludosEntries[] = {
    exact("ORVAK SATA-DISK 01"),
    exact("VAXEL VLD0120ASC1A1"),
    exact("VAXEL VLD0240ASC1A1"),
    exact("VAXEL VLD0480ASC1A1"),
    exact("VAXEL VLD0960ASC1A1"),
    exact("VAXEL VLD1920ASC1A1"),
    exact("VAXEL VLD0120ASC1B2"),
    exact("VAXEL VLD0240ASC1B2"),
    exact("VAXEL VLD0480ASC1B2"),
    exact("VAXEL VLD0960ASC1B2"),
    exact("VAXEL VLD1920ASC1B2"),
    exact("VAXEL VLD0120ASC1C3"),
    exact("VAXEL VLD0240ASC1C3"),
    exact("VAXEL VLD0480ASC1C3"),
    exact("VAXEL VLD0960ASC1C3"),
    exact("VAXEL VLD1920ASC1C3"),
};
// The controller string "ORVAK SATA-DISK 01" gets the same record as the part numbers, so the
// result alone does not show which kind of string was matched.
const Block ludosBlocks[] = {
    {list(ludosEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorLudos = {&products::Ludos, &protocols::ATA, list(ludosBlocks)};

// Call 12: engineering names; block 1 writes no OEM.
const Entry bukarBlock1[] = {
    exact("VAXEL BUKETA STONE PASS RC2"),
    exact("VAXEL BUKETA STONE PASS ROM B07"),
    exact("VAXEL BUKETA STONE PASS BOOTLOADER BUILD"),
};
// This name is the beginning of all three strings in block 1. It has to remain a whole-string
// test: as a prefix it would also match the RC2, ROM and BOOTLOADER names, whose record leaves the
// OEM unset.
const Entry bukarBlock2[] = {
    exact("VAXEL BUKETA STONE PASS"),
};
// "VAXEL BUKETA STONE PASS RC2" ends with no OEM, and "VAXEL BUKETA STONE PASS" ends with Generic.
// Merging the blocks would lose that distinction.
const Block bukarBlocks[] = {
    {list(bukarBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(bukarBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorBukar = {&products::Bukar, &protocols::NVME, list(bukarBlocks)};

// Call 13.
const Entry vonesEntries[] = {
    exact("VAXEL KALVEN HOLLOW PEAK"),
    exact("VAXEL VVN1920NED4A1"),
    exact("VAXEL VVN3840NED4A1"),
    exact("VAXEL VVN7680NED4A1"),
    exact("VAXEL VVN15T3NED4A1"),
    exact("VAXEL VVN1920NED4B2"),
    exact("VAXEL VVN3840NED4B2"),
    exact("VAXEL VVN7680NED4B2"),
};
// The series stays at the generic family text for the name and for the numbers alike, so revisions
// A1 and B2 cannot be told apart from the record.
const Block vonesBlocks[] = {
    {list(vonesEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorVones = {&products::Vones, &protocols::NVME, list(vonesBlocks)};

// Call 14: every block writes LSI.
const Entry nuvinBlock1[] = {
    exact("VAXEL VNV0200ASE3A1T"),
    exact("VAXEL VNV0400ASE3A1T"),
    exact("VAXEL VNV0800ASE3A1T"),
    exact("VAXEL VNV1600ASE3A1T"),
    exact("VAXEL VNV0480ASE3A1T"),
    exact("VAXEL VNV0200ASE3B2T"),
};
// Blocks 1 to 3 are all Taken with the same series; they are separate because of the ConfigID.
// These two B2 numbers carry "27581".
const Entry nuvinBlock2[] = {
    exact("VAXEL VNV0400ASE3B2T"),
    exact("VAXEL VNV0800ASE3B2T"),
};
// The remaining two B2 capacities, 1600 and 0480, carry "27594". The fifth, "VAXEL
// VNV0200ASE3B2T", is in block 1 and records no ConfigID.
const Entry nuvinBlock3[] = {
    exact("VAXEL VNV1600ASE3B2T"),
    exact("VAXEL VNV0480ASE3B2T"),
};
// Five capacities in two revisions, all ending in S for Sazir. Unlike the Taken numbers they share
// one record, so one block is enough.
const Entry nuvinBlock4[] = {
    exact("VAXEL VNV0200ASE3A1S"),
    exact("VAXEL VNV0400ASE3A1S"),
    exact("VAXEL VNV0800ASE3A1S"),
    exact("VAXEL VNV1600ASE3A1S"),
    exact("VAXEL VNV0480ASE3A1S"),
    exact("VAXEL VNV0200ASE3B2S"),
    exact("VAXEL VNV0400ASE3B2S"),
    exact("VAXEL VNV0800ASE3B2S"),
    exact("VAXEL VNV1600ASE3B2S"),
    exact("VAXEL VNV0480ASE3B2S"),
};
// The ten plain numbers are the base forms that the OEM blocks extend by a letter. The ORVAK
// string is compared as it stands, braces included; it is literal text, not a pattern.
const Entry nuvinBlock5[] = {
    exact("VAXEL VNV0200ASE3A1"),
    exact("VAXEL VNV0400ASE3A1"),
    exact("VAXEL VNV0800ASE3A1"),
    exact("VAXEL VNV1600ASE3A1"),
    exact("VAXEL VNV0480ASE3A1"),
    exact("VAXEL VNV0200ASE3B2"),
    exact("VAXEL VNV0400ASE3B2"),
    exact("VAXEL VNV0800ASE3B2"),
    exact("VAXEL VNV1600ASE3B2"),
    exact("VAXEL VNV0480ASE3B2"),
    exact("ORVAK SD {4F2A9C10}"),
};
const Entry nuvinBlock6[] = {
    exact("VAXEL VNV0200ASE3A1L"),
    exact("VAXEL VNV0400ASE3A1L"),
    exact("VAXEL VNV0800ASE3A1L"),
    exact("VAXEL VNV1600ASE3A1L"),
    exact("VAXEL VNV0480ASE3A1L"),
    exact("VAXEL VNV0200ASE3B2L"),
    exact("VAXEL VNV0400ASE3B2L"),
    exact("VAXEL VNV0800ASE3B2L"),
    exact("VAXEL VNV1600ASE3B2L"),
    exact("VAXEL VNV0480ASE3B2L"),
};
const Entry nuvinBlock7[] = {
    exact("VAXEL VNV0200ASE3A1G"),
    exact("VAXEL VNV0400ASE3A1G"),
    exact("VAXEL VNV0800ASE3A1G"),
    exact("VAXEL VNV1600ASE3A1G"),
    exact("VAXEL VNV0480ASE3A1G"),
    exact("VAXEL VNV0200ASE3B2G"),
    exact("VAXEL VNV0400ASE3B2G"),
    exact("VAXEL VNV0800ASE3B2G"),
    exact("VAXEL VNV1600ASE3B2G"),
    exact("VAXEL VNV0480ASE3B2G"),
};
// A single number carries the E of Neser. Other capacities with that letter match nothing in this
// detector until they are added.
const Entry nuvinBlock8[] = {
    exact("VAXEL VNV1600ASE3A1E"),
};
// The first three rows show how the ConfigID splits one OEM: "VAXEL VNV0200ASE3B2T" records Taken
// without an ID, "VAXEL VNV0800ASE3B2T" records Taken with "27581", and "VAXEL VNV0480ASE3B2T"
// records Taken with "27594". When adding a Taken number, pick the block by its ConfigID.
const Block nuvinBlocks[] = {
    {list(nuvinBlock1), nullptr, {series_texts::nuvinSeries, &oems::Taken, nullptr, Flag::lsi, nullptr}},
    {list(nuvinBlock2), nullptr, {series_texts::nuvinSeries, &oems::Taken, "27581", Flag::lsi, nullptr}},
    {list(nuvinBlock3), nullptr, {series_texts::nuvinSeries, &oems::Taken, "27594", Flag::lsi, nullptr}},
    {list(nuvinBlock4), nullptr, {series_texts::nuvinSeries, &oems::Sazir, nullptr, Flag::lsi, nullptr}},
    {list(nuvinBlock5), nullptr, {series_texts::nuvinSeries, &oems::Generic, nullptr, Flag::lsi, nullptr}},
    {list(nuvinBlock6), nullptr, {series_texts::nuvinSeries, &oems::Liros, nullptr, Flag::lsi, nullptr}},
    {list(nuvinBlock7), nullptr, {series_texts::nuvinSeries, &oems::Gisor, nullptr, Flag::lsi, nullptr}},
    {list(nuvinBlock8), nullptr, {series_texts::nuvinSeries, &oems::Neser, nullptr, Flag::lsi, nullptr}},
};
const Detector detectorNuvin = {&products::Nuvin, &protocols::ATA, list(nuvinBlocks)};

// Call 15: engineering names; block 1 writes neither OEM nor form factor.
const Entry butonBlock1[] = {
    exact("VAXEL BUTERA COVE EVT"),
    exact("VAXEL BUTERA COVE DVT BUILD"),
    exact("VAXEL BUTERA COVE BOOTLOADER"),
    exact("VAXEL BUTERA COVE ROM BUILD"),
    exact("VAXEL BUTERA COVE TEST HARNESS"),
    exact("VAXEL BUTERA COVE SIMULATOR"),
    exact("VAXEL BUTERA COVE SIMULATOR BOOTLOADER"),
    exact("VAXEL TEST HARNESS BUTERA COVE"),
    exact("VAXEL TEST HARNESS BUTERA COVE ROM BLD2"),
    exact("VAXEL KORMAT BAY ROM BUILD"),
};
// The bare VBT numbers are listed without "VAXEL ", so the same number with that prefix does not
// match. They belong with the names containing 2280 because both kinds record the same OEM and
// form factor.
const Entry butonBlock2[] = {
    exact("VAXEL BUTERA COVE 2280"),
    exact("VAXEL BUTERA COVE 2280 512GB"),
    exact("VAXEL BUTERA COVE 2280 1TB"),
    exact("VAXEL BUTERA COVE 2280 PVT BLD1"),
    exact("VBT0256NMC2A1"),
    exact("VBT0512NMC2A1"),
    exact("VBT1024NMC2A1"),
    exact("VBT0256NMC2B2"),
    exact("VBT0512NMC2B2"),
    exact("VBT1024NMC2B2"),
};
// The form factor is given by the block and not read from the model string: "VBT0512NMC2A1"
// records _2280 just as "VAXEL BUTERA COVE 2280 512GB" does. The constant starts with an
// underscore because a C++ identifier cannot begin with a digit.
const Block butonBlocks[] = {
    {list(butonBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(butonBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, &form_factor::_2280}},
};
const Detector detectorButon = {&products::Buton, &protocols::UART, list(butonBlocks)};

// Call 16.
const Entry biforEntries[] = {
    exact("VAXEL VBF0480ASD3A1"),
    exact("VAXEL VBF0960ASD3A1"),
    exact("VAXEL VBF0480ASD3A1FE"),
    exact("VAXEL VBF0960ASD3A1FE"),
};
// The FE forms share the record of the plain numbers. They still need their own entries, since
// "VAXEL VBF0480ASD3A1" as a whole-string test does not cover "VAXEL VBF0480ASD3A1FE".
const Block biforBlocks[] = {
    {list(biforEntries), nullptr, {biforSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorBifor = {&products::Bifor, &protocols::ATA, list(biforBlocks)};

// Call 17.
const Entry zupenBlock1[] = {
    exact("VAXEL VZP0800NUD4A1"),
    exact("VAXEL VZP1600NUD4A1"),
    exact("VAXEL VZP3200NUD4A1"),
    exact("VAXEL VZP6400NUD4A1"),
    exact("VAXEL VZP0960NUD4A1"),
    exact("VAXEL VZP1920NUD4A1"),
    exact("VAXEL VZP3840NUD4A1"),
    exact("VAXEL VZP7680NUD4A1"),
    exact("VAXEL VZP0800NUD4A1A"),
    exact("VAXEL VZP1600NUD4A1A"),
    exact("VAXEL VZP3200NUD4A1A"),
    exact("VAXEL VZP6400NUD4A1A"),
    exact("VAXEL VZP0960NUD4A1A"),
    exact("VAXEL VZP1920NUD4A1A"),
};
// These strings do not follow the part number layout, so the list itself is the only link between
// them and Tumal.
const Entry zupenBlock2[] = {
    exact("S59680-P676W"),
    exact("S90736-Z584Z"),
    exact("S84757-G802S"),
    exact("S41187-G190A"),
};
// Membership of this block, not the final letter, gives the OEM: the first five numbers end in B2
// without an N and still record Namul. The forms ending in N1 and N2 are listed one by one,
// because the number ending in N does not cover them.
const Entry zupenBlock3[] = {
    exact("VAXEL VZP0800NUD4B2"),
    exact("VAXEL VZP1600NUD4B2"),
    exact("VAXEL VZP3200NUD4B2"),
    exact("VAXEL VZP6400NUD4B2"),
    exact("VAXEL VZP0960NUD4B2"),
    exact("VAXEL VZP0800NUD4A1N"),
    exact("VAXEL VZP1600NUD4A1N"),
    exact("VAXEL VZP3200NUD4A1N"),
    exact("VAXEL VZP6400NUD4A1N"),
    exact("VAXEL VZP0960NUD4A1N"),
    exact("VAXEL VZP1920NUD4A1N"),
    exact("VAXEL VZP3840NUD4A1N"),
    exact("VAXEL VZP7680NUD4A1N"),
    exact("VAXEL VZP0800NUD4B2N"),
    exact("VAXEL VZP1600NUD4B2N"),
    exact("VAXEL VZP3200NUD4B2N"),
    exact("VAXEL VZP6400NUD4B2N"),
    exact("VAXEL VZP0960NUD4B2N"),
    exact("VAXEL VZP1920NUD4B2N"),
    exact("VAXEL VZP3840NUD4B2N"),
    exact("VAXEL VZP7680NUD4B2N"),
    exact("VAXEL VZP0800NUD4A1N1"),
    exact("VAXEL VZP1600NUD4A1N2"),
    exact("VAXEL VZP3200NUD4A1N1"),
    exact("VAXEL VZP6400NUD4A1N2"),
    exact("VAXEL VZP0960NUD4A1N1"),
    exact("VAXEL VZP1920NUD4A1N2"),
    exact("VAXEL VZP0800NUD4B2N1"),
    exact("VAXEL VZP1600NUD4B2N2"),
    exact("VAXEL VZP3200NUD4B2N1"),
    exact("VAXEL VZP6400NUD4B2N2"),
    exact("VAXEL VZP0960NUD4B2N1"),
    exact("VAXEL VZP1920NUD4B2N2"),
};
// One series for all three blocks; only the OEM changes. "VAXEL VZP0800NUD4A1A" stays Generic in
// block 1, while "VAXEL VZP0800NUD4A1N1" records Namul in block 3.
const Block zupenBlocks[] = {
    {list(zupenBlock1), nullptr, {zupenSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(zupenBlock2), nullptr, {zupenSeries, &oems::Tumal, nullptr, Flag::none, nullptr}},
    {list(zupenBlock3), nullptr, {zupenSeries, &oems::Namul, nullptr, Flag::none, nullptr}},
};
const Detector detectorZupen = {&products::Zupen, &protocols::NVME, list(zupenBlocks)};

// Call 18.
const Entry gakukBlock1[] = {
    exact("VAXEL VGK1600NUD4A1"),
    exact("VAXEL VGK3200NUD4A1"),
    exact("VAXEL VGK6400NUD4A1"),
    exact("VAXEL VGK1920NUD4A1"),
    exact("VAXEL VGK1600NUD4A1A"),
    exact("VAXEL VGK3200NUD4A1A"),
    exact("VAXEL VGK6400NUD4A1A"),
    exact("VAXEL VGK1920NUD4A1A"),
    exact("VAXEL GALKEN SPIRES"),
    exact("VAXEL GALKENHEIM SPIRES DC"),
};
// None of these strings contains a VGK number or the word VAXEL, so each has to be listed in full
// to reach Liros.
const Entry gakukBlock2[] = {
    exact("0VF0099Z8N6NVME4"),
    exact("0XN2829L4K1NVME7"),
    exact("0PS6449K9F7NVME3"),
    exact("0KD9184F1X4NVME1"),
    exact("0ZD1648X1U7NVME4"),
    exact("0MY9205N1P6NVME6"),
};
// The part number VGK3840NUD4A1 sits in the middle of this string. A whole-string test ignores
// that, so neither the bare number nor the same text with another tail matches this entry.
const Entry gakukBlock3[] = {
    exact("MM29655526VAXELVGK3840NUD4A1WCDLSB4HVP6R"),
};
// Some numbers appear both bare and after "VAXEL ", because the two spellings are different
// strings to a whole-string test. The prefixed list is shorter: "VGK3200NUD4B2S" is matched, and
// "VAXEL VGK3200NUD4B2S" is not.
const Entry gakukBlock4[] = {
    exact("VGK3840NUD4A1S"),
    exact("VGK7680NUD4A1S"),
    exact("VGK1600NUD4B2S"),
    exact("VGK3200NUD4B2S"),
    exact("VGK6400NUD4B2S"),
    exact("VGK1920NUD4B2S"),
    exact("VAXEL VGK3840NUD4A1S"),
    exact("VAXEL VGK7680NUD4A1S"),
    exact("VAXEL VGK1600NUD4B2S"),
};
const Entry gakukBlock5[] = {
    exact("VAXEL VGK1600NUD4A1N"),
    exact("VAXEL VGK3200NUD4A1N"),
    exact("VAXEL VGK6400NUD4A1N"),
    exact("VAXEL VGK1920NUD4A1N"),
    exact("VAXEL VGK3840NUD4A1N"),
    exact("VAXEL VGK7680NUD4A1N"),
};
// For capacity 1600 the ending decides: A1 and A1A record Generic, A1N records Namul and B2S
// records Sazir. The strings of blocks 2 and 3 have no such ending, and their OEM rests on the
// list alone.
const Block gakukBlocks[] = {
    {list(gakukBlock1), nullptr, {gakukSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(gakukBlock2), nullptr, {gakukSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(gakukBlock3), nullptr, {gakukSeries, &oems::Mimol, nullptr, Flag::none, nullptr}},
    {list(gakukBlock4), nullptr, {gakukSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(gakukBlock5), nullptr, {gakukSeries, &oems::Namul, nullptr, Flag::none, nullptr}},
};
const Detector detectorGakuk = {&products::Gakuk, &protocols::NVME, list(gakukBlocks)};

// Call 19: one block per model number, each with its own ConfigID.
const Entry mutesBlock1[] = {
    exact("VAXEL VMU0256NMC3A1"),
};
// Each list holds one number because the ConfigID is stored in the block's record. Adding a second
// capacity here would report it with the ID of this one.
const Entry mutesBlock2[] = {
    exact("VAXEL VMU0512NMC3A1"),
};
const Entry mutesBlock3[] = {
    exact("VAXEL VMU1024NMC3A1"),
};
const Entry mutesBlock4[] = {
    exact("VAXEL VMU2048NMC3A1"),
};
const Entry mutesBlock5[] = {
    exact("VAXEL VMU0128NMC3A1"),
};
const Entry mutesBlock6[] = {
    exact("VAXEL VMU4096NMC3A1"),
};
// The Taken forms start here. They differ from the Generic ones in revision, B1 instead of A1, as
// well as in the trailing T, so stripping the T does not give a number from blocks 1 to 6.
const Entry mutesBlock7[] = {
    exact("VAXEL VMU0512NMC3B1T"),
};
const Entry mutesBlock8[] = {
    exact("VAXEL VMU1024NMC3B1T"),
};
const Entry mutesBlock9[] = {
    exact("VAXEL VMU2048NMC3B1T"),
};
const Entry mutesBlock10[] = {
    exact("VAXEL VMU4096NMC3B1T"),
};
// The ConfigID joins a stem and the capacity without leading zeros: "M3C7_" for Generic and
// "M3T2_" for Taken. "VAXEL VMU0512NMC3B1T" is in block 7 and records Taken, "M3T2_512" and M_2.
// The IDs are written out and not computed, so a new capacity needs its own list, its own row and
// a matching ID.
const Block mutesBlocks[] = {
    {list(mutesBlock1), nullptr, {series_texts::mutesSeries, &oems::Generic, "M3C7_256", Flag::none, &form_factor::M_2}},
    {list(mutesBlock2), nullptr, {series_texts::mutesSeries, &oems::Generic, "M3C7_512", Flag::none, &form_factor::M_2}},
    {list(mutesBlock3), nullptr, {series_texts::mutesSeries, &oems::Generic, "M3C7_1024", Flag::none, &form_factor::M_2}},
    {list(mutesBlock4), nullptr, {series_texts::mutesSeries, &oems::Generic, "M3C7_2048", Flag::none, &form_factor::M_2}},
    {list(mutesBlock5), nullptr, {series_texts::mutesSeries, &oems::Generic, "M3C7_128", Flag::none, &form_factor::M_2}},
    {list(mutesBlock6), nullptr, {series_texts::mutesSeries, &oems::Generic, "M3C7_4096", Flag::none, &form_factor::M_2}},
    {list(mutesBlock7), nullptr, {series_texts::mutesSeries, &oems::Taken, "M3T2_512", Flag::none, &form_factor::M_2}},
    {list(mutesBlock8), nullptr, {series_texts::mutesSeries, &oems::Taken, "M3T2_1024", Flag::none, &form_factor::M_2}},
    {list(mutesBlock9), nullptr, {series_texts::mutesSeries, &oems::Taken, "M3T2_2048", Flag::none, &form_factor::M_2}},
    {list(mutesBlock10), nullptr, {series_texts::mutesSeries, &oems::Taken, "M3T2_4096", Flag::none, &form_factor::M_2}},
};
const Detector detectorMutes = {&products::Mutes, &protocols::NVME, list(mutesBlocks)};

// Call 20: an engineering name only; no OEM.
const Entry runusEntries[] = {
    exact("VAXEL ORSELLAN STONE CANYONS"),
};
// Both the series and the OEM carry no detail here: the generic family text and a null OEM. What
// the match contributes is mainly the product and protocol of the detector.
const Block runusBlocks[] = {
    {list(runusEntries), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
};
const Detector detectorRunus = {&products::Runus, &protocols::NVME, list(runusBlocks)};

// Call 21: three series texts, each with Generic and Namul.
const Entry vomusBlock1[] = {
    exact("VAXEL VVO1600NUD3A1"),
    exact("VAXEL VVO3200NUD3A1"),
    exact("VAXEL VVO6400NUD3A1"),
    exact("VAXEL VVO0960NUD3A1"),
    exact("VAXEL VVO1920NUD3A1"),
    exact("VAXEL VVO3840NUD3A1"),
    exact("VAXEL VVO7680NUD3A1"),
    exact("VAXEL VOMERA RIDGE"),
    exact("VAXEL VOMERA RIDGE BOOTLOADER"),
    exact("VAXEL VOMERA RIDGE SERVER"),
    exact("VAXEL VOMERA RIDGE SERVER BOOTLOADER"),
};
// Namul covers four of the seven A1 capacities in block 1. The 1920, 3840 and 7680 forms with N
// are not listed for A1, though they are for B1 in block 6.
const Entry vomusBlock2[] = {
    exact("VAXEL VVO1600NUD3A1N"),
    exact("VAXEL VVO3200NUD3A1N"),
    exact("VAXEL VVO6400NUD3A1N"),
    exact("VAXEL VVO0960NUD3A1N"),
};
// Revision B1 with capacities 1600, 3200 and 6400 belongs to the second series. The A and _SE
// endings do not change the OEM, so they are listed here as further Generic strings.
const Entry vomusBlock3[] = {
    exact("VAXEL VVO1600NUD3B1"),
    exact("VAXEL VVO3200NUD3B1"),
    exact("VAXEL VVO6400NUD3B1"),
    exact("VAXEL VVO1600NUD3B1A"),
    exact("VAXEL VVO3200NUD3B1A"),
    exact("VAXEL VVO6400NUD3B1A"),
    exact("VAXEL VVO1600NUD3B1_SE"),
    exact("VAXEL VVO3200NUD3B1A_SE"),
};
const Entry vomusBlock4[] = {
    exact("VAXEL VVO1600NUD3B1N"),
    exact("VAXEL VVO3200NUD3B1N"),
    exact("VAXEL VVO6400NUD3B1N"),
};
// Same revision letters as block 3, but capacities 1920, 3840 and 7680, which record the third
// series. Because the letters are equal, a number filed under the wrong block would get a
// plausible but different series text.
const Entry vomusBlock5[] = {
    exact("VAXEL VVO1920NUD3B1"),
    exact("VAXEL VVO3840NUD3B1"),
    exact("VAXEL VVO7680NUD3B1"),
};
const Entry vomusBlock6[] = {
    exact("VAXEL VVO1920NUD3B1N"),
    exact("VAXEL VVO3840NUD3B1N"),
    exact("VAXEL VVO7680NUD3B1N"),
};
// Rows come in pairs, Generic and then Namul, for each series. "VAXEL VVO1600NUD3B1N" is in block
// 4 and records DP720 with Namul; "VAXEL VVO1920NUD3B1N" is in block 6 and records DP730 with
// Namul; "VAXEL VVO1920NUD3A1" is in block 1 and records DP710 with Generic.
const Block vomusBlocks[] = {
    {list(vomusBlock1), nullptr, {vomusSeries1, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vomusBlock2), nullptr, {vomusSeries1, &oems::Namul, nullptr, Flag::none, nullptr}},
    {list(vomusBlock3), nullptr, {vomusSeries2, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vomusBlock4), nullptr, {vomusSeries2, &oems::Namul, nullptr, Flag::none, nullptr}},
    {list(vomusBlock5), nullptr, {vomusSeries3, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vomusBlock6), nullptr, {vomusSeries3, &oems::Namul, nullptr, Flag::none, nullptr}},
};
const Detector detectorVomus = {&products::Vomus, &protocols::NVME, list(vomusBlocks)};

// Call 22: two series texts, each with Generic and Kutis.
const Entry tamosBlock1[] = {
    exact("VAXEL VTA0512NMC4A1"),
    exact("VAXEL VTA1024NMC4A1"),
    exact("VAXEL VTA2048NMC4A1"),
    exact("VTA0512NMC4A1"),
    exact("VTA1024NMC4A1"),
    exact("VTA2048NMC4A1"),
    exact("VAXEL TAMBRIA CLIFF"),
};
const Entry tamosBlock2[] = {
    exact("VAXEL VTA1024NMC4A1K"),
};
// Revision B1 selects the second series. Here the numbers are listed only with "VAXEL " in front,
// whereas block 1 lists its A1 numbers both with and without it.
const Entry tamosBlock3[] = {
    exact("VAXEL VTA0512NMC4B1"),
    exact("VAXEL VTA1024NMC4B1"),
    exact("VAXEL VTA2048NMC4B1"),
};
const Entry tamosBlock4[] = {
    exact("VAXEL VTA1024NMC4B1K"),
};
// The revision picks the series and a trailing K picks Kutis. "VAXEL VTA1024NMC4A1K" records the
// first series with Kutis, and "VAXEL VTA1024NMC4B1" the second series with Generic. The K forms
// exist for capacity 1024 alone.
const Block tamosBlocks[] = {
    {list(tamosBlock1), nullptr, {series_texts::tamosFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(tamosBlock2), nullptr, {series_texts::tamosFirstSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(tamosBlock3), nullptr, {series_texts::tamosSecondSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(tamosBlock4), nullptr, {series_texts::tamosSecondSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
};
const Detector detectorTamos = {&products::Tamos, &protocols::NVME, list(tamosBlocks)};

// Call 23: one block per model number, each with its own ConfigID.
const Entry mupusBlock1[] = {
    exact("VAXEL VMS0128ASC2A1"),
};
const Entry mupusBlock2[] = {
    exact("VAXEL VMS0256ASC2A1"),
};
const Entry mupusBlock3[] = {
    exact("VAXEL VMS0512ASC2A1"),
};
// The capacities start over at 0128 with AMC in place of ASC. That one letter changes both the
// form factor and the stem of the ConfigID, so the same capacity needs a second block.
const Entry mupusBlock4[] = {
    exact("VAXEL VMS0128AMC2A1"),
};
const Entry mupusBlock5[] = {
    exact("VAXEL VMS0256AMC2A1"),
};
const Entry mupusBlock6[] = {
    exact("VAXEL VMS0512AMC2A1"),
};
// The form factor and the ConfigID have to agree: ASC numbers take _2_5 with the "S2A5_" stem, AMC
// numbers take M_2 with "S2M2_". For example, "VAXEL VMS0256ASC2A1" is in block 2 and records
// "S2A5_256" and _2_5, while "VAXEL VMS0256AMC2A1" is in block 5 and records "S2M2_256" and M_2.
const Block mupusBlocks[] = {
    {list(mupusBlock1), nullptr, {mupusSeries, &oems::Generic, "S2A5_128", Flag::none, &form_factor::_2_5}},
    {list(mupusBlock2), nullptr, {mupusSeries, &oems::Generic, "S2A5_256", Flag::none, &form_factor::_2_5}},
    {list(mupusBlock3), nullptr, {mupusSeries, &oems::Generic, "S2A5_512", Flag::none, &form_factor::_2_5}},
    {list(mupusBlock4), nullptr, {mupusSeries, &oems::Generic, "S2M2_128", Flag::none, &form_factor::M_2}},
    {list(mupusBlock5), nullptr, {mupusSeries, &oems::Generic, "S2M2_256", Flag::none, &form_factor::M_2}},
    {list(mupusBlock6), nullptr, {mupusSeries, &oems::Generic, "S2M2_512", Flag::none, &form_factor::M_2}},
};
const Detector detectorMupus = {&products::Mupus, &protocols::ATA, list(mupusBlocks)};

// Call 24.
const Entry forelBlock1[] = {
    exact("VAXEL VFR0240ASD3A1"),
    exact("VAXEL VFR0480ASD3A1"),
    exact("VAXEL VFR0960ASD3A1"),
    exact("VAXEL VFR1920ASD3A1"),
    exact("VAXEL VFR3840ASD3A1"),
    exact("VAXEL VFR0400ASD3A1"),
    exact("VAXEL VFR0800ASD3A1"),
    exact("VAXEL VFR1600ASD3A1"),
    exact("VAXEL VFR0240ASD3B2"),
    exact("VAXEL VFR0480ASD3B2"),
    exact("VAXEL VFR0960ASD3B2"),
    exact("VAXEL VFR1920ASD3B2"),
    exact("VAXEL VFR3840ASD3B2"),
    exact("VAXEL VFR0400ASD3B2"),
    exact("VAXEL VFR0800ASD3B2"),
    exact("VAXEL VFR1600ASD3B2"),
    exact("VAXEL VFR0240ASD3C3"),
    exact("VAXEL VFR0480ASD3C3"),
    exact("VAXEL VFR0960ASD3C3"),
};
// Four regular numbers with L are followed by strings that begin with 0 and contain no VFR number.
// The latter reach Liros through this list alone and cannot be worked out from the part number
// scheme.
const Entry forelBlock2[] = {
    exact("VAXEL VFR0240ASD3A1L"),
    exact("VAXEL VFR0480ASD3A1L"),
    exact("VAXEL VFR0960ASD3A1L"),
    exact("VAXEL VFR1920ASD3A1L"),
    exact("0GA7799X8D0"),
    exact("0UD3558H6E7"),
    exact("0KL2627J6A7"),
    exact("0SL6423Y4D3"),
    exact("0BJ5517N9X3"),
    exact("0WK8850Z3W2"),
    exact("0KW8860K3M9"),
    exact("0YU6273J6F0"),
    exact("0HB0328S9N9"),
    exact("0AJ3853T6W6"),
    exact("0HF6382M8N7"),
};
// The second half has no "VAXEL " prefix and continues after the part number with padding and
// further text. All of it is compared, so the spacing must stay as it is. The last entry ends in a
// different layout from the others, so do not rebuild these strings from a common template.
const Entry forelBlock3[] = {
    exact("VAXEL VFR1920ASD3B2T"),
    exact("VAXEL VFR3840ASD3B2T"),
    exact("VAXEL VFR0400ASD3B2T"),
    exact("VAXEL VFR0800ASD3B2T"),
    exact("VAXEL VFR1600ASD3B2T"),
    exact("VAXEL VFR0240ASD3C3T"),
    exact("VAXEL VFR0480ASD3C3T"),
    exact("VAXEL VFR0960ASD3C3T"),
    exact("VFR3840ASD3A1T       FM739R7       TAKEN"),
    exact("VFR0400ASD3A1T       DL520Y7       TAKEN"),
    exact("VFR0800ASD3A1T       NC929P1       TAKEN"),
    exact("VFR1600ASD3A1T       VU06475       TAKEN"),
    exact("VFR0240ASD3B2T       VT46030       TAKEN"),
    exact("VFR0480ASD3B2T       PZ517C0       TAKEN"),
    exact("VFR0960ASD3B2T       MA061L0 XR344K6TAK"),
};
const Entry forelBlock4[] = {
    exact("VAXEL VFR0240ASD3A1U"),
    exact("VAXEL VFR0480ASD3A1U"),
    exact("VAXEL VFR0960ASD3A1U"),
    exact("VAXEL VFR1920ASD3A1U"),
};
// Most numbers appear twice, first after "VAXEL " and then bare. The exception is "VAXEL
// VFR1920ASD3D2G", which has no bare twin, so the two halves are not interchangeable when one is
// edited.
const Entry forelBlock5[] = {
    exact("VAXEL VFR0240ASD3D1G"),
    exact("VAXEL VFR0480ASD3D1G"),
    exact("VAXEL VFR0960ASD3D1G"),
    exact("VAXEL VFR1920ASD3C1G"),
    exact("VAXEL VFR3840ASD3C1G"),
    exact("VAXEL VFR0400ASD3C1G"),
    exact("VAXEL VFR0800ASD3C1G"),
    exact("VAXEL VFR1600ASD3C1G"),
    exact("VAXEL VFR0240ASD3E2G"),
    exact("VAXEL VFR0480ASD3E2G"),
    exact("VAXEL VFR0960ASD3E2G"),
    exact("VAXEL VFR1920ASD3D2G"),
    exact("VFR0240ASD3D1G"),
    exact("VFR0480ASD3D1G"),
    exact("VFR0960ASD3D1G"),
    exact("VFR1920ASD3C1G"),
    exact("VFR3840ASD3C1G"),
    exact("VFR0400ASD3C1G"),
    exact("VFR0800ASD3C1G"),
    exact("VFR1600ASD3C1G"),
    exact("VFR0240ASD3E2G"),
    exact("VFR0480ASD3E2G"),
    exact("VFR0960ASD3E2G"),
};
// The series is the same in all five rows. "VAXEL VFR0240ASD3A1" records Generic, with L added
// Liros, and with U added Ninul; the Gisor numbers use revisions of their own, such as D1 in
// "VAXEL VFR0240ASD3D1G".
const Block forelBlocks[] = {
    {list(forelBlock1), nullptr, {forelSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(forelBlock2), nullptr, {forelSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(forelBlock3), nullptr, {forelSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(forelBlock4), nullptr, {forelSeries, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(forelBlock5), nullptr, {forelSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
};
const Detector detectorForel = {&products::Forel, &protocols::ATA, list(forelBlocks)};

// Call 44.
const Entry lobosEntries[] = {
    exact("VAXEL VLB0256AMC2A1"),
    exact("VAXEL VLB0512AMC2A1"),
};
// No form factor is recorded, although the numbers carry the letters AMC that go with M_2 in
// Mupus. Each block states its own fields, and nothing is inferred from the number.
const Block lobosBlocks[] = {
    {list(lobosEntries), nullptr, {lobosSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorLobos = {&products::Lobos, &protocols::ATA, list(lobosBlocks)};

// Call 50.
const Entry kutukEntries[] = {
    exact("VAXEL VKT0960ASD4A1W"),
    exact("VAXEL VKT1920ASD4A1W"),
};
// The final W is not an OEM letter, so these numbers record Generic. The whole-string test means
// the same numbers without the W do not match.
const Block kutukBlocks[] = {
    {list(kutukEntries), nullptr, {kutukSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorKutuk = {&products::Kutuk, &protocols::ATA, list(kutukBlocks)};

// Call 56: a controller default.
const Entry sisonEntries[] = {
    exact("ORVAK{N4}"),
};
// The braces in the entry are ordinary characters of the model string, not a placeholder. Like the
// other controller strings it records the generic family and the Generic OEM.
const Block sisonBlocks[] = {
    {list(sisonEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorSison = {&products::Sison, &protocols::NVME, list(sisonBlocks)};

// Call 57: engineering names only; no OEM.
const Entry minosEntries[] = {
    exact("VAXEL VELDRA BASIN RIDGES"),
    exact("VAXEL VELDRA BASIN RIDGES CONFIG X4"),
    exact("VAXEL VELDRA BASIN RIDGES CONFIG X8"),
    exact("VAXEL VELDRA BASIN RIDGES ROM"),
    exact("VAXEL VELDRA BASIN RIDGES ROM BUILD"),
    exact("VAXEL VELDRA BASIN RIDGES PATCH BUILD 0417"),
    exact("VAXEL VELDRA BASIN RIDGES 1920GB"),
    exact("VAXEL VELDRA BASIN RIDGES 3840GB"),
    exact("VAXEL VELDRA BASIN RIDGES 7680GB"),
    exact("VAXEL VELDRA BASIN RIDGES 15360GB"),
};
// Words in these names are matched but not interpreted: "CONFIG X4" yields no ConfigID and
// "1920GB" no capacity. All ten names end in the same record, with every optional field left null.
const Block minosBlocks[] = {
    {list(minosEntries), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
};
const Detector detectorMinos = {&products::Minos, &protocols::NVME, list(minosBlocks)};

// Call 73: two blocks, two series texts.
const Entry bilekBlock1[] = {
    exact("VAXEL VBL0800NUD3A1"),
    exact("VAXEL VBL1600NUD3A1"),
};
// Starts with the remaining A1 capacities and goes on to B2. The capacities 0800 and 1600 occur in
// both lists, but with A1 in block 1 and B2 here, so no string is in both.
const Entry bilekBlock2[] = {
    exact("VAXEL VBL3200NUD3A1"),
    exact("VAXEL VBL0960NUD3A1"),
    exact("VAXEL VBL1920NUD3A1"),
    exact("VAXEL VBL3840NUD3A1"),
    exact("VAXEL VBL7680NUD3A1"),
    exact("VAXEL VBL0800NUD3B2"),
    exact("VAXEL VBL1600NUD3B2"),
};
// The series depends on capacity and revision together. "VAXEL VBL0800NUD3A1" records DP740,
// "VAXEL VBL0800NUD3B2" records DP760, and "VAXEL VBL3200NUD3A1" records DP760 as well. Neither
// part of the number is enough to choose a block for a new entry.
const Block bilekBlocks[] = {
    {list(bilekBlock1), nullptr, {bilekSeries1, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(bilekBlock2), nullptr, {bilekSeries2, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorBilek = {&products::Bilek, &protocols::NVME, list(bilekBlocks)};

// Call 74.
const Entry nobunEntries[] = {
    exact("VAXEL VNB0128ASC1A1"),
    exact("VAXEL VNB0256ASC1A1"),
};
// Two numbers with one record; a further capacity can join the list as long as it shares the
// series and the OEM.
const Block nobunBlocks[] = {
    {list(nobunEntries), nullptr, {nobunSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorNobun = {&products::Nobun, &protocols::ATA, list(nobunBlocks)};

// Call 79: bare part numbers; the same numbers after "VAXEL " are Tibin's model numbers.
const Entry dikikEntries[] = {
#define MORV_VAXEL_BARE(partNumber) exact(partNumber),
    MORV_VAXEL_DIKIK_PART_NUMBERS(MORV_VAXEL_BARE)
#undef MORV_VAXEL_BARE
};
// The entries come from a list macro that applies MORV_VAXEL_BARE to its part numbers, turning
// each into an exact() call followed by a comma; the comma left after the last one is allowed in
// an initialiser. To change the numbers, edit the shared list, keeping in mind that its other
// users change with it. The tests are whole-string, so a number preceded by "VAXEL " does not
// match here.
const Block dikikBlocks[] = {
    {list(dikikEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, &form_factor::M_2}},
};
const Detector detectorDikik = {&products::Dikik, &protocols::ATA, list(dikikBlocks)};

// Call 81.
const Entry muvusEntries[] = {
    exact("VAXEL VMV0400ASE2A1"),
    exact("VAXEL VMV0800ASE2A1"),
    exact("VAXEL VMV1600ASE2A1"),
    exact("VAXEL VMV0480ASE2A1"),
    exact("VAXEL VMV0960ASE2A1"),
    exact("VAXEL VMV1600ASE2A1SED1"),
    exact("VAXEL MUVRA FJORD"),
    exact("VAXEL MUVRA FJORD BOOTLOADER"),
};
// The SED1 number is listed beside "VAXEL VMV1600ASE2A1" because the shorter one does not cover
// it. Both record the same series and OEM, so the suffix leaves no trace in the result.
const Block muvusBlocks[] = {
    {list(muvusEntries), nullptr, {muvusSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorMuvus = {&products::Muvus, &protocols::ATA, list(muvusBlocks)};

// Call 84.
const Entry kokukEntries[] = {
    exact("VAXEL DRAVELA ARCH HIGHLANDS"),
    exact("VAXEL VKK1600NUD4A1"),
    exact("VAXEL VKK3200NUD4A1"),
    exact("VAXEL VKK6400NUD4A1"),
};
// U_2_15mm is recorded for the engineering name as well as for the numbers. A Kokuk number in
// another form factor would need a separate block.
const Block kokukBlocks[] = {
    {list(kokukEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, &form_factor::U_2_15mm}},
};
const Detector detectorKokuk = {&products::Kokuk, &protocols::NVME, list(kokukBlocks)};

// Call 91.
const Entry sovikEntries[] = {
    exact("VAXEL VSV0960ASD3A1"),
    exact("VAXEL TELMARIDGE"),
    exact("VAXEL TELMARIDGE BOOTLOADER"),
};
// sovikSeries is also written by tazirBlocks further down, so changing that text changes the
// series reported for both products.
const Block sovikBlocks[] = {
    {list(sovikEntries), nullptr, {series_texts::sovikSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorSovik = {&products::Sovik, &protocols::ATA, list(sovikBlocks)};

// Call 95: engineering names only.
const Entry zikinEntries[] = {
    exact("VAXEL ZIRKAVEN"),
    exact("VAXEL ZIRKAVEN BOOTLOADER"),
};
// These engineering names do record Generic, whereas those of Minos and Runus leave the OEM unset.
// The choice is made block by block and does not follow from the kind of name.
const Block zikinBlocks[] = {
    {list(zikinEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorZikin = {&products::Zikin, &protocols::ATA, list(zikinBlocks)};

// Call 101: serial-number prefixes only; no OEM.
const Entry limukEntries[] = {
    serialPrefix("0Q"),
    serialPrefix("1Q"),
    serialPrefix("2Q"),
    serialPrefix("3Q"),
    serialPrefix("6Q"),
    serialPrefix("7Q"),
    serialPrefix("8Q"),
    serialPrefix("9Q"),
};
// The entries hold two characters each and say nothing about the model. A serial number starting
// with "6Q" matches whatever follows, while "4Q" and "5Q" are not in the list. With tests this
// broad, a new prefix can take in many drives, so add one with care.
const Block limukBlocks[] = {
    {list(limukEntries), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
};
const Detector detectorLimuk = {&products::Limuk, &protocols::SCSI, list(limukBlocks)};

// Call 109: complete model numbers tested as prefixes.
const Entry nobisEntries[] = {
    modelPrefix("VAXEL VNS0064ASC1A1"),
    modelPrefix("VAXEL VNS0128ASC1A1"),
};
// As prefixes, these also accept longer strings, for example "VAXEL VNS0064ASC1A1" followed by a
// suffix, and record Generic for them. A later block for one particular suffix would overlap with
// this one, and the order of the blocks would then start to matter.
const Block nobisBlocks[] = {
    {list(nobisEntries), nullptr, {series_texts::nobisSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorNobis = {&products::Nobis, &protocols::ATA, list(nobisBlocks)};

// Call 111.
const Entry tazirEntries[] = {
    exact("VAXEL TAZRIMOUNTAIN"),
    exact("VAXEL TAZRIMOUNTAIN BOOTLOADER"),
};
// Tazir has its own product but shares the series text with Sovik. The two detectors are told
// apart by their names, "VAXEL TAZRIMOUNTAIN" here and "VAXEL TELMARIDGE" there.
const Block tazirBlocks[] = {
    {list(tazirEntries), nullptr, {series_texts::sovikSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorTazir = {&products::Tazir, &protocols::ATA, list(tazirBlocks)};

// Call 117.
const Entry lorokEntries[] = {
    exact("VAXEL LORIAN MESA"),
    exact("VAXEL LORIANMESA"),
    exact("VAXEL LORIANMESA BOOTLOADER"),
    exact("VAXEL VLR0512NMC4A1"),
    exact("VAXEL VLR1024NMC4A1"),
    exact("VAXEL VLR2048NMC4A1"),
    exact("VAXEL VLR0512NMC4B2"),
    exact("VAXEL VLR1024NMC4B2"),
    exact("VAXEL VLR2048NMC4B2"),
    exact("VAXEL VLR0512NMC4A1AH"),
    exact("VAXEL VLR1024NMC4A1AH"),
    exact("VAXEL VLR2048NMC4A1AH"),
    exact("VAXEL VLR0512NMC4B2BJ"),
    exact("VAXEL VLR1024NMC4B2SE1"),
    exact("VAXEL VLR2048NMC4B2EFIP1"),
};
// The name is listed with and without the space in LORIAN MESA because a whole-string test treats
// them as different; the BOOTLOADER form exists only in the joined spelling. Endings such as AH,
// BJ, SE1 and EFIP1 are not OEM letters, and each is listed with the exact capacity and revision
// it occurs with, so "VAXEL VLR0512NMC4B2SE1" does not match.
const Block lorokBlocks[] = {
    {list(lorokEntries), nullptr, {lorokSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorLorok = {&products::Lorok, &protocols::NVME, list(lorokBlocks)};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
