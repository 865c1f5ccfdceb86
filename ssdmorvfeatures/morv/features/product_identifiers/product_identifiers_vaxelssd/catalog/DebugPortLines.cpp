// Lines whose drives answer over the debug port (the UART protocol): the data
// of their detectors, in catalog order. Each detector lists its match blocks in
// test order; a block lists its entries in test order and the record it writes.
// Part numbers read: "V", a two-letter line code, the capacity, the interface,
// form and class letters, the generation and the revision; an OEM's variant
// appends its letter.
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogEntries.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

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
const Entry devalBlock2[] = {
    exact("VAXEL TORNIKA ROM BUILD 02"),
};
const Block devalBlocks[] = {
    {list(devalBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(devalBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorDeval = {&products::Deval, &protocols::UART, list(devalBlocks)};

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
const Block butonBlocks[] = {
    {list(butonBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(butonBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, &form_factor::_2280}},
};
const Detector detectorButon = {&products::Buton, &protocols::UART, list(butonBlocks)};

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
const Entry pikorBlock2[] = {
    exact("VAXEL PIKARO RIDGE QUAL"),
    exact("VAXEL PIKARO RIDGE PROD"),
    exact("VAXEL PIKARO RIDGE RELEASE"),
    exact("VAXEL PIKARO RIDGE FINAL"),
    exact("VAXEL PIKARO RIDGE MASS PROD"),
    exact("PKR0128UMC1A1"),
    exact("PKR0256UMC1A1"),
};
const Block pikorBlocks[] = {
    {list(pikorBlock1), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(pikorBlock2), nullptr, {series_texts::genericFamily, &oems::Generic, nullptr, Flag::none, nullptr}},
};
const Detector detectorPikor = {&products::Pikor, &protocols::UART, list(pikorBlocks)};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
