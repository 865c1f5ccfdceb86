/*
 * Checks the table data of a run of catalog calls against the records they produce. One test sends
 * an identity for the tables' entries through the whole catalog with the shared helper; another
 * takes a long list of single cases through run, with one detector or the full catalog, including
 * near misses that must write nothing. The rest compare the tables with themselves: how ConfigIDs
 * follow from capacity, form factor and OEM, and which strings need the maker's name, a suffix or
 * exact blanks. Blocks and entries are indexed from 0, while case names count blocks from 1.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogTestSupport.h"

// The data of lines Zomal to Nakol (calls 25 to 52), on devices without connections: one detector
// alone, or the whole catalog so that a string that a later detector would
// take shows up here.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_zomal_to_nakol_test {

namespace attributes = core::attributes;
using namespace catalog_test;
using catalog::Block;
using catalog::Detector;
using catalog::Entry;
using catalog::TestKind;

// Calls of the catalog whose data this file tests.
const std::set<int> zomalToNakolPositions = {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                      38, 39, 40, 41, 42, 43, 45, 46, 47, 48, 49, 51, 52};

// Used where the serial number is not under test. Many cases expect no record with it, so it must
// not match a serial entry of any detector.
const std::string serial = "S1234567";

using Detect = void (*)(core::Device&);

// Detector `detect` alone, or the whole catalog when null, on a device with
// these texts and pre-set string attributes.
std::vector<std::string> run(Detect detect, const std::string& model, const std::string& serialNumber,
                             const std::map<std::string, std::string>& preset = {}) {
    // A fresh device for each call, so no attribute of an earlier case can remain.
    core::Device device = deviceWith(model, serialNumber);
    for (const auto& attribute : preset) {
        // The map key fills both name arguments of the property, so it has to be the attribute's
        // own name, such as "OEM" or "FormFactor". Set before detection, these values show which
        // fields a block overwrites.
        setText(device, core::Property(attribute.first, attribute.first, "string"), attribute.second);
    }
    (detect ? detect : ProductIdentifier::detectFromCatalog)(device);
    return record(device);
}

std::string familyOf(const Detector& detector, std::size_t block) { return blockOf(detector, block).record.family; }
std::string configIdOf(const Detector& detector, std::size_t block) { return blockOf(detector, block).record.configId; }

std::string withoutLast(const std::string& text) { return text.substr(0, text.size() - 1); }

// A record with the fields that these lines write.
std::vector<std::string> expected(const std::string& product, const std::string& family, const std::string& oem,
                                  const std::string& protocol, const std::string& configId = absent,
                                  const std::string& lsi = absent, const std::string& formFactor = absent) {
    // The parameter order differs from the record's: configId goes to position 4 and lsi to 5,
    // right after the OEM, while protocol goes to 7. Position 6 is fixed as absent for the
    // products tested with this builder.
    return {"True", product, family, oem, configId, lsi, absent, protocol, formFactor};
}

TEST(CatalogZomalToNakolTest, EveryEntryIsReachedThroughTheWholeCatalog) {
    const auto checked = expectEveryEntryGivesItsBlock(zomalToNakolPositions);
    // The helper ignores unknown positions, so this comparison proves that all 26 calls were found
    // in the catalog.
    EXPECT_EQ(zomalToNakolPositions.size(), checked.first);
    // Falon's engineering sample that Vitis also lists is left to Vitis.
    const std::size_t calls25To32 = 51 + 49 + 55 + 92 + 41 + 12 + 51 + 135;
    // One term per call, in call order. Positions 44 and 50 are not in the set, so this line has
    // 13 terms and the next has five. The three sums are 486, 309 and 149, together 944 entries.
    const std::size_t calls33To46 = 54 + 4 + 31 + 16 + 53 + 10 + 37 + 7 + 44 + 12 + 15 + 22 + 4;
    const std::size_t calls47To52 = 84 + 8 + 9 + 15 + 33;
    // Accepts 943 or 944, that is, at most one skipped entry. Adding or removing entries in a
    // table means updating its term above.
    EXPECT_GE(checked.second, calls25To32 + calls33To46 + calls47To52 - 1);
    EXPECT_LE(checked.second, calls25To32 + calls33To46 + calls47To52);
}

TEST(CatalogZomalToNakolTest, RecordsOfSingleCases) {
    using catalog::detectorDopin;
    using catalog::detectorFalon;
    using catalog::detectorLaror;
    using catalog::detectorMesin;
    using catalog::detectorSegos;
    using catalog::detectorZomal;
    // Series names come from the tables, while OEM names and protocols are literals, so a changed
    // OEM fails here and a renamed series does not.
    const auto mesin = expected("Mesin", familyOf(detectorMesin, 0), "Generic", "ATA");
    const auto sazir = expected("Mesin", familyOf(detectorMesin, 0), "Sazir", "ATA");
    // Absent means that the block writes no OEM; the Liros record below results from the same
    // block when that OEM was preset.
    const auto falonNoOem = expected("Falon", familyOf(detectorFalon, 0), absent, "NVME");
    const auto falonLiros = expected("Falon", familyOf(detectorFalon, 0), "Liros", "NVME");
    const std::string mesinPrefix = entryOf(detectorMesin, 2, 3);
    // A long form: a 14-character model number followed by blanks and more text. The cases cut it
    // after 14 characters or drop one blank, and both results must be unknown.
    const std::string formP = entryOf(detectorLaror, 0, 20);
    const std::string sazirForm = entryOf(detectorLaror, 2, 4);
    std::string sazirDigits = sazirForm;
    // Replaces each letter X by a digit, which shows that these letters are compared as ordinary
    // characters and are not placeholders.
    for (char& c : sazirDigits) {
        c = c == 'X' ? '7' : c;
    }
    using catalog::detectorDolis;
    using catalog::detectorFutes;
    using catalog::detectorLetus;
    using catalog::detectorTugul;
    using catalog::detectorVebak;
    const auto raful = expected("Raful", "Vaxel SSD", "Generic", "NVME", absent, absent, "SFF_7mm");
    // Group A writes neither OEM nor form factor, so values of an earlier detector remain. The
    // model VAXEL RAFUL with a group A serial number ends as product Vebak with protocol SCSI, but
    // keeps Raful's Generic and SFF_7mm.
    const auto vebakA = expected("Vebak", "Vaxel SSD", absent, "SCSI");
    const auto vebakLiros = expected("Vebak", "Vaxel SSD", "Liros", "SCSI");
    // When the model belongs to group B and the serial number to group A, the case expects vebakA:
    // group A wins and Gapal is not written.
    const auto vebakB = expected("Vebak", "Vaxel SSD", "Gapal", "SCSI");
    const auto tugulNamul = expected("Tugul", familyOf(detectorTugul, 0), "Namul", "ATA");
    const auto letusSazir = expected("Letus", familyOf(detectorLetus, 0), "Sazir", "ATA");
    // The cases cut this at 20 and at 31 characters: the model part alone and the text without its
    // part number must both stay unknown.
    const std::string namulForm = entryOf(detectorTugul, 4, 1);
    // Begins with the six characters "VAXEL ", which substr(6) removes. With "G" both spellings
    // are known, with "T" this base is not, and the bare spelling without a letter is not either.
    const std::string tugulBase = entryOf(detectorTugul, 0, 2);
    // A prefix entry: a blank or a part number may follow it, but its first 13 characters alone
    // are too few.
    const std::string letusPrefix = entryOf(detectorLetus, 3, 5);
    // The last letter decides between two records: with it Kutis and a form factor are written,
    // without it the text is a Generic model with neither.
    const std::string futesKutis = entryOf(detectorFutes, 2, 0);
    // A model number that matches nothing, so that the serial number alone decides in the Vebak
    // cases.
    const std::string acme = "ACME X1";
    using catalog::detectorBifon;
    using catalog::detectorFodir;
    using catalog::detectorNakol;
    using catalog::detectorPakwe;
    using catalog::detectorPikin;
    // Fodir: a Generic 2.5-inch model, the plain Liros block of its capacity
    // and a self-encrypting Gisor string.
    const std::string fodirGeneric = entryOf(detectorFodir, 2, 0);
    // The 14 Generic blocks come first, followed by a plain and a self-encrypting Liros block for
    // each of them. Generic index 2 therefore leads to 14 + 2 * 2 = 18.
    const Block& fodirLiros = blockOf(detectorFodir, 14 + 2 * 2);
    // 14 Generic, 28 Liros and 14 Taken blocks make the offset 56. Index 56 + 13 is a
    // self-encrypting Gisor block and 56 + 12 the plain one of the same model.
    const std::string fodirGisorEncrypting = entryOf(detectorFodir, 56 + 13, 0);
    // Removes a four-character suffix. The two shortened Pikin strings must be unknown, whereas
    // Fodir's Gisor string without its suffix is the plain model.
    const auto withoutSuffix = [](const std::string& model) { return model.substr(0, model.size() - 4); };
    const std::map<std::string, std::string> liros = {{"OEM", "Liros"}};
    // Shows whether a block writes a form factor: Segos block 1 leaves M_2 in place, while block 4
    // replaces it by U_2_15mm.
    const std::map<std::string, std::string> m2 = {{"FormFactor", "M_2"}};

    // serialNumber stands last and has a default, so only the cases about serial numbers name one.
    // Cases with a detector test its table alone; those with null also show that no other call
    // changes the outcome.
    const struct {
        const char* what;
        Detect detect;  // null: the whole catalog
        std::string model;
        std::map<std::string, std::string> preset;
        std::vector<std::string> record;
        std::string serialNumber = serial;
    } cases[] = {
        {"Mesin engineering name", ProductIdentifier::detectMesin, "VAXEL MESIN", {}, mesin},
        {"Mesin engineering name, lower case", nullptr, "vaxel mesin", {}, mesin},
        {"Mesin engineering name, trailing blank", nullptr, "VAXEL MESIN ", {}, nothing},
        {"Mesin prefix alone", ProductIdentifier::detectMesin, mesinPrefix, {}, sazir},
        {"Mesin prefix and an OEM part number", nullptr, mesinPrefix + "       ABC1234", {}, sazir},
        {"Mesin prefix in lower case", nullptr, lower(mesinPrefix) + " x", {}, sazir},
        {"Mesin prefix cut short", nullptr, withoutLast(mesinPrefix), {}, nothing},
        {"Mesin prefix after the maker's name", nullptr, "VAXEL " + mesinPrefix, {}, nothing},
        {"Falon block 1 keeps a pre-set OEM", ProductIdentifier::detectFalon, entryOf(detectorFalon, 0, 0), liros,
         falonLiros},
        {"Falon block 1 keeps a pre-set OEM, catalog", nullptr, entryOf(detectorFalon, 0, 15), liros, falonLiros},
        {"Falon block 1 writes no OEM", nullptr, entryOf(detectorFalon, 0, 9), {}, falonNoOem},
        {"Falon block 1, second engineering sample", nullptr, entryOf(detectorFalon, 0, 17), {}, falonNoOem},
        {"Falon block 3", nullptr, entryOf(detectorFalon, 2, 0), liros,
         expected("Falon", familyOf(detectorFalon, 0), "MICROSOFT", "NVME")},
        {"Falon engineering name", nullptr, "VAXEL FALON", liros,
         expected("Falon", familyOf(detectorFalon, 0), "Generic", "NVME")},
        {"Zomal Liros", ProductIdentifier::detectZomal, entryOf(detectorZomal, 11, 0), {},
         expected("Zomal", familyOf(detectorZomal, 0), "Liros", "ATA", configIdOf(detectorZomal, 0), "True")},
        {"Zomal Liros, catalog", nullptr, entryOf(detectorZomal, 20, 0), {},
         expected("Zomal", familyOf(detectorZomal, 0), "Liros", "ATA", configIdOf(detectorZomal, 9), "True")},
        {"Zomal Generic with an unlisted letter", nullptr, entryOf(detectorZomal, 0, 0) + "Q", {}, nothing},
        {"Zomal Generic with the Liros letter it lacks", nullptr, entryOf(detectorZomal, 10, 0) + "L", {}, nothing},
        {"Segos block 4", ProductIdentifier::detectSegos, entryOf(detectorSegos, 3, 0), m2,
         expected("Segos", familyOf(detectorSegos, 3), "Generic", "NVME", absent, absent, "U_2_15mm")},
        {"Segos block 1 keeps a pre-set form factor", nullptr, entryOf(detectorSegos, 0, 5), m2,
         expected("Segos", familyOf(detectorSegos, 0), "Generic", "NVME", absent, absent, "M_2")},
        {"Dopin engineering name", ProductIdentifier::detectDopin, "VAXEL DOPIN", {},
         expected("Dopin", familyOf(detectorDopin, 0), "Generic", "NVME")},
        {"Dopin block 2", nullptr, entryOf(detectorDopin, 1, 24), {},
         expected("Dopin", familyOf(detectorDopin, 1), "Generic", "NVME")},
        {"Laror form P", ProductIdentifier::detectLaror, formP, {},
         expected("Laror", familyOf(detectorLaror, 0), "Taken", "ATA")},
        {"Laror form P, trailing blank", nullptr, formP + " ", {}, nothing},
        {"Laror form P, one inner blank fewer", nullptr, formP.substr(0, 14) + formP.substr(15), {}, nothing},
        {"Laror form P, bare model number", nullptr, formP.substr(0, 14), {}, nothing},
        {"Laror form P, bare model number after the maker's name", nullptr, "VAXEL " + formP.substr(0, 14), {},
         nothing},
        {"Laror block 3", nullptr, sazirForm, {}, expected("Laror", familyOf(detectorLaror, 0), "Sazir", "ATA")},
        {"Laror block 3 with digits for its letters X", nullptr, sazirDigits, {}, nothing},
        {"Laror block 3, bare model number", nullptr, sazirForm.substr(0, 14), {}, nothing},
        {"Raful engineering name", ProductIdentifier::detectRaful, "VAXEL RAFUL", {}, raful},
        {"Raful engineering name, lower case", nullptr, "vaxel raful", {}, raful},
        {"Raful engineering name, trailing blank", nullptr, "VAXEL RAFUL ", {}, nothing},
        {"Raful block 1 keeps the OEM and writes no form factor", nullptr, entryOf(catalog::detectorRaful, 0, 6), liros,
         expected("Raful", "Vaxel SSD", "Liros", "NVME")},
        {"Vivok engineering name", ProductIdentifier::detectVivok, "VAXEL VIVOK", {},
         expected("Vivok", "Vaxel SSD", "Generic", "NVME")},
        {"Vivok block 1 writes no OEM", nullptr, entryOf(catalog::detectorVivok, 0, 9), {},
         expected("Vivok", "Vaxel SSD", absent, "NVME")},
        {"Zemra engineering name", ProductIdentifier::detectZemra, "VAXEL ZEMRA", {},
         expected("Zemra", "Vaxel SSD", "Generic", "NVME")},
        {"Zemra block 1 writes no OEM", nullptr, entryOf(catalog::detectorZemra, 0, 2), {},
         expected("Zemra", "Vaxel SSD", absent, "NVME")},
        {"Dolis engineering name", ProductIdentifier::detectDolis, "VAXEL DOLIS", {},
         expected("Dolis", familyOf(detectorDolis, 0), "Generic", "NVME")},
        {"Dolis underscore variant keeps the OEM", nullptr, entryOf(detectorDolis, 1, 10), liros,
         expected("Dolis", familyOf(detectorDolis, 0), "Liros", "NVME")},
        {"Dolis block 3", nullptr, entryOf(detectorDolis, 2, 4), {},
         expected("Dolis", familyOf(detectorDolis, 2), "Generic", "NVME")},
        {"Futes engineering name", ProductIdentifier::detectFutes, "VAXEL FUTES", {},
         expected("Futes", familyOf(detectorFutes, 1), "Generic", "NVME")},
        {"Futes block 3", nullptr, futesKutis, {},
         expected("Futes", familyOf(detectorFutes, 1), "Kutis", "NVME", absent, absent, "M_2_110mm")},
        {"Futes block 3 without its last letter", nullptr, withoutLast(futesKutis), {},
         expected("Futes", familyOf(detectorFutes, 1), "Generic", "NVME")},
        {"Vebak group A mask", ProductIdentifier::detectVebak, acme, {}, vebakA, "Z*R****001"},
        {"Vebak group A mask, lower case", nullptr, acme, {}, vebakA, "z*r****001"},
        {"Vebak group A keeps a pre-set OEM", nullptr, acme, liros, vebakLiros, "Z*R****001"},
        {"Vebak group B mask", ProductIdentifier::detectVebak, acme, {}, vebakB, "****J3QRS"},
        {"Vebak mask's asterisks are characters", nullptr, acme, {}, nothing, "Z1R2345001"},
        {"Vebak serial shorter than the mask", nullptr, acme, {}, nothing, "Z*R***"},
        {"Vebak unlisted mask", nullptr, acme, {}, nothing, "****J8"},
        {"Vebak without a serial number", nullptr, acme, {}, nothing, ""},
        {"Vebak group B model", nullptr, entryOf(detectorVebak, 1, 9), {}, vebakB},
        {"Vebak group B model with a group A serial", nullptr, entryOf(detectorVebak, 1, 9), {}, vebakA, "40*****1"},
        {"Vebak engineering name", nullptr, entryOf(detectorVebak, 0, 0), {}, vebakA},
        {"Vebak after Raful", nullptr, "VAXEL RAFUL", {},
         expected("Vebak", "Vaxel SSD", "Generic", "SCSI", absent, absent, "SFF_7mm"), "Z*S****77"},
        {"Zemra after Vebak", nullptr, "VAXEL ZEMRA", {}, expected("Zemra", "Vaxel SSD", "Generic", "NVME"),
         "****J4XY"},
        {"Vebak after Dolis", nullptr, "VAXEL DOLIS", {}, expected("Vebak", "Vaxel SSD", "Generic", "SCSI"),
         "POC****9"},
        {"Tugul Namul form", ProductIdentifier::detectTugul, namulForm, {}, tugulNamul},
        {"Tugul Namul form, one blank fewer", nullptr, namulForm.substr(0, 20) + namulForm.substr(21), {}, nothing},
        {"Tugul Namul form without its part number", nullptr, namulForm.substr(0, 31), {}, nothing},
        {"Tugul Namul form, model part only", nullptr, namulForm.substr(0, 20), {}, nothing},
        {"Tugul base with Taken's letter", nullptr, entryOf(detectorTugul, 0, 0) + "T", {},
         expected("Tugul", familyOf(detectorTugul, 0), "Taken", "ATA")},
        {"Tugul base with Taken's letter, not listed", nullptr, tugulBase + "T", {}, nothing},
        {"Tugul base with Gisor's letter", nullptr, tugulBase + "G", {},
         expected("Tugul", familyOf(detectorTugul, 0), "Gisor", "ATA")},
        {"Tugul base with Gisor's letter, bare", nullptr, tugulBase.substr(6) + "G", {},
         expected("Tugul", familyOf(detectorTugul, 0), "Gisor", "ATA")},
        {"Tugul base with an unlisted letter", nullptr, tugulBase + "Q", {}, nothing},
        {"Tugul base without the maker's name", nullptr, tugulBase.substr(6), {}, nothing},
        {"Letus prefix alone", ProductIdentifier::detectLetus, letusPrefix, {}, letusSazir},
        {"Letus prefix, trailing blank", nullptr, letusPrefix + " ", {}, letusSazir},
        {"Letus prefix and a part number", nullptr, letusPrefix + "X 1234567", {}, letusSazir},
        {"Letus prefix cut short", nullptr, letusPrefix.substr(0, 13), {}, nothing},
        {"Letus block 1 without the maker's name", nullptr, entryOf(detectorLetus, 0, 3).substr(6), {}, nothing},
        {"Fodir Generic with the Liros letter", ProductIdentifier::detectFodir, fodirGeneric + "L", {},
         blockRecord(detectorFodir, fodirLiros)},
        {"Fodir Generic with the Liros letter and a trailing blank", nullptr, fodirGeneric + "L ", {}, nothing},
        {"Fodir Generic with a trailing blank", nullptr, fodirGeneric + " ", {}, nothing},
        {"Fodir Generic with another letter", nullptr, fodirGeneric + "Q", {}, nothing},
        {"Fodir Gisor self-encrypting without its suffix", nullptr, fodirGisorEncrypting.substr(0, fodirGisorEncrypting.size() - 4), {},
         blockRecord(detectorFodir, blockOf(detectorFodir, 56 + 12))},
        {"Fodir without the maker's name", nullptr, fodirGeneric.substr(6), {}, nothing},
        {"Bifon larger base model keeps a pre-set form factor", ProductIdentifier::detectBifon, entryOf(detectorBifon, 0, 0), m2,
         expected("Bifon", familyOf(detectorBifon, 0), "Generic", "ATA", configIdOf(detectorBifon, 0), "True", "M_2")},
        {"Pakwe M.2 model", ProductIdentifier::detectPakwe, entryOf(detectorPakwe, 0, 0), {},
         expected("Pakwe", familyOf(detectorPakwe, 0), "Generic", "ATA", configIdOf(detectorPakwe, 0), absent, "M_2")},
        {"Pakwe 2.5-inch terabyte model", nullptr, lower(entryOf(detectorPakwe, 8, 0)), m2,
         expected("Pakwe", familyOf(detectorPakwe, 0), "Generic", "ATA", configIdOf(detectorPakwe, 8), absent, "_2_5")},
        {"Pikin block 10 without its suffix", nullptr, withoutSuffix(entryOf(detectorPikin, 9, 0)), {}, nothing},
        {"Pikin block 15 without its suffix", nullptr, withoutSuffix(entryOf(detectorPikin, 14, 0)), {}, nothing},
        {"Pikin base model alone", ProductIdentifier::detectPikin, entryOf(detectorPikin, 1, 0), {},
         expected("Pikin", familyOf(detectorPikin, 0), "Generic", "ATA", configIdOf(detectorPikin, 1), absent, "M_2")},
        {"Nakol block 5", ProductIdentifier::detectNakol, entryOf(detectorNakol, 4, 5), liros,
         expected("Nakol", familyOf(detectorNakol, 4), "Generic", "ATA")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.record, run(c.detect, c.model, c.serialNumber, c.preset))
            << c.what << ": \"" << c.model << "\", \"" << c.serialNumber << "\"";
    }
}

// Fotek and Voves: one model per block, each with a ConfigID of its own made
// of the form factor's code, "_" and the model's capacity in GB.
TEST(CatalogZomalToNakolTest, FotekAndVovesConfigIdsFollowModelAndFormFactor) {
    // threeDigits tells how the ConfigID shows the capacity: from the model digits "0064" it would
    // take "064" when true and "64" when false.
    const struct {
        const Detector* detector;
        bool threeDigits;
    } cases[] = {{&catalog::detectorFotek, true}, {&catalog::detectorVoves, false}};
    for (const auto& c : cases) {
        std::map<std::string, std::set<std::string>> codes;  // form factor -> codes
        std::set<std::string> configIds;
        for (std::size_t b = 0; b < c.detector->blocks.size(); ++b) {
            const std::string model = entryOf(*c.detector, b, 0);
            const auto fields = catalogRecord(model, serial);
            // Fatal, because the fields are taken apart below and would mean nothing in a wrong
            // record.
            ASSERT_EQ(blockRecord(*c.detector, blockOf(*c.detector, b)), fields) << model;
            const std::string& configId = fields[4];
            // Characters 9 to 12 hold the capacity padded with zeros; std::stoi drops the padding
            // and would throw if they did not begin with a number.
            const int capacity = std::stoi(model.substr(9, 4));
            const std::string shown = c.threeDigits ? model.substr(10, 3) : std::to_string(capacity);
            // The capacity starts at position 5, after the code and its "_".
            EXPECT_EQ(shown, configId.substr(5)) << model;
            // The model number's form letter agrees with the form factor.
            EXPECT_EQ(fields[8] == "M_2" ? 'M' : 'S', model[14]) << model;
            codes[fields[8]].insert(configId.substr(0, 5));
            configIds.insert(configId);
        }
        // As many ConfigIDs as blocks means that none is written twice.
        EXPECT_EQ(c.detector->blocks.size(), configIds.size());
        ASSERT_EQ(2u, codes.size());
        EXPECT_EQ(1u, codes["M_2"].size());
        EXPECT_EQ(1u, codes["_2_5"].size());
        // With one code for each form factor and the two codes unequal, the code alone tells M_2
        // from _2_5.
        EXPECT_NE(*codes["M_2"].begin(), *codes["_2_5"].begin());
    }
    // Fotek: the larger capacity in blocks 1 and 3.
    const Detector& fotek = catalog::detectorFotek;
    // The digits are compared as text, which gives the numeric order because both sides are padded
    // to the same width.
    EXPECT_GT(entryOf(fotek, 0, 0).substr(9, 4), entryOf(fotek, 3, 0).substr(9, 4));
    EXPECT_GT(entryOf(fotek, 2, 0).substr(9, 4), entryOf(fotek, 1, 0).substr(9, 4));
}

TEST(CatalogZomalToNakolTest, VovesAndFodirKeepAPresetLsi) {
    // Holds pointers to the tables' own blocks, so that both detectors go through one loop without
    // copying.
    std::vector<const Block*> blocks;
    for (const Detector* detector : {&catalog::detectorVoves, &catalog::detectorFodir}) {
        for (const Block& block : detector->blocks) {
            blocks.push_back(&block);
        }
    }
    for (const Block* each : blocks) {
        const Block& block = *each;
        core::Device device = deviceWith(block.entries.begin()->text, serial);
        // LSI is set in advance and must still be True after detection, whereas the preset
        // ConfigID "00000" must give way to the block's own.
        product_identifiers::setBoolProperty(device.getProperties(), attributes::LSI(), true);
        setText(device, attributes::ConfigID(), "00000");
        ProductIdentifier::detectFromCatalog(device);
        EXPECT_EQ("True", text(device, "LSI"));
        EXPECT_EQ(block.record.configId, text(device, "ConfigID"));
        // formFactor is dereferenced, so each block of both detectors has to name one.
        EXPECT_EQ(*block.record.formFactor, text(device, "FormFactor"));
    }
}

// Fiven knows block 1's models with and without the maker's name, block 4's
// only without it, and its OEM builds by their appended letter.
TEST(CatalogZomalToNakolTest, FivenModelsWithAndWithoutTheMakersName) {
    const Detector& fiven = catalog::detectorFiven;
    // Block 1 holds seven models with the maker's name and then the same seven without it, in
    // equal order: entry 2 belongs to entry 9.
    for (std::size_t i = 0; i < 7; ++i) {
        const std::string prefixed = entryOf(fiven, 0, i);
        EXPECT_EQ("VAXEL " + entryOf(fiven, 0, i + 7), prefixed);
        EXPECT_EQ(blockRecord(fiven, blockOf(fiven, 0)), catalogRecord(prefixed.substr(6), serial)) << prefixed;
    }
    for (const Entry& entry : blockOf(fiven, 3).entries) {
        // Adding the maker's name to a model of block 4 has to make it unknown.
        EXPECT_EQ(nothing, catalogRecord(std::string("VAXEL ") + entry.text, serial)) << entry.text;
    }
    const std::string bare = entryOf(fiven, 4, 0);
    EXPECT_EQ(catalogRecord("VAXEL " + bare, serial), catalogRecord(bare, serial));
    // Indexes 0 and 7 are the same model with and without the maker's name. M and U are tried on
    // the first spelling; G is known after the bare one but not after the prefixed one, as the
    // last check shows.
    EXPECT_EQ("Mever", catalogRecord(entryOf(fiven, 0, 0) + "M", serial)[3]);
    EXPECT_EQ("Ninul", catalogRecord(entryOf(fiven, 0, 0) + "U", serial)[3]);
    EXPECT_EQ("Gisor", catalogRecord(entryOf(fiven, 0, 7) + "G", serial)[3]);
    EXPECT_EQ(nothing, catalogRecord(entryOf(fiven, 0, 0) + "G", serial));
}

// The ConfigID codes of Fodir, Pakwe and Pikin: a variant letter, an OEM
// digit, a common letter and a form letter, built the same way in all three.
struct Code {
    char variant;
    char oemDigit;
    char common;
    char form;
};

// Reads four characters, so the ConfigID must have at least that many. The result holds copies and
// may outlive the argument.
Code codeOf(const std::string& configId) { return {configId[0], configId[1], configId[2], configId[3]}; }

TEST(CatalogZomalToNakolTest, FodirPakweAndPikinCodesAgree) {
    // Fodir: the self-encrypting variant is the one whose Liros string carries
    // the suffix.
    const Detector& fodir = catalog::detectorFodir;
    // The maps keep the first value seen and later blocks are compared with it, so the test needs
    // no letter or digit of its own.
    std::set<char> commons;
    std::map<std::string, char> formLetters;   // form factor -> letter
    std::map<std::string, char> oemDigits;     // OEM -> digit
    std::map<std::string, std::set<std::string>> codeSets;  // OEM -> codes
    std::map<std::string, std::pair<int, int>> variants;    // OEM -> (plain, self-encrypting)
    // Zero means not found yet; the checks after the first loop make sure that both letters are
    // known before they are used.
    char encrypting = 0;
    char plainLetter = 0;
    for (const Block& block : fodir.blocks) {
        const std::string model = block.entries.begin()->text;
        const Code code = codeOf(block.record.configId);
        // Only the Liros blocks reveal which letter is which: a plain string has at most 20
        // characters, one with the suffix has more. The other OEMs are sorted by the letters
        // learnt here, which is why this needs a pass of its own.
        if (*block.record.oem == "Liros") {
            (model.size() > 20 ? encrypting : plainLetter) = code.variant;
        }
    }
    ASSERT_NE(0, encrypting);
    ASSERT_NE(0, plainLetter);
    // Equal letters would make every block count as self-encrypting below.
    ASSERT_NE(encrypting, plainLetter);
    for (const Block& block : fodir.blocks) {
        const std::string& oem = *block.record.oem;
        const Code code = codeOf(block.record.configId);
        commons.insert(code.common);
        // emplace stores the letter for a new form factor and otherwise returns the stored one, so
        // a form factor with two letters fails at the second.
        const auto form = formLetters.emplace(*block.record.formFactor, code.form);
        EXPECT_EQ(form.first->second, code.form) << block.record.configId;
        const auto digit = oemDigits.emplace(oem, code.oemDigit);
        EXPECT_EQ(digit.first->second, code.oemDigit) << block.record.configId;
        // configId is a character pointer: its first four characters are the code, and the
        // capacity is read from offset 5 on.
        codeSets[oem].insert(std::string(block.record.configId, 4));
        (code.variant == encrypting ? variants[oem].second : variants[oem].first) += 1;
        // The capacity is the model number's, without leading zeros.
        EXPECT_EQ(std::to_string(std::stoi(std::string(block.entries.begin()->text).substr(9, 4))),
                  std::string(block.record.configId + 5));
    }
    EXPECT_EQ(1u, commons.size());
    EXPECT_EQ(2u, formLetters.size());
    EXPECT_NE(formLetters["M_2"], formLetters["_2_5"]);
    EXPECT_EQ(4u, oemDigits.size());
    std::set<std::string> allCodes;
    for (const auto& set : codeSets) {
        // Two variants times two form factors give four codes for every OEM.
        EXPECT_EQ(4u, set.second.size()) << set.first;
        allCodes.insert(set.second.begin(), set.second.end());
    }
    // Four OEMs with four codes each reach 16 only if no two OEMs share a code.
    EXPECT_EQ(16u, allCodes.size());
    // The pairs add up to 14, 28, 14 and 28 blocks, 84 in all. The first three make 56, the offset
    // at which the single cases look for Gisor.
    EXPECT_EQ((std::pair<int, int>(8, 6)), variants["Generic"]);
    EXPECT_EQ((std::pair<int, int>(14, 14)), variants["Liros"]);
    EXPECT_EQ((std::pair<int, int>(5, 9)), variants["Taken"]);
    EXPECT_EQ((std::pair<int, int>(14, 14)), variants["Gisor"]);

    // Pakwe: one lower-case variant letter; Pikin: Fodir's two letters. Both
    // share Fodir's common letter, form letters and Generic digit.
    std::set<char> pakweVariants;
    std::set<char> pikinDigits;
    std::set<std::string> pikinCodes;
    for (const Detector* detector : {&catalog::detectorPakwe, &catalog::detectorPikin}) {
        for (const Block& block : detector->blocks) {
            const Code code = codeOf(block.record.configId);
            const std::string& oem = *block.record.oem;
            // Uses the letters collected from Fodir, so the loop over Fodir has to come first.
            EXPECT_EQ(*commons.begin(), code.common) << block.record.configId;
            // A form factor that Fodir lacks would enter the map with a zero letter and fail this
            // comparison.
            EXPECT_EQ(formLetters[*block.record.formFactor], code.form) << block.record.configId;
            // Only Generic is tied to Fodir's digit; another OEM may carry a different one here
            // without failing.
            if (oem == "Generic") {
                EXPECT_EQ(oemDigits["Generic"], code.oemDigit) << block.record.configId;
            }
            // The detector's address tells the two tables apart.
            if (detector == &catalog::detectorPakwe) {
                EXPECT_TRUE(code.variant >= 'a' && code.variant <= 'z') << block.record.configId;
                pakweVariants.insert(code.variant);
            } else {
                EXPECT_TRUE(code.variant == encrypting || code.variant == plainLetter) << block.record.configId;
                pikinDigits.insert(code.oemDigit);
                pikinCodes.insert(std::string(block.record.configId, 4));
            }
        }
    }
    EXPECT_EQ(1u, pakweVariants.size());
    EXPECT_EQ(4u, pikinDigits.size());
    EXPECT_EQ(8u, pikinCodes.size());
    // Pikin's Generic and Taken blocks carry the self-encrypting letter.
    for (std::size_t b : {0u, 1u, 2u, 3u, 5u, 6u, 7u, 8u, 9u, 14u}) {
        // The two index lists cover 0 to 14 without overlap, so each of these blocks is expected
        // in exactly one variant. The message adds one to give the block number counted from 1.
        EXPECT_EQ(encrypting, blockOf(catalog::detectorPikin, b).record.configId[0]) << b + 1;
    }
    for (std::size_t b : {4u, 10u, 11u, 12u, 13u}) {
        EXPECT_EQ(plainLetter, blockOf(catalog::detectorPikin, b).record.configId[0]) << b + 1;
    }
}

TEST(CatalogZomalToNakolTest, BifonConfigIdFollowsTheCapacity) {
    const Detector& bifon = catalog::detectorBifon;
    const std::string a = configIdOf(bifon, 0);
    const std::string b = configIdOf(bifon, 1);
    EXPECT_NE(a, b);
    for (std::size_t block = 0; block < 8; ++block) {
        // The table alternates between two capacities: even indexes carry the first block's
        // ConfigID and odd ones the second's.
        EXPECT_EQ(block % 2 == 0 ? a : b, configIdOf(bifon, block)) << block + 1;
        // Every form is built on one of the two base model numbers.
        EXPECT_EQ(0u, entryOf(bifon, block, 0).rfind(entryOf(bifon, block % 2, 0), 0)) << block + 1;
    }
    // Zero-padded digits compare correctly as text, so this ties the larger capacity to the even
    // indexes.
    EXPECT_GT(entryOf(bifon, 0, 0).substr(9, 4), entryOf(bifon, 1, 0).substr(9, 4));
}

TEST(CatalogZomalToNakolTest, DopinSeriesDifferBetweenBlocksOneAndTwo) {
    EXPECT_NE(familyOf(catalog::detectorDopin, 0), familyOf(catalog::detectorDopin, 1));
    // Indexes 1 to 4 are blocks 2 to 5, which share one series that differs from block 1's.
    for (std::size_t block = 1; block < 5; ++block) {
        EXPECT_EQ(familyOf(catalog::detectorDopin, 1), familyOf(catalog::detectorDopin, block));
    }
}

// Zomal's OEM blocks are built on its Generic model numbers and carry their
// ConfigIDs: ten ConfigIDs are written by five blocks each, one only by its
// Generic block.
TEST(CatalogZomalToNakolTest, ZomalOemBlocksRepeatTheirGenericConfigId) {
    const Detector& zomal = catalog::detectorZomal;
    std::map<std::string, std::string> genericConfig;  // model number -> ConfigID
    std::map<std::string, std::string> byCapacity;     // "0400" -> ConfigID
    // The first eleven blocks are the Generic ones; their models fill the two lookup maps used for
    // the OEM blocks.
    for (std::size_t b = 0; b < 11; ++b) {
        const std::string model = entryOf(zomal, b, 0);
        genericConfig[model] = configIdOf(zomal, b);
        byCapacity[model.substr(9, 4)] = configIdOf(zomal, b);
    }
    // Both sizes must be 11: a repeated model or capacity would have overwritten an earlier entry
    // and left the lookups below ambiguous.
    ASSERT_EQ(11u, genericConfig.size());
    ASSERT_EQ(11u, byCapacity.size());
    std::map<std::string, int> writers;
    int ownModels = 0;
    for (std::size_t b = 0; b < zomal.blocks.size(); ++b) {
        const std::string model = entryOf(zomal, b, 0);
        // Cuts off what an OEM appends after the 19 characters of a Generic model number; a
        // Generic model stays as it is and finds itself.
        const std::string base = model.substr(0, 19);
        const auto generic = genericConfig.find(base);
        if (generic != genericConfig.end()) {
            EXPECT_EQ(generic->second, configIdOf(zomal, b)) << model;
        } else {
            // Gisor's model number of its own: the Generic ConfigID of its capacity.
            ++ownModels;
            EXPECT_EQ("Gisor", *blockOf(zomal, b).record.oem) << model;
            // at throws when no Generic block has this capacity, which fails the test as well.
            EXPECT_EQ(byCapacity.at(model.substr(9, 4)), configIdOf(zomal, b)) << model;
        }
        ++writers[configIdOf(zomal, b)];
        // Sent in lower case, so each block is also shown to match without regard to case.
        EXPECT_EQ(blockRecord(zomal, blockOf(zomal, b)), catalogRecord(lower(model), serial)) << model;
    }
    EXPECT_EQ(1, ownModels);
    std::multiset<int> counts;
    for (const auto& writer : writers) {
        counts.insert(writer.second);
    }
    // One plus ten times five accounts for 51 blocks. A multiset keeps the repeated fives and
    // sorts them, so it does not matter which ConfigID has the single writer.
    EXPECT_EQ(std::multiset<int>({1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), counts);
}

TEST(CatalogZomalToNakolTest, MesinPrefixesStandAlone) {
    const Block& sazir = blockOf(catalog::detectorMesin, 2);
    for (const Entry& prefix : sazir.entries) {
        // Fatal, since the checks below make sense only for entries that match by their beginning.
        ASSERT_EQ(TestKind::modelPrefix, prefix.kind);
        // No exact model of any detector begins with a prefix, bare or after
        // the maker's name.
        for (const auto& call : ProductIdentifier::catalogOrder()) {
            for (const Block& block : call.detector->blocks) {
                for (const Entry& entry : block.entries) {
                    const std::string text = entry.text;
                    // Compares addresses to leave out the block itself, whose entries naturally
                    // begin with their own prefix.
                    if (&block != &sazir) {
                        EXPECT_NE(0u, text.rfind(prefix.text, 0)) << call.name << " " << text;
                        EXPECT_NE(0u, text.rfind(std::string("VAXEL ") + prefix.text, 0)) << call.name << " " << text;
                    }
                }
            }
        }
        // Seven blanks and two part numbers follow the prefix; they must not disturb the match.
        EXPECT_EQ("Sazir", catalogRecord(std::string(prefix.text) + "       0AB1234 0CD5678", serial)[3]);
        // The prefix counts only from the first character, so the maker's name in front of it
        // leaves the model unknown.
        EXPECT_EQ(nothing, catalogRecord(std::string("VAXEL ") + prefix.text, serial));
    }
}

TEST(CatalogZomalToNakolTest, LarorOemStringsNeedEveryBlank) {
    int checked = 0;
    for (std::size_t b : {0u, 2u}) {
        for (const Entry& entry : blockOf(catalog::detectorLaror, b).entries) {
            const std::string model = entry.text;
            // Shorter entries are passed over; the total at the end guards against losing long
            // ones this way.
            if (model.size() < 39) {
                continue;
            }
            ++checked;
            const std::string bare = model.substr(0, 14);
            // Characters 14 to 20 must be blank. The last two edits below depend on this: one
            // takes a blank out and leaves six, the other adds one and makes eight.
            EXPECT_EQ(std::string(7, ' '), model.substr(14, 7)) << model;
            EXPECT_EQ(nothing, catalogRecord(bare, serial)) << model;
            EXPECT_EQ(nothing, catalogRecord("VAXEL " + bare, serial)) << model;
            EXPECT_EQ(nothing, catalogRecord(model.substr(0, 14) + model.substr(15), serial)) << model;
            EXPECT_EQ(nothing, catalogRecord(model.substr(0, 14) + " " + model.substr(14), serial)) << model;
        }
    }
    // The total is 77 long strings; without it a table that had none would pass.
    EXPECT_EQ(63 + 7 + 7, checked);
}

TEST(CatalogZomalToNakolTest, MukikJoinedModelsAreComparedWhole) {
    const Block& joined = blockOf(catalog::detectorMukik, 1);
    int pairs = 0;
    for (const Entry& entry : joined.entries) {
        const std::string model = entry.text;
        // The mark joins two model numbers in one entry; entries without it are not counted as
        // pairs.
        const std::size_t mark = model.find('>');
        if (mark == std::string::npos) {
            continue;
        }
        ++pairs;
        EXPECT_EQ(39u, model.size());
        // The joined text, mark included, is one exact model and writes its block's record.
        EXPECT_EQ(blockRecord(catalog::detectorMukik, joined), catalogRecord(model, serial));
        // The second model number of a pair is listed nowhere on its own.
        EXPECT_EQ(nothing, catalogRecord(model.substr(mark + 1), serial)) << model;
        // One added blank shows that the comparison covers the end of the string too.
        EXPECT_EQ(nothing, catalogRecord(model + " ", serial)) << model;
    }
    EXPECT_EQ(3, pairs);
    // The same strictness applies to a model of block 1.
    EXPECT_EQ(nothing, catalogRecord(entryOf(catalog::detectorMukik, 0, 0) + " ", serial));
}

}  // namespace catalog_zomal_to_nakol_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
