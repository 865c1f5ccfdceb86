// Catalog part C: the data of its detectors. Each detector lists its match
// blocks in test order; a block lists its entries in test order and the record
// it writes. Model numbers follow the maker's scheme: "V", a two-letter line
// code, the capacity in GB (four digits), the interface (A SATA, N NVMe), form
// (S 2.5-inch, M M.2, U U.2, A add-in card) and class letters, the generation
// and the revision; an OEM variant appends the OEM's letter (Liros L,
// Taken T, Gisor G, Sazir S, Neser E, Ninul U, Mever M, Neden D, Kutis K,
// Gapal P, Namul N). OEM model fields are the whole 40-column ATA model field
// as the OEM's drive reports it, blanks included.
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

constexpr Entry exact(const char* model) { return {TestKind::modelEquals, model}; }
constexpr Entry modelPrefix(const char* prefix) { return {TestKind::modelPrefix, prefix}; }
constexpr Entry modelContains(const char* fragment) { return {TestKind::modelContains, fragment}; }

// Series texts that only this part writes.
const char togokSeries[] = "Vaxel SSD 520 Series";
const char rolokSeries[] = "Vaxel SSD 530 Series";
const char tibinSeries[] = "Vaxel SSD M610 Series";
const char funirSeries[] = "Vaxel SSD F430 Series";
const char vuxolSeries[] = "Vaxel SSD V450 Series";

}  // namespace

// Call 53.
const Detector detectorSikur = {&products::Sikur, &protocols::ATA, {}};

// Call 54.
const Entry kodasBlock1[] = {
    exact("VAXEL VKD0120ASE3A1SF"),
    exact("VAXEL VKD0240ASE3A1SF"),
    exact("VAXEL VKD0480ASE3A1SF"),
    exact("VAXEL VKD0960ASE3A1SF"),
    exact("VAXEL VKD7680ASE3B2SF"),
};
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
const Entry kodasBlock7[] = {
    exact("VAXEL VKD0120ASE3A1M"),
    exact("VAXEL VKD0240ASE3A1M"),
    exact("VAXEL VKD0480ASE3A1M"),
    exact("VAXEL VKD0960ASE3A1M"),
};
const Block kodasBlocks[] = {
    {list(kodasBlock1), nullptr, {series_texts::tugulSeries, &oems::Safik, nullptr, Flag::none, nullptr}},
    {list(kodasBlock2), nullptr, {series_texts::tugulSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(kodasBlock3), nullptr, {series_texts::tugulSeries, &oems::Sazir, nullptr, Flag::none, nullptr}},
    {list(kodasBlock4), nullptr, {series_texts::tugulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(kodasBlock5), nullptr, {series_texts::tugulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(kodasBlock6), nullptr, {series_texts::tugulSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(kodasBlock7), nullptr, {series_texts::tugulSeries, &oems::Mever, nullptr, Flag::none, nullptr}},
};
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
const Entry togokBlock2[] = {
    exact("VAXEL VTG0120ASE2A1S"),
    exact("VAXEL VTG0240ASE2A1S"),
    exact("VAXEL VTG0480ASE2A1S"),
};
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
const Entry togokBlock6[] = {
    exact("VAXEL VTG0120ASE2A1P"),
};
const Entry togokBlock7[] = {
    exact("VAXEL VTG0120ASE2A1E"),
    exact("VAXEL VTG0240ASE2A1E"),
    exact("VAXEL VTG0480ASE2A1E"),
};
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
const Block rolokBlocks[] = {
    {list(rolokBlock1), nullptr, {rolokSeries, &oems::Generic, nullptr, Flag::lsi, nullptr}},
    {list(rolokBlock2), nullptr, {rolokSeries, &oems::Liros, nullptr, Flag::lsi, nullptr}},
    {list(rolokBlock3), nullptr, {rolokSeries, &oems::Taken, nullptr, Flag::lsi, nullptr}},
};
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
const Entry tibinBlock2[] = {
    exact("VAXEL VTB0256ASC4A1"),
};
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
const Entry tibinBlock8[] = {
    exact("VAXEL VTB0128ASC4A1L"),
};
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
const Entry tibinBlock40[] = {
    exact("VAXEL VTB2048ASC4A1 SATA 2048GB"),
};
const Entry tibinBlock41[] = {
    exact("VAXEL VTB2048AMC4A1 SATA 2048GB"),
};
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
const Entry funirBlock2[] = {
    exact("VAXEL VFU0240ASE2A1 ES"),
    exact("VAXEL VFU0480ASE2A1 ES1"),
    exact("VAXEL VFU0960ASE2A1 ES1"),
    exact("VAXEL VFU1920ASE2A1 ES2"),
    exact("VAXEL VFU0240ASE2A1 QS01"),
};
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
const Entry funirBlock8[] = {
    exact("VFU0080ASE2A1D"),
    exact("VFU0120ASE2A1D"),
    exact("VFU0160ASE2A1D"),
    exact("VFU0240ASE2A1D"),
    exact("VFU0320ASE2A1D"),
    exact("VFU0480ASE2A1D"),
    exact("VFU0640ASE2A1D"),
};
const Entry funirBlock9[] = {
    exact("VAXEL VFU0080ASE2A1M"),
    exact("VAXEL VFU0120ASE2A1M"),
    exact("VAXEL VFU0160ASE2A1M"),
    exact("VAXEL VFU0240ASE2A1M"),
    exact("VAXEL VFU0320ASE2A1M"),
    exact("VAXEL VFU0480ASE2A1M"),
    exact("VAXEL VFU0640ASE2A1M"),
};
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
const Detector detectorFunir = {&products::Funir, &protocols::ATA, list(funirBlocks)};

// Call 61.
const Entry vuxolBlock1[] = {
    exact("VAXEL VVX0240ASE3A1"),
    exact("VAXEL VVX0480ASE3A1"),
    exact("VAXEL VVX0960ASE3A1"),
    exact("VAXEL VVX1920ASE3A1"),
    exact("VAXEL VVX3840ASE3A1E"),
};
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
    exact("VAXEL VVX0120ASE3B2  TKV2009 TKW3009TKN"),
    exact("VAXEL VVX0240ASE3B2  TKV2010 TKW3010TKN"),
    exact("VAXEL VVX0480ASE3B2  TKV2011 TKW3011TKN"),
    exact("VAXEL VVX0960ASE3B2  TKV2012 TKW3012TKN"),
    exact("VAXEL VVX1920ASE3B2  TKV2013 TKW3013TKN"),
    exact("VAXEL VVX3840ASE3B2  TKV2014 TKW3014TKN"),
    exact("VAXEL VVX7680ASE3B2  TKV2015 TKW3015TKN"),
    exact("VAXEL VVX0080ASE3B2  TKV2016 TKW3016TKN"),
    exact("VAXEL VVX0160ASE3B2  TKV2017 TKW3017TKN"),
    exact("VVX0120ASE3B2        TKV2018 TKW3018TKN"),
    exact("VVX0240ASE3B2        TKV2019 TKW3019TKN"),
    exact("VVX0480ASE3B2        TKV2020 TKW3020TKN"),
    exact("VVX0960ASE3B2        TKV2021 TKW3021TKN"),
    exact("VVX1920ASE3B2        TKV2022 TKW3022TKN"),
    exact("VVX3840ASE3B2        TKV2023 TKW3023TKN"),
    exact("VVX7680ASE3B2        TKV2024 TKW3024TKN"),
    exact("VVX0080ASE3B2        TKV2025 TKW3025TKN"),
    exact("VVX0160ASE3B2        TKV2026 TKW3026TKN"),
    exact("VAXEL VVX0240ASE3A1T TKV2027       TAKEN"),
    exact("VAXEL VVX0480ASE3A1T TKV2028       TAKEN"),
    exact("VAXEL VVX0960ASE3A1T TKV2029       TAKEN"),
};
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
const Entry vuxolBlock5[] = {
    exact("VAXEL VVX0240ASE3A1M"),
    exact("VAXEL VVX0480ASE3A1M"),
    exact("VAXEL VVX0960ASE3A1M"),
    exact("VAXEL VVX1920ASE3A1M"),
};
const Block vuxolBlocks[] = {
    {list(vuxolBlock1), nullptr, {vuxolSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(vuxolBlock2), nullptr, {vuxolSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(vuxolBlock3), nullptr, {vuxolSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
    {list(vuxolBlock4), nullptr, {vuxolSeries, &oems::Gisor, nullptr, Flag::none, nullptr}},
    {list(vuxolBlock5), nullptr, {vuxolSeries, &oems::Mever, nullptr, Flag::none, nullptr}},
};
const Detector detectorVuxol = {&products::Vuxol, &protocols::ATA, list(vuxolBlocks)};

// Call 62.
const Detector detectorKumuk = {&products::Kumuk, &protocols::NVME, {}};

// Call 63.
const Detector detectorGukes = {&products::Gukes, &protocols::ATA, {}};

// Call 64.
const Detector detectorKakar = {&products::Kakar, &protocols::NVME, {}};

// Call 65.
const Detector detectorLovul = {&products::Lovul, &protocols::NVME, {}};

// Call 66.
const Detector detectorDabon = {&products::Dabon, &protocols::NVME, {}};

// Call 67.
const Detector detectorNiton = {&products::Niton, &protocols::NVME, {}};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
