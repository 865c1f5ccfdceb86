// SATA lines (the ATA protocol): the data of their detectors, in catalog order.
// Each detector lists its match blocks in test order; a block lists its entries
// in test order and the record it writes. Part numbers read: "V", a two-letter
// line code, the capacity, the interface, form and class letters, the
// generation and the revision; an OEM's variant appends its letter.
// An OEM model field is the model-number field as the OEM's drive reports it,
// 39 or 40 columns with every blank.
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogEntries.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogSharedEntries.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

namespace {

// Series texts and patterns that only these lines use.
const char mopolSeries[] = "Vaxel SSD E310 Series";
// These texts are named in the records further down. A text that several detectors write lives in
// series_texts instead, so that one change reaches them together; a text that gains a second user
// in another source file has to move there.
const char guzulSeries[] = "Vaxel SSD G220 Series";
const char biforSeries[] = "Vaxel SSD B540 Series";
const char mupusSeries[] = "Vaxel SSD C650 Series";
const char forelSeries[] = "Vaxel SSD S560 Series";
const char mesinSeries[] = "Vaxel SSD MN510 Series";
const char bulalSeries[] = "Vaxel SSD BU410 Series";
const char vovesSeries[] = "Vaxel SSD VW340 Series";
const char lobosSeries[] = "Vaxel SSD L120 Series";
const char pakweSeries[] = "Vaxel SSD PK230 Series";
const char kutukSeries[] = "Vaxel SSD K640 Series";
// Nakol's first and third texts are in series_texts because Bofan writes them too. This second one
// has Nakol's 120 GB blocks as its users and stays here.
const char nakolSecondSeries[] = "Vaxel SSD NK330 Series";
const char sikurSeries[] = "Vaxel SSD S740 Series";
const char togokSeries[] = "Vaxel SSD 520 Series";
const char rolokSeries[] = "Vaxel SSD 530 Series";
const char tibinSeries[] = "Vaxel SSD M610 Series";
// Funir writes this text in its last block alone. Its other nine blocks use the two texts it
// shares with Fiven.
const char funirSeries[] = "Vaxel SSD F430 Series";
const char vuxolSeries[] = "Vaxel SSD V450 Series";
const char zegulSeries[] = "Vaxel SSD S410 Series";
const char nisisSeries[] = "Vaxel SSD S420 Series";
const char nobunSeries[] = "Vaxel SSD N130 Series";
// Serial-number patterns of Mifas: "T" third, one of S, T and U fourth; pattern 1
// admits 14 characters or more, patterns 2 and 3 16 or more with the 16th in
// their own range of letters.
const char mifasPattern1[] = "..T[STU]...........*";
// The four leading positions and the eleven dots take 15 characters, which puts [A-F] on the 16th.
// The closing ".*" lets longer serial numbers through.
const char mifasPattern2[] = "..T[STU]...........[A-F].*";
// Same layout as pattern 2 with the letters G to L. The two ranges share no letter, so a serial
// number cannot satisfy both; a 16th character outside A to L satisfies neither.
const char mifasPattern3[] = "..T[STU]...........[G-L].*";
const char muvusSeries[] = "Vaxel SSD M230 Series";
const char nevunSeries[] = "Vaxel SSD E5120 Series";
// The generation digit of the part number goes with the text: VVZ0120ASD1A1 belongs to S4310,
// VVZ0120ASD2C1 to S4320, and so on up to VVZ0256AMD5A1 with S4350.
const char vozikSeries1[] = "Vaxel SSD S4310 Series";
const char vozikSeries2[] = "Vaxel SSD S4320 Series";
const char vozikSeries3[] = "Vaxel SSD S4330 Series";
const char vozikSeries4[] = "Vaxel SSD S4340 Series";
const char vozikSeries5[] = "Vaxel SSD S4350 Series";
const char dapulSeries[] = "Vaxel SSD S2710 Series";
const char fazosSeries[] = "Vaxel SSD S2520 Series";
const char govalSeries[] = "Vaxel SSD S2630 Series";
const char pososSeries[] = "Vaxel SSD S6510 Series";

}  // namespace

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
// Liros forms are the Generic part numbers with "L" appended. Six of block 1's seven models are
// listed. VMP0400ASE2B2 has no entry here, and since block 1 compares whole strings it does not
// accept that number with an "L" either.
const Entry mopolBlock2[] = {
    exact("VAXEL VMP0100ASE2A1L"),
    exact("VAXEL VMP0200ASE2A1L"),
    exact("VAXEL VMP0400ASE2A1L"),
    exact("VAXEL VMP0800ASE2A1L"),
    exact("VAXEL VMP0100ASE2B2L"),
    exact("VAXEL VMP0200ASE2B2L"),
};
// Taken's letter is "T". The three models are of revision A1, so a B2 number ending in "T" matches
// nothing among the first-series blocks.
const Entry mopolBlock3[] = {
    exact("VAXEL VMP0100ASE2A1T"),
    exact("VAXEL VMP0200ASE2A1T"),
    exact("VAXEL VMP0400ASE2A1T"),
};
// Gisor's selection is its own: 800 GB in revision A1, 100 and 200 GB in B2. The lists of two OEMs
// are not copies of each other, so a model added to one does not imply the same model in another.
const Entry mopolBlock4[] = {
    exact("VAXEL VMP0800ASE2A1G"),
    exact("VAXEL VMP0100ASE2B2G"),
    exact("VAXEL VMP0200ASE2B2G"),
};
// From here on the capacities are 240, 480 and 960 GB, and the blocks write the second series
// text. The line code and the rest of the number stay the same, so the capacity is what separates
// the two series: VMP0200ASE2A1 is first series, VMP0240ASE2A1 second.
const Entry mopolBlock5[] = {
    exact("VAXEL VMP0240ASE2A1"),
    exact("VAXEL VMP0480ASE2A1"),
    exact("VAXEL VMP0960ASE2A1"),
    exact("VAXEL VMP0240ASE2B2"),
    exact("VAXEL VMP0480ASE2B2"),
    exact("VAXEL VMP0960ASE2B2"),
};
// The second series has Liros forms of revision A1. The Generic VMP0240ASE2B2 of block 5 has no
// "L" counterpart here.
const Entry mopolBlock6[] = {
    exact("VAXEL VMP0240ASE2A1L"),
    exact("VAXEL VMP0480ASE2A1L"),
    exact("VAXEL VMP0960ASE2A1L"),
};
// The reverse of block 6: Taken's second-series drives are of revision B2.
const Entry mopolBlock7[] = {
    exact("VAXEL VMP0240ASE2B2T"),
    exact("VAXEL VMP0480ASE2B2T"),
    exact("VAXEL VMP0960ASE2B2T"),
};
// Mixed revisions, as in block 4: 480 and 960 GB in A1, 240 GB in B2.
const Entry mopolBlock8[] = {
    exact("VAXEL VMP0480ASE2A1G"),
    exact("VAXEL VMP0960ASE2A1G"),
    exact("VAXEL VMP0240ASE2B2G"),
};
// Two groups of four, in the OEM order Generic, Liros, Taken, Gisor. Example: "VAXEL
// VMP0240ASE2B2T" is found in block 7, so its record has the second series and Taken, with
// ConfigID and form factor left null.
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
// The strings of the eight blocks are all different and compared whole, so their order does not
// change what a drive is found as. It would matter once a prefix entry were added.
const Detector detectorMopol = {&products::Mopol, &protocols::ATA, list(mopolBlocks)};

// Call 3: a controller default.
const Entry zosorEntries[] = {
    exact("ORVAK_OV2260"),
};
// The controller's own identity says nothing about the drive around it, so the record carries the
// generic family text and no ConfigID or form factor.
const Block zosorBlocks[] = {
    {list(zosorEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// The string does not start with "VAXEL ", so a check on the maker's word ahead of this detector
// would keep the drive from being recognised.
const Detector detectorZosor = {&products::Zosor, &protocols::ATA, list(zosorBlocks)};

// Call 5: Generic and Gisor forms of two configurations.
const Entry kunekBlock1[] = {
    exact("VAXEL VKN0400ASE1A1"),
};
// Capacity is the one difference from block 1. It has a block to itself because the ConfigID
// belongs to the record, and a block has one record.
const Entry kunekBlock2[] = {
    exact("VAXEL VKN0800ASE1A1"),
};
// The Gisor form is the Generic number, the letter "G" and a description with the form, the height
// and the capacity. The comparison takes the whole string, so each blank and the leading zero of
// "0400GB" count.
const Entry kunekBlock3[] = {
    exact("VAXEL VKN0400ASE1A1G U2 15MM 0400GB"),
};
// The capacity occurs twice in the string, in the part number and at the end. Both have to be
// changed together when a line like this is copied for another size.
const Entry kunekBlock4[] = {
    exact("VAXEL VKN0800ASE1A1G U2 15MM 0800GB"),
};
// The ConfigID follows the capacity and not the OEM: 40213 for 400 GB in blocks 1 and 3, 40217 for
// 800 GB in blocks 2 and 4. These blocks also set Flag::lsi.
const Block kunekBlocks[] = {
    {list(kunekBlock1), nullptr, {series_texts::genericFamily, &oems::Generic, "40213", Flag::lsi, nullptr}},
    {list(kunekBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, "40217", Flag::lsi, nullptr}},
    {list(kunekBlock3), nullptr, {series_texts::genericFamily, &oems::Gisor, "40213", Flag::lsi, nullptr}},
    {list(kunekBlock4), nullptr, {series_texts::genericFamily, &oems::Gisor, "40217", Flag::lsi, nullptr}},
};
// A drive reporting "VAXEL VKN0400ASE1A1G" without the description matches none of the four
// blocks, since block 1 has no "G" and block 3 wants the full text.
const Detector detectorKunek = {&products::Kunek, &protocols::ATA, list(kunekBlocks)};

// Call 7.
const Entry guzulEntries[] = {
    exact("VAXEL VGZ0200ASE2A1"),
    exact("VAXEL VGZ0400ASE2A1"),
    exact("VAXEL VGZ0800ASE2A1"),
    exact("VAXEL VGZ1600ASE2A1"),
};
// Flag::lsi is set while the ConfigID stays null. The two are independent fields, so code that
// reads the record cannot conclude from the flag that a ConfigID is there.
const Block guzulBlocks[] = {
    {list(guzulEntries), nullptr, {guzulSeries, &oems::Generic, nullptr, Flag::lsi, nullptr}},
};
// Guzul's line code is "GZ" and Zegul's is "ZG". VGZ0400ASE2A1 and VZG0480ASD3A1 belong to
// different products, which makes these two easy to mix up when adding entries.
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
// The same six capacities as block 1, in the same order, each with "L" appended.
const Entry putelBlock2[] = {
    exact("VAXEL VPT0100ASE2A1L"),
    exact("VAXEL VPT0200ASE2A1L"),
    exact("VAXEL VPT0400ASE2A1L"),
    exact("VAXEL VPT0800ASE2A1L"),
    exact("VAXEL VPT0300ASE2A1L"),
    exact("VAXEL VPT0600ASE2A1L"),
};
// Again the six models, with "T". Generic, Liros and Taken are level in this line, so a new
// capacity normally means an entry in each of the three blocks.
const Entry putelBlock3[] = {
    exact("VAXEL VPT0100ASE2A1T"),
    exact("VAXEL VPT0200ASE2A1T"),
    exact("VAXEL VPT0400ASE2A1T"),
    exact("VAXEL VPT0800ASE2A1T"),
    exact("VAXEL VPT0300ASE2A1T"),
    exact("VAXEL VPT0600ASE2A1T"),
};
// The flag, the series text and the null ConfigID are the same in the three rows; the OEM is the
// one thing the suffix letter decides.
const Block putelBlocks[] = {
    {list(putelBlock1), nullptr, {series_texts::putelSeries, &oems::Generic, nullptr, Flag::lsi, nullptr}},
    {list(putelBlock2), nullptr, {series_texts::putelSeries, &oems::Liros, nullptr, Flag::lsi, nullptr}},
    {list(putelBlock3), nullptr, {series_texts::putelSeries, &oems::Taken, nullptr, Flag::lsi, nullptr}},
};
// Six models in three OEM forms make 18 strings. None is a prefix entry, so a form with any
// further suffix is not recognised by this detector.
const Detector detectorPutel = {&products::Putel, &protocols::ATA, list(putelBlocks)};

// Call 9.
const Entry todekBlock1[] = {
    exact("VAXEL VTD0240ASD1A1"),
    exact("VAXEL VTD0480ASD1A1"),
    exact("VAXEL VTD0240ASD1A1ZR"),
    exact("VAXEL VTD0480ASD1A1ZR"),
};
// Liros has the 480 GB model alone. The two-letter "ZR" suffix in block 1 is not an OEM mark here:
// those numbers get the Generic record, so a suffix has to be looked up and not read as an OEM by
// rule.
const Entry todekBlock2[] = {
    exact("VAXEL VTD0480ASD1A1L"),
};
// Example: "VAXEL VTD0480ASD1A1ZR" is Generic through block 1, while "VAXEL VTD0480ASD1A1L" is
// Liros through block 2. Both records share the series text and leave ConfigID and form factor
// null.
const Block todekBlocks[] = {
    {list(todekBlock1), nullptr, {series_texts::todekSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(todekBlock2), nullptr, {series_texts::todekSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
};
// Part numbers of this line have the class letter "D" where most neighbouring lines have "E";
// typing the usual letter would give a string no drive of this list reports.
const Detector detectorTodek = {&products::Todek, &protocols::ATA, list(todekBlocks)};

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
// The default and the 15 model numbers, five capacities in the revisions A1, B2 and C3, share a
// block because their records are the same. A model that needs its own ConfigID would have to
// leave it.
const Block ludosBlocks[] = {
    {list(ludosEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// The first entry has another maker's word, so the detector as a whole cannot be guarded by a test
// for "VAXEL ".
const Detector detectorLudos = {&products::Ludos, &protocols::ATA, list(ludosBlocks)};

// Call 14: every block writes LSI.
const Entry nuvinBlock1[] = {
    exact("VAXEL VNV0200ASE3A1T"),
    exact("VAXEL VNV0400ASE3A1T"),
    exact("VAXEL VNV0800ASE3A1T"),
    exact("VAXEL VNV1600ASE3A1T"),
    exact("VAXEL VNV0480ASE3A1T"),
    exact("VAXEL VNV0200ASE3B2T"),
};
// Taken's drives are spread over three blocks because two pairs of them have a ConfigID. These two
// are the 400 and 800 GB models in revision B2.
const Entry nuvinBlock2[] = {
    exact("VAXEL VNV0400ASE3B2T"),
    exact("VAXEL VNV0800ASE3B2T"),
};
// The second pair with a ConfigID: 1600 and 480 GB in revision B2. The 200 GB model of the same
// revision is in block 1, where no ConfigID is written, so the revision alone does not tell which
// block is right.
const Entry nuvinBlock3[] = {
    exact("VAXEL VNV1600ASE3B2T"),
    exact("VAXEL VNV0480ASE3B2T"),
};
// Five capacities in two revisions, with Sazir's letter "S". Unlike the Sazir entries of Mesin and
// Kodas these are whole strings with the maker's word, not prefixes.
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
// The ten bare model numbers and one controller identity. The braces are part of the reported
// string and are compared like other characters.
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
// The ten models again, with "L". Ten strings for an OEM are the full set in this line: 200, 400,
// 800, 1600 and 480 GB, each as A1 and as B2.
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
// Gisor's ten, with "G" directly after the revision. This line has no long Gisor forms with a
// description, unlike Kunek or Zomal.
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
// Neser's letter is "E", and its only drive here is the 1600 GB model. The trailing "E" is not the
// class letter, which stands before the generation digit: ASE3A1E has both.
const Entry nuvinBlock8[] = {
    exact("VAXEL VNV1600ASE3A1E"),
};
// The first three rows have the same series, OEM and flag and differ in the ConfigID. Example:
// "VAXEL VNV0800ASE3B2T" gets 27581 from row 2, whereas "VAXEL VNV0800ASE3A1T" gets none from row
// 1.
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
// Taken's ten models must stay divided exactly between blocks 1, 2 and 3. If a number stood in two
// of them, the test order would decide whether it gets a ConfigID.
const Detector detectorNuvin = {&products::Nuvin, &protocols::ATA, list(nuvinBlocks)};

// Call 16.
const Entry biforEntries[] = {
    exact("VAXEL VBF0480ASD3A1"),
    exact("VAXEL VBF0960ASD3A1"),
    exact("VAXEL VBF0480ASD3A1FE"),
    exact("VAXEL VBF0960ASD3A1FE"),
};
// The "FE" forms are written as Generic like the plain numbers. The final "E" there is not read as
// Neser's letter, as it is in Nuvin or Sikur.
const Block biforBlocks[] = {
    {list(biforEntries), nullptr, {biforSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// Bifor, with the code "BF", and Bifon, with "BI", are separate products further apart in the
// catalog. Their names differ by one letter, so the code in the string is the better check.
const Detector detectorBifor = {&products::Bifor, &protocols::ATA, list(biforBlocks)};

// Call 23: one block per model number, each with its own ConfigID.
const Entry mupusBlock1[] = {
    exact("VAXEL VMS0128ASC2A1"),
};
// Same form as block 1 with the next capacity. The step from 128 to 256 GB changes the ConfigID,
// and that is what forces another block.
const Entry mupusBlock2[] = {
    exact("VAXEL VMS0256ASC2A1"),
};
const Entry mupusBlock3[] = {
    exact("VAXEL VMS0512ASC2A1"),
};
// The fifth position from the capacity's end backwards is not what counts here, but the letters
// after the capacity: "AS" gives the 2.5-inch record and "AM" the M.2 one.
const Entry mupusBlock4[] = {
    exact("VAXEL VMS0128AMC2A1"),
};
const Entry mupusBlock5[] = {
    exact("VAXEL VMS0256AMC2A1"),
};
const Entry mupusBlock6[] = {
    exact("VAXEL VMS0512AMC2A1"),
};
// The ConfigID is a code for the form factor, an underscore and the capacity without its leading
// zeros: VMS0128ASC2A1 gives "S2A5_128", VMS0512AMC2A1 gives "S2M2_512". The code and the form
// factor constant in a row have to agree.
const Block mupusBlocks[] = {
    {list(mupusBlock1), nullptr, {mupusSeries, &oems::Generic, "S2A5_128", Flag::none, &form_factor::_2_5}},
    {list(mupusBlock2), nullptr, {mupusSeries, &oems::Generic, "S2A5_256", Flag::none, &form_factor::_2_5}},
    {list(mupusBlock3), nullptr, {mupusSeries, &oems::Generic, "S2A5_512", Flag::none, &form_factor::_2_5}},
    {list(mupusBlock4), nullptr, {mupusSeries, &oems::Generic, "S2M2_128", Flag::none, &form_factor::M_2}},
    {list(mupusBlock5), nullptr, {mupusSeries, &oems::Generic, "S2M2_256", Flag::none, &form_factor::M_2}},
    {list(mupusBlock6), nullptr, {mupusSeries, &oems::Generic, "S2M2_512", Flag::none, &form_factor::M_2}},
};
// Three capacities in two form factors need six blocks, since both choices go into the record.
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
// Four part numbers with "L" and eleven numbers of Liros's own. The latter are 11 characters long,
// start with 0 and come without the maker's word, so nothing in them shows the model; they have to
// be listed one by one.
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
// Two layouts. The short one is maker's word, part number and "T". The long one fills the model
// field: 14 characters, seven blanks, a seven-character number, seven blanks and "TAKEN" make 40
// columns. The last entry is laid out more tightly and comes to 39.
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
// Ninul's letter is "U". The four capacities are those of revision A1 from 240 to 1920 GB.
const Entry forelBlock4[] = {
    exact("VAXEL VFR0240ASD3A1U"),
    exact("VAXEL VFR0480ASD3A1U"),
    exact("VAXEL VFR0960ASD3A1U"),
    exact("VAXEL VFR1920ASD3A1U"),
};
// Gisor's drives have revisions of their own before the "G", such as D1 and E2. Most are listed
// with and without the maker's word, because an exact entry does not skip it. VFR1920ASD3D2G is
// matched in its named form alone.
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
// The rows leave ConfigID, flag and form factor empty, so the block found decides the OEM and
// nothing else.
const Block forelBlocks[] = {
    {list(forelBlock1), nullptr, {forelSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(forelBlock2), nullptr, {forelSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(forelBlock3), nullptr, {forelSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(forelBlock4), nullptr, {forelSeries, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(forelBlock5), nullptr, {forelSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
};
// products::Forel is also named in the quirk table, where the exact name has
// ataDownloadForFutureUse. Recognising a drive here therefore has an effect beyond its label.
const Detector detectorForel = {&products::Forel, &protocols::ATA, list(forelBlocks)};

// Call 25: one block per model; OEM variants repeat the ConfigID of their Generic model.
const Entry zomalBlock1[] = {exact("VAXEL VZM0120ASE2A1")};
// Blocks 1 to 11 are the Generic models. Their order is 120, 240, 480, 960, 80, 160, 320, 640,
// 200, 400 and 800 GB, and the OEM groups below repeat it.
const Entry zomalBlock2[] = {exact("VAXEL VZM0240ASE2A1")};
const Entry zomalBlock3[] = {exact("VAXEL VZM0480ASE2A1")};
const Entry zomalBlock4[] = {exact("VAXEL VZM0960ASE2A1")};
// The order of capacities is not ascending: 80 GB follows 960 GB. Sorting the blocks would break
// the simple relation between position and ConfigID that makes the table checkable.
const Entry zomalBlock5[] = {exact("VAXEL VZM0080ASE2A1")};
const Entry zomalBlock6[] = {exact("VAXEL VZM0160ASE2A1")};
const Entry zomalBlock7[] = {exact("VAXEL VZM0320ASE2A1")};
const Entry zomalBlock8[] = {exact("VAXEL VZM0640ASE2A1")};
const Entry zomalBlock9[] = {exact("VAXEL VZM0200ASE2A1")};
const Entry zomalBlock10[] = {exact("VAXEL VZM0400ASE2A1")};
// The 800 GB model exists in the Generic form alone. The four OEM groups have ten blocks each,
// this group eleven, so the offset between a Generic block and its Liros block is 11 and not 10.
const Entry zomalBlock11[] = {exact("VAXEL VZM0800ASE2A1")};
// Blocks 12 to 21 are the Liros forms. Block 12 answers to block 1, block 13 to block 2, and so
// on.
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
// Blocks 22 to 31 are the Taken forms, each ten places after its Liros counterpart: block 22 is
// the 120 GB model, as blocks 1 and 12 are.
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
// Blocks 32 to 41 are Gisor's. The OEM shows in the added text and not in a letter: "VAXEL
// VZM0120ASE2A1" is Generic, and with " SATA 120GB" behind it the same number is Gisor's.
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
// Blocks 42 to 51 are Rezir's, marked by the two letters "RZ".
const Entry zomalBlock42[] = {exact("VAXEL VZM0120ASE2A1RZ")};
const Entry zomalBlock43[] = {exact("VAXEL VZM0240ASE2A1RZ")};
const Entry zomalBlock44[] = {exact("VAXEL VZM0480ASE2A1RZ")};
const Entry zomalBlock45[] = {exact("VAXEL VZM0960ASE2A1RZ")};
const Entry zomalBlock46[] = {exact("VAXEL VZM0080ASE2A1RZ")};
// From 160 GB on the Rezir strings also have a "SYSTEM" text with the capacity. "VAXEL
// VZM0160ASE2A1RZ" without that text is not equal to this entry and so is not matched by it.
const Entry zomalBlock47[] = {exact("VAXEL VZM0160ASE2A1RZ SYSTEM 160GSSD")};
const Entry zomalBlock48[] = {exact("VAXEL VZM0320ASE2A1RZ SYSTEM 320GSSD")};
const Entry zomalBlock49[] = {exact("VAXEL VZM0640ASE2A1RZ SYSTEM 640GSSD")};
const Entry zomalBlock50[] = {exact("VAXEL VZM0200ASE2A1RZ SYSTEM 200GSSD")};
const Entry zomalBlock51[] = {exact("VAXEL VZM0400ASE2A1RZ SYSTEM 400GSSD")};
// The ConfigID is 97200 plus the model's place in the capacity order, whatever the OEM. Example:
// 480 GB is third, so blocks 3, 14, 24, 34 and 44 all write 97203. The number 97211 occurs once,
// for the 800 GB model.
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
// With 51 blocks of one string each, a slip is most likely between a block's number and its row.
// Row and array numbers run in step here, which is the quickest check after an insertion.
const Detector detectorZomal = {&products::Zomal, &protocols::ATA, list(zomalBlocks)};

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
// The pairs join a generation 2 number and its generation 3 sibling in a string of 39 characters.
// The first half alone, "VAXEL VMK0120ASC2A1", is an entry of block 1 and means the first series,
// so these must be compared whole.
const Entry mukikBlock2[] = {
    exact("VAXEL VMK0120ASC2A1>VAXEL VMK0120ASC3A1"),
    exact("VAXEL VMK0240ASC2A1>VAXEL VMK0240ASC3A1"),
    exact("VAXEL VMK0480ASC2A1>VAXEL VMK0480ASC3A1"),
    exact("VAXEL VMK3840ASC2A1"),
};
// Both texts come from series_texts because Datur writes them as well. The 3840 GB model is in
// block 2 although its number has the form of those in block 1, so the capacity decides its
// series.
const Block mukikBlocks[] = {
    {list(mukikBlock1), nullptr, {series_texts::mukikFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(mukikBlock2), nullptr, {series_texts::mukikSecondSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// If block 1's entries were prefixes, the joined strings would match there and be given the first
// series before block 2 was tested.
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
// The OEM shows in the revision: F for Safik in block 1, T for Taken here, G for Gisor and P for
// Gapal below. The letter replaces the revision letter and is not appended to it.
const Entry mesinBlock2[] = {
    exact("VAXEL VMN0240ASE3T1"),
    exact("VAXEL VMN0480ASE3T1"),
    exact("VAXEL VMN0960ASE3T1"),
    exact("VAXEL VMN1920ASE3T1"),
};
// Here the comparison covers the first 14 characters, so the model field may go on after
// "VMN0240ASK3A1S". The field has to start with the part number: with "VAXEL " in front the prefix
// does not fit.
const Entry mesinBlock3[] = {
    modelPrefix("VMN0240ASK3A1S"),
    modelPrefix("VMN0480ASK3A1S"),
    modelPrefix("VMN0960ASK3A1S"),
    modelPrefix("VMN1920ASK3A1S"),
    modelPrefix("VMN3840ASK3A1S"),
    modelPrefix("VMN7680ASK3A1S"),
};
// Six capacities in three revisions, then 120 and 200 GB and two engineering names. The revision
// letters A, B and C are the Generic ones; F, T, G and P belong to the OEM blocks.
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
// Liros's own numbers in two forms, ending in "L3A1" or "L3B2R5", for six capacities each. One of
// them is listed a second time with the maker's word.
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
// Seven capacities in the revisions G1 and G2, each with and without the maker's word, give 28
// entries. Keeping the two spellings next to each other shows at once whether a pair is complete.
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
// Two numbering schemes for the same four capacities: the usual part number with P1, and a
// 16-character number starting with "MNG". The latter has no maker's word.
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
// The order Safik, Taken, Sazir, Generic, Liros, Gisor, Gapal is the test order. Block 3's
// prefixes have the class letter K and no maker's word, and no exact string of the other blocks
// begins that way, so the blocks do not compete.
const Block mesinBlocks[] = {
    {list(mesinBlock1), nullptr, {mesinSeries, &oems::Safik, nullptr, Flag::none, nullptr}},
    {list(mesinBlock2), nullptr, {mesinSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(mesinBlock3), nullptr, {mesinSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(mesinBlock4), nullptr, {mesinSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(mesinBlock5), nullptr, {mesinSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(mesinBlock6), nullptr, {mesinSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(mesinBlock7), nullptr, {mesinSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
};
// This detector mixes whole strings and prefixes. A new exact string that begins with one of block
// 3's prefixes would have to go into an earlier block to be tested first.
const Detector detectorMesin = {&products::Mesin, &protocols::ATA, list(mesinBlocks)};

// Call 30.
const Entry bulalBlock1[] = {
    exact("VAXEL VBU0240ASC2A1"),
    exact("VAXEL VBU0480ASC2A1"),
    exact("VAXEL VBU0960ASC2A1"),
};
// As in Mesin, the OEM is read from the revision letter, P for Gapal here. The capacities are the
// same three in the four blocks.
const Entry bulalBlock2[] = {
    exact("VAXEL VBU0240ASC2P1"),
    exact("VAXEL VBU0480ASC2P1"),
    exact("VAXEL VBU0960ASC2P1"),
};
// T1 marks Taken. A Generic number with "T" appended, VBU0240ASC2A1T, would be the usual Taken
// form elsewhere but is not an entry of this line.
const Entry bulalBlock3[] = {
    exact("VAXEL VBU0240ASC2T1"),
    exact("VAXEL VBU0480ASC2T1"),
    exact("VAXEL VBU0960ASC2T1"),
};
// G1 marks Gisor. The entries have the maker's word; the bare spelling that Mesin and Laror also
// list is not accepted here.
const Entry bulalBlock4[] = {
    exact("VAXEL VBU0240ASC2G1"),
    exact("VAXEL VBU0480ASC2G1"),
    exact("VAXEL VBU0960ASC2G1"),
};
// Example: "VAXEL VBU0480ASC2T1" differs from the Generic "VAXEL VBU0480ASC2A1" in one letter, and
// that letter moves it from row 1 to row 3 and from Generic to Taken.
const Block bulalBlocks[] = {
    {list(bulalBlock1), nullptr, {bulalSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(bulalBlock2), nullptr, {bulalSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
    {list(bulalBlock3), nullptr, {bulalSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(bulalBlock4), nullptr, {bulalSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
};
// Four OEMs with three capacities each give 12 strings, one for each combination.
const Detector detectorBulal = {&products::Bulal, &protocols::ATA, list(bulalBlocks)};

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
// Ninul's mark is U1 in the place of the revision. The three capacities are 240, 480 and 960 GB.
const Entry larorBlock2[] = {
    exact("VAXEL VLA0240ASE3U1"),
    exact("VAXEL VLA0480ASE3U1"),
    exact("VAXEL VLA0960ASE3U1"),
};
// A field of 39 columns: the 14-character part number, seven blanks, two groups of seven
// characters with one blank between them, and "SZR" written directly after the second. Changing a
// blank would keep the string from matching.
const Entry larorBlock3[] = {
    exact("VLA0120ASE3A1S       XXXXXXX XXXXXXXSZR"),
    exact("VLA0240ASE3A1S       XXXXXXX XXXXXXXSZR"),
    exact("VLA0480ASE3A1S       XXXXXXX XXXXXXXSZR"),
    exact("VLA0960ASE3A1S       XXXXXXX XXXXXXXSZR"),
    exact("VLA1920ASE3A1S       XXXXXXX XXXXXXXSZR"),
    exact("VLA3840ASE3A1S       XXXXXXX XXXXXXXSZR"),
    exact("VLA7680ASE3A1S       XXXXXXX XXXXXXXSZR"),
};
// Revision A1 covers seven capacities from 120 to 7680 GB, revision B2 the four from 240 to 1920
// GB.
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
// Liros's own numbers, 11 or 13 characters long and without the maker's word. The capacity can be
// read after "0LA", but the rest follows no single form, so each number is an entry.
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
// G1 in seven capacities and G2 in four, each with and without "VAXEL ", make 22 entries.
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
// Kutis's mark is K1, as it is in Letus. One drive is enough for a block, since the OEM is part of
// the record.
const Entry larorBlock7[] = {exact("VAXEL VLA0960ASE3K1")};
// Block 1's long entries number nine per capacity: TP10001 to TP10009 are 120 GB, TP10010 to
// TP10018 are 240 GB, and so on up to TP10063 for 7680 GB. The second number keeps step, TS20010
// beside TP10010. The series text is shared with Sovik and Tazir.
const Block larorBlocks[] = {
    {list(larorBlock1), nullptr, {series_texts::sovikSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(larorBlock2), nullptr, {series_texts::sovikSeries, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(larorBlock3), nullptr, {series_texts::sovikSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(larorBlock4), nullptr, {series_texts::sovikSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(larorBlock5), nullptr, {series_texts::sovikSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(larorBlock6), nullptr, {series_texts::sovikSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(larorBlock7), nullptr, {series_texts::sovikSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
};
// The quirk table has a row for exactly this product name, with ataDownloadForFutureUse.
const Detector detectorLaror = {&products::Laror, &protocols::ATA, list(larorBlocks)};

// Call 34: two capacities in each of two form factors, one configuration code per form factor.
const Entry fotekBlock1[] = {exact("VAXEL VFT0512ASC2A1")};
// The M.2 drives are recognised by "AM" after the capacity, the 2.5-inch ones by "AS".
// VFT0256AMC2A1 and VFT0256ASC2A1 differ in that one letter.
const Entry fotekBlock2[] = {exact("VAXEL VFT0256AMC2A1")};
const Entry fotekBlock3[] = {exact("VAXEL VFT0512AMC2A1")};
const Entry fotekBlock4[] = {exact("VAXEL VFT0256ASC2A1")};
// The rows are not grouped by form factor, so the three places that express it have to be read
// together: "AS", "F4A5" and _2_5, or "AM", "F4M2" and M_2. Block 4, VFT0256ASC2A1, gives
// "F4A5_256".
const Block fotekBlocks[] = {
    {list(fotekBlock1), nullptr, {series_texts::fotekSeries, &oems::Generic, "F4A5_512", Flag::none, &form_factor::_2_5}},
    {list(fotekBlock2), nullptr, {series_texts::fotekSeries, &oems::Generic, "F4M2_256", Flag::none, &form_factor::M_2}},
    {list(fotekBlock3), nullptr, {series_texts::fotekSeries, &oems::Generic, "F4M2_512", Flag::none, &form_factor::M_2}},
    {list(fotekBlock4), nullptr, {series_texts::fotekSeries, &oems::Generic, "F4A5_256", Flag::none, &form_factor::_2_5}},
};
// The series text is the one Ropur writes as well. A drive of that series is told apart by the
// line code, "FT" here and "RP" there, and by the ConfigID's first two characters.
const Detector detectorFotek = {&products::Fotek, &protocols::ATA, list(fotekBlocks)};

// Call 36: OEM forms built on the three base models; Namul's fill the 40-character field.
const Entry tugulBlock1[] = {
    exact("VAXEL VTG0240ASE3A1"),
    exact("VAXEL VTG0480ASE3A1"),
    exact("VAXEL VTG0960ASE3A1"),
};
// Liros's suffix is two letters long in this line, "LR" and not "L". The second half of the list
// has Liros's own numbers for the same three capacities.
const Entry tugulBlock2[] = {
    exact("VAXEL VTG0240ASE3A1LR"),
    exact("VAXEL VTG0480ASE3A1LR"),
    exact("VAXEL VTG0960ASE3A1LR"),
    exact("0TG0240L3A1"),
    exact("0TG0480L3A1"),
    exact("0TG0960L3A1"),
};
// Taken's forms stop at 480 GB; the 960 GB model has none in this block.
const Entry tugulBlock3[] = {
    exact("VAXEL VTG0240ASE3A1T"),
    exact("VAXEL VTG0480ASE3A1T"),
};
// One Gisor drive in its two spellings, with and without the maker's word.
const Entry tugulBlock4[] = {
    exact("VAXEL VTG0960ASE3A1G"),
    exact("VTG0960ASE3A1G"),
};
// 20 characters of maker's word and part number, 11 blanks and a nine-digit number add up to 40.
// The digits are unlike for each model, so they must be kept together with their own capacity.
const Entry tugulBlock5[] = {
    exact("VAXEL VTG0240ASE3A1N           418203957"),
    exact("VAXEL VTG0480ASE3A1N           418203964"),
    exact("VAXEL VTG0960ASE3A1N           418203971"),
};
// The same text is written for Letus and Kodas, so the series does not identify the product; the
// detector's product name does.
const Block tugulBlocks[] = {
    {list(tugulBlock1), nullptr, {series_texts::tugulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(tugulBlock2), nullptr, {series_texts::tugulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(tugulBlock3), nullptr, {series_texts::tugulSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(tugulBlock4), nullptr, {series_texts::tugulSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(tugulBlock5), nullptr, {series_texts::tugulSeries, &oems::Namul, nullptr, Flag::none, nullptr}},
};
// Togok uses the same line code "TG". The generation digit separates the two: VTG0240ASE3A1 is
// Tugul and VTG0240ASE2A1 is Togok. Shortening an entry of either to a prefix that ends before
// that digit would make it match both.
const Detector detectorTugul = {&products::Tugul, &protocols::ATA, list(tugulBlocks)};

// Call 38: pairs of a labelled model number and its sibling.
const Entry dudulBlock1[] = {
    exact("VAXEL VDU0240ASE3A1 SATA 240GB"),
    exact("VAXEL VDU0240ASE3C1"),
};
// The labelled A1 number and the bare C1 number are the same configuration, which is why they
// share a block.
const Entry dudulBlock2[] = {
    exact("VAXEL VDU0480ASE3A1 SATA 480GB"),
    exact("VAXEL VDU0480ASE3C1"),
};
// The capacity appears in both strings and once more in the label. "VAXEL VDU0960ASE3A1" without "
// SATA 960GB" is not an entry of this detector.
const Entry dudulBlock3[] = {
    exact("VAXEL VDU0960ASE3A1 SATA 960GB"),
    exact("VAXEL VDU0960ASE3C1"),
};
// The 120 GB pair comes after 960 GB. The ConfigIDs follow this order and not the size: 120 GB has
// 97604 and 960 GB has 97603.
const Entry dudulBlock4[] = {
    exact("VAXEL VDU0120ASE3A1 SATA 120GB"),
    exact("VAXEL VDU0120ASE3C1"),
};
const Entry dudulBlock5[] = {
    exact("VAXEL VDU0400ASE3A1 SATA 400GB"),
    exact("VAXEL VDU0400ASE3C1"),
};
// The OEM is Gisor in the five rows although no string has the letter "G" as a suffix; here the
// label form and the C1 revision stand for it.
const Block dudulBlocks[] = {
    {list(dudulBlock1), nullptr, {series_texts::dudulSeries, &oems::Gisor, "97601", Flag::lsi, nullptr}},
    {list(dudulBlock2), nullptr, {series_texts::dudulSeries, &oems::Gisor, "97602", Flag::lsi, nullptr}},
    {list(dudulBlock3), nullptr, {series_texts::dudulSeries, &oems::Gisor, "97603", Flag::lsi, nullptr}},
    {list(dudulBlock4), nullptr, {series_texts::dudulSeries, &oems::Gisor, "97604", Flag::lsi, nullptr}},
    {list(dudulBlock5), nullptr, {series_texts::dudulSeries, &oems::Gisor, "97605", Flag::lsi, nullptr}},
};
// Mifas, Basas and Pitun write the same series text. Their ConfigIDs are in other ranges, so 976xx
// points back to this detector.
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
// Mever's letter is "M": seven capacities in revision A1 and three in B2. The maker's word is
// required, unlike in block 1, where both spellings are listed.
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
// Ninul has the 120 and 240 GB models, with "U".
const Entry fivenBlock3[] = {
    exact("VAXEL VFV0120ASC3A1U"),
    exact("VAXEL VFV0240ASC3A1U"),
};
// Gisor's five drives are listed without the maker's word. "VAXEL VFV0120ASC3A1G" would not be
// found here.
const Entry fivenBlock4[] = {
    exact("VFV0120ASC3A1G"),
    exact("VFV0240ASC3A1G"),
    exact("VFV0480ASC3A1G"),
    exact("VFV0960ASC3A1G"),
    exact("VFV1920ASC3A1G"),
};
// Generic drives of revision B2 carry the second series text, so the revision separates them from
// block 1. The 240 GB model is listed in both spellings, the others with the maker's word.
const Entry fivenBlock5[] = {
    exact("VFV0240ASC3B2"),
    exact("VAXEL VFV0240ASC3B2"),
    exact("VAXEL VFV0480ASC3B2"),
    exact("VAXEL VFV0960ASC3B2"),
    exact("VAXEL VFV1920ASC3B2"),
    exact("VAXEL VFV3840ASC3B2"),
};
// Two rows are Generic, the first and the last, and differ in the series text alone. Example:
// "VAXEL VFV0480ASC3A1" takes the first text through block 1 and "VAXEL VFV0480ASC3B2" the second
// through block 5.
const Block fivenBlocks[] = {
    {list(fivenBlock1), nullptr, {series_texts::fivenFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(fivenBlock2), nullptr, {series_texts::fivenFirstSeries, &oems::Mever, nullptr, Flag::none, nullptr}},
    {list(fivenBlock3), nullptr, {series_texts::fivenFirstSeries, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(fivenBlock4), nullptr, {series_texts::fivenFirstSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(fivenBlock5), nullptr, {series_texts::fivenSecondSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// Funir also writes these two texts, which is why they are in series_texts and not at the top of
// this file.
const Detector detectorFiven = {&products::Fiven, &protocols::ATA, list(fivenBlocks)};

// Call 40.
const Entry vovesBlock1[] = {exact("VAXEL VVW0128AMC3A1")};
// The M.2 drives have the capacities 128, 256, 512 and 1024 GB and the 2.5-inch ones 240, 480 and
// 960 GB, so in this line the capacity alone already tells the form factor.
const Entry vovesBlock2[] = {exact("VAXEL VVW0256AMC3A1")};
// The first 2.5-inch model stands between M.2 ones. The blocks follow neither capacity nor form
// factor.
const Entry vovesBlock3[] = {exact("VAXEL VVW0240ASC3A1")};
const Entry vovesBlock4[] = {exact("VAXEL VVW0512AMC3A1")};
const Entry vovesBlock5[] = {exact("VAXEL VVW0480ASC3A1")};
const Entry vovesBlock6[] = {exact("VAXEL VVW0960ASC3A1")};
// The capacity fills its four digits here, so nothing is dropped when it is written into the
// ConfigID: VVW1024AMC3A1 gives "W3M2_1024", while VVW0128AMC3A1 gives "W3M2_128".
const Entry vovesBlock7[] = {exact("VAXEL VVW1024AMC3A1")};
// Because the order is mixed, check each row by its own string: block 5 is VVW0480ASC3A1, "AS"
// means 2.5 inches, and so the row has "W3A5_480" and _2_5.
const Block vovesBlocks[] = {
    {list(vovesBlock1), nullptr, {vovesSeries, &oems::Generic, "W3M2_128", Flag::none, &form_factor::M_2}},
    {list(vovesBlock2), nullptr, {vovesSeries, &oems::Generic, "W3M2_256", Flag::none, &form_factor::M_2}},
    {list(vovesBlock3), nullptr, {vovesSeries, &oems::Generic, "W3A5_240", Flag::none, &form_factor::_2_5}},
    {list(vovesBlock4), nullptr, {vovesSeries, &oems::Generic, "W3M2_512", Flag::none, &form_factor::M_2}},
    {list(vovesBlock5), nullptr, {vovesSeries, &oems::Generic, "W3A5_480", Flag::none, &form_factor::_2_5}},
    {list(vovesBlock6), nullptr, {vovesSeries, &oems::Generic, "W3A5_960", Flag::none, &form_factor::_2_5}},
    {list(vovesBlock7), nullptr, {vovesSeries, &oems::Generic, "W3M2_1024", Flag::none, &form_factor::M_2}},
};
// The code "VW" differs from Vuxol's "VX" and Vozik's "VZ" in its second letter only.
const Detector detectorVoves = {&products::Voves, &protocols::ATA, list(vovesBlocks)};

// Call 43: Sazir's bare 14-character model numbers close the detector as prefixes.
const Entry letusBlock1[] = {
    exact("VAXEL VLT0240ASC3A1"),
    exact("VAXEL VLT0480ASC3A1"),
    exact("VAXEL VLT0960ASC3A1"),
    exact("VAXEL VLT1920ASC3A1"),
};
// L1 in the place of the revision marks Liros, beside two of Liros's own numbers. The capacities
// are 240 and 480 GB in both forms.
const Entry letusBlock2[] = {
    exact("VAXEL VLT0240ASC3L1"),
    exact("VAXEL VLT0480ASC3L1"),
    exact("0LT0240L3A1"),
    exact("0LT0480L3A1"),
};
// One Kutis drive, marked K1 in the place of the revision.
const Entry letusBlock3[] = {exact("VAXEL VLT0960ASC3K1")};
// The two long strings, 40 columns each, also begin with the prefixes that close the list, so the
// prefixes would cover them as well. The first two entries are not covered, because their fields
// begin with "VAXEL ".
const Entry letusBlock4[] = {
    exact("VAXEL VLT0240ASC3A1S"),
    exact("VAXEL VLT0480ASC3A1S"),
    exact("VLT0240ASC3A1S     0SZ4471 0SZ8302 SAZIR"),
    exact("VLT0480ASC3A1S     0SZ4472 0SZ8303 SAZIR"),
    modelPrefix("VLT0240ASC3A1S"),
    modelPrefix("VLT0480ASC3A1S"),
};
// The series text is Tugul's. The four rows differ in the OEM alone, so which of Sazir's six
// entries matches has no effect on the record.
const Block letusBlocks[] = {
    {list(letusBlock1), nullptr, {series_texts::tugulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(letusBlock2), nullptr, {series_texts::tugulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(letusBlock3), nullptr, {series_texts::tugulSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(letusBlock4), nullptr, {series_texts::tugulSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
};
// The prefixes accept whatever follows the 14 characters. An exact entry for a longer string of
// that kind with a different record would have to be in a block before block 4.
const Detector detectorLetus = {&products::Letus, &protocols::ATA, list(letusBlocks)};

// Call 44.
const Entry lobosEntries[] = {
    exact("VAXEL VLB0256AMC2A1"),
    exact("VAXEL VLB0512AMC2A1"),
};
// Both drives are M.2 by their part number, yet the form factor is left null. A null there means
// that the catalog does not state it, not that the drive has none.
const Block lobosBlocks[] = {
    {list(lobosEntries), nullptr, {lobosSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// The code "LB" is one of four that start with L among the SATA lines: LA is Laror, LD Ludos, LT
// Letus.
const Detector detectorLobos = {&products::Lobos, &protocols::ATA, list(lobosBlocks)};

// Call 47: one block per model string; ConfigID codes read variant (E self-encrypting, P plain), OEM digit, K and the form letter.
const Entry fodirBlock1[] = {exact("VAXEL VFD0064ASC3A1")};
// Blocks 1 to 14 are the Generic models: seven capacities from 64 to 4096 GB, doubling each time,
// first 2.5-inch and then M.2.
const Entry fodirBlock2[] = {exact("VAXEL VFD0128ASC3A1")};
const Entry fodirBlock3[] = {exact("VAXEL VFD0256ASC3A1")};
const Entry fodirBlock4[] = {exact("VAXEL VFD0512ASC3A1")};
// From 1024 GB on the Generic models have an "E" code in place of "P", although the model string
// says nothing about encryption. That is why the variant cannot be derived from the string and is
// written out in each row.
const Entry fodirBlock5[] = {exact("VAXEL VFD1024ASC3A1")};
const Entry fodirBlock6[] = {exact("VAXEL VFD2048ASC3A1")};
const Entry fodirBlock7[] = {exact("VAXEL VFD4096ASC3A1")};
// The M.2 half of the Generic group. Block 8 repeats block 1's capacity, and the offset of 7 holds
// through the group: 512 GB is block 4 as 2.5-inch and block 11 as M.2.
const Entry fodirBlock8[] = {exact("VAXEL VFD0064AMC3A1")};
const Entry fodirBlock9[] = {exact("VAXEL VFD0128AMC3A1")};
const Entry fodirBlock10[] = {exact("VAXEL VFD0256AMC3A1")};
const Entry fodirBlock11[] = {exact("VAXEL VFD0512AMC3A1")};
// The change from "P" to "E" comes at the same capacity as in the 2.5-inch half, so this model has
// "E1KM_1024".
const Entry fodirBlock12[] = {exact("VAXEL VFD1024AMC3A1")};
const Entry fodirBlock13[] = {exact("VAXEL VFD2048AMC3A1")};
const Entry fodirBlock14[] = {exact("VAXEL VFD4096AMC3A1")};
// Blocks 15 to 42 are Liros's. Each capacity takes two blocks, plain and self-encrypting, because
// the two have different ConfigIDs.
const Entry fodirBlock15[] = {exact("VAXEL VFD0064ASC3A1L")};
// The "SED" form extends the string of the block before it. Exact comparison keeps them apart; as
// a prefix, block 15 would take both and the encrypted drive would get the plain ConfigID.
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
// The M.2 half of the Liros group begins at block 29. With capacities counted from 0, the plain
// form is block 29 + 2i and the encrypting one the next: 256 GB has i = 2 and so blocks 33 and 34.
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
// Blocks 43 to 56 are Taken's, one for each model. Taken's strings have no "SED" form, so the
// variant is known from the ConfigID alone.
const Entry fodirBlock43[] = {exact("VAXEL VFD0064ASC3A1T")};
const Entry fodirBlock44[] = {exact("VAXEL VFD0128ASC3A1T")};
const Entry fodirBlock45[] = {exact("VAXEL VFD0256ASC3A1T")};
// Taken's 2.5-inch drives change to "E" at 512 GB, one step earlier than the Generic ones.
// VFD0512ASC3A1 is "P1KA_512" as Generic and "E3KA_512" with Taken's letter.
const Entry fodirBlock46[] = {exact("VAXEL VFD0512ASC3A1T")};
const Entry fodirBlock47[] = {exact("VAXEL VFD1024ASC3A1T")};
const Entry fodirBlock48[] = {exact("VAXEL VFD2048ASC3A1T")};
const Entry fodirBlock49[] = {exact("VAXEL VFD4096ASC3A1T")};
// The M.2 half of the Taken group. It starts with a plain model like the 2.5-inch half but does
// not change at the same capacity.
const Entry fodirBlock50[] = {exact("VAXEL VFD0064AMC3A1T")};
const Entry fodirBlock51[] = {exact("VAXEL VFD0128AMC3A1T")};
// Here the change comes at 256 GB: "E3KM_256" stands against "P3KA_256" for the 2.5-inch drive of
// the same size. The limit depends on OEM and form factor together.
const Entry fodirBlock52[] = {exact("VAXEL VFD0256AMC3A1T")};
const Entry fodirBlock53[] = {exact("VAXEL VFD0512AMC3A1T")};
const Entry fodirBlock54[] = {exact("VAXEL VFD1024AMC3A1T")};
const Entry fodirBlock55[] = {exact("VAXEL VFD2048AMC3A1T")};
const Entry fodirBlock56[] = {exact("VAXEL VFD4096AMC3A1T")};
// Blocks 57 to 84 are Gisor's, again in pairs. The Generic number followed by "SATA" and the
// capacity makes the Gisor form, and no letter is appended.
const Entry fodirBlock57[] = {exact("VAXEL VFD0064ASC3A1 SATA 64GB")};
// The encrypting form adds " SED" after the label. The capacity is written without leading zeros
// in the label and with them in the part number.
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
// The M.2 half of the Gisor group, from block 71 on. The label says "SATA" for both halves, so
// only the letter after "A" in the part number shows the form factor.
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
// The capacity at the end and the form letter, A or M, have to agree with the model string and the
// form factor. Example: "VAXEL VFD0512AMC3A1L SED" is block 36, where E is encrypting, 2 Liros, K
// constant, M the M.2 form: "E2KM_512".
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
// The 84 blocks are 14 Generic, 28 Liros, 14 Taken and 28 Gisor. A new capacity would touch each
// group in both form factors, and every later block number would shift.
const Detector detectorFodir = {&products::Fodir, &protocols::ATA, list(fodirBlocks)};

// Call 48: ConfigID A for the larger capacity, B for the smaller.
const Entry bifonBlock1[] = {exact("VAXEL VBI0960ASE3A1")};
// The 480 GB model follows the 960 GB one, so odd blocks are the larger capacity and even blocks
// the smaller.
const Entry bifonBlock2[] = {exact("VAXEL VBI0480ASE3A1")};
// Liros's pair, with "L". The order within the pair is the same as in the Generic one.
const Entry bifonBlock3[] = {exact("VAXEL VBI0960ASE3A1L")};
const Entry bifonBlock4[] = {exact("VAXEL VBI0480ASE3A1L")};
// Taken's pair, with "T".
const Entry bifonBlock5[] = {exact("VAXEL VBI0960ASE3A1T")};
const Entry bifonBlock6[] = {exact("VAXEL VBI0480ASE3A1T")};
// Gisor's pair is marked by the label. The bare number is block 1's Generic entry, so the label
// must be compared too.
const Entry bifonBlock7[] = {exact("VAXEL VBI0960ASE3A1 SATA 960GB")};
const Entry bifonBlock8[] = {exact("VAXEL VBI0480ASE3A1 SATA 480GB")};
// The OEM has no influence on the ConfigID: the four 960 GB rows write 97701 and the four 480 GB
// rows 97702. The series text is the one Zomal and Gukes write.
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
// Zomal sells the same capacities under the same series text, with 97203 and 97204. The line code,
// "BI" against "ZM", is what leads to the right ConfigID.
const Detector detectorBifon = {&products::Bifon, &protocols::ATA, list(bifonBlocks)};

// Call 49: ConfigIDs begin with a lower-case variant letter.
const Entry pakweBlock1[] = {exact("VAXEL VPW0128AMC3A1")};
// Three M.2 models, of 128, 256 and 512 GB, are in blocks 1, 2 and 7; the other six are 2.5-inch
// drives.
const Entry pakweBlock2[] = {exact("VAXEL VPW0256AMC3A1")};
const Entry pakweBlock3[] = {exact("VAXEL VPW0240ASC3A1")};
// The 1920 GB model stands before 480 and 960 GB. The rows below keep this order, so a row must
// not be moved without its array number.
const Entry pakweBlock4[] = {exact("VAXEL VPW1920ASC3A1")};
const Entry pakweBlock5[] = {exact("VAXEL VPW0480ASC3A1")};
const Entry pakweBlock6[] = {exact("VAXEL VPW0960ASC3A1")};
// An M.2 model among 2.5-inch ones: "AM" here goes with "w1KM_512" and M_2 in row 7.
const Entry pakweBlock7[] = {exact("VAXEL VPW0512AMC3A1")};
const Entry pakweBlock8[] = {exact("VAXEL VPW0120ASC3A1")};
const Entry pakweBlock9[] = {exact("VAXEL VPW3840ASC3A1")};
// The ConfigID has the layout of Fodir's, but the lower-case "w" makes it a different value for
// any comparison that respects case. Example: VPW0240ASC3A1 gives "w1KA_240", A for the 2.5-inch
// form.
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
// The code "PW" is one of several that begin with P: PN is Pikin, PT Putel, PI Pitun and PO Posos.
const Detector detectorPakwe = {&products::Pakwe, &protocols::ATA, list(pakweBlocks)};

// Call 50.
const Entry kutukEntries[] = {
    exact("VAXEL VKT0960ASD4A1W"),
    exact("VAXEL VKT1920ASD4A1W"),
};
// The numbers end in "W", and the record says Generic. The letter is not an OEM mark in this line.
const Block kutukBlocks[] = {
    {list(kutukEntries), nullptr, {kutukSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// In the quirk table the exact name of this product has ataDownloadForFutureUse, as Forel, Laror,
// Sovik and Vuxol have.
const Detector detectorKutuk = {&products::Kutuk, &protocols::ATA, list(kutukBlocks)};

// Call 51: self-encrypting Gisor strings show a smaller capacity than their ConfigID carries.
const Entry pikinBlock1[] = {exact("VAXEL VPN0500AMC3A1")};
// This line has two capacities, 250 and 500 GB. Blocks 1 to 4 are the four combinations with the
// two form factors.
const Entry pikinBlock2[] = {exact("VAXEL VPN0250AMC3A1")};
const Entry pikinBlock3[] = {exact("VAXEL VPN0500ASC3A1")};
const Entry pikinBlock4[] = {exact("VAXEL VPN0250ASC3A1")};
// The Liros form is a single plain drive, "P2KM_250". The Generic model with the same number but
// no "L" is self-encrypting, "E1KM_250", so the letter changes more than the OEM.
const Entry pikinBlock5[] = {exact("VAXEL VPN0250AMC3A1L")};
// Taken's four drives are blocks 6 to 9, the same four combinations as the Generic ones but in
// another order: 250 GB 2.5-inch, 500 GB M.2, 500 GB 2.5-inch, 250 GB M.2.
const Entry pikinBlock6[] = {exact("VAXEL VPN0250ASC3A1T")};
const Entry pikinBlock7[] = {exact("VAXEL VPN0500AMC3A1T")};
const Entry pikinBlock8[] = {exact("VAXEL VPN0500ASC3A1T")};
const Entry pikinBlock9[] = {exact("VAXEL VPN0250AMC3A1T")};
// The label says 240GB where the part number and the ConfigID say 250. The comparison takes the
// string as it is, so the label must not be made to agree with the number.
const Entry pikinBlock10[] = {exact("VAXEL VPN0250AMC3A1 SATA 240GB SED")};
// The plain form of the same drive has the label "250GB". Label and "SED" change together between
// blocks 10 and 11.
const Entry pikinBlock11[] = {exact("VAXEL VPN0250AMC3A1 SATA 250GB")};
const Entry pikinBlock12[] = {exact("VAXEL VPN0500AMC3A1 SATA 500GB")};
const Entry pikinBlock13[] = {exact("VAXEL VPN0500ASC3A1 SATA 500GB")};
const Entry pikinBlock14[] = {exact("VAXEL VPN0250ASC3A1 SATA 250GB")};
// The second encrypting form: "480GB SED" for the 500 GB model, with "E4KM_500".
const Entry pikinBlock15[] = {exact("VAXEL VPN0500AMC3A1 SATA 480GB SED")};
// The ConfigID has the same parts as in Fodir: variant, OEM digit, K, form letter and capacity.
// The capacities 250 and 500 do not occur in Fodir, so no ConfigID is shared. Example: "VAXEL
// VPN0500ASC3A1T" gives "E3KA_500".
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
// Fodir and Pikin write the same series text, and their product names set them apart.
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
// The first letter of the suffix tells the OEM: A for Generic, L for Liros, T for Taken, G for
// Gisor. The second letter numbers the variant and has no effect on the record.
const Entry nakolBlock2[] = {
    exact("VAXEL VNK0240ASC3A1LA"),
    exact("VAXEL VNK0480ASC3A1LA"),
};
// Taken has the two larger capacities, 960 and 1920 GB, and Liros in block 2 the two smaller ones.
const Entry nakolBlock3[] = {
    exact("VAXEL VNK0960ASC3A1TA"),
    exact("VAXEL VNK1920ASC3A1TA"),
};
// Gisor covers the four capacities of the first series, 240 to 1920 GB, in one variant each.
const Entry nakolBlock4[] = {
    exact("VAXEL VNK0240ASC3A1GA"),
    exact("VAXEL VNK0480ASC3A1GA"),
    exact("VAXEL VNK0960ASC3A1GA"),
    exact("VAXEL VNK1920ASC3A1GA"),
};
// The 120 GB model is a series of its own: six Generic variants from AA to AF, and the second
// series text instead of the first.
const Entry nakolBlock5[] = {
    exact("VAXEL VNK0120ASC3A1AA"),
    exact("VAXEL VNK0120ASC3A1AB"),
    exact("VAXEL VNK0120ASC3A1AC"),
    exact("VAXEL VNK0120ASC3A1AD"),
    exact("VAXEL VNK0120ASC3A1AE"),
    exact("VAXEL VNK0120ASC3A1AF"),
};
// Liros's 120 GB drives come in the variants LA and LB. The second series has no Taken or Gisor
// block.
const Entry nakolBlock6[] = {
    exact("VAXEL VNK0120ASC3A1LA"),
    exact("VAXEL VNK0120ASC3A1LB"),
};
// The form letter "M" after the interface letter leads to the third series. VNK0240AMC3A1AA and
// block 1's VNK0240ASC3A1AA differ in that letter alone.
const Entry nakolBlock7[] = {
    exact("VAXEL VNK0240AMC3A1AA"),
    exact("VAXEL VNK0480AMC3A1AA"),
    exact("VAXEL VNK0960AMC3A1AA"),
};
// Liros's M.2 drives are 240 and 480 GB, as in its 2.5-inch block.
const Entry nakolBlock8[] = {
    exact("VAXEL VNK0240AMC3A1LA"),
    exact("VAXEL VNK0480AMC3A1LA"),
};
// Taken's M.2 drives cover the three capacities of block 7, whereas its block 3 has two.
const Entry nakolBlock9[] = {
    exact("VAXEL VNK0240AMC3A1TA"),
    exact("VAXEL VNK0480AMC3A1TA"),
    exact("VAXEL VNK0960AMC3A1TA"),
};
// Capacity and form letter choose the series and the suffix chooses the OEM. Example: "VAXEL
// VNK0120ASC3A1LB" has 120 GB and L, so it is in block 6 with nakolSecondSeries and Liros.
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
// The first and third texts are shared with Bofan, the second is not. A change to a shared text
// alters what both products report.
const Detector detectorNakol = {&products::Nakol, &protocols::ATA, list(nakolBlocks)};

// Call 53: one model number per block. A variant repeats its base model's
// ConfigID, but for one Neser model that carries a value of its own (97128),
// kept as the line's catalog has it.
const Entry sikurBlock1[] = {
    exact("VAXEL VSK0128ASE2A1"),
};
// Blocks 1 to 27 are the Generic models, and the place in this group is the number the ConfigIDs
// count: block 2 has 97102.
const Entry sikurBlock2[] = {
    exact("VAXEL VSK0256ASE2A1"),
};
const Entry sikurBlock3[] = {
    exact("VAXEL VSK0512ASE2A1"),
};
// Within a group the first eleven capacities are 128, 256, 512, 100, 200, 400, 800, 160, 320, 640
// and 960 GB. The same sequence returns in each OEM's group.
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
// Blocks 12 to 22 repeat the eleven capacities with the form letter M and revision B2. The 128 GB
// model is block 1 in one form and block 12 in the other, with 97101 and 97112.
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
// The last five Generic models, blocks 23 to 27, go back to the form letter S and revision A1,
// with 120, 240, 480, 1200 and 1600 GB. They have no counterpart with the letter M.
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
// The last Generic model, and with 97127 the highest number that follows from the place in the
// group.
const Entry sikurBlock27[] = {
    exact("VAXEL VSK1600ASE2A1"),
};
// Neser's 27 forms begin here, with "E" appended. The group is complete, so a Generic block and
// its Neser block are always 27 apart.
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
// Neser's drives with the form letter M start here, 27 blocks after block 12.
const Entry sikurBlock39[] = {
    exact("VAXEL VSK0128AME2B2E"),
};
const Entry sikurBlock40[] = {
    exact("VAXEL VSK0256AME2B2E"),
};
// By its place this would repeat block 14's 97114. It writes 97128 instead, so the rule that a
// variant shares its base model's ConfigID does not hold for this one drive.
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
// Neser's group ends with the five capacities of blocks 23 to 27, all of them present here.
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
// Liros's group starts here, with "L". It has 24 blocks, so a Liros block is the Generic number
// plus 54.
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
// Liros's drives with the form letter M: block 66 is the Generic block 12 plus 54, and the
// ConfigID is again 97112.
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
// The closing part of the Liros group has two models, 120 and 240 GB. The 480, 1200 and 1600 GB
// drives have no Liros form.
const Entry sikurBlock77[] = {
    exact("VAXEL VSK0120ASE2A1L"),
};
const Entry sikurBlock78[] = {
    exact("VAXEL VSK0240ASE2A1L"),
};
// Taken's group starts here, with "T", at an offset of 78 from the Generic blocks. It has 26
// blocks.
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
// Taken's drives with the form letter M. Example for the offset: the 512 GB one is block 92, and
// 92 less 78 is 14, the Generic block with 97114.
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
// The last four Taken blocks are 120, 240, 480 and 1200 GB; there is no Taken form of the 1600 GB
// model.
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
// Gisor's group starts here. Its mark is the text after the Generic number, the form and the
// capacity, so these entries are longer versions of blocks 1 to 27.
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
// For the form letter M the text reads "MSATA" and not "2.5INCH". The M in this line's numbers
// therefore stands for mSATA, and not for M.2 as in Mupus or Fodir.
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
// Up to this block the Gisor offset is 104: 127 less 104 is 23, and the ConfigID is 97123.
const Entry sikurBlock127[] = {
    exact("VAXEL VSK0120ASE2A1 2.5INCH 120GB"),
};
// Gisor has no 240 GB form, so the offset drops to 103 from here on: block 128 is the 480 GB model
// with 97125, and 97124 does not occur in this group.
const Entry sikurBlock128[] = {
    exact("VAXEL VSK0480ASE2A1 2.5INCH 480GB"),
};
const Entry sikurBlock129[] = {
    exact("VAXEL VSK1200ASE2A1 2.5INCH 1200GB"),
};
// The label writes the capacity without a leading zero, and at 1600 GB it has four digits like the
// part number.
const Entry sikurBlock130[] = {
    exact("VAXEL VSK1600ASE2A1 2.5INCH 1600GB"),
};
// The ConfigID is 97100 plus the model's place among the Generic blocks, in whichever OEM group it
// stands. Example: the 640 GB model is tenth, and blocks 10, 37, 64, 88 and 114 write 97110. The
// form factor stays null, though the Gisor strings name it.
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
// The groups have 27, 27, 24, 26 and 26 blocks. As they are not of equal size, an insertion in one
// changes the offsets of the groups after it, and the ConfigIDs should be checked against the
// model numbers instead.
const Detector detectorSikur = {&products::Sikur, &protocols::ATA, list(sikurBlocks)};

// Call 54.
const Entry kodasBlock1[] = {
    exact("VAXEL VKD0120ASE3A1SF"),
    exact("VAXEL VKD0240ASE3A1SF"),
    exact("VAXEL VKD0480ASE3A1SF"),
    exact("VAXEL VKD0960ASE3A1SF"),
    exact("VAXEL VKD7680ASE3B2SF"),
};
// Taken's drives include the smallest and the largest capacities, 60 and 7680 GB, each in the
// revisions A1 and B2.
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
// Sazir's part numbers without the maker's word, tested on their first 14 characters. Six
// capacities in two revisions make twelve prefixes, and further text in the model field is
// ignored.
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
// Revisions here run to three digits, as in C12, C13 and D101. A prefix cut after "C1" would take
// both C12 and C13, one more reason why the entries are whole strings. The last two are
// engineering names.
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
// Liros's own numbers: "LRKD", the capacity and "SA1" or "SB2" for the two revisions. Seven
// capacities give 14 entries, all without the maker's word.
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
// Three suffix letters stand for Gisor in this line, G, H and J, so reading G alone would miss
// drives. G and H have 24 entries each and J has 16, in pairs with and without the maker's word.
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
// Mever's four drives are of revision A1, from 120 to 960 GB.
const Entry kodasBlock7[] = {
    exact("VAXEL VKD0120ASE3A1M"),
    exact("VAXEL VKD0240ASE3A1M"),
    exact("VAXEL VKD0480ASE3A1M"),
    exact("VAXEL VKD0960ASE3A1M"),
};
// The seven rows share Tugul's series text and differ in the OEM. Example: "VKD0480ASE3B2S"
// followed by other text is found by block 3's prefix and written as Sazir, while "VAXEL
// VKD0480ASE3B2" is Generic through block 4.
const Block kodasBlocks[] = {
    {list(kodasBlock1), nullptr, {series_texts::tugulSeries, &oems::Safik, nullptr, Flag::none, nullptr}},
    {list(kodasBlock2), nullptr, {series_texts::tugulSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(kodasBlock3), nullptr, {series_texts::tugulSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(kodasBlock4), nullptr, {series_texts::tugulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(kodasBlock5), nullptr, {series_texts::tugulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(kodasBlock6), nullptr, {series_texts::tugulSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(kodasBlock7), nullptr, {series_texts::tugulSeries, &oems::Mever, nullptr, Flag::none, nullptr}},
};
// Block 3's prefixes end in "S" and start without the maker's word. Safik's suffix "SF" also
// starts with S, but its entries begin with "VAXEL ", so the prefixes do not touch them.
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
// Sazir's three drives are exact and have the maker's word, unlike in Kodas. Text after the "S"
// keeps a drive from matching here.
const Entry togokBlock2[] = {
    exact("VAXEL VTG0120ASE2A1S"),
    exact("VAXEL VTG0240ASE2A1S"),
    exact("VAXEL VTG0480ASE2A1S"),
};
// Seven capacities from 120 to 7680 GB in the revisions A1, B2 and C3, 21 entries in all.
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
// Nine part numbers with "L" and ten of Liros's own numbers. The own numbers have the same build
// as in Kodas, with "TG" in place of "KD".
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
// Gisor's twelve entries all have the maker's word. Kodas and Vuxol list the bare spelling next to
// it; here it is not accepted.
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
// Gapal's letter is "P", and one drive has it.
const Entry togokBlock6[] = {
    exact("VAXEL VTG0120ASE2A1P"),
};
// Neser's "E" follows the revision. In VTG0120ASE2A1E the first E is the class letter and the last
// one the OEM.
const Entry togokBlock7[] = {
    exact("VAXEL VTG0120ASE2A1E"),
    exact("VAXEL VTG0240ASE2A1E"),
    exact("VAXEL VTG0480ASE2A1E"),
};
// The seven rows differ in the OEM alone. They are exact blocks without a common string, so the
// suffix decides the row whatever the order.
const Block togokBlocks[] = {
    {list(togokBlock1), nullptr, {togokSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(togokBlock2), nullptr, {togokSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(togokBlock3), nullptr, {togokSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(togokBlock4), nullptr, {togokSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(togokBlock5), nullptr, {togokSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(togokBlock6), nullptr, {togokSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
    {list(togokBlock7), nullptr, {togokSeries, &oems::Neser, nullptr, Flag::none, nullptr}},
};
// These are the generation 2 numbers of the code "TG"; Tugul has those of generation 3. When a
// string begins with VTG, the digit before the revision tells in which detector it belongs.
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
// The 14 Generic numbers with "L". Seven capacities in two revisions is the full range of this
// line.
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
// The same 14 with "T". The three blocks mirror each other line by line, which makes an omission
// easy to see.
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
// Flag::lsi is set in the three rows and no ConfigID is given, as in Guzul and Putel.
const Block rolokBlocks[] = {
    {list(rolokBlock1), nullptr, {rolokSeries, &oems::Generic, nullptr, Flag::lsi, nullptr}},
    {list(rolokBlock2), nullptr, {rolokSeries, &oems::Liros, nullptr, Flag::lsi, nullptr}},
    {list(rolokBlock3), nullptr, {rolokSeries, &oems::Taken, nullptr, Flag::lsi, nullptr}},
};
// This line is told from Ropur and Retal by the code: RL here, RP and RT there.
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
// From here on the numbers have the generation digit 4 and the Tibin series text. Block 1, with
// generation 3 and other identities, has the generic family text and no form factor.
const Entry tibinBlock2[] = {
    exact("VAXEL VTB0256ASC4A1"),
};
// The M.2 counterpart of block 2: "AMC" in place of "ASC", and "TNP2_256" in place of "TNP5_256".
const Entry tibinBlock3[] = {
    exact("VAXEL VTB0256AMC4A1"),
};
const Entry tibinBlock4[] = {
    exact("VAXEL VTB0512AMC4A1"),
};
const Entry tibinBlock5[] = {
    exact("VAXEL VTB1024AMC4A1"),
};
// The Generic models are not sorted by form factor: blocks 2, 6 and 7 are 2.5-inch, 3, 4 and 5 are
// M.2.
const Entry tibinBlock6[] = {
    exact("VAXEL VTB0512ASC4A1"),
};
const Entry tibinBlock7[] = {
    exact("VAXEL VTB1024ASC4A1"),
};
// Blocks 8 to 23 are Liros's, two form factors with four capacities, each plain and encrypting: 16
// blocks in a mixed order.
const Entry tibinBlock8[] = {
    exact("VAXEL VTB0128ASC4A1L"),
};
// Block 8's string with " SED" behind it. The two differ in one letter of the ConfigID, "TLP5_128"
// and "TLE5_128".
const Entry tibinBlock9[] = {
    exact("VAXEL VTB0128ASC4A1L SED"),
};
// Blocks 10, 11 and 12 are encrypting M.2 drives of 128, 256 and 512 GB, ahead of their plain
// forms in blocks 16, 18 and 20. A plain drive and its encrypting form are not neighbours here.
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
// The encrypting 1024 GB M.2 drive; its plain form is block 21.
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
// The last Liros block completes the 16 combinations.
const Entry tibinBlock23[] = {
    exact("VAXEL VTB1024ASC4A1L SED"),
};
// Blocks 24 to 31 are Taken's: four capacities in two form factors, without encrypting forms.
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
// Two M.2 drives close the Taken group, after the 2.5-inch ones of blocks 26 to 29.
const Entry tibinBlock30[] = {
    exact("VAXEL VTB0512AMC4A1T"),
};
const Entry tibinBlock31[] = {
    exact("VAXEL VTB1024AMC4A1T"),
};
const Entry tibinBlock32[] = {
    exact("VAXEL VTB0128AMC4A1 SATA 128GB"),
};
const Entry tibinBlock33[] = {
    exact("VAXEL VTB0256AMC4A1 SATA 256GB"),
};
// Gisor's forms are the Generic number with "SATA" and the capacity, as in Fodir, but without a
// "SED" version.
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
// The 2048 GB capacity is found in Gisor's form alone: blocks 40 and 41 have no Generic, Liros or
// Taken sibling with generation 4.
const Entry tibinBlock40[] = {
    exact("VAXEL VTB2048ASC4A1 SATA 2048GB"),
};
const Entry tibinBlock41[] = {
    exact("VAXEL VTB2048AMC4A1 SATA 2048GB"),
};
// The letters of a ConfigID are T, the OEM (N Generic, L Liros, T Taken, G Gisor), P plain or E
// encrypting, and 5 or 2 for the form factor. Example: "VAXEL VTB0512AMC4A1L SED" is block 12:
// "TLE2_512". As the blocks are unsorted, each row has to be checked against its own array.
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
// Block 1 covers Dikik's numbers with "VAXEL " in front, and the Dikik detector covers them bare.
// Both lists expand the same macro, so a number added there reaches both products.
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
// Five sample strings, each with a tag after a blank such as "ES1" or "QS01". The record has no
// OEM. The Generic engineering strings of block 5 use a hyphen instead, so the separator matters.
const Entry funirBlock2[] = {
    exact("VAXEL VFU0240ASE2A1 ES"),
    exact("VAXEL VFU0480ASE2A1 ES1"),
    exact("VAXEL VFU0960ASE2A1 ES1"),
    exact("VAXEL VFU1920ASE2A1 ES2"),
    exact("VAXEL VFU0240ASE2A1 QS01"),
};
// The long entries put the second number at column 22 in the four spellings: 14 + 7, 13 + 8, 20 +
// 1 and 19 + 2 are all 21 characters of model and blanks. With seven characters, seven blanks and
// "TAKEN" the field comes to 40.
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
// Ninul's nine drives, with "U" and the maker's word.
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
// Generic drives come under several kinds of name: engineering names, revisions B2 and C3,
// hyphenated stages such as "-EVT", bare B2 numbers, and five numbers that start with "OFU". They
// share a block because the record is the same.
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
// Liros's own numbers and three names with "LRS" in them, the counterpart of Taken's names with
// "TKN" in block 3.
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
// Neden's letter is "D", appended to the bare number. The class letter D of other lines stands
// before the generation digit and has nothing to do with it.
const Entry funirBlock8[] = {
    exact("VFU0080ASE2A1D"),
    exact("VFU0120ASE2A1D"),
    exact("VFU0160ASE2A1D"),
    exact("VFU0240ASE2A1D"),
    exact("VFU0320ASE2A1D"),
    exact("VFU0480ASE2A1D"),
    exact("VFU0640ASE2A1D"),
};
// Mever's seven capacities are those of Neden's block, here with "M" and the maker's word.
const Entry funirBlock9[] = {
    exact("VAXEL VFU0080ASE2A1M"),
    exact("VAXEL VFU0120ASE2A1M"),
    exact("VAXEL VFU0160ASE2A1M"),
    exact("VAXEL VFU0240ASE2A1M"),
    exact("VAXEL VFU0320ASE2A1M"),
    exact("VAXEL VFU0480ASE2A1M"),
    exact("VAXEL VFU0640ASE2A1M"),
};
// Generation 3 numbers, and the one block with the text that belongs to Funir alone. One of the
// eight is listed with the maker's word, the rest bare.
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
// Class letter and generation choose the series: "ASC2" the first Fiven text, "ASE2" the second,
// "ASE3" Funir's own. Example: "VAXEL VFU0240ASE2A1M" is block 9, second text and Mever.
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
// Row 2 is the one with a null OEM. Code that reads the OEM of a Funir drive must allow for that.
const Detector detectorFunir = {&products::Funir, &protocols::ATA, list(funirBlocks)};

// Call 61.
const Entry vuxolBlock1[] = {
    exact("VAXEL VVX0240ASE3A1"),
    exact("VAXEL VVX0480ASE3A1"),
    exact("VAXEL VVX0960ASE3A1"),
    exact("VAXEL VVX1920ASE3A1"),
    exact("VAXEL VVX3840ASE3A1E"),
};
// Two builds of Liros's numbers begin alike, with "LVX" and the capacity. "LVX0240S1A0" and
// "LVX0240XXXX" are the same length, and both are compared in full.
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
// The first 27 entries have two numbers that count in step, TKV2000 beside TKW3000 up to TKV2026
// beside TKW3026, and are 39 columns long. The last three end in "TAKEN" after seven blanks and
// are 40. Part numbers without "T" have eight blanks, which keeps the columns aligned.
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
// Seven capacities, each with and without the maker's word.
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
// Mever's four drives have the maker's word and the letter "M".
const Entry vuxolBlock5[] = {
    exact("VAXEL VVX0240ASE3A1M"),
    exact("VAXEL VVX0480ASE3A1M"),
    exact("VAXEL VVX0960ASE3A1M"),
    exact("VAXEL VVX1920ASE3A1M"),
};
// Example: "VVX0480ASE3B2        TKV2020 TKW3020TKN" has no OEM letter in its part number; the
// customer numbers behind it make it Taken's, through block 3.
const Block vuxolBlocks[] = {
    {list(vuxolBlock1), nullptr, {vuxolSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vuxolBlock2), nullptr, {vuxolSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(vuxolBlock3), nullptr, {vuxolSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(vuxolBlock4), nullptr, {vuxolSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(vuxolBlock5), nullptr, {vuxolSeries, &oems::Mever, nullptr, Flag::none, nullptr}},
};
// The quirk table has this exact product name with ataDownloadForFutureUse, the same quirk as
// Forel, Laror, Kutuk and Sovik.
const Detector detectorVuxol = {&products::Vuxol, &protocols::ATA, list(vuxolBlocks)};

// Call 63.
const Entry gukesBlock1[] = {
    exact("VAXEL VGU0240ASE2A1"),
    exact("VAXEL VGU0240ASE2B2"),
};
// Revisions A1 and B2 of a capacity are one configuration, so they share a block and a ConfigID.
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
// The largest model; each block doubles the capacity of the one before, from 240 to 3840 GB.
const Entry gukesBlock5[] = {
    exact("VAXEL VGU3840ASE2A1"),
    exact("VAXEL VGU3840ASE2B2"),
};
// The ConfigID counts the capacities: 52101 for 240 GB up to 52105 for 3840 GB. The revision has
// no influence, so "VAXEL VGU0960ASE2A1" and "VAXEL VGU0960ASE2B2" both get 52103.
const Block gukesBlocks[] = {
    {list(gukesBlock1), nullptr, {series_texts::zomalSeries, &oems::Generic, "52101", Flag::lsi, nullptr}},
    {list(gukesBlock2), nullptr, {series_texts::zomalSeries, &oems::Generic, "52102", Flag::lsi, nullptr}},
    {list(gukesBlock3), nullptr, {series_texts::zomalSeries, &oems::Generic, "52103", Flag::lsi, nullptr}},
    {list(gukesBlock4), nullptr, {series_texts::zomalSeries, &oems::Generic, "52104", Flag::lsi, nullptr}},
    {list(gukesBlock5), nullptr, {series_texts::zomalSeries, &oems::Generic, "52105", Flag::lsi, nullptr}},
};
// Gukes shares its series text with Zomal and Bifon, and it has no OEM forms.
const Detector detectorGukes = {&products::Gukes, &protocols::ATA, list(gukesBlocks)};

// Call 68: one pair of model codes, bare and with the Liros or the Taken letter.
const Entry zegulBlock1[] = {
    exact("VAXEL VZG0240ASD3A1"),
    exact("VAXEL VZG0480ASD3A1"),
};
// The two Generic numbers with "L".
const Entry zegulBlock2[] = {
    exact("VAXEL VZG0240ASD3A1L"),
    exact("VAXEL VZG0480ASD3A1L"),
};
// The same two with "T".
const Entry zegulBlock3[] = {
    exact("VAXEL VZG0240ASD3A1T"),
    exact("VAXEL VZG0480ASD3A1T"),
};
// Two capacities in three OEM forms; ConfigID, flag and form factor are left empty.
const Block zegulBlocks[] = {
    {list(zegulBlock1), nullptr, {zegulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(zegulBlock2), nullptr, {zegulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(zegulBlock3), nullptr, {zegulSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
};
// The code is "ZG". Guzul has the same letters the other way round, and class letter E with
// generation 2 where these have D with 3.
const Detector detectorZegul = {&products::Zegul, &protocols::ATA, list(zegulBlocks)};

// Call 69: every block sets LSI; the Taken variants have a ConfigID each.
const Entry nisisBlock1[] = {
    exact("VAXEL VNI0400ASE3A1"),
    exact("VAXEL VNI0800ASE3A1"),
    exact("VAXEL VNI1600ASE3A1"),
};
// Each Taken drive needs its own block, because each has its own ConfigID; the three Generic ones
// have none and can share block 1.
const Entry nisisBlock2[] = {
    exact("VAXEL VNI0400ASE3A1T"),
};
const Entry nisisBlock3[] = {
    exact("VAXEL VNI0800ASE3A1T"),
};
const Entry nisisBlock4[] = {
    exact("VAXEL VNI1600ASE3A1T"),
};
// Appending "T" to a number adds a ConfigID as well as the OEM: "VAXEL VNI0800ASE3A1" has none,
// "VAXEL VNI0800ASE3A1T" has 52412.
const Block nisisBlocks[] = {
    {list(nisisBlock1), nullptr, {nisisSeries, &oems::Generic, nullptr, Flag::lsi, nullptr}},
    {list(nisisBlock2), nullptr, {nisisSeries, &oems::Taken, "52411", Flag::lsi, nullptr}},
    {list(nisisBlock3), nullptr, {nisisSeries, &oems::Taken, "52412", Flag::lsi, nullptr}},
    {list(nisisBlock4), nullptr, {nisisSeries, &oems::Taken, "52413", Flag::lsi, nullptr}},
};
// A record's ConfigID may be null even within a line that uses ConfigIDs, so its absence does not
// mean that the drive was not recognised.
const Detector detectorNisis = {&products::Nisis, &protocols::ATA, list(nisisBlocks)};

// Call 72: one model per block, each with its own ConfigID: the configuration code of
// its form factor and the capacity in GB.
const Entry ropurBlock1[] = {
    exact("VAXEL VRP0128ASC3A1"),
};
// Same capacity as block 1 in the other form factor, hence "R3M2_128" beside "R3A5_128".
const Entry ropurBlock2[] = {
    exact("VAXEL VRP0128AMC3A1"),
};
const Entry ropurBlock3[] = {
    exact("VAXEL VRP0256AMC3A1"),
};
const Entry ropurBlock4[] = {
    exact("VAXEL VRP0512AMC3A1"),
};
const Entry ropurBlock5[] = {
    exact("VAXEL VRP0256ASC3A1"),
};
const Entry ropurBlock6[] = {
    exact("VAXEL VRP0512ASC3A1"),
};
const Entry ropurBlock7[] = {
    exact("VAXEL VRP1024AMC3A1"),
};
// The 64 GB models are blocks 8 and 11, after larger ones. The order is not by capacity, so the
// row number is the only link to an array.
const Entry ropurBlock8[] = {
    exact("VAXEL VRP0064AMC3A1"),
};
const Entry ropurBlock9[] = {
    exact("VAXEL VRP1024ASC3A1"),
};
const Entry ropurBlock10[] = {
    exact("VAXEL VRP2048AMC3A1"),
};
const Entry ropurBlock11[] = {
    exact("VAXEL VRP0064ASC3A1"),
};
const Entry ropurBlock12[] = {
    exact("VAXEL VRP2048ASC3A1"),
};
// 32 GB exists as M.2 alone, which is why the line has eight M.2 models and seven 2.5-inch ones.
const Entry ropurBlock13[] = {
    exact("VAXEL VRP0032AMC3A1"),
};
const Entry ropurBlock14[] = {
    exact("VAXEL VRP4096ASC3A1"),
};
const Entry ropurBlock15[] = {
    exact("VAXEL VRP4096AMC3A1"),
};
// Leading zeros of the capacity are dropped: VRP0064ASC3A1 gives "R3A5_64" and VRP0032AMC3A1 gives
// "R3M2_32". The code before the underscore and the form factor constant state the same fact and
// have to agree.
const Block ropurBlocks[] = {
    {list(ropurBlock1), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3A5_128", Flag::none, &form_factor::_2_5}},
    {list(ropurBlock2), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3M2_128", Flag::none, &form_factor::M_2}},
    {list(ropurBlock3), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3M2_256", Flag::none, &form_factor::M_2}},
    {list(ropurBlock4), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3M2_512", Flag::none, &form_factor::M_2}},
    {list(ropurBlock5), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3A5_256", Flag::none, &form_factor::_2_5}},
    {list(ropurBlock6), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3A5_512", Flag::none, &form_factor::_2_5}},
    {list(ropurBlock7), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3M2_1024", Flag::none, &form_factor::M_2}},
    {list(ropurBlock8), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3M2_64", Flag::none, &form_factor::M_2}},
    {list(ropurBlock9), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3A5_1024", Flag::none, &form_factor::_2_5}},
    {list(ropurBlock10), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3M2_2048", Flag::none, &form_factor::M_2}},
    {list(ropurBlock11), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3A5_64", Flag::none, &form_factor::_2_5}},
    {list(ropurBlock12), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3A5_2048", Flag::none, &form_factor::_2_5}},
    {list(ropurBlock13), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3M2_32", Flag::none, &form_factor::M_2}},
    {list(ropurBlock14), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3A5_4096", Flag::none, &form_factor::_2_5}},
    {list(ropurBlock15), nullptr, {series_texts::fotekSeries, &oems::Generic, "R3M2_4096", Flag::none, &form_factor::M_2}},
};
// The fifteen rows are Generic. An OEM suffix on one of these numbers would make the string
// unequal to its entry, so such a drive is not found here.
const Detector detectorRopur = {&products::Ropur, &protocols::ATA, list(ropurBlocks)};

// Call 74.
const Entry nobunEntries[] = {
    exact("VAXEL VNB0128ASC1A1"),
    exact("VAXEL VNB0256ASC1A1"),
};
// The two capacities share a record, so one block is enough; the form factor is left null,
// although a neighbouring line such as Ropur writes it.
const Block nobunBlocks[] = {
    {list(nobunEntries), nullptr, {nobunSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// The code "NB" stands next to Nobis's "NS" and Nevun's "NE", so check the two letters before
// adding a number.
const Detector detectorNobun = {&products::Nobun, &protocols::ATA, list(nobunBlocks)};

// Call 78: every entry holds only with a serial number that its block's pattern admits.
// Part numbers 7, 8, 11, 12 and 13 have a block per pattern 2 and 3; the serial number's
// 16th character picks one. Suffixed entries come first in their blocks.
const Entry mifasBlock1[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_1),
};
// MORV_VAXEL_MIFAS_PART_2 has to be a string literal: the compiler joins it to "VAXEL " because
// the two stand side by side. A variable or a function call in its place would not compile.
const Entry mifasBlock2[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2),
};
const Entry mifasBlock3[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3),
};
// Three models of this line are written out here instead of taken from a macro: 1920, 3840 and
// 7680 GB. Basas uses the macros for its list and has no such models.
const Entry mifasBlock4[] = {
    exact("VAXEL VMFC1920ASD3A"),
};
const Entry mifasBlock5[] = {
    exact("VAXEL VMFC3840ASD3A"),
};
const Entry mifasBlock6[] = {
    exact("VAXEL VMFC7680ASD3A"),
};
// This string appears again in block 12. Pattern 2 goes with this block and pattern 3 with the
// other, so the model number alone does not settle the ConfigID.
const Entry mifasBlock7[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7),
};
// Part 8 has pattern 3 in this block and pattern 2 in block 16, the reverse of part 7's order. The
// pattern has to be read from the row and cannot be guessed from the position.
const Entry mifasBlock8[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8),
};
// Part 9 needs pattern 1 alone, so 14 characters of serial number are enough for it.
const Entry mifasBlock9[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9),
};
const Entry mifasBlock10[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_10),
};
const Entry mifasBlock11[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11),
};
// The second block for part 7. With "T" third, "S" fourth and "G" as the 16th character the serial
// number leads here and to 97412; with "A" in that place it leads to block 7 and 97407.
const Entry mifasBlock12[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7),
};
const Entry mifasBlock13[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12),
};
const Entry mifasBlock14[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13),
};
// The second block for part 12, with pattern 2. Block 13 is the one with pattern 3.
const Entry mifasBlock15[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12),
};
// The second block for part 8: letters A to F give 97416 here, letters G to L give 97408 in block
// 8.
const Entry mifasBlock16[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8),
};
const Entry mifasBlock17[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11),
};
// Last of the 18 blocks without an OEM. Parts 7, 8, 11, 12 and 13 have taken two each.
const Entry mifasBlock18[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13),
};
// Liros's forms, blocks 19 to 34. The "L" and " ISE" are joined to the part number by the compiler
// like the maker's word. Both strings of a block have the same ConfigID, so " ISE" does not change
// the record.
const Entry mifasBlock19[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_1 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_1 "L"),
};
const Entry mifasBlock20[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2 "L"),
};
const Entry mifasBlock21[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3 "L"),
};
// The order of the Liros blocks differs from that of blocks 1 to 18: part 9 comes fourth, before
// part 7. The ConfigIDs move along with it, 97409 ahead of 97407.
const Entry mifasBlock22[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9 "L"),
};
const Entry mifasBlock23[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 "L"),
};
const Entry mifasBlock24[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 "L"),
};
// The 1920 GB model is the one of the three written-out numbers that has a Liros form; 97405 and
// 97406 do not occur in the Liros rows.
const Entry mifasBlock25[] = {
    exact("VAXEL VMFC1920ASD3AL ISE"),
    exact("VAXEL VMFC1920ASD3AL"),
};
const Entry mifasBlock26[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_10 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_10 "L"),
};
const Entry mifasBlock27[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11 "L"),
};
// Part 7 with pattern 3, ten blocks after the same case without an OEM... block 28 keeps 97412,
// the number block 12 has.
const Entry mifasBlock28[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 "L"),
};
const Entry mifasBlock29[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 "L"),
};
const Entry mifasBlock30[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 "L"),
};
// Part 12 with pattern 2; its pattern 3 case is block 29.
const Entry mifasBlock31[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 "L"),
};
const Entry mifasBlock32[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 "L"),
};
const Entry mifasBlock33[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11 "L"),
};
const Entry mifasBlock34[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 "L"),
};
// Taken's forms, blocks 35 to 50, in the order of the Liros ones: a Taken block is the Liros block
// plus 16. Its strings also occur in Basas, where another serial pattern applies.
const Entry mifasBlock35[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_1 "T"),
};
const Entry mifasBlock36[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2 "T"),
};
const Entry mifasBlock37[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3 "T"),
};
const Entry mifasBlock38[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9 "T"),
};
const Entry mifasBlock39[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 "T"),
};
const Entry mifasBlock40[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 "T"),
};
// The Taken form of the 1920 GB model, with the ConfigID 97404 that blocks 4 and 25 write.
const Entry mifasBlock41[] = {
    exact("VAXEL VMFC1920ASD3AT"),
};
const Entry mifasBlock42[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_10 "T"),
};
const Entry mifasBlock43[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11 "T"),
};
// Part 7 with pattern 3. Block 39 has the same string with pattern 2.
const Entry mifasBlock44[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 "T"),
};
const Entry mifasBlock45[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 "T"),
};
const Entry mifasBlock46[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 "T"),
};
const Entry mifasBlock47[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 "T"),
};
const Entry mifasBlock48[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 "T"),
};
const Entry mifasBlock49[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11 "T"),
};
const Entry mifasBlock50[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 "T"),
};
// Gisor's forms, blocks 51 to 68, add the form, the capacity and optionally " ISE" to the part
// number. The text starts with a blank inside the literal, without which the part number and
// "2.5IN" would run together.
const Entry mifasBlock51[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_1 " 2.5IN 240GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_1 " 2.5IN 240GB"),
};
// The form is part of the text and changes with the part: part 2 is "M.2 2280", part 1 "2.5IN". It
// is not written to the record, where the form factor is null.
const Entry mifasBlock52[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2 " M.2 2280 480GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2 " M.2 2280 480GB"),
};
const Entry mifasBlock53[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3 " 2.5IN 960GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3 " 2.5IN 960GB"),
};
const Entry mifasBlock54[] = {
    exact("VAXEL VMFD1600ASD3A 2.5IN 1600GB ISE"),
    exact("VAXEL VMFD1600ASD3A 2.5IN 1600GB"),
};
const Entry mifasBlock55[] = {
    exact("VAXEL VMFC7680ASD3A 2.5IN 7680GB ISE"),
    exact("VAXEL VMFC7680ASD3A 2.5IN 7680GB"),
};
// Part 9 is the 120 GB model, as its label shows; the label is the one place in this list where
// the capacity behind a part macro can be read.
const Entry mifasBlock56[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9 " 2.5IN 120GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9 " 2.5IN 120GB"),
};
const Entry mifasBlock57[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 " 2.5IN 240GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 " 2.5IN 240GB"),
};
const Entry mifasBlock58[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 " M.2 2280 480GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 " M.2 2280 480GB"),
};
const Entry mifasBlock59[] = {
    exact("VAXEL VMFD3200ASD3A 2.5IN 3200GB ISE"),
    exact("VAXEL VMFD3200ASD3A 2.5IN 3200GB"),
};
const Entry mifasBlock60[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_10 " M.2 2280 800GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_10 " M.2 2280 800GB"),
};
const Entry mifasBlock61[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11 " 2.5IN 960GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11 " 2.5IN 960GB"),
};
// The second of the two Gisor blocks for part 7: the same two strings as in block 57, under
// pattern 3.
const Entry mifasBlock62[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 " 2.5IN 240GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 " 2.5IN 240GB"),
};
const Entry mifasBlock63[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 " M.2 2280 160GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 " M.2 2280 160GB"),
};
const Entry mifasBlock64[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 " 2.5IN 320GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 " 2.5IN 320GB"),
};
// Part 12 with pattern 2, the same strings as block 63 with pattern 3.
const Entry mifasBlock65[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 " M.2 2280 160GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 " M.2 2280 160GB"),
};
const Entry mifasBlock66[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 " M.2 2280 480GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 " M.2 2280 480GB"),
};
const Entry mifasBlock67[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11 " 2.5IN 960GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11 " 2.5IN 960GB"),
};
const Entry mifasBlock68[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 " 2.5IN 320GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 " 2.5IN 320GB"),
};
// The second column is the serial pattern, and both it and an entry must fit. Example: part 8 with
// "T" and a serial number whose 16th character is B is passed over in block 40, which wants G to
// L, and found in block 48, giving Taken and 97416.
const Block mifasBlocks[] = {
    {list(mifasBlock1), mifasPattern1, {series_texts::dudulSeries, nullptr, "97401", Flag::lsi, nullptr}},
    {list(mifasBlock2), mifasPattern1, {series_texts::dudulSeries, nullptr, "97402", Flag::lsi, nullptr}},
    {list(mifasBlock3), mifasPattern1, {series_texts::dudulSeries, nullptr, "97403", Flag::lsi, nullptr}},
    {list(mifasBlock4), mifasPattern1, {series_texts::dudulSeries, nullptr, "97404", Flag::lsi, nullptr}},
    {list(mifasBlock5), mifasPattern1, {series_texts::dudulSeries, nullptr, "97405", Flag::lsi, nullptr}},
    {list(mifasBlock6), mifasPattern1, {series_texts::dudulSeries, nullptr, "97406", Flag::lsi, nullptr}},
    {list(mifasBlock7), mifasPattern2, {series_texts::dudulSeries, nullptr, "97407", Flag::lsi, nullptr}},
    {list(mifasBlock8), mifasPattern3, {series_texts::dudulSeries, nullptr, "97408", Flag::lsi, nullptr}},
    {list(mifasBlock9), mifasPattern1, {series_texts::dudulSeries, nullptr, "97409", Flag::lsi, nullptr}},
    {list(mifasBlock10), mifasPattern1, {series_texts::dudulSeries, nullptr, "97410", Flag::lsi, nullptr}},
    {list(mifasBlock11), mifasPattern3, {series_texts::dudulSeries, nullptr, "97411", Flag::lsi, nullptr}},
    {list(mifasBlock12), mifasPattern3, {series_texts::dudulSeries, nullptr, "97412", Flag::lsi, nullptr}},
    {list(mifasBlock13), mifasPattern3, {series_texts::dudulSeries, nullptr, "97413", Flag::lsi, nullptr}},
    {list(mifasBlock14), mifasPattern3, {series_texts::dudulSeries, nullptr, "97414", Flag::lsi, nullptr}},
    {list(mifasBlock15), mifasPattern2, {series_texts::dudulSeries, nullptr, "97415", Flag::lsi, nullptr}},
    {list(mifasBlock16), mifasPattern2, {series_texts::dudulSeries, nullptr, "97416", Flag::lsi, nullptr}},
    {list(mifasBlock17), mifasPattern2, {series_texts::dudulSeries, nullptr, "97417", Flag::lsi, nullptr}},
    {list(mifasBlock18), mifasPattern2, {series_texts::dudulSeries, nullptr, "97418", Flag::lsi, nullptr}},
    {list(mifasBlock19), mifasPattern1, {series_texts::dudulSeries, &oems::Liros, "97401", Flag::lsi, nullptr}},
    {list(mifasBlock20), mifasPattern1, {series_texts::dudulSeries, &oems::Liros, "97402", Flag::lsi, nullptr}},
    {list(mifasBlock21), mifasPattern1, {series_texts::dudulSeries, &oems::Liros, "97403", Flag::lsi, nullptr}},
    {list(mifasBlock22), mifasPattern1, {series_texts::dudulSeries, &oems::Liros, "97409", Flag::lsi, nullptr}},
    {list(mifasBlock23), mifasPattern2, {series_texts::dudulSeries, &oems::Liros, "97407", Flag::lsi, nullptr}},
    {list(mifasBlock24), mifasPattern3, {series_texts::dudulSeries, &oems::Liros, "97408", Flag::lsi, nullptr}},
    {list(mifasBlock25), mifasPattern1, {series_texts::dudulSeries, &oems::Liros, "97404", Flag::lsi, nullptr}},
    {list(mifasBlock26), mifasPattern1, {series_texts::dudulSeries, &oems::Liros, "97410", Flag::lsi, nullptr}},
    {list(mifasBlock27), mifasPattern3, {series_texts::dudulSeries, &oems::Liros, "97411", Flag::lsi, nullptr}},
    {list(mifasBlock28), mifasPattern3, {series_texts::dudulSeries, &oems::Liros, "97412", Flag::lsi, nullptr}},
    {list(mifasBlock29), mifasPattern3, {series_texts::dudulSeries, &oems::Liros, "97413", Flag::lsi, nullptr}},
    {list(mifasBlock30), mifasPattern3, {series_texts::dudulSeries, &oems::Liros, "97414", Flag::lsi, nullptr}},
    {list(mifasBlock31), mifasPattern2, {series_texts::dudulSeries, &oems::Liros, "97415", Flag::lsi, nullptr}},
    {list(mifasBlock32), mifasPattern2, {series_texts::dudulSeries, &oems::Liros, "97416", Flag::lsi, nullptr}},
    {list(mifasBlock33), mifasPattern2, {series_texts::dudulSeries, &oems::Liros, "97417", Flag::lsi, nullptr}},
    {list(mifasBlock34), mifasPattern2, {series_texts::dudulSeries, &oems::Liros, "97418", Flag::lsi, nullptr}},
    {list(mifasBlock35), mifasPattern1, {series_texts::dudulSeries, &oems::Taken, "97401", Flag::lsi, nullptr}},
    {list(mifasBlock36), mifasPattern1, {series_texts::dudulSeries, &oems::Taken, "97402", Flag::lsi, nullptr}},
    {list(mifasBlock37), mifasPattern1, {series_texts::dudulSeries, &oems::Taken, "97403", Flag::lsi, nullptr}},
    {list(mifasBlock38), mifasPattern1, {series_texts::dudulSeries, &oems::Taken, "97409", Flag::lsi, nullptr}},
    {list(mifasBlock39), mifasPattern2, {series_texts::dudulSeries, &oems::Taken, "97407", Flag::lsi, nullptr}},
    {list(mifasBlock40), mifasPattern3, {series_texts::dudulSeries, &oems::Taken, "97408", Flag::lsi, nullptr}},
    {list(mifasBlock41), mifasPattern1, {series_texts::dudulSeries, &oems::Taken, "97404", Flag::lsi, nullptr}},
    {list(mifasBlock42), mifasPattern1, {series_texts::dudulSeries, &oems::Taken, "97410", Flag::lsi, nullptr}},
    {list(mifasBlock43), mifasPattern3, {series_texts::dudulSeries, &oems::Taken, "97411", Flag::lsi, nullptr}},
    {list(mifasBlock44), mifasPattern3, {series_texts::dudulSeries, &oems::Taken, "97412", Flag::lsi, nullptr}},
    {list(mifasBlock45), mifasPattern3, {series_texts::dudulSeries, &oems::Taken, "97413", Flag::lsi, nullptr}},
    {list(mifasBlock46), mifasPattern3, {series_texts::dudulSeries, &oems::Taken, "97414", Flag::lsi, nullptr}},
    {list(mifasBlock47), mifasPattern2, {series_texts::dudulSeries, &oems::Taken, "97415", Flag::lsi, nullptr}},
    {list(mifasBlock48), mifasPattern2, {series_texts::dudulSeries, &oems::Taken, "97416", Flag::lsi, nullptr}},
    {list(mifasBlock49), mifasPattern2, {series_texts::dudulSeries, &oems::Taken, "97417", Flag::lsi, nullptr}},
    {list(mifasBlock50), mifasPattern2, {series_texts::dudulSeries, &oems::Taken, "97418", Flag::lsi, nullptr}},
    {list(mifasBlock51), mifasPattern1, {series_texts::dudulSeries, &oems::Gisor, "97401", Flag::lsi, nullptr}},
    {list(mifasBlock52), mifasPattern1, {series_texts::dudulSeries, &oems::Gisor, "97402", Flag::lsi, nullptr}},
    {list(mifasBlock53), mifasPattern1, {series_texts::dudulSeries, &oems::Gisor, "97403", Flag::lsi, nullptr}},
    {list(mifasBlock54), mifasPattern1, {series_texts::dudulSeries, &oems::Gisor, "97419", Flag::lsi, nullptr}},
    {list(mifasBlock55), mifasPattern1, {series_texts::dudulSeries, &oems::Gisor, "97406", Flag::lsi, nullptr}},
    {list(mifasBlock56), mifasPattern1, {series_texts::dudulSeries, &oems::Gisor, "97409", Flag::lsi, nullptr}},
    {list(mifasBlock57), mifasPattern2, {series_texts::dudulSeries, &oems::Gisor, "97407", Flag::lsi, nullptr}},
    {list(mifasBlock58), mifasPattern3, {series_texts::dudulSeries, &oems::Gisor, "97408", Flag::lsi, nullptr}},
    {list(mifasBlock59), mifasPattern1, {series_texts::dudulSeries, &oems::Gisor, "97404", Flag::lsi, nullptr}},
    {list(mifasBlock60), mifasPattern1, {series_texts::dudulSeries, &oems::Gisor, "97410", Flag::lsi, nullptr}},
    {list(mifasBlock61), mifasPattern3, {series_texts::dudulSeries, &oems::Gisor, "97411", Flag::lsi, nullptr}},
    {list(mifasBlock62), mifasPattern3, {series_texts::dudulSeries, &oems::Gisor, "97412", Flag::lsi, nullptr}},
    {list(mifasBlock63), mifasPattern3, {series_texts::dudulSeries, &oems::Gisor, "97413", Flag::lsi, nullptr}},
    {list(mifasBlock64), mifasPattern3, {series_texts::dudulSeries, &oems::Gisor, "97414", Flag::lsi, nullptr}},
    {list(mifasBlock65), mifasPattern2, {series_texts::dudulSeries, &oems::Gisor, "97415", Flag::lsi, nullptr}},
    {list(mifasBlock66), mifasPattern2, {series_texts::dudulSeries, &oems::Gisor, "97416", Flag::lsi, nullptr}},
    {list(mifasBlock67), mifasPattern2, {series_texts::dudulSeries, &oems::Gisor, "97417", Flag::lsi, nullptr}},
    {list(mifasBlock68), mifasPattern2, {series_texts::dudulSeries, &oems::Gisor, "97418", Flag::lsi, nullptr}},
};
// Basas lists some of the same model strings. Its pattern wants R, Q, Y or X as the fourth
// character of the serial number where Mifas wants S, T or U, so one drive cannot fit both.
const Detector detectorMifas = {&products::Mifas, &protocols::ATA, list(mifasBlocks)};

// Call 79: bare part numbers; the same numbers after "VAXEL " are Tibin's model numbers.
const Entry dikikEntries[] = {
#define MORV_VAXEL_BARE(partNumber) exact(partNumber),
    MORV_VAXEL_DIKIK_PART_NUMBERS(MORV_VAXEL_BARE)
#undef MORV_VAXEL_BARE
};
// MORV_VAXEL_DIKIK_PART_NUMBERS applies the macro it is given to each part number, and the comma
// inside MORV_VAXEL_BARE ends each entry. The helper macro is undefined right after the list, so
// the name does not reach the rest of the file.
const Block dikikBlocks[] = {
    {list(dikikEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, &form_factor::M_2}},
};
// Exact comparison keeps this product apart from Tibin: a bare number matches here, and the same
// number after "VAXEL " matches there.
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
// The SED1 form and the engineering names have the same record as the plain models, so neither
// encryption nor sample status can be told from the result.
const Block muvusBlocks[] = {
    {list(muvusEntries), nullptr, {muvusSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// The code is "MV", next to Mupus's "MS", Mukik's "MK" and Mifas's "MF".
const Detector detectorMuvus = {&products::Muvus, &protocols::ATA, list(muvusBlocks)};

// Call 86: the Gisor blocks hold the long forms of the Generic models and write their ConfigIDs.
const Entry retalBlock1[] = {
    exact("VAXEL VRT0240AMC3A1"),
};
// 480 and 960 GB are one configuration, so they share a block and a ConfigID. Here the ConfigID
// does not tell the capacity.
const Entry retalBlock2[] = {
    exact("VAXEL VRT0480AMC3A1"),
    exact("VAXEL VRT0960AMC3A1"),
};
// The long form adds the form, the size, the capacity and "SED" to block 1's number. The Generic
// string does not mention encryption although it has the same ConfigID.
const Entry retalBlock3[] = {
    exact("VAXEL VRT0240AMC3A1 M.2 2280 240GB SED"),
};
// The long forms of block 2's two models, sharing a ConfigID in the same way.
const Entry retalBlock4[] = {
    exact("VAXEL VRT0480AMC3A1 M.2 2280 480GB SED"),
    exact("VAXEL VRT0960AMC3A1 M.2 2280 960GB SED"),
};
// Example: "VAXEL VRT0960AMC3A1 M.2 2280 960GB SED" is found in block 4, Gisor with 61208; the
// same number without the text is Generic with 61208 through block 2.
const Block retalBlocks[] = {
    {list(retalBlock1), nullptr, {series_texts::genericFamily, &oems::Generic, "61207", Flag::lsi, nullptr}},
    {list(retalBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, "61208", Flag::lsi, nullptr}},
    {list(retalBlock3), nullptr, {series_texts::genericFamily, &oems::Gisor, "61207", Flag::lsi, nullptr}},
    {list(retalBlock4), nullptr, {series_texts::genericFamily, &oems::Gisor, "61208", Flag::lsi, nullptr}},
};
// The strings name M.2 2280, but the record leaves the form factor null.
const Detector detectorRetal = {&products::Retal, &protocols::ATA, list(retalBlocks)};

// Call 88: model prefixes around a firmware prefix, tested in this order.
const Entry bofanBlock1[] = {
    modelPrefix("VAXEL VBO0256AMC2A1"),
    modelPrefix("VAXEL VBO0512AMC2A1"),
};
// Block 2: a two-letter firmware prefix: no OEM.
const Entry bofanBlock2[] = {
    firmwarePrefix("QF"),
};
// Generation 3 goes with the third Nakol text, generation 2 in block 1 with the first. These are
// prefixes with the maker's word, so text after the revision is allowed.
const Entry bofanBlock3[] = {
    modelPrefix("VAXEL VBO0256AMC3A1"),
    modelPrefix("VAXEL VBO0512AMC3A1"),
};
// A drive of block 3 is tested on its firmware before its model prefix. Blocks 2 and 3 write
// different series texts, so their order matters for a generation 3 drive whose firmware begins
// with "QF".
const Block bofanBlocks[] = {
    {list(bofanBlock1), nullptr, {series_texts::nakolFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(bofanBlock2), nullptr, {series_texts::nakolFirstSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(bofanBlock3), nullptr, {series_texts::nakolThirdSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// Block 2 asks nothing about the model number, which makes it by far the broadest test here. How
// far it reaches depends on what is ruled out before this detector is called.
const Detector detectorBofan = {&products::Bofan, &protocols::ATA, list(bofanBlocks)};

// Call 89: one model number per rule, each with its own ConfigID.
const Entry nevunBlock1[] = {
    exact("VAXEL VNE0240ASC1A1"),
};
// The line has four capacities, 240, 480, 1920 and 120 GB, in this order.
const Entry nevunBlock2[] = {
    exact("VAXEL VNE0480ASC1A1"),
};
const Entry nevunBlock3[] = {
    exact("VAXEL VNE1920ASC1A1"),
};
const Entry nevunBlock4[] = {
    exact("VAXEL VNE0120ASC1A1"),
};
// One form factor, so the code "N2E5" is constant and the capacity makes the difference:
// VNE0120ASC1A1 gives "N2E5_120".
const Block nevunBlocks[] = {
    {list(nevunBlock1), nullptr, {nevunSeries, &oems::Generic, "N2E5_240", Flag::none, &form_factor::_2_5}},
    {list(nevunBlock2), nullptr, {nevunSeries, &oems::Generic, "N2E5_480", Flag::none, &form_factor::_2_5}},
    {list(nevunBlock3), nullptr, {nevunSeries, &oems::Generic, "N2E5_1920", Flag::none, &form_factor::_2_5}},
    {list(nevunBlock4), nullptr, {nevunSeries, &oems::Generic, "N2E5_120", Flag::none, &form_factor::_2_5}},
};
// The rows are Generic. No OEM letter is known for the code "NE".
const Detector detectorNevun = {&products::Nevun, &protocols::ATA, list(nevunBlocks)};

// Call 90: five series; customer forms are a part number, seven blanks and the customer's part number.
// Block 1: the part numbers with and without the maker's name.
const Entry vozikBlock1[] = {
    exact("VAXEL VVZ0120ASD1A1"),
    exact("VVZ0120ASD1A1"),
    exact("VAXEL VVZ0240ASD1A1"),
    exact("VVZ0240ASD1A1"),
    exact("VAXEL VVZ0480ASD1A1"),
    exact("VVZ0480ASD1A1"),
    exact("VAXEL VVZ0960ASD1A1"),
    exact("VVZ0960ASD1A1"),
};
// The customer's number repeats the capacity after "TK" and ends in a running number, 100 to 105.
// Part number, seven blanks and 18 characters make a field of 39.
const Entry vozikBlock2[] = {
    exact("VVZ0120ASD2A1T       TK0120S25000000100"),
    exact("VVZ0240ASD2A1T       TK0240S25000000101"),
    exact("VVZ0480ASD2A1T       TK0480S25000000102"),
    exact("VVZ0960ASD2A1T       TK0960S25000000103"),
    exact("VVZ1920ASD2A1T       TK1920S25000000104"),
    exact("VVZ3840ASD2A1T       TK3840S25000000105"),
};
// Ninul's drives of revision B1 with "U". The bare spelling is listed for the capacities up to 960
// GB, the named one up to 3840 GB.
const Entry vozikBlock3[] = {
    exact("VAXEL VVZ0120ASD2B1U"),
    exact("VAXEL VVZ0240ASD2B1U"),
    exact("VAXEL VVZ0480ASD2B1U"),
    exact("VAXEL VVZ0960ASD2B1U"),
    exact("VAXEL VVZ1920ASD2B1U"),
    exact("VAXEL VVZ3840ASD2B1U"),
    exact("VVZ0120ASD2B1U"),
    exact("VVZ0240ASD2B1U"),
    exact("VVZ0480ASD2B1U"),
    exact("VVZ0960ASD2B1U"),
};
// Generic drives of the second series have revision C1; A1 and B1 are the OEMs' revisions in this
// series.
const Entry vozikBlock4[] = {
    exact("VAXEL VVZ0120ASD2C1"),
    exact("VAXEL VVZ0240ASD2C1"),
    exact("VAXEL VVZ0480ASD2C1"),
    exact("VAXEL VVZ0960ASD2C1"),
    exact("VAXEL VVZ1920ASD2C1"),
    exact("VAXEL VVZ3840ASD2C1"),
};
// One part number with "L" and five numbers of Liros's own, which run from LV240100 to LV240104
// and do not show the capacity.
const Entry vozikBlock5[] = {
    exact("VAXEL VVZ0480ASD2A1L"),
    exact("LV240100SATAZ"),
    exact("LV240101SATAZ"),
    exact("LV240102SATAZ"),
    exact("LV240103SATAZ"),
    exact("LV240104SATAZ"),
};
// Six capacities, each with and without the maker's word, marked "G".
const Entry vozikBlock6[] = {
    exact("VAXEL VVZ0120ASD2A1G"),
    exact("VVZ0120ASD2A1G"),
    exact("VAXEL VVZ0240ASD2A1G"),
    exact("VVZ0240ASD2A1G"),
    exact("VAXEL VVZ0480ASD2A1G"),
    exact("VVZ0480ASD2A1G"),
    exact("VAXEL VVZ0960ASD2A1G"),
    exact("VVZ0960ASD2A1G"),
    exact("VAXEL VVZ1920ASD2A1G"),
    exact("VVZ1920ASD2A1G"),
    exact("VAXEL VVZ3840ASD2A1G"),
    exact("VVZ3840ASD2A1G"),
};
// The same twelve strings with Mever's "M". Blocks 6 and 7 mirror each other line by line.
const Entry vozikBlock7[] = {
    exact("VAXEL VVZ0120ASD2A1M"),
    exact("VVZ0120ASD2A1M"),
    exact("VAXEL VVZ0240ASD2A1M"),
    exact("VVZ0240ASD2A1M"),
    exact("VAXEL VVZ0480ASD2A1M"),
    exact("VVZ0480ASD2A1M"),
    exact("VAXEL VVZ0960ASD2A1M"),
    exact("VVZ0960ASD2A1M"),
    exact("VAXEL VVZ1920ASD2A1M"),
    exact("VVZ1920ASD2A1M"),
    exact("VAXEL VVZ3840ASD2A1M"),
    exact("VVZ3840ASD2A1M"),
};
// The generation digit 3 leads to the third series text, which has blocks for Liros and Taken.
const Entry vozikBlock8[] = {
    exact("VAXEL VVZ0240ASD3A1L"),
    exact("VAXEL VVZ0480ASD3A1L"),
    exact("VAXEL VVZ0960ASD3A1L"),
    exact("VAXEL VVZ1920ASD3A1L"),
    exact("VAXEL VVZ3840ASD3A1L"),
};
// Taken's list goes one capacity further than Liros's, to 7680 GB.
const Entry vozikBlock9[] = {
    exact("VAXEL VVZ0240ASD3A1T"),
    exact("VAXEL VVZ0480ASD3A1T"),
    exact("VAXEL VVZ0960ASD3A1T"),
    exact("VAXEL VVZ1920ASD3A1T"),
    exact("VAXEL VVZ3840ASD3A1T"),
    exact("VAXEL VVZ7680ASD3A1T"),
};
// Block 10: one customer string also cut to the first 15 characters of its customer part number.
const Entry vozikBlock10[] = {
    exact("VAXEL VVZ0240ASD4A1T"),
    exact("VAXEL VVZ0480ASD4A1T"),
    exact("VAXEL VVZ0960ASD4A1T"),
    exact("VAXEL VVZ1920ASD4A1T"),
    exact("VAXEL VVZ3840ASD4A1T"),
    exact("VAXEL VVZ7680ASD4A1T"),
    exact("VVZ0240ASD4B1T       TK0240S25000000400"),
    exact("VVZ0480ASD4B1T       TK0480S25000000401"),
    exact("VVZ0960ASD4B1T       TK0960S25000000402"),
    exact("VVZ1920ASD4B1T       TK1920S25000000403"),
    exact("VVZ3840ASD4B1T       TK3840S25000000404"),
    exact("VVZ7680ASD4B1T       TK7680S25000000405"),
    exact("VVZ0240ASD4B2T       TK0240S25000000406"),
    exact("VVZ0480ASD4B2T       TK0480S25000000407"),
    exact("VVZ0960ASD4B2T       TK0960S25000000408"),
    exact("VVZ1920ASD4B2T       TK1920S25000000409"),
    exact("VVZ3840ASD4B2T       TK3840S25000000410"),
    exact("VVZ7680ASD4B2T       TK7680S25000000411"),
    exact("VVZ0240ASD4C1T       TK0240S25000000412"),
    exact("VVZ0480ASD4C1T       TK0480S25000000413"),
    exact("VVZ0960ASD4C1T       TK0960S25000000414"),
    exact("VVZ1920ASD4C1T       TK1920S25000000415"),
    exact("VVZ0240ASD4B1T       TK0240S25000000"),
};
// The M.2 drives have the form letter M and the capacities 128 to 2048 GB, doubling. Ninul's B1
// drives are listed with the maker's word, the A1 ones in both spellings.
const Entry vozikBlock11[] = {
    exact("VAXEL VVZ0128AMD4A1U"),
    exact("VAXEL VVZ0256AMD4A1U"),
    exact("VAXEL VVZ0512AMD4A1U"),
    exact("VAXEL VVZ1024AMD4A1U"),
    exact("VAXEL VVZ2048AMD4A1U"),
    exact("VAXEL VVZ0128AMD4B1U"),
    exact("VAXEL VVZ0256AMD4B1U"),
    exact("VAXEL VVZ0512AMD4B1U"),
    exact("VAXEL VVZ1024AMD4B1U"),
    exact("VAXEL VVZ2048AMD4B1U"),
    exact("VVZ0128AMD4A1U"),
    exact("VVZ0256AMD4A1U"),
    exact("VVZ0512AMD4A1U"),
    exact("VVZ1024AMD4A1U"),
    exact("VVZ2048AMD4A1U"),
};
// Block 12: line and sample identities with the line's own drives.
const Entry vozikBlock12[] = {
    exact("VAXEL ORA VEL"),
    exact("VAXEL ORAVEL"),
    exact("VAXEL ORA VEL BOOTLOADER"),
    exact("VAXEL ORAVEL BOOTLOADER"),
    exact("VAXEL VVZ0240ASD4C1"),
    exact("VAXEL VVZ0480ASD4C1"),
    exact("VAXEL VVZ0960ASD4C1"),
    exact("VAXEL VVZ1920ASD4C1"),
    exact("VAXEL VVZ3840ASD4C1"),
    exact("VAXEL VVZ7680ASD4C1"),
    exact("VAXEL SHORT1_VVZ0960ASD4C1"),
    exact("VAXEL SHORT2_VVZ1920ASD4C1"),
    exact("VAXEL SHORTA01_VVZ0960ASD4C1"),
    exact("VAXEL SHORTB02_VVZ3840ASD4C1"),
    exact("VAXEL MULEA01_VVZ0960ASD4C1"),
    exact("VAXEL MULEC03_VVZ7680ASD4C1"),
};
// Ten part numbers and eight of Liros's own numbers. The latter end in "NVMEM", yet they are found
// by an ATA detector like the rest, since the protocol belongs to the detector and not to the
// string.
const Entry vozikBlock13[] = {
    exact("VAXEL VVZ0128AMD4A1L"),
    exact("VAXEL VVZ0256AMD4A1L"),
    exact("VAXEL VVZ0512AMD4A1L"),
    exact("VAXEL VVZ1024AMD4A1L"),
    exact("VAXEL VVZ2048AMD4A1L"),
    exact("VAXEL VVZ0128AMD4B1L"),
    exact("VAXEL VVZ0256AMD4B1L"),
    exact("VAXEL VVZ0512AMD4B1L"),
    exact("VAXEL VVZ1024AMD4B1L"),
    exact("VAXEL VVZ2048AMD4B1L"),
    exact("LV410200NVMEM"),
    exact("LV410201NVMEM"),
    exact("LV410202NVMEM"),
    exact("LV410203NVMEM"),
    exact("LV410204NVMEM"),
    exact("LV410205NVMEM"),
    exact("LV410206NVMEM"),
    exact("LV410207NVMEM"),
};
// The A1 numbers come in six capacities and both spellings; B1, B2, C1 and C2 come bare in four.
// 12 and 16 give 28 entries.
const Entry vozikBlock14[] = {
    exact("VAXEL VVZ0128AMD4A1G"),
    exact("VVZ0128AMD4A1G"),
    exact("VAXEL VVZ0256AMD4A1G"),
    exact("VVZ0256AMD4A1G"),
    exact("VAXEL VVZ0512AMD4A1G"),
    exact("VVZ0512AMD4A1G"),
    exact("VAXEL VVZ1024AMD4A1G"),
    exact("VVZ1024AMD4A1G"),
    exact("VAXEL VVZ2048AMD4A1G"),
    exact("VVZ2048AMD4A1G"),
    exact("VAXEL VVZ4096AMD4A1G"),
    exact("VVZ4096AMD4A1G"),
    exact("VVZ0128AMD4B1G"),
    exact("VVZ0256AMD4B1G"),
    exact("VVZ0512AMD4B1G"),
    exact("VVZ1024AMD4B1G"),
    exact("VVZ0128AMD4B2G"),
    exact("VVZ0256AMD4B2G"),
    exact("VVZ0512AMD4B2G"),
    exact("VVZ1024AMD4B2G"),
    exact("VVZ0128AMD4C1G"),
    exact("VVZ0256AMD4C1G"),
    exact("VVZ0512AMD4C1G"),
    exact("VVZ1024AMD4C1G"),
    exact("VVZ0128AMD4C2G"),
    exact("VVZ0256AMD4C2G"),
    exact("VVZ0512AMD4C2G"),
    exact("VVZ1024AMD4C2G"),
};
// Mever's drives of the fourth series are 2.5-inch, unlike Gisor's block before it, which is M.2.
const Entry vozikBlock15[] = {
    exact("VAXEL VVZ0240ASD4A1M"),
    exact("VVZ0240ASD4A1M"),
    exact("VAXEL VVZ0480ASD4A1M"),
    exact("VVZ0480ASD4A1M"),
    exact("VAXEL VVZ0960ASD4A1M"),
    exact("VVZ0960ASD4A1M"),
    exact("VAXEL VVZ1920ASD4A1M"),
    exact("VVZ1920ASD4A1M"),
    exact("VAXEL VVZ3840ASD4A1M"),
    exact("VVZ3840ASD4A1M"),
    exact("VAXEL VVZ7680ASD4A1M"),
    exact("VVZ7680ASD4A1M"),
};
// The fifth series, generation digit 5, has M.2 drives for Generic alone.
const Entry vozikBlock16[] = {
    exact("VAXEL VVZ0256AMD5A1"),
    exact("VAXEL VVZ0512AMD5A1"),
    exact("VAXEL VVZ1024AMD5A1"),
    exact("VAXEL VVZ2048AMD5A1"),
};
// The generation digit chooses the text, the suffix the OEM and the form letter the form factor.
// Example: "VVZ1024AMD4B2G" has 4, G and M: block 14, vozikSeries4, Gisor, M_2. Rows 1 and 3 leave
// the form factor null. _2_5in is a different constant from the _2_5 of other lines.
const Block vozikBlocks[] = {
    {list(vozikBlock1), nullptr, {vozikSeries1, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vozikBlock2), nullptr, {vozikSeries2, &oems::Taken, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(vozikBlock3), nullptr, {vozikSeries2, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(vozikBlock4), nullptr, {vozikSeries2, &oems::Generic, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(vozikBlock5), nullptr, {vozikSeries2, &oems::Liros, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(vozikBlock6), nullptr, {vozikSeries2, &oems::Gisor, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(vozikBlock7), nullptr, {vozikSeries2, &oems::Mever, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(vozikBlock8), nullptr, {vozikSeries3, &oems::Liros, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(vozikBlock9), nullptr, {vozikSeries3, &oems::Taken, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(vozikBlock10), nullptr, {vozikSeries4, &oems::Taken, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(vozikBlock11), nullptr, {vozikSeries4, &oems::Ninul, nullptr, Flag::none, &form_factor::M2}},
    {list(vozikBlock12), nullptr, {vozikSeries4, &oems::Generic, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(vozikBlock13), nullptr, {vozikSeries4, &oems::Liros, nullptr, Flag::none, &form_factor::M_2}},
    {list(vozikBlock14), nullptr, {vozikSeries4, &oems::Gisor, nullptr, Flag::none, &form_factor::M_2}},
    {list(vozikBlock15), nullptr, {vozikSeries4, &oems::Mever, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(vozikBlock16), nullptr, {vozikSeries5, &oems::Generic, nullptr, Flag::none, &form_factor::M_2}},
};
// The customer strings are matched down to the blank, and the cut one in block 10 has its own
// entry because an exact comparison with the full string would fail.
const Detector detectorVozik = {&products::Vozik, &protocols::ATA, list(vozikBlocks)};

// Call 91.
const Entry sovikEntries[] = {
    exact("VAXEL VSV0960ASD3A1"),
    exact("VAXEL TELMARIDGE"),
    exact("VAXEL TELMARIDGE BOOTLOADER"),
};
// One model number and two engineering names, with the series text that Laror and Tazir write too.
const Block sovikBlocks[] = {
    {list(sovikEntries), nullptr, {series_texts::sovikSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// The quirk table names this product exactly, with ataDownloadForFutureUse. Laror shares the text
// and has the same quirk through a row of its own; Tazir has none there.
const Detector detectorSovik = {&products::Sovik, &protocols::ATA, list(sovikBlocks)};

// Call 92: the line's own and engineering drives, Liros's numbers, Gisor's part numbers.
const Entry dapulBlock1[] = {
    exact("VAXEL VDP0120ASC2A1"),
    exact("VAXEL VDP0240ASC2A1"),
    exact("VAXEL VDP0480ASC2A1"),
    exact("VAXEL VDP0960ASC2A1"),
    exact("VAXEL VDP0120ASC2B1"),
    exact("VAXEL VDP0240ASC2B1"),
    exact("VAXEL VDP0480ASC2B1"),
    exact("VAXEL VDP0960ASC2B1"),
    exact("VAXEL MERIN HOLT"),
    exact("VAXEL MERIN HOLT BOOTLOADER"),
};
// Liros's own numbers: "LD", the capacity and "SATAQ". They lack the maker's word and the line
// code "DP", so they have to be listed here to be tied to the line.
const Entry dapulBlock2[] = {
    exact("LD0240SATAQ"),
    exact("LD0480SATAQ"),
    exact("LD0960SATAQ"),
};
// Block 3: rule 1 part numbers with Gisor's letter, bare and with the maker's name.
const Entry dapulBlock3[] = {
    exact("VDP0240ASC2A1G"),
    exact("VAXEL VDP0240ASC2A1G"),
    exact("VDP0480ASC2A1G"),
    exact("VAXEL VDP0480ASC2A1G"),
    exact("VDP0960ASC2A1G"),
    exact("VAXEL VDP0960ASC2A1G"),
};
// Row 1 includes the engineering drives, which therefore count as Generic. In Datur such names
// have a block with a null OEM.
const Block dapulBlocks[] = {
    {list(dapulBlock1), nullptr, {dapulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(dapulBlock2), nullptr, {dapulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(dapulBlock3), nullptr, {dapulSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
};
// The revisions are A1 and B1 for Generic and A1 for Gisor. VDP0120ASC2A1 has no Gisor form.
const Detector detectorDapul = {&products::Dapul, &protocols::ATA, list(dapulBlocks)};

// Call 94: two series of seven variants; rules 1 and 9 also find their variant numbers inside longer strings.
// Block 1: exact entries first, then variant numbers found anywhere in the model.
const Entry daturBlock1[] = {
    exact("VDT0120ASD1A1T"),
    exact("VDT0240ASD1A1T"),
    exact("VDT0480ASD1A1T"),
    exact("VDT0960ASD1A1T"),
    exact("VDT1920ASD1A1T"),
    exact("VDT3840ASD1A1T"),
    exact("VDT7680ASD1A1T"),
    exact("VDT0100ASD1A1T"),
    exact("VDT0200ASD1A1T"),
    exact("VDT0400ASD1A1T"),
    exact("VDT0800ASD1A1T"),
    exact("VDT1600ASD1A1T"),
    exact("VDT3200ASD1A1T"),
    exact("VDT6400ASD1A1T"),
    exact("VDT0150ASD1A1T"),
    exact("VAXEL VDT0120ASD1A1T"),
    modelContains("VDT0120ASD1A1T"),
    modelContains("VDT0240ASD1A1T"),
    modelContains("VDT0480ASD1A1T"),
    modelContains("VDT0960ASD1A1T"),
    modelContains("VDT1920ASD1A1T"),
    modelContains("VDT3840ASD1A1T"),
    modelContains("VDT7680ASD1A1T"),
    modelContains("VDT0100ASD1A1T"),
    modelContains("VDT0200ASD1A1T"),
    modelContains("VDT0400ASD1A1T"),
    modelContains("VDT0800ASD1A1T"),
    modelContains("VDT1600ASD1A1T"),
    modelContains("VDT3200ASD1A1T"),
    modelContains("VDT0240ASD1B1T"),
    modelContains("VDT0480ASD1B1T"),
    modelContains("VDT0960ASD1B1T"),
    modelContains("VDT1920ASD1B1T"),
};
// Ninul's four drives are bare numbers with "U" and are compared whole, unlike Taken's in block 1,
// which may stand inside a longer string.
const Entry daturBlock2[] = {
    exact("VDT0240ASD1A1U"),
    exact("VDT0480ASD1A1U"),
    exact("VDT0960ASD1A1U"),
    exact("VDT1920ASD1A1U"),
};
// Block 3: a variant number, 16 blanks and the customer's part number.
const Entry daturBlock3[] = {
    exact("VDT0480ASD1A1N                204815367"),
};
// The Generic numbers require the maker's word: "VDT0240ASD1A1" alone is not found in this block.
const Entry daturBlock4[] = {
    exact("VAXEL VDT0120ASD1A1"),
    exact("VAXEL VDT0240ASD1A1"),
    exact("VAXEL VDT0480ASD1A1"),
    exact("VAXEL VDT0960ASD1A1"),
    exact("VAXEL VDT1920ASD1A1"),
    exact("VAXEL VDT3840ASD1A1"),
};
// Liros's numbers for the first series end in "SATA" and those of block 13 for the second in
// "SAT2". The ending and the digit before it keep the two series apart.
const Entry daturBlock5[] = {
    exact("LDT240101SATA"),
    exact("LDT480101SATA"),
    exact("LDT960101SATA"),
    exact("LDT192101SATA"),
    exact("LDT384101SATA"),
    exact("LDT768101SATA"),
    exact("LDT12010SATA"),
};
// Gisor's six drives, bare, with "G", from 240 to 7680 GB.
const Entry daturBlock6[] = {
    exact("VDT0240ASD1A1G"),
    exact("VDT0480ASD1A1G"),
    exact("VDT0960ASD1A1G"),
    exact("VDT1920ASD1A1G"),
    exact("VDT3840ASD1A1G"),
    exact("VDT7680ASD1A1G"),
};
// Mever's drives have the maker's word, unlike Gisor's bare ones just above.
const Entry daturBlock7[] = {
    exact("VAXEL VDT0240ASD1A1M"),
    exact("VAXEL VDT0480ASD1A1M"),
    exact("VAXEL VDT0960ASD1A1M"),
    exact("VAXEL VDT1920ASD1A1M"),
    exact("VAXEL VDT3840ASD1A1M"),
};
// Block 8: engineering identities: no OEM, no form factor.
const Entry daturBlock8[] = {
    exact("VAXEL DARVEN FPGA"),
    exact("VAXEL DARVEN BOOTLOADER FPGA"),
    exact("VAXEL DARVEN ROM FPGA"),
    exact("VAXEL DARVEN VEP"),
    exact("VAXEL DARVEN BOOTLOADER VEP"),
    exact("VAXEL DARVEN ROM VEP"),
};
// Block 9: 18 exact entries, the variant numbers found anywhere, then one variant number with and without the maker's name.
const Entry daturBlock9[] = {
    exact("VDT0120ASD2A1T"),
    exact("VDT0240ASD2A1T"),
    exact("VDT0480ASD2A1T"),
    exact("VDT0960ASD2A1T"),
    exact("VDT1920ASD2A1T"),
    exact("VDT3840ASD2A1T"),
    exact("VDT7680ASD2A1T"),
    exact("VDT0100ASD2A1T"),
    exact("VDT0200ASD2A1T"),
    exact("VDT0400ASD2A1T"),
    exact("VDT0800ASD2A1T"),
    exact("VDT1600ASD2A1T"),
    exact("VDT3200ASD2A1T"),
    exact("VDT6400ASD2A1T"),
    exact("VDT0150ASD2A1T"),
    exact("VDT0240ASD2C1T"),
    exact("VDT0480ASD2C1T"),
    exact("VAXEL VDT0120ASD2A1T"),
    modelContains("VDT0120ASD2A1T"),
    modelContains("VDT0240ASD2A1T"),
    modelContains("VDT0480ASD2A1T"),
    modelContains("VDT0960ASD2A1T"),
    modelContains("VDT1920ASD2A1T"),
    modelContains("VDT3840ASD2A1T"),
    modelContains("VDT7680ASD2A1T"),
    modelContains("VDT0100ASD2A1T"),
    modelContains("VDT0200ASD2A1T"),
    modelContains("VDT0400ASD2A1T"),
    modelContains("VDT0800ASD2A1T"),
    modelContains("VDT1600ASD2A1T"),
    modelContains("VDT3200ASD2A1T"),
    modelContains("VDT6400ASD2A1T"),
    modelContains("VDT0150ASD2A1T"),
    modelContains("VDT0240ASD2B1T"),
    modelContains("VDT0480ASD2B1T"),
    exact("VAXEL VDT0960ASD2C1T"),
    exact("VDT0960ASD2C1T"),
};
// Ninul's second-series drives are M.2 by their form letter and come in two families of capacity,
// 128 to 2048 GB and 120 to 960 GB.
const Entry daturBlock10[] = {
    exact("VDT0128AMD2A1U"),
    exact("VDT0256AMD2A1U"),
    exact("VDT0512AMD2A1U"),
    exact("VDT1024AMD2A1U"),
    exact("VDT2048AMD2A1U"),
    exact("VDT0120AMD2A1U"),
    exact("VDT0240AMD2A1U"),
    exact("VDT0480AMD2A1U"),
    exact("VDT0960AMD2A1U"),
};
// Block 11: the variant number of Namul's part-numbered string, alone and with the maker's name.
const Entry daturBlock11[] = {
    exact("VDT0480ASD1A1N"),
    exact("VAXEL VDT0480ASD1A1N"),
};
// Block 12: model numbers, engineering identities and tagged engineering forms.
const Entry daturBlock12[] = {
    exact("VAXEL VDT0120ASD2A1"),
    exact("VAXEL VDT0240ASD2A1"),
    exact("VAXEL VDT0480ASD2A1"),
    exact("VAXEL VDT0960ASD2A1"),
    exact("VAXEL VDT1920ASD2A1"),
    exact("VAXEL VDT3840ASD2A1"),
    exact("VAXEL VDT7680ASD2A1"),
    exact("VAXEL VDT0100ASD2A1"),
    exact("VAXEL VDT0200ASD2A1"),
    exact("VAXEL VDT0400ASD2A1"),
    exact("VAXEL VDT0800ASD2A1"),
    exact("VAXEL VDT1600ASD2A1"),
    exact("VAXEL DARVEN"),
    exact("VAXEL DARVEN ROM"),
    exact("VAXEL DARVEN BOOTLOADER"),
    exact("VAXEL DARVEN MULE"),
    exact("VAXEL ES1_VDT0960ASD2A1"),
    exact("VAXEL QS2_VDT1920ASD2A1"),
};
// The six numbers of the second series. They have 201 where those of block 5 have 101 for the same
// capacity.
const Entry daturBlock13[] = {
    exact("LDT240201SAT2"),
    exact("LDT480201SAT2"),
    exact("LDT960201SAT2"),
    exact("LDT192201SAT2"),
    exact("LDT384201SAT2"),
    exact("LDT768201SAT2"),
};
// Gisor's second-series drives: the numbers of block 6 with the generation digit 2.
const Entry daturBlock14[] = {
    exact("VDT0240ASD2A1G"),
    exact("VDT0480ASD2A1G"),
    exact("VDT0960ASD2A1G"),
    exact("VDT1920ASD2A1G"),
    exact("VDT3840ASD2A1G"),
    exact("VDT7680ASD2A1G"),
};
// Mever's second-series drives, with seven capacities where block 7 has five.
const Entry daturBlock15[] = {
    exact("VAXEL VDT0120ASD2A1M"),
    exact("VAXEL VDT0240ASD2A1M"),
    exact("VAXEL VDT0480ASD2A1M"),
    exact("VAXEL VDT0960ASD2A1M"),
    exact("VAXEL VDT1920ASD2A1M"),
    exact("VAXEL VDT3840ASD2A1M"),
    exact("VAXEL VDT7680ASD2A1M"),
};
// Blocks 1 to 7 are the first series, 8 to 15 the second. Example: "VAXEL VDT0240ASD1A1T" equals
// no exact entry, but block 1 finds VDT0240ASD1A1T inside it and writes Taken. The same number
// with D2 would fall to block 9.
const Block daturBlocks[] = {
    {list(daturBlock1), nullptr, {series_texts::mukikFirstSeries, &oems::Taken, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(daturBlock2), nullptr, {series_texts::mukikFirstSeries, &oems::Ninul, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(daturBlock3), nullptr, {series_texts::mukikFirstSeries, &oems::Namul, nullptr, Flag::none, nullptr}},
    {list(daturBlock4), nullptr, {series_texts::mukikFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(daturBlock5), nullptr, {series_texts::mukikFirstSeries, &oems::Liros, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(daturBlock6), nullptr, {series_texts::mukikFirstSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(daturBlock7), nullptr, {series_texts::mukikFirstSeries, &oems::Mever, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(daturBlock8), nullptr, {series_texts::mukikSecondSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(daturBlock9), nullptr, {series_texts::mukikSecondSeries, &oems::Taken, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(daturBlock10), nullptr, {series_texts::mukikSecondSeries, &oems::Ninul, nullptr, Flag::none, &form_factor::M_2_2080}},
    {list(daturBlock11), nullptr, {series_texts::mukikSecondSeries, &oems::Namul, nullptr, Flag::none, nullptr}},
    {list(daturBlock12), nullptr, {series_texts::mukikSecondSeries, &oems::Generic, nullptr, Flag::none, &form_factor::_2_5in}},
    {list(daturBlock13), nullptr, {series_texts::mukikSecondSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(daturBlock14), nullptr, {series_texts::mukikSecondSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(daturBlock15), nullptr, {series_texts::mukikSecondSeries, &oems::Mever, nullptr, Flag::none, &form_factor::_2_5in}},
};
// The modelContains entries are the widest tests in this list. Another OEM's string that included
// one of Taken's numbers would be caught by them, so they should stay complete variant numbers,
// final "T" included.
const Detector detectorDatur = {&products::Datur, &protocols::ATA, list(daturBlocks)};

// Call 95: engineering names only.
const Entry zikinEntries[] = {
    exact("VAXEL ZIRKAVEN"),
    exact("VAXEL ZIRKAVEN BOOTLOADER"),
};
// Both names have the same record, so the result does not show whether the drive was running its
// bootloader.
const Block zikinBlocks[] = {
    {list(zikinEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// No part number is listed, so a drive is recognised here only by one of the two engineering
// names.
const Detector detectorZikin = {&products::Zikin, &protocols::ATA, list(zikinBlocks)};

// Call 98: the line's own model numbers and two of Liros's.
const Entry fazosBlock1[] = {
    exact("VAXEL VFZ0120ASC2A1"),
    exact("VAXEL VFZ0240ASC2A1"),
    exact("VAXEL VFZ0480ASC2A1"),
    exact("VAXEL VFZ0960ASC2A1"),
    exact("VAXEL VFZ1920ASC2A1"),
};
// Liros's own numbers for 480 and 960 GB. The "LZ" at the start is not the line code, which is
// "FZ".
const Entry fazosBlock2[] = {
    exact("LZ0480SATAF"),
    exact("LZ0960SATAF"),
};
// The two rows differ in the OEM; a Generic number with "L" appended is not an entry.
const Block fazosBlocks[] = {
    {list(fazosBlock1), nullptr, {fazosSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(fazosBlock2), nullptr, {fazosSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
};
// The code "FZ" is one of six beginning with F: FD is Fodir, FR Forel, FT Fotek, FU Funir and FV
// Fiven.
const Detector detectorFazos = {&products::Fazos, &protocols::ATA, list(fazosBlocks)};

// Call 99: one model number per rule; the ConfigID code follows OEM and form factor.
const Entry govalBlock1[] = {
    exact("VAXEL VGV0080ASC3A1"),
};
// Blocks 1 to 14 are the Generic models, eight of them 2.5-inch and six M.2, in mixed order.
const Entry govalBlock2[] = {
    exact("VAXEL VGV0120ASC3A1"),
};
const Entry govalBlock3[] = {
    exact("VAXEL VGV0240ASC3A1"),
};
// The first M.2 model. It has block 1's capacity, so the form letter is the difference between
// "G2A5_80" and "G2M2_80".
const Entry govalBlock4[] = {
    exact("VAXEL VGV0080AMC3A1"),
};
const Entry govalBlock5[] = {
    exact("VAXEL VGV0480ASC3A1"),
};
const Entry govalBlock6[] = {
    exact("VAXEL VGV0960ASC3A1"),
};
const Entry govalBlock7[] = {
    exact("VAXEL VGV0120AMC3A1"),
};
const Entry govalBlock8[] = {
    exact("VAXEL VGV1200ASC3A1"),
};
const Entry govalBlock9[] = {
    exact("VAXEL VGV0240AMC3A1"),
};
const Entry govalBlock10[] = {
    exact("VAXEL VGV0480AMC3A1"),
};
const Entry govalBlock11[] = {
    exact("VAXEL VGV0960AMC3A1"),
};
// 2048 GB comes as M.2 alone, whereas 1200, 1600 and 1920 GB come as 2.5-inch drives alone.
const Entry govalBlock12[] = {
    exact("VAXEL VGV2048AMC3A1"),
};
const Entry govalBlock13[] = {
    exact("VAXEL VGV1600ASC3A1"),
};
const Entry govalBlock14[] = {
    exact("VAXEL VGV1920ASC3A1"),
};
// Blocks 15 to 20 are Taken's: 240, 480 and 960 GB in both form factors.
const Entry govalBlock15[] = {
    exact("VAXEL VGV0240ASC3A1T"),
};
const Entry govalBlock16[] = {
    exact("VAXEL VGV0240AMC3A1T"),
};
const Entry govalBlock17[] = {
    exact("VAXEL VGV0480AMC3A1T"),
};
const Entry govalBlock18[] = {
    exact("VAXEL VGV0480ASC3A1T"),
};
const Entry govalBlock19[] = {
    exact("VAXEL VGV0960ASC3A1T"),
};
const Entry govalBlock20[] = {
    exact("VAXEL VGV0960AMC3A1T"),
};
// Four codes stand for the combinations: G2A5 is Generic 2.5-inch, G2M2 Generic M.2, G2T5 Taken
// 2.5-inch and G2TM Taken M.2. Example: "VAXEL VGV0480AMC3A1T" is block 17 with "G2TM_480".
const Block govalBlocks[] = {
    {list(govalBlock1), nullptr, {govalSeries, &oems::Generic, "G2A5_80", Flag::none, &form_factor::_2_5}},
    {list(govalBlock2), nullptr, {govalSeries, &oems::Generic, "G2A5_120", Flag::none, &form_factor::_2_5}},
    {list(govalBlock3), nullptr, {govalSeries, &oems::Generic, "G2A5_240", Flag::none, &form_factor::_2_5}},
    {list(govalBlock4), nullptr, {govalSeries, &oems::Generic, "G2M2_80", Flag::none, &form_factor::M_2}},
    {list(govalBlock5), nullptr, {govalSeries, &oems::Generic, "G2A5_480", Flag::none, &form_factor::_2_5}},
    {list(govalBlock6), nullptr, {govalSeries, &oems::Generic, "G2A5_960", Flag::none, &form_factor::_2_5}},
    {list(govalBlock7), nullptr, {govalSeries, &oems::Generic, "G2M2_120", Flag::none, &form_factor::M_2}},
    {list(govalBlock8), nullptr, {govalSeries, &oems::Generic, "G2A5_1200", Flag::none, &form_factor::_2_5}},
    {list(govalBlock9), nullptr, {govalSeries, &oems::Generic, "G2M2_240", Flag::none, &form_factor::M_2}},
    {list(govalBlock10), nullptr, {govalSeries, &oems::Generic, "G2M2_480", Flag::none, &form_factor::M_2}},
    {list(govalBlock11), nullptr, {govalSeries, &oems::Generic, "G2M2_960", Flag::none, &form_factor::M_2}},
    {list(govalBlock12), nullptr, {govalSeries, &oems::Generic, "G2M2_2048", Flag::none, &form_factor::M_2}},
    {list(govalBlock13), nullptr, {govalSeries, &oems::Generic, "G2A5_1600", Flag::none, &form_factor::_2_5}},
    {list(govalBlock14), nullptr, {govalSeries, &oems::Generic, "G2A5_1920", Flag::none, &form_factor::_2_5}},
    {list(govalBlock15), nullptr, {govalSeries, &oems::Taken, "G2T5_240", Flag::none, &form_factor::_2_5}},
    {list(govalBlock16), nullptr, {govalSeries, &oems::Taken, "G2TM_240", Flag::none, &form_factor::M_2}},
    {list(govalBlock17), nullptr, {govalSeries, &oems::Taken, "G2TM_480", Flag::none, &form_factor::M_2}},
    {list(govalBlock18), nullptr, {govalSeries, &oems::Taken, "G2T5_480", Flag::none, &form_factor::_2_5}},
    {list(govalBlock19), nullptr, {govalSeries, &oems::Taken, "G2T5_960", Flag::none, &form_factor::_2_5}},
    {list(govalBlock20), nullptr, {govalSeries, &oems::Taken, "G2TM_960", Flag::none, &form_factor::M_2}},
};
// The OEM is part of the ConfigID here, unlike in Zomal or Sikur, where an OEM's variant repeats
// its base model's value.
const Detector detectorGoval = {&products::Goval, &protocols::ATA, list(govalBlocks)};

// Call 100: ten base models in five OEM forms; the serial number must fit the line's pattern.
// Block 1: Mifas's model numbers.
const Entry basasBlock1[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_1),
};
// Blocks 1 to 10 fix the order of the models that the other four OEM groups repeat, and with it
// the last two digits of the ConfigID.
const Entry basasBlock2[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2),
};
const Entry basasBlock3[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3),
};
// The macro number and the place in the list part here: part 7 is the fourth model. After part 3
// the list goes on with 7 to 13, so block 4 writes 97304 for part 7.
const Entry basasBlock4[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7),
};
const Entry basasBlock5[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8),
};
const Entry basasBlock6[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9),
};
const Entry basasBlock7[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_10),
};
const Entry basasBlock8[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11),
};
const Entry basasBlock9[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12),
};
const Entry basasBlock10[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13),
};
// Liros's forms, blocks 11 to 20. "REF" and "RSED" follow the "L" after a blank, and both lead to
// the same record. Mifas has "L" alone or "L ISE", so the strings of the two products differ
// already.
const Entry basasBlock11[] = {
    exact("VAXEL VMFB240ASD3A1L REF"),
    exact("VAXEL VMFB240ASD3A1L RSED"),
};
const Entry basasBlock12[] = {
    exact("VAXEL VMFB480ASD3A1L REF"),
    exact("VAXEL VMFB480ASD3A1L RSED"),
};
const Entry basasBlock13[] = {
    exact("VAXEL VMFB960ASD3A1L REF"),
    exact("VAXEL VMFB960ASD3A1L RSED"),
};
// From the fourth model on, numbers with "VMFA" and revision B1 join those with "VMFB" and A1.
// VMFB240 is the first model and VMFA240 the fourth, so the capacity alone does not name a model.
const Entry basasBlock14[] = {
    exact("VAXEL VMFA240ASD3B1L REF"),
    exact("VAXEL VMFA240ASD3B1L RSED"),
};
const Entry basasBlock15[] = {
    exact("VAXEL VMFA480ASD3B1L REF"),
    exact("VAXEL VMFA480ASD3B1L RSED"),
};
const Entry basasBlock16[] = {
    exact("VAXEL VMFB12ASD3A1L REF"),
    exact("VAXEL VMFB12ASD3A1L RSED"),
};
const Entry basasBlock17[] = {
    exact("VAXEL VMFB800ASD3A1L REF"),
    exact("VAXEL VMFB800ASD3A1L RSED"),
};
// The eighth model, 960 GB with "VMFA". Its "VMFB" namesake is the third, in block 13.
const Entry basasBlock18[] = {
    exact("VAXEL VMFA960ASD3B1L REF"),
    exact("VAXEL VMFA960ASD3B1L RSED"),
};
const Entry basasBlock19[] = {
    exact("VAXEL VMFA160ASD3B1L REF"),
    exact("VAXEL VMFA160ASD3B1L RSED"),
};
const Entry basasBlock20[] = {
    exact("VAXEL VMFA320ASD3B1L REF"),
    exact("VAXEL VMFA320ASD3B1L RSED"),
};
// Block 21: Mifas's Taken forms.
const Entry basasBlock21[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_1 "T"),
};
// Blocks 21 to 30 hold the same strings as Mifas's Taken blocks. The serial pattern alone decides
// between the two products.
const Entry basasBlock22[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2 "T"),
};
const Entry basasBlock23[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3 "T"),
};
// As in block 4, part 7 is the fourth model: block 24, ConfigID 97304.
const Entry basasBlock24[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 "T"),
};
const Entry basasBlock25[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 "T"),
};
const Entry basasBlock26[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9 "T"),
};
const Entry basasBlock27[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_10 "T"),
};
const Entry basasBlock28[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11 "T"),
};
const Entry basasBlock29[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 "T"),
};
const Entry basasBlock30[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 "T"),
};
// Rezir's forms, blocks 31 to 40, with the letters "RZ".
const Entry basasBlock31[] = {
    exact("VAXEL VMFB240ASD3A1RZ"),
};
const Entry basasBlock32[] = {
    exact("VAXEL VMFB480ASD3A1RZ"),
};
// Some Rezir models have a second, longer spelling with an "RZDC" number and the capacity. Both
// are in one block because the record is the same.
const Entry basasBlock33[] = {
    exact("VAXEL VMFB960ASD3A1RZ"),
    exact("VAXEL VMFB960ASD3A1RZ RZDC02 SSD960G"),
};
// The RZDC number goes up by one from model to model, 02 to 06 for blocks 33 to 37, and the
// capacity follows "SSD". Both must change when an entry is copied.
const Entry basasBlock34[] = {
    exact("VAXEL VMFA240ASD3B1RZ"),
    exact("VAXEL VMFA240ASD3B1RZ RZDC03 SSD240G"),
};
const Entry basasBlock35[] = {
    exact("VAXEL VMFA480ASD3B1RZ"),
    exact("VAXEL VMFA480ASD3B1RZ RZDC04 SSD480G"),
};
const Entry basasBlock36[] = {
    exact("VAXEL VMFB120ASD3A1RZ"),
    exact("VAXEL VMFB120ASD3A1RZ RZDC05 SSD120G"),
};
const Entry basasBlock37[] = {
    exact("VAXEL VMFB800ASD3A1RZ"),
    exact("VAXEL VMFB800ASD3A1RZ RZDC06 SSD800G"),
};
// The last three Rezir models have the short spelling alone.
const Entry basasBlock38[] = {
    exact("VAXEL VMFA960ASD3B1RZ"),
};
const Entry basasBlock39[] = {
    exact("VAXEL VMFA160ASD3B1RZ"),
};
const Entry basasBlock40[] = {
    exact("VAXEL VMFA320ASD3B1RZ"),
};
// Gisor's forms, blocks 41 to 50: the part number, "SATA" and the capacity, with or without "
// SED". Mifas's Gisor strings name the form instead of "SATA".
const Entry basasBlock41[] = {
    exact("VAXEL VMFB240ASD3A1 SATA 240GB"),
    exact("VAXEL VMFB240ASD3A1 SATA 240GB SED"),
};
const Entry basasBlock42[] = {
    exact("VAXEL VMFB480ASD3A1 SATA 480GB"),
    exact("VAXEL VMFB480ASD3A1 SATA 480GB SED"),
};
const Entry basasBlock43[] = {
    exact("VAXEL VMFB960ASD3A1 SATA 960GB"),
    exact("VAXEL VMFB960ASD3A1 SATA 960GB SED"),
};
// The model with "VMFA" and 240 GB. Its label is the same as that of block 41, so the part number
// makes the difference between 97304 and 97301.
const Entry basasBlock44[] = {
    exact("VAXEL VMFA240ASD3B1 SATA 240GB"),
    exact("VAXEL VMFA240ASD3B1 SATA 240GB SED"),
};
const Entry basasBlock45[] = {
    exact("VAXEL VMFA480ASD3B1 SATA 480GB"),
    exact("VAXEL VMFA480ASD3B1 SATA 480GB SED"),
};
// The sixth model, 120 GB, which Mifas's labels show to be part 9.
const Entry basasBlock46[] = {
    exact("VAXEL VMFB120ASD3A1 SATA 120GB"),
    exact("VAXEL VMFB120ASD3A1 SATA 120GB SED"),
};
const Entry basasBlock47[] = {
    exact("VAXEL VMFB800ASD3A1 SATA 800GB"),
    exact("VAXEL VMFB800ASD3A1 SATA 800GB SED"),
};
const Entry basasBlock48[] = {
    exact("VAXEL VMFA960ASD3B1 SATA 960GB"),
    exact("VAXEL VMFA960ASD3B1 SATA 960GB SED"),
};
const Entry basasBlock49[] = {
    exact("VAXEL VMFA160ASD3B1 SATA 160GB"),
    exact("VAXEL VMFA160ASD3B1 SATA 160GB SED"),
};
const Entry basasBlock50[] = {
    exact("VAXEL VMFA320ASD3B1 SATA 320GB"),
    exact("VAXEL VMFA320ASD3B1 SATA 320GB SED"),
};
// The pattern wants "T" third and R, Q, Y or X fourth in the serial number. Within an OEM group of
// ten the ConfigID is 97300 plus the place: block 34 is Rezir's fourth and writes 97304. An equal
// model string with S, T or U fourth belongs to Mifas.
const Block basasBlocks[] = {
    {list(basasBlock1), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Generic, "97301", Flag::lsi, nullptr}},
    {list(basasBlock2), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Generic, "97302", Flag::lsi, nullptr}},
    {list(basasBlock3), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Generic, "97303", Flag::lsi, nullptr}},
    {list(basasBlock4), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Generic, "97304", Flag::lsi, nullptr}},
    {list(basasBlock5), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Generic, "97305", Flag::lsi, nullptr}},
    {list(basasBlock6), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Generic, "97306", Flag::lsi, nullptr}},
    {list(basasBlock7), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Generic, "97307", Flag::lsi, nullptr}},
    {list(basasBlock8), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Generic, "97308", Flag::lsi, nullptr}},
    {list(basasBlock9), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Generic, "97309", Flag::lsi, nullptr}},
    {list(basasBlock10), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Generic, "97310", Flag::lsi, nullptr}},
    {list(basasBlock11), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Liros, "97301", Flag::lsi, nullptr}},
    {list(basasBlock12), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Liros, "97302", Flag::lsi, nullptr}},
    {list(basasBlock13), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Liros, "97303", Flag::lsi, nullptr}},
    {list(basasBlock14), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Liros, "97304", Flag::lsi, nullptr}},
    {list(basasBlock15), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Liros, "97305", Flag::lsi, nullptr}},
    {list(basasBlock16), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Liros, "97306", Flag::lsi, nullptr}},
    {list(basasBlock17), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Liros, "97307", Flag::lsi, nullptr}},
    {list(basasBlock18), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Liros, "97308", Flag::lsi, nullptr}},
    {list(basasBlock19), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Liros, "97309", Flag::lsi, nullptr}},
    {list(basasBlock20), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Liros, "97310", Flag::lsi, nullptr}},
    {list(basasBlock21), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Taken, "97301", Flag::lsi, nullptr}},
    {list(basasBlock22), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Taken, "97302", Flag::lsi, nullptr}},
    {list(basasBlock23), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Taken, "97303", Flag::lsi, nullptr}},
    {list(basasBlock24), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Taken, "97304", Flag::lsi, nullptr}},
    {list(basasBlock25), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Taken, "97305", Flag::lsi, nullptr}},
    {list(basasBlock26), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Taken, "97306", Flag::lsi, nullptr}},
    {list(basasBlock27), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Taken, "97307", Flag::lsi, nullptr}},
    {list(basasBlock28), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Taken, "97308", Flag::lsi, nullptr}},
    {list(basasBlock29), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Taken, "97309", Flag::lsi, nullptr}},
    {list(basasBlock30), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Taken, "97310", Flag::lsi, nullptr}},
    {list(basasBlock31), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Rezir, "97301", Flag::lsi, nullptr}},
    {list(basasBlock32), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Rezir, "97302", Flag::lsi, nullptr}},
    {list(basasBlock33), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Rezir, "97303", Flag::lsi, nullptr}},
    {list(basasBlock34), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Rezir, "97304", Flag::lsi, nullptr}},
    {list(basasBlock35), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Rezir, "97305", Flag::lsi, nullptr}},
    {list(basasBlock36), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Rezir, "97306", Flag::lsi, nullptr}},
    {list(basasBlock37), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Rezir, "97307", Flag::lsi, nullptr}},
    {list(basasBlock38), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Rezir, "97308", Flag::lsi, nullptr}},
    {list(basasBlock39), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Rezir, "97309", Flag::lsi, nullptr}},
    {list(basasBlock40), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Rezir, "97310", Flag::lsi, nullptr}},
    {list(basasBlock41), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Gisor, "97301", Flag::lsi, nullptr}},
    {list(basasBlock42), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Gisor, "97302", Flag::lsi, nullptr}},
    {list(basasBlock43), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Gisor, "97303", Flag::lsi, nullptr}},
    {list(basasBlock44), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Gisor, "97304", Flag::lsi, nullptr}},
    {list(basasBlock45), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Gisor, "97305", Flag::lsi, nullptr}},
    {list(basasBlock46), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Gisor, "97306", Flag::lsi, nullptr}},
    {list(basasBlock47), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Gisor, "97307", Flag::lsi, nullptr}},
    {list(basasBlock48), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Gisor, "97308", Flag::lsi, nullptr}},
    {list(basasBlock49), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Gisor, "97309", Flag::lsi, nullptr}},
    {list(basasBlock50), "..T[RQYX].............*", {series_texts::dudulSeries, &oems::Gisor, "97310", Flag::lsi, nullptr}},
};
// Five groups of ten in the order Generic, Liros, Taken, Rezir, Gisor. A model has the same last
// digit in its five block numbers, so a row that breaks this is easy to spot.
const Detector detectorBasas = {&products::Basas, &protocols::ATA, list(basasBlocks)};

// Call 108: two capacities in four OEM variants, one ConfigID per capacity.
const Entry pitunBlock1[] = {
    exact("VAXEL VPI0960ASE2A1"),
};
// As in Bifon, the larger capacity is in the odd blocks and the smaller in the even ones.
const Entry pitunBlock2[] = {
    exact("VAXEL VPI0480ASE2A1"),
};
// Liros's strings always have an ending here, "SED" or "REF". "VAXEL VPI0960ASE2A1L" by itself is
// not matched.
const Entry pitunBlock3[] = {
    exact("VAXEL VPI0960ASE2A1L SED"),
    exact("VAXEL VPI0960ASE2A1L REF"),
};
const Entry pitunBlock4[] = {
    exact("VAXEL VPI0480ASE2A1L SED"),
    exact("VAXEL VPI0480ASE2A1L REF"),
};
// Taken's form is the number with "T" and has one spelling.
const Entry pitunBlock5[] = {
    exact("VAXEL VPI0960ASE2A1T"),
};
const Entry pitunBlock6[] = {
    exact("VAXEL VPI0480ASE2A1T"),
};
// Gisor's form is the Generic number with a label, with or without " SED". Both spellings have the
// same ConfigID.
const Entry pitunBlock7[] = {
    exact("VAXEL VPI0960ASE2A1 SATA 960GB"),
    exact("VAXEL VPI0960ASE2A1 SATA 960GB SED"),
};
const Entry pitunBlock8[] = {
    exact("VAXEL VPI0480ASE2A1 SATA 480GB"),
    exact("VAXEL VPI0480ASE2A1 SATA 480GB SED"),
};
// The ConfigID follows the capacity: 45101 for the four 960 GB rows and 45102 for the four 480 GB
// ones.
const Block pitunBlocks[] = {
    {list(pitunBlock1), nullptr, {series_texts::dudulSeries, &oems::Generic, "45101", Flag::lsi, nullptr}},
    {list(pitunBlock2), nullptr, {series_texts::dudulSeries, &oems::Generic, "45102", Flag::lsi, nullptr}},
    {list(pitunBlock3), nullptr, {series_texts::dudulSeries, &oems::Liros, "45101", Flag::lsi, nullptr}},
    {list(pitunBlock4), nullptr, {series_texts::dudulSeries, &oems::Liros, "45102", Flag::lsi, nullptr}},
    {list(pitunBlock5), nullptr, {series_texts::dudulSeries, &oems::Taken, "45101", Flag::lsi, nullptr}},
    {list(pitunBlock6), nullptr, {series_texts::dudulSeries, &oems::Taken, "45102", Flag::lsi, nullptr}},
    {list(pitunBlock7), nullptr, {series_texts::dudulSeries, &oems::Gisor, "45101", Flag::lsi, nullptr}},
    {list(pitunBlock8), nullptr, {series_texts::dudulSeries, &oems::Gisor, "45102", Flag::lsi, nullptr}},
};
// The series text is shared with Dudul, Mifas and Basas, but unlike the last two this detector has
// no serial pattern, so the model string decides alone.
const Detector detectorPitun = {&products::Pitun, &protocols::ATA, list(pitunBlocks)};

// Call 109: complete model numbers tested as prefixes.
const Entry nobisEntries[] = {
    modelPrefix("VAXEL VNS0064ASC1A1"),
    modelPrefix("VAXEL VNS0128ASC1A1"),
};
// As prefixes the two numbers also accept an OEM letter or other text behind the revision: "VAXEL
// VNS0064ASC1A1L" would match and be written as Generic.
const Block nobisBlocks[] = {
    {list(nobisEntries), nullptr, {series_texts::nobisSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// The code "NS" is close to Nobun's "NB". The two lines also differ in how they compare, prefix
// here and whole string there.
const Detector detectorNobis = {&products::Nobis, &protocols::ATA, list(nobisBlocks)};

// Call 111.
const Entry tazirEntries[] = {
    exact("VAXEL TAZRIMOUNTAIN"),
    exact("VAXEL TAZRIMOUNTAIN BOOTLOADER"),
};
// Laror and Sovik write the same text, so these engineering drives show up in their series under
// the product name Tazir.
const Block tazirBlocks[] = {
    {list(tazirEntries), nullptr, {series_texts::sovikSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// Both entries are whole strings. The shorter one would also cover the bootloader string if it
// became a prefix.
const Detector detectorTazir = {&products::Tazir, &protocols::ATA, list(tazirBlocks)};

// Call 116: 25 retail models in up to four OEM forms, each with its model's ConfigID.
// Block 1: model numbers without the maker's name: no ConfigID.
const Entry pososBlock1[] = {
    exact("1VPO0128AMC1A1-ABC"),
    exact("2VPO0256AMC1A1-ABC"),
    exact("3VPO0512AMC1A1-ABC"),
    exact("4VPO1024AMC1A1-ABC"),
    exact("5VPO0128AMC1A1-SYS"),
    exact("6VPO0256AMC1A1-SYS"),
    exact("7VPO0512AMC1A1-SYS"),
    exact("18VPO1024AMC1A1-SYS"),
    exact("24VPO2048AMC1A1-SYS"),
};
// Blocks 2 to 26 are the 25 retail models, and the ConfigID counts them from 61001: a Generic
// block's number is the model's place plus one.
const Entry pososBlock2[] = {
    exact("VAXEL VPOS0032"),
};
const Entry pososBlock3[] = {
    exact("VAXEL VPOS0064"),
};
const Entry pososBlock4[] = {
    exact("VAXEL VPOS0128"),
};
const Entry pososBlock5[] = {
    exact("VAXEL VPOS0256"),
};
// The first four models have the short number "VPOS" with the capacity. From here on the numbers
// have the full form with interface, form, class, generation and revision.
const Entry pososBlock6[] = {
    exact("VAXEL VPO0128AMC2A1"),
};
const Entry pososBlock7[] = {
    exact("VAXEL VPO0256AMC2A1"),
};
const Entry pososBlock8[] = {
    exact("VAXEL VPO0512AMC2A1"),
};
const Entry pososBlock9[] = {
    exact("VAXEL VPO1024AMC2A1"),
};
const Entry pososBlock10[] = {
    exact("VAXEL VPO2048AMC2A1"),
};
const Entry pososBlock11[] = {
    exact("VAXEL VPO0120AMC2A1"),
};
const Entry pososBlock12[] = {
    exact("VAXEL VPO0240AMC2A1"),
};
// The letters "AS" and revision B1 begin the second family of seven capacities, after "AM" with A1
// in blocks 6 to 12.
const Entry pososBlock13[] = {
    exact("VAXEL VPO0128ASC2B1"),
};
const Entry pososBlock14[] = {
    exact("VAXEL VPO0256ASC2B1"),
};
const Entry pososBlock15[] = {
    exact("VAXEL VPO0512ASC2B1"),
};
const Entry pososBlock16[] = {
    exact("VAXEL VPO1024ASC2B1"),
};
const Entry pososBlock17[] = {
    exact("VAXEL VPO2048ASC2B1"),
};
// Block 18: a retail model and its Liros form.
const Entry pososBlock18[] = {
    exact("VAXEL VPO0120ASC2B1"),
    exact("VAXEL VPO0120ASC2B1L"),
};
// The last 2.5-inch-coded model, number 18, with 61018. Liros has its own block for it, as have
// Taken and Gisor.
const Entry pososBlock19[] = {
    exact("VAXEL VPO0240ASC2B1"),
};
// The third family, "AM" with revision C1. VPO0128AMC2C1 and block 6's VPO0128AMC2A1 differ in the
// revision letter alone and have 61019 and 61005.
const Entry pososBlock20[] = {
    exact("VAXEL VPO0128AMC2C1"),
};
const Entry pososBlock21[] = {
    exact("VAXEL VPO0256AMC2C1"),
};
const Entry pososBlock22[] = {
    exact("VAXEL VPO0512AMC2C1"),
};
const Entry pososBlock23[] = {
    exact("VAXEL VPO1024AMC2C1"),
};
const Entry pososBlock24[] = {
    exact("VAXEL VPO2048AMC2C1"),
};
const Entry pososBlock25[] = {
    exact("VAXEL VPO0120AMC2C1"),
};
const Entry pososBlock26[] = {
    exact("VAXEL VPO0240AMC2C1"),
};
// Liros's forms start here, blocks 27 to 51, at 25 places after their Generic blocks. The plain
// and the "SED" string share a block, since both get the model's ConfigID.
const Entry pososBlock27[] = {
    exact("VAXEL VPOS0032L"),
    exact("VAXEL VPOS0032L SED"),
};
const Entry pososBlock28[] = {
    exact("VAXEL VPOS0064L"),
    exact("VAXEL VPOS0064L SED"),
};
const Entry pososBlock29[] = {
    exact("VAXEL VPOS0128L"),
    exact("VAXEL VPOS0128L SED"),
};
const Entry pososBlock30[] = {
    exact("VAXEL VPOS0256L"),
    exact("VAXEL VPOS0256L SED"),
};
// The fifth model in Liros's form: block 31, which is 26 plus the place 5, and so 61005.
const Entry pososBlock31[] = {
    exact("VAXEL VPO0128AMC2A1L"),
    exact("VAXEL VPO0128AMC2A1L SED"),
};
const Entry pososBlock32[] = {
    exact("VAXEL VPO0256AMC2A1L"),
    exact("VAXEL VPO0256AMC2A1L SED"),
};
const Entry pososBlock33[] = {
    exact("VAXEL VPO0512AMC2A1L"),
    exact("VAXEL VPO0512AMC2A1L SED"),
};
const Entry pososBlock34[] = {
    exact("VAXEL VPO1024AMC2A1L"),
    exact("VAXEL VPO1024AMC2A1L SED"),
};
const Entry pososBlock35[] = {
    exact("VAXEL VPO2048AMC2A1L"),
    exact("VAXEL VPO2048AMC2A1L SED"),
};
const Entry pososBlock36[] = {
    exact("VAXEL VPO0120AMC2A1L"),
    exact("VAXEL VPO0120AMC2A1L SED"),
};
const Entry pososBlock37[] = {
    exact("VAXEL VPO0240AMC2A1L"),
    exact("VAXEL VPO0240AMC2A1L SED"),
};
const Entry pososBlock38[] = {
    exact("VAXEL VPO0128ASC2B1L"),
    exact("VAXEL VPO0128ASC2B1L SED"),
};
const Entry pososBlock39[] = {
    exact("VAXEL VPO0256ASC2B1L"),
    exact("VAXEL VPO0256ASC2B1L SED"),
};
const Entry pososBlock40[] = {
    exact("VAXEL VPO0512ASC2B1L"),
    exact("VAXEL VPO0512ASC2B1L SED"),
};
const Entry pososBlock41[] = {
    exact("VAXEL VPO1024ASC2B1L"),
    exact("VAXEL VPO1024ASC2B1L SED"),
};
const Entry pososBlock42[] = {
    exact("VAXEL VPO2048ASC2B1L"),
    exact("VAXEL VPO2048ASC2B1L SED"),
};
// This block has the "SED" string alone, because the form ending in plain "L" is an entry of block
// 18. The encrypting drive is written as Liros and the plain one as Generic, both with 61017.
const Entry pososBlock43[] = {
    exact("VAXEL VPO0120ASC2B1L SED"),
};
// The pairs go on from here as before, and the offset of 26 between place and block holds to the
// end of the group.
const Entry pososBlock44[] = {
    exact("VAXEL VPO0240ASC2B1L"),
    exact("VAXEL VPO0240ASC2B1L SED"),
};
const Entry pososBlock45[] = {
    exact("VAXEL VPO0128AMC2C1L"),
    exact("VAXEL VPO0128AMC2C1L SED"),
};
const Entry pososBlock46[] = {
    exact("VAXEL VPO0256AMC2C1L"),
    exact("VAXEL VPO0256AMC2C1L SED"),
};
const Entry pososBlock47[] = {
    exact("VAXEL VPO0512AMC2C1L"),
    exact("VAXEL VPO0512AMC2C1L SED"),
};
const Entry pososBlock48[] = {
    exact("VAXEL VPO1024AMC2C1L"),
    exact("VAXEL VPO1024AMC2C1L SED"),
};
const Entry pososBlock49[] = {
    exact("VAXEL VPO2048AMC2C1L"),
    exact("VAXEL VPO2048AMC2C1L SED"),
};
const Entry pososBlock50[] = {
    exact("VAXEL VPO0120AMC2C1L"),
    exact("VAXEL VPO0120AMC2C1L SED"),
};
const Entry pososBlock51[] = {
    exact("VAXEL VPO0240AMC2C1L"),
    exact("VAXEL VPO0240AMC2C1L SED"),
};
// Taken's forms, blocks 52 to 74, with "T" and without "SED" strings. The block is 51 plus the
// place as far as block 67.
const Entry pososBlock52[] = {
    exact("VAXEL VPOS0032T"),
};
const Entry pososBlock53[] = {
    exact("VAXEL VPOS0064T"),
};
const Entry pososBlock54[] = {
    exact("VAXEL VPOS0128T"),
};
const Entry pososBlock55[] = {
    exact("VAXEL VPOS0256T"),
};
const Entry pososBlock56[] = {
    exact("VAXEL VPO0128AMC2A1T"),
};
const Entry pososBlock57[] = {
    exact("VAXEL VPO0256AMC2A1T"),
};
const Entry pososBlock58[] = {
    exact("VAXEL VPO0512AMC2A1T"),
};
const Entry pososBlock59[] = {
    exact("VAXEL VPO1024AMC2A1T"),
};
const Entry pososBlock60[] = {
    exact("VAXEL VPO2048AMC2A1T"),
};
const Entry pososBlock61[] = {
    exact("VAXEL VPO0120AMC2A1T"),
};
const Entry pososBlock62[] = {
    exact("VAXEL VPO0240AMC2A1T"),
};
const Entry pososBlock63[] = {
    exact("VAXEL VPO0128ASC2B1T"),
};
const Entry pososBlock64[] = {
    exact("VAXEL VPO0256ASC2B1T"),
};
const Entry pososBlock65[] = {
    exact("VAXEL VPO0512ASC2B1T"),
};
const Entry pososBlock66[] = {
    exact("VAXEL VPO1024ASC2B1T"),
};
const Entry pososBlock67[] = {
    exact("VAXEL VPO2048ASC2B1T"),
};
// Model 17 has no Taken form, so this block is the 18th model, and the offset from place to block
// drops to 50.
const Entry pososBlock68[] = {
    exact("VAXEL VPO0240ASC2B1T"),
};
const Entry pososBlock69[] = {
    exact("VAXEL VPO0128AMC2C1T"),
};
const Entry pososBlock70[] = {
    exact("VAXEL VPO0256AMC2C1T"),
};
// Model 21, the 512 GB one of revision C1, has no Taken form either. From here on the offset is
// 49: block 71 is model 22 with 61022.
const Entry pososBlock71[] = {
    exact("VAXEL VPO1024AMC2C1T"),
};
const Entry pososBlock72[] = {
    exact("VAXEL VPO2048AMC2C1T"),
};
const Entry pososBlock73[] = {
    exact("VAXEL VPO0120AMC2C1T"),
};
const Entry pososBlock74[] = {
    exact("VAXEL VPO0240AMC2C1T"),
};
// Gisor's forms, blocks 75 to 98, add the form and the capacity to the Generic number. The
// 2.5-inch texts of the short numbers also have the height, "7MM".
const Entry pososBlock75[] = {
    exact("VAXEL VPOS0032 2.5-INCH 7MM 32GB"),
};
const Entry pososBlock76[] = {
    exact("VAXEL VPOS0064 2.5-INCH 7MM 64GB"),
};
const Entry pososBlock77[] = {
    exact("VAXEL VPOS0128 2.5-INCH 7MM 128GB"),
};
const Entry pososBlock78[] = {
    exact("VAXEL VPOS0256 2.5-INCH 7MM 256GB"),
};
const Entry pososBlock79[] = {
    exact("VAXEL VPO0128AMC2A1 M.2 2280 128GB"),
};
// The text says "M.2 2242" where the block before says "M.2 2280". Size and form vary from model
// to model without a rule, so a new text cannot be derived from its neighbour.
const Entry pososBlock80[] = {
    exact("VAXEL VPO0256AMC2A1 M.2 2242 256GB"),
};
const Entry pososBlock81[] = {
    exact("VAXEL VPO0512AMC2A1 M.2 2280 512GB"),
};
// For the larger capacities of this family the text is "MSATA", although the part number has the
// same "AM" as the M.2 models.
const Entry pososBlock82[] = {
    exact("VAXEL VPO1024AMC2A1 MSATA 1024GB"),
};
const Entry pososBlock83[] = {
    exact("VAXEL VPO2048AMC2A1 MSATA 2048GB"),
};
const Entry pososBlock84[] = {
    exact("VAXEL VPO0120AMC2A1 M.2 2242 120GB"),
};
const Entry pososBlock85[] = {
    exact("VAXEL VPO0240AMC2A1 M.2 2280 240GB"),
};
const Entry pososBlock86[] = {
    exact("VAXEL VPO0128ASC2B1 2.5-INCH 128GB"),
};
const Entry pososBlock87[] = {
    exact("VAXEL VPO0256ASC2B1 2.5-INCH 256GB"),
};
// The part number has "AS" and the text "M.2 2242". The letters do not predict the text in this
// line, and the string has to be taken as the drive reports it.
const Entry pososBlock88[] = {
    exact("VAXEL VPO0512ASC2B1 M.2 2242 512GB"),
};
const Entry pososBlock89[] = {
    exact("VAXEL VPO1024ASC2B1 MSATA 1024GB"),
};
const Entry pososBlock90[] = {
    exact("VAXEL VPO2048ASC2B1 MSATA 2048GB"),
};
// As in Taken's group, model 17 is left out: block 90 is model 16 and this one is model 18, with
// 61018.
const Entry pososBlock91[] = {
    exact("VAXEL VPO0240ASC2B1 M.2 2242 240GB"),
};
const Entry pososBlock92[] = {
    exact("VAXEL VPO0128AMC2C1 M.2 2280 128GB"),
};
const Entry pososBlock93[] = {
    exact("VAXEL VPO0256AMC2C1 M.2 2242 256GB"),
};
const Entry pososBlock94[] = {
    exact("VAXEL VPO0512AMC2C1 M.2 2280 512GB"),
};
const Entry pososBlock95[] = {
    exact("VAXEL VPO1024AMC2C1 MSATA 1024GB"),
};
const Entry pososBlock96[] = {
    exact("VAXEL VPO2048AMC2C1 MSATA 2048GB"),
};
const Entry pososBlock97[] = {
    exact("VAXEL VPO0120AMC2C1 M.2 2242 120GB"),
};
// The 25th and last model, in the fourth of its OEM forms.
const Entry pososBlock98[] = {
    exact("VAXEL VPO0240AMC2C1 M.2 2280 240GB"),
};
// The ConfigID is 61000 plus the model's place, the same in each OEM form. Example: the 2048 GB
// model of revision A1 is ninth, and blocks 10, 35, 60 and 83 write 61009. Row 1 has none, and the
// form factor is null throughout, so it is not to be read from the Gisor texts.
const Block pososBlocks[] = {
    {list(pososBlock1), nullptr, {pososSeries, &oems::Generic, nullptr, Flag::lsi, nullptr}},
    {list(pososBlock2), nullptr, {pososSeries, &oems::Generic, "61001", Flag::lsi, nullptr}},
    {list(pososBlock3), nullptr, {pososSeries, &oems::Generic, "61002", Flag::lsi, nullptr}},
    {list(pososBlock4), nullptr, {pososSeries, &oems::Generic, "61003", Flag::lsi, nullptr}},
    {list(pososBlock5), nullptr, {pososSeries, &oems::Generic, "61004", Flag::lsi, nullptr}},
    {list(pososBlock6), nullptr, {pososSeries, &oems::Generic, "61005", Flag::lsi, nullptr}},
    {list(pososBlock7), nullptr, {pososSeries, &oems::Generic, "61006", Flag::lsi, nullptr}},
    {list(pososBlock8), nullptr, {pososSeries, &oems::Generic, "61007", Flag::lsi, nullptr}},
    {list(pososBlock9), nullptr, {pososSeries, &oems::Generic, "61008", Flag::lsi, nullptr}},
    {list(pososBlock10), nullptr, {pososSeries, &oems::Generic, "61009", Flag::lsi, nullptr}},
    {list(pososBlock11), nullptr, {pososSeries, &oems::Generic, "61010", Flag::lsi, nullptr}},
    {list(pososBlock12), nullptr, {pososSeries, &oems::Generic, "61011", Flag::lsi, nullptr}},
    {list(pososBlock13), nullptr, {pososSeries, &oems::Generic, "61012", Flag::lsi, nullptr}},
    {list(pososBlock14), nullptr, {pososSeries, &oems::Generic, "61013", Flag::lsi, nullptr}},
    {list(pososBlock15), nullptr, {pososSeries, &oems::Generic, "61014", Flag::lsi, nullptr}},
    {list(pososBlock16), nullptr, {pososSeries, &oems::Generic, "61015", Flag::lsi, nullptr}},
    {list(pososBlock17), nullptr, {pososSeries, &oems::Generic, "61016", Flag::lsi, nullptr}},
    {list(pososBlock18), nullptr, {pososSeries, &oems::Generic, "61017", Flag::lsi, nullptr}},
    {list(pososBlock19), nullptr, {pososSeries, &oems::Generic, "61018", Flag::lsi, nullptr}},
    {list(pososBlock20), nullptr, {pososSeries, &oems::Generic, "61019", Flag::lsi, nullptr}},
    {list(pososBlock21), nullptr, {pososSeries, &oems::Generic, "61020", Flag::lsi, nullptr}},
    {list(pososBlock22), nullptr, {pososSeries, &oems::Generic, "61021", Flag::lsi, nullptr}},
    {list(pososBlock23), nullptr, {pososSeries, &oems::Generic, "61022", Flag::lsi, nullptr}},
    {list(pososBlock24), nullptr, {pososSeries, &oems::Generic, "61023", Flag::lsi, nullptr}},
    {list(pososBlock25), nullptr, {pososSeries, &oems::Generic, "61024", Flag::lsi, nullptr}},
    {list(pososBlock26), nullptr, {pososSeries, &oems::Generic, "61025", Flag::lsi, nullptr}},
    {list(pososBlock27), nullptr, {pososSeries, &oems::Liros, "61001", Flag::lsi, nullptr}},
    {list(pososBlock28), nullptr, {pososSeries, &oems::Liros, "61002", Flag::lsi, nullptr}},
    {list(pososBlock29), nullptr, {pososSeries, &oems::Liros, "61003", Flag::lsi, nullptr}},
    {list(pososBlock30), nullptr, {pososSeries, &oems::Liros, "61004", Flag::lsi, nullptr}},
    {list(pososBlock31), nullptr, {pososSeries, &oems::Liros, "61005", Flag::lsi, nullptr}},
    {list(pososBlock32), nullptr, {pososSeries, &oems::Liros, "61006", Flag::lsi, nullptr}},
    {list(pososBlock33), nullptr, {pososSeries, &oems::Liros, "61007", Flag::lsi, nullptr}},
    {list(pososBlock34), nullptr, {pososSeries, &oems::Liros, "61008", Flag::lsi, nullptr}},
    {list(pososBlock35), nullptr, {pososSeries, &oems::Liros, "61009", Flag::lsi, nullptr}},
    {list(pososBlock36), nullptr, {pososSeries, &oems::Liros, "61010", Flag::lsi, nullptr}},
    {list(pososBlock37), nullptr, {pososSeries, &oems::Liros, "61011", Flag::lsi, nullptr}},
    {list(pososBlock38), nullptr, {pososSeries, &oems::Liros, "61012", Flag::lsi, nullptr}},
    {list(pososBlock39), nullptr, {pososSeries, &oems::Liros, "61013", Flag::lsi, nullptr}},
    {list(pososBlock40), nullptr, {pososSeries, &oems::Liros, "61014", Flag::lsi, nullptr}},
    {list(pososBlock41), nullptr, {pososSeries, &oems::Liros, "61015", Flag::lsi, nullptr}},
    {list(pososBlock42), nullptr, {pososSeries, &oems::Liros, "61016", Flag::lsi, nullptr}},
    {list(pososBlock43), nullptr, {pososSeries, &oems::Liros, "61017", Flag::lsi, nullptr}},
    {list(pososBlock44), nullptr, {pososSeries, &oems::Liros, "61018", Flag::lsi, nullptr}},
    {list(pososBlock45), nullptr, {pososSeries, &oems::Liros, "61019", Flag::lsi, nullptr}},
    {list(pososBlock46), nullptr, {pososSeries, &oems::Liros, "61020", Flag::lsi, nullptr}},
    {list(pososBlock47), nullptr, {pososSeries, &oems::Liros, "61021", Flag::lsi, nullptr}},
    {list(pososBlock48), nullptr, {pososSeries, &oems::Liros, "61022", Flag::lsi, nullptr}},
    {list(pososBlock49), nullptr, {pososSeries, &oems::Liros, "61023", Flag::lsi, nullptr}},
    {list(pososBlock50), nullptr, {pososSeries, &oems::Liros, "61024", Flag::lsi, nullptr}},
    {list(pososBlock51), nullptr, {pososSeries, &oems::Liros, "61025", Flag::lsi, nullptr}},
    {list(pososBlock52), nullptr, {pososSeries, &oems::Taken, "61001", Flag::lsi, nullptr}},
    {list(pososBlock53), nullptr, {pososSeries, &oems::Taken, "61002", Flag::lsi, nullptr}},
    {list(pososBlock54), nullptr, {pososSeries, &oems::Taken, "61003", Flag::lsi, nullptr}},
    {list(pososBlock55), nullptr, {pososSeries, &oems::Taken, "61004", Flag::lsi, nullptr}},
    {list(pososBlock56), nullptr, {pososSeries, &oems::Taken, "61005", Flag::lsi, nullptr}},
    {list(pososBlock57), nullptr, {pososSeries, &oems::Taken, "61006", Flag::lsi, nullptr}},
    {list(pososBlock58), nullptr, {pososSeries, &oems::Taken, "61007", Flag::lsi, nullptr}},
    {list(pososBlock59), nullptr, {pososSeries, &oems::Taken, "61008", Flag::lsi, nullptr}},
    {list(pososBlock60), nullptr, {pososSeries, &oems::Taken, "61009", Flag::lsi, nullptr}},
    {list(pososBlock61), nullptr, {pososSeries, &oems::Taken, "61010", Flag::lsi, nullptr}},
    {list(pososBlock62), nullptr, {pososSeries, &oems::Taken, "61011", Flag::lsi, nullptr}},
    {list(pososBlock63), nullptr, {pososSeries, &oems::Taken, "61012", Flag::lsi, nullptr}},
    {list(pososBlock64), nullptr, {pososSeries, &oems::Taken, "61013", Flag::lsi, nullptr}},
    {list(pososBlock65), nullptr, {pososSeries, &oems::Taken, "61014", Flag::lsi, nullptr}},
    {list(pososBlock66), nullptr, {pososSeries, &oems::Taken, "61015", Flag::lsi, nullptr}},
    {list(pososBlock67), nullptr, {pososSeries, &oems::Taken, "61016", Flag::lsi, nullptr}},
    {list(pososBlock68), nullptr, {pososSeries, &oems::Taken, "61018", Flag::lsi, nullptr}},
    {list(pososBlock69), nullptr, {pososSeries, &oems::Taken, "61019", Flag::lsi, nullptr}},
    {list(pososBlock70), nullptr, {pososSeries, &oems::Taken, "61020", Flag::lsi, nullptr}},
    {list(pososBlock71), nullptr, {pososSeries, &oems::Taken, "61022", Flag::lsi, nullptr}},
    {list(pososBlock72), nullptr, {pososSeries, &oems::Taken, "61023", Flag::lsi, nullptr}},
    {list(pososBlock73), nullptr, {pososSeries, &oems::Taken, "61024", Flag::lsi, nullptr}},
    {list(pososBlock74), nullptr, {pososSeries, &oems::Taken, "61025", Flag::lsi, nullptr}},
    {list(pososBlock75), nullptr, {pososSeries, &oems::Gisor, "61001", Flag::lsi, nullptr}},
    {list(pososBlock76), nullptr, {pososSeries, &oems::Gisor, "61002", Flag::lsi, nullptr}},
    {list(pososBlock77), nullptr, {pososSeries, &oems::Gisor, "61003", Flag::lsi, nullptr}},
    {list(pososBlock78), nullptr, {pososSeries, &oems::Gisor, "61004", Flag::lsi, nullptr}},
    {list(pososBlock79), nullptr, {pososSeries, &oems::Gisor, "61005", Flag::lsi, nullptr}},
    {list(pososBlock80), nullptr, {pososSeries, &oems::Gisor, "61006", Flag::lsi, nullptr}},
    {list(pososBlock81), nullptr, {pososSeries, &oems::Gisor, "61007", Flag::lsi, nullptr}},
    {list(pososBlock82), nullptr, {pososSeries, &oems::Gisor, "61008", Flag::lsi, nullptr}},
    {list(pososBlock83), nullptr, {pososSeries, &oems::Gisor, "61009", Flag::lsi, nullptr}},
    {list(pososBlock84), nullptr, {pososSeries, &oems::Gisor, "61010", Flag::lsi, nullptr}},
    {list(pososBlock85), nullptr, {pososSeries, &oems::Gisor, "61011", Flag::lsi, nullptr}},
    {list(pososBlock86), nullptr, {pososSeries, &oems::Gisor, "61012", Flag::lsi, nullptr}},
    {list(pososBlock87), nullptr, {pososSeries, &oems::Gisor, "61013", Flag::lsi, nullptr}},
    {list(pososBlock88), nullptr, {pososSeries, &oems::Gisor, "61014", Flag::lsi, nullptr}},
    {list(pososBlock89), nullptr, {pososSeries, &oems::Gisor, "61015", Flag::lsi, nullptr}},
    {list(pososBlock90), nullptr, {pososSeries, &oems::Gisor, "61016", Flag::lsi, nullptr}},
    {list(pososBlock91), nullptr, {pososSeries, &oems::Gisor, "61018", Flag::lsi, nullptr}},
    {list(pososBlock92), nullptr, {pososSeries, &oems::Gisor, "61019", Flag::lsi, nullptr}},
    {list(pososBlock93), nullptr, {pososSeries, &oems::Gisor, "61020", Flag::lsi, nullptr}},
    {list(pososBlock94), nullptr, {pososSeries, &oems::Gisor, "61021", Flag::lsi, nullptr}},
    {list(pososBlock95), nullptr, {pososSeries, &oems::Gisor, "61022", Flag::lsi, nullptr}},
    {list(pososBlock96), nullptr, {pososSeries, &oems::Gisor, "61023", Flag::lsi, nullptr}},
    {list(pososBlock97), nullptr, {pososSeries, &oems::Gisor, "61024", Flag::lsi, nullptr}},
    {list(pososBlock98), nullptr, {pososSeries, &oems::Gisor, "61025", Flag::lsi, nullptr}},
};
// The groups have 26, 25, 23 and 24 blocks, as the Generic one starts with the block of unnumbered
// models and two groups leave models out. After an insertion the ConfigIDs have to be checked by
// model number and not by block number.
const Detector detectorPosos = {&products::Posos, &protocols::ATA, list(pososBlocks)};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
