/*
 * Feeds model and serial strings to the catalog's full detection order and compares the resulting
 * nine-field record with an expected one. Expectations come from three sources: a table written
 * out by hand, the detector's own block data, and relations between blocks such as "equal but for
 * the OEM". Where a blank device will do, catalogRecord runs the whole path from strings to
 * record. Tests about properties that a block must leave alone build the device themselves, preset
 * a value, call detectFromCatalog and read the value back. Fields are addressed by position: 1
 * product, 2 family, 3 OEM, 4 ConfigID, 5 LSI, 7 protocol, 8 form factor.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogRecords.h"

// The data of the first lines (calls 1 to 24) and of the small lines among
// later calls, run through the whole catalog, so that a string
// that another block or a later detector would take shows up here.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_first_and_small_lines_test {

namespace attributes = core::attributes;
using catalog::Block;
using catalog::Detector;
using catalog::Entry;
using catalog::TestKind;

using namespace catalog_records;

// Calls of the catalog whose data this file tests.
const std::set<int> firstAndSmallLinePositions = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  13,  14,  15,  16,  17,  18,  19, 20,
                                      21, 22, 23, 24, 44, 50, 56, 57, 73, 74, 79, 81, 84, 91, 95, 101, 109, 111, 117};

// One entry of each block, with the record written out as the product lines
// describe it (a prefix is followed by "-X1", a serial prefix by "123456").
struct Representative {
    // Null for a line that is recognised by its serial number; it is turned into an empty string
    // before use.
    const char* model;
    const char* serial;
    const char* product;
    const char* family;
    // Null means that the block writes no OEM, which is different from writing "Generic".
    const char* oem;
    const char* configId;
    // False is expected as an absent property, not as the text "False".
    bool lsi;
    // Must not be null: unlike the OEM, ConfigID and form factor it goes into the expected record
    // without a check.
    const char* protocol;
    const char* formFactor;
};

// Many rows differ in one trailing character, and that character decides the record: "VAXEL
// VMP0100ASE2A1" is Generic, while the same string with L, T or G behind it belongs to Liros,
// Taken or Gisor. A test that took the shorter string as a prefix would report the wrong OEM. The
// capacity digits matter in the same way: VMP0100 belongs to the E310 series and VMP0240 to E320.
const Representative representatives[] = {
        {"JVK0400SE3M2A1-X1", nullptr, "Kidas", "Vaxel SSD", "Generic", nullptr, false, "SCSI", nullptr},
        {"VAXEL KADRIS SHOALS QUAL", nullptr, "Kidas", "Vaxel SSD", nullptr, nullptr, false, "SCSI", nullptr},
        {"VAXEL VMP0100ASE2A1", nullptr, "Mopol", "Vaxel SSD E310 Series", "Generic", nullptr, false, "ATA", nullptr},
        {"VAXEL VMP0100ASE2A1L", nullptr, "Mopol", "Vaxel SSD E310 Series", "Liros", nullptr, false, "ATA", nullptr},
        {"VAXEL VMP0100ASE2A1T", nullptr, "Mopol", "Vaxel SSD E310 Series", "Taken", nullptr, false, "ATA", nullptr},
        {"VAXEL VMP0800ASE2A1G", nullptr, "Mopol", "Vaxel SSD E310 Series", "Gisor", nullptr, false, "ATA", nullptr},
        {"VAXEL VMP0240ASE2A1", nullptr, "Mopol", "Vaxel SSD E320 Series", "Generic", nullptr, false, "ATA", nullptr},
        {"VAXEL VMP0240ASE2A1L", nullptr, "Mopol", "Vaxel SSD E320 Series", "Liros", nullptr, false, "ATA", nullptr},
        {"VAXEL VMP0240ASE2B2T", nullptr, "Mopol", "Vaxel SSD E320 Series", "Taken", nullptr, false, "ATA", nullptr},
        {"VAXEL VMP0480ASE2A1G", nullptr, "Mopol", "Vaxel SSD E320 Series", "Gisor", nullptr, false, "ATA", nullptr},
        {"ORVAK_OV2260", nullptr, "Zosor", "Vaxel SSD", "Generic", nullptr, false, "ATA", nullptr},
        {"VAXEL TORVAL CREEK SUMMITS", nullptr, "Vamel", "Vaxel SSD", "Generic", nullptr, false, "NVME", nullptr},
        {"VAXEL VKN0400ASE1A1", nullptr, "Kunek", "Vaxel SSD", "Generic", "40213", true, "ATA", nullptr},
        {"VAXEL VKN0800ASE1A1", nullptr, "Kunek", "Vaxel SSD", "Generic", "40217", true, "ATA", nullptr},
        {"VAXEL VKN0400ASE1A1G U2 15MM 0400GB", nullptr, "Kunek", "Vaxel SSD", "Gisor", "40213", true, "ATA", nullptr},
        {"VAXEL VKN0800ASE1A1G U2 15MM 0800GB", nullptr, "Kunek", "Vaxel SSD", "Gisor", "40217", true, "ATA", nullptr},
        {"VAXEL TAVIRO HOLLOWS ENG", nullptr, "Deval", "Vaxel SSD", nullptr, nullptr, false, "UART", nullptr},
        {"VAXEL TORNIKA ROM BUILD 02", nullptr, "Deval", "Vaxel SSD", "Generic", nullptr, false, "UART", nullptr},
        {"VAXEL VGZ0200ASE2A1", nullptr, "Guzul", "Vaxel SSD G220 Series", "Generic", nullptr, true, "ATA", nullptr},
        {"VAXEL VPT0100ASE2A1", nullptr, "Putel", "Vaxel SSD R330 Series", "Generic", nullptr, true, "ATA", nullptr},
        {"VAXEL VPT0100ASE2A1L", nullptr, "Putel", "Vaxel SSD R330 Series", "Liros", nullptr, true, "ATA", nullptr},
        {"VAXEL VPT0100ASE2A1T", nullptr, "Putel", "Vaxel SSD R330 Series", "Taken", nullptr, true, "ATA", nullptr},
        {"VAXEL VTD0240ASD1A1", nullptr, "Todek", "Vaxel SSD A340 Series", "Generic", nullptr, false, "ATA", nullptr},
        {"VAXEL VTD0480ASD1A1L", nullptr, "Todek", "Vaxel SSD A340 Series", "Liros", nullptr, false, "ATA", nullptr},
        {"VAXEL VTZ0800NUD3A1", nullptr, "Tazeb", "Vaxel SSD P810 Series", "Generic", nullptr, false, "NVME", nullptr},
        {"VAXEL VTZ0800NUD3A1L", nullptr, "Tazeb", "Vaxel SSD P810 Series", "Liros", nullptr, false, "NVME", nullptr},
        {"VAXEL VTZ7680NUD3A1T", nullptr, "Tazeb", "Vaxel SSD P810 Series", "Taken", nullptr, false, "NVME", nullptr},
        {"VAXEL VTZ1920NUD3B2K", nullptr, "Tazeb", "Vaxel SSD P810 Series", "Kutis", nullptr, false, "NVME", nullptr},
        {"VAXEL VTZ7680NUD3C3N", nullptr, "Tazeb", "Vaxel SSD P810 Series", "Namul", nullptr, false, "NVME", nullptr},
        {"ORVAK SATA-DISK 01", nullptr, "Ludos", "Vaxel SSD", "Generic", nullptr, false, "ATA", nullptr},
        {"VAXEL BUKETA STONE PASS RC2", nullptr, "Bukar", "Vaxel SSD", nullptr, nullptr, false, "NVME", nullptr},
        {"VAXEL BUKETA STONE PASS", nullptr, "Bukar", "Vaxel SSD", "Generic", nullptr, false, "NVME", nullptr},
        {"VAXEL KALVEN HOLLOW PEAK", nullptr, "Vones", "Vaxel SSD", "Generic", nullptr, false, "NVME", nullptr},
        {"VAXEL VNV0200ASE3A1T", nullptr, "Nuvin", "Vaxel SSD S350 Series", "Taken", nullptr, true, "ATA", nullptr},
        {"VAXEL VNV0400ASE3B2T", nullptr, "Nuvin", "Vaxel SSD S350 Series", "Taken", "27581", true, "ATA", nullptr},
        {"VAXEL VNV1600ASE3B2T", nullptr, "Nuvin", "Vaxel SSD S350 Series", "Taken", "27594", true, "ATA", nullptr},
        {"VAXEL VNV0200ASE3A1S", nullptr, "Nuvin", "Vaxel SSD S350 Series", "Sazir", nullptr, true, "ATA", nullptr},
        {"VAXEL VNV0200ASE3A1", nullptr, "Nuvin", "Vaxel SSD S350 Series", "Generic", nullptr, true, "ATA", nullptr},
        {"VAXEL VNV0200ASE3A1L", nullptr, "Nuvin", "Vaxel SSD S350 Series", "Liros", nullptr, true, "ATA", nullptr},
        {"VAXEL VNV0200ASE3A1G", nullptr, "Nuvin", "Vaxel SSD S350 Series", "Gisor", nullptr, true, "ATA", nullptr},
        {"VAXEL VNV1600ASE3A1E", nullptr, "Nuvin", "Vaxel SSD S350 Series", "Neser", nullptr, true, "ATA", nullptr},
        {"VAXEL BUTERA COVE EVT", nullptr, "Buton", "Vaxel SSD", nullptr, nullptr, false, "UART", nullptr},
        {"VAXEL BUTERA COVE 2280", nullptr, "Buton", "Vaxel SSD", "Generic", nullptr, false, "UART", "_2280"},
        {"VAXEL VBF0480ASD3A1", nullptr, "Bifor", "Vaxel SSD B540 Series", "Generic", nullptr, false, "ATA", nullptr},
        {"VAXEL VZP0800NUD4A1", nullptr, "Zupen", "Vaxel SSD DP820 Series", "Generic", nullptr, false, "NVME", nullptr},
        {"S59680-P676W", nullptr, "Zupen", "Vaxel SSD DP820 Series", "Tumal", nullptr, false, "NVME", nullptr},
        {"VAXEL VZP0800NUD4B2", nullptr, "Zupen", "Vaxel SSD DP820 Series", "Namul", nullptr, false, "NVME", nullptr},
        {"VAXEL VGK1600NUD4A1", nullptr, "Gakuk", "Vaxel SSD DP830 Series", "Generic", nullptr, false, "NVME", nullptr},
        {"0VF0099Z8N6NVME4", nullptr, "Gakuk", "Vaxel SSD DP830 Series", "Liros", nullptr, false, "NVME", nullptr},
        {"MM29655526VAXELVGK3840NUD4A1WCDLSB4HVP6R", nullptr, "Gakuk", "Vaxel SSD DP830 Series", "Mimol", nullptr, false, "NVME", nullptr},
        {"VGK3840NUD4A1S", nullptr, "Gakuk", "Vaxel SSD DP830 Series", "Sazir", nullptr, false, "NVME", nullptr},
        {"VAXEL VGK1600NUD4A1N", nullptr, "Gakuk", "Vaxel SSD DP830 Series", "Namul", nullptr, false, "NVME", nullptr},
        {"VAXEL VMU0256NMC3A1", nullptr, "Mutes", "Vaxel SSD C640 Series", "Generic", "M3C7_256", false, "NVME", "M_2"},
        {"VAXEL VMU0512NMC3A1", nullptr, "Mutes", "Vaxel SSD C640 Series", "Generic", "M3C7_512", false, "NVME", "M_2"},
        {"VAXEL VMU1024NMC3A1", nullptr, "Mutes", "Vaxel SSD C640 Series", "Generic", "M3C7_1024", false, "NVME", "M_2"},
        {"VAXEL VMU2048NMC3A1", nullptr, "Mutes", "Vaxel SSD C640 Series", "Generic", "M3C7_2048", false, "NVME", "M_2"},
        {"VAXEL VMU0128NMC3A1", nullptr, "Mutes", "Vaxel SSD C640 Series", "Generic", "M3C7_128", false, "NVME", "M_2"},
        {"VAXEL VMU4096NMC3A1", nullptr, "Mutes", "Vaxel SSD C640 Series", "Generic", "M3C7_4096", false, "NVME", "M_2"},
        {"VAXEL VMU0512NMC3B1T", nullptr, "Mutes", "Vaxel SSD C640 Series", "Taken", "M3T2_512", false, "NVME", "M_2"},
        {"VAXEL VMU1024NMC3B1T", nullptr, "Mutes", "Vaxel SSD C640 Series", "Taken", "M3T2_1024", false, "NVME", "M_2"},
        {"VAXEL VMU2048NMC3B1T", nullptr, "Mutes", "Vaxel SSD C640 Series", "Taken", "M3T2_2048", false, "NVME", "M_2"},
        {"VAXEL VMU4096NMC3B1T", nullptr, "Mutes", "Vaxel SSD C640 Series", "Taken", "M3T2_4096", false, "NVME", "M_2"},
        {"VAXEL ORSELLAN STONE CANYONS", nullptr, "Runus", "Vaxel SSD", nullptr, nullptr, false, "NVME", nullptr},
        {"VAXEL VVO1600NUD3A1", nullptr, "Vomus", "Vaxel SSD DP710 Series", "Generic", nullptr, false, "NVME", nullptr},
        {"VAXEL VVO1600NUD3A1N", nullptr, "Vomus", "Vaxel SSD DP710 Series", "Namul", nullptr, false, "NVME", nullptr},
        {"VAXEL VVO1600NUD3B1", nullptr, "Vomus", "Vaxel SSD DP720 Series", "Generic", nullptr, false, "NVME", nullptr},
        {"VAXEL VVO1600NUD3B1N", nullptr, "Vomus", "Vaxel SSD DP720 Series", "Namul", nullptr, false, "NVME", nullptr},
        {"VAXEL VVO1920NUD3B1", nullptr, "Vomus", "Vaxel SSD DP730 Series", "Generic", nullptr, false, "NVME", nullptr},
        {"VAXEL VVO1920NUD3B1N", nullptr, "Vomus", "Vaxel SSD DP730 Series", "Namul", nullptr, false, "NVME", nullptr},
        {"VAXEL VTA0512NMC4A1", nullptr, "Tamos", "Vaxel SSD DF F5310 Series", "Generic", nullptr, false, "NVME", nullptr},
        {"VAXEL VTA1024NMC4A1K", nullptr, "Tamos", "Vaxel SSD DF F5310 Series", "Kutis", nullptr, false, "NVME", nullptr},
        {"VAXEL VTA0512NMC4B1", nullptr, "Tamos", "Vaxel SSD DF F5330 Series", "Generic", nullptr, false, "NVME", nullptr},
        {"VAXEL VTA1024NMC4B1K", nullptr, "Tamos", "Vaxel SSD DF F5330 Series", "Kutis", nullptr, false, "NVME", nullptr},
        {"VAXEL VMS0128ASC2A1", nullptr, "Mupus", "Vaxel SSD C650 Series", "Generic", "S2A5_128", false, "ATA", "_2_5"},
        {"VAXEL VMS0256ASC2A1", nullptr, "Mupus", "Vaxel SSD C650 Series", "Generic", "S2A5_256", false, "ATA", "_2_5"},
        {"VAXEL VMS0512ASC2A1", nullptr, "Mupus", "Vaxel SSD C650 Series", "Generic", "S2A5_512", false, "ATA", "_2_5"},
        {"VAXEL VMS0128AMC2A1", nullptr, "Mupus", "Vaxel SSD C650 Series", "Generic", "S2M2_128", false, "ATA", "M_2"},
        {"VAXEL VMS0256AMC2A1", nullptr, "Mupus", "Vaxel SSD C650 Series", "Generic", "S2M2_256", false, "ATA", "M_2"},
        {"VAXEL VMS0512AMC2A1", nullptr, "Mupus", "Vaxel SSD C650 Series", "Generic", "S2M2_512", false, "ATA", "M_2"},
        {"VAXEL VFR0240ASD3A1", nullptr, "Forel", "Vaxel SSD S560 Series", "Generic", nullptr, false, "ATA", nullptr},
        {"VAXEL VFR0240ASD3A1L", nullptr, "Forel", "Vaxel SSD S560 Series", "Liros", nullptr, false, "ATA", nullptr},
        {"VAXEL VFR1920ASD3B2T", nullptr, "Forel", "Vaxel SSD S560 Series", "Taken", nullptr, false, "ATA", nullptr},
        {"VAXEL VFR0240ASD3A1U", nullptr, "Forel", "Vaxel SSD S560 Series", "Ninul", nullptr, false, "ATA", nullptr},
        {"VAXEL VFR0240ASD3D1G", nullptr, "Forel", "Vaxel SSD S560 Series", "Gisor", nullptr, false, "ATA", nullptr},
        {"VAXEL VLB0256AMC2A1", nullptr, "Lobos", "Vaxel SSD L120 Series", "Generic", nullptr, false, "ATA", nullptr},
        {"VAXEL VKT0960ASD4A1W", nullptr, "Kutuk", "Vaxel SSD K640 Series", "Generic", nullptr, false, "ATA", nullptr},
        {"ORVAK{N4}", nullptr, "Sison", "Vaxel SSD", "Generic", nullptr, false, "NVME", nullptr},
        {"VAXEL VELDRA BASIN RIDGES", nullptr, "Minos", "Vaxel SSD", nullptr, nullptr, false, "NVME", nullptr},
        {"VAXEL VBL0800NUD3A1", nullptr, "Bilek", "Vaxel SSD DP740 Series", "Generic", nullptr, false, "NVME", nullptr},
        {"VAXEL VBL3200NUD3A1", nullptr, "Bilek", "Vaxel SSD DP760 Series", "Generic", nullptr, false, "NVME", nullptr},
        {"VAXEL VNB0128ASC1A1", nullptr, "Nobun", "Vaxel SSD N130 Series", "Generic", nullptr, false, "ATA", nullptr},
        {"VDK0128AMC3A1", nullptr, "Dikik", "Vaxel SSD", "Generic", nullptr, false, "ATA", "M_2"},
        {"VAXEL VMV0400ASE2A1", nullptr, "Muvus", "Vaxel SSD M230 Series", "Generic", nullptr, false, "ATA", nullptr},
        {"VAXEL DRAVELA ARCH HIGHLANDS", nullptr, "Kokuk", "Vaxel SSD", "Generic", nullptr, false, "NVME", "U_2_15mm"},
        {"VAXEL VSV0960ASD3A1", nullptr, "Sovik", "Vaxel SSD T550 Series", "Generic", nullptr, false, "ATA", nullptr},
        {"VAXEL ZIRKAVEN", nullptr, "Zikin", "Vaxel SSD", "Generic", nullptr, false, "ATA", nullptr},
        {nullptr, "0Q123456", "Limuk", "Vaxel SSD", nullptr, nullptr, false, "SCSI", nullptr},
        {"VAXEL VNS0064ASC1A1-X1", nullptr, "Nobis", "Vaxel SSD H150 Series", "Generic", nullptr, false, "ATA", nullptr},
        {"VAXEL TAZRIMOUNTAIN", nullptr, "Tazir", "Vaxel SSD T550 Series", "Generic", nullptr, false, "ATA", nullptr},
        {"VAXEL LORIAN MESA", nullptr, "Lorok", "Vaxel SSD P880 Series", "Generic", nullptr, false, "NVME", nullptr},
};

TEST(CatalogFirstAndSmallLinesTest, OneEntryOfEachBlockGivesTheBlocksRecord) {
    // Guards against a row lost in editing; a new block needs a new row and a new count.
    EXPECT_EQ(100u, sizeof(representatives) / sizeof(representatives[0]));
    for (const Representative& r : representatives) {
        // A std::string must not be built from a null pointer, so an unused identity string
        // becomes empty.
        const std::string model = r.model ? r.model : "";
        const std::string serial = r.serial ? r.serial : "";
        // The order has to be that of record(). The first field is the Vaxel flag, and the seventh
        // is expected to be absent for each row of the table.
        const std::vector<std::string> expected = {"True",
                                                   r.product,
                                                   r.family,
                                                   r.oem ? r.oem : absent,
                                                   r.configId ? r.configId : absent,
                                                   r.lsi ? "True" : absent,
                                                   absent,
                                                   r.protocol,
                                                   r.formFactor ? r.formFactor : absent};
        EXPECT_EQ(expected, catalogRecord(model, serial)) << model << serial;
        // The second pass uses lower-case strings and must give the same record, so matching
        // ignores case. It builds the device here because the model number is inspected
        // afterwards.
        core::Device device = deviceWith(lower(model), lower(serial));
        ProductIdentifier::detectFromCatalog(device);
        EXPECT_EQ(expected, record(device)) << lower(model) << lower(serial);
        if (!model.empty()) {
            // Detection may compare in another case, but the model number stored on the device has
            // to keep the spelling it came with.
            EXPECT_EQ(lower(model), text(device, "ModelNumber"));
        }
    }
}

TEST(CatalogFirstAndSmallLinesTest, EveryEntryIsReachedThroughTheWholeCatalog) {
    size_t detectors = 0;
    size_t entries = 0;
    for (const auto& call : ProductIdentifier::catalogOrder()) {
        // Positions outside the set belong to other lines and are skipped, so the two totals at
        // the end cover the chosen calls alone.
        if (!firstAndSmallLinePositions.count(call.position)) {
            continue;
        }
        ++detectors;
        for (const Block& block : call.detector->blocks) {
            for (const Entry& entry : block.entries) {
                ++entries;
                // Turns an entry into a model and serial pair that it should match; an entry may
                // test either of the two, so both are passed on.
                const auto identity = identityFor(entry);
                // The expected side is built from the block in isolation, the actual side from a
                // run through all detectors. They differ as soon as another block takes the string
                // or a later detector overwrites a field.
                EXPECT_EQ(blockRecord(*call.detector, block), catalogRecord(identity.first, identity.second))
                    << call.name << " " << entry.text;
            }
        }
    }
    // The set holds positions 1 to 24 and 15 later ones, 24 + 15 = 39. A position that the catalog
    // does not have would be passed over silently without this check.
    EXPECT_EQ(39u, detectors);
    // 115 + 123 + 357 = 595 entries. The total also proves that the nested loops did run over
    // data.
    EXPECT_EQ(115u + 123u + 357u, entries);
}

// Small lines: one list each.

TEST(CatalogFirstAndSmallLinesTest, DikikTakesOnlyTheBarePartNumber) {
    // The bare form, such as "VDK0128AMC3A1", is the whole model string.
    for (const Entry& entry : blockOf(catalog::detectorDikik, 0).entries) {
        EXPECT_EQ(std::vector<std::string>({"True", "Dikik", "Vaxel SSD", "Generic", absent, absent, absent, "ATA", "M_2"}),
                  catalogRecord(entry.text));
        // With the usual "VAXEL " in front the string must not be taken for Dikik. Whether another
        // line claims it is left open, so just the product field is compared.
        EXPECT_NE("Dikik", catalogRecord(std::string("VAXEL ") + entry.text)[1]) << entry.text;
    }
}

// Two runs are needed per entry. The preset "Taken" shows that an existing OEM is not overwritten,
// and the blank device shows that a missing one is not filled in. A block that wrote a default
// when the OEM was empty would pass the first and fail the second.
TEST(CatalogFirstAndSmallLinesTest, MinosAndRunusLeaveTheOemAsItWas) {
    for (const Detector* detector : {&catalog::detectorMinos, &catalog::detectorRunus}) {
        for (const Entry& entry : blockOf(*detector, 0).entries) {
            core::Device taken = deviceWith(entry.text);
            setText(taken, attributes::OEM(), oems::Taken);
            ProductIdentifier::detectFromCatalog(taken);
            EXPECT_EQ(*detector->product, text(taken, "Product"));
            EXPECT_EQ("Taken", text(taken, "OEM")) << entry.text;
            EXPECT_EQ(absent, catalogRecord(entry.text)[3]) << entry.text;
        }
    }
}

// Field 2 is the family. It must differ, DP740 against DP760, and once it is erased from both
// records the remaining eight fields must be equal.
TEST(CatalogFirstAndSmallLinesTest, BilekBlocksDifferOnlyInTheirSeries) {
    const auto first = catalogRecord(blockOf(catalog::detectorBilek, 0).entries.begin()->text);
    const auto second = catalogRecord(blockOf(catalog::detectorBilek, 1).entries.begin()->text);
    EXPECT_NE(first[2], second[2]);
    auto firstRest = first;
    auto secondRest = second;
    // Erased from copies, so that the full records stay available.
    firstRest.erase(firstRest.begin() + 2);
    secondRest.erase(secondRest.begin() + 2);
    EXPECT_EQ(firstRest, secondRest);
}

// Lines with prefixes, serial numbers or several series among the first calls.

TEST(CatalogFirstAndSmallLinesTest, KidasPrefixesNeedAllFourteenCharacters) {
    int prefixes = 0;
    for (const Entry& entry : blockOf(catalog::detectorKidas, 0).entries) {
        // The block mixes prefix entries with entries of another kind, for which an added suffix
        // or a shortened string would mean something else.
        if (entry.kind != TestKind::modelPrefix) {
            continue;
        }
        ++prefixes;
        const std::vector<std::string> kidas = {"True", "Kidas", "Vaxel SSD", "Generic", absent,
                                                absent, absent,  "SCSI",      absent};
        EXPECT_EQ(kidas, catalogRecord(std::string(entry.text) + "-X1")) << entry.text;
        // A prefix also matches when nothing follows it.
        EXPECT_EQ(kidas, catalogRecord(entry.text)) << entry.text;
        // With a const char* this constructor takes the first 13 characters, so the last of the
        // fourteen is cut off. Applied to a std::string, the same arguments would instead skip 13
        // characters.
        EXPECT_EQ(nothing(), catalogRecord(std::string(entry.text, 13))) << entry.text;
    }
    // Shows that the filter on the kind let the prefixes through; with no match at all the loop
    // would have checked nothing.
    EXPECT_EQ(34, prefixes);
}

// The second block's record has no OEM. A preset value survives it, and a blank device ends
// without one, while product and protocol are still written.
TEST(CatalogFirstAndSmallLinesTest, KidasSecondBlockLeavesTheOem) {
    const char* name = blockOf(catalog::detectorKidas, 1).entries.begin()->text;
    core::Device device = deviceWith(name);
    setText(device, attributes::OEM(), oems::Taken);
    ProductIdentifier::detectFromCatalog(device);
    EXPECT_EQ("Kidas", text(device, "Product"));
    EXPECT_EQ("SCSI", text(device, "ProductProtocol"));
    EXPECT_EQ("Taken", text(device, "OEM"));
    EXPECT_EQ(absent, catalogRecord(name)[3]);
}

TEST(CatalogFirstAndSmallLinesTest, LimukGoesBySerialAloneAndKeepsWhatItDoesNotWrite) {
    const std::vector<std::string> limuk = {"True", "Limuk", "Vaxel SSD", absent, absent, absent, absent, "SCSI", absent};
    // A Kunek Gisor model writes OEM, ConfigID and LSI before Limuk runs.
    const char* kunekGisor = blockOf(catalog::detectorKunek, 2).entries.begin()->text;
    // Three runs per prefix: no model at all, a foreign model with the serial in lower case, and a
    // model that an earlier line claims as well.
    for (const Entry& entry : blockOf(catalog::detectorLimuk, 0).entries) {
        const std::string serial = std::string(entry.text) + "123456";
        EXPECT_EQ(limuk, catalogRecord("", serial));
        EXPECT_EQ(limuk, catalogRecord("SOME OTHER DISK", lower(serial)));
        // Both lines match here. Kunek leaves OEM "Gisor", ConfigID "40213" and LSI behind; Limuk
        // then replaces the product and turns the protocol from ATA into SCSI. The mixture is
        // expected, because a later detector changes just the fields that it writes.
        EXPECT_EQ(std::vector<std::string>({"True", "Limuk", "Vaxel SSD", "Gisor", "40213", "True", absent, "SCSI",
                                            absent}),
                  catalogRecord(kunekGisor, serial));
        // Vebak's serial masks begin with these; Limuk must not take them.
        for (const char* vebak : {"4G", "4H", "4J", "4K", "4L", "5H", "5J", "5R", "5W", "5X", "5Y"}) {
            // EXPECT_STRNE compares the characters; EXPECT_NE on two char pointers would compare
            // addresses and could hardly fail.
            EXPECT_STRNE(vebak, entry.text);
        }
    }
}

// Whatever follows the listed model number is ignored, even a single trailing blank, which the
// full-field strings tested further down do not tolerate. Shortening the model by one character
// must leave no line that takes it.
TEST(CatalogFirstAndSmallLinesTest, NobisModelsAreTestedAsPrefixes) {
    for (const Entry& entry : blockOf(catalog::detectorNobis, 0).entries) {
        const std::string model = entry.text;
        EXPECT_EQ("Nobis", catalogRecord(model + "XYZ")[1]);
        EXPECT_EQ("Nobis", catalogRecord(model + " ")[1]);
        EXPECT_EQ("Nobis", catalogRecord(lower(model))[1]);
        EXPECT_EQ(nothing(), catalogRecord(model.substr(0, model.size() - 1)));
    }
}

TEST(CatalogFirstAndSmallLinesTest, DevalTagsTellItsBlocksApart) {
    // The first entry of the second block carries no tag, and the tagged variants below are built
    // from it.
    const std::string bare = blockOf(catalog::detectorDeval, 1).entries.begin()->text;
    EXPECT_EQ(std::vector<std::string>({"True", "Deval", "Vaxel SSD", "Generic", absent, absent, absent, "UART", absent}),
              catalogRecord(bare));
    std::set<std::string> tags;
    for (const Entry& entry : blockOf(catalog::detectorDeval, 0).entries) {
        const std::string name = entry.text;
        // The tag is the last three characters, as "ENG" in "VAXEL TAVIRO HOLLOWS ENG". Collecting
        // tags in a set reduces the entries to the distinct ones.
        tags.insert(name.substr(name.size() - 3));
    }
    EXPECT_EQ(2u, tags.size());
    for (const std::string& tag : tags) {
        // Adding a blank and a tag to the bare name moves it to the other block: the OEM changes
        // from "Generic" to absent and the rest stays the same. Each tag has to work with this
        // name, so the tagged names must be listed in full.
        EXPECT_EQ(std::vector<std::string>({"True", "Deval", "Vaxel SSD", absent, absent, absent, absent, "UART", absent}),
                  catalogRecord(bare + " " + tag))
            << tag;
    }
}

TEST(CatalogFirstAndSmallLinesTest, KunekGenericAndGisorFormsDifferOnlyInTheOem) {
    std::set<std::string> configIds;
    // The blocks are paired two apart: 0 with 2 and 1 with 3. Inserting a block between them would
    // break the pairing.
    for (size_t generic : {0u, 1u}) {
        const std::string model = blockOf(catalog::detectorKunek, generic).entries.begin()->text;
        const std::string gisorModel = blockOf(catalog::detectorKunek, generic + 2).entries.begin()->text;
        // The Gisor form is built on the Generic model number.
        EXPECT_EQ(0u, gisorModel.rfind(model + "G ", 0)) << gisorModel;
        auto plain = catalogRecord(model);
        auto gisor = catalogRecord(gisorModel);
        EXPECT_EQ("Generic", plain[3]);
        EXPECT_EQ("Gisor", gisor[3]);
        EXPECT_EQ("True", plain[5]);
        // The ConfigID has to be exactly five decimal digits, for example "40213"; the check is on
        // the form, so the numbers stay in the table above.
        EXPECT_EQ(5u, plain[4].size());
        EXPECT_EQ(std::string::npos, plain[4].find_first_not_of("0123456789"));
        configIds.insert(plain[4]);
        // After the one permitted difference is copied over, comparing the whole records proves
        // that ConfigID, LSI and the other fields agree.
        plain[3] = gisor[3];
        EXPECT_EQ(plain, gisor);
    }
    // Two distinct values show that each pair has a ConfigID of its own, so the two model sizes
    // cannot be merged into one block.
    EXPECT_EQ(2u, configIds.size());
}

// The (series, OEM) records that a detector's blocks give, by the first entry
// of each block.
std::vector<std::pair<std::string, std::string>> seriesAndOems(const Detector& detector) {
    // The entry text is passed as the model number, so this suits detectors whose blocks begin
    // with a full model string. Blocks keep their catalog order, on which the callers' index
    // arithmetic relies.
    std::vector<std::pair<std::string, std::string>> records;
    for (const Block& block : detector.blocks) {
        const auto fields = catalogRecord(block.entries.begin()->text);
        records.push_back({fields[2], fields[3]});
    }
    return records;
}

TEST(CatalogFirstAndSmallLinesTest, MopolGivesEightSeriesAndOemRecords) {
    const auto records = seriesAndOems(catalog::detectorMopol);
    // Asserted, because records[4] is read after the loop.
    ASSERT_EQ(8u, records.size());
    const std::vector<std::string> oemOrder = {"Generic", "Liros", "Taken", "Gisor"};
    for (size_t i = 0; i < records.size(); ++i) {
        // The OEMs repeat in a cycle of four: for i = 6, 6 % 4 = 2 selects "Taken".
        EXPECT_EQ(oemOrder[i % 4], records[i].second);
        // i - i % 4 is the first record of the same group: for i = 6 it is 4, so records 4 to 7
        // must share one series.
        EXPECT_EQ(records[i - i % 4].first, records[i].first);
    }
    // The two groups have different series, E310 and E320, which is why the same four OEMs need
    // eight blocks.
    EXPECT_NE(records[0].first, records[4].first);
}

// Calls 10 to 24: lines with OEM variants.

TEST(CatalogFirstAndSmallLinesTest, ButonFirstBlockLeavesOemAndFormFactor) {
    // Both properties are preset with values that the second block would never write, so "Taken"
    // and "M2" in the record show that the first block leaves them untouched.
    for (const Entry& entry : blockOf(catalog::detectorButon, 0).entries) {
        core::Device device = deviceWith(entry.text);
        setText(device, attributes::OEM(), oems::Taken);
        setText(device, attributes::FormFactor(), form_factor::M2);
        ProductIdentifier::detectFromCatalog(device);
        EXPECT_EQ(std::vector<std::string>({"True", "Buton", "Vaxel SSD", "Taken", absent, absent, absent, "UART", "M2"}),
                  record(device))
            << entry.text;
    }
    // The same presets on the second block must be replaced, which shows that it writes both
    // fields and does not merely fill empty ones.
    for (const Entry& entry : blockOf(catalog::detectorButon, 1).entries) {
        core::Device device = deviceWith(entry.text);
        setText(device, attributes::OEM(), oems::Taken);
        setText(device, attributes::FormFactor(), form_factor::M2);
        ProductIdentifier::detectFromCatalog(device);
        EXPECT_EQ("Generic", text(device, "OEM")) << entry.text;
        EXPECT_EQ("_2280", text(device, "FormFactor")) << entry.text;
    }
}

// The names with a build tag leave the OEM to whatever was there before. "Liros" is used as the
// preset because no Bukar block gives it, so it cannot have come from the detection.
TEST(CatalogFirstAndSmallLinesTest, BukarBuildTaggedNamesLeaveTheOem) {
    for (const Entry& entry : blockOf(catalog::detectorBukar, 0).entries) {
        core::Device device = deviceWith(entry.text);
        setText(device, attributes::OEM(), oems::Liros);
        ProductIdentifier::detectFromCatalog(device);
        EXPECT_EQ("Bukar", text(device, "Product"));
        EXPECT_EQ("NVME", text(device, "ProductProtocol"));
        EXPECT_EQ("Liros", text(device, "OEM")) << entry.text;
    }
}

TEST(CatalogFirstAndSmallLinesTest, NuvinTakenBlocksDifferOnlyInTheConfigId) {
    const char* first = blockOf(catalog::detectorNuvin, 0).entries.begin()->text;
    const char* second = blockOf(catalog::detectorNuvin, 1).entries.begin()->text;
    const char* third = blockOf(catalog::detectorNuvin, 2).entries.begin()->text;
    core::Device preset = deviceWith(first);
    // A made-up ConfigID on the device must survive the first block, which writes none. This also
    // rules out that the block clears the property.
    setText(preset, attributes::ConfigID(), "99999");
    ProductIdentifier::detectFromCatalog(preset);
    EXPECT_EQ("99999", text(preset, "ConfigID"));

    auto one = catalogRecord(first);
    auto two = catalogRecord(second);
    auto three = catalogRecord(third);
    EXPECT_EQ(absent, one[4]);
    // The second and third block each add a five-character ConfigID, and the two must differ: they
    // separate capacities of the same OEM.
    EXPECT_EQ(5u, two[4].size());
    EXPECT_EQ(5u, three[4].size());
    EXPECT_NE(two[4], three[4]);
    // Filling in the single missing field makes the first record equal to the second, so series,
    // OEM, LSI and protocol cannot have drifted apart.
    one[4] = two[4];
    EXPECT_EQ(one, two);
    EXPECT_EQ("True", one[5]);
    EXPECT_EQ("Taken", one[3]);
}

TEST(CatalogFirstAndSmallLinesTest, NuvinControllerDefaultIsTheGenericBlock) {
    const Block& generic = blockOf(catalog::detectorNuvin, 4);
    // The entry is found by position, as the last of the block; appending another entry behind it
    // would make the test look at the wrong string.
    const Entry& controllerDefault = generic.entries.begin()[generic.entries.size() - 1];
    // These two checks make sure that the right entry was picked: it has no "VAXEL " in front and
    // contains a brace, unlike an ordinary model number.
    EXPECT_NE(0, std::strncmp(controllerDefault.text, "VAXEL ", 6));
    EXPECT_NE(nullptr, std::strchr(controllerDefault.text, '{'));
    EXPECT_EQ(blockRecord(catalog::detectorNuvin, generic), catalogRecord(controllerDefault.text));
    EXPECT_EQ("Generic", catalogRecord(controllerDefault.text)[3]);
}

// Each Mutes and Mupus model number has a ConfigID of its own: a configuration
// code, "_" and the model's capacity in GB; one code per run of blocks.
TEST(CatalogFirstAndSmallLinesTest, MutesAndMupusConfigIdsFollowTheirModels) {
    const struct {
        const Detector* detector;
        // Index of the first block that uses the second configuration code; the blocks before it
        // share the first code.
        size_t firstOfSecondCode;
        // One value per block, in block order.
        std::vector<const char*> formFactors;
    } cases[] = {
        {&catalog::detectorMutes, 6, std::vector<const char*>(10, "M_2")},
        {&catalog::detectorMupus, 3, {"_2_5", "_2_5", "_2_5", "M_2", "M_2", "M_2"}},
    };
    for (const auto& c : cases) {
        std::set<std::string> configIds;
        std::vector<std::string> codes;
        // Asserted, because the loop uses the block index on formFactors as well.
        ASSERT_EQ(c.formFactors.size(), c.detector->blocks.size());
        for (size_t b = 0; b < c.detector->blocks.size(); ++b) {
            const Block& block = blockOf(*c.detector, b);
            // With one entry per block, no two models can share a ConfigID through their block.
            ASSERT_EQ(1u, block.entries.size());
            const std::string model = block.entries.begin()->text;
            const auto fields = catalogRecord(model);
            const std::string& configId = fields[4];
            EXPECT_EQ(c.formFactors[b], fields[8]) << model;
            // Four characters of code, the underscore and two to four digits make 7 to 9
            // characters. The lower limit also keeps the access to position 4 and the substr(5)
            // below in range.
            ASSERT_GE(configId.size(), 7u) << model;
            ASSERT_LE(configId.size(), 9u) << model;
            EXPECT_EQ('_', configId[4]) << configId;
            // Model numbers read "VAXEL V", a line code of two letters, then
            // the capacity in GB in four digits.
            EXPECT_EQ(std::to_string(std::stoi(model.substr(9, 4))), configId.substr(5)) << model;
            // The set catches a ConfigID used twice, as its size must equal the number of blocks.
            configIds.insert(configId);
            codes.push_back(configId.substr(0, 4));
        }
        EXPECT_EQ(c.detector->blocks.size(), configIds.size());
        for (size_t b = 0; b < codes.size(); ++b) {
            // Compares each code with the first of its run: for Mutes, b = 4 is compared with
            // codes[0] and b = 8 with codes[6]. A code that changed anywhere else would fail.
            EXPECT_EQ(codes[b < c.firstOfSecondCode ? 0 : c.firstOfSecondCode], codes[b]);
        }
        EXPECT_NE(codes.front(), codes.back());
    }
}

TEST(CatalogFirstAndSmallLinesTest, FullFieldStringsNeedEveryInnerBlank) {
    int checked = 0;
    for (const Detector* detector : {&catalog::detectorTazeb, &catalog::detectorGakuk, &catalog::detectorForel}) {
        for (const Block& block : detector->blocks) {
            for (const Entry& entry : block.entries) {
                const std::string model = entry.text;
                // Selects the strings that fill, or nearly fill, a 40-character model field;
                // shorter entries have no fixed inner padding to test.
                if (model.size() < 39) {
                    continue;
                }
                ++checked;
                EXPECT_EQ(*detector->product, catalogRecord(model)[1]) << model;
                // Finds the first run of two or more blanks, which is padding between parts of the
                // string; a single blank between words does not count.
                const size_t blank = model.find("  ");
                if (blank == std::string::npos) {
                    continue;  // the one without a blank
                }
                std::string fewer = model;
                // Removes one blank of the run. The visible words stay the same, but the string
                // must no longer match, so matching may not collapse blanks.
                fewer.erase(blank, 1);
                EXPECT_EQ(nothing(), catalogRecord(fewer)) << model;
                // One blank too many at the end is refused as well: the string has to match in
                // full length, not as a prefix.
                EXPECT_EQ(nothing(), catalogRecord(model + " ")) << model;
            }
        }
    }
    // The length filter must have selected ten strings; a shortened or trimmed entry would drop
    // out of the loop unnoticed otherwise.
    EXPECT_EQ(2 + 1 + 7, checked);
}

TEST(CatalogFirstAndSmallLinesTest, VomusAndTamosSeriesEachComeWithGenericAndOneOem) {
    const struct {
        const Detector* detector;
        const char* oem;
        size_t series;
    } cases[] = {{&catalog::detectorVomus, "Namul", 3}, {&catalog::detectorTamos, "Kutis", 2}};
    for (const auto& c : cases) {
        const auto records = seriesAndOems(*c.detector);
        // Two blocks per series: 3 * 2 = 6 for Vomus and 2 * 2 = 4 for Tamos. The assertion also
        // keeps i + 1 in range in the loop below.
        ASSERT_EQ(c.series * 2, records.size());
        std::set<std::string> families;
        // Steps over pairs: the even record is the Generic one, and the odd record after it is the
        // same series for the other OEM.
        for (size_t i = 0; i < records.size(); i += 2) {
            EXPECT_EQ("Generic", records[i].second);
            EXPECT_EQ(c.oem, records[i + 1].second);
            EXPECT_EQ(records[i].first, records[i + 1].first);
            families.insert(records[i].first);
        }
        // Each pair adds its series once, so a smaller set would mean that two pairs repeat the
        // same family.
        EXPECT_EQ(c.series, families.size());
    }
}

}  // namespace catalog_first_and_small_lines_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
