// Catalog part B: the data of its detectors. Each detector lists its match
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

// Call 25.
const Detector detectorZomal = {&products::Zomal, &protocols::ATA, {}};

// Call 26.
const Detector detectorSegos = {&products::Segos, &protocols::NVME, {}};

// Call 27.
const Detector detectorMukik = {&products::Mukik, &protocols::ATA, {}};

// Call 28.
const Detector detectorMesin = {&products::Mesin, &protocols::ATA, {}};

// Call 29.
const Detector detectorFalon = {&products::Falon, &protocols::NVME, {}};

// Call 30.
const Detector detectorBulal = {&products::Bulal, &protocols::ATA, {}};

// Call 31.
const Detector detectorDopin = {&products::Dopin, &protocols::NVME, {}};

// Call 32.
const Detector detectorLaror = {&products::Laror, &protocols::ATA, {}};

// Call 33.
const Detector detectorDolis = {&products::Dolis, &protocols::NVME, {}};

// Call 34.
const Detector detectorFotek = {&products::Fotek, &protocols::ATA, {}};

// Call 35.
const Detector detectorFutes = {&products::Futes, &protocols::NVME, {}};

// Call 36.
const Detector detectorTugul = {&products::Tugul, &protocols::ATA, {}};

// Call 37.
const Detector detectorRaful = {&products::Raful, &protocols::NVME, {}};

// Call 38.
const Detector detectorDudul = {&products::Dudul, &protocols::ATA, {}};

// Call 39.
const Detector detectorFiven = {&products::Fiven, &protocols::ATA, {}};

// Call 40.
const Detector detectorVoves = {&products::Voves, &protocols::ATA, {}};

// Call 41.
const Detector detectorVebak = {&products::Vebak, &protocols::SCSI, {}};

// Call 42.
const Detector detectorVivok = {&products::Vivok, &protocols::NVME, {}};

// Call 43.
const Detector detectorLetus = {&products::Letus, &protocols::ATA, {}};

// Call 45.
const Detector detectorVupin = {&products::Vupin, &protocols::NVME, {}};

// Call 46.
const Detector detectorZemra = {&products::Zemra, &protocols::NVME, {}};

// Call 47.
const Detector detectorFodir = {&products::Fodir, &protocols::ATA, {}};

// Call 48.
const Detector detectorBifon = {&products::Bifon, &protocols::ATA, {}};

// Call 49.
const Detector detectorPakwe = {&products::Pakwe, &protocols::ATA, {}};

// Call 51.
const Detector detectorPikin = {&products::Pikin, &protocols::ATA, {}};

// Call 52.
const Detector detectorNakol = {&products::Nakol, &protocols::ATA, {}};

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
