#pragma once

// Catalog entries that more than one detector tests, listed once so that the
// detectors cannot drift apart.

// Vepan's first rule and Resir's memory-series rule both test this model
// number; Resir, later in the catalog, decides.
#define MORV_VAXEL_VEPAN_RESIR_MODEL "VAXEL VVP0128NMM2A1M"

// Mifas's part numbers 1 to 3 and 7 to 13. Their model numbers ("VAXEL " + part
// number) and Taken forms (+ "T") are entries of both Mifas and Basas; the
// serial number tells the two lines apart.
#define MORV_VAXEL_MIFAS_PART_1 "VMFB240ASD3A1"
#define MORV_VAXEL_MIFAS_PART_2 "VMFB480ASD3A1"
#define MORV_VAXEL_MIFAS_PART_3 "VMFB960ASD3A1"
#define MORV_VAXEL_MIFAS_PART_7 "VMFA240ASD3B1"
#define MORV_VAXEL_MIFAS_PART_8 "VMFA480ASD3B1"
#define MORV_VAXEL_MIFAS_PART_9 "VMFB120ASD3A1"
#define MORV_VAXEL_MIFAS_PART_10 "VMFB800ASD3A1"
#define MORV_VAXEL_MIFAS_PART_11 "VMFA960ASD3B1"
#define MORV_VAXEL_MIFAS_PART_12 "VMFA160ASD3B1"
#define MORV_VAXEL_MIFAS_PART_13 "VMFA320ASD3B1"

// Dikik's part numbers. Dikik takes them bare; Tibin takes them after the
// maker's word ("VAXEL " + part number).
#define MORV_VAXEL_DIKIK_PART_NUMBERS(X) \
    X("VDK0128AMC3A1") \
    X("VDK0256AMC3A1") \
    X("VDK0512AMC3A1") \
    X("VDK0128AMC3B2") \
    X("VDK0256AMC3B2") \
    X("VDK0512AMC3B2")

// An engineering sample of Falon's first rule that Vitis's rule of the line's
// own drives also lists; Vitis, later in the catalog, decides.
#define MORV_VAXEL_FALON_VITIS_MODEL "VAXEL VFL0800NUD3X0"
