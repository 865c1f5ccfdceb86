// SAS lines (the SCSI protocol): the data of their detectors, in catalog order.
// Each detector lists its match blocks in test order; a block lists its entries
// in test order and the record it writes. Part numbers read: "V", a two-letter
// line code, the capacity, the interface, form and class letters, the
// generation and the revision; an OEM's variant appends its letter.
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogEntries.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

namespace {

// Series texts and patterns that only these lines use.
const char zugunSeries[] = "Vaxel SAS";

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
// The QUAL string starts with block 1's "VAXEL KADRIS SHOALS". Both are exact entries, so block 1
// does not take it; turning that entry into a prefix would, and the drive would be given the
// Generic OEM.
const Entry kidasBlock2[] = {
    exact("VAXEL KADRIS SHOALS QUAL"),
};
// The two records differ in the OEM alone: the address of oems::Generic against nullptr. Blocks
// with different records cannot be merged, even if one of them holds a single string.
const Block kidasBlocks[] = {
    {list(kidasBlock1), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(kidasBlock2), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
};
// Ties the product name and the SCSI protocol to the blocks. A const at namespace scope is local
// to its source file unless an earlier declaration makes it extern, so a new detector also needs a
// declaration in an included header.
const Detector detectorKidas = {&products::Kidas, &protocols::SCSI, list(kidasBlocks)};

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
// Serial prefixes and whole model numbers stand side by side as alternatives: a drive cannot equal
// two different model strings, so one matching entry has to be enough. A serial number beginning
// "****J3" or the model VBK0400SUE3A1 leads to the same Gapal record.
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
// Block 1 leaves the OEM null and block 2 names Gapal. A new identity goes into the block whose
// record it should get, not beside the strings it resembles.
const Block vebakBlocks[] = {
    {list(vebakBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(vebakBlock2), nullptr, {series_texts::genericFamily, &oems::Gapal, nullptr, Flag::none, nullptr}},
};
// No model prefix is used here: a drive is found by its whole model string or by the start of its
// serial number.
const Detector detectorVebak = {&products::Vebak, &protocols::SCSI, list(vebakBlocks)};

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
// These prefixes are six characters long, four asterisks included. A serial number such as
// "1234MA" does not begin with "****MA" and so does not match.
const Entry zugunBlock2[] = {
    serialPrefix("****MA"),
    serialPrefix("****MB"),
    serialPrefix("****M4"),
};
// Both blocks write this file's own series text instead of the shared genericFamily. They differ
// in the OEM, null against Gapal.
const Block zugunBlocks[] = {
    {list(zugunBlock1), nullptr, {zugunSeries, nullptr, nullptr, Flag::none, nullptr}},
    {list(zugunBlock2), nullptr, {zugunSeries, &oems::Gapal, nullptr, Flag::none, nullptr}},
};
// Since the entries look at serial numbers alone, the model number has no say in whether a drive
// is a Zugun.
const Detector detectorZugun = {&products::Zugun, &protocols::SCSI, list(zugunBlocks)};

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
// The MULE string extends block 2's "VAXEL VALKEN SHORE". Exact comparison keeps the two apart, so
// the engineering drive gets a null OEM and the others get Generic.
const Block valusBlocks[] = {
    {list(valusBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(valusBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
// The prefixes carry no "VAXEL ", while the three engineering identities do. A model field that
// puts the maker's word before VLS0400E1SM3A1 is not covered by that prefix.
const Detector detectorValus = {&products::Valus, &protocols::SCSI, list(valusBlocks)};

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
// Two characters decide the match, so the list is easy to widen by accident. "4Q" and "5Q" are not
// in it. Zugun's serial prefixes also begin with 8, but none has Q second, so "8Q" does not
// overlap them.
const Block limukBlocks[] = {
    {list(limukEntries), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
};
// One block is enough, as the eight prefixes share one record.
const Detector detectorLimuk = {&products::Limuk, &protocols::SCSI, list(limukBlocks)};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
