// Catalog part E: the data of its detectors. Each detector lists its match
// blocks in test order; a block lists its entries in test order and the record
// it writes. Part numbers read: "V", a two-letter line code, the capacity in
// GB, the interface, form and class letters, the generation and the revision;
// an OEM variant appends the OEM's letter (Liros L, Taken T, Gisor G, Kutis K,
// Namul N, Sazir S, Ninul U, Mever M, Bodun B, Gapal P, Rezir R).
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogSharedEntries.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

// The tables of this part live in their own namespace so that their helper
// names never meet another part's.
namespace part_e {
namespace {

// Holds the constant match data for a family of storage-drive detectors; nothing here does any
// matching. Text becomes an entry through one of four small builders, entries form a block
// together with the record that block reports, and a block list is tied to a product and a
// protocol in the detector constants at the end. Control belongs to the code that walks a
// detector: it goes through the blocks, and the entries inside them, in the order written here.
// Order and exact spelling are therefore behaviour, and moving a line can change what a drive is
// reported as. The entries hold plain pointers, which stay valid because string literals live as
// long as the program.
constexpr Entry exact(const char* model) { return {TestKind::modelEquals, model}; }
// Accepts a model that begins with the text, whatever follows it. With "VAXEL VBO0256AMC2A1" a
// model ending in a further letter or suffix still fits, where an exact entry would refuse it. The
// text has to start where the model string starts: the Bofan prefixes include the maker's name,
// the Valus ones do not.
constexpr Entry modelPrefix(const char* prefix) { return {TestKind::modelPrefix, prefix}; }
// Accepts a model that has the text at any position, so it also finds a part number with something
// before and after it. It is the widest of the model tests, and in this part two Datur blocks use
// it. A short text here would catch unrelated drives, which is why the entries spell the part
// number down to the OEM letter.
constexpr Entry modelContains(const char* part) { return {TestKind::modelContains, part}; }
// Looks at the firmware revision and not at the model, so such an entry can fit a drive whose
// model number is listed in another block. That makes the position of its block in the list
// important; see the Bofan and Daran lists.
constexpr Entry firmwarePrefix(const char* prefix) { return {TestKind::firmwarePrefix, prefix}; }

// Series texts that only this part writes.
const char zososSeries[] = "Vaxel SSD DC E5800 Series";
// Shared by the four Nevun blocks, which differ in ConfigID and not in series. A change here
// therefore changes the series reported for every Nevun capacity at once.
const char nevunSeries[] = "Vaxel SSD E5120 Series";
// The five Vozik texts follow the generation digit of the part number, the one before the
// revision. VVZ0240ASD1A1 has a 1 and gets S4310, VVZ0240ASD3A1L has a 3 and gets S4330,
// VVZ0256AMD5A1 has a 5 and gets S4350. A new part number belongs in a block whose record carries
// the text of its own digit.
const char vozikSeries1[] = "Vaxel SSD S4310 Series";
const char vozikSeries2[] = "Vaxel SSD S4320 Series";
const char vozikSeries3[] = "Vaxel SSD S4330 Series";
// The fourth generation covers two shapes of drive under one text: the part numbers with AS go
// into 2.5-inch records and those with AM into M.2 records. The series alone therefore does not
// tell the form factor.
const char vozikSeries4[] = "Vaxel SSD S4340 Series";
const char vozikSeries5[] = "Vaxel SSD S4350 Series";
const char dapulSeries[] = "Vaxel SSD S2710 Series";
const char zunenSeries[] = "Vaxel SSD P3610 Series";
// The Fenin texts are numbered 1, 2 and 4 because the blocks of the third series write a shared
// text from series_texts instead. A text for that series added here would have to replace the
// shared one in eight records.
const char feninSeries1[] = "Vaxel SSD DC F7110 Series";
// Written by one block, the Liros numbers that begin with LF710. Liros's digits run one step
// behind the series digits in this detector: LF710 is reported as F7120 and LF730 as F7140, while
// the LF720 numbers share their series text with the block that holds Gisor's F7130 strings. Do
// not match them up by equal digits.
const char feninSeries2[] = "Vaxel SSD DC F7120 Series";
const char feninSeries4[] = "Vaxel SSD DC F7140 Series";
const char fazosSeries[] = "Vaxel SSD S2520 Series";
const char govalSeries[] = "Vaxel SSD S2630 Series";
const char zezenSeries[] = "Vaxel SSD DC P5620 Series";
// For the part numbers with NMC3. The Resir detector reports three series by generation digit: 3
// gives this text, 4 gives the memory text below, and 5 gives a shared text from series_texts.
const char resirSeries1[] = "Vaxel SSD P3130 Series";
const char resirSeries2[] = "Vaxel Persistent Memory M15 Series";
const char megesSeries[] = "Vaxel SSD P1620 Series";
const char zonunSeries[] = "Vaxel SSD P4420 Series";
// Not the series of every Lemal block: the first six write the shared generic family text instead.
// The same drive name can therefore be reported with either text, depending on how its string is
// written.
const char lemalSeries[] = "Vaxel SSD L250 Series";
const char vibanSeries[] = "Vaxel SSD P2230 Series";
const char zikokSeries[] = "Vaxel SSD P2340 Series";
const char daranSeries[] = "Vaxel SSD DC D7520 Series";
// Written by one Vitis block, the three Gisor strings that name V5300. The other six blocks of
// that detector write the shared Falon text.
const char vitisSeries[] = "Vaxel SSD DC V5300 Series";
// Written by the last Zibuk block alone, for a single model number. The other five blocks use two
// shared texts.
const char zibukSeries[] = "Vaxel SSD DC F7150 Series";
// Carried by all 98 Posos records, so the records of that detector are told apart by OEM and
// ConfigID and not by series.
const char pososSeries[] = "Vaxel SSD S6510 Series";

}  // namespace

// Call 87: three exact lists: engineering identities, the line's own add-in cards, Bodun's.
// Block 1: engineering identities: no OEM, no form factor.
const Entry zososBlock1[] = {
    exact("VAXEL TORSIN VALE"),
    exact("VAXEL TORSIN VALE MULE"),
    exact("VAXEL TORSIN VALE BOOTLOADER"),
};
// Block 2: eight short names made of ZS, a capacity and AIC, then one full part number. The full
// one has to be exact, since Bodun's VZS1600NXD1A1BA and VZS1600NXD1A1BB begin with the same
// characters. As a prefix it would take them here as well, and this block is tested before
// Bodun's.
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
// Each row gives the entries, the pattern for the serial number, and then the record: series, OEM,
// ConfigID, flag and form factor. A nullptr stands where a rule has nothing for that place. In the
// first row that means no serial pattern, no OEM, no ConfigID and no form factor, so such a drive
// is known by its series alone.
const Block zososBlocks[] = {
    {list(zososBlock1), nullptr, {zososSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(zososBlock2), nullptr, {zososSeries, &oems::Generic, nullptr, Flag::none, &form_factor::x4_AIC}},
    {list(zososBlock3), nullptr, {zososSeries, &oems::Bodun, nullptr, Flag::none, nullptr}},
};

// Call 88: model prefixes around a firmware prefix, tested in this order.
const Entry bofanBlock1[] = {
    modelPrefix("VAXEL VBO0256AMC2A1"),
    modelPrefix("VAXEL VBO0512AMC2A1"),
};
// Block 2: a two-letter firmware prefix: no OEM.
const Entry bofanBlock2[] = {
    firmwarePrefix("QF"),
};
// Block 3: the 19 characters of each prefix include the generation digit, here 3 where the first
// block has 2. One model can therefore not fit both blocks, although both accept any ending.
// Shortening a prefix to before that digit would remove this separation.
const Entry bofanBlock3[] = {
    modelPrefix("VAXEL VBO0256AMC3A1"),
    modelPrefix("VAXEL VBO0512AMC3A1"),
};
// The place of the firmware rule matters. A drive whose firmware begins with QF and whose model
// begins with VAXEL VBO0256AMC3A1 fits blocks 2 and 3, and block 2 is reached first, with another
// series and no OEM. A model with AMC2A1 is met by block 1 before its firmware is looked at.
// Swapping rows changes the result for drives that fit two of them.
const Block bofanBlocks[] = {
    {list(bofanBlock1), nullptr, {series_texts::nakolFirstSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(bofanBlock2), nullptr, {series_texts::nakolFirstSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(bofanBlock3), nullptr, {series_texts::nakolThirdSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
};

// Call 89: one model number per rule, each with its own ConfigID.
const Entry nevunBlock1[] = {
    exact("VAXEL VNE0240ASC1A1"),
};
// A block writes one record, and the ConfigID is part of the record. A capacity with its own
// ConfigID therefore needs a block of its own, even when that block holds a single entry.
const Entry nevunBlock2[] = {
    exact("VAXEL VNE0480ASC1A1"),
};
// The largest Nevun capacity. Its part number uses all four capacity digits, so 1920 appears
// unchanged in the ConfigID, unlike the shorter capacities that lose a zero there.
const Entry nevunBlock3[] = {
    exact("VAXEL VNE1920ASC1A1"),
};
// The smallest capacity comes last. This order has no effect on the result, because the four exact
// texts differ and one model can equal one of them at most.
const Entry nevunBlock4[] = {
    exact("VAXEL VNE0120ASC1A1"),
};
// The ConfigID is a fixed stem plus the capacity without its leading zero: VNE0240ASC1A1 gives
// N2E5_240 and VNE1920ASC1A1 gives N2E5_1920. The entry array and the ConfigID are paired by hand
// in each row, so an array put in the wrong row compiles and reports the wrong capacity code.
const Block nevunBlocks[] = {
    {list(nevunBlock1), nullptr, {nevunSeries, &oems::Generic, "N2E5_240", Flag::none, &form_factor::_2_5}},
    {list(nevunBlock2), nullptr, {nevunSeries, &oems::Generic, "N2E5_480", Flag::none, &form_factor::_2_5}},
    {list(nevunBlock3), nullptr, {nevunSeries, &oems::Generic, "N2E5_1920", Flag::none, &form_factor::_2_5}},
    {list(nevunBlock4), nullptr, {nevunSeries, &oems::Generic, "N2E5_120", Flag::none, &form_factor::_2_5}},
};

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
// Block 2: the seven blanks belong to the compared text, so a string with its blanks squeezed
// together would not match. Both halves name the capacity: VVZ0480ASD2A1T stands with
// TK0480S25000000102. With 14, 7 and 18 characters the whole is 39 long, which still fits the 40
// characters of an ATA model number.
const Entry vozikBlock2[] = {
    exact("VVZ0120ASD2A1T       TK0120S25000000100"),
    exact("VVZ0240ASD2A1T       TK0240S25000000101"),
    exact("VVZ0480ASD2A1T       TK0480S25000000102"),
    exact("VVZ0960ASD2A1T       TK0960S25000000103"),
    exact("VVZ1920ASD2A1T       TK1920S25000000104"),
    exact("VVZ3840ASD2A1T       TK3840S25000000105"),
};
// Block 3: Ninul's letter on revision B1. Six capacities are listed with the maker's name and four
// of them, 120 to 960, also without it. A bare VVZ1920ASD2B1U is therefore not matched here,
// because each spelling counts as a separate text.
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
// Block 4: the part number ends at the revision, which is what makes these the line's own drives.
// Since the test is for equality, VVZ0240ASD2C1 with an OEM letter behind it does not fall into
// this block.
const Entry vozikBlock4[] = {
    exact("VAXEL VVZ0120ASD2C1"),
    exact("VAXEL VVZ0240ASD2C1"),
    exact("VAXEL VVZ0480ASD2C1"),
    exact("VAXEL VVZ0960ASD2C1"),
    exact("VAXEL VVZ1920ASD2C1"),
    exact("VAXEL VVZ3840ASD2C1"),
};
// Block 5: one part number with Liros's letter beside five numbers of Liros's own scheme, which
// count from LV240100 to LV240104. Those five contain neither the line code nor the Liros letter
// at the end, so no rule about letters could find them and each has to be written out.
const Entry vozikBlock5[] = {
    exact("VAXEL VVZ0480ASD2A1L"),
    exact("LV240100SATAZ"),
    exact("LV240101SATAZ"),
    exact("LV240102SATAZ"),
    exact("LV240103SATAZ"),
    exact("LV240104SATAZ"),
};
// Block 6: six capacities from 120 to 3840, each with and without the maker's name, twelve entries
// in all. A new capacity needs both spellings to behave like the others, since an exact entry does
// not skip the name.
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
// Block 7: the same twelve spellings as the block before, with Mever's letter in place of Gisor's.
// That last letter is the only difference in the text, and it decides which OEM is reported.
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
// Block 8: generation 3, so the record carries the third series text. The capacities run from 240
// to 3840 and the maker's name is required; the bare part number is not in the list.
const Entry vozikBlock8[] = {
    exact("VAXEL VVZ0240ASD3A1L"),
    exact("VAXEL VVZ0480ASD3A1L"),
    exact("VAXEL VVZ0960ASD3A1L"),
    exact("VAXEL VVZ1920ASD3A1L"),
    exact("VAXEL VVZ3840ASD3A1L"),
};
// Block 9: the Taken counterpart of the block before, one capacity larger at the top with 7680.
// The lists of two OEMs are independent, so a capacity added for one does not appear for the
// other.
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
// Block 11: the letters AM instead of AS mark the M.2 drives, and the capacities are powers of two
// from 128 to 2048. Revision A1 is listed with and without the maker's name, revision B1 with the
// name only. The generation digit is 4, hence the same series as the 2.5-inch blocks around it.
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
// Block 13: ten part numbers with Liros's letter in two revisions, then Liros's numbers LV410200
// to LV410207. The latter show neither revision nor letter, and their ending NVMEM sets them apart
// from the SATAZ numbers of block 5.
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
// Block 14: revision A1 has six capacities, each in both spellings. The revisions B1, B2, C1 and
// C2 follow in four capacities, 128 to 1024, and without the maker's name only. So VVZ0256AMD4B2G
// is matched, and the same number behind VAXEL is not.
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
// Block 15: back to the 2.5-inch letters AS within generation 4, with Mever's letter. Six
// capacities from 240 to 7680 in pairs of spellings; the letters AS are why the record differs in
// form factor from the Gisor block before it.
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
// Block 16: the one block of generation 5. Four capacities without an OEM letter, so they count as
// the line's own drives.
const Entry vozikBlock16[] = {
    exact("VAXEL VVZ0256AMD5A1"),
    exact("VAXEL VVZ0512AMD5A1"),
    exact("VAXEL VVZ1024AMD5A1"),
    exact("VAXEL VVZ2048AMD5A1"),
};
// The rows run by series: one block of the first, six of the second, two of the third, six of the
// fourth and one of the fifth. An OEM comes back in several rows because series or form factor
// changes; Liros has blocks 5, 8 and 13. Blocks 1 and 3 leave the form factor open. No row has a
// ConfigID, which is why one block can hold many capacities.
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
// Block 2: Liros's own scheme, LD, the capacity in four digits and SATAQ. The 240, 480 and 960
// capacities are covered here, the same three as in the Gisor block; the 120 capacity appears
// among the line's own drives only.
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
// The three records differ in the OEM alone. Since the entries are exact, VAXEL VDP0240ASC2A1 from
// the first block and the same text with a G from the third stay apart whatever the order of the
// rows.
const Block dapulBlocks[] = {
    {list(dapulBlock1), nullptr, {dapulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(dapulBlock2), nullptr, {dapulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(dapulBlock3), nullptr, {dapulSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
};

// Call 93: one model number per rule, each with its own ConfigID.
const Entry zunenBlock1[] = {
    exact("VAXEL VZU0128NMC1A1"),
};
// The 256 capacity of Zunen. The part numbers of the five blocks are the same apart from the four
// capacity digits, so a slip in those digits would silently give a drive its neighbour's ConfigID.
const Entry zunenBlock2[] = {
    exact("VAXEL VZU0256NMC1A1"),
};
const Entry zunenBlock3[] = {
    exact("VAXEL VZU0512NMC1A1"),
};
// A 768 capacity stands among powers of two. The capacities are a written list and are not
// computed, so a size that is missing from the blocks is not recognised by nearness to another.
const Entry zunenBlock4[] = {
    exact("VAXEL VZU0768NMC1A1"),
};
const Entry zunenBlock5[] = {
    exact("VAXEL VZU1024NMC1A1"),
};
// The digits behind the underscore repeat the capacity without the leading zero: VZU0128NMC1A1
// gives Z3M2_128, VZU0768NMC1A1 gives Z3M2_768 and VZU1024NMC1A1 gives Z3M2_1024. Everything else
// in the five records is the same, so a sixth capacity takes one entry array, one row and a
// ConfigID of this form.
const Block zunenBlocks[] = {
    {list(zunenBlock1), nullptr, {zunenSeries, &oems::Generic, "Z3M2_128", Flag::none, &form_factor::M_2}},
    {list(zunenBlock2), nullptr, {zunenSeries, &oems::Generic, "Z3M2_256", Flag::none, &form_factor::M_2}},
    {list(zunenBlock3), nullptr, {zunenSeries, &oems::Generic, "Z3M2_512", Flag::none, &form_factor::M_2}},
    {list(zunenBlock4), nullptr, {zunenSeries, &oems::Generic, "Z3M2_768", Flag::none, &form_factor::M_2}},
    {list(zunenBlock5), nullptr, {zunenSeries, &oems::Generic, "Z3M2_1024", Flag::none, &form_factor::M_2}},
};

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
// Block 2: Ninul's letter, four capacities, without the maker's name. The wide tests of block 1
// come earlier but look for texts ending in Taken's letter, so VDT0240ASD1A1U is not contained in
// any of them and reaches this block.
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
// Block 4: no OEM letter, so these are the line's own. The text of VAXEL VDT0120ASD1A1 is the
// beginning of Taken's longer string; equality keeps the two apart, where a prefix entry would
// not.
const Entry daturBlock4[] = {
    exact("VAXEL VDT0120ASD1A1"),
    exact("VAXEL VDT0240ASD1A1"),
    exact("VAXEL VDT0480ASD1A1"),
    exact("VAXEL VDT0960ASD1A1"),
    exact("VAXEL VDT1920ASD1A1"),
    exact("VAXEL VDT3840ASD1A1"),
};
// Block 5: Liros's scheme shortens the capacity to three digits. LDT192101SATA, LDT384101SATA and
// LDT768101SATA stand beside part numbers with 1920, 3840 and 7680. The digits can therefore not
// be read as gigabytes, and the 120 entry is one character shorter than the others, so the strings
// are best kept as literal text.
const Entry daturBlock5[] = {
    exact("LDT240101SATA"),
    exact("LDT480101SATA"),
    exact("LDT960101SATA"),
    exact("LDT192101SATA"),
    exact("LDT384101SATA"),
    exact("LDT768101SATA"),
    exact("LDT12010SATA"),
};
// Block 6: Gisor's letter in six capacities without the maker's name. A string that carries VAXEL
// in front is a different text and does not match this block.
const Entry daturBlock6[] = {
    exact("VDT0240ASD1A1G"),
    exact("VDT0480ASD1A1G"),
    exact("VDT0960ASD1A1G"),
    exact("VDT1920ASD1A1G"),
    exact("VDT3840ASD1A1G"),
    exact("VDT7680ASD1A1G"),
};
// Block 7: the opposite habit of the Gisor block, Mever's part numbers with the maker's name and
// not without it. Five capacities from 240 to 3840; the second series lists two more for the same
// OEM.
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
// Block 10: the letters AM mark M.2 drives, the only ones in this detector, and the record's form
// factor differs from the 2.5-inch one for that reason. Two ladders of capacity are mixed, 128 to
// 2048 in powers of two and 120 to 960, so both have to be looked through before adding a size.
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
// Block 13: second-series numbers of Liros. They differ from block 5 in two places, 201 for 101
// and SAT2 for SATA: LDT240101SATA is the first series, LDT240201SAT2 the second.
const Entry daturBlock13[] = {
    exact("LDT240201SAT2"),
    exact("LDT480201SAT2"),
    exact("LDT960201SAT2"),
    exact("LDT192201SAT2"),
    exact("LDT384201SAT2"),
    exact("LDT768201SAT2"),
};
// Block 14: the six capacities of block 6 again with the generation digit 2. That one digit moves
// the drive to the second series text while OEM and missing form factor stay the same.
const Entry daturBlock14[] = {
    exact("VDT0240ASD2A1G"),
    exact("VDT0480ASD2A1G"),
    exact("VDT0960ASD2A1G"),
    exact("VDT1920ASD2A1G"),
    exact("VDT3840ASD2A1G"),
    exact("VDT7680ASD2A1G"),
};
// Block 15: Mever's second series, seven capacities from 120 to 7680, again with the maker's name
// required.
const Entry daturBlock15[] = {
    exact("VAXEL VDT0120ASD2A1M"),
    exact("VAXEL VDT0240ASD2A1M"),
    exact("VAXEL VDT0480ASD2A1M"),
    exact("VAXEL VDT0960ASD2A1M"),
    exact("VAXEL VDT1920ASD2A1M"),
    exact("VAXEL VDT3840ASD2A1M"),
    exact("VAXEL VDT7680ASD2A1M"),
};
// Blocks 1 to 7 report the first series and 8 to 15 the second. The substring tests in blocks 1
// and 9 are the wide ones: a string that holds VDT0240ASD1B1T in its middle fits block 1. They
// leave other OEMs alone because their texts end in T. Namul's number appears twice: with blanks
// and a customer number it is block 3, first series, and alone it is block 11, second series.
// Merging those two would change the reported series.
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

// Call 96: four series that differ only in their digits.
const Entry feninBlock1[] = {
    exact("VAXEL VFE1600NUD4A1"),
};
// Block 2: six running numbers from LF710100 to LF710105. The digits count variants and show no
// capacity, so the next number in the row cannot be assumed to belong here; it has to be known and
// then listed.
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
// Block 4: Taken's letter on generation 5. Six capacities have the maker's name, and the same six
// are repeated without it. The 7680 capacity is listed in the bare form only, so the two halves
// are not mirror images.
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
// Block 5: five capacities with Ninul's letter, all behind the maker's name. The missing bare
// forms mean that VFE0800NUD5A1U alone is not recognised by this rule.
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
// Block 7: fourteen running numbers from LF720100 to LF720113. They share the series text with the
// engineering drives of block 3 and the part numbers of generation 5, but not the form factor,
// which this record leaves open.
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
// Block 9: three capacities with Kutis's letter. They equal the 1600, 3200 and 6400 strings of
// blocks 4, 5 and 8 apart from the last letter, which alone decides the OEM.
const Entry feninBlock9[] = {
    exact("VAXEL VFE1600NUD5A1K"),
    exact("VAXEL VFE3200NUD5A1K"),
    exact("VAXEL VFE6400NUD5A1K"),
};
// Block 10: Gapal's strings are a number, a colon and a text naming F7130. The whole string is
// compared, so the number before the colon counts as much as the text behind it. The two numbers
// have different lengths, which rules out finding the text at a fixed position.
const Entry feninBlock10[] = {
    exact("4471100:GPF7130U2160NVME"),
    exact("44711020:GPF7130U2320NVME"),
};
// Block 11: the first block of generation 6, visible in NUD6. Five capacities stand in both
// spellings, and here the two halves do match each other.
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
// Block 12: four capacities with Ninul's letter. The 1920 capacity, listed for this OEM in
// generation 5, is not part of this block.
const Entry feninBlock12[] = {
    exact("VAXEL VFE0800NUD6A1U"),
    exact("VAXEL VFE1600NUD6A1U"),
    exact("VAXEL VFE3200NUD6A1U"),
    exact("VAXEL VFE6400NUD6A1U"),
};
// Block 13: nine capacities in revision A1 and the same nine in B1, then a single C1 drive of 480.
// That last capacity is not listed for A1 or B1, so it cannot be seen as a third complete row.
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
// Block 14: seven running numbers from LF730100 to LF730106. Unlike the other two Liros blocks of
// this detector, this record does state a form factor.
const Entry feninBlock14[] = {
    exact("LF730100NVMEU"),
    exact("LF730101NVMEU"),
    exact("LF730102NVMEU"),
    exact("LF730103NVMEU"),
    exact("LF730104NVMEU"),
    exact("LF730105NVMEU"),
    exact("LF730106NVMEU"),
};
// Block 15: Gisor's part numbers behind the maker's name and five model texts. The texts give
// terabytes cut to one decimal: the 1600 part is 1.6TB and the 1920 part is 1.9TB. The bare part
// numbers are absent because block 8 lists them, so VFE1600NUD6A1G without VAXEL is reported with
// that block's series and form factor.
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
// Block 16: Mever's letter appears in this detector in generation 6 only. Five capacities with the
// maker's name, the same five that open Gisor's list.
const Entry feninBlock16[] = {
    exact("VAXEL VFE0800NUD6A1M"),
    exact("VAXEL VFE1600NUD6A1M"),
    exact("VAXEL VFE3200NUD6A1M"),
    exact("VAXEL VFE6400NUD6A1M"),
    exact("VAXEL VFE1920NUD6A1M"),
};
// Block 17: two capacities with Kutis's letter. The 6400 capacity stands in the generation 5 block
// of this OEM but not here.
const Entry feninBlock17[] = {
    exact("VAXEL VFE1600NUD6A1K"),
    exact("VAXEL VFE3200NUD6A1K"),
};
// Block 18: one Gapal string in the form of block 10, number, colon, text. It names F7140, which
// agrees with the fourth series text in its record.
const Entry feninBlock18[] = {
    exact("4471200:GPF7140U2160NVME"),
};
// The first two rows hold one block each for two series, rows 3 to 10 share one series text and
// rows 11 to 18 another. The form factor is stated row by row and not derived from the U in the
// part number: generation 5 with Taken's letter gets U_2_15mm, while the line's own drives of the
// same generation get none. The long list of block 6 can stay one block because no record here has
// a ConfigID.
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

// Call 97: engineering identities, then 14-character model prefixes.
// Block 1: the engineering drive: no OEM.
const Entry valusBlock1[] = {
    exact("VAXEL VALKEN SHORE MULE"),
};
// Block 2: two identities, then prefixes in two groups of 15.
const Entry valusBlock2[] = {
    exact("VAXEL VALKEN SHORE"),
    exact("VAXEL VALKEN SHORE BOOTLOADER"),
    modelPrefix("VLS0400E1SM3A1"),
    modelPrefix("VLS0400E3SM3A1"),
    modelPrefix("VLS0400M2SM3A1"),
    modelPrefix("VLS0800E1SM3A1"),
    modelPrefix("VLS0800E3SM3A1"),
    modelPrefix("VLS0800M2SM3A1"),
    modelPrefix("VLS1600E1SM3A1"),
    modelPrefix("VLS1600E3SM3A1"),
    modelPrefix("VLS1600M2SM3A1"),
    modelPrefix("VLS3200E1SM3A1"),
    modelPrefix("VLS3200E3SM3A1"),
    modelPrefix("VLS3200M2SM3A1"),
    modelPrefix("VLS6400E1SM3A1"),
    modelPrefix("VLS6400E3SM3A1"),
    modelPrefix("VLS6400M2SM3A1"),
    modelPrefix("VLSX0480RSE2B1"),
    modelPrefix("VLSX0480MSE2B1"),
    modelPrefix("VLSX0480WSE2B1"),
    modelPrefix("VLSX0960RSE2B1"),
    modelPrefix("VLSX0960MSE2B1"),
    modelPrefix("VLSX0960WSE2B1"),
    modelPrefix("VLSX1920RSE2B1"),
    modelPrefix("VLSX1920MSE2B1"),
    modelPrefix("VLSX1920WSE2B1"),
    modelPrefix("VLSX3840RSE2B1"),
    modelPrefix("VLSX3840MSE2B1"),
    modelPrefix("VLSX3840WSE2B1"),
    modelPrefix("VLSX7680RSE2B1"),
    modelPrefix("VLSX7680MSE2B1"),
    modelPrefix("VLSX7680WSE2B1"),
};
// Both rows report the generic family text, so the split serves the OEM alone: the engineering
// drive has none and all else is the line's own. VAXEL VALKEN SHORE in block 2 is an exact entry
// and does not take the same name followed by MULE. The prefixes carry no maker's name, so a model
// that starts with VAXEL and then a VLS number does not fit them.
const Block valusBlocks[] = {
    {list(valusBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(valusBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};

// Call 98: the line's own model numbers and two of Liros's.
const Entry fazosBlock1[] = {
    exact("VAXEL VFZ0120ASC2A1"),
    exact("VAXEL VFZ0240ASC2A1"),
    exact("VAXEL VFZ0480ASC2A1"),
    exact("VAXEL VFZ0960ASC2A1"),
    exact("VAXEL VFZ1920ASC2A1"),
};
// Block 2: Liros's scheme for this line is LZ, four capacity digits and SATAF. Two of the line's
// five capacities are covered, 480 and 960.
const Entry fazosBlock2[] = {
    exact("LZ0480SATAF"),
    exact("LZ0960SATAF"),
};
// With ConfigID and form factor left open, the two rows differ only in the OEM. A new Liros
// capacity is one more entry; a value that belongs to one capacity alone would need a row of its
// own.
const Block fazosBlocks[] = {
    {list(fazosBlock1), nullptr, {fazosSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(fazosBlock2), nullptr, {fazosSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
};

// Call 99: one model number per rule; the ConfigID code follows OEM and form factor.
const Entry govalBlock1[] = {
    exact("VAXEL VGV0080ASC3A1"),
};
// Twenty one-entry blocks follow because each Goval model has its own ConfigID. They are not
// sorted by shape or size, so look a model up by its text and not by its place.
const Entry govalBlock2[] = {
    exact("VAXEL VGV0120ASC3A1"),
};
const Entry govalBlock3[] = {
    exact("VAXEL VGV0240ASC3A1"),
};
// Block 4: the first model with AM in the part number, the M.2 shape. Block 1 has the same
// capacity with AS. The two letters are all that separates G2A5_80 from G2M2_80, so capacity alone
// does not identify a Goval drive.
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
// Block 8: a 1200 capacity that exists in the 2.5-inch shape only. The two shapes have different
// capacity lists: 1200, 1600 and 1920 are found with AS, 2048 with AM.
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
// Block 12: the largest M.2 model. Its four digits go into the ConfigID as they are, G2M2_2048.
const Entry govalBlock12[] = {
    exact("VAXEL VGV2048AMC3A1"),
};
const Entry govalBlock13[] = {
    exact("VAXEL VGV1600ASC3A1"),
};
const Entry govalBlock14[] = {
    exact("VAXEL VGV1920ASC3A1"),
};
// Block 15: from here on the part numbers end in Taken's letter. Without it the text would equal
// block 3's entry; the letter changes both the OEM and the stem of the ConfigID, G2T5_240 where
// block 3 has G2A5_240.
const Entry govalBlock15[] = {
    exact("VAXEL VGV0240ASC3A1T"),
};
// Block 16: Taken's M.2 form of the same capacity. Its ConfigID stem is G2TM, so shape and OEM are
// both coded in the two characters before the underscore.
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
// Block 20: the last of six Taken models, which cover 240, 480 and 960 in both shapes. The line's
// other Goval capacities have no Taken block.
const Entry govalBlock20[] = {
    exact("VAXEL VGV0960AMC3A1T"),
};
// Four stems are in use: G2A5 and G2M2 for the line's own drives in 2.5-inch and M.2, G2T5 and
// G2TM for Taken's. Behind the underscore stands the capacity without leading zeros, so
// VGV0080AMC3A1 gives G2M2_80 and VGV0480ASC3A1T gives G2T5_480. The form factor in the row has to
// agree with the stem; nothing checks one against the other.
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

// Call 100: ten base models in five OEM forms; the serial number must fit the line's pattern.
// Block 1: Mifas's model numbers.
const Entry basasBlock1[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_1),
};
// The part number comes from a macro that the preprocessor puts next to "VAXEL ", and the compiler
// joins the neighbouring literals into one string. This works only while the macro expands to a
// string literal; a constant variable in its place would not compile.
const Entry basasBlock2[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2),
};
const Entry basasBlock3[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3),
};
// Block 4: the macro numbers jump from 3 to 7 here, so from this block on the macro number is the
// block number plus 3, ending with 13 in block 10. The ConfigID follows the block's place and not
// the macro: part 7 is reported as 97304.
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
// Block 10: the last of the ten base models. The later groups of ten repeat this order of models
// for another OEM, which is what lets them share the ConfigIDs.
const Entry basasBlock10[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_13),
};
// Block 11: from here to block 20 the Liros forms are written out in full instead of being built
// from macros. Each block has two endings, REF and RSED, and they share a record, so the
// difference between them is not reported. The part number with L alone is not in these blocks.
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
// Block 14: the same 240 in the part number as block 11, but with VMFA and B1 for VMFB and A1.
// They are two base models with two ConfigIDs, 97304 and 97301, so the capacity digits alone do
// not pick the model.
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
// Block 18: the 960 model of the VMFA kind, the partner of block 13. Block order within a group is
// the order of the base models and does not run by size: 800 comes before this one, and 160 and
// 320 come after it.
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
// Three literals are joined here: the maker's name, the macro and Taken's letter. Because the same
// macro is used in block 2, a changed part number reaches the line's own form and the Taken form
// together.
const Entry basasBlock22[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_2 "T"),
};
const Entry basasBlock23[] = {
    exact("VAXEL " MORV_VAXEL_MIFAS_PART_3 "T"),
};
// Block 24: the jump in the macro numbers occurs again at the fourth block of this group. Part 7
// with Taken's letter gets 97304, the same ConfigID as part 7 without it.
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
// Block 31: Rezir's forms end in two letters, RZ. Blocks 31 to 40 keep the order of the base
// models, here the 240 drive of the VMFB kind with 97301.
const Entry basasBlock31[] = {
    exact("VAXEL VMFB240ASD3A1RZ"),
};
const Entry basasBlock32[] = {
    exact("VAXEL VMFB480ASD3A1RZ"),
};
// Block 33: some Rezir drives also have a long string with a second code and the capacity behind
// the part number. Both texts share the record. Blocks 33 to 37 have such a pair, with codes
// running from RZDC02 to RZDC06, while the other five blocks of the group list the plain form
// only.
const Entry basasBlock33[] = {
    exact("VAXEL VMFB960ASD3A1RZ"),
    exact("VAXEL VMFB960ASD3A1RZ RZDC02 SSD960G"),
};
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
// Block 38: plain form only, like the two blocks after it. A long string for this model would have
// to be added as a second entry of this block to get the same ConfigID.
const Entry basasBlock38[] = {
    exact("VAXEL VMFA960ASD3B1RZ"),
};
const Entry basasBlock39[] = {
    exact("VAXEL VMFA160ASD3B1RZ"),
};
const Entry basasBlock40[] = {
    exact("VAXEL VMFA320ASD3B1RZ"),
};
// Block 41: Gisor's forms have no OEM letter; the words behind the part number, SATA and the
// capacity, are what mark them. The texts must therefore stay complete, since the part number
// alone would not show the OEM. The second entry, with SED, shares the record.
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
// Block 44: the capacity in the text repeats the part number and does not name the base model:
// block 41 also says 240GB. Only VMFA or VMFB separates the two, and with it ConfigID 97304 from
// 97301.
const Entry basasBlock44[] = {
    exact("VAXEL VMFA240ASD3B1 SATA 240GB"),
    exact("VAXEL VMFA240ASD3B1 SATA 240GB SED"),
};
const Entry basasBlock45[] = {
    exact("VAXEL VMFA480ASD3B1 SATA 480GB"),
    exact("VAXEL VMFA480ASD3B1 SATA 480GB SED"),
};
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
// Block 50: the last base model in its fifth OEM form. A further base model would need a new
// ConfigID and, to keep the groups even, a block in each of the five groups.
const Entry basasBlock50[] = {
    exact("VAXEL VMFA320ASD3B1 SATA 320GB"),
    exact("VAXEL VMFA320ASD3B1 SATA 320GB SED"),
};
// Five groups of ten rows: the line's own, Liros, Taken, Rezir and Gisor. The ConfigID names the
// base model and repeats in each group: block n gets 97301 plus the remainder of n - 1 divided by
// 10. Block 27 has remainder 6 and gets 97307; block 40 has 9 and gets 97310. Read as a regular
// expression, the serial pattern wants T as third character and R, Q, Y or X as fourth. All fifty
// rows carry the same pattern and Flag::lsi, so a row left without them would stand out only on
// reading.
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
// Block 2: Liros's letter on three capacities of revision A1. The line's own list also has
// revision B1 and larger sizes, none of which have a Liros form here.
const Entry zezenBlock2[] = {
    exact("VAXEL VZZ0800NUD2A1L"),
    exact("VAXEL VZZ1600NUD2A1L"),
    exact("VAXEL VZZ3200NUD2A1L"),
};
// Block 3: Taken's list has six capacities in revision A1 and four in B1; 960 and 1920 are missing
// from the second revision. Look at the pair of revision and capacity before assuming that a
// string is covered.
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
// Nothing but the OEM changes between the four rows. ConfigID and form factor are open in each,
// although the part numbers contain the same NUD as drives that get a form factor elsewhere in
// this part. The record shows what is stated for a block, not what could be read from its numbers.
const Block zezenBlocks[] = {
    {list(zezenBlock1), nullptr, {zezenSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(zezenBlock2), nullptr, {zezenSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(zezenBlock3), nullptr, {zezenSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(zezenBlock4), nullptr, {zezenSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
};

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
// Block 2: Liros has one capacity in this generation, 256. It gets its own block for the OEM and
// for a form factor that the line's own record does not state.
const Entry resirBlock2[] = {
    exact("VAXEL VRS0256NMC3A1L"),
};
// Block 3: the same part number as in block 2 with Taken's letter. One letter changes the OEM;
// series and form factor stay.
const Entry resirBlock3[] = {
    exact("VAXEL VRS0256NMC3A1T"),
};
// Block 4: a Gisor model number and two long forms of its part number.
const Entry resirBlock4[] = {
    exact("VAXEL VRS0512NMC3A1G"),
    exact("P3130 VAXEL VRS0512NMC3A1G NVME VAXEL 512GB"),
    exact("P3130 VRS0512NMC3A1G NVME VAXEL 512GB"),
};
// Block 5: generation 4 starts here and with it the second series text. The sizes, 16 to 256, are
// much smaller than those of generation 3. Only this record uses the 2242 form factor; the three
// customers' blocks after it use 2280.
const Entry resirBlock5[] = {
    exact("VAXEL VRS0016NMC4A1"),
    exact("VAXEL VRS0032NMC4A1"),
    exact("VAXEL VRS0064NMC4A1"),
    exact("VAXEL VRS0118NMC4A1"),
    exact("VAXEL VRS0256NMC4A1"),
};
// Block 6: three of the five capacities, 32, 64 and 118, with Liros's letter. The same three
// return for Taken and Gisor, so the 16 and 256 sizes exist as the line's own only.
const Entry resirBlock6[] = {
    exact("VAXEL VRS0032NMC4A1L"),
    exact("VAXEL VRS0064NMC4A1L"),
    exact("VAXEL VRS0118NMC4A1L"),
};
// Block 7: Taken's three capacities. The generation digit 4 separates them from Taken's drives in
// generation 5, which use the same letter and two of the same sizes.
const Entry resirBlock7[] = {
    exact("VAXEL VRS0032NMC4A1T"),
    exact("VAXEL VRS0064NMC4A1T"),
    exact("VAXEL VRS0118NMC4A1T"),
};
// Block 8: Gisor's three capacities, model numbers only. Unlike Gisor's drives of generation 3,
// they have no long text forms in the list.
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
// Block 11: Liros's generation 5, two capacities. The 32 size that this OEM has in generation 4 is
// not listed here.
const Entry resirBlock11[] = {
    exact("VAXEL VRS0064NMC5A1L"),
    exact("VAXEL VRS0118NMC5A1L"),
};
// Block 12: Taken's generation 5 with the same two capacities as Liros's. The record states no
// form factor, while Taken's older generations have 2280.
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
// The digit behind NMC picks the series: rows 1 to 4 are generation 3, rows 5 to 8 generation 4
// and rows 9 to 13 generation 5. VRS0064NMC4A1T thus gets the M15 text and 2280, and
// VRS0064NMC5A1T gets the shared text and no form factor. The engineering names of block 9 stand
// with generation 5 and report no OEM.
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

// Call 104: one model number per rule, each with its own ConfigID.
const Entry megesBlock1[] = {
    exact("VAXEL VMG0512NMC2A1"),
};
// The 256 model follows the 512 one. The order is free here because a model can equal only one of
// the two texts.
const Entry megesBlock2[] = {
    exact("VAXEL VMG0256NMC2A1"),
};
// The capacity code follows the part number: VMG0512NMC2A1 gives M4G2_512 and VMG0256NMC2A1 gives
// M4G2_256. The rows are written in the same order as the arrays above, so array and ConfigID have
// to be swapped together if the order is ever changed.
const Block megesBlocks[] = {
    {list(megesBlock1), nullptr, {megesSeries, &oems::Generic, "M4G2_512", Flag::none, &form_factor::M_2}},
    {list(megesBlock2), nullptr, {megesSeries, &oems::Generic, "M4G2_256", Flag::none, &form_factor::M_2}},
};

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
// Block 4: the letter W marks Microsoft's drives. Revision A1 has two capacities and B1 three; the
// 256 size exists in B1 only.
const Entry zonunBlock4[] = {
    exact("VAXEL VZN0512NMC2A1W"),
    exact("VAXEL VZN1024NMC2A1W"),
    exact("VAXEL VZN0256NMC2B1W"),
    exact("VAXEL VZN0512NMC2B1W"),
    exact("VAXEL VZN1024NMC2B1W"),
};
// Only the line's own record states a form factor; the three customers' records leave it open
// although their part numbers have the same NMC letters. The engineering names of block 1 carry an
// OEM here, unlike those of several other detectors, which are listed without one.
const Block zonunBlocks[] = {
    {list(zonunBlock1), nullptr, {zonunSeries, &oems::Generic, nullptr, Flag::none, &form_factor::M_2}},
    {list(zonunBlock2), nullptr, {zonunSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(zonunBlock3), nullptr, {zonunSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(zonunBlock4), nullptr, {zonunSeries, &oems::Microsoft, nullptr, Flag::none, nullptr}},
};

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
// Block 3: a Gisor string without a letter; the words NVME VAXEL and the capacity behind the part
// number mark it. Its record has neither ConfigID nor form factor, unlike the three Gisor strings
// that follow, and that is why it stands alone.
const Entry lemalBlock3[] = {
    exact("VLM2048NMC3A1 NVME VAXEL 2048GB"),
};
// Block 4: the 256 string of the same form, now with a ConfigID. The text begins directly with the
// part number; the variant with L250 in front is block 25 and reports another series text.
const Entry lemalBlock4[] = {
    exact("VLM0256NMC3A1 NVME VAXEL 256GB"),
};
const Entry lemalBlock5[] = {
    exact("VLM0512NMC3A1 NVME VAXEL 512GB"),
};
const Entry lemalBlock6[] = {
    exact("VLM1024NMC3A1 NVME VAXEL 1024GB"),
};
// Block 7: the controller string with MP behind it. XCT8120 alone and XCT8120 ES belong to block 1
// and report the generic family, while this one reports the L250 series. A prefix test on XCT8120
// would merge what these exact entries keep apart.
const Entry lemalBlock7[] = {
    exact("XCT8120 MP"),
};
// Block 8: the first of four plain capacities, 128 to 1024. The 2048 model of the same form is in
// block 1, with the generic family text and no ConfigID.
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
// Block 12: Liros's four capacities begin. The part numbers repeat those of blocks 8 to 11 with an
// L added, and the ConfigIDs repeat them with a1 replaced by l1.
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
// Block 16: Taken's four capacities in revision A1. Their ConfigID stem t1LM belongs to this
// revision and not to the OEM as a whole.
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
// Block 20: Taken's revision B1. The part number VLM0128NMC3B1T differs from block 16 in one
// letter and has the stem t2LM, so revision and not only capacity reaches the ConfigID for this
// OEM.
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
// Block 24: Gisor's strings with L250 in front. Apart from that word the text is block 5's, and
// the ConfigID is the same, g1LM_512. What changes is the series: the L250 text here, the generic
// family there.
const Entry lemalBlock24[] = {
    exact("L250 VLM0512NMC3A1 NVME VAXEL 512GB"),
};
const Entry lemalBlock25[] = {
    exact("L250 VLM0256NMC3A1 NVME VAXEL 256GB"),
};
// Block 26: the 128 capacity has both spellings in one block, with and without L250. The other
// capacities have their bare strings in blocks 3 to 6, so for this one size the L250 series is
// reported either way.
const Entry lemalBlock26[] = {
    exact("L250 VLM0128NMC3A1 NVME VAXEL 128GB"),
    exact("VLM0128NMC3A1 NVME VAXEL 128GB"),
};
const Entry lemalBlock27[] = {
    exact("L250 VLM1024NMC3A1 NVME VAXEL 1024GB"),
};
// Block 28: Microsoft's letter W on three capacities, 256 to 1024. The stem mSLM starts with a
// small m followed by a capital S; the ConfigID is a text to be copied letter by letter.
const Entry lemalBlock28[] = {
    exact("VAXEL VLM0256NMC3A1W"),
};
const Entry lemalBlock29[] = {
    exact("VAXEL VLM0512NMC3A1W"),
};
const Entry lemalBlock30[] = {
    exact("VAXEL VLM1024NMC3A1W"),
};
// Rows 1 to 6 report the generic family, rows 7 to 30 the L250 series. ConfigIDs are a stem for
// OEM and revision plus the capacity: VLM0512NMC3B1T gives t2LM_512 and VLM1024NMC3A1L gives
// l1LM_1024. Three Gisor ConfigIDs, for 256, 512 and 1024, occur twice, so a ConfigID alone does
// not tell which row matched. Row 2 is the one with Flag::multiComponentDevice, which is why the
// module identity has its own block.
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
// Block 3: five capacities in pairs. NUD and NXD are different drives of one size: Gisor's texts
// in block 8 put SFF behind the first and AIC HHHL behind the second. The record does not report
// this difference, so both share the block.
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
// Block 4: a single model number with Sazir's letter. Capacities that other OEMs have are not
// implied for this one.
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
// Block 7: four capacities in both shapes with Liros's letter, then six numbers of Liros's own
// form, LQ, capacity and NVMEL. The latter also cover 960 and 1920, which have no part number with
// the letter L in this list.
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
// Block 9: Mever's letter on four capacities, each as NUD and NXD. The same eight part numbers
// with T form Taken's block.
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
// Block 10: Kutis's list is the eight-string set plus the 960 pair, the same sizes as Ninul's
// block with another final letter.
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
// The firmware rule comes first and reports no OEM. A drive whose firmware begins with QXDR and
// whose model is VAXEL VDR0800NUD4A1T fits rows 1 and 2 and meets row 1 first; moving row 1 down
// would let the OEM rows see such a drive before it. Rows 2 to 10 hold exact texts that do not
// overlap, so their order among themselves does not matter.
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

// Call 108: two capacities in four OEM variants, one ConfigID per capacity.
const Entry pitunBlock1[] = {
    exact("VAXEL VPI0960ASE2A1"),
};
// Block 2: the 480 capacity has the second ConfigID. The larger drive comes first in every pair of
// this detector, so the odd blocks are 960 and the even ones 480.
const Entry pitunBlock2[] = {
    exact("VAXEL VPI0480ASE2A1"),
};
// Block 3: Liros's forms carry SED or REF behind the letter and share a record. The part number
// with L and nothing behind it is not in the list and would not match.
const Entry pitunBlock3[] = {
    exact("VAXEL VPI0960ASE2A1L SED"),
    exact("VAXEL VPI0960ASE2A1L REF"),
};
const Entry pitunBlock4[] = {
    exact("VAXEL VPI0480ASE2A1L SED"),
    exact("VAXEL VPI0480ASE2A1L REF"),
};
// Block 5: Taken's form is the plain part number with one letter added and no words behind it, so
// one entry is enough.
const Entry pitunBlock5[] = {
    exact("VAXEL VPI0960ASE2A1T"),
};
const Entry pitunBlock6[] = {
    exact("VAXEL VPI0480ASE2A1T"),
};
// Block 7: Gisor's form has no letter. Its text begins with the whole of block 1's entry and goes
// on with SATA 960GB. Block 1 is tested first, and it leaves this text alone only because its
// entry asks for equality.
const Entry pitunBlock7[] = {
    exact("VAXEL VPI0960ASE2A1 SATA 960GB"),
    exact("VAXEL VPI0960ASE2A1 SATA 960GB SED"),
};
const Entry pitunBlock8[] = {
    exact("VAXEL VPI0480ASE2A1 SATA 480GB"),
    exact("VAXEL VPI0480ASE2A1 SATA 480GB SED"),
};
// The ConfigID names the capacity and not the OEM: 960 gives 45101 and 480 gives 45102 in each of
// the four pairs. Series text and flag are those of the Basas rows, but no serial pattern is set
// here, so the model text alone decides. Copying a row from that list would bring the pattern
// along.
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

// Call 110: one model number per rule, each with its own ConfigID.
const Entry vibanBlock1[] = {
    exact("VAXEL VVB1024NMC3A1"),
};
// The smaller of two models. The entry has its own block because its ConfigID ends in 512 where
// the first one ends in 1024.
const Entry vibanBlock2[] = {
    exact("VAXEL VVB0512NMC3A1"),
};
// ConfigIDs begin with a small letter in this detector. VVB1024NMC3A1 gives v5BN_1024 and
// VVB0512NMC3A1 gives v5BN_512; the rest of the two records is the same.
const Block vibanBlocks[] = {
    {list(vibanBlock1), nullptr, {vibanSeries, &oems::Generic, "v5BN_1024", Flag::none, &form_factor::M_2}},
    {list(vibanBlock2), nullptr, {vibanSeries, &oems::Generic, "v5BN_512", Flag::none, &form_factor::M_2}},
};

// Call 112: one model number per rule, each with its own ConfigID.
const Entry zikokBlock1[] = {
    exact("VAXEL VZK0256NMC4A1"),
};
// The Zikok models double in size from 256 to 4096, one block each. The part numbers are equal
// outside the capacity digits, which makes those four digits the whole of the decision.
const Entry zikokBlock2[] = {
    exact("VAXEL VZK0512NMC4A1"),
};
const Entry zikokBlock3[] = {
    exact("VAXEL VZK1024NMC4A1"),
};
const Entry zikokBlock4[] = {
    exact("VAXEL VZK2048NMC4A1"),
};
// The largest of the five. Sizes beyond the list are not derived from the doubling; a model that
// is not written here stays unmatched by this detector.
const Entry zikokBlock5[] = {
    exact("VAXEL VZK4096NMC4A1"),
};
// One row per size, with the capacity copied into the ConfigID: VZK0256NMC4A1 gives k3ZK_256 and
// VZK4096NMC4A1 gives k3ZK_4096. The leading zero is dropped, so the text cannot be cut from the
// part number without trimming it.
const Block zikokBlocks[] = {
    {list(zikokBlock1), nullptr, {zikokSeries, &oems::Generic, "k3ZK_256", Flag::none, &form_factor::M_2}},
    {list(zikokBlock2), nullptr, {zikokSeries, &oems::Generic, "k3ZK_512", Flag::none, &form_factor::M_2}},
    {list(zikokBlock3), nullptr, {zikokSeries, &oems::Generic, "k3ZK_1024", Flag::none, &form_factor::M_2}},
    {list(zikokBlock4), nullptr, {zikokSeries, &oems::Generic, "k3ZK_2048", Flag::none, &form_factor::M_2}},
    {list(zikokBlock5), nullptr, {zikokSeries, &oems::Generic, "k3ZK_4096", Flag::none, &form_factor::M_2}},
};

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
// Block 3: Taken's six part numbers without the maker's name. The line's own drives in block 4
// mostly carry it, so two things separate the blocks, the name in front and the letter at the end.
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
// Block 5: these Gisor texts are close to those of block 1, but read DATA CENTERS with an S and
// FL910 instead of V5300. The series text in the record differs accordingly. A shared prefix such
// as GISOR NVME DATA CENTER would fit both blocks and lose that difference.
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
// Block 7: a number, an underscore and a text that ends in the size. The Gapal strings in the
// Fenin list have a colon at that place, so the forms cannot be handled as one pattern without
// treating both separators.
const Entry vitisBlock7[] = {
    exact("4471301_GPVT53NVMEU21.6T"),
    exact("4471302_GPVT53NVMEU23.2T"),
    exact("4471303_GPVT53NVMEU212.8T"),
};
// Gisor has two rows, the first with the series text of this part and the fifth with the shared
// Falon text, because its strings name two series. No row states a ConfigID or a form factor.
// Block 4 shares one model with the Falon detector through a macro, so a change to that macro
// reaches both.
const Block vitisBlocks[] = {
    {list(vitisBlock1), nullptr, {vitisSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(vitisBlock2), nullptr, {series_texts::falonSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(vitisBlock3), nullptr, {series_texts::falonSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(vitisBlock4), nullptr, {series_texts::falonSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vitisBlock5), nullptr, {series_texts::falonSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(vitisBlock6), nullptr, {series_texts::falonSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(vitisBlock7), nullptr, {series_texts::falonSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
};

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
// Block 3: a full grid of four revisions, A1 to D1, and seven capacities, 28 entries. The 768 size
// comes last in each revision, out of order, which is easy to miss when checking the grid for
// gaps.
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
// Block 5: Liros's letter at the end of a model number, in three sizes of revision A1. The module
// numbers of this OEM are kept in the next block because their record needs another flag.
const Entry vogakBlock5[] = {
    exact("VAXEL VVG0512NMC3A1L"),
    exact("VAXEL VVG0256NMC3A1L"),
    exact("VAXEL VVG1024NMC3A1L"),
};
// Block 6: in a module number Liros's letter stands before the final X: MVG0256NMC3A1X becomes
// MVG0256NMC3A1LX. An entry with the letter at the very end would not match. Five sizes are
// listed, without the 4096 that the line's own modules have.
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
// Block 9: Gisor's model numbers in four sizes. The strings in which GX4 precedes three of these
// numbers are a different text and belong to block 10, with another flag and a form factor.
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
// The rows pair up by flag: blocks 3, 5, 7 and 9 are plain, and blocks 4, 6, 8 and 10 carry
// Flag::multiComponentDevice for the same four OEMs in the same order. The flag is set per block
// and not read from the M of a module number: block 8 also holds VVG0256NMC3B1T, which therefore
// gets the flag, while VVG0256NMC3B1W in block 7 does not. Block 1 is alone in writing another
// series text.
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
// Block 3: Ninul's letter on the six capacities of revision C1. The two strings of block 2 that
// end in E are not OEM forms; they are listed among the line's own.
const Entry zibukBlock3[] = {
    exact("VAXEL VZB0400NSD6C1U"),
    exact("VAXEL VZB0800NSD6C1U"),
    exact("VAXEL VZB1600NSD6C1U"),
    exact("VAXEL VZB3200NSD6C1U"),
    exact("VAXEL VZB6400NSD6C1U"),
    exact("VAXEL VZB0960NSD6C1U"),
};
// Block 4: Mever's letter on four sizes. The 6400 and 960 drives of the same revision have no
// Mever form in this list.
const Entry zibukBlock4[] = {
    exact("VAXEL VZB0400NSD6C1M"),
    exact("VAXEL VZB0800NSD6C1M"),
    exact("VAXEL VZB1600NSD6C1M"),
    exact("VAXEL VZB3200NSD6C1M"),
};
// Block 5: one capacity with Kutis's letter. The same part number ends in E, U or M in other
// blocks, and the last character alone sets the OEM.
const Entry zibukBlock5[] = {
    exact("VAXEL VZB1600NSD6C1K"),
};
// Block 6: differs from three model numbers of the first rule in its capacity digits.
const Entry zibukBlock6[] = {
    exact("VAXEL VZB0768NSD6A1"),
};
// Three series texts are in use. The revisions A1 and B1 report the first shared text, C1 the
// second, and the single 768 drive the text of this part, although its number ends in A1 as well.
// Taking its entry into block 1 would change its series. The 7 mm form factor is stated for the
// line's own drives and left open for the customers'.
const Block zibukBlocks[] = {
    {list(zibukBlock1), nullptr, {series_texts::futesFirstSeries, &oems::Generic, nullptr, Flag::none, &form_factor::_7mm}},
    {list(zibukBlock2), nullptr, {series_texts::futesSecondSeries, &oems::Generic, nullptr, Flag::none, &form_factor::_7mm}},
    {list(zibukBlock3), nullptr, {series_texts::futesSecondSeries, &oems::Ninul, nullptr, Flag::none, nullptr}},
    {list(zibukBlock4), nullptr, {series_texts::futesSecondSeries, &oems::Mever, nullptr, Flag::none, nullptr}},
    {list(zibukBlock5), nullptr, {series_texts::futesSecondSeries, &oems::Kutis, nullptr, Flag::none, nullptr}},
    {list(zibukBlock6), nullptr, {zibukSeries, &oems::Generic, nullptr, Flag::none, &form_factor::_7mm}},
};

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
// Block 2: the 25 base models begin here, and blocks 2 to 26 list them in ConfigID order. The
// first four have a short number, VPOS and the capacity, without letters for interface, form or
// revision.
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
// Block 6: the fifth base model and the first of three groups of seven. The groups are AMC2A1,
// ASC2B1 and AMC2C1; each uses the same capacities, so both the letters and the size are needed to
// name a model.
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
// Block 11: 120 comes after 2048. Within each group of seven the sizes run 128, 256, 512, 1024,
// 2048, 120 and 240, and the ConfigIDs count along that order: this one is 61010 although it is
// the smallest drive of its group.
const Entry pososBlock11[] = {
    exact("VAXEL VPO0120AMC2A1"),
};
const Entry pososBlock12[] = {
    exact("VAXEL VPO0240AMC2A1"),
};
// Block 13: the second group of seven, with ASC2B1. The sizes start again at 128 and the ConfigIDs
// go on at 61012.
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
// Block 19: the last model of the ASC2B1 group, 61018. The model before it, 61017, is the one that
// the Taken and Gisor groups leave out, so their counting shifts at this point.
const Entry pososBlock19[] = {
    exact("VAXEL VPO0240ASC2B1"),
};
// Block 20: the third group of seven, AMC2C1, starting at 61019. It differs from the first group
// in one letter of the revision, so AMC2A1 and AMC2C1 are easy to confuse and would compile either
// way.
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
// Block 27: Liros's forms begin, in the same order of base models. Two strings, the number with L
// and the same with SED, share one block, so the record does not show which of them was read.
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
// Block 31: Liros's form of VPO0128AMC2A1. It reports 61005 as block 6 does; the ConfigID belongs
// to the base model and the OEM is stated beside it.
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
// Block 38: the ASC2B1 group in Liros's form. Blocks 38 to 44 keep the group's order of sizes, 120
// and 240 last.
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
// Block 43: one entry where its neighbours have two. The string with L and no SED is already in
// block 18, with the line's own OEM and the same ConfigID, 61017, so for this model the SED ending
// decides which OEM is reported.
const Entry pososBlock43[] = {
    exact("VAXEL VPO0120ASC2B1L SED"),
};
const Entry pososBlock44[] = {
    exact("VAXEL VPO0240ASC2B1L"),
    exact("VAXEL VPO0240ASC2B1L SED"),
};
// Block 45: the AMC2C1 group in Liros's form, again complete with seven sizes. Liros is the one
// customer with a block for each of the 25 base models.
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
// Block 52: Taken's forms begin. There is one string per model, the number with T, and no second
// form with SED.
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
// Block 63: Taken's ASC2B1 group. It has six models and not seven, because the 120 size is not
// listed for this OEM.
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
// Block 68: follows the 2048 size directly, since 120 is left out. The ConfigID skips with it,
// from 61016 in the block before to 61018 here, so it has to be taken from the base model and not
// by counting on.
const Entry pososBlock68[] = {
    exact("VAXEL VPO0240ASC2B1T"),
};
const Entry pososBlock69[] = {
    exact("VAXEL VPO0128AMC2C1T"),
};
const Entry pososBlock70[] = {
    exact("VAXEL VPO0256AMC2C1T"),
};
// Block 71: a second size is left out here, the 512 of the AMC2C1 group. The ConfigID goes from
// 61020 to 61022 for that reason.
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
// Block 75: Gisor's forms begin. They have no letter; shape and capacity in words follow the
// number. The beginning equals the line's own entry in block 2, which is tested earlier and passes
// such a string on only because it asks for equality.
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
// Block 79: the words behind the number are part of the compared text, including the module size
// 2280. The same part number with another size in words would be a different string and would not
// match.
const Entry pososBlock79[] = {
    exact("VAXEL VPO0128AMC2A1 M.2 2280 128GB"),
};
const Entry pososBlock80[] = {
    exact("VAXEL VPO0256AMC2A1 M.2 2242 256GB"),
};
const Entry pososBlock81[] = {
    exact("VAXEL VPO0512AMC2A1 M.2 2280 512GB"),
};
// Block 82: the words say MSATA while the letters AMC2A1 are the same as in the M.2 strings around
// it. The shape can thus not be worked out from the part number in this group, which is one more
// reason to keep the strings whole.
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
// Block 88: here the ASC2B1 group names M.2 2242, after two strings of the same group with
// 2.5-INCH. The record states no form factor, so the words serve for matching only.
const Entry pososBlock88[] = {
    exact("VAXEL VPO0512ASC2B1 M.2 2242 512GB"),
};
const Entry pososBlock89[] = {
    exact("VAXEL VPO1024ASC2B1 MSATA 1024GB"),
};
const Entry pososBlock90[] = {
    exact("VAXEL VPO2048ASC2B1 MSATA 2048GB"),
};
// Block 91: Gisor's group also leaves out the 120 size of ASC2B1. The number goes from 61016 to
// 61018, as it does for Taken.
const Entry pososBlock91[] = {
    exact("VAXEL VPO0240ASC2B1 M.2 2242 240GB"),
};
const Entry pososBlock92[] = {
    exact("VAXEL VPO0128AMC2C1 M.2 2280 128GB"),
};
const Entry pososBlock93[] = {
    exact("VAXEL VPO0256AMC2C1 M.2 2242 256GB"),
};
// Block 94: Gisor does list the 512 size of the AMC2C1 group, 61021, which Taken lacks. The two
// groups are therefore offset against each other from here on, and a row copied from one to the
// other needs its ConfigID checked.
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
const Entry pososBlock98[] = {
    exact("VAXEL VPO0240AMC2C1 M.2 2280 240GB"),
};
// ConfigIDs 61001 to 61025 name the base models and repeat for each OEM. For blocks 2 to 26 the
// last digits are the block number less 1, so block 18 gets 61017; for Liros's blocks 27 to 51
// they are the block number less 26, so block 43 gets 61017 too. Taken's 23 rows skip 61017 and
// 61021 and Gisor's 24 rows skip 61017, so no single formula fits them. Row 1 has no ConfigID,
// because its nine strings cover several models in one block.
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

}  // namespace part_e

// Call 87.
const Detector detectorZosos = {&products::Zosos, &protocols::NVME, list(part_e::zososBlocks)};

// Call 88.
const Detector detectorBofan = {&products::Bofan, &protocols::ATA, list(part_e::bofanBlocks)};

// Call 89.
const Detector detectorNevun = {&products::Nevun, &protocols::ATA, list(part_e::nevunBlocks)};

// Call 90.
const Detector detectorVozik = {&products::Vozik, &protocols::ATA, list(part_e::vozikBlocks)};

// Call 92.
const Detector detectorDapul = {&products::Dapul, &protocols::ATA, list(part_e::dapulBlocks)};

// Call 93.
const Detector detectorZunen = {&products::Zunen, &protocols::NVME, list(part_e::zunenBlocks)};

// Call 94.
const Detector detectorDatur = {&products::Datur, &protocols::ATA, list(part_e::daturBlocks)};

// Call 96.
const Detector detectorFenin = {&products::Fenin, &protocols::NVME, list(part_e::feninBlocks)};

// Call 97.
const Detector detectorValus = {&products::Valus, &protocols::SCSI, list(part_e::valusBlocks)};

// Call 98.
const Detector detectorFazos = {&products::Fazos, &protocols::ATA, list(part_e::fazosBlocks)};

// Call 99.
const Detector detectorGoval = {&products::Goval, &protocols::ATA, list(part_e::govalBlocks)};

// Call 100.
const Detector detectorBasas = {&products::Basas, &protocols::ATA, list(part_e::basasBlocks)};

// Call 102.
const Detector detectorZezen = {&products::Zezen, &protocols::NVME, list(part_e::zezenBlocks)};

// Call 103.
const Detector detectorResir = {&products::Resir, &protocols::NVME, list(part_e::resirBlocks)};

// Call 104.
const Detector detectorMeges = {&products::Meges, &protocols::NVME, list(part_e::megesBlocks)};

// Call 105.
const Detector detectorZonun = {&products::Zonun, &protocols::NVME, list(part_e::zonunBlocks)};

// Call 106.
const Detector detectorLemal = {&products::Lemal, &protocols::NVME, list(part_e::lemalBlocks)};

// Call 107.
const Detector detectorDaran = {&products::Daran, &protocols::NVME, list(part_e::daranBlocks)};

// Call 108.
const Detector detectorPitun = {&products::Pitun, &protocols::ATA, list(part_e::pitunBlocks)};

// Call 110.
const Detector detectorViban = {&products::Viban, &protocols::NVME, list(part_e::vibanBlocks)};

// Call 112.
const Detector detectorZikok = {&products::Zikok, &protocols::NVME, list(part_e::zikokBlocks)};

// Call 113.
const Detector detectorVitis = {&products::Vitis, &protocols::NVME, list(part_e::vitisBlocks)};

// Call 114.
const Detector detectorVogak = {&products::Vogak, &protocols::NVME, list(part_e::vogakBlocks)};

// Call 115.
const Detector detectorZibuk = {&products::Zibuk, &protocols::NVME, list(part_e::zibukBlocks)};

// Call 116.
const Detector detectorPosos = {&products::Posos, &protocols::ATA, list(part_e::pososBlocks)};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
