// Catalog part C: the data of its detectors. Each detector lists its match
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

// Call 53.
const Detector detectorSikur = {&products::Sikur, &protocols::ATA, {}};

// Call 54.
const Detector detectorKodas = {&products::Kodas, &protocols::ATA, {}};

// Call 55.
const Detector detectorTogok = {&products::Togok, &protocols::ATA, {}};

// Call 58.
const Detector detectorRolok = {&products::Rolok, &protocols::ATA, {}};

// Call 59.
const Detector detectorTibin = {&products::Tibin, &protocols::ATA, {}};

// Call 60.
const Detector detectorFunir = {&products::Funir, &protocols::ATA, {}};

// Call 61.
const Detector detectorVuxol = {&products::Vuxol, &protocols::ATA, {}};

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
