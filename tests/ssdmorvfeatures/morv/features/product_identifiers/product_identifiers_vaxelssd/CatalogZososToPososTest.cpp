/*
 * Runs fabricated devices through ProductIdentifier::detectFromCatalog and compares the nine
 * resulting record fields with what the catalog tables say. Most tests take a model number,
 * firmware prefix or family text out of a detector's table by rule and entry number, alter it or
 * not, and pass it to afterCatalog, which builds a new device for each call, so no state passes
 * from one case to the next. The expected side comes from the same tables through expectedRecord,
 * while literal OEM names, form factors, counts and lengths pin down what a comparison of the
 * table with itself would miss. The last test walks the catalog's own call order and checks the
 * entries one by one.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <algorithm>
#include <cctype>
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
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogSharedEntries.h"
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogRecords.h"

// Lines Zosos to Posos (calls 87 to 116) run through the whole catalog on devices without
// connections: each case picks its model from the tables by detector, rule and
// index, so the cases keep testing what the tables hold.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_zosos_to_posos_test {

using catalog::Block;
using catalog::Detector;
using catalog::Entry;
using catalog::TestKind;

using catalog_records::absent;
using catalog_records::lower;
using catalog_records::record;

// The position of a key here is its position in every record vector, and the tests use those
// positions as bare numbers: 1 is Product, 2 ProductFamily, 3 OEM, 4 ConfigID, 5 LSI, 6
// MultiComponentDevice, 8 FormFactor. The order has to agree with the one that record and
// blockRecord use, or expectedRecord would lay a pre-set value over the wrong field.
const std::vector<std::string> recordKeys = {"Vaxel",     "Product",   "ProductFamily",   "OEM",       "ConfigID",
                                             "LSI",       "MultiComponentDevice", "ProductProtocol", "FormFactor"};

using Attributes = std::vector<std::pair<std::string, std::string>>;

// Identity and pre-set attributes are string attributes set before the
// catalog runs.
std::vector<std::string> afterCatalog(const Attributes& attributes) {
    // A new device per call keeps the fields that one identity produced from showing up as pre-set
    // fields of the next.
    core::Device device;
    for (const auto& attribute : attributes) {
        // The attribute's key serves for both name arguments of the property, so the pair's first
        // member must be spelled exactly as the catalog looks it up, for example "ModelNumber" or
        // "Firmware".
        catalog_records::setText(device, core::Property(attribute.first, attribute.first, "string"), attribute.second);
    }
    // All attributes have to be set before this call, because the whole catalog runs inside it and
    // the record is read straight afterwards.
    ProductIdentifier::detectFromCatalog(device);
    return record(device);
}

// Rules are counted from 1 in the tests and from 0 in the blocks, so rule 10 is block 9. A rule of
// 0 would wrap round to a huge index; the cases that carry 0 have a null detector and do not get
// here.
const Block& ruleOf(const Detector& detector, size_t rule) { return catalog_records::blockOf(detector, rule - 1); }

// The rule counts from 1 but the entry index counts from 0: entryOf(vozik, 10, 6) is the seventh
// entry of the tenth rule. The index is not checked against the rule's length, so entries removed
// from or reordered in a table can shift what a case picks.
std::string entryOf(const Detector& detector, size_t rule, size_t index) {
    return ruleOf(detector, rule).entries.begin()[index].text;
}

// What the rule writes, laid over the pre-set record fields that it leaves.
std::vector<std::string> expectedRecord(const Detector* detector, size_t rule, const Attributes& preset) {
    // A null detector starts from the empty record, so a case without a match expects nothing
    // beyond its pre-set record fields.
    std::vector<std::string> fields =
        detector ? catalog_records::blockRecord(*detector, ruleOf(*detector, rule)) : catalog_records::nothing();
    // A pre-set value goes in only where the rule left the field absent, which is how the tests
    // state that a rule overwrites what it names and leaves the rest. With OEM "Gapal" pre-set,
    // Zosos rule 1 writes no OEM and field 3 becomes "Gapal", while Daran rule 6 writes "Generic"
    // and the pre-set value is dropped.
    for (const auto& attribute : preset) {
        const auto key = std::find(recordKeys.begin(), recordKeys.end(), attribute.first);
        // Keys outside the nine record fields yield end() and are passed over; without this test
        // the subtraction below would index past the vector.
        if (key != recordKeys.end() && fields[key - recordKeys.begin()] == absent) {
            fields[key - recordKeys.begin()] = attribute.second;
        }
    }
    return fields;
}

// Used to show that an entry's last character counts: the shortened text must match nothing or
// fall to another rule. The text should not be empty, since size() - 1 would wrap round.
std::string withoutLast(const std::string& text) { return text.substr(0, text.size() - 1); }

// Cuts the first six characters without looking at them, so it is meant for entries that begin
// with "VAXEL ". A text shorter than that makes substr throw.
std::string withoutMaker(const std::string& model) { return model.substr(std::string("VAXEL ").size()); }

// Replaces the first run of seven blanks with `count` blanks.
std::string withBlanks(const std::string& model, size_t count) {
    // The model must hold seven blanks in a row, since a failed find is not handled. For "AB",
    // seven blanks and "CD", the run starts at 2 and the tail at 9, so a count of 6 gives "AB",
    // six blanks and "CD".
    const size_t at = model.find("       ");
    return model.substr(0, at) + std::string(count, ' ') + model.substr(at + 7);
}

// One identity through the whole catalog; `detector` null means that no
// record is written. `oem` and `formFactor` spell out the values the case is
// about ("-": not written), so a table that writes the wrong constant fails.
struct Case {
    // Printed with a failure, and the sole pointer to the row that failed, as all rows share the
    // same assertions.
    std::string what;
    // What the device reports, such as model, firmware and serial number. runCases repeats the
    // lookup with these values in lower case.
    Attributes identity;
    // Fields already on the device before the catalog runs. They keep their case in both runs,
    // because they are expected back unchanged wherever the rule does not write them.
    Attributes preset;
    const Detector* detector;
    // Counted from 1. A value of 0 goes with a null detector, where expectedRecord does not read
    // it.
    size_t rule;
    // Null skips the check, which suits the cases that expect no record; "-" demands that the
    // field be absent. The value is the one after pre-set fields are laid in, so a kept OEM is
    // named here too.
    const char* oem;
    const char* formFactor;
};

// Checks each case twice, once as written and once with the identity in lower case, against one
// expected record. The checks do not stop at the first failure, so a single run lists all the rows
// that a table change breaks.
void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Attributes all = c.identity;
        // The identity goes first so that its attributes hold the indexes from 0 to
        // identity.size() - 1, which the lower-case loop below relies on.
        all.insert(all.end(), c.preset.begin(), c.preset.end());
        // The expected record takes its pre-set fields from c.preset alone; identity keys such as
        // ModelNumber are not record fields.
        const std::vector<std::string> expected = expectedRecord(c.detector, c.rule, c.preset);
        EXPECT_EQ(expected, afterCatalog(all)) << c.what;
        if (c.oem) {
            // Compares the literal with the expected record, not with the device. Together with
            // the check before it this ties all three: the device equals the table, and the table
            // equals the value spelled out in the case.
            EXPECT_EQ(std::string(c.oem) == "-" ? absent : c.oem, expected[3]) << c.what;
        }
        if (c.formFactor) {
            EXPECT_EQ(std::string(c.formFactor) == "-" ? absent : c.formFactor, expected[8]) << c.what;
        }
        // Reported in lower case, the identity holds the same entries.
        Attributes lowered = all;
        // Stops at the end of the identity. With two identity and two pre-set attributes, indexes
        // 0 and 1 are lowered and 2 and 3 stay, so "Gapal" is still "Gapal" in the expected
        // record.
        for (size_t i = 0; i < c.identity.size(); ++i) {
            lowered[i].second = lower(lowered[i].second);
        }
        // The same expected record is used again, so the written values must come out in the
        // table's case and not in the case the device reported.
        EXPECT_EQ(expected, afterCatalog(lowered)) << c.what << " (lower case)";
    }
}

// Wraps one text as the sole identity attribute, for the rules that need neither firmware nor
// serial number.
Attributes model(const std::string& text) { return {{"ModelNumber", text}}; }

// These are references to the catalog's detectors, so entryOf and blockRecord read the tables
// themselves and no copy can fall behind them. The addresses also go into Case::detector.
const Detector& zosos = catalog::detectorZosos;
const Detector& nevun = catalog::detectorNevun;
const Detector& vozik = catalog::detectorVozik;
const Detector& dapul = catalog::detectorDapul;
const Detector& zunen = catalog::detectorZunen;
const Detector& fenin = catalog::detectorFenin;
const Detector& fazos = catalog::detectorFazos;
const Detector& goval = catalog::detectorGoval;
const Detector& zezen = catalog::detectorZezen;
const Detector& resir = catalog::detectorResir;
const Detector& meges = catalog::detectorMeges;
const Detector& zonun = catalog::detectorZonun;
const Detector& lemal = catalog::detectorLemal;
const Detector& pitun = catalog::detectorPitun;
const Detector& viban = catalog::detectorViban;
const Detector& zikok = catalog::detectorZikok;
const Detector& bofan = catalog::detectorBofan;
const Detector& daran = catalog::detectorDaran;
const Detector& valus = catalog::detectorValus;
const Detector& basas = catalog::detectorBasas;
const Detector& datur = catalog::detectorDatur;

// These four detectors are exercised chiefly by LastLinesRecordTheirRules and the Posos ConfigID
// test.
const Detector& vitis = catalog::detectorVitis;
const Detector& vogak = catalog::detectorVogak;
const Detector& zibuk = catalog::detectorZibuk;
const Detector& posos = catalog::detectorPosos;

// A serial number that Basas's pattern admits: T third, R fourth, 16 long.
const std::string basasSerial = "ABTR000000000000";

// Covers the detectors from Zosos to Goval, whose entries are compared as whole strings. Beside
// entries that must match stand near misses made from them: a trailing blank, a dropped maker
// word, one character less. A near miss must give no record at all, or the record of the
// neighbouring rule that really lists the shortened text.
TEST(CatalogZososToPososTest, ExactLinesRecordTheirRules) {
    const Attributes gapal = {{"OEM", "Gapal"}, {"FormFactor", "_2280"}};
    // A form factor set beforehand shows whether a rule writes one: where it stays "_2280" the
    // rule left the field alone.
    const Attributes keptFormFactor = {{"FormFactor", "_2280"}};
    const Attributes taken = {{"OEM", "Taken"}};
    // Used whole, with a trailing blank, and with its last blank removed. The last form joins the
    // final two words, as "A B C" would become "A BC", and must match nothing.
    const std::string zososIdentity = entryOf(zosos, 1, 0);
    // Holds a run of seven blanks. The cases with six and with eight blanks expect no record,
    // which shows that blanks are compared one for one and not collapsed.
    const std::string vozikCustomer = entryOf(vozik, 2, 0);
    const std::string vozikLongTaken = entryOf(vozik, 10, 6);
    // An entry of the same rule as vozikLongTaken. Taking one more character off it must match
    // nothing, so the rule lists particular texts and does not accept any beginning of the long
    // one.
    const std::string vozikCut = entryOf(vozik, 10, 22);
    // With the maker in front this is Fenin rule 15, which writes no form factor; without it the
    // text belongs to rule 8, which writes "U_2_15mm". The maker word therefore chooses between
    // two rules and cannot be stripped before the lookup.
    const std::string feninRule15 = entryOf(fenin, 15, 0);
    // Its last letter makes it a Gisor part. Without the letter and with the maker in front, the
    // text is an entry of Dapul rule 1 and the OEM becomes "Generic".
    const std::string dapulGisor = entryOf(dapul, 3, 0);
    // In each row the two literals after the rule number are the OEM and the form factor. The
    // entry numbers point into the tables by position, so inserting a new entry ahead of a chosen
    // one changes which text the row tests, though it may still pass.
    runCases({
        {"Zosos 13-character model", model(entryOf(zosos, 2, 8)), {}, &zosos, 2, "Generic", "x4_AIC"},
        {"Zosos short part code", model(entryOf(zosos, 2, 0)), {}, &zosos, 2, "Generic", "x4_AIC"},
        {"Zosos model + two letters", model(entryOf(zosos, 3, 0)), {}, &zosos, 3, "Bodun", "-"},
        {"Zosos identity keeps OEM and form factor", model(zososIdentity), gapal, &zosos, 1, "Gapal", "_2280"},
        {"Zosos MULE identity", model(entryOf(zosos, 1, 1)), {}, &zosos, 1, "-", "-"},
        {"Zosos codename run together",
         model(zososIdentity.substr(0, zososIdentity.rfind(' ')) + zososIdentity.substr(zososIdentity.rfind(' ') + 1)),
         {}, nullptr, 0, nullptr, nullptr},
        {"Zosos with a trailing blank", model(zososIdentity + " "), {}, nullptr, 0, nullptr, nullptr},
        {"Nevun rule 1", model(entryOf(nevun, 1, 0)), {}, &nevun, 1, "Generic", "_2_5"},
        {"Nevun rule 3", model(entryOf(nevun, 3, 0)), {}, &nevun, 3, "Generic", "_2_5"},
        {"Nevun without the maker", model(withoutMaker(entryOf(nevun, 1, 0))), {}, nullptr, 0, nullptr, nullptr},
        {"Zunen rule 1", model(entryOf(zunen, 1, 0)), {}, &zunen, 1, "Generic", "M_2"},
        {"Zunen rule 5", model(entryOf(zunen, 5, 0)), {{"LSI", "True"}}, &zunen, 5, "Generic", "M_2"},
        {"Vozik rule 1 keeps a form factor", model(entryOf(vozik, 1, 0)), keptFormFactor, &vozik, 1, "Generic", "_2280"},
        {"Vozik rule 1 bare", model(entryOf(vozik, 1, 1)), {}, &vozik, 1, "Generic", "-"},
        {"Vozik rule 3", model(entryOf(vozik, 3, 0)), keptFormFactor, &vozik, 3, "Ninul", "_2280"},
        {"Vozik customer form", model(vozikCustomer), {}, &vozik, 2, "Taken", "_2_5in"},
        {"Vozik customer form, six blanks", model(withBlanks(vozikCustomer, 6)), {}, nullptr, 0, nullptr, nullptr},
        {"Vozik customer form, eight blanks", model(withBlanks(vozikCustomer, 8)), {}, nullptr, 0, nullptr, nullptr},
        {"Vozik rule 4 without the maker", model(withoutMaker(entryOf(vozik, 4, 0))), {}, nullptr, 0, nullptr, nullptr},
        {"Vozik rule 10 full", model(vozikLongTaken), {}, &vozik, 10, "Taken", "_2_5in"},
        {"Vozik rule 10 cut", model(vozikCut), {}, &vozik, 10, "Taken", "_2_5in"},
        {"Vozik rule 10 cut one shorter", model(withoutLast(vozikCut)), {}, nullptr, 0, nullptr, nullptr},
        {"Vozik rule 11", model(entryOf(vozik, 11, 0)), {}, &vozik, 11, "Ninul", "M2"},
        {"Vozik rule 11 bare", model(entryOf(vozik, 11, 10)), {}, &vozik, 11, "Ninul", "M2"},
        {"Vozik rule 12 line identity", model(entryOf(vozik, 12, 0)), {}, &vozik, 12, "Generic", "_2_5in"},
        {"Vozik rule 12 sample identity", model(entryOf(vozik, 12, 15)), {}, &vozik, 12, "Generic", "_2_5in"},
        {"Vozik rule 13", model(entryOf(vozik, 13, 0)), {}, &vozik, 13, "Liros", "M_2"},
        {"Vozik rule 13 OEM number", model(entryOf(vozik, 13, 17)), {}, &vozik, 13, "Liros", "M_2"},
        {"Vozik rule 14", model(entryOf(vozik, 14, 27)), {}, &vozik, 14, "Gisor", "M_2"},
        {"Vozik rule 16", model(entryOf(vozik, 16, 3)), {}, &vozik, 16, "Generic", "M_2"},
        {"Dapul Gisor part bare", model(dapulGisor), {}, &dapul, 3, "Gisor", "-"},
        {"Dapul Gisor part with the maker", model(entryOf(dapul, 3, 1)), keptFormFactor, &dapul, 3, "Gisor", "_2280"},
        {"Dapul Gisor part minus its letter", model("VAXEL " + withoutLast(dapulGisor)), {}, &dapul, 1, "Generic", "-"},
        {"Dapul rule 1 without the maker", model(withoutMaker(entryOf(dapul, 1, 0))), {}, nullptr, 0, nullptr, nullptr},
        {"Dapul engineering identity", model(entryOf(dapul, 1, 9)), {}, &dapul, 1, "Generic", "-"},
        {"Dapul Liros", model(entryOf(dapul, 2, 2)), {}, &dapul, 2, "Liros", "-"},
        {"Fenin rule 15 bare", model(withoutMaker(feninRule15)), {}, &fenin, 8, "Gisor", "U_2_15mm"},
        {"Fenin rule 15", model(feninRule15), keptFormFactor, &fenin, 15, "Gisor", "_2280"},
        {"Fenin rule 15 customer string", model(entryOf(fenin, 15, 9)), {}, &fenin, 15, "Gisor", "-"},
        {"Fenin rule 3 keeps an OEM", model(entryOf(fenin, 3, 2)), taken, &fenin, 3, "Taken", "-"},
        {"Fenin rule 3 writes none", model(entryOf(fenin, 3, 7)), {}, &fenin, 3, "-", "-"},
        {"Fenin two blanks after the maker", model("VAXEL  " + withoutMaker(entryOf(fenin, 13, 0))), {}, nullptr, 0,
         nullptr, nullptr},
        {"Fenin rule 1", model(entryOf(fenin, 1, 0)), {}, &fenin, 1, "Generic", "-"},
        {"Fenin sample", model(entryOf(fenin, 6, 160)), {}, &fenin, 6, "Generic", "-"},
        {"Fenin colon number", model(entryOf(fenin, 10, 1)), {}, &fenin, 10, "Gapal", "U_2_15mm"},
        {"Fenin rule 18", model(entryOf(fenin, 18, 0)), {}, &fenin, 18, "Gapal", "U_2_15mm"},
        {"Fenin rule 14", model(entryOf(fenin, 14, 6)), {}, &fenin, 14, "Liros", "U_2_15mm"},
        {"Fazos rule 2", model(entryOf(fazos, 2, 0)), {}, &fazos, 2, "Liros", "-"},
        {"Fazos rule 2 after the maker", model("VAXEL " + entryOf(fazos, 2, 0)), {}, nullptr, 0, nullptr, nullptr},
        {"Fazos rule 1 without the maker", model(withoutMaker(entryOf(fazos, 1, 4))), {}, nullptr, 0, nullptr, nullptr},
        {"Goval rule 4", model(entryOf(goval, 4, 0)), {}, &goval, 4, "Generic", "M_2"},
        {"Goval rule 15", model(entryOf(goval, 15, 0)), {}, &goval, 15, "Taken", "_2_5"},
        {"Goval rule 20", model(entryOf(goval, 20, 0)), {}, &goval, 20, "Taken", "M_2"},
    });
}

// Covers Zezen to Pitun, where a letter or word at the end of the model decides the OEM. Rows come
// in pairs: the full text must give the customer's rule, and the text without or with a foreign
// ending must fall back to the plain rule or give nothing.
TEST(CatalogZososToPososTest, OemLetterLinesRecordTheirRules) {
    const Attributes taken = {{"OEM", "Taken"}};
    const Attributes keptFormFactor = {{"FormFactor", "_2280"}};
    // An entry of several words. A further word or a doubled last blank must give no record, and a
    // pre-set OEM must survive because rule 9 writes none.
    const std::string resirIdentity = entryOf(resir, 9, 1);
    // Contains " NVME" followed by a last word, and the near misses are cut at those two places.
    // From "X NVME Y" the first builds "X Y NVME" and the second "X  NVME Y"; neither word order
    // nor spacing may be relaxed.
    const std::string zezenLong = entryOf(zezen, 4, 1);
    // Ends in a tag word. The same text cut at its last blank matches nothing, so the model inside
    // a tagged form is not an entry by itself.
    const std::string pitunTagged = entryOf(pitun, 3, 0);
    // The counterpart of pitunTagged: this model is an entry alone, and adding " SED" to it
    // matches nothing. Model suffix and tag belong together.
    const std::string pitunPlain = entryOf(pitun, 1, 0);
    // Rows that pre-set LSI or ConfigID do not name the field in a literal; expectedRecord decides
    // from the table whether the pre-set value stays or is replaced.
    runCases({
        {"Zezen rule 1", model(entryOf(zezen, 1, 11)), keptFormFactor, &zezen, 1, "Generic", "_2280"},
        {"Zezen Taken part without its letter", model(withoutLast(entryOf(zezen, 3, 9))), {}, &zezen, 1, "Generic",
         "-"},
        {"Zezen Liros", model(entryOf(zezen, 2, 2)), {}, &zezen, 2, "Liros", "-"},
        {"Zezen long form", model(zezenLong), {}, &zezen, 4, "Gisor", "-"},
        {"Zezen long form, other maker-first order", model(entryOf(zezen, 4, 2)), {}, &zezen, 4, "Gisor", "-"},
        {"Zezen long form, words swapped",
         model(zezenLong.substr(0, zezenLong.find(" NVME")) + zezenLong.substr(zezenLong.rfind(' ')) + " NVME"), {},
         nullptr, 0, nullptr, nullptr},
        {"Zezen long form, two blanks", model(zezenLong.substr(0, zezenLong.find(" NVME")) + " " +
                                              zezenLong.substr(zezenLong.find(" NVME"))),
         {}, nullptr, 0, nullptr, nullptr},
        {"Resir rule 1 keeps a form factor", model(entryOf(resir, 1, 13)), keptFormFactor, &resir, 1, "Generic",
         "_2280"},
        {"Resir rule 4 long form", model(entryOf(resir, 4, 1)), {}, &resir, 4, "Gisor", "_2280"},
        {"Resir rule 5", model(entryOf(resir, 5, 0)), {}, &resir, 5, "Generic", "_2242"},
        {"Resir rule 6", model(entryOf(resir, 6, 2)), {}, &resir, 6, "Liros", "_2280"},
        {"Resir rule 9 keeps an OEM", model(resirIdentity), taken, &resir, 9, "Taken", "-"},
        {"Resir rule 9", model(entryOf(resir, 9, 9)), {}, &resir, 9, "-", "-"},
        {"Resir rule 9 with an extra word", model(resirIdentity + " FEP"), {}, nullptr, 0, nullptr, nullptr},
        {"Resir rule 9 with two blanks",
         model(resirIdentity.substr(0, resirIdentity.rfind(' ')) + " " + resirIdentity.substr(resirIdentity.rfind(' '))),
         {}, nullptr, 0, nullptr, nullptr},
        {"Resir rule 13 placeholder", model(entryOf(resir, 13, 0)), keptFormFactor, &resir, 13, "Gisor", "_2280"},
        {"Meges rule 1", model(entryOf(meges, 1, 0)), {{"LSI", "True"}}, &meges, 1, "Generic", "M_2"},
        {"Viban rule 2", model(entryOf(viban, 2, 0)), {{"LSI", "True"}}, &viban, 2, "Generic", "M_2"},
        {"Zikok rule 5", model(entryOf(zikok, 5, 0)), {{"LSI", "True"}}, &zikok, 5, "Generic", "M_2"},
        {"Zikok with a further character", model(entryOf(zikok, 5, 0) + "X"), {}, nullptr, 0, nullptr, nullptr},
        {"Zonun identity", model(entryOf(zonun, 1, 3)), {}, &zonun, 1, "Generic", "M_2"},
        {"Zonun model with one more letter", model(entryOf(zonun, 1, 9)), {}, &zonun, 1, "Generic", "M_2"},
        {"Zonun Taken after the maker", model(entryOf(zonun, 2, 0)), keptFormFactor, &zonun, 2, "Taken", "_2280"},
        {"Zonun Taken bare", model(entryOf(zonun, 2, 1)), {}, &zonun, 2, "Taken", "-"},
        {"Zonun Kutis", model(entryOf(zonun, 3, 0)), {}, &zonun, 3, "Kutis", "-"},
        {"Zonun Kutis with three more", model(entryOf(zonun, 3, 3)), {}, &zonun, 3, "Kutis", "-"},
        {"Zonun Kutis with other characters", model(entryOf(zonun, 3, 0) + "-02"), {}, nullptr, 0, nullptr, nullptr},
        {"Zonun Kutis bare", model(withoutMaker(entryOf(zonun, 3, 0))), {}, nullptr, 0, nullptr, nullptr},
        {"Zonun Microsoft", model(entryOf(zonun, 4, 4)), {}, &zonun, 4, "Microsoft", "-"},
        {"Lemal rule 1", model(entryOf(lemal, 1, 1)), {{"ConfigID", "a1LM_64"}}, &lemal, 1, "Generic", "-"},
        {"Lemal rule 2", model(entryOf(lemal, 2, 0)), {}, &lemal, 2, "Generic", "-"},
        {"Lemal rule 3 keeps a ConfigID", model(entryOf(lemal, 3, 0)), {{"ConfigID", "a1LM_64"}}, &lemal, 3, "Gisor",
         "-"},
        {"Lemal rule 7", model(entryOf(lemal, 7, 0)), {}, &lemal, 7, "Generic", "-"},
        {"Lemal rule 26 plain customer string", model(entryOf(lemal, 26, 1)), {}, &lemal, 26, "Gisor", "M_2"},
        {"Lemal rule 30", model(entryOf(lemal, 30, 0)), {}, &lemal, 30, "Microsoft", "M_2"},
        {"Lemal with a further character", model(entryOf(lemal, 30, 0) + " "), {}, nullptr, 0, nullptr, nullptr},
        {"Pitun plain", model(pitunPlain), {{"FormFactor", "M_2"}}, &pitun, 1, "Generic", "M_2"},
        {"Pitun SED form", model(pitunTagged), {}, &pitun, 3, "Liros", "-"},
        {"Pitun REF form", model(entryOf(pitun, 4, 1)), {}, &pitun, 4, "Liros", "-"},
        {"Pitun suffix-1 model alone", model(pitunTagged.substr(0, pitunTagged.rfind(' '))), {}, nullptr, 0, nullptr,
         nullptr},
        {"Pitun plain model + SED", model(pitunPlain + " SED"), {}, nullptr, 0, nullptr, nullptr},
        {"Pitun interface string with SED", model(entryOf(pitun, 8, 1)), {}, &pitun, 8, "Gisor", "-"},
    });
}

TEST(CatalogZososToPososTest, LemalAndPitunFieldsAsTheLinesDescribeThem) {
    const auto rule1 = afterCatalog({{"ModelNumber", entryOf(lemal, 1, 0)}});
    // Field 2 is ProductFamily. It is checked against a literal because the table comparison alone
    // would accept any text.
    EXPECT_EQ("Vaxel SSD", rule1[2]);
    const auto module = afterCatalog({{"ModelNumber", entryOf(lemal, 2, 0)}});
    // The whole record in the order of recordKeys: rule 2 writes MultiComponentDevice but no
    // ConfigID, LSI or form factor.
    EXPECT_EQ(std::vector<std::string>({"True", "Lemal", "Vaxel SSD", "Generic", absent, absent, "True", "NVME", absent}),
              module);
    // Rules 4 and 25 name one configuration; its lower-case letter stays.
    const auto four = afterCatalog({{"ModelNumber", entryOf(lemal, 4, 0)}});
    const auto twentyFive = afterCatalog({{"ModelNumber", entryOf(lemal, 25, 0)}});
    // Equal in field 4, ConfigID, yet different in field 2, ProductFamily, so the two rules cannot
    // be merged although they name one configuration.
    EXPECT_EQ(four[4], twentyFive[4]);
    EXPECT_NE(four[2], twentyFive[2]);
    // Has to stop the test on failure, because the next check reads the first character.
    ASSERT_FALSE(four[4].empty());
    // The cast is needed because the character functions are undefined for negative values, which
    // a plain char can hold.
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(four[4][0]))) << four[4];
    std::set<std::string> configIds;
    // One entry per rule is enough here, since the ConfigID belongs to the rule's record and not
    // to the entry.
    for (size_t rule = 1; rule <= lemal.blocks.size(); ++rule) {
        // The local name hides the record helper inside the loop; afterCatalog still reaches the
        // helper, as its body lies outside this scope.
        const auto record = afterCatalog({{"ModelNumber", entryOf(lemal, rule, 0)}});
        // Rules that write no ConfigID, such as rule 2, are left out, otherwise the absent marker
        // would be counted as an ID and fail the check for "LM".
        if (record[4] != absent) {
            configIds.insert(record[4]);
            // "LM" stands at positions 2 and 3, as in "a1LM_64", the value that the cases above
            // pre-set.
            EXPECT_EQ(record[4].substr(2, 2), "LM") << record[4];
        }
    }
    // Counts distinct values, so the ID that rules 4 and 25 share counts once.
    EXPECT_EQ(23u, configIds.size());
    // Both tagged forms and the other OEMs carry their capacity's ConfigID and LSI.
    for (size_t rule = 1; rule <= 8; ++rule) {
        // Goes through every entry of the rule, not just the first, so that each spelling of a
        // model is shown to reach the same ConfigID.
        for (const Entry& entry : ruleOf(pitun, rule).entries) {
            const auto record = afterCatalog({{"ModelNumber", entry.text}});
            // Odd rules must agree with rule 1 and even rules with rule 2: rule 7 is compared with
            // rule 1, rule 8 with rule 2. A rule inserted in the middle of the table would break
            // this alternation.
            EXPECT_EQ(afterCatalog({{"ModelNumber", entryOf(pitun, rule % 2 == 1 ? 1 : 2, 0)}})[4], record[4]);
            EXPECT_EQ("True", record[5]) << entry.text;
        }
    }
    // Without this the odd and even comparison would also hold if all eight rules shared one
    // ConfigID.
    EXPECT_NE(afterCatalog({{"ModelNumber", entryOf(pitun, 1, 0)}})[4],
              afterCatalog({{"ModelNumber", entryOf(pitun, 2, 0)}})[4]);
}


// Covers the rules that look at something other than a whole model number: firmware prefixes,
// model prefixes, substrings and serial patterns. The rows mainly settle precedence, that is,
// which rule or detector wins when an identity satisfies two of them.
TEST(CatalogZososToPososTest, FirmwareSubstringAndSerialRulesRecordTheirRules) {
    // Rule 2 tests the firmware, and stands between two rules that test the model. A model of rule
    // 1 stays with rule 1 whatever the firmware; a model of rule 3 goes to rule 2 when the
    // firmware fits and to rule 3 with firmware "A100". The order of the three blocks is what
    // produces this.
    const std::string bofanFirmware = entryOf(bofan, 2, 0);
    // The test is for the beginning of the firmware text: the prefix alone matches, while its
    // first three characters, or the prefix after an "A", do not.
    const std::string daranFirmware = entryOf(daran, 1, 0);
    const std::string bofanRule1 = entryOf(bofan, 1, 1);
    const std::string bofanRule3 = entryOf(bofan, 3, 0);
    const Attributes kept = {{"OEM", "Gapal"}, {"FormFactor", "_2280"}};
    // A prefix entry, so the text alone and the text with "Z9" added both match, and one character
    // less does not. valusIdentity, in the same rule, is compared whole and fails with just a
    // trailing blank: one rule can mix both kinds of entry.
    const std::string valusPrefix = entryOf(valus, 2, 2);
    const std::string valusIdentity = entryOf(valus, 2, 0);
    // This model needs a serial number to be recognised. With R or Q as the fourth character it is
    // Basas, with S it is Mifas, and with no serial number, a 15-character one or one after a
    // blank it gives no record.
    const std::string basasRetail = entryOf(basas, 2, 0);
    const std::string daturSubstring = entryOf(datur, 1, 16 + 16);  // one that no exact entry lists
    // Together with daturSubstring in one model this shows that rule order decides and not
    // position in the text: the rule 9 part stands first in the string, yet rule 1 is recorded.
    const std::string daturLaterSubstring = entryOf(datur, 9, 18 + 16);
    const std::string namulString = entryOf(datur, 3, 0);
    // The part of namulString before its first blank. The whole string belongs to rule 3 and this
    // part to rule 11, with or without the maker in front.
    const std::string namulVariant = namulString.substr(0, namulString.find(' '));
    const Attributes nvme = {{"OEM", "Gapal"}, {"ConfigID", "12345"}, {"LSI", "True"}, {"FormFactor", "_2280"}};
    // The Daran Namul row searches for a blank from position 6 in order to skip the one after
    // "VAXEL" at position 5, and so cuts at the second blank. The Pitun row at the end carries
    // Daran's firmware and must stay Pitun, in contrast to the Basas and Lemal drives checked
    // after the table.
    runCases({
        {"Bofan firmware prefix, any model", {{"ModelNumber", "ACME NV 1TB"}, {"Firmware", lower(bofanFirmware) + "01"}},
         kept, &bofan, 2, "Gapal", "_2280"},
        {"Bofan firmware equal to the prefix", {{"Firmware", bofanFirmware}}, {}, &bofan, 2, "-", "-"},
        {"Bofan rule 1 whatever the firmware", {{"ModelNumber", bofanRule1}, {"Firmware", bofanFirmware}}, {}, &bofan,
         1, "Generic", "-"},
        {"Bofan rule 3 prefix with the firmware", {{"ModelNumber", bofanRule3 + " XYZ"}, {"Firmware", bofanFirmware}},
         {}, &bofan, 2, "-", "-"},
        {"Bofan rule 3 prefix with other firmware", {{"ModelNumber", bofanRule3 + " XYZ"}, {"Firmware", "A100"}}, {},
         &bofan, 3, "Generic", "-"},
        {"Bofan rule 1 prefix minus its last character", model(withoutLast(bofanRule1)), {}, nullptr, 0, nullptr,
         nullptr},
        {"Bofan rule 1 prefix minus its last character, empty firmware",
         {{"ModelNumber", withoutLast(bofanRule1)}, {"Firmware", ""}}, {}, nullptr, 0, nullptr, nullptr},
        {"Bofan prefix after a blank", model(" " + bofanRule1), {}, nullptr, 0, nullptr, nullptr},
        {"Daran firmware equal to the prefix", {{"Firmware", daranFirmware}}, {}, &daran, 1, "-", "-"},
        {"Daran firmware, first three characters", {{"Firmware", daranFirmware.substr(0, 3)}}, {}, nullptr, 0, nullptr,
         nullptr},
        {"Daran prefix after one other character", {{"Firmware", "A" + daranFirmware}}, {}, nullptr, 0, nullptr,
         nullptr},
        {"Daran rule 2 model with the prefix", {{"ModelNumber", entryOf(daran, 2, 0)}, {"Firmware", daranFirmware + "0118"}},
         {}, &daran, 1, "-", "-"},
        {"Daran rule 2", model(entryOf(daran, 2, 7)), {}, &daran, 2, "Taken", "-"},
        {"Daran Namul's second suffix", model(entryOf(daran, 5, 2)), {}, &daran, 5, "Namul", "-"},
        {"Daran Namul's second suffix without its part number",
         model(entryOf(daran, 5, 2).substr(0, entryOf(daran, 5, 2).find(' ', 6))), {}, nullptr, 0, nullptr, nullptr},
        {"Daran short model number", model(entryOf(daran, 6, 2)), {}, &daran, 6, "Generic", "-"},
        {"Daran short model number with the maker", model("VAXEL " + entryOf(daran, 6, 2)), kept, &daran, 6, "Generic",
         "_2280"},
        {"Daran long customer string", model(entryOf(daran, 8, 17)), {}, &daran, 8, "Gisor", "-"},
        {"Valus 16 characters", model(valusPrefix + "Z9"), {}, &valus, 2, "Generic", "-"},
        {"Valus the prefix alone", model(valusPrefix), {}, &valus, 2, "Generic", "-"},
        {"Valus 13 characters", model(withoutLast(valusPrefix)), {}, nullptr, 0, nullptr, nullptr},
        {"Valus MULE identity", model(entryOf(valus, 1, 0)), kept, &valus, 1, "Gapal", "_2280"},
        {"Valus identity", model(valusIdentity), {}, &valus, 2, "Generic", "-"},
        {"Valus identity with a trailing blank", model(valusIdentity + " "), {}, nullptr, 0, nullptr, nullptr},
        {"Valus identity with another word", model(valusIdentity + " ROM"), {}, nullptr, 0, nullptr, nullptr},
        {"Basas retail", {{"ModelNumber", basasRetail}, {"SerialNumber", basasSerial}}, {}, &basas, 2, "Generic", "-"},
        {"Basas retail, Q fourth", {{"ModelNumber", basasRetail}, {"SerialNumber", "abtq000000000000"}}, {}, &basas, 2,
         "Generic", "-"},
        {"Basas 15-character serial", {{"ModelNumber", basasRetail}, {"SerialNumber", withoutLast(basasSerial)}}, {},
         nullptr, 0, nullptr, nullptr},
        {"Basas serial after a blank", {{"ModelNumber", basasRetail}, {"SerialNumber", " " + basasSerial}}, {}, nullptr,
         0, nullptr, nullptr},
        // S fourth is Mifas's: the shared model number stays a Mifas drive.
        {"Basas S fourth", {{"ModelNumber", basasRetail}, {"SerialNumber", "ABTS000000000000"}}, {},
         &catalog::detectorMifas, 2, "-", "-"},
        {"Basas without a serial", model(basasRetail), {}, nullptr, 0, nullptr, nullptr},
        {"Basas Liros", {{"ModelNumber", entryOf(basas, 12, 0)}, {"SerialNumber", basasSerial}}, kept, &basas, 12,
         "Liros", "_2280"},
        {"Basas Liros RSED", {{"ModelNumber", entryOf(basas, 16, 1)}, {"SerialNumber", basasSerial}}, {}, &basas, 16,
         "Liros", "-"},
        {"Basas Liros without REF", {{"ModelNumber", entryOf(basas, 12, 0).substr(0, 20)}, {"SerialNumber", basasSerial}},
         {}, nullptr, 0, nullptr, nullptr},
        {"Basas Rezir long form", {{"ModelNumber", entryOf(basas, 35, 1)}, {"SerialNumber", basasSerial}}, {}, &basas,
         35, "Rezir", "-"},
        {"Basas Gisor SED", {{"ModelNumber", entryOf(basas, 50, 1)}, {"SerialNumber", basasSerial}}, {}, &basas, 50,
         "Gisor", "-"},
        {"Datur substring, seven blanks and an unlisted number",
         model(daturSubstring + "       " + "ZX0000000000000001"), {}, &datur, 1, "Taken", "_2_5in"},
        {"Datur substring after the maker", model("VAXEL " + daturSubstring), {}, &datur, 1, "Taken", "_2_5in"},
        {"Datur rule 1 and rule 9 substrings", model(daturLaterSubstring + " " + daturSubstring), {}, &datur, 1, "Taken",
         "_2_5in"},
        {"Datur rule 9 substring", model(daturLaterSubstring + "X"), {}, &datur, 9, "Taken", "_2_5in"},
        {"Datur rule 9 last exact entry", model(entryOf(datur, 9, 36)), {}, &datur, 9, "Taken", "_2_5in"},
        {"Datur rule 9 last exact entry + a character", model(entryOf(datur, 9, 36) + "X"), {}, nullptr, 0, nullptr,
         nullptr},
        {"Datur rule 3", model(namulString), kept, &datur, 3, "Namul", "_2280"},
        {"Datur rule 3's variant alone", model(namulVariant), {}, &datur, 11, "Namul", "-"},
        {"Datur rule 3's variant after the maker", model("VAXEL " + namulVariant), {}, &datur, 11, "Namul", "-"},
        {"Datur rule 8 keeps OEM and form factor", model(entryOf(datur, 8, 5)), kept, &datur, 8, "Gapal", "_2280"},
        {"Datur rule 10", model(entryOf(datur, 10, 8)), {}, &datur, 10, "Ninul", "M_2_2080"},
        {"Datur rule 5 short number", model(entryOf(datur, 5, 6)), {}, &datur, 5, "Liros", "_2_5in"},
        {"Datur rule 12 tagged form", model(entryOf(datur, 12, 17)), {}, &datur, 12, "Generic", "_2_5in"},
        {"Datur rule 4 with a trailing blank", model(entryOf(datur, 4, 0) + " "), {}, nullptr, 0, nullptr, nullptr},
        {"Pitun with Daran's firmware", {{"ModelNumber", entryOf(pitun, 7, 1)}, {"Firmware", daranFirmware + "0101"}}, {},
         &pitun, 7, "Gisor", "-"},
    });
    // A Basas drive with Daran's firmware ends as Daran and keeps what Basas
    // wrote that Daran does not.
    const auto basasDrive = afterCatalog({{"ModelNumber", basasRetail}, {"SerialNumber", basasSerial}});
    // The digits after the prefix stand for a revision, so the match rests on the prefix and not
    // on equality.
    const auto daranDrive = afterCatalog(
        {{"ModelNumber", basasRetail}, {"SerialNumber", basasSerial}, {"Firmware", daranFirmware + "0101"}});
    // Product and family are Daran's. The OEM and the ConfigID come from Basas, as Daran rule 1
    // writes no OEM, and so does LSI: the Lemal drive checked next ends without LSI under the same
    // Daran rule.
    EXPECT_EQ(std::vector<std::string>({"True", "Daran", expectedRecord(&daran, 1, {})[2], "Generic", basasDrive[4],
                                        "True", absent, "NVME", absent}),
              daranDrive);
    // A Lemal module drive keeps its OEM and MultiComponentDevice under Daran.
    EXPECT_EQ(std::vector<std::string>({"True", "Daran", expectedRecord(&daran, 1, {})[2], "Generic", absent, absent,
                                        "True", "NVME", absent}),
              afterCatalog({{"ModelNumber", entryOf(lemal, 2, 0)}, {"Firmware", daranFirmware + "0101"}}));
}

// Reads the first fifty Basas rules as a grid of ten base models by five variants and requires
// that within a base model every field except OEM be the same.
TEST(CatalogZososToPososTest, BasasVariantsOfOneBaseModelDifferOnlyInTheOem) {
    std::set<std::string> configIds;
    for (size_t base = 1; base <= 10; ++base) {
        // Left empty until the first entry of this base model has been read, which then becomes
        // the pattern for all the others.
        std::vector<std::string> first;
        for (size_t variant = 0; variant < 5; ++variant) {
            // Variants of one model lie ten rules apart: base 3 gives rules 3, 13, 23, 33 and 43.
            // The grid ends at rule 50, so a rule inserted below that shifts the variants against
            // each other.
            const size_t rule = base + 10 * variant;
            for (const Entry& entry : ruleOf(basas, rule).entries) {
                // The serial number has Y as its fourth character, in lower case, which gives a
                // further accepted letter beside the R and Q used above. The record is not const
                // because its OEM is cleared below.
                auto record = afterCatalog({{"ModelNumber", entry.text}, {"SerialNumber", "xxty000000000000"}});
                EXPECT_EQ("Basas", record[1]) << entry.text;
                EXPECT_EQ(5u, record[4].size()) << entry.text;
                // find_first_not_of returns npos when there is no foreign character, so with the
                // length check before it the ConfigID is exactly five digits.
                EXPECT_EQ(std::string::npos, record[4].find_first_not_of("0123456789")) << record[4];
                // Clears the OEM, the one field that may differ, so that the remaining eight can
                // be compared in one step.
                record[3] = "";
                if (first.empty()) {
                    first = record;
                }
                EXPECT_EQ(first, record) << entry.text;
            }
        }
        // Read after the five variants have been shown to agree, so one value per base model is
        // enough.
        configIds.insert(first[4]);
    }
    // Ten distinct values for ten base models: no two of them share a ConfigID.
    EXPECT_EQ(10u, configIds.size());
}

TEST(CatalogZososToPososTest, FirmwarePrefixesHaveTheirForms) {
    const std::string bofanFirmware = entryOf(bofan, 2, 0);
    const std::string daranFirmware = entryOf(daran, 1, 0);
    EXPECT_EQ(2u, bofanFirmware.size());
    EXPECT_EQ(4u, daranFirmware.size());
    // Searching backwards from position 0 can find a match at 0 alone, so this is a test for
    // "begins with". As Daran's four characters do not begin with Bofan's two, no firmware text
    // can begin with both prefixes and the two firmware rules cannot compete for one device.
    EXPECT_NE(0u, daranFirmware.rfind(bofanFirmware, 0));
    // The stored prefix has no lower-case letters or punctuation; devices may still report it in
    // lower case, as the case table shows.
    for (char c : daranFirmware) {
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)));
    }
}

// Rules 1 and 9 accept a text anywhere in the model number, and an earlier rule wins, so a part
// that also occurred in a later rule's entry would take that entry away from its rule.
TEST(CatalogZososToPososTest, DaturSubstringsAreFoundOnlyInTheirOwnRules) {
    // No substring entry of rule 1 or 9 occurs in an entry of a later rule, so
    // every later rule still decides for its own entries.
    for (size_t rule : {1u, 9u}) {
        for (const Entry& part : ruleOf(datur, rule).entries) {
            // These rules hold whole-string entries as well, which can match nothing but
            // themselves and need no search.
            if (part.kind != TestKind::modelContains) {
                continue;
            }
            // Starts after the rule itself, because rules before it are tried first: for rule 9
            // the rules 2 to 8 have already had their turn.
            for (size_t later = rule + 1; later <= datur.blocks.size(); ++later) {
                for (const Entry& entry : ruleOf(datur, later).entries) {
                    EXPECT_EQ(std::string::npos, std::string(entry.text).find(part.text))
                        << part.text << " in rule " << later << " " << entry.text;
                }
            }
        }
    }
}


// Covers Vitis, Vogak, Zibuk and Posos. Many rows show that a longer text is not captured by a
// shorter entry inside it, and that an added or removed suffix letter leads to the rule that lists
// the result, or to none.
TEST(CatalogZososToPososTest, LastLinesRecordTheirRules) {
    const Attributes taken = {{"OEM", "Taken"}};
    // Pre-sets MultiComponentDevice as well, so the comparison also covers a record field that has
    // no literal in the case.
    const Attributes kept = {{"FormFactor", "_2280"}, {"MultiComponentDevice", "True"}};
    // Without its last character this is an entry of rule 4, and the OEM goes from "Kutis" to
    // "Generic".
    const std::string vitisKutis = entryOf(vitis, 6, 0);
    const std::string vogakModule = entryOf(vogak, 4, 0);
    // This customer text contains vogakModule but must give rule 10, not rule 4; the entries are
    // compared whole, so the module inside does not count.
    const std::string vogakText = entryOf(vogak, 10, 0);
    // Its suffix makes it rule 3 with OEM "Ninul"; without the suffix it is rule 2, "Generic",
    // which also writes the form factor "_7mm".
    const std::string zibukNinul = entryOf(zibuk, 3, 0);
    // Adding a "T" to this model matches nothing, although other Posos models have a Taken form:
    // the forms are listed one by one and are not derived from the suffix.
    const std::string pososShared = entryOf(posos, 18, 0);
    // The last row replaces the character at position 19 of the long form with two blanks, so it
    // depends on a blank standing there; if the table text changes in length before that point,
    // the number has to move with it.
    runCases({
        {"Falon's shared model", model(MORV_VAXEL_FALON_VITIS_MODEL), {},
         &vitis, 4, "Generic", "-"},
        {"Vitis rule 1", model(entryOf(vitis, 1, 2)), {}, &vitis, 1, "Gisor", "-"},
        {"Vitis rule 2 keeps an OEM", model(entryOf(vitis, 2, 0)), taken, &vitis, 2, "Taken", "-"},
        {"Vitis rule 2 identity before the codename", model(entryOf(vitis, 2, 14)), {}, &vitis, 2, "-", "-"},
        {"Vitis rule 4 identity", model(entryOf(vitis, 4, 1)), kept, &vitis, 4, "Generic", "_2280"},
        {"Vitis rule 6", model(vitisKutis), {}, &vitis, 6, "Kutis", "-"},
        {"Vitis rule 6 four-character suffix", model(entryOf(vitis, 6, 1)), {}, &vitis, 6, "Kutis", "-"},
        {"Vitis rule 6's base", model(withoutLast(vitisKutis)), {}, &vitis, 4, "Generic", "-"},
        {"Vitis rule 3 after the maker", model("VAXEL " + entryOf(vitis, 3, 0)), {}, nullptr, 0, nullptr, nullptr},
        {"Vitis rule 3", model(entryOf(vitis, 3, 5)), {}, &vitis, 3, "Taken", "-"},
        {"Vitis short part number", model(entryOf(vitis, 4, 37)), {}, &vitis, 4, "Generic", "-"},
        {"Vitis rule 7", model(entryOf(vitis, 7, 2)), {}, &vitis, 7, "Gapal", "-"},
        {"Vogak rule 1", model(entryOf(vogak, 1, 0)), {}, &vogak, 1, "Taken", "-"},
        {"Vogak rule 1 without its suffix", model(withoutLast(entryOf(vogak, 1, 0))), {}, &vogak, 3, "Generic", "-"},
        {"Vogak rule 2 keeps an OEM", model(entryOf(vogak, 2, 7)), taken, &vogak, 2, "Taken", "-"},
        {"Vogak module", model(vogakModule), {}, &vogak, 4, "Generic", "-"},
        {"Vogak text holding the module", model(vogakText), {}, &vogak, 10, "Gisor", "_2280"},
        {"Vogak Gisor part", model(entryOf(vogak, 9, 0)), {}, &vogak, 9, "Gisor", "-"},
        {"Vogak text holding the Gisor part", model(entryOf(vogak, 10, 7)), {}, &vogak, 10, "Gisor", "_2280"},
        {"Vogak Taken's second suffix", model(entryOf(vogak, 7, 0)), {}, &vogak, 7, "Taken", "_2280"},
        {"Vogak Taken's first suffix, same part", model(withoutLast(entryOf(vogak, 7, 0)) + "T"), {}, &vogak, 8, "Taken",
         "_2280"},
        {"Vogak Liros module", model(entryOf(vogak, 6, 4)), {}, &vogak, 6, "Liros", "-"},
        {"Vogak Liros", model(entryOf(vogak, 5, 0)), kept, &vogak, 5, "Liros", "_2280"},
        {"Vogak with two blanks", model("VAXEL  " + withoutMaker(vogakModule)), {}, nullptr, 0, nullptr, nullptr},
        {"Zibuk rule 3 keeps a form factor", model(zibukNinul), kept, &zibuk, 3, "Ninul", "_2280"},
        {"Zibuk rule 3 without its suffix", model(withoutLast(zibukNinul)), {}, &zibuk, 2, "Generic", "_7mm"},
        {"Zibuk identity", model(entryOf(zibuk, 2, 1)), {}, &zibuk, 2, "Generic", "_7mm"},
        {"Zibuk rule 1", model(entryOf(zibuk, 1, 7)), taken, &zibuk, 1, "Generic", "_7mm"},
        {"Zibuk rule 5", model(entryOf(zibuk, 5, 0)), {}, &zibuk, 5, "Kutis", "-"},
        {"Zibuk rule 6", model(entryOf(zibuk, 6, 0)), {}, &zibuk, 6, "Generic", "_7mm"},
        {"Posos rule 1 keeps a ConfigID", model(entryOf(posos, 1, 8)), {{"ConfigID", "00042"}}, &posos, 1, "Generic",
         "-"},
        {"Posos rule 18 retail", model(pososShared), {}, &posos, 18, "Generic", "-"},
        {"Posos rule 18 Liros form", model(entryOf(posos, 18, 1)), kept, &posos, 18, "Generic", "_2280"},
        {"Posos rule 18 SED form", model(entryOf(posos, 43, 0)), {}, &posos, 43, "Liros", "-"},
        {"Posos Liros form", model(entryOf(posos, 27, 0)), {}, &posos, 27, "Liros", "-"},
        {"Posos Taken", model(entryOf(posos, 74, 0)), {}, &posos, 74, "Taken", "-"},
        {"Posos long form", model(entryOf(posos, 98, 0)), {}, &posos, 98, "Gisor", "-"},
        {"Posos short-code long form", model(entryOf(posos, 75, 0)), {}, &posos, 75, "Gisor", "-"},
        {"Posos Taken form of rule 18's model", model(pososShared + "T"), {}, nullptr, 0, nullptr, nullptr},
        {"Posos Taken form of the other model without one", model(entryOf(posos, 22, 0) + "T"), {}, nullptr, 0, nullptr,
         nullptr},
        {"Posos long form with a doubled blank", model(entryOf(posos, 98, 0).replace(19, 1, "  ")), {}, nullptr, 0,
         nullptr, nullptr},
    });
}

// Each retail model's forms carry its ConfigID, whatever their OEM.
TEST(CatalogZososToPososTest, PososFormsOfOneModelShareItsConfigId) {
    // Groups the OEM values seen by ConfigID, across rules, so each key gathers the forms of one
    // model wherever they stand in the table.
    std::map<std::string, std::set<std::string>> oemsByConfig;
    // Begins at rule 2, so rule 1, for which the case table above pre-sets a ConfigID, has no part
    // in the counts below.
    for (size_t rule = 2; rule <= posos.blocks.size(); ++rule) {
        for (const Entry& entry : ruleOf(posos, rule).entries) {
            const auto record = afterCatalog({{"ModelNumber", entry.text}});
            EXPECT_EQ("True", record[5]) << entry.text;
            oemsByConfig[record[4]].insert(record[3]);
        }
    }
    // Stops the test if the number of configurations is off, since the tally below makes sense for
    // 25 of them alone.
    ASSERT_EQ(25u, oemsByConfig.size());
    size_t four = 0;
    for (const auto& config : oemsByConfig) {
        EXPECT_EQ(5u, config.first.size());
        // Adds one for each ConfigID that was recorded with exactly four different OEMs.
        four += config.second.size() == 4 ? 1 : 0;
    }
    // Two of the 25 do not reach four OEMs, which fits the two models in the case table above
    // whose form with an added "T" is not recognised.
    EXPECT_EQ(23u, four);
}

// Fenin's four series read "Vaxel " + a designation ending in a letter and
// four digits + " Series", and differ only in those digits; Zibuk shares two
// of its texts with Futes.
TEST(CatalogZososToPososTest, FeninSeriesDifferOnlyInTheirDigits) {
    // A set, because many rules share a family text; what matters is the distinct texts.
    std::set<std::string> texts;
    for (size_t rule = 1; rule <= fenin.blocks.size(); ++rule) {
        texts.insert(ruleOf(fenin, rule).record.family);
    }
    ASSERT_EQ(4u, texts.size());
    std::set<std::string> masked;
    // Taken by value, since the digits are overwritten below and elements of a set cannot be
    // changed in place.
    for (std::string text : texts) {
        // Guards the index arithmetic that follows. The shortest text let through has 19
        // characters: " Series" starts at 12, the letter is at 7 and the digits are at 8 to 11,
        // clear of "Vaxel " at 0 to 5.
        ASSERT_GT(text.size(), 18u) << text;
        EXPECT_EQ(0u, text.rfind("Vaxel ", 0)) << text;
        const size_t end = text.size() - std::string(" Series").size();
        EXPECT_EQ(" Series", text.substr(end)) << text;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text[end - 5]))) << text;
        for (size_t i = end - 4; i < end; ++i) {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[i]))) << text;
            text[i] = '#';
        }
        // With the digits replaced by '#', texts that differ in nothing else become equal and
        // collapse into one element.
        masked.insert(text);
    }
    EXPECT_EQ(1u, masked.size());
}


// Models that an earlier line lists too: the later line decides, and what it
// does not write stays; for Mifas's models the serial number decides.
TEST(CatalogZososToPososTest, SharedModelsEndAsTheLaterLineOrByTheSerial) {
    // "True" in MultiComponentDevice is left over from Vepan, which runs earlier and shares this
    // model; Resir does not write that key. The product, on the other hand, must be Resir.
    EXPECT_EQ(std::vector<std::string>({"True", "Resir", ruleOf(resir, 10).record.family, "Generic", absent, absent,
                                        "True", "NVME", absent}),
              afterCatalog(model(MORV_VAXEL_VEPAN_RESIR_MODEL)));
    // Here the later detector leaves no trace of the earlier one: the result is exactly what Vitis
    // rule 4 writes.
    EXPECT_EQ(std::vector<std::string>({"True", "Vitis", ruleOf(vitis, 4).record.family, "Generic", absent, absent,
                                        absent, "NVME", absent}),
              afterCatalog(model(MORV_VAXEL_FALON_VITIS_MODEL)));
    int shared = 0;
    // Visits rules 1 to 10 and then 21 to 30. After rule 10 the step is 11, so rules 11 to 20 are
    // left out.
    for (size_t rule = 1; rule <= 30; rule += rule == 10 ? 11 : 1) {
        const std::string text = entryOf(basas, rule, 0);
        ++shared;
        // The model is the same in all three checks of this loop and just the serial number
        // changes. With R in fourth place the record must be that of the Basas rule.
        EXPECT_EQ(expectedRecord(&basas, rule, {}), afterCatalog({{"ModelNumber", text}, {"SerialNumber", basasSerial}}))
            << text;
        // S fourth and A sixteenth fit every Mifas pattern.
        EXPECT_EQ("Mifas", afterCatalog({{"ModelNumber", text}, {"SerialNumber", "ABTS00000000000A"}})[1]) << text;
        // With A in fourth place neither detector's pattern fits, and a model known to both must
        // then give no record, not a guess from the model number alone.
        EXPECT_EQ(catalog_records::nothing(),
                  afterCatalog({{"ModelNumber", text}, {"SerialNumber", "ABTA00000000000A"}}))
            << text;
    }
    // Ten rules from each of the two ranges; it fails if the loop's step or limits are changed by
    // mistake.
    EXPECT_EQ(20, shared);
}

// Checks how a Goval ConfigID is built, a four-character code, an underscore and the capacity, and
// that a Taken model and the Generic model it extends by one letter stay apart.
TEST(CatalogZososToPososTest, GovalTakenModelsAreNeverTheirGenericRule) {
    std::set<std::pair<std::string, std::string>> codes;  // (OEM + form factor, code)
    std::set<std::string> configIds;
    int takenWithGenericBase = 0;
    for (size_t rule = 1; rule <= goval.blocks.size(); ++rule) {
        // This local string hides the model helper, which is why the calls below spell out the
        // ModelNumber pair.
        const std::string model = entryOf(goval, rule, 0);
        const auto record = afterCatalog({{"ModelNumber", model}});
        EXPECT_EQ(expectedRecord(&goval, rule, {}), record) << model;
        const std::string& configId = record[4];
        // Must hold before the ID is taken apart: characters 0 to 3 are the code and everything
        // from 5 on is the capacity.
        ASSERT_EQ('_', configId[4]) << configId;
        // The capacity in GB after the code, as the model number gives it.
        EXPECT_EQ(std::to_string(std::stoi(model.substr(9, 4))), configId.substr(5)) << model;
        codes.insert({record[3] + record[8], configId.substr(0, 4)});
        configIds.insert(configId);
        if (record[3] == "Taken") {
            // Looks among rules 1 to 14 for the same model without its final letter. Not every
            // Taken model has such a counterpart, hence the count at the end.
            for (size_t other = 1; other <= 14; ++other) {
                if (entryOf(goval, other, 0) == withoutLast(model)) {
                    ++takenWithGenericBase;
                    // The shortened model must keep the form factor and change the OEM, so the
                    // letter decides the customer and nothing about the drive's shape.
                    EXPECT_EQ(record[8], afterCatalog({{"ModelNumber", withoutLast(model)}})[8]);
                    EXPECT_EQ("Generic", afterCatalog({{"ModelNumber", withoutLast(model)}})[3]);
                }
            }
        }
    }
    // No ConfigID appears under two rules.
    EXPECT_EQ(20u, configIds.size());
    // One code per OEM and form factor, four in all.
    EXPECT_EQ(4u, codes.size());
    std::set<std::string> distinctCodes;
    for (const auto& code : codes) {
        distinctCodes.insert(code.second);
    }
    // Four pairs alone would allow one code to stand under two OEMs; four distinct codes rule that
    // out.
    EXPECT_EQ(4u, distinctCodes.size());
    // Makes sure the inner comparison really ran: if no Taken model had a Generic counterpart, its
    // checks would pass unseen.
    EXPECT_EQ(6, takenWithGenericBase);
}

// For these five detectors each rule must have its own ConfigID, while the first five characters
// are common to all rules of a detector.
TEST(CatalogZososToPososTest, OneModelLinesWriteTheirOwnConfigIds) {
    for (const Detector* detector : {&nevun, &zunen, &meges, &viban, &zikok}) {
        std::set<std::string> configIds;
        std::set<std::string> codes;
        for (size_t rule = 1; rule <= detector->blocks.size(); ++rule) {
            const auto record = afterCatalog({{"ModelNumber", entryOf(*detector, rule, 0)}});
            configIds.insert(record[4]);
            codes.insert(record[4].substr(0, 5));
        }
        // As many distinct values as rules means that no two rules share one; a missing ConfigID
        // in two rules would also show up here, as both would give the same value.
        EXPECT_EQ(detector->blocks.size(), configIds.size()) << *detector->product;
        EXPECT_EQ(1u, codes.size()) << *detector->product;
    }
}

// Every entry of these lines' detectors reaches its own rule's record
// through the whole catalog, so that no earlier rule or later detector takes
// it: an exact entry as the model number (with a serial number that fits the
// rule's pattern), a prefix followed by more, a substring inside a customer
// string, a firmware prefix followed by a revision number.
TEST(CatalogZososToPososTest, EveryEntryIsReachedThroughTheWholeCatalog) {
    size_t entries = 0;
    for (const auto& call : ProductIdentifier::catalogOrder()) {
        // Starts at position 87 and leaves out 91, 95, 101, 109 and 111 inside the range, and 117
        // after it. A detector newly added to the catalog order shifts the positions behind it,
        // and these numbers must follow.
        if (call.position < 87 || call.position == 91 || call.position == 95 || call.position == 101 ||
            call.position == 109 || call.position == 111 || call.position == 117) {
            continue;
        }
        for (size_t rule = 1; rule <= call.detector->blocks.size(); ++rule) {
            const Block& block = ruleOf(*call.detector, rule);
            for (const Entry& entry : block.entries) {
                Attributes identity;
                // Turns each entry into an identity that fits its kind of test and goes beyond the
                // bare text where the test allows it, so a prefix or substring entry wrongly
                // stored as an exact one would fail. Firmware entries get no model number, which
                // shows that the firmware is enough.
                switch (entry.kind) {
                    case TestKind::modelPrefix: identity = model(std::string(entry.text) + "-X1"); break;
                    case TestKind::modelContains:
                        identity = model("VAXEL " + std::string(entry.text) + "       ZX0000000000000001");
                        break;
                    case TestKind::firmwarePrefix: identity = {{"Firmware", std::string(entry.text) + "0101"}}; break;
                    default: identity = model(entry.text); break;
                }
                // Rules with a serial pattern need a fitting serial number beside the model, or
                // the device would end without a record.
                if (block.serialPattern) {
                    identity.push_back({"SerialNumber", basasSerial});
                }
                // Counts the entries tried, so that the final check can tell a full walk from one
                // that skipped detectors.
                ++entries;
                // Vepan, earlier, wrote MultiComponentDevice for the model it
                // shares with Resir, and Resir does not write that key.
                const Attributes kept = std::string(entry.text) == MORV_VAXEL_VEPAN_RESIR_MODEL
                                            ? Attributes{{"MultiComponentDevice", "True"}}
                                            : Attributes{};
                // Compares all nine fields, so an entry also fails when the right product is
                // reached through the wrong rule, as long as the two rules write different
                // records.
                EXPECT_EQ(expectedRecord(call.detector, rule, kept), afterCatalog(identity))
                    << call.name << " rule " << rule << " " << entry.text;
            }
        }
    }
    // There are 25 addends, as many as the positions 87 to 116 less the five left out, and they
    // add up to 1408. It is a lower bound, so tables may grow without touching it, while a lost
    // table or an empty loop fails.
    EXPECT_GE(entries, 15u + 4 + 187 + 19 + 5 + 296 + 7 + 20 + 31 + 58 + 2 + 25 + 33 + 12 + 2 + 5 + 5 + 113 + 33 + 75 + 153 + 70 + 77 + 30 + 131);
}

}  // namespace catalog_zosos_to_posos_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
