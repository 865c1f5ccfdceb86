/*
 * Calls the mapping rules directly, without loading the module, and compares what they decide for
 * small made-up drives. A table row's attributes become a property map, go through
 * mapTargetFirmware, and come back as an Outcome that is compared as a whole. The four tables feed
 * the same parameterised test, so a new rule case is a new row and needs no new code. The plain
 * tests at the end cover what rows cannot express: values stored without a NUL or under another
 * type, and the ordering, OEM gate and offer helpers by themselves.
 */
#include "mapping_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "morv/core/Property.h"

namespace mapping_rules_test {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// A drive's attributes as the module receives them: string values under the
// keys as written (any letter case).
morv::core::PropertyMap driveWith(const Attributes& attributes) {
    morv::core::PropertyMap device;
    for (const auto& attribute : attributes) {
        // The key also serves as display name, which lets a row consist of plain pairs. Attributes
        // left out of a row are absent from the map, not empty, so the rows also show how the
        // rules treat an absent value.
        morv::core::Property property(attribute.first, attribute.first, morv::core::property_types::string());
        property.setString(attribute.second);
        morv::core::setProperty(device, property);
    }
    return device;
}

// What the mapping decided, with texts stripped of their NUL. In the tables, status 64 means there
// is nothing to do, 65 that an update is offered, 67 pre-production firmware, 68 a drive in error
// or a revision for support, 70 another OEM's drive and 158 a job for the data-center tool. Status
// 66 marks a revision the rule turns down: older than the newest for lines such as Nobis, but
// newer than it for Lobos and Todek.
struct Outcome {
    std::string source;
    std::string destination;
    std::vector<std::string> package;
    uint64_t status;
};

// The package is compared in order, so two offers in the wrong sequence fail even when both keys
// are right.
bool operator==(const Outcome& a, const Outcome& b) {
    return a.source == b.source && a.destination == b.destination && a.package == b.package &&
           a.status == b.status;
}

// gtest prints a failed comparison through this operator and finds it because it shares the type's
// namespace. The quotes make an empty text and a leading space visible, as in source " QXVX".
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << "{source \"" << o.source << "\", destination \"" << o.destination << "\", package [";
    for (const auto& key : o.package) {
        out << key << ' ';
    }
    return out << "], status " << o.status << '}';
}

// Finds an entry and checks its type. It must return a reference, so an absent key throws, which
// gtest reports as a failure of that test alone; a wrong type is only recorded and the value is
// still returned. The reference points into the map passed in, so that map has to outlive its use.
const morv::core::Property& entry(const morv::core::PropertyMap& mapping, const std::string& key,
                                  const std::string& type) {
    const auto found = mapping.find(key);
    if (found == mapping.end()) {
        throw std::runtime_error("no " + key + " in the mapping");
    }
    EXPECT_EQ(found->second.getType(), type) << key;
    return found->second;
}

// Reads the raw bytes, not the property's own text conversion, so that the terminator can be
// checked. Just the last byte is cut off: nine bytes holding QXMS0110 and a NUL give eight
// characters, while a NUL further inside would stay in the result and fail the comparison.
std::string text(const morv::core::Property& property) {
    const morv::core::Payload& value = property.getValue();
    // Without this exit the size minus one would wrap around for an empty value and the index
    // would be far out of range.
    if (value.getSize() == 0) {
        return std::string();
    }
    EXPECT_EQ(value.getData()[value.getSize() - 1], 0) << property.getKey() << " is not NUL-terminated";
    return std::string(reinterpret_cast<const char*>(value.getData()), value.getSize() - 1);
}

// Runs one drive through the rules and flattens the result. The mapping is a named local because
// entry() returns references into it, and they must hold until the Outcome has copied the values.
Outcome map(const Attributes& attributes) {
    namespace types = morv::core::property_types;
    const morv::core::PropertyMap mapping = firmpack::mapTargetFirmware(driveWith(attributes));
    // Four entries whatever the decision, so a row that offers nothing still has to produce
    // Destination and Package, and an extra entry is noticed too.
    EXPECT_EQ(mapping.size(), 4u);
    return Outcome{text(entry(mapping, "Source", types::string())),
                   text(entry(mapping, "Destination", types::string())),
                   entry(mapping, "Package", types::vectorOfStrings()).getVectorOfStrings(),
                   entry(mapping, "Status", types::uint64()).getUint64()};
}

// One row. The name becomes part of the gtest name, so it may hold only letters, digits and
// underscores and must be unique within its table; gtest refuses other names when it registers the
// tests.
struct Case {
    const char* name;
    Attributes attributes;
    Outcome expected;
};

// Without this gtest would print the row as raw bytes, because it has no other way to show a Case.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Carries no state; it only ties the rows to the test. The tables together show an order of
// precedence: signs of a drive error give 68 even on another OEM's drive, another OEM gives 70
// over what the line's rule decided, and the rule's own status stands only when neither applies.
class MappingRules : public ::testing::TestWithParam<Case> {};

TEST_P(MappingRules, DecidesSourceDestinationPackageAndStatus) {
    EXPECT_EQ(map(GetParam().attributes), GetParam().expected);
}

// Final rule and the inputs themselves.
const Case finalRule[] = {
    {"NoLineNoOem", {}, {"", "", {}, 64}},
    {"NoLineGenericOem", {{"OEM", "Generic"}}, {"", "", {}, 64}},
    {"NoLineOtherOem", {{"OEM", "Taken"}}, {"", "", {}, 70}},
    {"OemComparedExactly", {{"OEM", "generic"}}, {"", "", {}, 70}},
    {"UnlistedLineRunsNoBlock", {{"Product", "Vepan"}, {"Firmware", "QXMS0110"}}, {"", "", {}, 64}},
    {"ProductComparedExactly", {{"Product", "mesin"}, {"Firmware", "QXMS0110"}}, {"", "", {}, 64}},
    {"KeysFoundInAnyCase",
     {{"product", "Mesin"}, {"FIRMWARE", "QXMS0110"}, {"oem", "Generic"}},
     {"QXMS0110", "QXMS0200", {"QXMS0200"}, 65}},
    {"ErrorTextEmptiesPackageKeepsTargets",
     {{"Product", "Mesin"}, {"Firmware", "QXMS0110"}, {"ErrorString", "read failed"}},
     {"QXMS0110", "QXMS0200", {}, 68}},
    {"ErrorTextWinsOverOem",
     {{"Product", "Nakol"}, {"Firmware", "QXNK0330"}, {"OEM", "Taken"}, {"errorstring", "x"}},
     {"QXNK0330", "QXNK0400", {}, 68}},
    {"BootModelInAnyCase",
     {{"Product", "Mesin"}, {"Firmware", "QXMS0110"}, {"ModelNumber", "VAXEL bOoTloader"}},
     {"QXMS0110", "QXMS0200", {}, 68}},
    {"SerialStartingWithStar", {{"SerialNumber", "*12345"}}, {"", "", {}, 68}},
    {"SerialWithStarInsideIsFine", {{"SerialNumber", "12*345"}}, {"", "", {}, 64}},
    {"SerialWithAssert", {{"SerialNumber", "ab-AsSeRt-9"}, {"OEM", "Taken"}}, {"", "", {}, 68}},
    {"SerialWithContext", {{"SerialNumber", "CONTEXT0"}}, {"", "", {}, 68}},
};
// In the rows above, an error sets the status and empties the package but leaves the destination:
// Nakol at QXNK0330 keeps QXNK0400 as destination, has no package and gets 68, although its OEM
// alone would give 70. Error signs are an error text, a boot loader model name, or a serial number
// that starts with a star or contains one of two words. A star further inside, as in 12*345, does
// not count. OEM and product are compared with their case, attribute keys without it.
INSTANTIATE_TEST_SUITE_P(Final, MappingRules, ::testing::ValuesIn(finalRule),
                         [](const auto& info) { return std::string(info.param.name); });

// The kinds that look for a family marker in the revision.
const Case markerKinds[] = {
    {"PreProductionAndNewest_PreProduction", {{"Product", "Nobis"}, {"Firmware", "QXNB0902"}}, {"QXNB0902", "", {}, 67}},
    {"PreProductionAndNewest_Newest", {{"Product", "Nobis"}, {"Firmware", "QXNB1200"}}, {"QXNB1200", "", {}, 64}},
    {"PreProductionAndNewest_Older", {{"Product", "Nobis"}, {"Firmware", "QXNB1100"}}, {"QXNB1100", "", {}, 66}},
    {"PreProductionAndNewest_NewerKeeps64", {{"Product", "Nobis"}, {"Firmware", "QXNB1300"}}, {"QXNB1300", "", {}, 64}},
    {"PreProductionAndNewest_MarkerAnywhereAnyCase", {{"Product", "Nobis"}, {"Firmware", "A1qxnb"}}, {"A1qxnb", "", {}, 66}},
    {"PreProductionAndNewest_WithoutMarker", {{"Product", "Nobis"}, {"Firmware", "AXNB0100"}}, {"AXNB0100", "", {}, 64}},
    {"PreProductionAndNewest_PreProductionNewerThanNewest", {{"Product", "Bofan"}, {"Firmware", "QXNB2910"}}, {"QXNB2910", "", {}, 67}},
    {"PreProductionAndNewest_OtherLinesNewestIsOlder", {{"Product", "Bofan"}, {"Firmware", "QXNB1200"}}, {"QXNB1200", "", {}, 66}},
    {"UpdateAndSupportLists_AcceptedOffersNewest", {{"Product", "Nakol"}, {"Firmware", "QXNK0370"}},
     {"QXNK0370", "QXNK0400", {"QXNK0400"}, 65}},
    {"UpdateAndSupportLists_Support", {{"Product", "Nakol"}, {"Firmware", "QXNK0390"}}, {"QXNK0390", "", {}, 68}},
    {"UpdateAndSupportLists_Newest", {{"Product", "Nakol"}, {"Firmware", "QXNK0400"}}, {"QXNK0400", "", {}, 64}},
    {"UpdateAndSupportLists_ListedUnsupported", {{"Product", "Nakol"}, {"Firmware", "QXNK0450"}}, {"QXNK0450", "", {}, 66}},
    {"UpdateAndSupportLists_Older", {{"Product", "Nakol"}, {"Firmware", "QXNK0305"}}, {"QXNK0305", "", {}, 66}},
    {"UpdateAndSupportLists_Newer", {{"Product", "Nakol"}, {"Firmware", "QXNK0460"}}, {"QXNK0460", "", {}, 64}},
    {"UpdateAndSupportLists_OemDriveKeepsPackage", {{"Product", "Nakol"}, {"Firmware", "QXNK0310"}, {"OEM", "Taken"}},
     {"QXNK0310", "QXNK0400", {"QXNK0400"}, 70}},
    {"PreProductionAndUpdateLists_PreProduction", {{"Product", "Zegul"}, {"Firmware", "QXNK0111"}}, {"QXNK0111", "", {}, 67}},
    {"PreProductionAndUpdateLists_AcceptedOffersNewest", {{"Product", "Zegul"}, {"Firmware", "QXNK0220"}},
     {"QXNK0220", "QXNK0400", {"QXNK0400"}, 65}},
    {"PreProductionAndUpdateLists_Newest", {{"Product", "Zegul"}, {"Firmware", "QXNK0400"}}, {"QXNK0400", "", {}, 64}},
    {"PreProductionAndUpdateLists_Older", {{"Product", "Zegul"}, {"Firmware", "QXNK0310"}}, {"QXNK0310", "", {}, 66}},
    {"PreProductionAndUpdateLists_Newer", {{"Product", "Zegul"}, {"Firmware", "QXNK0401"}}, {"QXNK0401", "", {}, 64}},
    {"OlderCountsAsCurrent_Newest", {{"Product", "Lobos"}, {"Firmware", "QXNK0600"}}, {"QXNK0600", "", {}, 64}},
    {"OlderCountsAsCurrent_OlderCountsAsCurrent", {{"Product", "Lobos"}, {"Firmware", "QXNK0100"}}, {"QXNK0100", "", {}, 64}},
    {"OlderCountsAsCurrent_Newer", {{"Product", "Lobos"}, {"Firmware", "QXNK0601"}}, {"QXNK0601", "", {}, 66}},
    {"OlderCountsAsCurrent_OwnNewestPerLine", {{"Product", "Todek"}, {"Firmware", "QXNK0650"}}, {"QXNK0650", "", {}, 64}},
    {"OlderCountsAsCurrent_TodekNewer", {{"Product", "Todek"}, {"Firmware", "QXNK0701"}}, {"QXNK0701", "", {}, 66}},
    {"OlderCountsAsCurrent_WithoutMarker", {{"Product", "Todek"}, {"Firmware", "ZZZZ9999"}}, {"ZZZZ9999", "", {}, 64}},
    {"OemSpecificUpdate_TakenOemRevision", {{"Product", "Togok"}, {"Firmware", "QXTG0520"}, {"OEM", "Taken"}},
     {"QXTG0520", "QXTG0590", {"QXTG0590"}, 70}},
    {"OemSpecificUpdate_TakenOtherRevision", {{"Product", "Togok"}, {"Firmware", "QXTG0200"}, {"OEM", "Taken"}},
     {"QXTG0200", "", {}, 70}},
    {"OemSpecificUpdate_BelowLowerBound", {{"Product", "Togok"}, {"Firmware", "QXTG0299"}}, {"QXTG0299", "", {}, 67}},
    {"OemSpecificUpdate_AtLowerBound", {{"Product", "Togok"}, {"Firmware", "QXTG0300"}},
     {"QXTG0300", "QXTG0800", {"QXTG0800"}, 65}},
    {"OemSpecificUpdate_OemRevisionOnGenericDrive", {{"Product", "Togok"}, {"Firmware", "QXTG0520"}, {"OEM", "Generic"}},
     {"QXTG0520", "QXTG0800", {"QXTG0800"}, 65}},
    {"OemSpecificUpdate_Newest", {{"Product", "Togok"}, {"Firmware", "QXTG0800"}}, {"QXTG0800", "", {}, 64}},
    {"OemSpecificUpdate_Newer", {{"Product", "Togok"}, {"Firmware", "QXTG0900"}}, {"QXTG0900", "", {}, 64}},
    {"OemSpecificUpdate_OemNameComparedExactly", {{"Product", "Togok"}, {"Firmware", "QXTG0520"}, {"OEM", "taken"}},
     {"QXTG0520", "QXTG0800", {"QXTG0800"}, 70}},
};
// Nobis shows the order of tests: QXNB0902 is listed as pre-production, 67; QXNB1200 is the
// newest, 64; QXNB1100 is older, 66; QXNB1300 is newer and stays at 64. A1qxnb holds the marker in
// another case, and since 'A' sorts before 'Q' it counts as older, 66. AXNB0100 lacks the marker,
// so it is not compared at all and stays at 64. For Bofan the pre-production list wins over the
// order, as QXNB2910 gets 67. These lines have no OEM gate: a Taken drive gets 70 but keeps the
// package its rule offered.
INSTANTIATE_TEST_SUITE_P(MarkerKinds, MappingRules, ::testing::ValuesIn(markerKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// Images and update lists, some behind the OEM gate.
const Case updateKinds[] = {
    {"ImagesByModel_BothFragmentsBothImages",
     {{"Product", "Putel"}, {"Firmware", "QP73"}, {"ModelNumber", "VAXEL VPT0800ASE2A1"}},
     {"QP73", "QP7B_240", {"QP7A_120", "QP7B_240"}, 65}},
    {"ImagesByModel_FirstFragmentAnyCase", {{"Product", "Putel"}, {"Firmware", "QP71"}, {"ModelNumber", "vaxel vpt0100ase2a1"}},
     {"QP71", "QP7A_120", {"QP7A_120"}, 65}},
    {"ImagesByModel_SecondOnly", {{"Product", "Putel"}, {"Firmware", "QP73"}, {"ModelNumber", "VPT08"}},
     {"QP73", "QP7B_240", {"QP7B_240"}, 65}},
    {"ImagesByModel_SecondFragmentOtherFirmware", {{"Product", "Putel"}, {"Firmware", "QP71"}, {"ModelNumber", "VPT08"}},
     {"QP71", "", {}, 64}},
    {"ImagesByModel_NoFragment", {{"Product", "Putel"}, {"Firmware", "QP73"}, {"ModelNumber", "VAXEL 512G"}},
     {"QP73", "", {}, 64}},
    {"ImagesByModel_FirmwareComparedExactly", {{"Product", "Putel"}, {"Firmware", "qp71"}, {"ModelNumber", "ASE2A"}},
     {"qp71", "", {}, 64}},
    {"UpdateListBehindOemGate_Accepted", {{"Product", "Mesin"}, {"Firmware", "QXMS0130"}}, {"QXMS0130", "QXMS0200", {"QXMS0200"}, 65}},
    {"UpdateListBehindOemGate_Target", {{"Product", "Mesin"}, {"Firmware", "QXMS0200"}}, {"QXMS0200", "", {}, 64}},
    {"UpdateListBehindOemGate_OtherOem", {{"Product", "Kodas"}, {"Firmware", "QXKD0110"}, {"OEM", "Taken"}}, {"QXKD0110", "", {}, 70}},
    {"UpdateListBehindOemGate_Kodas", {{"Product", "Kodas"}, {"Firmware", "QXKD0120"}, {"OEM", "Generic"}},
     {"QXKD0120", "QXKD0200", {"QXKD0200"}, 65}},
    {"UpdateListBehindOemGate_Zezen", {{"Product", "Zezen"}, {"Firmware", "QXZZ0140"}}, {"QXZZ0140", "QXZZ0200", {"QXZZ0200"}, 65}},
    {"UpdateListBehindOemGate_Funir", {{"Product", "Funir"}, {"Firmware", "QXFN0120"}}, {"QXFN0120", "QXFN0200", {"QXFN0200"}, 65}},
    {"UpdateListBehindOemGate_FivenSharesTarget", {{"Product", "Fiven"}, {"Firmware", "QXFV0110"}},
     {"QXFV0110", "QXFN0200", {"QXFN0200"}, 65}},
    {"UpdateListBehindOemGate_FivenNotFunirsRevisions", {{"Product", "Fiven"}, {"Firmware", "QXFN0110"}}, {"QXFN0110", "", {}, 64}},
    {"UpdateListBehindOemGate_ResirReportsNoSource", {{"Product", "Resir"}, {"Firmware", "QXRS0150"}},
     {"", "QXRS0200", {"QXRS0200"}, 65}},
    {"UpdateListBehindOemGate_ResirOtherOem", {{"Product", "Resir"}, {"Firmware", "QXRS0150"}, {"OEM", "Taken"}}, {"", "", {}, 70}},
    {"UpdateListAndPreProductionFloor_Accepted", {{"Product", "Vuxol"}, {"Firmware", "QXVX0160"}}, {"QXVX0160", "QXVX0300", {"QXVX0300"}, 65}},
    {"UpdateListAndPreProductionFloor_VariantLine", {{"Product", "Forel"}, {"Firmware", "QXVX0110"}}, {"QXVX0110", "QXVX0300", {"QXVX0300"}, 65}},
    {"UpdateListAndPreProductionFloor_Target", {{"Product", "Forel"}, {"Firmware", "QXVX0300"}}, {"QXVX0300", "", {}, 64}},
    {"UpdateListAndPreProductionFloor_BelowLowestAccepted", {{"Product", "Vuxol"}, {"Firmware", " QXVX"}}, {" QXVX", "", {}, 67}},
    {"UpdateListAndPreProductionFloor_EmptyFirmware", {{"Product", "Vuxol"}}, {"", "", {}, 67}},
    {"UpdateListAndPreProductionFloor_BetweenAccepted", {{"Product", "Vuxol"}, {"Firmware", "QXVX0115"}}, {"QXVX0115", "", {}, 64}},
    {"UpdateListAndPreProductionFloor_OtherOem", {{"Product", "Tugul"}, {"Firmware", "QXLR0210"}, {"OEM", "Taken"}}, {"QXLR0210", "", {}, 70}},
    {"UpdateListAndPreProductionFloor_OtherOemBelowFloor", {{"Product", "Tugul"}, {"Firmware", " QXLR"}, {"OEM", "Taken"}},
     {" QXLR", "", {}, 70}},
    {"UpdateListAndPreProductionFloor_GroupLine", {{"Product", "Sovik"}, {"Firmware", "QXLR0250"}}, {"QXLR0250", "QXLR0400", {"QXLR0400"}, 65}},
    {"UpdateListAndPreProductionFloor_GroupFloor", {{"Product", "Letus"}, {"Firmware", " QXLR"}}, {" QXLR", "", {}, 67}},
    {"ImagesByConfiguration_PairWithTwoValues", {{"Product", "Sikur"}, {"Firmware", "QS32"}, {"ConfigID", "97103"}},
     {"QS32", "QS3C_512", {"QS3C_512"}, 65}},
    {"ImagesByConfiguration_LastPair", {{"Product", "Sikur"}, {"Firmware", "QS35"}, {"ConfigID", "97111"}},
     {"QS35", "QS3L_960", {"QS3L_960"}, 65}},
    {"ImagesByConfiguration_ValueOfAnotherPair", {{"Product", "Sikur"}, {"Firmware", "QS33"}, {"ConfigID", "97103"}},
     {"QS33", "", {}, 64}},
    {"ImagesByConfiguration_ConfigComparedExactly", {{"Product", "Sikur"}, {"Firmware", "QS34"}, {"ConfigID", "97107 "}},
     {"QS34", "", {}, 64}},
    {"ImagesByConfiguration_OtherOem", {{"Product", "Sikur"}, {"Firmware", "QS34"}, {"ConfigID", "97107"}, {"OEM", "Taken"}},
     {"QS34", "", {}, 70}},
    {"ImagesByFirmwareAndConfiguration_FirstValue", {{"Product", "Zomal"}, {"Firmware", "QZ51"}, {"ConfigID", "97205"}},
     {"QZ51", "QZ5E_192", {"QZ5E_192"}, 65}},
    {"ImagesByFirmwareAndConfiguration_SecondValueSameConfig", {{"Product", "Zomal"}, {"Firmware", "QZ61"}, {"ConfigID", "97201"}},
     {"QZ61", "QZ6A_128", {"QZ6A_128"}, 65}},
    {"ImagesByFirmwareAndConfiguration_ConfigNotInValuesList", {{"Product", "Zomal"}, {"Firmware", "QZ61"}, {"ConfigID", "97205"}},
     {"QZ61", "", {}, 64}},
    {"ImagesByFirmwareAndConfiguration_Basas", {{"Product", "Basas"}, {"Firmware", "QB21"}, {"ConfigID", "97302"}},
     {"QB21", "QB2B_750", {"QB2B_750"}, 65}},
    {"ImagesByFirmwareAndConfiguration_Mifas", {{"Product", "Mifas"}, {"Firmware", "QM41"}, {"ConfigID", "97405"}},
     {"QM41", "QM4E_600", {"QM4E_600"}, 65}},
    {"ImagesByFirmwareAndConfiguration_FirmwareComparedExactly", {{"Product", "Mifas"}, {"Firmware", "qm41"}, {"ConfigID", "97405"}},
     {"qm41", "", {}, 64}},
    {"ImagesByFirmwareAndConfiguration_OtherOem", {{"Product", "Basas"}, {"Firmware", "QB21"}, {"ConfigID", "97301"}, {"OEM", "Taken"}},
     {"QB21", "", {}, 70}},
};
// Behind the gate a Taken drive is offered nothing, unlike the ungated Nakol above. Putel may
// match twice: QP73 with both model fragments collects QP7A_120 and then QP7B_240, and the last
// one becomes the destination. For Vuxol " QXVX" starts with a space, which sorts before 'Q', so
// it lies below the floor and gets 67, while QXVX0115 lies between accepted revisions and gets 64.
// Sikur needs firmware and ConfigID from the same pair: 97103 yields an image with QS32 and none
// with QS33. Resir leaves the source empty even when it offers an update.
INSTANTIATE_TEST_SUITE_P(UpdateKinds, MappingRules, ::testing::ValuesIn(updateKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// Drives for the data-center tool.
const Case dataCenterKinds[] = {
    {"DataCenterToolWithBootloader_EmptyBootloader", {{"Product", "Daran"}, {"Firmware", "QXDR0105"}}, {"QXDR0105", "", {}, 67}},
    {"DataCenterToolWithBootloader_OldBootloader", {{"Product", "Kumuk"}, {"Firmware", "QXDR0105"}, {"Bootloader", " QXBL"}},
     {"QXDR0105", "", {}, 67}},
    {"DataCenterToolWithBootloader_ListedRevision", {{"Product", "Daran"}, {"Firmware", "QXDR0118"}, {"Bootloader", "QXBL0500"}},
     {"QXDR0118", "", {}, 158}},
    {"DataCenterToolWithBootloader_OlderThanLowest", {{"Product", "Daran"}, {"Firmware", " QXDR"}, {"Bootloader", "QXBL0600"}},
     {" QXDR", "", {}, 67}},
    {"DataCenterToolWithBootloader_Unlisted", {{"Product", "Daran"}, {"Firmware", "QXDR0200"}, {"Bootloader", "QXBL0600"}},
     {"QXDR0200", "", {}, 64}},
    {"DataCenterToolWithBootloader_OtherOemNoSource", {{"Product", "Daran"}, {"Firmware", "QXDR0101"}, {"OEM", "Taken"}}, {"", "", {}, 70}},
    {"DataCenterToolWithBootloader_Tazeb", {{"Product", "Tazeb"}, {"Firmware", "QXTZ0108"}, {"Bootloader", "QXBL0500"}},
     {"QXTZ0108", "", {}, 158}},
    {"DataCenterToolWithBootloader_VupinOldBootloaderListedRevision", {{"Product", "Vupin"}, {"Firmware", "QXVP0106"}, {"Bootloader", " A"}},
     {"QXVP0106", "", {}, 67}},
    {"DataCenterToolByRevision_Listed", {{"Product", "Dolis"}, {"Firmware", "QXDL0102"}}, {"QXDL0102", "", {}, 158}},
    {"DataCenterToolByRevision_NoPreProductionStep", {{"Product", "Dolis"}, {"Firmware", "QXDL0001"}}, {"QXDL0001", "", {}, 64}},
    {"DataCenterToolByRevision_OlderIsPreProduction", {{"Product", "Bilek"}, {"Firmware", " QXBK"}}, {" QXBK", "", {}, 67}},
    {"DataCenterToolByRevision_Bilek", {{"Product", "Bilek"}, {"Firmware", " QXBK000"}}, {" QXBK000", "", {}, 158}},
    {"DataCenterToolByRevision_Kakar", {{"Product", "Kakar"}, {"Firmware", " QXKK"}}, {" QXKK", "", {}, 67}},
    {"DataCenterToolByRevision_ZonunNewer", {{"Product", "Zonun"}, {"Firmware", "QXZN0102"}}, {"QXZN0102", "", {}, 64}},
    {"DataCenterToolByRevision_GroupLine", {{"Product", "Zozal"}, {"Firmware", "QXFE0111"}}, {"QXFE0111", "", {}, 158}},
    {"DataCenterToolByRevision_GroupFloor", {{"Product", "Futes"}, {"Firmware", " QXFE"}}, {" QXFE", "", {}, 67}},
    {"DataCenterToolByRevision_OtherOem", {{"Product", "Fenin"}, {"Firmware", "QXFE0101"}, {"OEM", "Taken"}}, {"QXFE0101", "", {}, 70}},
    {"DataCenterToolByModel_FragmentAnyCase", {{"Product", "Vital"}, {"Firmware", "QXVT0103"}, {"ModelNumber", "VAXEL qzvt 1T"}},
     {"", "", {}, 158}},
    {"DataCenterToolByModel_NoFragment", {{"Product", "Vital"}, {"Firmware", "QXVT0103"}, {"ModelNumber", "VAXEL 1T"}},
     {"", "", {}, 64}},
    {"DataCenterToolByModel_OlderHasNoPreProductionStep", {{"Product", "Vital"}, {"Firmware", "QXVT0100"}, {"ModelNumber", "QZVT"}},
     {"", "", {}, 64}},
    {"DataCenterToolByModel_OtherOem", {{"Product", "Vital"}, {"Firmware", "QXVT0103"}, {"ModelNumber", "QZVT"}, {"OEM", "Taken"}},
     {"", "", {}, 70}},
};
// No row here offers a package; 158 only points to the other tool. The bootloader is judged before
// the firmware: Vupin at the listed QXVP0106 still gets 67 because its bootloader " A" is too old,
// and Daran without a bootloader gets 67 as well. With QXBL0500 the listed QXDR0118 gives 158, and
// the unlisted QXDR0200 gives 64. Behind the OEM gate the lines differ in what they report: Daran
// leaves the source empty, Fenin still names its revision.
INSTANTIATE_TEST_SUITE_P(DataCenterKinds, MappingRules, ::testing::ValuesIn(dataCenterKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The plain tests from here on run under the suite name MappingRules, while the table rows carry
// their table's prefix, as in Final/MappingRules; a gtest filter has to allow for both.
TEST(MappingRules, TextValueWithoutTerminatingNulIsReadWhole) {
    // A value stored without the NUL a string normally carries loses no byte.
    morv::core::PropertyMap device = driveWith({{"Product", "Mesin"}});
    morv::core::Property firmware("Firmware", "Firmware", morv::core::property_types::string());
    // Eight bytes and no NUL. If the reader dropped the last byte on the assumption that it is a
    // terminator, the revision would become QXMS011, which is not an accepted one, and no
    // destination would follow.
    firmware.setValue("QXMS0110", 8);
    morv::core::setProperty(device, firmware);
    const auto mapping = firmpack::mapTargetFirmware(device);
    EXPECT_EQ(mapping.at("Destination").toString(), "QXMS0200");
}

TEST(MappingRules, TextValueEndsAtItsFirstNul) {
    // A revision sent under another type (two zero bytes of a uint16) or with
    // bytes after a NUL is read up to the NUL, so no NUL reaches the mapping's
    // texts and the document the tool receives is whole.
    struct Case {
        std::vector<uint8_t> firmware;
        std::string source;
    };
    // The bytes as sent and the source expected from them: Q X NUL Z NUL gives QX, and the Z
    // behind the first NUL is lost on purpose.
    const Case cases[] = {{{0, 0}, ""}, {{'Q', 'X', 0, 'Z', 0}, "QX"}, {{'Q', 'X', 0}, "QX"}};
    for (const Case& c : cases) {
        morv::core::PropertyMap device = driveWith({{"Product", "Vuxol"}});
        // Declared as uint16 even for the values of three and five bytes: the reading goes by the
        // bytes and not by the type.
        morv::core::Property firmware("Firmware", "Firmware", morv::core::property_types::uint16());
        firmware.setValue(c.firmware.data(), static_cast<uint32_t>(c.firmware.size()));
        morv::core::setProperty(device, firmware);
        const auto mapping = firmpack::mapTargetFirmware(device);
        const morv::core::Payload& source = mapping.at("Source").getValue();
        // Compares the stored bytes with their terminator, so for QX exactly three bytes must be
        // there. A comparison as C strings would stop at the first NUL and miss anything behind
        // it.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(source.getData()), source.getSize()),
                  c.source + std::string(1, '\0'));
    }
}

// Each pair is tried in both directions and each side against itself, so the two functions must
// mirror one another and equal revisions are neither older nor newer.
TEST(MappingRules, RevisionOrderIsBytewiseUnsignedWithPrefixOlder) {
    struct Order {
        std::string older;
        std::string newer;
    };
    // Digits sort before capitals and capitals before small letters, so QXNB9999 is older than
    // QXNBA000 and ZZZZ older than a. The pair 7F and 80 fails if bytes are compared as signed
    // char, where 80 would be negative. A revision that merely begins another is the older one,
    // and the empty text is older than any other.
    const Order orders[] = {
        {"", "A"},
        {"QXNB", "QXNB0100"},
        {"QXNB0100", "QXNB0101"},
        {"QXNB0999", "QXNB1000"},
        {"QXNB9999", "QXNBA000"},
        {"ZZZZ", "a"},
        {"\x7f", "\x80"},
        {"QXNB\x01", "QXNB\xff"},
    };
    for (const Order& order : orders) {
        EXPECT_TRUE(firmpack::rules::olderThan(order.older, order.newer)) << order.older << " < " << order.newer;
        EXPECT_FALSE(firmpack::rules::olderThan(order.newer, order.older)) << order.newer;
        EXPECT_TRUE(firmpack::rules::newerThan(order.newer, order.older)) << order.newer;
        EXPECT_FALSE(firmpack::rules::newerThan(order.older, order.newer)) << order.older;
        EXPECT_FALSE(firmpack::rules::olderThan(order.older, order.older));
        EXPECT_FALSE(firmpack::rules::newerThan(order.newer, order.newer));
    }
}

// The empty text stands for a drive that reports no OEM. Nothing is trimmed or folded: a trailing
// space or capitals close the gate, which fits the rows above where OEM "generic" gets 70.
TEST(MappingRules, OemGatePassesOnlyEmptyAndExactGeneric) {
    EXPECT_TRUE(firmpack::rules::oemGatePasses(""));
    EXPECT_TRUE(firmpack::rules::oemGatePasses("Generic"));
    EXPECT_FALSE(firmpack::rules::oemGatePasses("GENERIC"));
    EXPECT_FALSE(firmpack::rules::oemGatePasses("Generic "));
    EXPECT_FALSE(firmpack::rules::oemGatePasses("Taken"));
}

TEST(MappingRules, OfferAppendsAndTheLastTargetIsTheDestination) {
    firmpack::rules::Decision decision;
    // Starts at another status on purpose, so that the check for 65 proves that offer() sets it
    // and does not merely leave a default in place.
    decision.status = 67;
    decision.offer("QP7A_120");
    decision.offer("QP7B_240");
    EXPECT_EQ(decision.destination, "QP7B_240");
    // Both keys stay in the package in the order offered, while the destination holds a single
    // text that the second offer replaced. The Putel row with both images relies on this.
    EXPECT_EQ(decision.package, (std::vector<std::string>{"QP7A_120", "QP7B_240"}));
    EXPECT_EQ(decision.status, 65);
}

}  // namespace mapping_rules_test
