// Catalog part D: the data of its detectors. Each detector lists its match
// blocks in test order; a block lists its entries in test order and the record
// it writes. Part numbers read as in part A: "V", a two-letter line code, the
// capacity, the interface, form and class letters, the generation and the
// revision; an OEM variant appends the OEM's letter (Liros L, Taken T, Gisor G,
// Kutis K, Microsoft M, Ninul U, Gapal P).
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

// Holds constant lookup tables that turn a drive's model text or serial number into a record of
// series text, OEM, ConfigID, flag and form factor. A Detector names a product and a protocol and
// refers to its Block table; a Block joins a list of Entry tests, an optional serial-number
// pattern and the record to write; the two small helpers here build the entries. No record is
// computed: the block that a text stands in decides what is written. The tables hold no changing
// state and refer to one another by name, so entry lists must precede their block table and block
// tables their detector.
constexpr Entry exact(const char* model) { return {TestKind::modelEquals, model}; }
// Tests the start of the serial number instead of the model, so one entry covers a whole run of
// drives. The text has no wildcard meaning, unlike the bracketed Mifas patterns below, which are a
// separate field of the block.
constexpr Entry serialPrefix(const char* prefix) { return {TestKind::serialPrefix, prefix}; }

// Serial-number patterns of Mifas: "T" third, one of S, T and U fourth; pattern 1
// admits 14 characters or more, patterns 2 and 3 16 or more with the 16th in
// their own range of letters.
const char mifasPattern1[] = "..T[STU]...........*";
// Two free characters, "T", one of S, T or U and eleven more free characters make 15, so [A-F]
// falls on the 16th. "00TS00000000000A" fits here and not pattern 3; with a G at the end it is the
// other way round. A serial number of 14 or 15 characters satisfies pattern 1 but neither this one
// nor the next.
const char mifasPattern2[] = "..T[STU]...........[A-F].*";
// The letter range must stay disjoint from that of pattern 2, because blocks with the same model
// text are told apart by these two patterns alone. A 16th character outside A to L, such as a
// digit, fits neither, and the part numbers that depend on the pair then match no block.
const char mifasPattern3[] = "..T[STU]...........[G-L].*";

// Series texts that only this part writes.
const char zegulSeries[] = "Vaxel SSD S410 Series";
const char nisisSeries[] = "Vaxel SSD S420 Series";
// This text has no model number because its detector tests serial-number prefixes and so learns
// nothing about the exact model.
const char zugunSeries[] = "Vaxel SAS";
const char zozalSeries[] = "Vaxel SSD DP850 Series";
const char kinikSeries[] = "Vaxel SSD H520 Series";
// Written for Gisor's own model names in block 1 alone. Gisor drives that carry the maker's code
// with a G suffix get the N630 text instead, so the OEM does not determine the series.
const char vitalSeries1[] = "Vaxel SSD N610 Series";
const char vitalSeries2[] = "Vaxel SSD N620 Series";
const char vitalSeries3[] = "Vaxel SSD N630 Series";
// The single user of this text is block 8, whose one model differs from the N630 codes in its
// form, class and generation characters: NUD5 against NMC4.
const char vitalSeries4[] = "Vaxel SSD N640 Series";
const char golvuSeries[] = "Vaxel SSD G710 Series";
// Blocks 4 and 5 of the Fatan table write this text. The other blocks of that table take their
// series from series_texts, which is why there is no first or third text beside this one.
const char fatanSeries2[] = "Vaxel SSD DF F5320 Series";

}  // namespace

// Call 68: one pair of model codes, bare and with the Liros or the Taken letter.
const Entry zegulBlock1[] = {
    exact("VAXEL VZG0240ASD3A1"),
    exact("VAXEL VZG0480ASD3A1"),
};
// The bare code and the suffixed one are different texts under an equality test, so "VAXEL
// VZG0240ASD3A1L" does not also match block 1. A suffix missing from these lists is not recognised
// as a variant of the bare model.
const Entry zegulBlock2[] = {
    exact("VAXEL VZG0240ASD3A1L"),
    exact("VAXEL VZG0480ASD3A1L"),
};
// The capacities repeat those of blocks 1 and 2. A new capacity has to be added to each OEM list
// that sells it, since no list is derived from another.
const Entry zegulBlock3[] = {
    exact("VAXEL VZG0240ASD3A1T"),
    exact("VAXEL VZG0480ASD3A1T"),
};
// Each row reads: entries, serial-number pattern, then the record as series, OEM, ConfigID, flag
// and form factor. A nullptr in the second place means that no pattern is attached; a nullptr
// inside the record leaves that field without a value. The fields are positional, so swapping two
// nullable ones can compile and still write the wrong field.
const Block zegulBlocks[] = {
    {list(zegulBlock1), nullptr, {zegulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(zegulBlock2), nullptr, {zegulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(zegulBlock3), nullptr, {zegulSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
};
// A const object at namespace scope has internal linkage in C++ unless an earlier declaration
// makes it extern. A detector therefore needs such a declaration ahead of its definition before
// other source files can link to it by name; this holds for every detector below as well.
const Detector detectorZegul = {&products::Zegul, &protocols::ATA, list(zegulBlocks)};

// Call 69: every block sets LSI; the Taken variants have a ConfigID each.
const Entry nisisBlock1[] = {
    exact("VAXEL VNI0400ASE3A1"),
    exact("VAXEL VNI0800ASE3A1"),
    exact("VAXEL VNI1600ASE3A1"),
};
// A list of one model, because the record belongs to the block and not to the entry: the three
// Taken capacities have different ConfigIDs and cannot share a list as the Generic ones do.
const Entry nisisBlock2[] = {
    exact("VAXEL VNI0400ASE3A1T"),
};
const Entry nisisBlock3[] = {
    exact("VAXEL VNI0800ASE3A1T"),
};
const Entry nisisBlock4[] = {
    exact("VAXEL VNI1600ASE3A1T"),
};
// Traced for one drive: "VAXEL VNI0800ASE3A1T" equals the entry of block 3, so it gets the Taken
// OEM and ConfigID "52412". Without the T it falls into block 1 and gets the Generic OEM and no
// ConfigID.
const Block nisisBlocks[] = {
    {list(nisisBlock1), nullptr, {nisisSeries, &oems::Generic, nullptr, Flag::lsi, nullptr}},
    {list(nisisBlock2), nullptr, {nisisSeries, &oems::Taken, "52411", Flag::lsi, nullptr}},
    {list(nisisBlock3), nullptr, {nisisSeries, &oems::Taken, "52412", Flag::lsi, nullptr}},
    {list(nisisBlock4), nullptr, {nisisSeries, &oems::Taken, "52413", Flag::lsi, nullptr}},
};
// The row order of the blocks does not affect the result here, since no model text stands in two
// of the four lists.
const Detector detectorNisis = {&products::Nisis, &protocols::ATA, list(nisisBlocks)};

// Call 70: engineering names of drives that answer over the debug port; block 1 writes
// no OEM.
const Entry pikorBlock1[] = {
    exact("VAXEL PIKARO RIDGE ENG"),
    exact("VAXEL PIKARO RIDGE ROM"),
    exact("VAXEL PIKARO RIDGE PATCH"),
    exact("VAXEL PIKARO RIDGE FULLPATCH"),
    exact("VAXEL PIKARO RIDGE FCONFIG"),
    exact("VAXEL PIKARO RIDGE FCONFIG SV"),
    exact("VAXEL PIKARO RIDGE FCONFIG FEP"),
    exact("VAXEL PIKARO RIDGE FULLPATCH SV"),
    exact("VAXEL PIKARO RIDGE FULLPATCH FEP"),
    exact("VAXEL PIKARO RIDGE FULLPATCH DEBUG"),
    exact("VAXEL PIKARO RIDGE SAMPLE"),
};
// The two part numbers at the end start with PKR and carry neither the maker's word nor the
// leading V. They are compared as they stand, so adding "VAXEL " in front would stop them
// matching.
const Entry pikorBlock2[] = {
    exact("VAXEL PIKARO RIDGE QUAL"),
    exact("VAXEL PIKARO RIDGE PROD"),
    exact("VAXEL PIKARO RIDGE RELEASE"),
    exact("VAXEL PIKARO RIDGE FINAL"),
    exact("VAXEL PIKARO RIDGE MASS PROD"),
    exact("PKR0128UMC1A1"),
    exact("PKR0256UMC1A1"),
};
// Both blocks write the same series text; the OEM is the one difference between them. Moving a
// name from one list to the other therefore changes whether an OEM is reported, and nothing else.
const Block pikorBlocks[] = {
    {list(pikorBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(pikorBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// The protocol is UART, not ATA or NVME as for most detectors here, so these names belong to the
// debug-port path and should not be expected to match a drive that answers over its normal
// interface.
const Detector detectorPikor = {&products::Pikor, &protocols::UART, list(pikorBlocks)};

// Call 71: serial-number prefixes only. The asterisks of list 2 are plain characters.
const Entry zugunBlock1[] = {
    serialPrefix("8BW"),
    serialPrefix("8BX"),
    serialPrefix("8BY"),
    serialPrefix("8BZ"),
    serialPrefix("8CW"),
    serialPrefix("8CX"),
    serialPrefix("8CY"),
    serialPrefix("8CZ"),
    serialPrefix("8DW"),
    serialPrefix("8DX"),
    serialPrefix("8DY"),
    serialPrefix("8DZ"),
    serialPrefix("8FW"),
    serialPrefix("8FX"),
    serialPrefix("8FY"),
    serialPrefix("8FZ"),
    serialPrefix("8GW"),
    serialPrefix("8GX"),
    serialPrefix("8GY"),
    serialPrefix("8GZ"),
    serialPrefix("8HW"),
    serialPrefix("8HX"),
    serialPrefix("8HY"),
    serialPrefix("8HZ"),
    serialPrefix("8JW"),
    serialPrefix("8JX"),
    serialPrefix("8JY"),
    serialPrefix("8JZ"),
    serialPrefix("8KW"),
    serialPrefix("8KX"),
    serialPrefix("8KY"),
    serialPrefix("8KZ"),
    serialPrefix("8LW"),
    serialPrefix("8LX"),
    serialPrefix("8LY"),
    serialPrefix("8LZ"),
    serialPrefix("8MW"),
    serialPrefix("8MX"),
    serialPrefix("8MY"),
    serialPrefix("8MZ"),
    serialPrefix("8NW"),
    serialPrefix("8NX"),
    serialPrefix("8NY"),
    serialPrefix("8NZ"),
    serialPrefix("8PW"),
    serialPrefix("8PX"),
    serialPrefix("8PY"),
    serialPrefix("8PZ"),
    serialPrefix("82W"),
    serialPrefix("82X"),
    serialPrefix("82Y"),
    serialPrefix("82Z"),
    serialPrefix("86W"),
    serialPrefix("86X"),
    serialPrefix("86Y"),
    serialPrefix("86Z"),
};
// A serial number has to begin with four real asterisks to match: "****MA01" does, "1234MA01" does
// not. Replacing them with dots or other placeholders would not turn them into wildcards, because
// the prefix test gives no character a special meaning.
const Entry zugunBlock2[] = {
    serialPrefix("****MA"),
    serialPrefix("****MB"),
    serialPrefix("****M4"),
};
// Every prefix of list 1 starts with the digit 8 and every prefix of list 2 with an asterisk, so
// no serial number can fit both blocks. Block 1 leaves the OEM empty instead of writing Generic,
// and code that reads the record has to cope with that.
const Block zugunBlocks[] = {
    {list(zugunBlock1), nullptr, {zugunSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(zugunBlock2), nullptr, {zugunSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
};
const Detector detectorZugun = {&products::Zugun, &protocols::SCSI, list(zugunBlocks)};

// Call 72: one model per block, each with its own ConfigID: the configuration code of
// its form factor and the capacity in GB.
const Entry ropurBlock1[] = {
    exact("VAXEL VRP0128ASC3A1"),
};
// Differs from block 1 in one letter: M in place of S after the interface letter. That letter
// decides both the form factor and the first half of the ConfigID in the table below.
const Entry ropurBlock2[] = {
    exact("VAXEL VRP0128AMC3A1"),
};
const Entry ropurBlock3[] = {
    exact("VAXEL VRP0256AMC3A1"),
};
const Entry ropurBlock4[] = {
    exact("VAXEL VRP0512AMC3A1"),
};
// The lists are not sorted by capacity or grouped by form factor; the 2.5-inch model of 256 GB
// comes after three M.2 models. Use the block number, not a guess from the neighbouring lines, to
// find the matching row.
const Entry ropurBlock5[] = {
    exact("VAXEL VRP0256ASC3A1"),
};
const Entry ropurBlock6[] = {
    exact("VAXEL VRP0512ASC3A1"),
};
const Entry ropurBlock7[] = {
    exact("VAXEL VRP1024AMC3A1"),
};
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
// The 32 GB capacity exists for M.2 alone in these lists, so there are eight M.2 blocks against
// seven 2.5-inch ones.
const Entry ropurBlock13[] = {
    exact("VAXEL VRP0032AMC3A1"),
};
const Entry ropurBlock14[] = {
    exact("VAXEL VRP4096ASC3A1"),
};
const Entry ropurBlock15[] = {
    exact("VAXEL VRP4096AMC3A1"),
};
// The ConfigID repeats what the model says: "VAXEL VRP0064AMC3A1" has form letter M and capacity
// 0064, giving "R3M2_64", while the S form of the same capacity gives "R3A5_64". The leading zeros
// are dropped, and 1024 stays 1024 instead of becoming 1000 or 1T. Nothing checks this at build
// time, so a new row must agree with its entry list in the prefix, the number and the form factor.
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
// The series text is shared through series_texts instead of being defined at the top like those of
// Zegul or Nisis, so editing it may change other detectors too.
const Detector detectorRopur = {&products::Ropur, &protocols::ATA, list(ropurBlocks)};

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
// The maker's code stands here twice, with and without "VAXEL ", because equality does not skip a
// prefix. The two Gapal references keep their colon and dot as part of the text; they are plain
// characters, not separators to be split on.
const Entry zozalBlock2[] = {
    exact("VAXEL VZO3200NXA4A1P"),
    exact("VZO3200NXA4A1P"),
    exact("4711023:GP16T0.NVMEX8AIC"),
    exact("4711024:GP32T0.NVMEX8AIC"),
};
// Both rows write the x8 add-in card form factor, so the OEM is the one field that differs. The
// sample names ending in ES are listed one by one in block 1; there is none for the 6400 capacity,
// and such a model would not match.
const Block zozalBlocks[] = {
    {list(zozalBlock1), nullptr, {zozalSeries, &oems::Generic, nullptr, Flag::none, &form_factor::x8_AIC}},
    {list(zozalBlock2), nullptr, {zozalSeries, &oems::Gapal, nullptr, Flag::none, &form_factor::x8_AIC}},
};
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
// The SiP models are split by capacity because each has its own ConfigID, whereas the M.2 codes of
// block 1 share one record without a ConfigID.
const Entry kinikBlock2[] = {
    exact("VAXEL VKI0128NSP3A1"),
};
const Entry kinikBlock3[] = {
    exact("VAXEL VKI0256NSP3A1"),
};
const Entry kinikBlock4[] = {
    exact("VAXEL VKI0512NSP3A1"),
};
// The M suffix marks the Microsoft variant of the block 2 model. It has to get its own block even
// though the capacity is the same, since both the OEM and the ConfigID prefix change.
const Entry kinikBlock5[] = {
    exact("VAXEL VKI0128NSP3A1M"),
};
const Entry kinikBlock6[] = {
    exact("VAXEL VKI0256NSP3A1M"),
};
const Entry kinikBlock7[] = {
    exact("VAXEL VKI0512NSP3A1M"),
};
// Gisor's text puts its own words first, and the maker's code inside it lacks the leading V and
// the final revision digit. It cannot be built by adding a prefix or suffix to the entry of block
// 2.
const Entry kinikBlock8[] = {
    exact("GISOR MODULE NVME VAXEL KI0128SIP3A"),
};
const Entry kinikBlock9[] = {
    exact("GISOR MODULE NVME VAXEL KI0256SIP3A"),
};
const Entry kinikBlock10[] = {
    exact("GISOR MODULE NVME VAXEL KI0512SIP3A"),
};
// The letter after "k3S" in the ConfigID follows the OEM: G for Generic, M for Microsoft, D for
// Gisor. The number is the capacity without leading zeros, so "VAXEL VKI0256NSP3A1M" gives
// "k3SM_256". Block 1 leaves both the ConfigID and the form factor empty, although its NMC codes
// contain the form letter M; nothing fills the form factor in from the model text.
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
// The ConfigID strings are case-sensitive text. Changing the small k to a capital for uniformity
// with the Ropur or Golvu rows would produce a different identifier for whoever looks it up.
const Detector detectorKinik = {&products::Kinik, &protocols::NVME, list(kinikBlocks)};

// Call 77: Gisor's own model names (block 1) and the maker's codes of four series; several
// OEM blocks also list their codes without the maker's word.
const Entry vitalBlock1[] = {
    exact("GISOR NVME SSD PCIE4 M2 2280 VTL0256G4A1"),
    exact("GISOR NVME SSD PCIE4 M2 2280 VTL0512G4A1"),
    exact("GISOR NVME SSD PCIE4 M2 2280 VTL0256G4B2"),
    exact("GISOR NVME SSD PCIE4 M2 2280 VTL0512G4B2"),
};
// The last character of these two codes is an S where the other codes of this detector have a
// revision digit or an OEM letter. They belong to the Generic block and to a series of their own.
const Entry vitalBlock2[] = {
    exact("VAXEL VVT0256NMC5E1S"),
    exact("VAXEL VVT0512NMC5E1S"),
};
// Six capacities in the three revisions A1, A2 and B1 give the first 18 entries. The QZVT codes
// that follow do not start with V and a line code, and the last entry is a bare name with no part
// number, so a rule that parses the part-number scheme could not replace this list.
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
// The LR and LRS names are complete model texts of their own, without the maker's word or code. A
// B1 revision with the Liros letter is listed for the 512 capacity alone, and the codes without
// "VAXEL " stop at 512, so the groups should not be taken as complete grids.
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
// The short forms without the maker's word cover five of the six capacities. "VAXEL
// VVT4096NMC4A1T" matches, but "VVT4096NMC4A1T" does not.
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
const Entry vitalBlock6[] = {
    exact("VAXEL VVT0256NMC4A1U"),
    exact("VAXEL VVT0512NMC4A1U"),
    exact("VAXEL VVT1024NMC4A1U"),
    exact("VAXEL VVT2048NMC4A1U"),
};
// These are the maker's codes with Gisor's letter, not Gisor's own names from block 1. The two
// lists need separate blocks because their series texts differ.
const Entry vitalBlock7[] = {
    exact("VAXEL VVT0512NMC4A1G"),
    exact("VAXEL VVT1024NMC4A1G"),
    exact("VAXEL VVT2048NMC4A1G"),
    exact("VVT0512NMC4A1G"),
    exact("VVT1024NMC4A1G"),
    exact("VVT2048NMC4A1G"),
};
const Entry vitalBlock8[] = {
    exact("VAXEL VVT2048NUD5A1"),
};
// Four series texts meet in one detector, so the series has to come from the block and cannot be
// derived from the product. No row writes a ConfigID, a flag or a form factor, which lets
// capacities and revisions share a list whenever the series and OEM agree.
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
// Gisor has two rows, the first and the seventh. A change meant for the OEM as a whole has to be
// made in both.
const Detector detectorVital = {&products::Vital, &protocols::NVME, list(vitalBlocks)};

// Call 78: every entry holds only with a serial number that its block's pattern admits.
// Part numbers 7, 8, 11, 12 and 13 have a block per pattern 2 and 3; the serial number's
// 16th character picks one. Suffixed entries come first in their blocks.
const Entry mifasBlock1[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_1),
};
// Adjacent string literals are joined by the compiler, so the macro has to expand to a string
// literal; a constexpr pointer in its place would not compile. The space between the closing quote
// and the macro name is required too, because C++11 would otherwise read the name as a literal
// suffix.
const Entry mifasBlock2[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2),
};
const Entry mifasBlock3[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3),
};
// This block and the next two spell their part numbers out instead of using a macro. The same text
// is repeated in the suffixed blocks further down, so a correction here must be carried over by
// hand.
const Entry mifasBlock4[] = {
    exact("VAXEL VMFC1920ASD3A"),
};
const Entry mifasBlock5[] = {
    exact("VAXEL VMFC3840ASD3A"),
};
const Entry mifasBlock6[] = {
    exact("VAXEL VMFC7680ASD3A"),
};
// The first of the part numbers that occur in two blocks. Together with block 12 it forms a pair
// with identical entry text: pattern 2 leads here and to ConfigID "97407", pattern 3 leads to
// block 12 and "97412".
const Entry mifasBlock7[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7),
};
// The pair of this block is block 16. Here the first of the two takes pattern 3, unlike block 7,
// so the order of the patterns cannot be inferred from the block order.
const Entry mifasBlock8[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8),
};
const Entry mifasBlock9[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9),
};
const Entry mifasBlock10[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_10),
};
const Entry mifasBlock11[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11),
};
// This list equals that of block 7 and is not a redundant copy. Removing it would leave drives of
// part number 7 whose 16th serial character lies in G to L without a match.
const Entry mifasBlock12[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7),
};
const Entry mifasBlock13[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12),
};
const Entry mifasBlock14[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13),
};
const Entry mifasBlock15[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12),
};
const Entry mifasBlock16[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8),
};
const Entry mifasBlock17[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11),
};
const Entry mifasBlock18[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13),
};
// From here on the OEM variants begin; blocks 19 to 34 are the Liros ones. The letter L is joined
// directly to the part number, while " ISE" follows after a space. Both entries lead to the same
// record, so their order inside the block does not change what is written.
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
const Entry mifasBlock22[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9 "L"),
};
// The Liros list for part number 7 under pattern 2; block 28 holds the same two texts for pattern
// 3. The numbering differs from the blocks without an OEM, where the pair is 7 and 12, so rows
// cannot be matched across OEMs by adding a fixed offset.
const Entry mifasBlock23[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 "L"),
};
const Entry mifasBlock24[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 "L ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_8 "L"),
};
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
// Blocks 35 to 50 are the Taken variants and follow the Liros blocks in the same order of part
// numbers and patterns: block 35 corresponds to 19, block 36 to 20, and so on with a distance of
// 16. They have one entry each because no " ISE" form is listed for them.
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
// The 1920 capacity is the one spelled-out part number that has a Liros and a Taken block. The
// 3840 and 7680 codes of blocks 5 and 6 have no counterpart in those two groups.
const Entry mifasBlock41[] = {
    exact("VAXEL VMFC1920ASD3AT"),
};
const Entry mifasBlock42[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_10 "T"),
};
const Entry mifasBlock43[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_11 "T"),
};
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
// Blocks 51 to 68 are the Gisor variants. Gisor appends no letter but a description with form
// factor and capacity, so the texts are long forms of the bare code. The capacity is typed in by
// hand and is not tied to the macro: if a macro changes, the description has to be checked with
// it.
const Entry mifasBlock51[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_1 " 2.5IN 240GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_1 " 2.5IN 240GB"),
};
const Entry mifasBlock52[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2 " M.2 2280 480GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2 " M.2 2280 480GB"),
};
const Entry mifasBlock53[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3 " 2.5IN 960GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3 " 2.5IN 960GB"),
};
// This code begins with VMFD where the spelled-out codes above begin with VMFC. No block without
// an OEM or with another OEM lists it, and the ConfigID "97419" in its row appears nowhere else in
// the table.
const Entry mifasBlock54[] = {
    exact("VAXEL VMFD1600ASD3A 2.5IN 1600GB ISE"),
    exact("VAXEL VMFD1600ASD3A 2.5IN 1600GB"),
};
const Entry mifasBlock55[] = {
    exact("VAXEL VMFC7680ASD3A 2.5IN 7680GB ISE"),
    exact("VAXEL VMFC7680ASD3A 2.5IN 7680GB"),
};
const Entry mifasBlock56[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9 " 2.5IN 120GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_9 " 2.5IN 120GB"),
};
// The same rule as for the bare codes applies to the long forms: this list returns unchanged as
// block 62, and the serial number picks between ConfigIDs "97407" and "97412".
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
const Entry mifasBlock62[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 " 2.5IN 240GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_7 " 2.5IN 240GB"),
};
const Entry mifasBlock63[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 " M.2 2280 160GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_12 " M.2 2280 160GB"),
};
// The M.2 long form of part number 12 under pattern 3; block 65 repeats it for pattern 2. An edit
// to the wording of one has to be made in the other, or a drive would be recognised for one half
// of its serial numbers alone.
const Entry mifasBlock64[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 " 2.5IN 320GB ISE"),
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13 " 2.5IN 320GB"),
};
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
// The pattern and the ConfigID of a row must be changed together. For part number 8, pattern 3
// goes with "97408" and pattern 2 with "97416", and this holds for the rows without an OEM and for
// Liros, Taken and Gisor alike. For example, "VAXEL " with part number 8 and "T", and a serial
// number whose 16th character is B, passes over block 40 and fits block 48: OEM Taken, ConfigID
// "97416". Blocks 1 to 18 leave the OEM empty instead of writing Generic.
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
// A model text alone is not enough for this detector, since every row carries a pattern. A drive
// with a listed model but a missing or too short serial number gets no record from it.
const Detector detectorMifas = {&products::Mifas, &protocols::ATA, list(mifasBlocks)};

// Call 80: blocks 1, 5, 7 and 10 are one capacity, 2, 4, 8 and 11 a second, 3, 6, 9 and 12
// a third; the Gisor blocks write the ConfigIDs of the Generic ones.
const Entry sogurBlock1[] = {
    exact("VAXEL VSG0256NMC4A1"),
};
// The 512 and 256 lists of the Generic and Liros groups are in opposite order: Generic starts with
// 256, Liros with 512. Copying rows from one group to the other by position would swap the
// capacities.
const Entry sogurBlock2[] = {
    exact("VAXEL VSG0512NMC4A1"),
};
// Three spellings of one model: with the maker's word, without it, and with "NVME " in front. The
// extra spellings are listed for this capacity alone among the Generic blocks.
const Entry sogurBlock3[] = {
    exact("VAXEL VSG1024NMC4A1"),
    exact("VSG1024NMC4A1"),
    exact("NVME VAXEL VSG1024NMC4A1"),
};
const Entry sogurBlock4[] = {
    exact("VAXEL VSG0512NMC4A1L"),
};
const Entry sogurBlock5[] = {
    exact("VAXEL VSG0256NMC4A1L"),
};
const Entry sogurBlock6[] = {
    exact("VAXEL VSG1024NMC4A1L"),
};
// The W codes share a block with the T codes, so both are reported as Taken. W is a separate last
// character and not a further suffix after T, which is why it needs a full entry.
const Entry sogurBlock7[] = {
    exact("VAXEL VSG0256NMC4A1T"),
    exact("NVME VAXEL VSG0256NMC4A1T"),
    exact("VSG0256NMC4A1T"),
    exact("VAXEL VSG0256NMC4A1W"),
};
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
const Entry sogurBlock10[] = {
    exact("H60 VSG0256NMC4A1 NVME VAXEL 256GB"),
};
const Entry sogurBlock11[] = {
    exact("H60 VSG0512NMC4A1 NVME VAXEL 512GB"),
};
// The text says 1TB, the part number 1024, and the ConfigID in its row ends in 1024. The number in
// the ConfigID follows the part number, not the wording of the long name.
const Entry sogurBlock12[] = {
    exact("H60 VSG1024NMC4A1 NVME VAXEL 1TB"),
};
// The ConfigID begins with m2 for Generic and Gisor, n2 for Liros and p2 for Taken; the number
// after the underscore is the capacity. "VAXEL VSG0512NMC4A1W" lies in block 8 and so gets
// "p2SG_512". Since two OEMs share the m2 identifiers, a ConfigID alone does not tell which OEM
// the drive has.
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
// The twelve rows agree in series text, flag and form factor. A new capacity needs up to four new
// blocks, one for each OEM that offers it, because both the OEM and the ConfigID are fixed per
// block.
const Detector detectorSogur = {&products::Sogur, &protocols::NVME, list(sogurBlocks)};

// Call 82: one model per capacity, each with its own ConfigID.
const Entry golvuBlock1[] = {
    exact("VAXEL VGV0128NMC3A1"),
};
const Entry golvuBlock2[] = {
    exact("VAXEL VGV0256NMC3A1"),
};
const Entry golvuBlock3[] = {
    exact("VAXEL VGV0512NMC3A1"),
};
// The capacities double from 128 to 2048, and the four-digit field is full from here on; below
// 1024 it is padded with a zero.
const Entry golvuBlock4[] = {
    exact("VAXEL VGV1024NMC3A1"),
};
const Entry golvuBlock5[] = {
    exact("VAXEL VGV2048NMC3A1"),
};
// The number in the ConfigID is the capacity field without its padding: "VAXEL VGV0128NMC3A1"
// gives "G3GV_128". The prefix is the same in all five rows, so a row that was copied and not
// adapted shows up as a repeated ConfigID.
const Block golvuBlocks[] = {
    {list(golvuBlock1), nullptr, {golvuSeries, &oems::Generic, "G3GV_128", Flag::none, &form_factor::M_2}},
    {list(golvuBlock2), nullptr, {golvuSeries, &oems::Generic, "G3GV_256", Flag::none, &form_factor::M_2}},
    {list(golvuBlock3), nullptr, {golvuSeries, &oems::Generic, "G3GV_512", Flag::none, &form_factor::M_2}},
    {list(golvuBlock4), nullptr, {golvuSeries, &oems::Generic, "G3GV_1024", Flag::none, &form_factor::M_2}},
    {list(golvuBlock5), nullptr, {golvuSeries, &oems::Generic, "G3GV_2048", Flag::none, &form_factor::M_2}},
};
// No OEM letters are listed for this line. A code with an L or T appended matches none of these
// entries and is not reported as Generic either.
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
// One capacity with the Kutis letter. It shares the series text with block 1 and is kept apart for
// the OEM alone.
const Entry fatanBlock2[] = {
    exact("VAXEL VFT0800NUD4A1K"),
};
const Entry fatanBlock3[] = {
    exact("VAXEL VFT0800NUD4A1M"),
    exact("VAXEL VFT1600NUD4A1M"),
    exact("VAXEL VFT3200NUD4A1M"),
};
// The characters after the capacity change from NUD4 to NZR4, and with them the series text and
// the form factor. The digit 4 shows that the generation stays the same as in blocks 1 to 3.
const Entry fatanBlock4[] = {
    exact("VAXEL VFT0800NZR4A1"),
    exact("VAXEL VFT1600NZR4A1"),
    exact("VAXEL VFT3200NZR4A1"),
};
const Entry fatanBlock5[] = {
    exact("VAXEL VFT0800NZR4A1M"),
    exact("VAXEL VFT1600NZR4A1M"),
};
// Generation 5 of the NZR codes, with a series text of its own. The capacity fields 1280, 2560,
// 5120 and 7680 occur with generation 5 alone, so they should not be carried over to the NZR4
// lists without need.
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
const Entry fatanBlock7[] = {
    exact("VAXEL VFT0800NZR5A1K"),
};
const Entry fatanBlock8[] = {
    exact("VAXEL VFT0800NZR5A1M"),
    exact("VAXEL VFT1600NZR5A1M"),
    exact("VAXEL VFT3200NZR5A1M"),
    exact("VAXEL VFT6400NZR5A1M"),
    exact("VAXEL VFT1280NZR5A1M"),
};
// Three groups of codes lead to three series texts: NUD4 to the first Tamos text, NZR4 to the
// F5320 text defined above, and NZR5 to the second Tamos text. "VAXEL VFT1600NZR4A1M" therefore
// gets the F5320 series with Microsoft, while the same capacity as NUD4A1M gets the first Tamos
// series.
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
// Equality also governs the sample suffixes of block 1: "ES100" and "_ES100" are different texts,
// and "_REV1" does not cover "_REV10". The cut name is needed because the NVMe model number field
// holds 40 characters and "VAXEL FATORA GRANITE RIDGE SHOAL BOOTLOADER" has 43.
const Detector detectorFatan = {&products::Fatan, &protocols::NVME, list(fatanBlocks)};

// Call 85: every block sets MultiComponentDevice. The last model of block 1 is also a
// Resir model; Resir runs later and takes it.
const Entry vepanBlock1[] = {
    exact("VAXEL VVP0016NMM2A1M"),
    exact("VAXEL VVP0032NMM2A1M"),
    exact("VAXEL VVP0064NMM2A1M"),
    exact(MORV_VAXEL_VEPAN_RESIR_MODEL),
};
// The final M does not stand for Microsoft in this line, as block 1 has it too and writes Generic.
// The OEM letter comes before it: A1M is Generic and A1LM is Liros.
const Entry vepanBlock2[] = {
    exact("VAXEL VVP0016NMM2A1LM"),
    exact("VAXEL VVP0032NMM2A1LM"),
    exact("VAXEL VVP0064NMM2A1LM"),
};
// Both TM and SM endings lead to Taken. A test that looked for the letter T alone would miss half
// of these models.
const Entry vepanBlock3[] = {
    exact("VAXEL VVP0016NMM2A1TM"),
    exact("VAXEL VVP0016NMM2A1SM"),
    exact("VAXEL VVP0032NMM2A1TM"),
    exact("VAXEL VVP0032NMM2A1SM"),
    exact("VAXEL VVP0064NMM2A1TM"),
    exact("VAXEL VVP0064NMM2A1SM"),
};
// Gisor's long form wraps the Generic code, including its final M, between "H70 " and a
// description. The OEM is recognised by the surrounding text, since the code itself has no Gisor
// letter.
const Entry vepanBlock4[] = {
    exact("H70 VVP0016NMM2A1M NVME VAXEL 16GB"),
    exact("H70 VVP0032NMM2A1M NVME VAXEL 32GB"),
    exact("H70 VVP0064NMM2A1M NVME VAXEL 64GB"),
};
// ConfigID and form factor are empty in all four rows, so the capacities of one OEM can share a
// list.
const Block vepanBlocks[] = {
    {list(vepanBlock1), nullptr, {series_texts::vepanSeries, &oems::Generic, nullptr, Flag::multiComponentDevice, nullptr}},
    {list(vepanBlock2), nullptr, {series_texts::vepanSeries, &oems::Liros, nullptr, Flag::multiComponentDevice, nullptr}},
    {list(vepanBlock3), nullptr, {series_texts::vepanSeries, &oems::Taken, nullptr, Flag::multiComponentDevice, nullptr}},
    {list(vepanBlock4), nullptr, {series_texts::vepanSeries, &oems::Gisor, nullptr, Flag::multiComponentDevice, nullptr}},
};
// The shared macro in block 1 keeps the model text identical to the one of Resir. Writing the text
// out here would let the two drift apart, and the overlap that the order of the detectors settles
// would go unnoticed.
const Detector detectorVepan = {&products::Vepan, &protocols::NVME, list(vepanBlocks)};

// Call 86: the Gisor blocks hold the long forms of the Generic models and write their ConfigIDs.
const Entry retalBlock1[] = {
    exact("VAXEL VRT0240AMC3A1"),
};
// The 480 and 960 models stand together because they have the same ConfigID. The 240 model has
// another one and therefore its own block.
const Entry retalBlock2[] = {
    exact("VAXEL VRT0480AMC3A1"),
    exact("VAXEL VRT0960AMC3A1"),
};
// The part after the code repeats the capacity in words, so a new entry has to agree with itself:
// 0240 in the code and 240GB in the description.
const Entry retalBlock3[] = {
    exact("VAXEL VRT0240AMC3A1 M.2 2280 240GB SED"),
};
const Entry retalBlock4[] = {
    exact("VAXEL VRT0480AMC3A1 M.2 2280 480GB SED"),
    exact("VAXEL VRT0960AMC3A1 M.2 2280 960GB SED"),
};
// A ConfigID covers a group of capacities here and not a single one: "61207" stands for 240,
// "61208" for both 480 and 960. The capacity cannot be recovered from it, unlike the ConfigIDs of
// Ropur or Golvu, which end in it.
const Block retalBlocks[] = {
    {list(retalBlock1), nullptr, {series_texts::genericFamily, &oems::Generic, "61207", Flag::lsi, nullptr}},
    {list(retalBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, "61208", Flag::lsi, nullptr}},
    {list(retalBlock3), nullptr, {series_texts::genericFamily, &oems::Gisor, "61207", Flag::lsi, nullptr}},
    {list(retalBlock4), nullptr, {series_texts::genericFamily, &oems::Gisor, "61208", Flag::lsi, nullptr}},
};
// Each Gisor row must keep the ConfigID of the Generic row two places above it; a change to
// "61207" or "61208" has to be made in two rows.
const Detector detectorRetal = {&products::Retal, &protocols::ATA, list(retalBlocks)};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
