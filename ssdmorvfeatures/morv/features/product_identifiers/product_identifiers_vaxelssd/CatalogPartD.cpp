// Catalog part D: the data of its detectors. Each detector lists its match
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

// Call 68.
const Detector detectorZegul = {&products::Zegul, &protocols::ATA, {}};

// Call 69.
const Detector detectorNisis = {&products::Nisis, &protocols::ATA, {}};

// Call 70.
const Detector detectorPikor = {&products::Pikor, &protocols::UART, {}};

// Call 71.
const Detector detectorZugun = {&products::Zugun, &protocols::SCSI, {}};

// Call 72.
const Detector detectorRopur = {&products::Ropur, &protocols::ATA, {}};

// Call 75.
const Detector detectorZozal = {&products::Zozal, &protocols::NVME, {}};

// Call 76.
const Detector detectorKinik = {&products::Kinik, &protocols::NVME, {}};

// Call 77.
const Detector detectorVital = {&products::Vital, &protocols::NVME, {}};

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
