#include "rule_table.h"

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

// Every value below is invented for this module and is no real drive's
// firmware: revisions are a four-character family marker beginning "QX" and a
// four-digit number, and images sit under four-character codes beginning "Q".
// Model fragments are parts of the catalog's model numbers for the row's line,
// so that the drives the catalog names as that line can meet them; a fragment
// is only tested once the drive is known to be of the line. Markers matter
// most: an OemSpecificUpdate line offers an update for any firmware in a range
// that holds its marker, so a marker must never occur in a real drive's
// revision.
//
// Floors. UpdateListAndPreProductionFloor, DataCenterToolWithBootloader and
// DataCenterToolByRevision call a revision older than the lowest of their list
// pre-production, and DataCenterToolWithBootloader does the same for a
// bootloader older than the shared threshold. Revisions compare byte by byte,
// so an invented "QX..." floor would put nearly every real drive below it. Each
// such list therefore holds one floor, as its last entry, and the threshold is
// one: a space, the family marker and "000" (" QXVX000"). The identifiers trim
// the spaces around every text a drive reports, so no drive reports a floor (it
// is never offered, never sent to the data-center tool) and every non-empty
// revision a drive reports sorts above it. A revision outside the module's own
// families thus ends with status 64 under every kind; only an empty text is
// below a floor. Dolis, whose rule has no pre-production step, needs none.

namespace firmpack {
namespace rules {

namespace {

namespace products = morv::features::product_identifiers::vaxel_ssd::products;

// Row 1.
const std::string* const nobisLines[] = {&products::Nobis};
const char* const nobisPreProduction[] = {"QXNB0901", "QXNB0902", "QXNB0903", "QXNB0904"};

// Row 2: Nobis's marker; one pre-production revision is newer than the
// newest.
const std::string* const bofanLines[] = {&products::Bofan};
const char* const bofanPreProduction[] = {"QXNB2001", "QXNB2002", "QXNB2003", "QXNB2910"};

// Row 3.
const std::string* const nakolLines[] = {&products::Nakol};
const char* const nakolAccepted[] = {"QXNK0310", "QXNK0320", "QXNK0330", "QXNK0340",
                                     "QXNK0350", "QXNK0360", "QXNK0370"};
const char* const nakolSupport[] = {"QXNK0380", "QXNK0390"};

// Row 4: Nakol's marker, and Nakol's newest revision as its target.
const std::string* const zegulLines[] = {&products::Zegul};
const char* const zegulPreProduction[] = {"QXNK0101", "QXNK0102", "QXNK0103", "QXNK0104",
                                          "QXNK0105", "QXNK0106", "QXNK0107", "QXNK0108",
                                          "QXNK0109", "QXNK0110", "QXNK0111"};
const char* const zegulAccepted[] = {"QXNK0210", "QXNK0220"};

// Rows 5 and 6: Nakol's marker.
const std::string* const lobosLines[] = {&products::Lobos};
const std::string* const todekLines[] = {&products::Todek};

// Row 7.
const std::string* const togokLines[] = {&products::Togok};
const char* const togokOemRevisions[] = {"QXTG0510", "QXTG0520", "QXTG0530"};

// Row 8: the fragments are parts of the line's model numbers. Every model
// holds the first; the 800 GB models hold the second as well and get both
// images.
const std::string* const putelLines[] = {&products::Putel};
const char* const putelFirst[] = {"QP71", "QP72", "QP73", "QP74", "QP75"};
const char* const putelSecond[] = {"QP73"};
const ImageStep putelSteps[] = {
    {"ASE2A", list(putelFirst), "QP7A_120"},
    {"VPT08", list(putelSecond), "QP7B_240"},
};

// Rows 9 and 10.
const std::string* const mesinLines[] = {&products::Mesin};
const char* const mesinAccepted[] = {"QXMS0110", "QXMS0120", "QXMS0130"};
const std::string* const kodasLines[] = {&products::Kodas};
const char* const kodasAccepted[] = {"QXKD0110", "QXKD0120", "QXKD0130"};

// Rows 11 and 12.
const std::string* const vuxolLines[] = {&products::Vuxol, &products::Forel};
const char* const vuxolAccepted[] = {"QXVX0110", "QXVX0120", "QXVX0130", "QXVX0140", "QXVX0160", " QXVX000"};
const std::string* const larorLines[] = {&products::Laror, &products::Sovik, &products::Letus,
                                         &products::Tugul};
const char* const larorAccepted[] = {"QXLR0210", "QXLR0220", "QXLR0240", "QXLR0250", " QXLR000"};

// Row 13.
const std::string* const sikurLines[] = {&products::Sikur};
const char* const sikur31[] = {"QS31"};
const char* const sikur31And32[] = {"QS31", "QS32"};
const char* const sikur32[] = {"QS32"};
const char* const sikur33[] = {"QS33"};
const char* const sikur33And34[] = {"QS33", "QS34"};
const char* const sikur34[] = {"QS34"};
const char* const sikur35[] = {"QS35"};
const ImageStep sikurPairs[] = {
    {"97101", list(sikur31), "QS3A_128"},      {"97102", list(sikur31), "QS3B_256"},
    {"97103", list(sikur31And32), "QS3C_512"}, {"97104", list(sikur32), "QS3D_100"},
    {"97105", list(sikur32), "QS3E_200"},      {"97106", list(sikur33), "QS3F_400"},
    {"97107", list(sikur33And34), "QS3G_800"}, {"97108", list(sikur34), "QS3H_160"},
    {"97109", list(sikur34), "QS3J_320"},      {"97110", list(sikur35), "QS3K_640"},
    {"97111", list(sikur35), "QS3L_960"},
};

// Row 14: the same configurations get other images under the second value.
const std::string* const zomalLines[] = {&products::Zomal};
const ConfigImage zomalFirst[] = {
    {"97201", "QZ5A_120"}, {"97202", "QZ5B_240"}, {"97203", "QZ5C_480"},
    {"97204", "QZ5D_960"}, {"97205", "QZ5E_192"},
};
const ConfigImage zomalSecond[] = {
    {"97201", "QZ6A_128"}, {"97202", "QZ6B_256"}, {"97203", "QZ6C_512"}, {"97204", "QZ6D_768"},
};
const FirmwareChoice zomalChoices[] = {{"QZ51", list(zomalFirst)}, {"QZ61", list(zomalSecond)}};

// Rows 15 and 16.
const std::string* const basasLines[] = {&products::Basas};
const ConfigImage basasConfigs[] = {{"97301", "QB2A_375"}, {"97302", "QB2B_750"}, {"97303", "QB2C_150"}};
const FirmwareChoice basasChoices[] = {{"QB21", list(basasConfigs)}};
const std::string* const mifasLines[] = {&products::Mifas};
const ConfigImage mifasConfigs[] = {
    {"97401", "QM4A_100"}, {"97402", "QM4B_200"}, {"97403", "QM4C_400"},
    {"97404", "QM4D_800"}, {"97405", "QM4E_600"},
};
const FirmwareChoice mifasChoices[] = {{"QM41", list(mifasConfigs)}};

// Rows 17 and 18.
const std::string* const daranLines[] = {&products::Daran, &products::Kumuk};
const char* const daranRevisions[] = {"QXDR0101", "QXDR0102", "QXDR0103", "QXDR0104", "QXDR0105", "QXDR0106",
                                      "QXDR0107", "QXDR0108", "QXDR0109", "QXDR0110", "QXDR0111", "QXDR0112",
                                      "QXDR0113", "QXDR0114", "QXDR0115", "QXDR0116", "QXDR0118", " QXDR000"};
const std::string* const tazebLines[] = {&products::Tazeb};
const char* const tazebRevisions[] = {"QXTZ0101", "QXTZ0102", "QXTZ0103", "QXTZ0104", "QXTZ0105", "QXTZ0106",
                                      "QXTZ0108", " QXTZ000"};

// Row 19.
const std::string* const zezenLines[] = {&products::Zezen};
const char* const zezenAccepted[] = {"QXZZ0110", "QXZZ0120", "QXZZ0130", "QXZZ0140"};

// Row 20.
const std::string* const vupinLines[] = {&products::Vupin};
const char* const vupinRevisions[] = {"QXVP0101", "QXVP0102", "QXVP0103", "QXVP0104", "QXVP0106", " QXVP000"};

// Rows 21 and 22. Bilek lists one revision, which is its floor.
const std::string* const dolisLines[] = {&products::Dolis};
const char* const dolisRevisions[] = {"QXDL0101", "QXDL0102", "QXDL0103"};
const std::string* const bilekLines[] = {&products::Bilek};
const char* const bilekRevisions[] = {" QXBK000"};

// Rows 23 and 24: one target for both lines.
const std::string* const funirLines[] = {&products::Funir};
const char* const funirAccepted[] = {"QXFN0110", "QXFN0120"};
const std::string* const fivenLines[] = {&products::Fiven};
const char* const fivenAccepted[] = {"QXFV0110", "QXFV0120"};

// Row 25.
const std::string* const resirLines[] = {&products::Resir};
const char* const resirAccepted[] = {"QXRS0110", "QXRS0120", "QXRS0130", "QXRS0140", "QXRS0150"};

// Rows 26 to 28. Zonun lists one revision, which is its floor.
const std::string* const kakarLines[] = {&products::Kakar};
const char* const kakarRevisions[] = {"QXKK0101", "QXKK0102", "QXKK0103", "QXKK0104", "QXKK0105", "QXKK0107",
                                      " QXKK000"};
const std::string* const zonunLines[] = {&products::Zonun};
const char* const zonunRevisions[] = {" QXZN000"};
const std::string* const feninLines[] = {&products::Fenin, &products::Zibuk, &products::Futes,
                                         &products::Zozal};
const char* const feninRevisions[] = {"QXFE0101", "QXFE0102", "QXFE0103", "QXFE0104", "QXFE0105", "QXFE0106",
                                      "QXFE0107", "QXFE0108", "QXFE0109", "QXFE0111", " QXFE000"};

// Row 29.
const std::string* const vitalLines[] = {&products::Vital};
const char* const vitalRevisions[] = {"QXVT0101", "QXVT0102", "QXVT0103",
                                      "QXVT0104", "QXVT0105", "QXVT0106"};

const Rule table[] = {
    preProductionAndNewest(list(nobisLines), "QXNB", list(nobisPreProduction), "QXNB1200"),
    preProductionAndNewest(list(bofanLines), "QXNB", list(bofanPreProduction), "QXNB2500"),
    updateAndSupportLists(list(nakolLines), "QXNK", list(nakolAccepted), list(nakolSupport), "QXNK0450", "QXNK0400"),
    preProductionAndUpdateLists(list(zegulLines), "QXNK", list(zegulPreProduction), list(zegulAccepted), "QXNK0400"),
    olderCountsAsCurrent(list(lobosLines), "QXNK", "QXNK0600"),
    olderCountsAsCurrent(list(todekLines), "QXNK", "QXNK0700"),
    oemSpecificUpdate(list(togokLines), "QXTG", list(togokOemRevisions), "QXTG0590", "QXTG0300", "QXTG0800"),
    imagesByModel(list(putelLines), list(putelSteps)),
    updateListBehindOemGate(list(mesinLines), list(mesinAccepted), "QXMS0200"),
    updateListBehindOemGate(list(kodasLines), list(kodasAccepted), "QXKD0200"),
    updateListAndPreProductionFloor(list(vuxolLines), list(vuxolAccepted), "QXVX0300"),
    updateListAndPreProductionFloor(list(larorLines), list(larorAccepted), "QXLR0400"),
    imagesByConfiguration(list(sikurLines), list(sikurPairs)),
    imagesByFirmwareAndConfiguration(list(zomalLines), list(zomalChoices)),
    imagesByFirmwareAndConfiguration(list(basasLines), list(basasChoices)),
    imagesByFirmwareAndConfiguration(list(mifasLines), list(mifasChoices)),
    dataCenterToolWithBootloader(list(daranLines), list(daranRevisions)),
    dataCenterToolWithBootloader(list(tazebLines), list(tazebRevisions)),
    updateListBehindOemGate(list(zezenLines), list(zezenAccepted), "QXZZ0200"),
    dataCenterToolWithBootloader(list(vupinLines), list(vupinRevisions)),
    dataCenterToolByRevision(list(dolisLines), list(dolisRevisions), false),
    dataCenterToolByRevision(list(bilekLines), list(bilekRevisions), true),
    updateListBehindOemGate(list(funirLines), list(funirAccepted), "QXFN0200"),
    updateListBehindOemGate(list(fivenLines), list(fivenAccepted), "QXFN0200"),
    updateListBehindOemGate(list(resirLines), list(resirAccepted), "QXRS0200", true),
    dataCenterToolByRevision(list(kakarLines), list(kakarRevisions), true),
    dataCenterToolByRevision(list(zonunLines), list(zonunRevisions), true),
    dataCenterToolByRevision(list(feninLines), list(feninRevisions), true),
    dataCenterToolByModel(list(vitalLines), "QZVT", list(vitalRevisions)),
};

}  // namespace

List<Rule> ruleTable() {
    return list(table);
}

const char* bootloaderThreshold() {
    return " QXBL000";
}

}  // namespace rules
}  // namespace firmpack
