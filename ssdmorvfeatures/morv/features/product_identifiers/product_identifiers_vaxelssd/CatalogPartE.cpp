// Catalog part E: the data of its detectors. Each detector lists its match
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

// Call 87.
const Detector detectorZosos = {&products::Zosos, &protocols::NVME, {}};

// Call 88.
const Detector detectorBofan = {&products::Bofan, &protocols::ATA, {}};

// Call 89.
const Detector detectorNevun = {&products::Nevun, &protocols::ATA, {}};

// Call 90.
const Detector detectorVozik = {&products::Vozik, &protocols::ATA, {}};

// Call 92.
const Detector detectorDapul = {&products::Dapul, &protocols::ATA, {}};

// Call 93.
const Detector detectorZunen = {&products::Zunen, &protocols::NVME, {}};

// Call 94.
const Detector detectorDatur = {&products::Datur, &protocols::ATA, {}};

// Call 96.
const Detector detectorFenin = {&products::Fenin, &protocols::NVME, {}};

// Call 97.
const Detector detectorValus = {&products::Valus, &protocols::SCSI, {}};

// Call 98.
const Detector detectorFazos = {&products::Fazos, &protocols::ATA, {}};

// Call 99.
const Detector detectorGoval = {&products::Goval, &protocols::ATA, {}};

// Call 100.
const Detector detectorBasas = {&products::Basas, &protocols::ATA, {}};

// Call 102.
const Detector detectorZezen = {&products::Zezen, &protocols::NVME, {}};

// Call 103.
const Detector detectorResir = {&products::Resir, &protocols::NVME, {}};

// Call 104.
const Detector detectorMeges = {&products::Meges, &protocols::NVME, {}};

// Call 105.
const Detector detectorZonun = {&products::Zonun, &protocols::NVME, {}};

// Call 106.
const Detector detectorLemal = {&products::Lemal, &protocols::NVME, {}};

// Call 107.
const Detector detectorDaran = {&products::Daran, &protocols::NVME, {}};

// Call 108.
const Detector detectorPitun = {&products::Pitun, &protocols::ATA, {}};

// Call 110.
const Detector detectorViban = {&products::Viban, &protocols::NVME, {}};

// Call 112.
const Detector detectorZikok = {&products::Zikok, &protocols::NVME, {}};

// Call 113.
const Detector detectorVitis = {&products::Vitis, &protocols::NVME, {}};

// Call 114.
const Detector detectorVogak = {&products::Vogak, &protocols::NVME, {}};

// Call 115.
const Detector detectorZibuk = {&products::Zibuk, &protocols::NVME, {}};

// Call 116.
const Detector detectorPosos = {&products::Posos, &protocols::ATA, {}};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
