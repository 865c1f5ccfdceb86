/*
 * Runs the ATA protocol identifier against a simulated SATA drive and checks which commands reach
 * the drive and which properties the device holds afterwards. Apart from the clone check, a test
 * builds its own AtaRig, fills the drive's identify data and, where a rule depends on them, sets
 * properties on the device, and then calls identify(). That setup has to come first, because
 * identify() reads both and stores its results in the device. Results are compared as stored
 * bytes, so a right number in a wrong width fails too. AtaWordRules takes the same route for a
 * table of single words.
 */
#include "morv/protocol_identifiers/protocol_identifier_ata/ProtocolIdentifier_ATA.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "morv/command_paths/linux/ata/command_path_ata_scsi_sg/CommandPath_ATA_SCSI_SG.h"
#include "morv/commands/ata/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Property.h"
#include "sim/Rig.h"
#include "support/core/AttributeBytes.h"

namespace protocol_identifier_ata_test {

using namespace morv;
using sim::SimAtaIdentify;
using sim::SimSatDrive;
namespace attributes = core::attributes;
namespace status = core::status;

using test::allAttributeBytes;
using test::textBytes;

// The bytes a number is expected to be stored as, lowest first: little(600, 4) is 58h 02h 00h 00h.
// The width has to be the attribute's stored size, since vectors of different lengths never
// compare equal.
std::vector<uint8_t> little(uint64_t value, unsigned width) {
    return test::littleEndian(value, width);
}

// A SATA drive behind /dev/sg0 and a device that reaches it through the real
// ATA pass-through path.
struct AtaRig {
    // Has to stay declared before drive: members are initialised in the order of their
    // declaration, and drive is bound to what rig.addSataDrive(0) returns.
    sim::Rig rig;
    SimSatDrive& drive;
    core::Device device;

    AtaRig() : drive(rig.addSataDrive(0)) {
        auto connection = std::make_shared<connections::path::Connection>("/dev/sg0");
        // An EXPECT and not an ASSERT, because a failing ASSERT returns from its function with a
        // value, which a constructor cannot do. A failed open is therefore reported while the
        // construction goes on.
        EXPECT_EQ(connection->open(), status::completedSuccessfully());
        device.addCommandPath(std::make_shared<command_paths::ata::scsi_sg::CommandPath>(connection));
        // Ties the ATA command set to the path added above. DeviceWithoutAtaSetIsNotRun takes this
        // entry away again, and then no command reaches the drive.
        device.setCommandSet(commands::ata::commandSetName, command_paths::ata::scsi_sg::commandPathName);
    }

    // The identifier lives for one call only, so whatever a test sees afterwards has come through
    // the device or the drive.
    core::Status identify() {
        protocol_identifiers::ata::ProtocolIdentifier identifier;
        return identifier.identify(device);
    }

    // The stored value bytes, or nothing when the attribute is absent.
    std::optional<std::vector<uint8_t>> value(const core::Property& definition) const {
        return test::attributeBytes(device.getProperties(), definition.getKey());
    }

    // The command blocks of the drive's requests in the order it recorded them, so a comparison
    // with the whole list also catches an extra or a misplaced command.
    std::vector<std::vector<uint8_t>> ataCommands() const {
        std::vector<std::vector<uint8_t>> cdbs;
        for (const auto& request : drive.requests()) {
            cdbs.push_back(request.cdb);
        }
        return cdbs;
    }
};

TEST(AtaProtocolIdentifier, SendsCheckPowerModeThenIdentifyUnlessCsmi) {
    // Byte 1 holds the transfer protocol shifted left by one: 06h is 3, no data, and 08h below is
    // 4, PIO data in. Byte 4 asks for one sector in the identify command only, and byte 9 is the
    // ATA command itself, E5h or ECh.
    const std::vector<uint8_t> checkPowerMode = {0xA1, 0x06, 0x20, 0, 0, 0, 0, 0, 0x40, 0xE5, 0, 0};
    const std::vector<uint8_t> identifyDevice = {0xA1, 0x08, 0x2E, 0, 1, 0, 0, 0, 0x40, 0xEC, 0, 0};
    {
        AtaRig ata;
        EXPECT_EQ(ata.identify(), status::completedSuccessfully());
        EXPECT_EQ(ata.ataCommands(), (std::vector<std::vector<uint8_t>>{checkPowerMode, identifyDevice}));
    }
    {
        AtaRig ata;
        // Set before identify(), which then leaves out CHECK POWER MODE and sends IDENTIFY DEVICE
        // alone.
        features::product_identifiers::setBoolProperty(ata.device.getProperties(), attributes::CSMI(), true);
        EXPECT_EQ(ata.identify(), status::completedSuccessfully());
        EXPECT_EQ(ata.ataCommands(), (std::vector<std::vector<uint8_t>>{identifyDevice}));
    }
}

TEST(AtaProtocolIdentifier, DeviceWithoutAtaSetIsNotRun) {
    AtaRig ata;
    ata.device.removeCommandSet(commands::ata::commandSetName);
    // Stored beforehand so that the checks below can tell a run that touches nothing from one that
    // clears or overwrites properties.
    ata.device.setProperty(core::Property(attributes::ModelNumber(), std::string("kept")));
    const core::Status result = ata.identify();
    EXPECT_EQ(result, status::notRun());
    EXPECT_EQ(result.getMessage(), "Not run.");
    EXPECT_TRUE(ata.drive.requests().empty());
    EXPECT_EQ(ata.device.getProperties().size(), 1u);
    EXPECT_EQ(ata.value(attributes::ModelNumber()), textBytes("kept"));
}

TEST(AtaProtocolIdentifier, FailedIdentifyReturnsItsStatusAndWritesNothing) {
    AtaRig ata;
    // Injected results are used up one for each command. Without this good one, the failure below
    // would meet CHECK POWER MODE and be ignored, as in the next test.
    ata.drive.injectAtaResult(SimSatDrive::AtaInjection(0x50, 0));  // CHECK POWER MODE, ignored
    // Status 51h is 50h with the error bit set, and error 04h means that the drive aborted the
    // command.
    ata.drive.injectAtaResult(SimSatDrive::AtaInjection(0x51, 0x04));
    const core::Status result = ata.identify();
    EXPECT_EQ(result, status::ataCommandReportedProblem());
    EXPECT_TRUE(ata.device.getProperties().empty());
}

TEST(AtaProtocolIdentifier, CheckPowerModeFailureIsIgnored) {
    AtaRig ata;
    ata.drive.identify().setModel("VAXEL S1");
    // The only injected result goes to CHECK POWER MODE, the first command sent, so IDENTIFY
    // DEVICE gets the drive's normal answer.
    ata.drive.injectAtaResult(SimSatDrive::AtaInjection(0x51, 0x04));
    EXPECT_EQ(ata.identify(), status::completedSuccessfully());
    EXPECT_EQ(ata.value(attributes::ModelNumber()), textBytes("VAXEL S1"));
}

// Every row of the table from one drive whose words are all set.
TEST(AtaProtocolIdentifier, WritesEveryRowWithItsWidth) {
    AtaRig ata;
    SimAtaIdentify& id = ata.drive.identify();
    // The blanks around the serial number, and around the error text below, have to be gone from
    // the stored values.
    id.setSerial("  SER1234  ").setFirmware("FW01").setModel("VAXEL SX200 256GB");
    id.setString(140, 10, "  FW ERR 3 ");
    // Word 61 is the high half: 00124321h sectors make 124320h the last address, one less than the
    // count.
    id.setWord(60, 0x4321).setWord(61, 0x0012);
    // Bit 15 of word 89 marks the longer time format and is no part of the time. The rest counts
    // units of two minutes: 5 x 120 gives 600 seconds, and word 90 gives 10 x 120 = 1200.
    id.setWord(89, 0x8005).setWord(90, 0x000A);
    id.setWord(169, 0x0001).setWord(217, 0x0001);
    // Word 106 counts only with bit 14 set and bit 15 clear, and its bit 12 says that words 117
    // and 118 hold the sector size. They count 16-bit words, so 0800h is 2048 words or 4096 bytes.
    // Failing either condition the size is 512, as the table further down shows with 9000h and
    // 4000h.
    id.setWord(106, 0x5000).setWord(117, 0x0800).setWord(118, 0);
    // Word 108 is the lowest part of the number and word 111 the highest, which gives
    // ABCD678923455001h.
    id.setWord(108, 0x5001).setWord(109, 0x2345).setWord(110, 0x6789).setWord(111, 0xABCD);
    // Several flags share a word here: the four low bits of word 128 are the four Security flags,
    // and 0021h in word 85 sets both SMARTEnabled and WriteCacheEnabled.
    id.setWord(128, 0x000F).setWord(85, 0x0021).setWord(78, 0x0008).setWord(79, 0x0008);
    id.setWord(82, 0x0020).setWord(119, 0x0100).setWord(129, 0x0002).setWord(48, 0x0001);
    // B000h in word 59 sets bits 15, 13 and 12, one for each Sanitize flag, and 000Eh in word 76
    // sets bits 1 to 3, one for each SATA generation.
    id.setWord(157, 0x0003).setWord(76, 0x000E).setWord(69, 0x0080).setWord(59, 0xB000);
    // The speed is the number in bits 1 to 3 of word 77: 0006h is 3, shown as 6.0 Gbs. The table
    // below expects "Unknown" for 0 and for 4.
    id.setWord(84, 0x0002).setWord(105, 0x0008).setWord(138, 0x1234).setWord(77, 0x0006);

    EXPECT_EQ(ata.identify(), status::completedSuccessfully());

    // The whole map is compared, so an attribute that is written but not listed fails the test
    // just as a missing one does. A new attribute written for this drive needs its entry here.
    const std::map<std::string, std::vector<uint8_t>> expected = {
        {"SerialNumber", textBytes("SER1234")},
        {"Firmware", textBytes("FW01")},
        {"ModelNumber", textBytes("VAXEL SX200 256GB")},
        {"Vaxel", {1}},
        {"ErrorString", textBytes("FW ERR 3")},
        {"MaximumLBA", little(0x124320, 8)},
        {"EnhancedSecurityEraseReported", {1}},
        {"NormalSecurityEraseUnit", little(600, 4)},
        {"EnhancedSecurityEraseUnit", little(1200, 4)},
        {"TrimSupported", {1}},
        {"HDD", {0}},
        {"SectorSize", little(4096, 4)},
        {"WWID", little(0xABCD678923455001ULL, 8)},
        {"SecurityFrozen", {1}},
        {"SecurityLocked", {1}},
        {"SecurityEnabled", {1}},
        {"SecuritySupported", {1}},
        {"SMARTEnabled", {1}},
        {"DIPMSupported", {1}},
        {"DIPMEnabled", {1}},
        {"WriteCacheSupported", {1}},
        {"WriteCacheEnabled", {1}},
        {"AccessibleMaxAddressSupported", {1}},
        {"SSCEnabled", {1}},
        {"TCGSupported", {1}},
        {"DigitalFenceSupported", {1}},
        {"RemoteSecureEraseSupported", {1}},
        {"SataGen1", {1}},
        {"SataGen2", {1}},
        {"SataGen3", {1}},
        {"EDriveSupported", {1}},
        {"SanitizeSupported", {1}},
        {"SanitizeCryptoScrambleSupported", {1}},
        {"SanitizeBlockEraseSupported", {1}},
        {"SMARTSelfTestSupported", {1}},
        {"TrimSize", little(8, 2)},
        {"PhyConfig", little(0x1234, 2)},
        {"SataNegotiatedSpeed", textBytes("6.0 Gbs")},
        {"DownloadMicrocodePossible", {1}},
    };
    EXPECT_EQ(allAttributeBytes(ata.device.getProperties()), expected);
    // Type names stay the catalogue's whatever width is stored.
    EXPECT_EQ(ata.device.getProperty(attributes::SectorSize()).getType(), "uint32");
    EXPECT_EQ(ata.device.getProperty(attributes::WWID()).getType(), "uint64");
    EXPECT_EQ(ata.device.getProperty(attributes::HDD()).getDisplayName(), "HDD");
}

// These flags are stored as 0 when the drive does not report the feature, unlike SataGen1 to
// SataGen3, which are then left out.
TEST(AtaProtocolIdentifier, BothWaysFlagsAreWrittenFalse) {
    AtaRig ata;
    // With the maker's model the vendor area is taken into account, so the 0 of
    // DigitalFenceSupported comes from word 157 and not from the check of the maker.
    ata.drive.identify().setModel("VAXEL S1");
    EXPECT_EQ(ata.identify(), status::completedSuccessfully());
    for (const core::Property& flag :
         {attributes::TrimSupported(), attributes::SecurityFrozen(), attributes::SMARTEnabled(),
          attributes::TCGSupported(), attributes::EDriveSupported(), attributes::SanitizeBlockEraseSupported(),
          attributes::DigitalFenceSupported(), attributes::EnhancedSecurityEraseReported()}) {
        EXPECT_EQ(ata.value(flag), std::vector<uint8_t>{0}) << flag.getKey();
    }
}

struct WordCase {
    const char* name;
    std::map<unsigned, uint16_t> words;
    // Holds the accessor and not its result, so the Property is made when the test body calls it
    // and not while the table is being built.
    std::function<core::Property()> attribute;
    std::optional<std::vector<uint8_t>> expected;  // nothing: not written
};

class AtaWordRules : public ::testing::TestWithParam<WordCase> {};

TEST_P(AtaWordRules, WritesTheRuleValue) {
    const WordCase& c = GetParam();
    AtaRig ata;
    // Words that a row does not name keep the simulated drive's defaults, so a row lists only what
    // its rule looks at.
    for (const auto& word : c.words) {
        ata.drive.identify().setWord(word.first, word.second);
    }
    EXPECT_EQ(ata.identify(), status::completedSuccessfully());
    EXPECT_EQ(ata.value(c.attribute()), c.expected);
}

// Words 60 and 61 together give 0FFFFFFFh, the most that 28 bits can hold, so the count is taken
// from word 100 on instead: 000F4240h is 1000000 sectors and the last address 999999.
const std::map<unsigned, uint16_t> saturated28Bit = {{60, 0xFFFF}, {61, 0x0FFF}, {100, 0x4240}, {101, 0x000F}};

// Some rows fix results that may surprise. A sector count of 0 less one wraps to 64 one bits.
// Below the 28-bit limit word 100 is ignored even when it is set. For HDD only the rate 0001h
// means solid state: a rate of 0, not reported, counts as a disk just as 1C20h does, which is 7200
// turns a minute.
INSTANTIATE_TEST_SUITE_P(
    Table, AtaWordRules,
    ::testing::Values(
        WordCase{"Lba48WhenSaturated", saturated28Bit, attributes::MaximumLBA, little(999999, 8)},
        WordCase{"Lba28Otherwise", {{60, 0x4240}, {61, 0x000F}, {100, 0x1111}}, attributes::MaximumLBA,
                 little(999999, 8)},
        WordCase{"LbaZeroWraps", {}, attributes::MaximumLBA, little(~0ULL, 8)},
        WordCase{"SolidState", {{217, 0x0001}}, attributes::HDD, std::vector<uint8_t>{0}},
        WordCase{"RateNotReported", {{217, 0x0000}}, attributes::HDD, std::vector<uint8_t>{1}},
        WordCase{"Rotating", {{217, 0x1C20}}, attributes::HDD, std::vector<uint8_t>{1}},
        WordCase{"LargeLogicalSector", {{106, 0x5000}, {117, 2048}}, attributes::SectorSize, little(4096, 4)},
        WordCase{"NoLogicalSectorBit", {{106, 0x4000}, {117, 2048}}, attributes::SectorSize, little(512, 4)},
        WordCase{"WordNotValid", {{106, 0x9000}, {117, 2048}}, attributes::SectorSize, little(512, 4)},
        WordCase{"EnhancedEraseReported", {{89, 0x8005}}, attributes::EnhancedSecurityEraseReported,
                 std::vector<uint8_t>{1}},
        WordCase{"NormalEraseTime", {{89, 0x8005}}, attributes::NormalSecurityEraseUnit, little(600, 4)},
        WordCase{"Speed15", {{77, 0x0002}}, attributes::SataNegotiatedSpeed, textBytes("1.5 Gbs")},
        WordCase{"Speed30", {{77, 0x0004}}, attributes::SataNegotiatedSpeed, textBytes("3.0 Gbs")},
        WordCase{"Speed60", {{77, 0x0006}}, attributes::SataNegotiatedSpeed, textBytes("6.0 Gbs")},
        WordCase{"SpeedReserved", {{77, 0x0008}}, attributes::SataNegotiatedSpeed, textBytes("Unknown")},
        WordCase{"SpeedNone", {{77, 0x0000}}, attributes::SataNegotiatedSpeed, textBytes("Unknown")},
        WordCase{"Gen1", {{76, 0x000E}}, attributes::SataGen1, std::vector<uint8_t>{1}},
        WordCase{"Gen3", {{76, 0x000E}}, attributes::SataGen3, std::vector<uint8_t>{1}},
        WordCase{"Gen1NotWritten", {{76, 0x0000}}, attributes::SataGen1, std::nullopt},
        WordCase{"Gen2NotWritten", {{76, 0x0000}}, attributes::SataGen2, std::nullopt},
        WordCase{"Gen3NotWritten", {{76, 0x0006}}, attributes::SataGen3, std::nullopt}),
    [](const ::testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

// What follows the bootloader's name is dropped and the name is stored in its own mixed case,
// while the drive still counts as the maker's.
TEST(AtaProtocolIdentifier, BootloaderModelCollapsesToItsName) {
    AtaRig ata;
    ata.drive.identify().setModel("VAXELBOOTLOADER X1");
    ata.identify();
    EXPECT_EQ(ata.value(attributes::ModelNumber()), textBytes("VaxelBootloader"));
    EXPECT_EQ(ata.value(attributes::Vaxel()), std::vector<uint8_t>{1});
}

TEST(AtaProtocolIdentifier, VendorAreaFlagsNeedTheMakersModel) {
    // The last model has the name in lower case and in the middle, so the match depends neither on
    // case nor on position.
    for (const std::string& model : std::vector<std::string>{"OTHER MAKER SSD", "VAXEL S1", "xx vaxel yy"}) {
        AtaRig ata;
        ata.drive.identify().setModel(model).setWord(157, 0x0003);
        ata.identify();
        const bool maker = model != "OTHER MAKER SSD";
        // For another maker the Vaxel mark is left out, not stored as 0, whereas the two vendor
        // flags below are written as 0 although word 157 has both bits set.
        EXPECT_EQ(ata.value(attributes::Vaxel()),
                  maker ? std::optional<std::vector<uint8_t>>(std::vector<uint8_t>{1}) : std::nullopt)
            << model;
        const std::vector<uint8_t> flag{static_cast<uint8_t>(maker ? 1 : 0)};
        EXPECT_EQ(ata.value(attributes::DigitalFenceSupported()), flag) << model;
        EXPECT_EQ(ata.value(attributes::RemoteSecureEraseSupported()), flag) << model;
    }
}

TEST(AtaProtocolIdentifier, EarlierVaxelMarkKeepsTheVendorAreaFlags) {
    AtaRig ata;
    ata.drive.identify().setModel("OTHER MAKER SSD").setWord(157, 0x0001);
    // A mark already on the device stands in for the model's name, which would not match here.
    // RemoteSecureEraseSupported is still 0 because bit 1 of word 157 is clear.
    features::product_identifiers::setBoolProperty(ata.device.getProperties(), attributes::Vaxel(), true);
    ata.identify();
    EXPECT_EQ(ata.value(attributes::DigitalFenceSupported()), std::vector<uint8_t>{1});
    EXPECT_EQ(ata.value(attributes::RemoteSecureEraseSupported()), std::vector<uint8_t>{0});
}

// The text from word 140 on comes first, then a serial number that begins with an asterisk. With
// neither, the attribute is still written, as an empty text.
TEST(AtaProtocolIdentifier, ErrorStringFallsBackToAnAsteriskSerial) {
    {
        AtaRig ata;
        ata.drive.identify().setSerial("*BADFW17");
        ata.identify();
        EXPECT_EQ(ata.value(attributes::ErrorString()), textBytes("*BADFW17"));
    }
    {
        AtaRig ata;
        ata.drive.identify().setSerial("*BADFW17").setString(140, 10, "PANIC 2");
        ata.identify();
        EXPECT_EQ(ata.value(attributes::ErrorString()), textBytes("PANIC 2"));
    }
    {
        AtaRig ata;
        ata.drive.identify().setSerial("GOOD17");
        ata.identify();
        EXPECT_EQ(ata.value(attributes::ErrorString()), textBytes(""));
    }
}

TEST(AtaProtocolIdentifier, TextOutsidePrintableRangeBecomesEmpty) {
    AtaRig ata;
    // '{' and '~' lie above 'z': they become blanks, which are trimmed.
    ata.drive.identify().setString(23, 4, "{~{~").setSerial("");
    ata.identify();
    // Both attributes have to be present and empty; an attribute left out would compare as nothing
    // and fail.
    EXPECT_EQ(ata.value(attributes::Firmware()), textBytes(""));
    EXPECT_EQ(ata.value(attributes::SerialNumber()), textBytes(""));
}

TEST(AtaProtocolIdentifier, ControllerIdeModeLeavesDownloadMicrocodeAlone) {
    {
        AtaRig ata;
        features::product_identifiers::setBoolProperty(ata.device.getProperties(), attributes::ControllerIDEMode(),
                                                       true);
        ata.identify();
        EXPECT_EQ(ata.value(attributes::DownloadMicrocodePossible()), std::nullopt);
    }
    {
        AtaRig ata;
        // A stored false acts like no property at all: only true keeps DownloadMicrocodePossible
        // from being written.
        features::product_identifiers::setBoolProperty(ata.device.getProperties(), attributes::ControllerIDEMode(),
                                                       false);
        ata.identify();
        EXPECT_EQ(ata.value(attributes::DownloadMicrocodePossible()), std::vector<uint8_t>{1});
    }
}

TEST(AtaProtocolIdentifier, HistoryRecordHoldsTheConvertedText) {
    AtaRig ata;
    ata.drive.identify().setModel("VAXEL S1");
    ata.identify();
    // IDENTIFY DEVICE is sent last, so its record is the last in the history. The record is a
    // local copy that has to outlive data, which refers to its payload.
    const core::CommandResult record = ata.device.getCommandHistory().back();
    const core::Payload& data = record.getOutputPayload();
    ASSERT_GE(data.getSize(), 512u);
    // Byte 54 is word 27, where the model begins. ATA sends the two characters of each word
    // swapped, "AV" for "VA", so finding readable text shows that the record holds the data after
    // the swap.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.getData() + 54), 8), "VAXEL S1");
}

TEST(AtaProtocolIdentifier, CloneIsAnAtaIdentifier) {
    protocol_identifiers::ata::ProtocolIdentifier identifier;
    std::unique_ptr<core::ProtocolIdentifier> copy = identifier.clone();
    // The copy comes back as a pointer to the base class, so the cast shows that the derived type
    // was kept.
    EXPECT_NE(dynamic_cast<protocol_identifiers::ata::ProtocolIdentifier*>(copy.get()), nullptr);
    EXPECT_NE(copy.get(), &identifier);
}

}  // namespace protocol_identifier_ata_test
