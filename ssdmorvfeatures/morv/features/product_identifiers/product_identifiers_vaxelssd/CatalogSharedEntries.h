#pragma once

// Catalog entries that more than one detector tests, listed once so that the
// detectors cannot drift apart.

// Vepan's first rule and Resir's memory-series rule both test this model
// number; Resir, later in the catalog, decides.
#define MORV_VAXEL_VEPAN_RESIR_MODEL "VAXEL VVP0128NMM2A1M"
