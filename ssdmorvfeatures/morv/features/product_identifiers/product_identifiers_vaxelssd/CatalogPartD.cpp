// Catalog part D: the data of its detectors. Each detector lists its match
// blocks in test order; a block lists its entries in test order and the record
// it writes. Part numbers read as in part A: "V", a two-letter line code, the
// capacity, the interface, form and class letters, the generation and the
// revision; an OEM variant appends the OEM's letter (Liros L, Taken T, Gisor G,
// Kutis K, Microsoft M, Ninul U, Gapal P).
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

namespace {

constexpr Entry exact(const char* model) { return {TestKind::modelEquals, model}; }
constexpr Entry serialPrefix(const char* prefix) { return {TestKind::serialPrefix, prefix}; }

// Series texts that only this part writes.
const char zegulSeries[] = "Vaxel SSD S410 Series";
const char nisisSeries[] = "Vaxel SSD S420 Series";
const char zugunSeries[] = "Vaxel SAS";
const char zozalSeries[] = "Vaxel SSD DP850 Series";
const char kinikSeries[] = "Vaxel SSD H520 Series";
const char vitalSeries1[] = "Vaxel SSD N610 Series";
const char vitalSeries2[] = "Vaxel SSD N620 Series";
const char vitalSeries3[] = "Vaxel SSD N630 Series";
const char vitalSeries4[] = "Vaxel SSD N640 Series";

}  // namespace

// Call 68: one pair of model codes, bare and with the Liros or the Taken letter.
const Entry zegulBlock1[] = {
    exact("VAXEL VZG0240ASD3A1"),
    exact("VAXEL VZG0480ASD3A1"),
};
const Entry zegulBlock2[] = {
    exact("VAXEL VZG0240ASD3A1L"),
    exact("VAXEL VZG0480ASD3A1L"),
};
const Entry zegulBlock3[] = {
    exact("VAXEL VZG0240ASD3A1T"),
    exact("VAXEL VZG0480ASD3A1T"),
};
const Block zegulBlocks[] = {
    {list(zegulBlock1), nullptr, {zegulSeries, &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(zegulBlock2), nullptr, {zegulSeries, &oems::Liros, nullptr, Flag::none, nullptr}},
    {list(zegulBlock3), nullptr, {zegulSeries, &oems::Taken, nullptr, Flag::none, nullptr}},
};
const Detector detectorZegul = {&products::Zegul, &protocols::ATA, list(zegulBlocks)};

// Call 69: every block sets LSI; the Taken variants have a ConfigID each.
const Entry nisisBlock1[] = {
    exact("VAXEL VNI0400ASE3A1"),
    exact("VAXEL VNI0800ASE3A1"),
    exact("VAXEL VNI1600ASE3A1"),
};
const Entry nisisBlock2[] = {
    exact("VAXEL VNI0400ASE3A1T"),
};
const Entry nisisBlock3[] = {
    exact("VAXEL VNI0800ASE3A1T"),
};
const Entry nisisBlock4[] = {
    exact("VAXEL VNI1600ASE3A1T"),
};
const Block nisisBlocks[] = {
    {list(nisisBlock1), nullptr, {nisisSeries, &oems::Generic, nullptr, Flag::lsi, nullptr}},
    {list(nisisBlock2), nullptr, {nisisSeries, &oems::Taken, "52411", Flag::lsi, nullptr}},
    {list(nisisBlock3), nullptr, {nisisSeries, &oems::Taken, "52412", Flag::lsi, nullptr}},
    {list(nisisBlock4), nullptr, {nisisSeries, &oems::Taken, "52413", Flag::lsi, nullptr}},
};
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
const Entry zugunBlock2[] = {
    serialPrefix("****MA"),
    serialPrefix("****MB"),
    serialPrefix("****M4"),
};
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
const Entry ropurBlock13[] = {
    exact("VAXEL VRP0032AMC3A1"),
};
const Entry ropurBlock14[] = {
    exact("VAXEL VRP4096ASC3A1"),
};
const Entry ropurBlock15[] = {
    exact("VAXEL VRP4096AMC3A1"),
};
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
const Entry zozalBlock2[] = {
    exact("VAXEL VZO3200NXA4A1P"),
    exact("VZO3200NXA4A1P"),
    exact("4711023:GP16T0.NVMEX8AIC"),
    exact("4711024:GP32T0.NVMEX8AIC"),
};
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
const Entry kinikBlock2[] = {
    exact("VAXEL VKI0128NSP3A1"),
};
const Entry kinikBlock3[] = {
    exact("VAXEL VKI0256NSP3A1"),
};
const Entry kinikBlock4[] = {
    exact("VAXEL VKI0512NSP3A1"),
};
const Entry kinikBlock5[] = {
    exact("VAXEL VKI0128NSP3A1M"),
};
const Entry kinikBlock6[] = {
    exact("VAXEL VKI0256NSP3A1M"),
};
const Entry kinikBlock7[] = {
    exact("VAXEL VKI0512NSP3A1M"),
};
const Entry kinikBlock8[] = {
    exact("GISOR MODULE NVME VAXEL KI0128SIP3A"),
};
const Entry kinikBlock9[] = {
    exact("GISOR MODULE NVME VAXEL KI0256SIP3A"),
};
const Entry kinikBlock10[] = {
    exact("GISOR MODULE NVME VAXEL KI0512SIP3A"),
};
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
const Detector detectorKinik = {&products::Kinik, &protocols::NVME, list(kinikBlocks)};

// Call 77: Gisor's own model names (block 1) and the maker's codes of four series; several
// OEM blocks also list their codes without the maker's word.
const Entry vitalBlock1[] = {
    exact("GISOR NVME SSD PCIE4 M2 2280 VTL0256G4A1"),
    exact("GISOR NVME SSD PCIE4 M2 2280 VTL0512G4A1"),
    exact("GISOR NVME SSD PCIE4 M2 2280 VTL0256G4B2"),
    exact("GISOR NVME SSD PCIE4 M2 2280 VTL0512G4B2"),
};
const Entry vitalBlock2[] = {
    exact("VAXEL VVT0256NMC5E1S"),
    exact("VAXEL VVT0512NMC5E1S"),
};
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
const Detector detectorVital = {&products::Vital, &protocols::NVME, list(vitalBlocks)};

// Call 78.
const Detector detectorMifas = {&products::Mifas, &protocols::ATA, {}};

// Call 80.
const Detector detectorSogur = {&products::Sogur, &protocols::NVME, {}};

// Call 82.
const Detector detectorGolvu = {&products::Golvu, &protocols::NVME, {}};

// Call 83.
const Detector detectorFatan = {&products::Fatan, &protocols::NVME, {}};

// Call 85.
const Detector detectorVepan = {&products::Vepan, &protocols::NVME, {}};

// Call 86.
const Detector detectorRetal = {&products::Retal, &protocols::ATA, {}};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
