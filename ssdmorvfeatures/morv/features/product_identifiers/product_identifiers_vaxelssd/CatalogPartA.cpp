// Catalog part A: the data of its detectors. Each detector lists its match
// blocks in test order; a block lists its entries in test order and the record
// it writes.
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

// Call 1.
const Detector detectorKidas = {&products::Kidas, &protocols::SCSI, {}};

// Call 2.
const Detector detectorMopol = {&products::Mopol, &protocols::ATA, {}};

// Call 3.
const Detector detectorZosor = {&products::Zosor, &protocols::ATA, {}};

// Call 4.
const Detector detectorVamel = {&products::Vamel, &protocols::NVME, {}};

// Call 5.
const Detector detectorKunek = {&products::Kunek, &protocols::ATA, {}};

// Call 6.
const Detector detectorDeval = {&products::Deval, &protocols::UART, {}};

// Call 7.
const Detector detectorGuzul = {&products::Guzul, &protocols::ATA, {}};

// Call 8.
const Detector detectorPutel = {&products::Putel, &protocols::ATA, {}};

// Call 9.
const Detector detectorTodek = {&products::Todek, &protocols::ATA, {}};

// Call 10.
const Detector detectorTazeb = {&products::Tazeb, &protocols::NVME, {}};

// Call 11.
const Detector detectorLudos = {&products::Ludos, &protocols::ATA, {}};

// Call 12.
const Detector detectorBukar = {&products::Bukar, &protocols::NVME, {}};

// Call 13.
const Detector detectorVones = {&products::Vones, &protocols::NVME, {}};

// Call 14.
const Detector detectorNuvin = {&products::Nuvin, &protocols::ATA, {}};

// Call 15.
const Detector detectorButon = {&products::Buton, &protocols::UART, {}};

// Call 16.
const Detector detectorBifor = {&products::Bifor, &protocols::ATA, {}};

// Call 17.
const Detector detectorZupen = {&products::Zupen, &protocols::NVME, {}};

// Call 18.
const Detector detectorGakuk = {&products::Gakuk, &protocols::NVME, {}};

// Call 19.
const Detector detectorMutes = {&products::Mutes, &protocols::NVME, {}};

// Call 20.
const Detector detectorRunus = {&products::Runus, &protocols::NVME, {}};

// Call 21.
const Detector detectorVomus = {&products::Vomus, &protocols::NVME, {}};

// Call 22.
const Detector detectorTamos = {&products::Tamos, &protocols::NVME, {}};

// Call 23.
const Detector detectorMupus = {&products::Mupus, &protocols::ATA, {}};

// Call 24.
const Detector detectorForel = {&products::Forel, &protocols::ATA, {}};

// Call 44.
const Detector detectorLobos = {&products::Lobos, &protocols::ATA, {}};

// Call 50.
const Detector detectorKutuk = {&products::Kutuk, &protocols::ATA, {}};

// Call 56.
const Detector detectorSison = {&products::Sison, &protocols::NVME, {}};

// Call 57.
const Detector detectorMinos = {&products::Minos, &protocols::NVME, {}};

// Call 73.
const Detector detectorBilek = {&products::Bilek, &protocols::NVME, {}};

// Call 74.
const Detector detectorNobun = {&products::Nobun, &protocols::ATA, {}};

// Call 79.
const Detector detectorDikik = {&products::Dikik, &protocols::ATA, {}};

// Call 81.
const Detector detectorMuvus = {&products::Muvus, &protocols::ATA, {}};

// Call 84.
const Detector detectorKokuk = {&products::Kokuk, &protocols::NVME, {}};

// Call 91.
const Detector detectorSovik = {&products::Sovik, &protocols::ATA, {}};

// Call 95.
const Detector detectorZikin = {&products::Zikin, &protocols::ATA, {}};

// Call 101.
const Detector detectorLimuk = {&products::Limuk, &protocols::SCSI, {}};

// Call 109.
const Detector detectorNobis = {&products::Nobis, &protocols::ATA, {}};

// Call 111.
const Detector detectorTazir = {&products::Tazir, &protocols::ATA, {}};

// Call 117.
const Detector detectorLorok = {&products::Lorok, &protocols::NVME, {}};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
