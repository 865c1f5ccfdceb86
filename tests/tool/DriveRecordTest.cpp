/*
 * Checks how a drive record reads raw attribute bytes and which update status it settles on. The
 * attribute tests store byte vectors of chosen lengths in a device, wrap it in a record and
 * compare what the getters return. The module tests look in the captured log for the line that
 * shows a module search, so the capture has to start before the record is built. The last test
 * scripts the reply of a command path to check the background processing status.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "DriveRecord.h"
#include "morv/commands/ata/Command.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "support/core/FakeCommandPath.h"
#include "support/core/StringLogCapture.h"

namespace {

namespace attributes = morv::core::attributes;

std::vector<uint8_t> bytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// A record of a drive that has exactly the given attributes and no command
// path: its feature finds no sender and no module meant for it.
DriveRecord recordWith(const std::vector<std::pair<morv::core::Property, std::vector<uint8_t>>>& values) {
    auto device = std::make_shared<morv::core::Device>();
    for (const auto& entry : values) {
        // Stores the bytes raw under the key's own property, so a test can choose a length that
        // does not suit the type, even zero.
        device->setProperty(morv::core::Property(entry.first, entry.second.data(),
                                                 static_cast<uint32_t>(entry.second.size())));
    }
    return DriveRecord(device);
}

// A default record has no device behind it, yet its getters must still answer: empty texts, index
// -1 and an up-to-date status.
TEST(DriveRecord, EmptyRecordReadsAsNothing) {
    const DriveRecord record;
    EXPECT_EQ(record.getModelNumber(), "");
    EXPECT_EQ(record.getSerialNumber(), "");
    EXPECT_EQ(record.getFirmware(), "");
    EXPECT_EQ(record.getProductFamily(), "");
    EXPECT_EQ(record.getNewFirmware(), "");
    EXPECT_FALSE(record.isVaxelDrive());
    EXPECT_EQ(record.getIndex(), -1);
    const morv::core::Status status = record.getUpdateStatus();
    EXPECT_EQ(status, morv::features::status::firmwareUpToDate());
    EXPECT_EQ(status.getMessage(), morv::features::status::firmwareUpToDate().getMessage());
}

TEST(DriveRecord, TextDropsTheLastByteWhateverItHolds) {
    struct Case {
        std::vector<uint8_t> value;
        std::string expected;
    };
    // The second case loses a real letter, which shows that the cut does not depend on a
    // terminator. The last keeps its inner zero, so the text does not end at the first zero byte;
    // its expected value needs the explicit length 3 for the same reason.
    const std::vector<Case> cases{
        {{'A', 'B', 'C', 0}, "ABC"},
        {{'A', 'B', 'C', 'D'}, "ABC"},
        {{'X'}, ""},
        {{}, ""},
        {{'A', 0, 'B', 0}, std::string("A\0B", 3)},
    };
    for (const Case& c : cases) {
        const DriveRecord record = recordWith({{attributes::ModelNumber(), c.value},
                                               {attributes::SerialNumber(), c.value},
                                               {attributes::Firmware(), c.value},
                                               {attributes::ProductFamily(), c.value}});
        EXPECT_EQ(record.getModelNumber(), c.expected);
        EXPECT_EQ(record.getSerialNumber(), c.expected);
        EXPECT_EQ(record.getFirmware(), c.expected);
        EXPECT_EQ(record.getProductFamily(), c.expected);
    }
}

TEST(DriveRecord, EachTextComesFromItsOwnAttribute) {
    // Length 4 takes in the literal's terminating zero. The getter drops the last byte, so with
    // length 3 the model would read "M-".
    const DriveRecord record = recordWith({{attributes::ModelNumber(), bytesOf(std::string("M-1", 4))},
                                           {attributes::SerialNumber(), bytesOf(std::string("S-2", 4))},
                                           {attributes::Firmware(), bytesOf(std::string("F-3", 4))},
                                           {attributes::ProductFamily(), bytesOf(std::string("P-4", 4))}});
    EXPECT_EQ(record.getModelNumber(), "M-1");
    EXPECT_EQ(record.getSerialNumber(), "S-2");
    EXPECT_EQ(record.getFirmware(), "F-3");
    EXPECT_EQ(record.getProductFamily(), "P-4");

    // Attributes that were not set read as empty text, the same as on a record without a device.
    const DriveRecord bare = recordWith({});
    EXPECT_EQ(bare.getModelNumber(), "");
    EXPECT_EQ(bare.getProductFamily(), "");
}

TEST(DriveRecord, AttributeKeysIgnoreCase) {
    auto device = std::make_shared<morv::core::Device>();
    const std::vector<uint8_t> serial = bytesOf(std::string("SER", 4));
    // Builds the keys by hand in other letter cases but keeps the type of the real attribute, so
    // the case of the key is what differs.
    device->setProperty(morv::core::Property(
        morv::core::Property("SERIALNUMBER", "Serial Number", attributes::SerialNumber().getType()), serial.data(),
        static_cast<uint32_t>(serial.size())));
    const std::vector<uint8_t> index{7};
    device->setProperty(morv::core::Property(morv::core::Property("index", "Index", attributes::Index().getType()),
                                             index.data(), 1));
    const DriveRecord record(device);
    EXPECT_EQ(record.getSerialNumber(), "SER");
    EXPECT_EQ(record.getIndex(), 7);
}

TEST(DriveRecord, VaxelOnlyWhenTheFirstByteIsOne) {
    struct Case {
        std::vector<uint8_t> value;
        bool expected;
    };
    // The value 2 must not count as true, and a 1 in the second byte does not help: {1, 0} is true
    // while {0, 1} is false.
    const std::vector<Case> cases{
        {{1}, true}, {{1, 0}, true}, {{2}, false}, {{0}, false}, {{0, 1}, false}, {{}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recordWith({{attributes::Vaxel(), c.value}}).isVaxelDrive(), c.expected)
            << "first of " << c.value.size() << " bytes";
    }
    // A missing attribute gives the same answer as an empty one.
    EXPECT_FALSE(recordWith({}).isVaxelDrive());
}

TEST(DriveRecord, IndexReadsAtMostFourLittleEndianBytes) {
    struct Case {
        std::vector<uint8_t> value;
        int32_t expected;
    };
    // {2, 1, 0, 0, 9, ...} gives 2 + 1 * 256 = 258, and the bytes after the fourth are ignored.
    // Shorter values are filled with zeros, not sign-extended: three ff bytes give 0x00ffffff.
    // Four ff bytes give -1, which is also the answer for an empty value, so the result alone does
    // not tell the two apart.
    const std::vector<Case> cases{
        {{2, 0, 0, 0}, 2},
        {{2, 1, 0, 0, 9, 9, 9, 9}, 0x0102},
        {{5}, 5},
        {{0xff, 0xff, 0xff}, 0x00ffffff},
        {{0xff, 0xff, 0xff, 0xff}, -1},
        {{0, 0, 0, 0x80}, INT32_MIN},
        {{}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recordWith({{attributes::Index(), c.value}}).getIndex(), c.expected)
            << c.value.size() << " bytes";
    }
    EXPECT_EQ(recordWith({}).getIndex(), -1);
}

TEST(DriveRecord, CopiesShareTheDrive) {
    DriveRecord copy;
    {
        const DriveRecord original = recordWith({{attributes::SerialNumber(), bytesOf(std::string("S", 2))},
                                                 {attributes::Vaxel(), {1}}});
        // The original is destroyed at the end of this block, before the copy is read, so the copy
        // must keep the drive alive by itself.
        copy = original;
    }
    EXPECT_EQ(copy.getSerialNumber(), "S");
    EXPECT_TRUE(copy.isVaxelDrive());
}

TEST(DriveRecord, DriveWithoutModuleHasNothingToInstall) {
    auto device = std::make_shared<morv::core::Device>();
    device->setProperty(morv::core::Property(attributes::Vaxel(), true));
    // No command path is added under this name; a bound command set is enough for the module
    // search to start.
    device->setCommandSet("NVME", "path");
    // Must come before the record: the log is checked straight after construction, so the search
    // has to happen in the constructor.
    morv::test::StringLogCapture log;
    const DriveRecord record(device);
    EXPECT_GT(log.count("Module Directory = "), 0) << log.text();
    EXPECT_EQ(record.getNewFirmware(), "");
    const morv::core::Status status = record.getUpdateStatus();
    EXPECT_EQ(status, morv::features::status::noFirmwareModuleFound());
    EXPECT_EQ(status.getMessage(), "No firmware module found.");
}

// Both command path tests failed: the drive was never identified and nothing
// can be sent to it, so no module is asked about it.
TEST(DriveRecord, DriveWithoutCommandSetAsksNoModule) {
    // Starts before the record is built, so a count of zero means that no search was logged during
    // construction.
    morv::test::StringLogCapture log;
    const DriveRecord record = recordWith({{attributes::Vaxel(), {1}}});
    EXPECT_EQ(log.count("Module Directory = "), 0) << log.text();
    EXPECT_TRUE(record.isVaxelDrive());
    EXPECT_EQ(record.getNewFirmware(), "");
    // The status kept by the record and the result of an actual update attempt must agree. The
    // list is evaluated left to right, so the status is read before the attempt.
    for (const morv::core::Status& status : {record.getUpdateStatus(), record.updateFirmware()}) {
        EXPECT_EQ(status, morv::core::status::commandSetNotSupported());
        EXPECT_EQ(status.getMessage(), "Device does not support this command set.");
    }
}

}  // namespace

namespace {

// A Vaxel SATA drive with the vendor telemetry record, reached through a path
// that answers the record read with `record` (bytes as the drive returned them).
DriveRecord recordReturning(const std::vector<uint8_t>& record) {
    auto device = std::make_shared<morv::core::Device>();
    auto path = std::make_shared<morv::test::FakeCommandPath>("scripted");
    morv::core::CommandResult reply;
    reply.setStatus(morv::core::status::completedSuccessfully());
    reply.setOutputPayload(morv::core::Payload(record.data(), static_cast<uint32_t>(record.size())));
    // The reply is in place before the record is created, ready for the first command sent.
    path->script(reply);
    device->addCommandPath(path);
    // The name matches the one given to the fake path above, which ties the ATA command set to it.
    device->setCommandSet(morv::commands::ata::commandSetName, "scripted");
    device->setProperty(morv::core::Property(attributes::Vaxel(), true));
    device->setProperty(morv::core::Property(attributes::SMI(), true));
    return DriveRecord(device);
}

TEST(DriveRecord, ARecordTooShortForTheValueIsAFailedRetrieval) {
    // One byte short of the 344 that the second half of the test accepts. The fill value puts a 2
    // at offset 336 as well, so the failure comes from the length and not from a missing stage.
    std::vector<uint8_t> record(343, 0x02);
    EXPECT_EQ(recordReturning(record).getBackgroundProcessingStatus(),
              morv::features::status::failedRetrieveDataDevice());

    // Resets both length and content, so that byte 336 is the only one set; its 2 appears in the
    // message as "stage 2/4".
    record.assign(344, 0);
    record[336] = 2;
    const morv::core::Status status = recordReturning(record).getBackgroundProcessingStatus();
    EXPECT_EQ(status, morv::features::status::backgroundProcessRunning());
    // The message starts with a date and time that change from run to run, so those digits are
    // matched by pattern. regex_match needs the whole text to fit, so extra text before or after
    // would fail.
    EXPECT_TRUE(std::regex_match(status.getMessage(),
                                 std::regex("\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}:\\d{2}: Currently running stage 2/4")))
        << status.getMessage();
}

}  // namespace
