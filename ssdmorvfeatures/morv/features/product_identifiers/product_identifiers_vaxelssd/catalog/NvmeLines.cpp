// NVMe lines: the data of their detectors, in catalog order. Each detector
// lists its match blocks in test order; a block lists its entries in test order
// and the record it writes. Part numbers read: "V", a two-letter line code, the
// capacity, the interface, form and class letters, the generation and the
// revision; an OEM's variant appends its letter.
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
const char tazebSeries[] = "Vaxel SSD P810 Series";
// All three Zupen blocks write this text; their records differ in the OEM alone.
const char zupenSeries[] = "Vaxel SSD DP820 Series";
const char gakukSeries[] = "Vaxel SSD DP830 Series";
// Vomus chooses among three texts: revision A1 gets the first, revision B1 the second or the third
// depending on its capacity.
const char vomusSeries1[] = "Vaxel SSD DP710 Series";
const char vomusSeries2[] = "Vaxel SSD DP720 Series";
const char vomusSeries3[] = "Vaxel SSD DP730 Series";
// Segos's middle text. Its first and third are shared with Vogak and therefore come from
// series_texts.
const char segosSeries2[] = "Vaxel SSD SG620 Series";
// Written by Dopin's first block; the other four blocks write the second text.
const char dopinSeries1[] = "Vaxel SSD DO810 Series";
const char dopinSeries2[] = "Vaxel SSD DO820 Series";
// Dolis writes the first text for its generation 3 numbers and the second for generation 4.
const char dolisSeries1[] = "Vaxel SSD DL710 Series";
const char dolisSeries2[] = "Vaxel SSD DL720 Series";
const char vupinSeries[] = "Vaxel SSD VP860 Series";
const char kumukSeries[] = "Vaxel SSD K720 Series";
// Kakar's blocks use the four texts in order: block 1 the first, blocks 2-3 the second, blocks 4-9
// the third and blocks 10-16 the fourth.
const char kakarSeries1[] = "Vaxel SSD DC K810 Series";
const char kakarSeries2[] = "Vaxel SSD DC K820 Series";
const char kakarSeries3[] = "Vaxel SSD DC K830 Series";
const char kakarSeries4[] = "Vaxel SSD DC K840 Series";
// The client drive decoder has a constant of the same name with another text (CL400). Each is
// local to its file, so a change to one does not reach the other.
const char lovulSeries[] = "Vaxel SSD L910 Series";
// There is no nitonSeries1: Niton's first block writes the generic family. The numbers 2 to 5 go
// with generations 2 to 5 in the part numbers.
const char nitonSeries2[] = "Vaxel SSD N710 Series";
const char nitonSeries3[] = "Vaxel SSD N720 Series";
const char nitonSeries4[] = "Vaxel SSD N730 Series";
const char nitonSeries5[] = "Vaxel SSD N740 Series";
// Bilek's two texts divide revision A1 by capacity: 800 and 1600 get the first, larger numbers and
// 0960 the second.
const char bilekSeries1[] = "Vaxel SSD DP740 Series";
const char bilekSeries2[] = "Vaxel SSD DP760 Series";
const char zozalSeries[] = "Vaxel SSD DP850 Series";
const char kinikSeries[] = "Vaxel SSD H520 Series";
// The third of Vital's texts serves five blocks, 3 to 7; the other texts serve one block each.
const char vitalSeries1[] = "Vaxel SSD N610 Series";
const char vitalSeries2[] = "Vaxel SSD N620 Series";
const char vitalSeries3[] = "Vaxel SSD N630 Series";
const char vitalSeries4[] = "Vaxel SSD N640 Series";
const char golvuSeries[] = "Vaxel SSD G710 Series";
// The second of Fatan's three texts. The first and the third are shared with Tamos and come from
// series_texts.
const char fatanSeries2[] = "Vaxel SSD DF F5320 Series";
const char zososSeries[] = "Vaxel SSD DC E5800 Series";
const char zunenSeries[] = "Vaxel SSD P3610 Series";
// The numbering skips 3, because Fenin's third text is futesSecondSeries, which Futes and Zibuk
// write too.
const char feninSeries1[] = "Vaxel SSD DC F7110 Series";
const char feninSeries2[] = "Vaxel SSD DC F7120 Series";
const char feninSeries4[] = "Vaxel SSD DC F7140 Series";
const char zezenSeries[] = "Vaxel SSD DC P5620 Series";
const char resirSeries1[] = "Vaxel SSD P3130 Series";
// Not interchangeable with series_texts::vepanSeries: Resir's generation 4 numbers get this text
// with "M15", its generation 5 numbers the shared one.
const char resirSeries2[] = "Vaxel Persistent Memory M15 Series";
const char megesSeries[] = "Vaxel SSD P1620 Series";
const char zonunSeries[] = "Vaxel SSD P4420 Series";
// As with Lovul, the client drive decoder keeps its own lemalSeries with a different text (CL300).
const char lemalSeries[] = "Vaxel SSD L250 Series";
const char daranSeries[] = "Vaxel SSD DC D7520 Series";
const char vibanSeries[] = "Vaxel SSD P2230 Series";
const char zikokSeries[] = "Vaxel SSD P2340 Series";
// Vitis writes this for Gisor's V5300 names; its other six blocks write the text shared with
// Falon.
const char vitisSeries[] = "Vaxel SSD DC V5300 Series";
// Serves a single model number, the one in Zibuk's block 6. The line's other blocks write the two
// texts shared with Futes.
const char zibukSeries[] = "Vaxel SSD DC F7150 Series";
const char lorokSeries[] = "Vaxel SSD P880 Series";

}  // namespace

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
// A row holds its entries and, in the inner braces, the record: family, OEM, ConfigID, flag and
// form factor. A null in the record means that the block does not write that attribute, so a match
// here sets family and OEM but no ConfigID and no form factor.
const Block vamelBlocks[] = {
    {list(vamelEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// Binds a product name and a protocol to the blocks above. ProductVariants lists Vamel as a
// variant of Dopin, so a rule for Dopin and its variants covers these drives as well.
const Detector detectorVamel = {&products::Vamel, &protocols::NVME, list(vamelBlocks)};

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
// Seven A1 numbers with the letter L, then three strings without the maker's name. 7680 is missing
// on purpose of the data's order: its A1 form carries a T and opens block 3.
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
// Goes on where block 2 stops. Blocks 2 to 5 run once through the capacities and revisions of
// block 1, so no Tazeb number is listed with two customers' letters.
const Entry tazebBlock3[] = {
    exact("VAXEL VTZ7680NUD3A1T"),
    exact("VAXEL VTZ0800NUD3B2T"),
    exact("VAXEL VTZ1600NUD3B2T"),
    exact("VAXEL VTZ3200NUD3B2T"),
    exact("VAXEL VTZ6400NUD3B2T"),
    exact("VAXEL VTZ0960NUD3B2T"),
};
// The letter K, from 1920 of revision B2 to 3840 of revision C3. The next capacity in that order,
// 7680 of C3, belongs to block 5.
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
// The run of spaces and the nine digits belong to the text to be matched. An exact entry with
// different spacing would be a different model, so keep the padding when editing.
const Entry tazebBlock5[] = {
    exact("VAXEL VTZ7680NUD3C3N"),
    exact("VAXEL VTZ0800NUD3D4N           918301738"),
    exact("VAXEL VTZ1600NUD3D4N           814607198"),
};
// One family for all five rows; the OEM is what a match tells apart. Block 1 holds the plain
// numbers and is the one that writes Generic.
const Block tazebBlocks[] = {
    {list(tazebBlock1), nullptr, {tazebSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(tazebBlock2), nullptr, {tazebSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(tazebBlock3), nullptr, {tazebSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(tazebBlock4), nullptr, {tazebSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(tazebBlock5), nullptr, {tazebSeries, &oems::Namul, nullptr, Flag::none, nullptr}},
};
// Dolis is listed as a variant of Tazeb, so a rule for Tazeb and its variants also reaches the
// drives that the Dolis detector names.
const Detector detectorTazeb = {&products::Tazeb, &protocols::NVME, list(tazebBlocks)};

// Call 12: engineering names; block 1 writes no OEM.
const Entry bukarBlock1[] = {
    exact("VAXEL BUKETA STONE PASS RC2"),
    exact("VAXEL BUKETA STONE PASS ROM B07"),
    exact("VAXEL BUKETA STONE PASS BOOTLOADER BUILD"),
};
// The names in block 1 are this name with more words after it. Both blocks compare exactly, so
// this short name does not take the longer ones.
const Entry bukarBlock2[] = {
    exact("VAXEL BUKETA STONE PASS"),
};
// The rows differ in the OEM alone: a null in the first leaves the attribute out, the second
// writes Generic.
const Block bukarBlocks[] = {
    {list(bukarBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(bukarBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// Bukar is one of the four variants of Vitis, next to Falon, Kokuk and Zemra.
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
// A single record for the engineering name and the model numbers alike, so the engineering drive
// also gets the OEM Generic here, unlike in lines that keep a separate block for such names.
const Block vonesBlocks[] = {
    {list(vonesEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// Vones counts as a variant of Vital, as Gakuk and Tamos do.
const Detector detectorVones = {&products::Vones, &protocols::NVME, list(vonesBlocks)};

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
// These four strings hold neither the maker's name nor the line's code. Their place in this list
// is the sole link to the product, so a new one has to be added literally.
const Entry zupenBlock2[] = {
    exact("S59680-P676W"),
    exact("S90736-Z584Z"),
    exact("S84757-G802S"),
    exact("S41187-G190A"),
};
// The first five numbers have revision B2 and no letter, yet they get Namul like the rest; block 1
// lists A1 numbers only. Further down, the N is also followed by 1 or 2, and each such number is
// listed with just one of the two digits.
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
// The order of the rows follows the lists, not their size. Since every entry is an exact text and
// no text stands in two lists, moving a number between blocks changes its OEM and nothing else.
const Block zupenBlocks[] = {
    {list(zupenBlock1), nullptr, {zupenSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(zupenBlock2), nullptr, {zupenSeries, &oems::Tumal, nullptr, Flag::none, nullptr}},
    {list(zupenBlock3), nullptr, {zupenSeries, &oems::Namul, nullptr, Flag::none, nullptr}},
};
// Zupen stands in the variant rows of both Fenin and Kakar, so rules for either line apply to it.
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
// Six customer strings with no trace of the Vaxel number in them. They are listed with the Gakuk
// line because the text itself cannot be taken apart into line and capacity.
const Entry gakukBlock2[] = {
    exact("0VF0099Z8N6NVME4"),
    exact("0XN2829L4K1NVME7"),
    exact("0PS6449K9F7NVME3"),
    exact("0KD9184F1X4NVME1"),
    exact("0ZD1648X1U7NVME4"),
    exact("0MY9205N1P6NVME6"),
};
// One unbroken string with the maker's name and VGK3840NUD4A1 in its middle. It is matched whole,
// so the embedded number is not enough; the plain 3840 number stands in no other Gakuk block.
const Entry gakukBlock3[] = {
    exact("MM29655526VAXELVGK3840NUD4A1WCDLSB4HVP6R"),
};
// The letter S. All six numbers are listed bare, but only the first three also with the maker's
// name, so the other three match in their bare form alone.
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
// The letter N on six capacities. 3840 and 7680 appear here although block 1 has no plain number
// for them.
const Entry gakukBlock5[] = {
    exact("VAXEL VGK1600NUD4A1N"),
    exact("VAXEL VGK3200NUD4A1N"),
    exact("VAXEL VGK6400NUD4A1N"),
    exact("VAXEL VGK1920NUD4A1N"),
    exact("VAXEL VGK3840NUD4A1N"),
    exact("VAXEL VGK7680NUD4A1N"),
};
// Five customers, one family. None of the rows sets a ConfigID or a form factor, so the capacity
// in a matched number is not passed on by the record.
const Block gakukBlocks[] = {
    {list(gakukBlock1), nullptr, {gakukSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(gakukBlock2), nullptr, {gakukSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(gakukBlock3), nullptr, {gakukSeries, &oems::Mimol, nullptr, Flag::none, nullptr}},
    {list(gakukBlock4), nullptr, {gakukSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(gakukBlock5), nullptr, {gakukSeries, &oems::Namul, nullptr, Flag::none, nullptr}},
};
// Gakuk counts as a variant of Vital, so a feature rule written for Vital and its variants
// includes it.
const Detector detectorGakuk = {&products::Gakuk, &protocols::NVME, list(gakukBlocks)};

// Call 19: one block per model number, each with its own ConfigID.
const Entry mutesBlock1[] = {
    exact("VAXEL VMU0256NMC3A1"),
};
// One entry per block, because the ConfigID belongs to the block's record and contains the
// capacity: 0512 goes with M3C7_512, the leading zero dropped.
const Entry mutesBlock2[] = {
    exact("VAXEL VMU0512NMC3A1"),
};
// The ConfigID keeps the number as it stands in the model: 1024 gives M3C7_1024, not a rounded
// value.
const Entry mutesBlock3[] = {
    exact("VAXEL VMU1024NMC3A1"),
};
const Entry mutesBlock4[] = {
    exact("VAXEL VMU2048NMC3A1"),
};
// The smallest capacity comes after the larger ones. With exact texts the place does not influence
// which block fits.
const Entry mutesBlock5[] = {
    exact("VAXEL VMU0128NMC3A1"),
};
const Entry mutesBlock6[] = {
    exact("VAXEL VMU4096NMC3A1"),
};
// From here on revision B1 and the letter T: the OEM changes to Taken and the ConfigID prefix from
// M3C7 to M3T2. There are four such capacities, 0512 to 4096.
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
// To add a capacity, add a one-entry list and a row with a matching ConfigID; joining two
// capacities in one list would give both drives the same ConfigID. The family is the text that
// Dabon's rows write too.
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
// Mutes is a variant of Niton, together with Viban and Zikok, although its family text is shared
// with Dabon.
const Detector detectorMutes = {&products::Mutes, &protocols::NVME, list(mutesBlocks)};

// Call 20: an engineering name only; no OEM.
const Entry runusEntries[] = {
    exact("VAXEL ORSELLAN STONE CANYONS"),
};
// The barest record of this set: with OEM, ConfigID and form factor null and no flag, the generic
// family is all that it adds to the product.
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
// The letter N for four of the seven A1 capacities; 1920, 3840 and 7680 have no Namul entry in
// this series.
const Entry vomusBlock2[] = {
    exact("VAXEL VVO1600NUD3A1N"),
    exact("VAXEL VVO3200NUD3A1N"),
    exact("VAXEL VVO6400NUD3A1N"),
    exact("VAXEL VVO0960NUD3A1N"),
};
// Revision B1 with 1600, 3200 and 6400. The extra A and the _SE endings are separate texts and
// need their own entries, since a plain number does not cover a longer one.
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
// Block 3's three capacities with the letter N: same family, other OEM.
const Entry vomusBlock4[] = {
    exact("VAXEL VVO1600NUD3B1N"),
    exact("VAXEL VVO3200NUD3B1N"),
    exact("VAXEL VVO6400NUD3B1N"),
};
// Same revision B1 as block 3, but with 1920, 3840 and 7680. The capacity alone decides between
// the two series: VVO1600NUD3B1 is DP720, VVO1920NUD3B1 is DP730.
const Entry vomusBlock5[] = {
    exact("VAXEL VVO1920NUD3B1"),
    exact("VAXEL VVO3840NUD3B1"),
    exact("VAXEL VVO7680NUD3B1"),
};
// The Namul twins of block 5, capacity by capacity.
const Entry vomusBlock6[] = {
    exact("VAXEL VVO1920NUD3B1N"),
    exact("VAXEL VVO3840NUD3B1N"),
    exact("VAXEL VVO7680NUD3B1N"),
};
// The rows come in pairs, Generic before Namul, with one pair per series text. A new B1 number has
// to go to the pair that fits its capacity.
const Block vomusBlocks[] = {
    {list(vomusBlock1), nullptr, {vomusSeries1, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vomusBlock2), nullptr, {vomusSeries1, &oems::Namul, nullptr, Flag::none, nullptr}},
    {list(vomusBlock3), nullptr, {vomusSeries2, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vomusBlock4), nullptr, {vomusSeries2, &oems::Namul, nullptr, Flag::none, nullptr}},
    {list(vomusBlock5), nullptr, {vomusSeries3, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vomusBlock6), nullptr, {vomusSeries3, &oems::Namul, nullptr, Flag::none, nullptr}},
};
// Vomus is one of Fenin's ten variants but does not stand in Kakar's row, unlike Segos, Zonun and
// Zupen.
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
// Kutis has just the 1024 capacity in this series, and only with the maker's name in front.
const Entry tamosBlock2[] = {
    exact("VAXEL VTA1024NMC4A1K"),
};
// Revision B1 moves a drive to the second series. In contrast to block 1 there are no bare numbers
// here, so a B1 number without the maker's name fits no entry.
const Entry tamosBlock3[] = {
    exact("VAXEL VTA0512NMC4B1"),
    exact("VAXEL VTA1024NMC4B1"),
    exact("VAXEL VTA2048NMC4B1"),
};
const Entry tamosBlock4[] = {
    exact("VAXEL VTA1024NMC4B1K"),
};
// Both texts come from series_texts because Fatan writes them as well. The family by itself
// therefore does not tell a Tamos drive from a Fatan drive; the product does.
const Block tamosBlocks[] = {
    {list(tamosBlock1), nullptr, {series_texts::tamosFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(tamosBlock2), nullptr, {series_texts::tamosFirstSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(tamosBlock3), nullptr, {series_texts::tamosSecondSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(tamosBlock4), nullptr, {series_texts::tamosSecondSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
};
// Tamos counts as a variant of Vital, whereas Fatan, with which it shares its series texts,
// belongs to Fenin, Kakar and Segos.
const Detector detectorTamos = {&products::Tamos, &protocols::NVME, list(tamosBlocks)};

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
// A customer's letter has to be read per line: W stands for Laruk here, for Microsoft in Kakar,
// Lemal and Zonun, and for Taken in Sogur and Vogak.
const Entry segosBlock2[] = {exact("VAXEL VSG0800NUD3A1W")};
const Entry segosBlock3[] = {exact("VAXEL VSG0800NUD3A1K")};
// Differs from block 1's VSG1600NUD3A1 in one letter, E for D, and that is enough for another
// series and a form factor.
const Entry segosBlock4[] = {exact("VAXEL VSG1600NUE3A1")};
// Generation 4 instead of 3, which leads to the third series. Compare block 2, where the same
// capacity and letter with a 3 stay in the first.
const Entry segosBlock5[] = {exact("VAXEL VSG0800NUD4A1W")};
const Entry segosBlock6[] = {exact("VAXEL VSG1600NUD4A1K")};
// Three series in one table: generation 3 gives the first, the E number the second, generation 4
// the third. The third has rows for Laruk and Kutis and none for Generic.
const Block segosBlocks[] = {
    {list(segosBlock1), nullptr, {series_texts::segosFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(segosBlock2), nullptr, {series_texts::segosFirstSeries, &oems::Laruk, nullptr, Flag::none, nullptr}},
    {list(segosBlock3), nullptr, {series_texts::segosFirstSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(segosBlock4), nullptr, {segosSeries2, &oems::Generic, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(segosBlock5), nullptr, {series_texts::segosThirdSeries, &oems::Laruk, nullptr, Flag::none, nullptr}},
    {list(segosBlock6), nullptr, {series_texts::segosThirdSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
};
// Segos shares the part number code SG with Sogur. The letters after the capacity keep them apart:
// NUD or NUE here, NMC there. A new VSG number must go to the detector whose letters it has.
const Detector detectorSegos = {&products::Segos, &protocols::NVME, list(segosBlocks)};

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
// The names without ES, QS or a build number, together with the plain model numbers. The same
// names with such words stand in block 1 and get no OEM.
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
// M1 takes the place of the usual revision, such as A1, instead of a letter after it. The record
// uses oems::MICROSOFT, a different constant from the oems::Microsoft that the other lines in
// these tables use.
const Entry falonBlock3[] = {exact("VAXEL VFL0960NUD3M1")};
// The number that Falon and Vitis both list comes from one macro, so the two tables cannot spell
// it differently. Falon's record for it has no OEM while Vitis's writes Generic; the family is the
// same in both.
const Block falonBlocks[] = {
    {list(falonBlock1), nullptr, {series_texts::falonSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(falonBlock2), nullptr, {series_texts::falonSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(falonBlock3), nullptr, {series_texts::falonSeries, &oems::MICROSOFT, nullptr, Flag::none, nullptr}},
};
// Falon counts as a variant of Vitis, which also writes Falon's series text in most of its blocks.
const Detector detectorFalon = {&products::Falon, &protocols::NVME, list(falonBlocks)};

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
// Revisions B2, C3 and D4, and at the end the A1 number with 7680. The other seven A1 capacities
// stand in block 1, so for A1 the capacity decides the series.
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
// The plain VDO0960NUD3A1 is in the first series, but with the letter L it belongs to the second.
// Do not derive the series of a customer's number from the plain one.
const Entry dopinBlock3[] = {exact("VAXEL VDO0960NUD3A1L")};
// As with Liros, the A1 numbers get the second series once they carry a letter, here T.
const Entry dopinBlock4[] = {
    exact("VAXEL VDO0800NUD3A1T"),
    exact("VAXEL VDO1600NUD3A1T"),
    exact("VAXEL VDO3200NUD3A1T"),
    exact("VAXEL VDO6400NUD3A1T"),
};
// 0960 and 1920 are listed only in the long form, which repeats the capacity at the end: the
// number with 0960 goes with "960GB". The other four are listed only in the short form.
const Entry dopinBlock5[] = {
    exact("VAXEL VDO0800NUD3A1G"),
    exact("VAXEL VDO1600NUD3A1G"),
    exact("VAXEL VDO3200NUD3A1G"),
    exact("VAXEL VDO6400NUD3A1G"),
    exact("VDO0960NUD3A1G NVME VAXEL 960GB"),
    exact("VDO1920NUD3A1G NVME VAXEL 1920GB"),
};
// The first series has a single row; the customers' rows all write the second. A match in block 1
// is thus the one way to the DO810 text.
const Block dopinBlocks[] = {
    {list(dopinBlock1), nullptr, {dopinSeries1, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(dopinBlock2), nullptr, {dopinSeries2, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(dopinBlock3), nullptr, {dopinSeries2, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(dopinBlock4), nullptr, {dopinSeries2, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(dopinBlock5), nullptr, {dopinSeries2, &oems::Gisor, nullptr, Flag::none, nullptr}},
};
// Dopin's row in ProductVariants holds one product, Vamel, which has its own detector.
const Detector detectorDopin = {&products::Dopin, &protocols::NVME, list(dopinBlocks)};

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
// The letters NMC in place of block 1's NUD. The plain numbers are listed here too, so not only
// the sample builds but the whole group goes without an OEM.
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
// Generation 4 with the letters NUE: these five are what writes the DL720 text.
const Entry dolisBlock3[] = {
    exact("VAXEL VDL0800NUE4A1"),
    exact("VAXEL VDL1600NUE4A1"),
    exact("VAXEL VDL3200NUE4A1"),
    exact("VAXEL VDL6400NUE4A1"),
    exact("VAXEL VDL0960NUE4A1"),
};
// Blocks 1 and 2 agree in the family and differ in the OEM; blocks 1 and 3 agree in the OEM and
// differ in the family.
const Block dolisBlocks[] = {
    {list(dolisBlock1), nullptr, {dolisSeries1, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(dolisBlock2), nullptr, {dolisSeries1, nullptr, nullptr, Flag::none, nullptr}},
    {list(dolisBlock3), nullptr, {dolisSeries2, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// Dolis counts as a variant of Tazeb, whose detector is separate and writes another family.
const Detector detectorDolis = {&products::Dolis, &protocols::NVME, list(dolisBlocks)};

// Call 35: block 3 extends a block-2 model number by Kutis's letter.
const Entry futesBlock1[] = {
    exact("VAXEL VFU0800NMD3A1"),
    exact("VAXEL VFU1600NMD3A1"),
    exact("VAXEL VFU3200NMD3A1"),
    exact("VAXEL VFU6400NMD3A1"),
    exact("VAXEL VFU0960NMD3A1"),
};
// Revision B2 and later make the second series, A1 in block 1 the first. Sample builds such as
// VFU0800NMD3B2_ES1 are listed one by one, each capacity with one suffix, and get the same record
// as the finished drives.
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
// The plain VFU3200NMD3B2 of block 2 sets no form factor, but its Kutis twin does (M_2_110mm),
// which is why it cannot be folded into a row without one.
const Entry futesBlock3[] = {exact("VAXEL VFU3200NMD3B2K")};
// The second text is shared with Zibuk and Fenin, the first with Zibuk, so both come from
// series_texts.
const Block futesBlocks[] = {
    {list(futesBlock1), nullptr, {series_texts::futesFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(futesBlock2), nullptr, {series_texts::futesSecondSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(futesBlock3), nullptr, {series_texts::futesSecondSeries, &oems::Kutis, nullptr, Flag::none, &form_factor::M_2_110mm}},
};
// Futes is among Fenin's variants; the family text that both write reflects nothing of which
// detector matched.
const Detector detectorFutes = {&products::Futes, &protocols::NVME, list(futesBlocks)};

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
// Six capacities in each of six revisions, A1 to F6, make 36 numbers. The RFS strings after them
// follow another pattern, with one running number per capacity: 0400 with ES001 up to 0960 with
// ES006.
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
// The form factor is set for the second row only. A drive matched by an ES or QS name thus ends
// with the generic family and neither OEM nor form factor.
const Block rafulBlocks[] = {
    {list(rafulBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(rafulBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, &form_factor::SFF_7mm}},
};
// Raful appears in no row of ProductVariants, so rules that go by line and variants reach it by
// its own name alone.
const Detector detectorRaful = {&products::Raful, &protocols::NVME, list(rafulBlocks)};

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
// The two names without a trailing ES, QS, ENG or the like. A new build name goes to block 1 if it
// should stay without an OEM.
const Entry vivokBlock2[] = {
    exact("VAXEL VIVOK"),
    exact("VAXEL VIVOK TEST HARNESS"),
};
// No part numbers are known for this line, so a drive is recognised by one of twelve names or not
// at all.
const Block vivokBlocks[] = {
    {list(vivokBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(vivokBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorVivok = {&products::Vivok, &protocols::NVME, list(vivokBlocks)};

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
// In this line the customer shows in the revision: P1 for Gapal, where other lines append a letter
// after the revision.
const Entry vupinBlock2[] = {
    exact("VAXEL VVP0800NUD3P1"),
    exact("VAXEL VVP1600NUD3P1"),
};
// H1 marks Gubas in the same place. The rest of the number, VVP0800NUD3, is the same as in the
// plain list.
const Entry vupinBlock3[] = {
    exact("VAXEL VVP0800NUD3H1"),
    exact("VAXEL VVP1600NUD3H1"),
    exact("VAXEL VVP3200NUD3H1"),
    exact("VAXEL VVP6400NUD3H1"),
};
// G1 marks Gisor; in lines with an appended letter, such as Dopin, Gisor has a G as well.
const Entry vupinBlock4[] = {
    exact("VAXEL VVP0800NUD3G1"),
    exact("VAXEL VVP1600NUD3G1"),
    exact("VAXEL VVP3200NUD3G1"),
};
// Blocks 2 to 4 start with the same capacities and differ in the revision, so the two characters
// before the end of the number decide the OEM.
const Block vupinBlocks[] = {
    {list(vupinBlock1), nullptr, {vupinSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vupinBlock2), nullptr, {vupinSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
    {list(vupinBlock3), nullptr, {vupinSeries, &oems::Gubas, nullptr, Flag::none, nullptr}},
    {list(vupinBlock4), nullptr, {vupinSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
};
// Vupin counts as a variant of Daran. It shares the code VP with Vepan, whose numbers have the
// letters NMM where these have NUD.
const Detector detectorVupin = {&products::Vupin, &protocols::NVME, list(vupinBlocks)};

// Call 46: engineering names only; those that end in a build designation write no OEM.
const Entry zemraBlock1[] = {
    exact("VAXEL ZEMRA ES"),
    exact("VAXEL ZEMRA QS"),
    exact("VAXEL ZEMRA ROM ES"),
};
// The bare name; each name in block 1 adds a word or two to it and loses the OEM.
const Entry zemraBlock2[] = {exact("VAXEL ZEMRA")};
// Both rows write the generic family, as no series text is known to this table for Zemra.
const Block zemraBlocks[] = {
    {list(zemraBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(zemraBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// Zemra is one of the four variants in the Vitis row.
const Detector detectorZemra = {&products::Zemra, &protocols::NVME, list(zemraBlocks)};

// Call 56: a controller default.
const Entry sisonEntries[] = {
    exact("ORVAK{N4}"),
};
// The entry contains neither the maker's name nor a part number, but the record still writes the
// generic Vaxel family and the OEM Generic.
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
// Four of the names end in a capacity, from 1920GB to 15360GB. They share a record without a
// ConfigID, so that capacity is used for matching and is not stored by the block.
const Block minosBlocks[] = {
    {list(minosEntries), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
};
// Minos is the one variant in the Vogak row.
const Detector detectorMinos = {&products::Minos, &protocols::NVME, list(minosBlocks)};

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
// The ten numbers of block 1 with U for T. Keep the two lists in step if a capacity is added for
// both customers.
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
// Sazir's numbers are listed bare, without the maker's name that the other customers' Kumuk
// numbers start with. With the name in front they would not match.
const Entry kumukBlock3[] = {
    exact("VKM0800NUD3A1S"),
    exact("VKM1600NUD3A1S"),
    exact("VKM3200NUD3A1S"),
    exact("VKM6400NUD3A1S"),
};
// The plain numbers come after three customers' blocks. That is harmless with exact texts:
// VKM0800NUD3A1 does not fit VKM0800NUD3A1T.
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
// Two spellings per drive: the usual number with an L, and LR strings that hold the capacity and
// end in a letter from A to G. The LR strings cover seven capacities, 0800 to 3840, and not 7680.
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
// Long forms of A1 and B2 side by side, "U.2" with A1 and "15MM" with B2. The words describe the
// drive, but they serve the comparison only: the record sets no form factor.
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
// K on the eight A1 capacities and three of revision B2, one more B2 number than Taken, Ninul and
// Liros have.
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
// Gapal's four capacities with P and again with P2. The second form is a text of its own, not a
// case of the first.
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
// Eight rows, one per customer, that differ in nothing but the OEM. Forgetting a customer's number
// here leaves the drive without this product, not just without an OEM, because there is no entry
// that matches the line in general.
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
// Kumuk has no row in ProductVariants and is no other line's variant.
const Detector detectorKumuk = {&products::Kumuk, &protocols::NVME, list(kumukBlocks)};

// Call 64: two model-contains tests on the codes that end block 2's and block 9's first entries
const Entry kakarBlock1[] = {
    exact("VAXEL VKA1600NAD3A1_QA100"),
    exact("VAXEL VKA3200NAD3A1_QA200"),
    exact("VAXEL VKA6400NAD3A1_QA1000"),
};
// The second entry is a part of the first one's text, so it accepts the same drive and also other
// leading numbers before VKA3200NXD3A1.GP. The ".GP" matters: without it the entry would take
// block 3's plain drive as well.
const Entry kakarBlock2[] = {
    exact("7300412_VKA3200NXD3A1.GP"),
    modelContains("VKA3200NXD3A1.GP"),
};
// The plain number of the same drive. It lacks the ".GP" and so passes block 2; its row sets the
// form factor x8, which Gapal's does not.
const Entry kakarBlock3[] = {
    exact("VAXEL VKA3200NXD3A1"),
};
// Taken's generation 3 numbers are known in their bare form only.
const Entry kakarBlock4[] = {
    exact("VKA0800NUD3A1T"),
    exact("VKA1600NUD3A1T"),
    exact("VKA3200NUD3A1T"),
    exact("VKA6400NUD3A1T"),
};
// Ninul has two of the four capacities that Taken has, and these carry the maker's name.
const Entry kakarBlock5[] = {
    exact("VAXEL VKA1600NUD3A1U"),
    exact("VAXEL VKA3200NUD3A1U"),
};
// The last two capacities have five digits, 12800 and 25600, so code that cuts a capacity out of a
// Kakar number cannot count on four.
const Entry kakarBlock6[] = {
    exact("VAXEL VKA0800NUD3A1"),
    exact("VAXEL VKA1600NUD3A1"),
    exact("VAXEL VKA3200NUD3A1"),
    exact("VAXEL VKA6400NUD3A1"),
    exact("VAXEL VKA12800NUD3A1"),
    exact("VAXEL VKA25600NUD3A1"),
};
// Customer strings without the maker's name or the VKA code; the whole text is the key.
const Entry kakarBlock7[] = {
    exact("LR160012KANUL"),
    exact("LR320024KANUL"),
    exact("LR640048KANUL"),
};
// Gisor's texts with 7300 lead to the third series. Those with 7400 and 7410, in block 15, lead to
// the fourth.
const Entry kakarBlock8[] = {
    exact("GISOR KAKARA 7300 SERIES NVME SSD 0.8TB"),
    exact("GISOR KAKARA 7300 SERIES NVME SSD 1.6TB"),
    exact("GISOR KAKARA 7300 SERIES NVME SSD 3.2TB"),
    exact("GISOR KAKARA 7300 SERIES NVME SSD 6.4TB"),
};
// Built like block 2, with the contained text of the 6400 drive and one number with P2 besides.
// The series differs: NXD3 with 3200 is in the second, with 6400 in the third.
const Entry kakarBlock9[] = {
    exact("7300518_VKA6400NXD3A1.GP"),
    modelContains("VKA6400NXD3A1.GP"),
    exact("VAXEL VKA6400NXD3A1P2"),
};
// The form letter is E and the generation 4; the row sets the form factor E1 for all five. 1536 is
// a capacity that no other Kakar list has.
const Entry kakarBlock10[] = {
    exact("VKA0960NED4A1T"),
    exact("VKA1920NED4A1T"),
    exact("VKA3840NED4A1T"),
    exact("VKA7680NED4A1T"),
    exact("VKA1536NED4A1T"),
};
// Generation 4 with U as the form letter and U again as Ninul's letter at the end; the two have
// nothing to do with each other.
const Entry kakarBlock11[] = {
    exact("VAXEL VKA0960NUD4A1U"),
    exact("VAXEL VKA1920NUD4A1U"),
    exact("VAXEL VKA3840NUD4A1U"),
    exact("VAXEL VKA7680NUD4A1U"),
};
// Digits follow the first two numbers after a gap. The gap is one space shorter behind "N2" than
// behind "N", so that the digits start in the same column. The third entry has no digits.
const Entry kakarBlock12[] = {
    exact("VAXEL VKA1920NUD4A1N           400512960"),
    exact("VAXEL VKA3840NUD4A1N2          400513840"),
    exact("VAXEL VKA7680NUD4A1N2"),
};
// Generation 4 under three form letters, U, E and A, with eight capacities each in revisions A1
// and B2. Revision C3 is shorter: no A numbers, and 7680 only with U. Then come sample suffixes on
// A1, a number with the three-digit capacity 800, the engineering names and one bare number. A new
// number must be added in each spelling in which drives report it.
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
// The pattern of block 7 with other capacities; the leading LR and the ending are the same, yet
// the series is the fourth.
const Entry kakarBlock14[] = {
    exact("LR096012KANUL"),
    exact("LR192024KANUL"),
    exact("LR384048KANUL"),
    exact("LR768096KANUL"),
};
// Two model ranges, 7400 and 7410, with the same four sizes. Both get one record, so the
// difference between them is not kept.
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
// The single Microsoft number, with form letter E like block 10 and the same form factor E1.
const Entry kakarBlock16[] = {
    exact("VAXEL VKA3200NED4A1W"),
};
// Ordered by series and, within a series, by customer. The form factor is set where a list holds
// one kind of drive; the big Generic list of block 13 mixes three form letters and its row writes
// none. Block 9 is Gapal's row in the third series, block 2 in the second.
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
// Kakar is a variant of Fenin and has four variants itself: Fatan, Segos, Zonun and Zupen. All
// four also stand in Fenin's row, because the rows list indirect variants.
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
// The line code LB with the letters NBC, where block 1 has LV with NMC. The LB lists are the ones
// whose rows set multiComponentDevice, which is why each customer has two blocks.
const Entry lovulBlock2[] = {
    exact("VAXEL VLB0128NBC3A1T"),
    exact("VAXEL VLB0256NBC3A1T"),
    exact("VAXEL VLB0512NBC3A1T"),
    exact("VAXEL VLB1024NBC3A1T"),
    exact("VAXEL VLB0128NBC3B2T"),
    exact("VAXEL VLB0256NBC3B2T"),
    exact("VAXEL VLB0512NBC3B2T"),
};
// No customer's letter but revision C1, and the OEM is oems::Vaxel. This is the one row in these
// tables with that OEM; plain numbers normally get Generic.
const Entry lovulBlock3[] = {
    exact("VAXEL VLV0256NMC3C1"),
    exact("VAXEL VLV0512NMC3C1"),
    exact("VAXEL VLV1024NMC3C1"),
};
// A short string outside the part number pattern. It gets the series text and the OEM Generic,
// without the flag.
const Entry lovulBlock4[] = {
    exact("LVL0512NVM"),
};
// The plain LB numbers. There is no matching list of plain LV numbers with revision A1: those
// appear only with a letter or inside Gisor's long texts.
const Entry lovulBlock5[] = {
    exact("VAXEL VLB0128NBC3A1"),
    exact("VAXEL VLB0256NBC3A1"),
    exact("VAXEL VLB0512NBC3A1"),
    exact("VAXEL VLB1024NBC3A1"),
    exact("VAXEL VLB0128NBC3B2"),
};
// Liros's LV drives, without the flag; the LB drives follow in block 7 with it.
const Entry lovulBlock6[] = {
    exact("VAXEL VLV0256NMC3A1L"),
    exact("VAXEL VLV0512NMC3A1L"),
    exact("VAXEL VLV1024NMC3A1L"),
};
// Same customer as block 6, separate list because the flag belongs to the record and not to the
// entry.
const Entry lovulBlock7[] = {
    exact("VAXEL VLB0128NBC3A1L"),
    exact("VAXEL VLB0256NBC3A1L"),
    exact("VAXEL VLB0512NBC3A1L"),
    exact("VAXEL VLB1024NBC3A1L"),
    exact("VAXEL VLB0128NBC3B2L"),
};
// Gisor's texts start with 910G for capacities up to 512 and with 920G from 1024 on. The number
// inside has no customer's letter, so the words around it are what identifies Gisor.
const Entry lovulBlock8[] = {
    exact("910G VLV0512NMC3A1 NVME VAXEL 512GB"),
    exact("910G VLV0256NMC3A1 NVME VAXEL 256GB"),
    exact("910G VLV0128NMC3A1 NVME VAXEL 128GB"),
    exact("920G VLV1024NMC3A1 NVME VAXEL 1TB"),
    exact("920G VLV2048NMC3A1 NVME VAXEL 2TB"),
    exact("920G VLV4096NMC3A1 NVME VAXEL 4TB"),
};
// G91 and G92 with the same five LB numbers. The last entry repeats an earlier one with two spaces
// before the capacity; it is a spelling of its own and must not be tidied away.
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
// One family throughout. LV rows have Flag::none and LB rows multiComponentDevice: compare blocks
// 1 and 2 for Taken, 6 and 7 for Liros, 8 and 9 for Gisor.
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
// Lovul counts as a variant of Lemal. The client drive decoder can name a Lovul drive too, then
// with its own family text.
const Detector detectorLovul = {&products::Lovul, &protocols::NVME, list(lovulBlocks)};

// Call 66.
const Entry dabonBlock1[] = {
    exact("VAXEL VDB0128NMC3A1"),
};
// Each Dabon number has a block to itself, since the ConfigID in its row names the capacity: 0256
// goes with D1MC_256.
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
// The letter L: the OEM becomes Liros and the ConfigID prefix D2 instead of D1. There is no 2048
// for this customer.
const Entry dabonBlock6[] = {
    exact("VAXEL VDB0128NMC3A1L"),
};
const Entry dabonBlock7[] = {
    exact("VAXEL VDB0256NMC3A1L"),
};
const Entry dabonBlock8[] = {
    exact("VAXEL VDB0512NMC3A1L"),
};
// The word SED after the number makes another drive: the ConfigID has ME where the plain one has
// MC. Block 7 holds the same number without the word.
const Entry dabonBlock9[] = {
    exact("VAXEL VDB0256NMC3A1L SED"),
};
const Entry dabonBlock10[] = {
    exact("VAXEL VDB0512NMC3A1L SED"),
};
const Entry dabonBlock11[] = {
    exact("VAXEL VDB1024NMC3A1L SED"),
};
// The plain 1024 number follows the three SED ones. Its ConfigID is D2MC_1024, that of block 11 is
// D2ME_1024.
const Entry dabonBlock12[] = {
    exact("VAXEL VDB1024NMC3A1L"),
};
// The letter T and the prefix D3 for Taken, in four capacities and without SED forms.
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
// Gisor's texts put the bare number first and the maker's name later. There is no customer's
// letter; the prefix D4 in the ConfigID marks the OEM.
const Entry dabonBlock17[] = {
    exact("VDB0128NMC3A1 NVME SED VAXEL 128GB"),
};
const Entry dabonBlock18[] = {
    exact("VDB0256NMC3A1 NVME SED VAXEL 256GB"),
};
const Entry dabonBlock19[] = {
    exact("VDB0512NMC3A1 NVME SED VAXEL 512GB"),
};
// The text of block 17 without the word SED, hence MC instead of ME in the ConfigID.
const Entry dabonBlock20[] = {
    exact("VDB0128NMC3A1 NVME VAXEL 128GB"),
};
const Entry dabonBlock21[] = {
    exact("VDB0256NMC3A1 NVME VAXEL 256GB"),
};
// The SED forms of 1024 and 2048 come after two plain ones, so the blocks are not sorted by kind.
// Look for a number by its text, not by its place.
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
// The letters NBC instead of NMC and no customer's letter; the row writes Microsoft and the form
// factor SiP. Reading this as a Generic drive because the letter is missing would be a mistake.
const Entry dabonBlock27[] = {
    exact("VAXEL VDB0256NBC3A1"),
};
const Entry dabonBlock28[] = {
    exact("VAXEL VDB0512NBC3A1"),
};
// The ConfigID is made of a digit for the customer (D1 Generic, D2 Liros, D3 Taken, D4 Gisor), MC
// or ME for plain or SED, and the capacity without leading zeros. Microsoft's two rows have DMBC
// instead. Example: "VAXEL VDB0512NMC3A1L SED" gives D2ME_512.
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
// Dabon has three variants, Golvu, Meges and Zunen. It shares its family text with Mutes, which is
// no variant of it.
const Detector detectorDabon = {&products::Dabon, &protocols::NVME, list(dabonBlocks)};

// Call 67.
const Entry nitonBlock1[] = {
    exact("NTQ0512MC"),
    exact("NTQ1024MC"),
    exact("NQ0512"),
};
// First of the numbered drives: generation 2 gives the N710 text, and revision A1 the ConfigID
// prefix N1MA.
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
// Same series as the five before it; revision B2 changes the ConfigID prefix to N1MB.
const Entry nitonBlock7[] = {
    exact("VAXEL VNT0256NMC2B2"),
};
// Generation 3, with the N720 text and the prefix N1MC for its five capacities.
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
// Generation 4 has two capacities. Their ConfigIDs, N1MA_2048 and N1MA_1024, also occur in
// generation 2, so a ConfigID alone does not tell the series.
const Entry nitonBlock13[] = {
    exact("VAXEL VNT2048NMC4A1"),
};
const Entry nitonBlock14[] = {
    exact("VAXEL VNT1024NMC4A1"),
};
// Generation 5. Revisions A1 and B2 stand together because they share the ConfigID N1MD_256.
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
// The ConfigID starts with a lower-case n here, in contrast to its neighbours, and the row sets a
// form factor. Letter case is part of the value; do not even it out.
const Entry nitonBlock18[] = {
    exact("VAXEL VNT0128NMC5A1"),
};
const Entry nitonBlock19[] = {
    exact("VAXEL VNT2048NMC5A1"),
    exact("VAXEL VNT2048NMC5B2"),
};
// Like block 18 an A1 number without a B2 partner, with a lower-case ConfigID and the form factor
// M_2.
const Entry nitonBlock20[] = {
    exact("VAXEL VNT4096NMC5A1"),
};
// The form letter U in place of M, reflected in the ConfigID as N1UD where the M drives have N1MD.
const Entry nitonBlock21[] = {
    exact("VAXEL VNT0256NUD5A1"),
    exact("VAXEL VNT0256NUD5B2"),
};
const Entry nitonBlock22[] = {
    exact("VAXEL VNT0512NUD5A1"),
    exact("VAXEL VNT0512NUD5B2"),
};
// Liros's generation 5 drives: the digit in the ConfigID turns to 2, and A1 and B2 again share one
// value.
const Entry nitonBlock23[] = {
    exact("VAXEL VNT0256NMC5A1L"),
    exact("VAXEL VNT0256NMC5B2L"),
};
const Entry nitonBlock24[] = {
    exact("VAXEL VNT0512NMC5A1L"),
    exact("VAXEL VNT0512NMC5B2L"),
};
// The SED form of the 1024 drive, with ME in the ConfigID as in Dabon. It stands before the plain
// form in block 26, which is a shorter text and does not match it.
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
// The second SED drive; it is listed for revision A1 only.
const Entry nitonBlock28[] = {
    exact("VAXEL VNT0256NMC5A1L SED"),
};
// Taken's smallest drive is the one in its group without a ConfigID: the row has a null there, and
// the other capacities have a value.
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
// For Taken the revisions are kept apart: 0256 gives n3MD_256 as A1 and N3ME_256 as B2. That is
// why A1 and B2 do not share a list here as they do for Generic and Liros.
const Entry nitonBlock34[] = {
    exact("VAXEL VNT0256NMC5B2T"),
};
const Entry nitonBlock35[] = {
    exact("VAXEL VNT0512NMC5B2T"),
};
// Three capacities, two revisions and the words SED or OPAL make twelve texts. They share one
// block, and as the capacities differ the row has no ConfigID to give.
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
// Gisor's U drives without SED or OPAL; the text ends in the capacity, and the ConfigID prefix is
// N4UD.
const Entry nitonBlock37[] = {
    exact("VNT0256NUD5A1 NVME VAXEL 256GB"),
    exact("VNT0256NUD5B2 NVME VAXEL 256GB"),
};
const Entry nitonBlock38[] = {
    exact("VNT0512NUD5A1 NVME VAXEL 512GB"),
    exact("VNT0512NUD5B2 NVME VAXEL 512GB"),
};
// The 1024 drive with the form letter U is known for Gisor alone; Generic's U lists stop at 0512.
const Entry nitonBlock39[] = {
    exact("VNT1024NUD5A1 NVME VAXEL 1024GB"),
    exact("VNT1024NUD5B2 NVME VAXEL 1024GB"),
};
// A1 comes with the word SED and B2 without it, but both lead to the same ConfigID n4MD_2048.
const Entry nitonBlock40[] = {
    exact("VNT2048NMC5A1 NVME SED VAXEL 2048GB"),
    exact("VNT2048NMC5B2 NVME VAXEL 2048GB"),
};
// The same pairing as block 40 for 4096.
const Entry nitonBlock41[] = {
    exact("VNT4096NMC5A1 NVME SED VAXEL 4096GB"),
    exact("VNT4096NMC5B2 NVME VAXEL 4096GB"),
};
// Read the ConfigID as customer digit, form letter, revision group and capacity: "VAXEL
// VNT0512NMC5B2L" gives N2MD_512. The rows that start it with a lower-case n all set the form
// factor M_2, but some upper-case rows do so too. Generic's rows come first, then Liros, Taken and
// Gisor.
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
// Niton has three variants with detectors of their own: Mutes, Viban and Zikok.
const Detector detectorNiton = {&products::Niton, &protocols::NVME, list(nitonBlocks)};

// Call 73: two blocks, two series texts.
const Entry bilekBlock1[] = {
    exact("VAXEL VBL0800NUD3A1"),
    exact("VAXEL VBL1600NUD3A1"),
};
// Takes over the A1 numbers from 3200 on and the two B2 numbers. VBL1600NUD3A1 is DP740, but
// VBL1600NUD3B2 is DP760, so neither capacity nor revision alone gives the series.
const Entry bilekBlock2[] = {
    exact("VAXEL VBL3200NUD3A1"),
    exact("VAXEL VBL0960NUD3A1"),
    exact("VAXEL VBL1920NUD3A1"),
    exact("VAXEL VBL3840NUD3A1"),
    exact("VAXEL VBL7680NUD3A1"),
    exact("VAXEL VBL0800NUD3B2"),
    exact("VAXEL VBL1600NUD3B2"),
};
// The OEM is Generic in both rows; a match decides between the two family texts.
const Block bilekBlocks[] = {
    {list(bilekBlock1), nullptr, {bilekSeries1, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(bilekBlock2), nullptr, {bilekSeries2, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// Bilek stands in no variant row, so its own name is the only one that reaches it.
const Detector detectorBilek = {&products::Bilek, &protocols::NVME, list(bilekBlocks)};

// Call 75: block 2 holds Gapal's own part references besides the maker's code.
const Entry zozalBlock1[] = {
    exact("VAXEL VZO0800NXA4A1"),
    exact("VAXEL VZO1600NXA4A1"),
    exact("VAXEL VZO3200NXA4A1"),
    exact("VAXEL VZO6400NXA4A1"),
    exact("VAXEL VZO0800NXA4A1ES"),
    exact("VAXEL VZO1600NXA4A1ES"),
    exact("VAXEL VZO3200NXA4A1ES"),
};
// The part number with the letter P, once with and once without the maker's name, followed by two
// references that do not contain the number.
const Entry zozalBlock2[] = {
    exact("VAXEL VZO3200NXA4A1P"),
    exact("VZO3200NXA4A1P"),
    exact("4711023:GP16T0.NVMEX8AIC"),
    exact("4711024:GP32T0.NVMEX8AIC"),
};
// The form factor x8_AIC holds for both rows, customer references included. Sample numbers ending
// in ES are not separated from the finished ones and get Generic.
const Block zozalBlocks[] = {
    {list(zozalBlock1), nullptr, {zozalSeries, &oems::Generic, nullptr, Flag::none, &form_factor::x8_AIC}},
    {list(zozalBlock2), nullptr, {zozalSeries, &oems::Gapal, nullptr, Flag::none, &form_factor::x8_AIC}},
};
// Zozal is one of Fenin's ten variants.
const Detector detectorZozal = {&products::Zozal, &protocols::NVME, list(zozalBlocks)};

// Call 76: block 1 also knows the partner controller's own names. ConfigIDs keep their
// lower-case first letter.
const Entry kinikBlock1[] = {
    exact("KNC7310E"),
    exact("KNC7410EX"),
    exact("VAXEL VKI0128NMC3A1"),
    exact("VAXEL VKI0256NMC3A1"),
    exact("VAXEL VKI0512NMC3A1"),
    exact("VAXEL VKI0128NMC3A2"),
    exact("VAXEL VKI0256NMC3A2"),
    exact("VAXEL VKI0512NMC3A2"),
    exact("VAXEL VKI0128NMC3B1"),
    exact("VAXEL VKI0256NMC3B1"),
    exact("VAXEL VKI0512NMC3B1"),
};
// The letters NSP replace NMC, and from here on each capacity has its own block with a ConfigID
// and the form factor SiP.
const Entry kinikBlock2[] = {
    exact("VAXEL VKI0128NSP3A1"),
};
const Entry kinikBlock3[] = {
    exact("VAXEL VKI0256NSP3A1"),
};
const Entry kinikBlock4[] = {
    exact("VAXEL VKI0512NSP3A1"),
};
// M at the end stands for Microsoft, as in Fatan. In Fenin, Daran and Zibuk the same letter stands
// for Mever.
const Entry kinikBlock5[] = {
    exact("VAXEL VKI0128NSP3A1M"),
};
const Entry kinikBlock6[] = {
    exact("VAXEL VKI0256NSP3A1M"),
};
const Entry kinikBlock7[] = {
    exact("VAXEL VKI0512NSP3A1M"),
};
// Gisor's text names the drive without the leading V and with its own ending: KI0128SIP3A beside
// VKI0128NSP3A1. It cannot be derived from the plain number.
const Entry kinikBlock8[] = {
    exact("GISOR MODULE NVME VAXEL KI0128SIP3A"),
};
const Entry kinikBlock9[] = {
    exact("GISOR MODULE NVME VAXEL KI0256SIP3A"),
};
const Entry kinikBlock10[] = {
    exact("GISOR MODULE NVME VAXEL KI0512SIP3A"),
};
// The last letter of the prefix tells the customer: k3SG for Generic, k3SM for Microsoft, k3SD for
// Gisor, so KI0256SIP3A gives k3SD_256. Block 1 mixes capacities and controller names and has
// neither a ConfigID nor a form factor.
const Block kinikBlocks[] = {
    {list(kinikBlock1), nullptr, {kinikSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(kinikBlock2), nullptr, {kinikSeries, &oems::Generic, "k3SG_128", Flag::none, &form_factor::SiP}},
    {list(kinikBlock3), nullptr, {kinikSeries, &oems::Generic, "k3SG_256", Flag::none, &form_factor::SiP}},
    {list(kinikBlock4), nullptr, {kinikSeries, &oems::Generic, "k3SG_512", Flag::none, &form_factor::SiP}},
    {list(kinikBlock5), nullptr, {kinikSeries, &oems::Microsoft, "k3SM_128", Flag::none, &form_factor::SiP}},
    {list(kinikBlock6), nullptr, {kinikSeries, &oems::Microsoft, "k3SM_256", Flag::none, &form_factor::SiP}},
    {list(kinikBlock7), nullptr, {kinikSeries, &oems::Microsoft, "k3SM_512", Flag::none, &form_factor::SiP}},
    {list(kinikBlock8), nullptr, {kinikSeries, &oems::Gisor, "k3SD_128", Flag::none, &form_factor::SiP}},
    {list(kinikBlock9), nullptr, {kinikSeries, &oems::Gisor, "k3SD_256", Flag::none, &form_factor::SiP}},
    {list(kinikBlock10), nullptr, {kinikSeries, &oems::Gisor, "k3SD_512", Flag::none, &form_factor::SiP}},
};
// Kinik belongs to no variant row.
const Detector detectorKinik = {&products::Kinik, &protocols::NVME, list(kinikBlocks)};

// Call 77: Gisor's own model names (block 1) and the maker's codes of four series; several
// OEM blocks also list their codes without the maker's word.
const Entry vitalBlock1[] = {
    exact("GISOR NVME SSD PCIE4 M2 2280 VTL0256G4A1"),
    exact("GISOR NVME SSD PCIE4 M2 2280 VTL0512G4A1"),
    exact("GISOR NVME SSD PCIE4 M2 2280 VTL0256G4B2"),
    exact("GISOR NVME SSD PCIE4 M2 2280 VTL0512G4B2"),
};
// Generation 5 with a trailing S, and the OEM is nevertheless Generic. In Gakuk, Kumuk and Daran a
// final S means Sazir.
const Entry vitalBlock2[] = {
    exact("VAXEL VVT0256NMC5E1S"),
    exact("VAXEL VVT0512NMC5E1S"),
};
// Six capacities in the revisions A1, A2 and B1, then ten numbers that start with QZVT and have
// the form letter U, then one name. The QZVT numbers do not fit the V pattern but get the same
// series.
const Entry vitalBlock3[] = {
    exact("VAXEL VVT0128NMC4A1"),
    exact("VAXEL VVT0256NMC4A1"),
    exact("VAXEL VVT0512NMC4A1"),
    exact("VAXEL VVT1024NMC4A1"),
    exact("VAXEL VVT2048NMC4A1"),
    exact("VAXEL VVT4096NMC4A1"),
    exact("VAXEL VVT0128NMC4A2"),
    exact("VAXEL VVT0256NMC4A2"),
    exact("VAXEL VVT0512NMC4A2"),
    exact("VAXEL VVT1024NMC4A2"),
    exact("VAXEL VVT2048NMC4A2"),
    exact("VAXEL VVT4096NMC4A2"),
    exact("VAXEL VVT0128NMC4B1"),
    exact("VAXEL VVT0256NMC4B1"),
    exact("VAXEL VVT0512NMC4B1"),
    exact("VAXEL VVT1024NMC4B1"),
    exact("VAXEL VVT2048NMC4B1"),
    exact("VAXEL VVT4096NMC4B1"),
    exact("VAXEL QZVT0240NUD4A1"),
    exact("VAXEL QZVT0480NUD4A1"),
    exact("VAXEL QZVT0960NUD4A1"),
    exact("VAXEL QZVT1920NUD4A1"),
    exact("VAXEL QZVT3840NUD4A1"),
    exact("VAXEL QZVT0240NUD4B1"),
    exact("VAXEL QZVT0480NUD4B1"),
    exact("VAXEL QZVT0960NUD4B1"),
    exact("VAXEL QZVT1920NUD4B1"),
    exact("VAXEL QZVT3840NUD4B1"),
    exact("VAXEL VITALSTONE"),
};
// Three spellings for Liros: with the maker's name, bare for the three smallest capacities, and
// the customer's LR and LRS strings. Of revision B1 only the 0512 drive is listed.
const Entry vitalBlock4[] = {
    exact("VAXEL VVT0128NMC4A1L"),
    exact("VAXEL VVT0256NMC4A1L"),
    exact("VAXEL VVT0512NMC4A1L"),
    exact("VAXEL VVT1024NMC4A1L"),
    exact("VAXEL VVT2048NMC4A1L"),
    exact("VAXEL VVT4096NMC4A1L"),
    exact("VAXEL VVT0512NMC4B1L"),
    exact("VVT0128NMC4A1L"),
    exact("VVT0256NMC4A1L"),
    exact("VVT0512NMC4A1L"),
    exact("LR0128VT4NVM1"),
    exact("LR0256VT4NVM1"),
    exact("LR0512VT4NVM1"),
    exact("LR1024VT4NVM1"),
    exact("LRS0512VT4NVMX01"),
    exact("LRS1024VT4NVMX01"),
    exact("LRS2048VT4NVMX01"),
};
// Six capacities with the maker's name and five bare; the bare form of 4096 is not among them.
const Entry vitalBlock5[] = {
    exact("VAXEL VVT0128NMC4A1T"),
    exact("VAXEL VVT0256NMC4A1T"),
    exact("VAXEL VVT0512NMC4A1T"),
    exact("VAXEL VVT1024NMC4A1T"),
    exact("VAXEL VVT2048NMC4A1T"),
    exact("VAXEL VVT4096NMC4A1T"),
    exact("VVT0128NMC4A1T"),
    exact("VVT0256NMC4A1T"),
    exact("VVT0512NMC4A1T"),
    exact("VVT1024NMC4A1T"),
    exact("VVT2048NMC4A1T"),
};
// Ninul's four capacities start at 0256 and always carry the maker's name.
const Entry vitalBlock6[] = {
    exact("VAXEL VVT0256NMC4A1U"),
    exact("VAXEL VVT0512NMC4A1U"),
    exact("VAXEL VVT1024NMC4A1U"),
    exact("VAXEL VVT2048NMC4A1U"),
};
// The short Gisor numbers, in both spellings. Gisor's long texts are in block 1 and belong to
// another series.
const Entry vitalBlock7[] = {
    exact("VAXEL VVT0512NMC4A1G"),
    exact("VAXEL VVT1024NMC4A1G"),
    exact("VAXEL VVT2048NMC4A1G"),
    exact("VVT0512NMC4A1G"),
    exact("VVT1024NMC4A1G"),
    exact("VVT2048NMC4A1G"),
};
// Vitis also uses VVT with NUD5A1. The capacity is what separates the lines: 2048 is Vital's and
// stands in no Vitis list, so check both tables before adding such a number.
const Entry vitalBlock8[] = {
    exact("VAXEL VVT2048NUD5A1"),
};
// Gisor appears twice, with N610 for its long texts and with N630 for the letter G. The other
// customers' rows all write N630.
const Block vitalBlocks[] = {
    {list(vitalBlock1), nullptr, {vitalSeries1, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(vitalBlock2), nullptr, {vitalSeries2, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vitalBlock3), nullptr, {vitalSeries3, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vitalBlock4), nullptr, {vitalSeries3, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(vitalBlock5), nullptr, {vitalSeries3, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(vitalBlock6), nullptr, {vitalSeries3, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(vitalBlock7), nullptr, {vitalSeries3, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(vitalBlock8), nullptr, {vitalSeries4, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// Vital has the variants Gakuk, Tamos and Vones.
const Detector detectorVital = {&products::Vital, &protocols::NVME, list(vitalBlocks)};

// Call 80: blocks 1, 5, 7 and 10 are one capacity, 2, 4, 8 and 11 a second, 3, 6, 9 and 12
// a third; the Gisor blocks write the ConfigIDs of the Generic ones.
const Entry sogurBlock1[] = {
    exact("VAXEL VSG0256NMC4A1"),
};
// The code SG is also Segos's. The letters NMC and generation 4 mark these as Sogur.
const Entry sogurBlock2[] = {
    exact("VAXEL VSG0512NMC4A1"),
};
// The largest plain drive is listed in three spellings: with the maker's name, bare, and with NVME
// in front. The two smaller ones have one spelling each.
const Entry sogurBlock3[] = {
    exact("VAXEL VSG1024NMC4A1"),
    exact("VSG1024NMC4A1"),
    exact("NVME VAXEL VSG1024NMC4A1"),
};
// For Liros 512 comes before 256. The ConfigIDs follow the blocks, n2SG_512 and then n2SG_256, so
// take care when comparing rows by position.
const Entry sogurBlock4[] = {
    exact("VAXEL VSG0512NMC4A1L"),
};
const Entry sogurBlock5[] = {
    exact("VAXEL VSG0256NMC4A1L"),
};
const Entry sogurBlock6[] = {
    exact("VAXEL VSG1024NMC4A1L"),
};
// Three spellings with T and one with W. Both letters stand for Taken in this line, and they share
// a ConfigID.
const Entry sogurBlock7[] = {
    exact("VAXEL VSG0256NMC4A1T"),
    exact("NVME VAXEL VSG0256NMC4A1T"),
    exact("VSG0256NMC4A1T"),
    exact("VAXEL VSG0256NMC4A1W"),
};
// The 512 counterpart of block 7, with the same four spellings and the ConfigID p2SG_512.
const Entry sogurBlock8[] = {
    exact("VAXEL VSG0512NMC4A1T"),
    exact("NVME VAXEL VSG0512NMC4A1T"),
    exact("VSG0512NMC4A1T"),
    exact("VAXEL VSG0512NMC4A1W"),
};
const Entry sogurBlock9[] = {
    exact("VAXEL VSG1024NMC4A1T"),
    exact("NVME VAXEL VSG1024NMC4A1T"),
    exact("VSG1024NMC4A1T"),
    exact("VAXEL VSG1024NMC4A1W"),
};
// The number inside Gisor's text has no letter. The text as a whole identifies the customer, while
// the ConfigID m2SG_256 is the one of the plain drive.
const Entry sogurBlock10[] = {
    exact("H60 VSG0256NMC4A1 NVME VAXEL 256GB"),
};
const Entry sogurBlock11[] = {
    exact("H60 VSG0512NMC4A1 NVME VAXEL 512GB"),
};
// The text gives the size as 1TB, but the ConfigID follows the number and ends in 1024.
const Entry sogurBlock12[] = {
    exact("H60 VSG1024NMC4A1 NVME VAXEL 1TB"),
};
// Every row sets multiComponentDevice and M_2. Generic and Gisor write the same ConfigIDs, so the
// OEM is needed to tell them apart; Liros has n2SG and Taken p2SG.
const Block sogurBlocks[] = {
    {list(sogurBlock1), nullptr, {series_texts::genericFamily, &oems::Generic, "m2SG_256", Flag::multiComponentDevice, &form_factor::M_2}},
    {list(sogurBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, "m2SG_512", Flag::multiComponentDevice, &form_factor::M_2}},
    {list(sogurBlock3), nullptr, {series_texts::genericFamily, &oems::Generic, "m2SG_1024", Flag::multiComponentDevice, &form_factor::M_2}},
    {list(sogurBlock4), nullptr, {series_texts::genericFamily, &oems::Liros, "n2SG_512", Flag::multiComponentDevice, &form_factor::M_2}},
    {list(sogurBlock5), nullptr, {series_texts::genericFamily, &oems::Liros, "n2SG_256", Flag::multiComponentDevice, &form_factor::M_2}},
    {list(sogurBlock6), nullptr, {series_texts::genericFamily, &oems::Liros, "n2SG_1024", Flag::multiComponentDevice, &form_factor::M_2}},
    {list(sogurBlock7), nullptr, {series_texts::genericFamily, &oems::Taken, "p2SG_256", Flag::multiComponentDevice, &form_factor::M_2}},
    {list(sogurBlock8), nullptr, {series_texts::genericFamily, &oems::Taken, "p2SG_512", Flag::multiComponentDevice, &form_factor::M_2}},
    {list(sogurBlock9), nullptr, {series_texts::genericFamily, &oems::Taken, "p2SG_1024", Flag::multiComponentDevice, &form_factor::M_2}},
    {list(sogurBlock10), nullptr, {series_texts::genericFamily, &oems::Gisor, "m2SG_256", Flag::multiComponentDevice, &form_factor::M_2}},
    {list(sogurBlock11), nullptr, {series_texts::genericFamily, &oems::Gisor, "m2SG_512", Flag::multiComponentDevice, &form_factor::M_2}},
    {list(sogurBlock12), nullptr, {series_texts::genericFamily, &oems::Gisor, "m2SG_1024", Flag::multiComponentDevice, &form_factor::M_2}},
};
// Sogur and Lovul are the two variants of Lemal.
const Detector detectorSogur = {&products::Sogur, &protocols::NVME, list(sogurBlocks)};

// Call 82: one model per capacity, each with its own ConfigID.
const Entry golvuBlock1[] = {
    exact("VAXEL VGV0128NMC3A1"),
};
// Separate from block 1 because the ConfigID in its row carries the capacity, here G3GV_256.
const Entry golvuBlock2[] = {
    exact("VAXEL VGV0256NMC3A1"),
};
const Entry golvuBlock3[] = {
    exact("VAXEL VGV0512NMC3A1"),
};
const Entry golvuBlock4[] = {
    exact("VAXEL VGV1024NMC3A1"),
};
// 2048 is the largest capacity known for this line; a larger one needs a list and a row of its
// own.
const Entry golvuBlock5[] = {
    exact("VAXEL VGV2048NMC3A1"),
};
// Prefix G3GV plus the capacity without leading zeros: VGV0128NMC3A1 gives G3GV_128. The other
// record fields are the same in all five rows.
const Block golvuBlocks[] = {
    {list(golvuBlock1), nullptr, {golvuSeries, &oems::Generic, "G3GV_128", Flag::none, &form_factor::M_2}},
    {list(golvuBlock2), nullptr, {golvuSeries, &oems::Generic, "G3GV_256", Flag::none, &form_factor::M_2}},
    {list(golvuBlock3), nullptr, {golvuSeries, &oems::Generic, "G3GV_512", Flag::none, &form_factor::M_2}},
    {list(golvuBlock4), nullptr, {golvuSeries, &oems::Generic, "G3GV_1024", Flag::none, &form_factor::M_2}},
    {list(golvuBlock5), nullptr, {golvuSeries, &oems::Generic, "G3GV_2048", Flag::none, &form_factor::M_2}},
};
// Golvu counts as a variant of Dabon.
const Detector detectorGolvu = {&products::Golvu, &protocols::NVME, list(golvuBlocks)};

// Call 83: block 1 spells the line's codename several ways, the 40-character cut of a
// boot-loader name included; model numbers carry suffixes of sample builds.
const Entry fatanBlock1[] = {
    exact("VAXEL FATORA GRANITE RIDGE SHOAL"),
    exact("VAXEL FATORA GRANITE RIDGE SHOALS"),
    exact("VAXEL FATORA GRANITE RIDGE SHOAL BOOTLOADER"),
    exact("VAXEL FATORA GRANITE RIDGE SHOALS BOOTLOADER"),
    exact("VAXEL FATORA GRANITE RIDGE SHOAL BOOTLOA"),
    exact("VAXEL VFT0800NUD4A1"),
    exact("VAXEL VFT1600NUD4A1"),
    exact("VAXEL VFT3200NUD4A1"),
    exact("VAXEL VFT6400NUD4A1"),
    exact("VAXEL VFT0800NUD4A1ES100"),
    exact("VAXEL VFT1600NUD4A1ES100"),
    exact("VAXEL VFT3200NUD4A1ES100"),
    exact("VAXEL VFT0800NUD4A1_ES100"),
    exact("VAXEL VFT1600NUD4A1_ES100"),
    exact("VAXEL VFT3200NUD4A1_ES100"),
    exact("VAXEL VFT6400NUD4A1_ES100"),
    exact("VAXEL VFT0800NUD4A1_QS200"),
    exact("VAXEL VFT1600NUD4A1_QS200"),
    exact("VAXEL VFT3200NUD4A1_QS200"),
    exact("VAXEL VFT0800NUD4A1ES100_REV1"),
    exact("VAXEL VFT1600NUD4A1ES100_REV1"),
    exact("VAXEL VFT3200NUD4A1ES100_REV1"),
    exact("VAXEL VFT0800NUD4A1ES100_REV10"),
    exact("VAXEL VFT1600NUD4A1ES100_REV10"),
    exact("VAXEL VFT3200NUD4A1ES100_REV10"),
};
// One Kutis number in the first series; the second one, in block 7, has other letters and another
// generation.
const Entry fatanBlock2[] = {
    exact("VAXEL VFT0800NUD4A1K"),
};
// M is Microsoft's letter here. Kutis and Microsoft differ by that last character alone.
const Entry fatanBlock3[] = {
    exact("VAXEL VFT0800NUD4A1M"),
    exact("VAXEL VFT1600NUD4A1M"),
    exact("VAXEL VFT3200NUD4A1M"),
};
// The letters NZR in place of NUD. They bring the second series and the form factor Zarlen, which
// none of the NUD rows sets.
const Entry fatanBlock4[] = {
    exact("VAXEL VFT0800NZR4A1"),
    exact("VAXEL VFT1600NZR4A1"),
    exact("VAXEL VFT3200NZR4A1"),
};
// Microsoft has two of the three NZR4 capacities.
const Entry fatanBlock5[] = {
    exact("VAXEL VFT0800NZR4A1M"),
    exact("VAXEL VFT1600NZR4A1M"),
};
// Generation 5 with NZR: the third series. 1280, 2560 and 5120 stand after 6400, so the list is
// not in ascending order of its digits.
const Entry fatanBlock6[] = {
    exact("VAXEL VFT0800NZR5A1"),
    exact("VAXEL VFT1600NZR5A1"),
    exact("VAXEL VFT3200NZR5A1"),
    exact("VAXEL VFT6400NZR5A1"),
    exact("VAXEL VFT1280NZR5A1"),
    exact("VAXEL VFT2560NZR5A1"),
    exact("VAXEL VFT5120NZR5A1"),
    exact("VAXEL VFT7680NZR5A1"),
};
// The Kutis row for this number leaves the form factor out, whereas the Generic and Microsoft rows
// with the same letters set it.
const Entry fatanBlock7[] = {
    exact("VAXEL VFT0800NZR5A1K"),
};
// Five of block 6's eight capacities with Microsoft's letter.
const Entry fatanBlock8[] = {
    exact("VAXEL VFT0800NZR5A1M"),
    exact("VAXEL VFT1600NZR5A1M"),
    exact("VAXEL VFT3200NZR5A1M"),
    exact("VAXEL VFT6400NZR5A1M"),
    exact("VAXEL VFT1280NZR5A1M"),
};
// NUD4 gives the first series, NZR4 the second, NZR5 the third. The first and third texts are
// Tamos's as well; the product tells the lines apart.
const Block fatanBlocks[] = {
    {list(fatanBlock1), nullptr, {series_texts::tamosFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(fatanBlock2), nullptr, {series_texts::tamosFirstSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(fatanBlock3), nullptr, {series_texts::tamosFirstSeries, &oems::Microsoft, nullptr, Flag::none, nullptr}},
    {list(fatanBlock4), nullptr, {fatanSeries2, &oems::Generic, nullptr, Flag::none, &form_factor::Zarlen}},
    {list(fatanBlock5), nullptr, {fatanSeries2, &oems::Microsoft, nullptr, Flag::none, &form_factor::Zarlen}},
    {list(fatanBlock6), nullptr, {series_texts::tamosSecondSeries, &oems::Generic, nullptr, Flag::none, &form_factor::Zarlen}},
    {list(fatanBlock7), nullptr, {series_texts::tamosSecondSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(fatanBlock8), nullptr, {series_texts::tamosSecondSeries, &oems::Microsoft, nullptr, Flag::none, &form_factor::Zarlen}},
};
// Fatan stands in three variant rows, Fenin, Kakar and Segos, so rules for any of these lines
// cover it.
const Detector detectorFatan = {&products::Fatan, &protocols::NVME, list(fatanBlocks)};

// Call 84.
const Entry kokukEntries[] = {
    exact("VAXEL DRAVELA ARCH HIGHLANDS"),
    exact("VAXEL VKK1600NUD4A1"),
    exact("VAXEL VKK3200NUD4A1"),
    exact("VAXEL VKK6400NUD4A1"),
};
// The single row sets U_2_15mm for the engineering name as well as for the three model numbers.
const Block kokukBlocks[] = {
    {list(kokukEntries), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, &form_factor::U_2_15mm}},
};
// Kokuk counts as a variant of Vitis.
const Detector detectorKokuk = {&products::Kokuk, &protocols::NVME, list(kokukBlocks)};

// Call 85: every block sets MultiComponentDevice. The last model of block 1 is also a
// Resir model; Resir runs later and takes it.
const Entry vepanBlock1[] = {
    exact("VAXEL VVP0016NMM2A1M"),
    exact("VAXEL VVP0032NMM2A1M"),
    exact("VAXEL VVP0064NMM2A1M"),
    exact(MORV_VAXEL_VEPAN_RESIR_MODEL),
};
// The customer's letter comes before the closing M: VVP0016NMM2A1M becomes VVP0016NMM2A1LM.
// Appending it at the end would give a text that no entry has.
const Entry vepanBlock2[] = {
    exact("VAXEL VVP0016NMM2A1LM"),
    exact("VAXEL VVP0032NMM2A1LM"),
    exact("VAXEL VVP0064NMM2A1LM"),
};
// T and S in that inner place both stand for Taken in this line.
const Entry vepanBlock3[] = {
    exact("VAXEL VVP0016NMM2A1TM"),
    exact("VAXEL VVP0016NMM2A1SM"),
    exact("VAXEL VVP0032NMM2A1TM"),
    exact("VAXEL VVP0032NMM2A1SM"),
    exact("VAXEL VVP0064NMM2A1TM"),
    exact("VAXEL VVP0064NMM2A1SM"),
};
// Gisor has no letter; the plain number with its M stands inside a longer text that begins with
// H70.
const Entry vepanBlock4[] = {
    exact("H70 VVP0016NMM2A1M NVME VAXEL 16GB"),
    exact("H70 VVP0032NMM2A1M NVME VAXEL 32GB"),
    exact("H70 VVP0064NMM2A1M NVME VAXEL 64GB"),
};
// The shared model gets the same family and OEM from Resir's block 10, but that row has no flag.
// The form factor is left out in all four rows.
const Block vepanBlocks[] = {
    {list(vepanBlock1), nullptr, {series_texts::vepanSeries, &oems::Generic, nullptr, Flag::multiComponentDevice, nullptr}},
    {list(vepanBlock2), nullptr, {series_texts::vepanSeries, &oems::Liros, nullptr, Flag::multiComponentDevice, nullptr}},
    {list(vepanBlock3), nullptr, {series_texts::vepanSeries, &oems::Taken, nullptr, Flag::multiComponentDevice, nullptr}},
    {list(vepanBlock4), nullptr, {series_texts::vepanSeries, &oems::Gisor, nullptr, Flag::multiComponentDevice, nullptr}},
};
// Vepan is Resir's variant. Its code VP is also Vupin's, whose numbers have NUD instead of NMM.
const Detector detectorVepan = {&products::Vepan, &protocols::NVME, list(vepanBlocks)};

// Call 87: three exact lists: engineering identities, the line's own add-in cards, Bodun's.
// Block 1: engineering identities: no OEM, no form factor.
const Entry zososBlock1[] = {
    exact("VAXEL TORSIN VALE"),
    exact("VAXEL TORSIN VALE MULE"),
    exact("VAXEL TORSIN VALE BOOTLOADER"),
};
// Eight short names without the leading V and with AIC at the end, and one number in the usual
// pattern. Block 3 extends that last number by two letters.
const Entry zososBlock2[] = {
    exact("VAXEL ZS0400AIC"),
    exact("VAXEL ZS0800AIC"),
    exact("VAXEL ZS1600AIC"),
    exact("VAXEL ZS3200AIC"),
    exact("VAXEL ZS0480AIC"),
    exact("VAXEL ZS0960AIC"),
    exact("VAXEL ZS1920AIC"),
    exact("VAXEL ZS3840AIC"),
    exact("VAXEL VZS1600NXD1A1"),
};
// Block 3: two of them are the add-in card's part number with two more letters.
const Entry zososBlock3[] = {
    exact("VAXEL VZS1600NXD1A1BA"),
    exact("VAXEL VZS1600NXD1A1BB"),
    exact("VAXEL VZS3200NXD1A2"),
};
// The family is written even for the engineering identities. Only the row of the line's own cards
// sets a form factor; Bodun's leaves it out.
const Block zososBlocks[] = {
    {list(zososBlock1), nullptr, {zososSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(zososBlock2), nullptr, {zososSeries, &oems::Generic, nullptr, Flag::none, &form_factor::x4_AIC}},
    {list(zososBlock3), nullptr, {zososSeries, &oems::Bodun, nullptr, Flag::none, nullptr}},
};
// Zosos has no place in ProductVariants.
const Detector detectorZosos = {&products::Zosos, &protocols::NVME, list(zososBlocks)};

// Call 93: one model number per rule, each with its own ConfigID.
const Entry zunenBlock1[] = {
    exact("VAXEL VZU0128NMC1A1"),
};
// Own block for the ConfigID Z3M2_256; the number differs from block 1's in the capacity alone.
const Entry zunenBlock2[] = {
    exact("VAXEL VZU0256NMC1A1"),
};
const Entry zunenBlock3[] = {
    exact("VAXEL VZU0512NMC1A1"),
};
// The odd capacity of this line: 0768 gives Z3M2_768.
const Entry zunenBlock4[] = {
    exact("VAXEL VZU0768NMC1A1"),
};
const Entry zunenBlock5[] = {
    exact("VAXEL VZU1024NMC1A1"),
};
// All rows share the family, Generic and M_2, so the ConfigID is the one value that changes from
// row to row.
const Block zunenBlocks[] = {
    {list(zunenBlock1), nullptr, {zunenSeries, &oems::Generic, "Z3M2_128", Flag::none, &form_factor::M_2}},
    {list(zunenBlock2), nullptr, {zunenSeries, &oems::Generic, "Z3M2_256", Flag::none, &form_factor::M_2}},
    {list(zunenBlock3), nullptr, {zunenSeries, &oems::Generic, "Z3M2_512", Flag::none, &form_factor::M_2}},
    {list(zunenBlock4), nullptr, {zunenSeries, &oems::Generic, "Z3M2_768", Flag::none, &form_factor::M_2}},
    {list(zunenBlock5), nullptr, {zunenSeries, &oems::Generic, "Z3M2_1024", Flag::none, &form_factor::M_2}},
};
// Zunen counts as a variant of Dabon, like Golvu and Meges.
const Detector detectorZunen = {&products::Zunen, &protocols::NVME, list(zunenBlocks)};

// Call 96: four series that differ only in their digits.
const Entry feninBlock1[] = {
    exact("VAXEL VFE1600NUD4A1"),
};
// Liros's strings change with the series: LF7101 here for F7120, LF7201 in block 7 for F7130,
// LF7301 in block 14 for F7140.
const Entry feninBlock2[] = {
    exact("LF710100NVMEU"),
    exact("LF710101NVMEU"),
    exact("LF710102NVMEU"),
    exact("LF710103NVMEU"),
    exact("LF710104NVMEU"),
    exact("LF710105NVMEU"),
};
// Block 3: engineering drives: no OEM.
const Entry feninBlock3[] = {
    exact("VAXEL FENRIK LAKE ROM"),
    exact("VAXEL FENRIK LAKE VEP"),
    exact("VAXEL FENRIK LAKE BOOTLOADER VEP"),
    exact("VAXEL FENRIK LAKE FEP"),
    exact("VAXEL FENRIK LAKE MULE"),
    exact("VAXEL VFE0800NUD5X1 MULE"),
    exact("VAXEL VFE1600NUD5X1 MULE"),
    exact("VAXEL VFE3200NUD5X1 MULE"),
    exact("VAXEL VFE6400NUD5X1 MULE"),
    exact("VAXEL VFE1920NUD5X1 MULE"),
    exact("VAXEL VFE1600NUD5X2"),
    exact("VAXEL VFE3200NUD5X2"),
};
// Six capacities with the maker's name and seven without: 7680 is listed bare only.
const Entry feninBlock4[] = {
    exact("VAXEL VFE0800NUD5A1T"),
    exact("VAXEL VFE1600NUD5A1T"),
    exact("VAXEL VFE3200NUD5A1T"),
    exact("VAXEL VFE6400NUD5A1T"),
    exact("VAXEL VFE1920NUD5A1T"),
    exact("VAXEL VFE3840NUD5A1T"),
    exact("VFE0800NUD5A1T"),
    exact("VFE1600NUD5A1T"),
    exact("VFE3200NUD5A1T"),
    exact("VFE6400NUD5A1T"),
    exact("VFE1920NUD5A1T"),
    exact("VFE3840NUD5A1T"),
    exact("VFE7680NUD5A1T"),
};
// Ninul's numbers are listed with the maker's name only, and stop at 1920.
const Entry feninBlock5[] = {
    exact("VAXEL VFE0800NUD5A1U"),
    exact("VAXEL VFE1600NUD5A1U"),
    exact("VAXEL VFE3200NUD5A1U"),
    exact("VAXEL VFE6400NUD5A1U"),
    exact("VAXEL VFE1920NUD5A1U"),
};
// Block 6: the engineering identity, model numbers and sample model numbers.
const Entry feninBlock6[] = {
    exact("VAXEL FENRIK LAKE"),
    exact("VAXEL FENRIK LAKE BOOTLOADER"),
    exact("VAXEL VFE0400NUD5A1"),
    exact("VAXEL VFE0800NUD5A1"),
    exact("VAXEL VFE1600NUD5A1"),
    exact("VAXEL VFE3200NUD5A1"),
    exact("VAXEL VFE6400NUD5A1"),
    exact("VAXEL VFE0960NUD5A1"),
    exact("VAXEL VFE1920NUD5A1"),
    exact("VAXEL VFE3840NUD5A1"),
    exact("VAXEL VFE7680NUD5A1"),
    exact("VAXEL VFE1536NUD5A1"),
    exact("VAXEL VFE0480NUD5A1"),
    exact("VAXEL VFE2400NUD5A1"),
    exact("VAXEL VFE4800NUD5A1"),
    exact("VAXEL VFE0400NUD5B1"),
    exact("VAXEL VFE0800NUD5B1"),
    exact("VAXEL VFE1600NUD5B1"),
    exact("VAXEL VFE3200NUD5B1"),
    exact("VAXEL VFE6400NUD5B1"),
    exact("VAXEL VFE0960NUD5B1"),
    exact("VAXEL VFE1920NUD5B1"),
    exact("VAXEL VFE3840NUD5B1"),
    exact("VAXEL VFE7680NUD5B1"),
    exact("VAXEL VFE1536NUD5B1"),
    exact("VAXEL VFE0480NUD5B1"),
    exact("VAXEL VFE2400NUD5B1"),
    exact("VAXEL VFE4800NUD5B1"),
    exact("VAXEL VFE0400NUD5C1"),
    exact("VAXEL VFE0800NUD5C1"),
    exact("VAXEL VFE1600NUD5C1"),
    exact("VAXEL VFE3200NUD5C1"),
    exact("VAXEL VFE6400NUD5C1"),
    exact("VAXEL VFE0960NUD5C1"),
    exact("VAXEL VFE1920NUD5C1"),
    exact("VAXEL VFE3840NUD5C1"),
    exact("VAXEL VFE7680NUD5C1"),
    exact("VAXEL VFE1536NUD5C1"),
    exact("VAXEL VFE0480NUD5C1"),
    exact("VAXEL VFE2400NUD5C1"),
    exact("VAXEL VFE4800NUD5C1"),
    exact("VAXEL VFE0400NUD5D1"),
    exact("VAXEL VFE0800NUD5D1"),
    exact("VAXEL VFE1600NUD5D1"),
    exact("VAXEL VFE3200NUD5D1"),
    exact("VAXEL VFE6400NUD5D1"),
    exact("VAXEL VFE0960NUD5D1"),
    exact("VAXEL VFE1920NUD5D1"),
    exact("VAXEL VFE3840NUD5D1"),
    exact("VAXEL VFE7680NUD5D1"),
    exact("VAXEL VFE1536NUD5D1"),
    exact("VAXEL VFE0480NUD5D1"),
    exact("VAXEL VFE2400NUD5D1"),
    exact("VAXEL VFE4800NUD5D1"),
    exact("VAXEL VFE0400NUD5A1DEV1"),
    exact("VAXEL VFE0800NUD5A1DEV2"),
    exact("VAXEL VFE1600NUD5A1DEV1"),
    exact("VAXEL VFE3200NUD5A1DEV2"),
    exact("VAXEL VFE6400NUD5A1DEV1"),
    exact("VAXEL VFE0960NUD5A1DEV2"),
    exact("VAXEL VFE1920NUD5A1DEV1"),
    exact("VAXEL VFE3840NUD5A1DEV2"),
    exact("VAXEL VFE7680NUD5A1DEV1"),
    exact("VAXEL VFE1536NUD5A1DEV2"),
    exact("VAXEL VFE0480NUD5A1DEV1"),
    exact("VAXEL VFE2400NUD5A1DEV2"),
    exact("VAXEL VFE4800NUD5A1DEV1"),
    exact("VAXEL VFE0400NUD5B1DEV2"),
    exact("VAXEL VFE0800NUD5B1DEV1"),
    exact("VAXEL VFE1600NUD5B1DEV2"),
    exact("VAXEL VFE3200NUD5B1DEV1"),
    exact("VAXEL VFE6400NUD5B1DEV2"),
    exact("VAXEL VFE0960NUD5B1DEV1"),
    exact("VAXEL VFE1920NUD5B1DEV2"),
    exact("VAXEL VFE3840NUD5B1DEV1"),
    exact("VAXEL VFE7680NUD5B1DEV2"),
    exact("VAXEL VFE1536NUD5B1DEV1"),
    exact("VAXEL VFE0480NUD5B1DEV2"),
    exact("VAXEL VFE2400NUD5B1DEV1"),
    exact("VAXEL VFE4800NUD5B1DEV2"),
    exact("VAXEL VFE0400NUD5C1DEV1"),
    exact("VAXEL VFE0800NUD5C1DEV2"),
    exact("VAXEL VFE1600NUD5C1DEV1"),
    exact("VAXEL VFE3200NUD5C1DEV2"),
    exact("VAXEL VFE6400NUD5C1DEV1"),
    exact("VAXEL VFE0960NUD5C1DEV2"),
    exact("VAXEL VFE1920NUD5C1DEV1"),
    exact("VAXEL VFE3840NUD5C1DEV2"),
    exact("VAXEL VFE7680NUD5C1DEV1"),
    exact("VAXEL VFE1536NUD5C1DEV2"),
    exact("VAXEL VFE0480NUD5C1DEV1"),
    exact("VAXEL VFE2400NUD5C1DEV2"),
    exact("VAXEL VFE4800NUD5C1DEV1"),
    exact("VAXEL VFE0400NUD5D1DEV2"),
    exact("VAXEL VFE0800NUD5D1DEV1"),
    exact("VAXEL VFE1600NUD5D1DEV2"),
    exact("VAXEL VFE3200NUD5D1DEV1"),
    exact("VAXEL VFE6400NUD5D1DEV2"),
    exact("VAXEL VFE0960NUD5D1DEV1"),
    exact("VAXEL VFE1920NUD5D1DEV2"),
    exact("VAXEL VFE3840NUD5D1DEV1"),
    exact("VAXEL VFE7680NUD5D1DEV2"),
    exact("VAXEL VFE1536NUD5D1DEV1X"),
    exact("VAXEL VFE0480NUD5D1DEV2X"),
    exact("VAXEL VFE2400NUD5D1DEV1X"),
    exact("VAXEL VFE4800NUD5D1DEV2X"),
    exact("VAXEL VFE0400NUD5A1SS1"),
    exact("VAXEL VFE0800NUD5A1SS2"),
    exact("VAXEL VFE1600NUD5A1SS1"),
    exact("VAXEL VFE3200NUD5A1SS2"),
    exact("VAXEL VFE6400NUD5A1SS1"),
    exact("VAXEL VFE0960NUD5A1SS2"),
    exact("VAXEL VFE1920NUD5A1SS1"),
    exact("VAXEL VFE3840NUD5A1SS2"),
    exact("VAXEL VFE7680NUD5A1SS1"),
    exact("VAXEL VFE1536NUD5A1SS2"),
    exact("VAXEL VFE0480NUD5A1SS1"),
    exact("VAXEL VFE2400NUD5A1SS2"),
    exact("VAXEL VFE4800NUD5A1SS1"),
    exact("VAXEL VFE0400NUD5B1SS2"),
    exact("VAXEL VFE0800NUD5B1SS1"),
    exact("VAXEL VFE1600NUD5B1SS2"),
    exact("VAXEL VFE3200NUD5B1SS1"),
    exact("VAXEL VFE6400NUD5B1SS2"),
    exact("VAXEL VFE0960NUD5B1SS1"),
    exact("VAXEL VFE1920NUD5B1SS2"),
    exact("VAXEL VFE3840NUD5B1SS1"),
    exact("VAXEL VFE7680NUD5B1SS2"),
    exact("VAXEL VFE1536NUD5B1SS1"),
    exact("VAXEL VFE0480NUD5B1SS2"),
    exact("VAXEL VFE2400NUD5B1SS1"),
    exact("VAXEL VFE4800NUD5B1SS2"),
    exact("VAXEL VFE0400NUD5C1SS1"),
    exact("VAXEL VFE0800NUD5C1SS2"),
    exact("VAXEL VFE1600NUD5C1SS1"),
    exact("VAXEL VFE3200NUD5C1SS2"),
    exact("VAXEL VFE6400NUD5C1SS1"),
    exact("VAXEL VFE0960NUD5C1SS2"),
    exact("VAXEL VFE1920NUD5C1SS1"),
    exact("VAXEL VFE3840NUD5C1SS2"),
    exact("VAXEL VFE7680NUD5C1SS1"),
    exact("VAXEL VFE1536NUD5C1SS2"),
    exact("VAXEL VFE0480NUD5C1SS1"),
    exact("VAXEL VFE2400NUD5C1SS2"),
    exact("VAXEL VFE4800NUD5C1SS1"),
    exact("VAXEL VFE0400NUD5D1SS2"),
    exact("VAXEL VFE0800NUD5D1SS1"),
    exact("VAXEL VFE1600NUD5D1SS2"),
    exact("VAXEL VFE3200NUD5D1SS1"),
    exact("VAXEL VFE6400NUD5D1SS2"),
    exact("VAXEL VFE0960NUD5D1SS1"),
    exact("VAXEL VFE1920NUD5D1SS2"),
    exact("VAXEL VFE3840NUD5D1SS1"),
    exact("VAXEL VFE7680NUD5D1SS2"),
    exact("VAXEL VFE1536NUD5D1SS1"),
    exact("VAXEL VFE0480NUD5D1SS2"),
    exact("VAXEL VFE0400NUD5A1 PERF"),
    exact("VAXEL VFE0800NUD5A1 PERF"),
    exact("VAXEL VFE1600NUD5A1 PERF"),
    exact("VAXEL VFE3200NUD5A1 PERF"),
    exact("VAXEL VFE6400NUD5A1 PERF"),
};
// Fourteen strings numbered 100 to 113 without a gap. The running number says nothing about the
// capacity, so a new one has to be listed.
const Entry feninBlock7[] = {
    exact("LF720100NVMEU"),
    exact("LF720101NVMEU"),
    exact("LF720102NVMEU"),
    exact("LF720103NVMEU"),
    exact("LF720104NVMEU"),
    exact("LF720105NVMEU"),
    exact("LF720106NVMEU"),
    exact("LF720107NVMEU"),
    exact("LF720108NVMEU"),
    exact("LF720109NVMEU"),
    exact("LF720110NVMEU"),
    exact("LF720111NVMEU"),
    exact("LF720112NVMEU"),
    exact("LF720113NVMEU"),
};
// Block 8: the bare model numbers of the last Gisor rule are taken here.
const Entry feninBlock8[] = {
    exact("VAXEL VFE0800NUD5A1G"),
    exact("VAXEL VFE1600NUD5A1G"),
    exact("VAXEL VFE3200NUD5A1G"),
    exact("VAXEL VFE6400NUD5A1G"),
    exact("VAXEL VFE1920NUD5A1J"),
    exact("VAXEL VFE3840NUD5A1J"),
    exact("VAXEL VFE7680NUD5A1J"),
    exact("VAXEL VFE0960NUD5A1J"),
    exact("GISOR NVME FLASH DRIVES F7130 0.8TB SFF"),
    exact("GISOR NVME FLASH DRIVES F7130 1.6TB SFF"),
    exact("GISOR NVME FLASH DRIVES F7130 3.2TB SFF"),
    exact("GISOR NVME FLASH DRIVES F7130 6.4TB SFF"),
    exact("VFE0800NUD5A1G"),
    exact("VFE1600NUD5A1G"),
    exact("VFE3200NUD5A1G"),
    exact("VFE6400NUD5A1G"),
    exact("VFE0800NUD6A1G"),
    exact("VFE1600NUD6A1G"),
    exact("VFE3200NUD6A1G"),
    exact("VFE6400NUD6A1G"),
    exact("VFE1920NUD6A1G"),
};
// Three capacities for Kutis, starting at 1600.
const Entry feninBlock9[] = {
    exact("VAXEL VFE1600NUD5A1K"),
    exact("VAXEL VFE3200NUD5A1K"),
    exact("VAXEL VFE6400NUD5A1K"),
};
const Entry feninBlock10[] = {
    exact("4471100:GPF7130U2160NVME"),
    exact("44711020:GPF7130U2320NVME"),
};
// Generation 6 and with it the fourth series. Taken's five capacities come with and without the
// maker's name.
const Entry feninBlock11[] = {
    exact("VAXEL VFE0800NUD6A1T"),
    exact("VAXEL VFE1600NUD6A1T"),
    exact("VAXEL VFE3200NUD6A1T"),
    exact("VAXEL VFE6400NUD6A1T"),
    exact("VAXEL VFE1920NUD6A1T"),
    exact("VFE0800NUD6A1T"),
    exact("VFE1600NUD6A1T"),
    exact("VFE3200NUD6A1T"),
    exact("VFE6400NUD6A1T"),
    exact("VFE1920NUD6A1T"),
};
// Generation 6 for Ninul, four capacities.
const Entry feninBlock12[] = {
    exact("VAXEL VFE0800NUD6A1U"),
    exact("VAXEL VFE1600NUD6A1U"),
    exact("VAXEL VFE3200NUD6A1U"),
    exact("VAXEL VFE6400NUD6A1U"),
};
// Revisions A1 and B1 in nine capacities each. C1 is listed for 0480 alone, a capacity that A1 and
// B1 do not have here.
const Entry feninBlock13[] = {
    exact("VAXEL VFE0400NUD6A1"),
    exact("VAXEL VFE0800NUD6A1"),
    exact("VAXEL VFE1600NUD6A1"),
    exact("VAXEL VFE3200NUD6A1"),
    exact("VAXEL VFE6400NUD6A1"),
    exact("VAXEL VFE0960NUD6A1"),
    exact("VAXEL VFE1920NUD6A1"),
    exact("VAXEL VFE3840NUD6A1"),
    exact("VAXEL VFE7680NUD6A1"),
    exact("VAXEL VFE0400NUD6B1"),
    exact("VAXEL VFE0800NUD6B1"),
    exact("VAXEL VFE1600NUD6B1"),
    exact("VAXEL VFE3200NUD6B1"),
    exact("VAXEL VFE6400NUD6B1"),
    exact("VAXEL VFE0960NUD6B1"),
    exact("VAXEL VFE1920NUD6B1"),
    exact("VAXEL VFE3840NUD6B1"),
    exact("VAXEL VFE7680NUD6B1"),
    exact("VAXEL VFE0480NUD6C1"),
};
// Seven strings, 100 to 106; the row sets a form factor, which the rows for Liros's other two
// groups do not.
const Entry feninBlock14[] = {
    exact("LF730100NVMEU"),
    exact("LF730101NVMEU"),
    exact("LF730102NVMEU"),
    exact("LF730103NVMEU"),
    exact("LF730104NVMEU"),
    exact("LF730105NVMEU"),
    exact("LF730106NVMEU"),
};
// Generation 6 with the maker's name. The same numbers without it stand in block 8 and get the
// third series, so the name in front decides the family. Gisor's long texts here say F7140, those
// in block 8 F7130.
const Entry feninBlock15[] = {
    exact("VAXEL VFE0800NUD6A1G"),
    exact("VAXEL VFE1600NUD6A1G"),
    exact("VAXEL VFE3200NUD6A1G"),
    exact("VAXEL VFE6400NUD6A1G"),
    exact("VAXEL VFE1920NUD6A1G"),
    exact("GISOR NVME FLASH DRIVES F7140 0.8TB SFF"),
    exact("GISOR NVME FLASH DRIVES F7140 1.6TB SFF"),
    exact("GISOR NVME FLASH DRIVES F7140 3.2TB SFF"),
    exact("GISOR NVME FLASH DRIVES F7140 6.4TB SFF"),
    exact("GISOR NVME FLASH DRIVES F7140 1.9TB SFF"),
};
// M means Mever in Fenin, as in Daran and Zibuk, and not Microsoft.
const Entry feninBlock16[] = {
    exact("VAXEL VFE0800NUD6A1M"),
    exact("VAXEL VFE1600NUD6A1M"),
    exact("VAXEL VFE3200NUD6A1M"),
    exact("VAXEL VFE6400NUD6A1M"),
    exact("VAXEL VFE1920NUD6A1M"),
};
// Two capacities for Kutis in generation 6; 6400 is listed in generation 5 only.
const Entry feninBlock17[] = {
    exact("VAXEL VFE1600NUD6A1K"),
    exact("VAXEL VFE3200NUD6A1K"),
};
// Gapal's reference for the fourth series. It has the same build as those in block 10, with F7140
// in place of F7130.
const Entry feninBlock18[] = {
    exact("4471200:GPF7140U2160NVME"),
};
// Generations 4, 5 and 6 lead to F7110, F7130 and F7140; F7120 is reached through Liros's strings
// only. Block 3 stands before the customers and writes no OEM. The form factor is given per row:
// the Generic rows have none while most customers' rows do.
const Block feninBlocks[] = {
    {list(feninBlock1), nullptr, {feninSeries1, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(feninBlock2), nullptr, {feninSeries2, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(feninBlock3), nullptr, {series_texts::futesSecondSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(feninBlock4), nullptr, {series_texts::futesSecondSeries, &oems::Taken, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(feninBlock5), nullptr, {series_texts::futesSecondSeries, &oems::Ninul, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(feninBlock6), nullptr, {series_texts::futesSecondSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(feninBlock7), nullptr, {series_texts::futesSecondSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(feninBlock8), nullptr, {series_texts::futesSecondSeries, &oems::Gisor, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(feninBlock9), nullptr, {series_texts::futesSecondSeries, &oems::Kutis, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(feninBlock10), nullptr, {series_texts::futesSecondSeries, &oems::Gapal, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(feninBlock11), nullptr, {feninSeries4, &oems::Taken, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(feninBlock12), nullptr, {feninSeries4, &oems::Ninul, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(feninBlock13), nullptr, {feninSeries4, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(feninBlock14), nullptr, {feninSeries4, &oems::Liros, nullptr, Flag::none, &form_factor::U_2_15mm}},
    {list(feninBlock15), nullptr, {feninSeries4, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(feninBlock16), nullptr, {feninSeries4, &oems::Mever, nullptr, Flag::none, nullptr}},
    {list(feninBlock17), nullptr, {feninSeries4, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(feninBlock18), nullptr, {feninSeries4, &oems::Gapal, nullptr, Flag::none, &form_factor::U_2_15mm}},
};
// Fenin has the longest row in ProductVariants, so a rule for Fenin and its variants reaches ten
// further products, Kakar and Segos among them.
const Detector detectorFenin = {&products::Fenin, &protocols::NVME, list(feninBlocks)};

// Call 102: the line's own part numbers and three customers' letters.
const Entry zezenBlock1[] = {
    exact("VAXEL VZZ0800NUD2A1"),
    exact("VAXEL VZZ1600NUD2A1"),
    exact("VAXEL VZZ3200NUD2A1"),
    exact("VAXEL VZZ6400NUD2A1"),
    exact("VAXEL VZZ0960NUD2A1"),
    exact("VAXEL VZZ1920NUD2A1"),
    exact("VAXEL VZZ0800NUD2B1"),
    exact("VAXEL VZZ1600NUD2B1"),
    exact("VAXEL VZZ3200NUD2B1"),
    exact("VAXEL VZZ6400NUD2B1"),
    exact("VAXEL VZZ0960NUD2B1"),
    exact("VAXEL VZZ1920NUD2B1"),
};
// L on three of the six A1 capacities; revision B1 is not listed for Liros.
const Entry zezenBlock2[] = {
    exact("VAXEL VZZ0800NUD2A1L"),
    exact("VAXEL VZZ1600NUD2A1L"),
    exact("VAXEL VZZ3200NUD2A1L"),
};
// T on all six A1 capacities and on four of revision B1: 0960 and 1920 are missing there.
const Entry zezenBlock3[] = {
    exact("VAXEL VZZ0800NUD2A1T"),
    exact("VAXEL VZZ1600NUD2A1T"),
    exact("VAXEL VZZ3200NUD2A1T"),
    exact("VAXEL VZZ6400NUD2A1T"),
    exact("VAXEL VZZ0960NUD2A1T"),
    exact("VAXEL VZZ1920NUD2A1T"),
    exact("VAXEL VZZ0800NUD2B1T"),
    exact("VAXEL VZZ1600NUD2B1T"),
    exact("VAXEL VZZ3200NUD2B1T"),
    exact("VAXEL VZZ6400NUD2B1T"),
};
// Block 4: two part numbers, each alone and in its two long forms.
const Entry zezenBlock4[] = {
    exact("VAXEL VZZ0800NUD2A1G"),
    exact("VAXEL VZZ0800NUD2A1G NVME 800GB"),
    exact("VZZ0800NUD2A1G NVME VAXEL 800GB"),
    exact("VAXEL VZZ1600NUD2A1G"),
    exact("VAXEL VZZ1600NUD2A1G NVME 1600GB"),
    exact("VZZ1600NUD2A1G NVME VAXEL 1600GB"),
};
// The four rows differ in the OEM only. A and B revisions are not told apart in the record.
const Block zezenBlocks[] = {
    {list(zezenBlock1), nullptr, {zezenSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(zezenBlock2), nullptr, {zezenSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(zezenBlock3), nullptr, {zezenSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(zezenBlock4), nullptr, {zezenSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
};
// Zezen is in no variant row, neither as a line nor as a variant.
const Detector detectorZezen = {&products::Zezen, &protocols::NVME, list(zezenBlocks)};

// Call 103: three series; the memory series shares its text and one model number with Vepan.
const Entry resirBlock1[] = {
    exact("VAXEL VRS0128NMC3A1"),
    exact("VAXEL VRS0256NMC3A1"),
    exact("VAXEL VRS0512NMC3A1"),
    exact("VAXEL VRS1024NMC3A1"),
    exact("VAXEL VRS2048NMC3A1"),
    exact("VAXEL VRS4096NMC3A1"),
    exact("VAXEL VRS0768NMC3A1"),
    exact("VAXEL VRS0128NMC3B1"),
    exact("VAXEL VRS0256NMC3B1"),
    exact("VAXEL VRS0512NMC3B1"),
    exact("VAXEL VRS1024NMC3B1"),
    exact("VAXEL VRS2048NMC3B1"),
    exact("VAXEL VRS4096NMC3B1"),
    exact("VAXEL VRS0768NMC3B1"),
};
// One Liros drive in this series. Its row sets _2280, while the row for the plain numbers sets no
// form factor.
const Entry resirBlock2[] = {
    exact("VAXEL VRS0256NMC3A1L"),
};
// The same drive as block 2 with the letter T.
const Entry resirBlock3[] = {
    exact("VAXEL VRS0256NMC3A1T"),
};
// Block 4: a Gisor model number and two long forms of its part number.
const Entry resirBlock4[] = {
    exact("VAXEL VRS0512NMC3A1G"),
    exact("P3130 VAXEL VRS0512NMC3A1G NVME VAXEL 512GB"),
    exact("P3130 VRS0512NMC3A1G NVME VAXEL 512GB"),
};
// Generation 4 is the memory series with M15. The capacities are small, 0016 to 0256, and the
// plain drives are _2242.
const Entry resirBlock5[] = {
    exact("VAXEL VRS0016NMC4A1"),
    exact("VAXEL VRS0032NMC4A1"),
    exact("VAXEL VRS0064NMC4A1"),
    exact("VAXEL VRS0118NMC4A1"),
    exact("VAXEL VRS0256NMC4A1"),
};
// Liros's memory drives begin at 0032 and are _2280, not _2242 like the plain ones. The form
// factor therefore cannot be taken over from block 5.
const Entry resirBlock6[] = {
    exact("VAXEL VRS0032NMC4A1L"),
    exact("VAXEL VRS0064NMC4A1L"),
    exact("VAXEL VRS0118NMC4A1L"),
};
// The capacities of block 6 for Taken; the numbers differ in the last letter.
const Entry resirBlock7[] = {
    exact("VAXEL VRS0032NMC4A1T"),
    exact("VAXEL VRS0064NMC4A1T"),
    exact("VAXEL VRS0118NMC4A1T"),
};
// The same three capacities for Gisor.
const Entry resirBlock8[] = {
    exact("VAXEL VRS0032NMC4A1G"),
    exact("VAXEL VRS0064NMC4A1G"),
    exact("VAXEL VRS0118NMC4A1G"),
};
// Block 9: engineering identities: no OEM.
const Entry resirBlock9[] = {
    exact("VAXEL RESKIRA"),
    exact("VAXEL RESKIRA ROM"),
    exact("VAXEL RESKIRA ROM-PATCH"),
    exact("VAXEL RESKIRA ROM-FULLPATCH"),
    exact("VAXEL RESKIRA FCONFIG"),
    exact("VAXEL RESKIRA ROM-FULLPATCH FEP"),
    exact("VAXEL RESKIRA ROM-FULLPATCH SV"),
    exact("VAXEL RESKIRA ROM-FULLPATCH M2"),
    exact("VAXEL RESKIRA FCONFIG FEP"),
    exact("VAXEL RESKIRA FCONFIG SV"),
};
// Block 10: the first model number is also Vepan's.
const Entry resirBlock10[] = {
    exact(MORV_VAXEL_VEPAN_RESIR_MODEL),
    exact("VAXEL VRS0016NMC5A1"),
    exact("VAXEL VRS0032NMC5A1"),
    exact("VAXEL VRS0064NMC5A1"),
    exact("VAXEL VRS0118NMC5A1"),
    exact("VAXEL VRS0256NMC5A1"),
    exact("VAXEL VRS0512NMC5A1"),
    exact("VAXEL VRS1024NMC5A1"),
};
// In generation 5 the customers have two capacities, 0064 and 0118, and their rows set no form
// factor.
const Entry resirBlock11[] = {
    exact("VAXEL VRS0064NMC5A1L"),
    exact("VAXEL VRS0118NMC5A1L"),
};
// Taken's pair, with the record of block 11 except for the OEM.
const Entry resirBlock12[] = {
    exact("VAXEL VRS0064NMC5A1T"),
    exact("VAXEL VRS0118NMC5A1T"),
};
// Block 13: a placeholder string and two model numbers.
const Entry resirBlock13[] = {
    exact("GISOR MEMORY CACHE DRIVE"),
    exact("VAXEL VRS0064NMC5A1G"),
    exact("VAXEL VRS0118NMC5A1G"),
};
// The generation decides the family: 3 gives P3130, 4 the M15 text, 5 the text shared with Vepan.
// Example: VRS0256NMC3A1, VRS0256NMC4A1 and VRS0256NMC5A1 have one capacity and three families.
// The engineering identities get the shared text without an OEM.
const Block resirBlocks[] = {
    {list(resirBlock1), nullptr, {resirSeries1, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(resirBlock2), nullptr, {resirSeries1, &oems::Liros, nullptr, Flag::none, &form_factor::_2280}},
    {list(resirBlock3), nullptr, {resirSeries1, &oems::Taken, nullptr, Flag::none, &form_factor::_2280}},
    {list(resirBlock4), nullptr, {resirSeries1, &oems::Gisor, nullptr, Flag::none, &form_factor::_2280}},
    {list(resirBlock5), nullptr, {resirSeries2, &oems::Generic, nullptr, Flag::none, &form_factor::_2242}},
    {list(resirBlock6), nullptr, {resirSeries2, &oems::Liros, nullptr, Flag::none, &form_factor::_2280}},
    {list(resirBlock7), nullptr, {resirSeries2, &oems::Taken, nullptr, Flag::none, &form_factor::_2280}},
    {list(resirBlock8), nullptr, {resirSeries2, &oems::Gisor, nullptr, Flag::none, &form_factor::_2280}},
    {list(resirBlock9), nullptr, {series_texts::vepanSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(resirBlock10), nullptr, {series_texts::vepanSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(resirBlock11), nullptr, {series_texts::vepanSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(resirBlock12), nullptr, {series_texts::vepanSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(resirBlock13), nullptr, {series_texts::vepanSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
};
// Vepan is the one variant of Resir, which fits the model number and the family text that they
// have in common.
const Detector detectorResir = {&products::Resir, &protocols::NVME, list(resirBlocks)};

// Call 104: one model number per rule, each with its own ConfigID.
const Entry megesBlock1[] = {
    exact("VAXEL VMG0512NMC2A1"),
};
// The smaller capacity comes second here; the ConfigIDs follow the blocks, 512 and then 256.
const Entry megesBlock2[] = {
    exact("VAXEL VMG0256NMC2A1"),
};
// Two rows that differ in the ConfigID alone, M4G2_512 and M4G2_256.
const Block megesBlocks[] = {
    {list(megesBlock1), nullptr, {megesSeries, &oems::Generic, "M4G2_512", Flag::none, &form_factor::M_2}},
    {list(megesBlock2), nullptr, {megesSeries, &oems::Generic, "M4G2_256", Flag::none, &form_factor::M_2}},
};
// Meges is the third of Dabon's variants, with Golvu and Zunen.
const Detector detectorMeges = {&products::Meges, &protocols::NVME, list(megesBlocks)};

// Call 105: the line's own and engineering drives, Taken's, Kutis's and Microsoft's.
// Block 1: engineering identities and model numbers, two with one more letter.
const Entry zonunBlock1[] = {
    exact("VAXEL ZONARIK M2 MULE"),
    exact("VAXEL ZONARIK M2 MULE BOOTLOADER"),
    exact("VAXEL ZON ARIK M2"),
    exact("VAXEL ZON ARIK M2 BOOTLOADER"),
    exact("VAXEL VZN0256NMC2A1"),
    exact("VAXEL VZN0512NMC2A1"),
    exact("VAXEL VZN1024NMC2A1"),
    exact("VAXEL VZN0256NMC2B1"),
    exact("VAXEL VZN0512NMC2B1E"),
    exact("VAXEL VZN1024NMC2B1E"),
};
// Block 2: Taken's part numbers with and without the maker's name.
const Entry zonunBlock2[] = {
    exact("VAXEL VZN0256NMC2A1T"),
    exact("VZN0256NMC2A1T"),
    exact("VAXEL VZN0512NMC2A1T"),
    exact("VZN0512NMC2A1T"),
    exact("VAXEL VZN1024NMC2A1T"),
    exact("VZN1024NMC2A1T"),
};
// Block 3: two with three characters after the letter, both also plain.
const Entry zonunBlock3[] = {
    exact("VAXEL VZN0256NMC2A1K"),
    exact("VAXEL VZN0512NMC2A1K"),
    exact("VAXEL VZN0256NMC2A1K-01"),
    exact("VAXEL VZN0512NMC2A1K-01"),
};
// W stands for Microsoft. Revision B1 has three capacities, A1 two: the 0256 drive of A1 is not
// listed.
const Entry zonunBlock4[] = {
    exact("VAXEL VZN0512NMC2A1W"),
    exact("VAXEL VZN1024NMC2A1W"),
    exact("VAXEL VZN0256NMC2B1W"),
    exact("VAXEL VZN0512NMC2B1W"),
    exact("VAXEL VZN1024NMC2B1W"),
};
// The form factor M_2 is set for block 1 alone, although the customers' numbers have the same
// letters NMC. A caller cannot expect it for each Zonun drive.
const Block zonunBlocks[] = {
    {list(zonunBlock1), nullptr, {zonunSeries, &oems::Generic, nullptr, Flag::none, &form_factor::M_2}},
    {list(zonunBlock2), nullptr, {zonunSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(zonunBlock3), nullptr, {zonunSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(zonunBlock4), nullptr, {zonunSeries, &oems::Microsoft, nullptr, Flag::none, nullptr}},
};
// Zonun stands in the variant rows of Fenin and of Kakar.
const Detector detectorZonun = {&products::Zonun, &protocols::NVME, list(zonunBlocks)};

// Call 106: controller defaults, model numbers, customer strings; ConfigIDs keep their lower-case letter.
// Block 1: the partner controller's default strings and the largest model number.
const Entry lemalBlock1[] = {
    exact("XCT8120"),
    exact("XCT8120 ES"),
    exact("VAXEL VLM2048NMC3A1"),
};
// Block 2: the module identity.
const Entry lemalBlock2[] = {
    exact("VAXEL 9LM2A-0512-M2"),
};
// Gisor's 2048 text stands apart from the three that follow: its row has no ConfigID and no form
// factor.
const Entry lemalBlock3[] = {
    exact("VLM2048NMC3A1 NVME VAXEL 2048GB"),
};
// The same text with "L250" in front is block 25. Both give g1LM_256, but this bare form gets the
// generic family and the other the L250 series.
const Entry lemalBlock4[] = {
    exact("VLM0256NMC3A1 NVME VAXEL 256GB"),
};
const Entry lemalBlock5[] = {
    exact("VLM0512NMC3A1 NVME VAXEL 512GB"),
};
const Entry lemalBlock6[] = {
    exact("VLM1024NMC3A1 NVME VAXEL 1024GB"),
};
// "XCT8120" and "XCT8120 ES" in block 1 get the generic family; with "MP" the controller's name
// leads to the series text.
const Entry lemalBlock7[] = {
    exact("XCT8120 MP"),
};
// The plain drives from here to block 11 have the ConfigID prefix a1LM. The 2048 number is not
// among them: it stands in block 1, without a ConfigID.
const Entry lemalBlock8[] = {
    exact("VAXEL VLM0128NMC3A1"),
};
const Entry lemalBlock9[] = {
    exact("VAXEL VLM0256NMC3A1"),
};
const Entry lemalBlock10[] = {
    exact("VAXEL VLM0512NMC3A1"),
};
const Entry lemalBlock11[] = {
    exact("VAXEL VLM1024NMC3A1"),
};
// Liros's four capacities, with the prefix l1LM; its first character is a lower-case L, followed
// by the digit 1.
const Entry lemalBlock12[] = {
    exact("VAXEL VLM0128NMC3A1L"),
};
const Entry lemalBlock13[] = {
    exact("VAXEL VLM0256NMC3A1L"),
};
const Entry lemalBlock14[] = {
    exact("VAXEL VLM0512NMC3A1L"),
};
const Entry lemalBlock15[] = {
    exact("VAXEL VLM1024NMC3A1L"),
};
// Taken's revision A1, prefix t1LM.
const Entry lemalBlock16[] = {
    exact("VAXEL VLM0128NMC3A1T"),
};
const Entry lemalBlock17[] = {
    exact("VAXEL VLM0256NMC3A1T"),
};
const Entry lemalBlock18[] = {
    exact("VAXEL VLM0512NMC3A1T"),
};
const Entry lemalBlock19[] = {
    exact("VAXEL VLM1024NMC3A1T"),
};
// Taken's revision B1. The digit in the prefix moves to 2, so VLM0128NMC3A1T gives t1LM_128 and
// VLM0128NMC3B1T gives t2LM_128.
const Entry lemalBlock20[] = {
    exact("VAXEL VLM0128NMC3B1T"),
};
const Entry lemalBlock21[] = {
    exact("VAXEL VLM0256NMC3B1T"),
};
const Entry lemalBlock22[] = {
    exact("VAXEL VLM0512NMC3B1T"),
};
const Entry lemalBlock23[] = {
    exact("VAXEL VLM1024NMC3B1T"),
};
// Gisor's texts with "L250" in front. They repeat the ConfigIDs of blocks 4 to 6 but write the
// series text.
const Entry lemalBlock24[] = {
    exact("L250 VLM0512NMC3A1 NVME VAXEL 512GB"),
};
const Entry lemalBlock25[] = {
    exact("L250 VLM0256NMC3A1 NVME VAXEL 256GB"),
};
// For 0128 both spellings stand in one list and get the series text, unlike 0256, 0512 and 1024,
// whose bare forms have blocks of their own with the generic family.
const Entry lemalBlock26[] = {
    exact("L250 VLM0128NMC3A1 NVME VAXEL 128GB"),
    exact("VLM0128NMC3A1 NVME VAXEL 128GB"),
};
const Entry lemalBlock27[] = {
    exact("L250 VLM1024NMC3A1 NVME VAXEL 1024GB"),
};
// W is Microsoft's letter in this line; the prefix is mSLM, and there is no 0128 drive.
const Entry lemalBlock28[] = {
    exact("VAXEL VLM0256NMC3A1W"),
};
const Entry lemalBlock29[] = {
    exact("VAXEL VLM0512NMC3A1W"),
};
const Entry lemalBlock30[] = {
    exact("VAXEL VLM1024NMC3A1W"),
};
// Rows 1 to 6 write the generic family and the rest the series text. The ConfigID prefix gives the
// customer: a1LM Generic, l1LM Liros, t1LM and t2LM Taken, g1LM Gisor, mSLM Microsoft. Since g1LM
// values occur under both families, a ConfigID does not determine the family.
const Block lemalBlocks[] = {
    {list(lemalBlock1), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(lemalBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::multiComponentDevice, nullptr}},
    {list(lemalBlock3), nullptr, {series_texts::genericFamily, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(lemalBlock4), nullptr, {series_texts::genericFamily, &oems::Gisor, "g1LM_256", Flag::none, &form_factor::M_2}},
    {list(lemalBlock5), nullptr, {series_texts::genericFamily, &oems::Gisor, "g1LM_512", Flag::none, &form_factor::M_2}},
    {list(lemalBlock6), nullptr, {series_texts::genericFamily, &oems::Gisor, "g1LM_1024", Flag::none, &form_factor::M_2}},
    {list(lemalBlock7), nullptr, {lemalSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(lemalBlock8), nullptr, {lemalSeries, &oems::Generic, "a1LM_128", Flag::none, &form_factor::M_2}},
    {list(lemalBlock9), nullptr, {lemalSeries, &oems::Generic, "a1LM_256", Flag::none, &form_factor::M_2}},
    {list(lemalBlock10), nullptr, {lemalSeries, &oems::Generic, "a1LM_512", Flag::none, &form_factor::M_2}},
    {list(lemalBlock11), nullptr, {lemalSeries, &oems::Generic, "a1LM_1024", Flag::none, &form_factor::M_2}},
    {list(lemalBlock12), nullptr, {lemalSeries, &oems::Liros, "l1LM_128", Flag::none, &form_factor::M_2}},
    {list(lemalBlock13), nullptr, {lemalSeries, &oems::Liros, "l1LM_256", Flag::none, &form_factor::M_2}},
    {list(lemalBlock14), nullptr, {lemalSeries, &oems::Liros, "l1LM_512", Flag::none, &form_factor::M_2}},
    {list(lemalBlock15), nullptr, {lemalSeries, &oems::Liros, "l1LM_1024", Flag::none, &form_factor::M_2}},
    {list(lemalBlock16), nullptr, {lemalSeries, &oems::Taken, "t1LM_128", Flag::none, &form_factor::M_2}},
    {list(lemalBlock17), nullptr, {lemalSeries, &oems::Taken, "t1LM_256", Flag::none, &form_factor::M_2}},
    {list(lemalBlock18), nullptr, {lemalSeries, &oems::Taken, "t1LM_512", Flag::none, &form_factor::M_2}},
    {list(lemalBlock19), nullptr, {lemalSeries, &oems::Taken, "t1LM_1024", Flag::none, &form_factor::M_2}},
    {list(lemalBlock20), nullptr, {lemalSeries, &oems::Taken, "t2LM_128", Flag::none, &form_factor::M_2}},
    {list(lemalBlock21), nullptr, {lemalSeries, &oems::Taken, "t2LM_256", Flag::none, &form_factor::M_2}},
    {list(lemalBlock22), nullptr, {lemalSeries, &oems::Taken, "t2LM_512", Flag::none, &form_factor::M_2}},
    {list(lemalBlock23), nullptr, {lemalSeries, &oems::Taken, "t2LM_1024", Flag::none, &form_factor::M_2}},
    {list(lemalBlock24), nullptr, {lemalSeries, &oems::Gisor, "g1LM_512", Flag::none, &form_factor::M_2}},
    {list(lemalBlock25), nullptr, {lemalSeries, &oems::Gisor, "g1LM_256", Flag::none, &form_factor::M_2}},
    {list(lemalBlock26), nullptr, {lemalSeries, &oems::Gisor, "g1LM_128", Flag::none, &form_factor::M_2}},
    {list(lemalBlock27), nullptr, {lemalSeries, &oems::Gisor, "g1LM_1024", Flag::none, &form_factor::M_2}},
    {list(lemalBlock28), nullptr, {lemalSeries, &oems::Microsoft, "mSLM_256", Flag::none, &form_factor::M_2}},
    {list(lemalBlock29), nullptr, {lemalSeries, &oems::Microsoft, "mSLM_512", Flag::none, &form_factor::M_2}},
    {list(lemalBlock30), nullptr, {lemalSeries, &oems::Microsoft, "mSLM_1024", Flag::none, &form_factor::M_2}},
};
// Lemal has the variants Lovul and Sogur. Its drives can also be named by the client drive
// decoder, which writes another family text.
const Detector detectorLemal = {&products::Lemal, &protocols::NVME, list(lemalBlocks)};

// Call 107: a firmware prefix tested first, then one rule per OEM.
// Block 1: the firmware prefix of the line's revisions: no OEM.
const Entry daranBlock1[] = {
    firmwarePrefix("QXDR"),
};
// Block 2: two variants per capacity.
const Entry daranBlock2[] = {
    exact("VAXEL VDR0800NUD4A1T"),
    exact("VAXEL VDR0800NXD4A1T"),
    exact("VAXEL VDR1600NUD4A1T"),
    exact("VAXEL VDR1600NXD4A1T"),
    exact("VAXEL VDR3200NUD4A1T"),
    exact("VAXEL VDR3200NXD4A1T"),
    exact("VAXEL VDR6400NUD4A1T"),
    exact("VAXEL VDR6400NXD4A1T"),
};
// Each capacity with the form letters U and X, as for Taken, and 0960 in addition.
const Entry daranBlock3[] = {
    exact("VAXEL VDR0800NUD4A1U"),
    exact("VAXEL VDR0800NXD4A1U"),
    exact("VAXEL VDR1600NUD4A1U"),
    exact("VAXEL VDR1600NXD4A1U"),
    exact("VAXEL VDR3200NUD4A1U"),
    exact("VAXEL VDR3200NXD4A1U"),
    exact("VAXEL VDR6400NUD4A1U"),
    exact("VAXEL VDR6400NXD4A1U"),
    exact("VAXEL VDR0960NUD4A1U"),
    exact("VAXEL VDR0960NXD4A1U"),
};
// One drive for Sazir, with the maker's name in front, whereas Sazir's Kumuk numbers are bare.
const Entry daranBlock4[] = {
    exact("VAXEL VDR1600NUD4A1S"),
};
// Block 5: the second suffix comes only with a customer part number.
const Entry daranBlock5[] = {
    exact("VAXEL VDR1600NUD4A1N"),
    exact("VAXEL VDR1600NUD4A1N           301600117"),
    exact("VAXEL VDR3200NUD4A1Q           301600233"),
};
// Block 6: the short model number is also listed with the maker's name.
const Entry daranBlock6[] = {
    exact("VAXEL DARKAN RIDGE"),
    exact("VAXEL DARKAN RIDGE BOOTLOADER"),
    exact("VDR0480NUD4A1"),
    exact("VAXEL VDR0400NUD4A1"),
    exact("VAXEL VDR0400NXD4A1"),
    exact("VAXEL VDR0800NUD4A1"),
    exact("VAXEL VDR0800NXD4A1"),
    exact("VAXEL VDR1600NUD4A1"),
    exact("VAXEL VDR1600NXD4A1"),
    exact("VAXEL VDR3200NUD4A1"),
    exact("VAXEL VDR3200NXD4A1"),
    exact("VAXEL VDR6400NUD4A1"),
    exact("VAXEL VDR6400NXD4A1"),
    exact("VAXEL VDR0960NUD4A1"),
    exact("VAXEL VDR0960NXD4A1"),
    exact("VAXEL VDR1920NUD4A1"),
    exact("VAXEL VDR1920NXD4A1"),
    exact("VAXEL VDR3840NUD4A1"),
    exact("VAXEL VDR3840NXD4A1"),
    exact("VAXEL VDR7680NUD4A1"),
    exact("VAXEL VDR7680NXD4A1"),
    exact("VAXEL VDR0400NUD4B1"),
    exact("VAXEL VDR0400NXD4B1"),
    exact("VAXEL VDR0800NUD4B1"),
    exact("VAXEL VDR0800NXD4B1"),
    exact("VAXEL VDR1600NUD4B1"),
    exact("VAXEL VDR1600NXD4B1"),
    exact("VAXEL VDR3200NUD4B1"),
    exact("VAXEL VDR3200NXD4B1"),
    exact("VAXEL VDR6400NUD4B1"),
    exact("VAXEL VDR6400NXD4B1"),
    exact("VAXEL VDR0960NUD4B1"),
    exact("VAXEL VDR0960NXD4B1"),
    exact("VAXEL VDR1920NUD4B1"),
    exact("VAXEL VDR1920NXD4B1"),
    exact("VAXEL VDR3840NUD4B1"),
    exact("VAXEL VDR3840NXD4B1"),
    exact("VAXEL VDR7680NUD4B1"),
    exact("VAXEL VDR7680NXD4B1"),
    exact("VAXEL VDR0480NUD4A1"),
};
// Four capacities in the usual pattern and six as LQ strings. 0960 and 1920 are known for Liros
// through the LQ strings alone.
const Entry daranBlock7[] = {
    exact("VAXEL VDR0800NUD4A1L"),
    exact("VAXEL VDR0800NXD4A1L"),
    exact("VAXEL VDR1600NUD4A1L"),
    exact("VAXEL VDR1600NXD4A1L"),
    exact("VAXEL VDR3200NUD4A1L"),
    exact("VAXEL VDR3200NXD4A1L"),
    exact("VAXEL VDR6400NUD4A1L"),
    exact("VAXEL VDR6400NXD4A1L"),
    exact("LQ0800NVMEL"),
    exact("LQ1600NVMEL"),
    exact("LQ3200NVMEL"),
    exact("LQ6400NVMEL"),
    exact("LQ0960NVMEL"),
    exact("LQ1920NVMEL"),
};
// Block 8: customer strings carry a second suffix.
const Entry daranBlock8[] = {
    exact("VAXEL VDR0800NUD4A1G"),
    exact("VAXEL VDR0800NXD4A1G"),
    exact("VAXEL VDR1600NUD4A1G"),
    exact("VAXEL VDR1600NXD4A1G"),
    exact("VAXEL VDR3200NUD4A1G"),
    exact("VAXEL VDR3200NXD4A1G"),
    exact("VAXEL VDR0800NUD4A1H SFF NVME 800GB"),
    exact("VAXEL VDR0800NXD4A1H AIC HHHL 800GB"),
    exact("VAXEL VDR0800NXD4A1H HHHL NVME 800GB"),
    exact("VAXEL VDR1600NUD4A1H SFF NVME 1600GB"),
    exact("VAXEL VDR1600NXD4A1H AIC HHHL 1600GB"),
    exact("VAXEL VDR1600NXD4A1H HHHL NVME 1600GB"),
    exact("VAXEL VDR3200NUD4A1H SFF NVME 3200GB"),
    exact("VAXEL VDR3200NXD4A1H AIC HHHL 3200GB"),
    exact("VAXEL VDR3200NXD4A1H HHHL NVME 3200GB"),
    exact("VAXEL VDR6400NUD4A1H SFF NVME 6400GB"),
    exact("VAXEL VDR6400NXD4A1H AIC HHHL 6400GB"),
    exact("VAXEL VDR6400NXD4A1H HHHL NVME 6400GB"),
};
// M stands for Mever; the same eight numbers as Taken's with another last letter.
const Entry daranBlock9[] = {
    exact("VAXEL VDR0800NUD4A1M"),
    exact("VAXEL VDR0800NXD4A1M"),
    exact("VAXEL VDR1600NUD4A1M"),
    exact("VAXEL VDR1600NXD4A1M"),
    exact("VAXEL VDR3200NUD4A1M"),
    exact("VAXEL VDR3200NXD4A1M"),
    exact("VAXEL VDR6400NUD4A1M"),
    exact("VAXEL VDR6400NXD4A1M"),
};
// Kutis has ten numbers, the same capacities and form letters as Ninul.
const Entry daranBlock10[] = {
    exact("VAXEL VDR0800NUD4A1K"),
    exact("VAXEL VDR0800NXD4A1K"),
    exact("VAXEL VDR1600NUD4A1K"),
    exact("VAXEL VDR1600NXD4A1K"),
    exact("VAXEL VDR3200NUD4A1K"),
    exact("VAXEL VDR3200NXD4A1K"),
    exact("VAXEL VDR6400NUD4A1K"),
    exact("VAXEL VDR6400NXD4A1K"),
    exact("VAXEL VDR0960NUD4A1K"),
    exact("VAXEL VDR0960NXD4A1K"),
};
// Block 1 tests the firmware revision while the other nine go by the model, and its place at the
// top has a meaning: it needs no listed number and writes no OEM. The family is one text in all
// ten rows, and the form letters U and X are not turned into a form factor.
const Block daranBlocks[] = {
    {list(daranBlock1), nullptr, {daranSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(daranBlock2), nullptr, {daranSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(daranBlock3), nullptr, {daranSeries, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(daranBlock4), nullptr, {daranSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(daranBlock5), nullptr, {daranSeries, &oems::Namul, nullptr, Flag::none, nullptr}},
    {list(daranBlock6), nullptr, {daranSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(daranBlock7), nullptr, {daranSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(daranBlock8), nullptr, {daranSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(daranBlock9), nullptr, {daranSeries, &oems::Mever, nullptr, Flag::none, nullptr}},
    {list(daranBlock10), nullptr, {daranSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
};
// Vupin is the one variant of Daran.
const Detector detectorDaran = {&products::Daran, &protocols::NVME, list(daranBlocks)};

// Call 110: one model number per rule, each with its own ConfigID.
const Entry vibanBlock1[] = {
    exact("VAXEL VVB1024NMC3A1"),
};
// A block of its own for the ConfigID v5BN_512.
const Entry vibanBlock2[] = {
    exact("VAXEL VVB0512NMC3A1"),
};
// The prefix v5BN keeps its lower-case v. The two rows differ in the capacity at the end of the
// ConfigID.
const Block vibanBlocks[] = {
    {list(vibanBlock1), nullptr, {vibanSeries, &oems::Generic, "v5BN_1024", Flag::none, &form_factor::M_2}},
    {list(vibanBlock2), nullptr, {vibanSeries, &oems::Generic, "v5BN_512", Flag::none, &form_factor::M_2}},
};
// Viban counts as a variant of Niton.
const Detector detectorViban = {&products::Viban, &protocols::NVME, list(vibanBlocks)};

// Call 112: one model number per rule, each with its own ConfigID.
const Entry zikokBlock1[] = {
    exact("VAXEL VZK0256NMC4A1"),
};
// The number differs from block 1's in the capacity, and the ConfigID with it: k3ZK_512.
const Entry zikokBlock2[] = {
    exact("VAXEL VZK0512NMC4A1"),
};
const Entry zikokBlock3[] = {
    exact("VAXEL VZK1024NMC4A1"),
};
const Entry zikokBlock4[] = {
    exact("VAXEL VZK2048NMC4A1"),
};
// The largest capacity of the line, 4096, with the ConfigID k3ZK_4096.
const Entry zikokBlock5[] = {
    exact("VAXEL VZK4096NMC4A1"),
};
// Generation 4 drives with one family, Generic and M_2 throughout. The prefix k3ZK is this line's
// own; Kinik's ConfigIDs also begin with k3, but go on with S.
const Block zikokBlocks[] = {
    {list(zikokBlock1), nullptr, {zikokSeries, &oems::Generic, "k3ZK_256", Flag::none, &form_factor::M_2}},
    {list(zikokBlock2), nullptr, {zikokSeries, &oems::Generic, "k3ZK_512", Flag::none, &form_factor::M_2}},
    {list(zikokBlock3), nullptr, {zikokSeries, &oems::Generic, "k3ZK_1024", Flag::none, &form_factor::M_2}},
    {list(zikokBlock4), nullptr, {zikokSeries, &oems::Generic, "k3ZK_2048", Flag::none, &form_factor::M_2}},
    {list(zikokBlock5), nullptr, {zikokSeries, &oems::Generic, "k3ZK_4096", Flag::none, &form_factor::M_2}},
};
// Zikok counts as a variant of Niton, like Mutes and Viban.
const Detector detectorZikok = {&products::Zikok, &protocols::NVME, list(zikokBlocks)};

// Call 113: Gisor's first series, engineering drives and the line's own, one of them also Falon's.
// Block 1: Gisor's model texts of the first series.
const Entry vitisBlock1[] = {
    exact("GISOR NVME DATA CENTER V5300 1.60TB U.2"),
    exact("GISOR NVME DATA CENTER V5300 3.20TB U.2"),
    exact("GISOR NVME DATA CENTER V5300 6.40TB U.2"),
};
// Block 2: engineering identities: no OEM.
const Entry vitisBlock2[] = {
    exact("VAXEL VITRAL MOSS FEP"),
    exact("VAXEL VITRAL MOSS VP"),
    exact("VAXEL VITRAL MOSS MULE"),
    exact("VAXEL VITRAL MOSS SMB MULE"),
    exact("VAXEL VITRAL MOSS 800 SMB MULE"),
    exact("VAXEL VITRAL MOSS 1600 SMB MULE"),
    exact("VAXEL VITRAL MOSS 3200 SMB MULE"),
    exact("VAXEL VITRAL MOSS ROM FEP"),
    exact("VAXEL VITRAL MOSS ROM VP"),
    exact("VAXEL VITRAL MOSS TEST HARNESS FEP"),
    exact("VAXEL VITRAL MOSS TEST HARNESS VP"),
    exact("VAXEL VITRAL MOSS FEP MULE"),
    exact("VAXEL VITRAL MOSS VP MULE"),
    exact("VAXEL TEST HARNESS VITRAL MOSS"),
    exact("VAXEL TEST HARNESS VITRAL MOSS ROM"),
};
// Taken's numbers are bare in this line, so a drive that reports the maker's name before them fits
// no entry of this block.
const Entry vitisBlock3[] = {
    exact("VVT0800NUD5A1T"),
    exact("VVT1600NUD5A1T"),
    exact("VVT3200NUD5A1T"),
    exact("VVT6400NUD5A1T"),
    exact("VVT1920NUD5A1T"),
    exact("VVT3840NUD5A1T"),
};
// Block 4: identities, model numbers (one of them also Falon's) and short part numbers.
const Entry vitisBlock4[] = {
    exact("VAXEL VITRAL MOSS"),
    exact("VAXEL VITRAL MOSS TEST HARNESS"),
    exact("VAXEL VITRAL MOSS ROM"),
    exact("VAXEL VVT0800NUD5X"),
    exact("VAXEL VVT1600NUD5X"),
    exact(MORV_VAXEL_FALON_VITIS_MODEL),
    exact("VAXEL VVT0800NUD5A1"),
    exact("VAXEL VVT1600NUD5A1"),
    exact("VAXEL VVT3200NUD5A1"),
    exact("VAXEL VVT6400NUD5A1"),
    exact("VAXEL VVT0960NUD5A1"),
    exact("VAXEL VVT1920NUD5A1"),
    exact("VAXEL VVT3840NUD5A1"),
    exact("VAXEL VVT7680NUD5A1"),
    exact("VAXEL VVT1536NUD5A1"),
    exact("VAXEL VVT0480NUD5A1"),
    exact("VAXEL VVT2400NUD5A1"),
    exact("VAXEL VVT0800NUD5B1"),
    exact("VAXEL VVT1600NUD5B1"),
    exact("VAXEL VVT3200NUD5B1"),
    exact("VAXEL VVT6400NUD5B1"),
    exact("VAXEL VVT0960NUD5B1"),
    exact("VAXEL VVT1920NUD5B1"),
    exact("VAXEL VVT3840NUD5B1"),
    exact("VAXEL VVT7680NUD5B1"),
    exact("VAXEL VVT1536NUD5B1"),
    exact("VAXEL VVT0480NUD5B1"),
    exact("VAXEL VVT0800NUD5A1E"),
    exact("VAXEL VVT1600NUD5A1E"),
    exact("VAXEL VVT0800NUD5A1-ES00"),
    exact("VAXEL VVT1600NUD5A1-ES01"),
    exact("VAXEL VVT3200NUD5A1-ES02"),
    exact("VAXEL VVT6400NUD5A1-ES03"),
    exact("VAXEL VVT1920NUD5A1-ES04"),
    exact("VAXEL VVT3840NUD5A1-ES05"),
    exact("VVT7680NUD5A1"),
    exact("VVT0800NUD5C1V"),
    exact("VVT1600NUD5C1V"),
};
// Gisor's texts for the second series: "CENTERS" and FL910, where block 1 has "CENTER" and V5300.
// The singular and the plural are both part of the exact texts.
const Entry vitisBlock5[] = {
    exact("GISOR NVME DATA CENTERS FL910 1.60TB U.2"),
    exact("GISOR NVME DATA CENTERS FL910 3.20TB U.2"),
    exact("GISOR NVME DATA CENTERS FL910 7.68TB U.2"),
};
// Block 6: one model number with Kutis's one- and four-character suffixes.
const Entry vitisBlock6[] = {
    exact("VAXEL VVT3200NUD5A1K"),
    exact("VAXEL VVT3200NUD5A1KT01"),
};
// Gapal's references, with an underscore after the leading number where Fenin's have a colon. The
// capacity follows the text directly, as in 1.6T at the end of the first.
const Entry vitisBlock7[] = {
    exact("4471301_GPVT53NVMEU21.6T"),
    exact("4471302_GPVT53NVMEU23.2T"),
    exact("4471303_GPVT53NVMEU212.8T"),
};
// Block 1 alone writes the V5300 text; the others write FL910, the family that Falon's drives get.
// Gisor therefore has two rows, one per series.
const Block vitisBlocks[] = {
    {list(vitisBlock1), nullptr, {vitisSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(vitisBlock2), nullptr, {series_texts::falonSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(vitisBlock3), nullptr, {series_texts::falonSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(vitisBlock4), nullptr, {series_texts::falonSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vitisBlock5), nullptr, {series_texts::falonSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(vitisBlock6), nullptr, {series_texts::falonSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(vitisBlock7), nullptr, {series_texts::falonSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
};
// Vitis has four variants: Bukar, Falon, Kokuk and Zemra. Its code VT is shared with Vital, whose
// one NUD5 number has the capacity 2048.
const Detector detectorVitis = {&products::Vitis, &protocols::NVME, list(vitisBlocks)};

// Call 114: model numbers and module model numbers; customers' letters follow a model number and come before a module number's last character.
// Block 1: Taken's part number of the first series.
const Entry vogakBlock1[] = {
    exact("VAXEL VVG0512NMC3A1T"),
};
// Block 2: engineering identities: no OEM.
const Entry vogakBlock2[] = {
    exact("VAXEL VOGARN"),
    exact("VAXEL VOGARN ROM"),
    exact("VAXEL VOGARN ROM-PATCH"),
    exact("VAXEL VOGARN ROM-FULLPATCH"),
    exact("VAXEL VOGARN ROM-FULLPATCH FEP"),
    exact("VAXEL VOGARN ROM-FULLPATCH M2"),
    exact("VAXEL VOGARN FCONFIG"),
    exact("VAXEL VOGARN FCONFIG FEP"),
};
// Seven capacities in four revisions, A1 to D1, make 28 numbers. Keep the grid complete when a
// revision is added, because no entry covers a number that is left out.
const Entry vogakBlock3[] = {
    exact("VAXEL VVG0128NMC3A1"),
    exact("VAXEL VVG0256NMC3A1"),
    exact("VAXEL VVG0512NMC3A1"),
    exact("VAXEL VVG1024NMC3A1"),
    exact("VAXEL VVG2048NMC3A1"),
    exact("VAXEL VVG4096NMC3A1"),
    exact("VAXEL VVG0768NMC3A1"),
    exact("VAXEL VVG0128NMC3B1"),
    exact("VAXEL VVG0256NMC3B1"),
    exact("VAXEL VVG0512NMC3B1"),
    exact("VAXEL VVG1024NMC3B1"),
    exact("VAXEL VVG2048NMC3B1"),
    exact("VAXEL VVG4096NMC3B1"),
    exact("VAXEL VVG0768NMC3B1"),
    exact("VAXEL VVG0128NMC3C1"),
    exact("VAXEL VVG0256NMC3C1"),
    exact("VAXEL VVG0512NMC3C1"),
    exact("VAXEL VVG1024NMC3C1"),
    exact("VAXEL VVG2048NMC3C1"),
    exact("VAXEL VVG4096NMC3C1"),
    exact("VAXEL VVG0768NMC3C1"),
    exact("VAXEL VVG0128NMC3D1"),
    exact("VAXEL VVG0256NMC3D1"),
    exact("VAXEL VVG0512NMC3D1"),
    exact("VAXEL VVG1024NMC3D1"),
    exact("VAXEL VVG2048NMC3D1"),
    exact("VAXEL VVG4096NMC3D1"),
    exact("VAXEL VVG0768NMC3D1"),
};
// Block 4: module model numbers.
const Entry vogakBlock4[] = {
    exact("VAXEL MVG0128NMC3A1X"),
    exact("VAXEL MVG0256NMC3A1X"),
    exact("VAXEL MVG0512NMC3A1X"),
    exact("VAXEL MVG1024NMC3A1X"),
    exact("VAXEL MVG2048NMC3A1X"),
    exact("VAXEL MVG4096NMC3A1X"),
};
// Liros has three capacities of revision A1, and they are not in ascending order.
const Entry vogakBlock5[] = {
    exact("VAXEL VVG0512NMC3A1L"),
    exact("VAXEL VVG0256NMC3A1L"),
    exact("VAXEL VVG1024NMC3A1L"),
};
// A module number ends in X, and the L goes before it: MVG0128NMC3A1X becomes MVG0128NMC3A1LX.
const Entry vogakBlock6[] = {
    exact("VAXEL MVG0128NMC3A1LX"),
    exact("VAXEL MVG0256NMC3A1LX"),
    exact("VAXEL MVG0512NMC3A1LX"),
    exact("VAXEL MVG1024NMC3A1LX"),
    exact("VAXEL MVG2048NMC3A1LX"),
};
// Block 7: Taken's second letter.
const Entry vogakBlock7[] = {
    exact("VAXEL VVG0256NMC3B1W"),
    exact("VAXEL VVG1024NMC3B1W"),
};
// Block 8: module numbers with either of Taken's letters, model numbers with the first.
const Entry vogakBlock8[] = {
    exact("VAXEL MVG0128NMC3A1TX"),
    exact("VAXEL MVG0256NMC3A1TX"),
    exact("VAXEL MVG0512NMC3A1TX"),
    exact("VAXEL MVG1024NMC3A1TX"),
    exact("VAXEL MVG0128NMC3A1WX"),
    exact("VAXEL MVG0256NMC3A1WX"),
    exact("VAXEL MVG0512NMC3A1WX"),
    exact("VAXEL VVG0256NMC3B1T"),
    exact("VAXEL VVG1024NMC3B1T"),
    exact("VAXEL VVG2048NMC3B1T"),
};
// Gisor's part numbers with the letter G. Three of them return inside the long texts of block 10,
// where the record is another one.
const Entry vogakBlock9[] = {
    exact("VAXEL VVG0512NMC3A1G"),
    exact("VAXEL VVG0256NMC3A1G"),
    exact("VAXEL VVG0128NMC3A1G"),
    exact("VAXEL VVG1024NMC3A1G"),
};
// Block 10: Gisor's model texts around module numbers and Gisor's part numbers.
const Entry vogakBlock10[] = {
    exact("GX1 MVG0128NMC3A1X NVME VAXEL 128G"),
    exact("GX2 MVG0128NMC3A1X NVME VAXEL 128G"),
    exact("GX3 MVG0128NMC3A1X NVME VAXEL 128G"),
    exact("GX1 MVG0256NMC3A1X NVME VAXEL 256G"),
    exact("GX2 MVG0256NMC3A1X NVME VAXEL 256G"),
    exact("GX1 MVG0512NMC3A1X NVME VAXEL 512G"),
    exact("GX2 MVG0512NMC3A1X NVME VAXEL 512G"),
    exact("GX4 VVG0512NMC3A1G NVME VAXEL 512G"),
    exact("GX4 VVG0256NMC3A1G NVME VAXEL 256G"),
    exact("GX4 VVG0128NMC3A1G NVME VAXEL 128G"),
};
// Both families are Segos's texts. Block 1 is the one row with SG630; Taken's other drives get
// SG610. The MVG modules have rows with multiComponentDevice, and blocks 8 and 10 give it to the
// VVG numbers listed there too. VVG0512NMC3A1G, for example, has no flag in its short form (block
// 9) and has it in Gisor's long text (block 10).
const Block vogakBlocks[] = {
    {list(vogakBlock1), nullptr, {series_texts::segosThirdSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(vogakBlock2), nullptr, {series_texts::segosFirstSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(vogakBlock3), nullptr, {series_texts::segosFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vogakBlock4), nullptr, {series_texts::segosFirstSeries, &oems::Generic, nullptr, Flag::multiComponentDevice, nullptr}},
    {list(vogakBlock5), nullptr, {series_texts::segosFirstSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(vogakBlock6), nullptr, {series_texts::segosFirstSeries, &oems::Liros, nullptr, Flag::multiComponentDevice, nullptr}},
    {list(vogakBlock7), nullptr, {series_texts::segosFirstSeries, &oems::Taken, nullptr, Flag::none, &form_factor::_2280}},
    {list(vogakBlock8), nullptr, {series_texts::segosFirstSeries, &oems::Taken, nullptr, Flag::multiComponentDevice, &form_factor::_2280}},
    {list(vogakBlock9), nullptr, {series_texts::segosFirstSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(vogakBlock10), nullptr, {series_texts::segosFirstSeries, &oems::Gisor, nullptr, Flag::multiComponentDevice, &form_factor::_2280}},
};
// Vogak has one variant, Minos, and is itself no variant of Segos, although they share two family
// texts.
const Detector detectorVogak = {&products::Vogak, &protocols::NVME, list(vogakBlocks)};

// Call 115: the line's own drives in 7 mm and three customers' letters.
const Entry zibukBlock1[] = {
    exact("VAXEL VZB0128NSD6A1"),
    exact("VAXEL VZB0256NSD6A1"),
    exact("VAXEL VZB0512NSD6A1"),
    exact("VAXEL VZB0128NSD6B1"),
    exact("VAXEL VZB0256NSD6B1"),
    exact("VAXEL VZB0512NSD6B1"),
    exact("VAXEL VZB1024NSD6B1"),
    exact("VAXEL VZB2048NSD6B1"),
};
// Block 2: engineering identities with the line's own drives.
const Entry zibukBlock2[] = {
    exact("VAXEL ZIBRO HILL"),
    exact("VAXEL ZIBRO HILL BOOTLOADER"),
    exact("VAXEL VZB0400NSD6C1"),
    exact("VAXEL VZB0800NSD6C1"),
    exact("VAXEL VZB1600NSD6C1"),
    exact("VAXEL VZB3200NSD6C1"),
    exact("VAXEL VZB6400NSD6C1"),
    exact("VAXEL VZB0960NSD6C1"),
    exact("VAXEL VZB1600NSD6C1E"),
    exact("VAXEL VZB3200NSD6C1E"),
};
// U on the six capacities of revision C1. The row sets no form factor, while the plain drives of
// block 2 get _7mm.
const Entry zibukBlock3[] = {
    exact("VAXEL VZB0400NSD6C1U"),
    exact("VAXEL VZB0800NSD6C1U"),
    exact("VAXEL VZB1600NSD6C1U"),
    exact("VAXEL VZB3200NSD6C1U"),
    exact("VAXEL VZB6400NSD6C1U"),
    exact("VAXEL VZB0960NSD6C1U"),
};
// M for Mever, on the first four of those capacities.
const Entry zibukBlock4[] = {
    exact("VAXEL VZB0400NSD6C1M"),
    exact("VAXEL VZB0800NSD6C1M"),
    exact("VAXEL VZB1600NSD6C1M"),
    exact("VAXEL VZB3200NSD6C1M"),
};
// Kutis has the 1600 drive alone.
const Entry zibukBlock5[] = {
    exact("VAXEL VZB1600NSD6C1K"),
};
// Block 6: differs from three model numbers of the first rule in its capacity digits.
const Entry zibukBlock6[] = {
    exact("VAXEL VZB0768NSD6A1"),
};
// Revisions A1 and B1 give F7110's neighbour FU210, revision C1 gives F7130, and the single A1
// number with 0768 gives F7150. The three customers' rows leave the form factor out; the three
// Generic rows set _7mm.
const Block zibukBlocks[] = {
    {list(zibukBlock1), nullptr, {series_texts::futesFirstSeries, &oems::Generic, nullptr, Flag::none, &form_factor::_7mm}},
    {list(zibukBlock2), nullptr, {series_texts::futesSecondSeries, &oems::Generic, nullptr, Flag::none, &form_factor::_7mm}},
    {list(zibukBlock3), nullptr, {series_texts::futesSecondSeries, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(zibukBlock4), nullptr, {series_texts::futesSecondSeries, &oems::Mever, nullptr, Flag::none, nullptr}},
    {list(zibukBlock5), nullptr, {series_texts::futesSecondSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(zibukBlock6), nullptr, {zibukSeries, &oems::Generic, nullptr, Flag::none, &form_factor::_7mm}},
};
// Zibuk is one of Fenin's ten variants.
const Detector detectorZibuk = {&products::Zibuk, &protocols::NVME, list(zibukBlocks)};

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
// The plain numbers and those with two to five characters after the revision share one record, so
// endings such as AH or SE1 leave no trace in the attributes.
const Block lorokBlocks[] = {
    {list(lorokEntries), nullptr, {lorokSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// Lorok counts as a variant of Fenin.
const Detector detectorLorok = {&products::Lorok, &protocols::NVME, list(lorokBlocks)};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
