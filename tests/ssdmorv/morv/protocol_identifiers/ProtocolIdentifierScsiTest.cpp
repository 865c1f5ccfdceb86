/*
 * Runs the SCSI protocol identifier against a simulated SAS disk and checks the command blocks it
 * sends, the properties it writes and the status it returns. The path is INQUIRY, then READ
 * CAPACITY (10), then READ CAPACITY (16) only if the shorter command reports a saturated last
 * block. Injections are used up one for each command in that order, so they must be queued before
 * identify, with plain ones for the commands that should succeed. The last test uses scripted
 * replies instead, to place answers one byte short of each length limit.
 */
#include "morv/protocol_identifiers/protocol_identifier_scsi/ProtocolIdentifier_SCSI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "morv/command_paths/linux/scsi/command_path_scsi_sg/CommandPath_SCSI_SG.h"
#include "morv/commands/scsi/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Property.h"
#include "sim/Rig.h"
#include "support/core/AttributeBytes.h"
#include "support/core/FakeCommandPath.h"
#include "support/core/StringLogCapture.h"

namespace protocol_identifier_scsi_test {

using namespace morv;
using sim::SimScsiDisk;
using sim::SimSgDevice;
namespace attributes = core::attributes;
namespace status = core::status;
using Injection = SimSgDevice::Injection;
using test::Bytes;

using test::textBytes;

// Properties are compared low byte first, although SCSI answers carry their numbers high byte
// first. The width counts too: sector sizes are 8 bytes here.
Bytes little(uint64_t value, unsigned width) {
    return test::littleEndian(value, width);
}

// Ends a command with CHECK CONDITION and fixed-format sense data: key 0x05, illegal request, with
// additional code 0x24, invalid field in the command block.
Injection checkCondition() {
    return Injection()
        .withStatus(SimSgDevice::statusCheckCondition)
        .withSense(SimSgDevice::fixedSense(0x05, 0x24, 0x00));
}

// Attributes of a device that the test names by key, absent ones as nothing.
class Attributes {
public:
    explicit Attributes(const core::Device& device) : device(device) {}
    std::optional<Bytes> operator()(const core::Property& definition) const {
        return test::attributeBytes(device.getProperties(), definition.getKey());
    }

private:
    // A reference, so each lookup sees the device as it is at that moment, including rows written
    // after this object was made. The device has to outlive it.
    const core::Device& device;
};

// A SAS disk behind /dev/sg0 and a device that reaches it through the real
// SCSI generic path.
struct ScsiRig {
    sim::Rig rig;
    SimScsiDisk& disk;
    core::Device device;
    // Must come after device, which its initialiser refers to.
    Attributes value{device};

    ScsiRig() : disk(rig.addScsiDisk(0)) {
        auto connection = std::make_shared<connections::path::Connection>("/dev/sg0");
        EXPECT_EQ(connection->open(), status::completedSuccessfully());
        device.addCommandPath(std::make_shared<command_paths::scsi::sg::CommandPath>(connection));
        device.setCommandSet(commands::scsi::commandSetName, command_paths::scsi::sg::commandPathName);
    }

    core::Status identify() { return protocol_identifiers::scsi::ProtocolIdentifier().identify(device); }

    // Reduces the recorded requests to their command blocks in the order sent, so one comparison
    // covers both order and number.
    std::vector<Bytes> cdbs() const {
        std::vector<Bytes> out;
        for (const auto& request : disk.requests()) {
            out.push_back(request.cdb);
        }
        return out;
    }

    // Sets a text as if another source had found it earlier. Call it before identify to see
    // whether the text is kept or replaced.
    void existing(const core::Property& definition, const std::string& text) {
        device.setProperty(core::Property(definition, text));
    }
};

// Byte 4 is the allocation length: 0x80 asks for 128 bytes.
const Bytes inquiryCdb = {0x12, 0, 0, 0, 0x80, 0};
const Bytes readCapacity10Cdb = {0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Opcode 0x9E is shared by several commands and service action 0x10 selects READ CAPACITY (16).
// Byte 13 ends the allocation length, 0x20 or 32 bytes.
const Bytes readCapacity16Cdb = {0x9E, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0};

TEST(ScsiProtocolIdentifier, SmallDiskNeedsOnlyReadCapacity10) {
    ScsiRig scsi;
    scsi.disk.setVendor("ACME").setProduct("BIG DISK").setRevision("R7").setVendorSpecific("SN012345");
    // The first argument is the address of the last block, not a count, so it shows up unchanged
    // as MaximumLBA 16777215.
    scsi.disk.setCapacity(0xFFFFFF, 512);
    // For an ordinary vendor the INQUIRY product replaces an existing model number.
    scsi.existing(attributes::ModelNumber(), "from sysfs");
    test::StringLogCapture log;
    EXPECT_EQ(scsi.identify(), status::completedSuccessfully());
    EXPECT_EQ(scsi.cdbs(), (std::vector<Bytes>{inquiryCdb, readCapacity10Cdb}));

    const std::map<std::string, Bytes> expected = {
        {"Vendor", textBytes("ACME")},
        {"ModelNumber", textBytes("BIG DISK")},
        {"Firmware", textBytes("R7")},
        {"SerialNumber", textBytes("SN012345")},
        {"MaximumLBA", little(16777215, 8)},
        {"DownloadMicrocodePossible", {1}},
        {"SectorSize", little(512, 8)},
    };
    EXPECT_EQ(test::allAttributeBytes(scsi.device.getProperties()), expected);
    EXPECT_EQ(log.count("Model number = BIG DISK"), 1);
    EXPECT_EQ(log.count("Firmware = R7"), 1);
    EXPECT_EQ(log.count("Serial number = SN012345"), 1);
}

TEST(ScsiProtocolIdentifier, LargeDiskAsksReadCapacity16) {
    ScsiRig scsi;
    // The last block needs more than 32 bits. READ CAPACITY (10) can then only answer 0xFFFFFFFF,
    // which is the sign to send the 16-byte command.
    scsi.disk.setCapacity(0x1D1C0BEAFULL, 4096);
    scsi.identify();
    EXPECT_EQ(scsi.cdbs(), (std::vector<Bytes>{inquiryCdb, readCapacity10Cdb, readCapacity16Cdb}));
    EXPECT_EQ(scsi.value(attributes::MaximumLBA()), little(0x1D1C0BEAFULL, 8));
    EXPECT_EQ(scsi.value(attributes::SectorSize()), little(4096, 8));
}

TEST(ScsiProtocolIdentifier, FailedReadCapacity16KeepsTheSaturatedValue) {
    ScsiRig scsi;
    scsi.disk.setCapacity(0x1D1C0BEAFULL, 4096);
    // An injection without settings leaves its command to succeed; these two only move the failure
    // on to the third command.
    scsi.disk.injectNext(Injection());  // INQUIRY
    scsi.disk.injectNext(Injection());  // READ CAPACITY (10)
    scsi.disk.injectNext(checkCondition());
    scsi.identify();
    // The saturated value from the 10-byte command remains, and the sector size comes from that
    // same answer.
    EXPECT_EQ(scsi.value(attributes::MaximumLBA()), little(0xFFFFFFFF, 8));
    EXPECT_EQ(scsi.value(attributes::SectorSize()), little(4096, 8));
}

TEST(ScsiProtocolIdentifier, FailedInquiryIsReturnedButCapacityIsWritten) {
    ScsiRig scsi;
    scsi.disk.setCapacity(0x1000, 512);
    // Hits INQUIRY, the first command. The capacity commands are sent regardless.
    scsi.disk.injectNext(checkCondition());
    const core::Status result = scsi.identify();
    EXPECT_NE(result, status::completedSuccessfully());
    EXPECT_EQ(result, status::scsiCommandReportedProblem());
    EXPECT_EQ(scsi.value(attributes::Vendor()), std::nullopt);
    EXPECT_EQ(scsi.value(attributes::SerialNumber()), std::nullopt);
    EXPECT_EQ(scsi.value(attributes::MaximumLBA()), little(0x1000, 8));
    EXPECT_EQ(scsi.value(attributes::DownloadMicrocodePossible()), Bytes{1});
}

TEST(ScsiProtocolIdentifier, FailedReadCapacity10WritesNoCapacity) {
    ScsiRig scsi;
    scsi.disk.injectNext(Injection());
    scsi.disk.injectNext(checkCondition());
    // The status reflects INQUIRY alone; a failed capacity command does not change it.
    EXPECT_EQ(scsi.identify(), status::completedSuccessfully());
    // Without an answer to READ CAPACITY (10) there is no saturated value, so the 16-byte command
    // is not sent.
    EXPECT_EQ(scsi.cdbs().size(), 2u);
    EXPECT_EQ(scsi.value(attributes::MaximumLBA()), std::nullopt);
    EXPECT_EQ(scsi.value(attributes::SectorSize()), std::nullopt);
    // This row goes with the capacity answer and not with INQUIRY, which succeeded here.
    EXPECT_EQ(scsi.value(attributes::DownloadMicrocodePossible()), std::nullopt);
    EXPECT_EQ(scsi.value(attributes::Vendor()), textBytes("VAXEL"));
}

TEST(ScsiProtocolIdentifier, AllZeroInquiryWritesNothing) {
    ScsiRig scsi;
    // 128 bytes, the full length the INQUIRY asks for, so the answer passes the length check and
    // is parsed. Its texts are empty, and empty texts are not written.
    scsi.disk.injectNext(Injection().withDataIn(Bytes(128, 0)));
    test::StringLogCapture log;
    EXPECT_EQ(scsi.identify(), status::completedSuccessfully());
    EXPECT_EQ(log.count("Parsing inquiry data"), 1);
    EXPECT_EQ(scsi.value(attributes::Vendor()), std::nullopt);
    EXPECT_EQ(scsi.value(attributes::ModelNumber()), std::nullopt);
    EXPECT_TRUE(scsi.value(attributes::MaximumLBA()).has_value());
}

// Only the product text counts, and letter case does not: "x vaxel" sets the row, while vendor
// "VAXEL" with product "SAS DRIVE" does not.
TEST(ScsiProtocolIdentifier, MakerNameInTheProductSetsVaxel) {
    for (const auto& vendorAndProduct : std::vector<std::pair<std::string, std::string>>{
             {"OTHER", "VAXEL SAS 1.6TB"}, {"VAXEL", "SAS DRIVE"}, {"OTHER", "x vaxel"}}) {
        ScsiRig scsi;
        scsi.disk.setVendor(vendorAndProduct.first).setProduct(vendorAndProduct.second);
        scsi.identify();
        const bool named = vendorAndProduct.second != "SAS DRIVE";
        EXPECT_EQ(scsi.value(attributes::Vaxel()), named ? std::optional<Bytes>(Bytes{1}) : std::nullopt)
            << vendorAndProduct.second;
    }
}

struct NvmeVendorCase {
    const char* vendor;
    // An empty optional means the property is not set at all before the run.
    std::optional<std::string> existingModel;
    std::optional<std::string> existingFirmware;
    std::string model;     // expected afterwards
    std::string firmware;  // expected afterwards
};

TEST(ScsiProtocolIdentifier, NvmeVendorKeepsLongerExistingTexts) {
    // Fills the 16-byte product field of INQUIRY completely, so a longer model name found
    // elsewhere may be the same name without the cut.
    const std::string product = "VAXEL NV5 1.92TB";  // 16 characters
    // With vendor "NVMe" an existing text stays if it extends the INQUIRY text. For the firmware
    // "1234", "VN5A1234" and "1234XYZ" stay because they end or begin with it, while "X1234Y" has
    // it in the middle and is replaced. The vendor is compared with case, so "nvme" replaces both
    // texts.
    const NvmeVendorCase cases[] = {
        {"NVMe", std::string("VAXEL NV5 1.92TB U.2"), std::string("VN5A1234"), "VAXEL NV5 1.92TB U.2", "VN5A1234"},
        {"NVMe", std::string("OTHER MODEL"), std::string("ABCD"), product, "1234"},
        {"NVMe", std::string("OTHER MODEL"), std::string("XX1234"), product, "XX1234"},
        {"NVMe", std::nullopt, std::nullopt, product, "1234"},
        {"NVMe", std::string("VAXEL NV5 1.92TB U.2"), std::string("1234XYZ"), "VAXEL NV5 1.92TB U.2", "1234XYZ"},
        {"NVMe", std::string("VAXEL NV5 1.92TB U.2"), std::string("X1234Y"), "VAXEL NV5 1.92TB U.2", "1234"},
        {"nvme", std::string("VAXEL NV5 1.92TB U.2"), std::string("VN5A1234"), product, "1234"},
    };
    for (const NvmeVendorCase& c : cases) {
        ScsiRig scsi;
        scsi.disk.setVendor(c.vendor).setProduct(product).setRevision("1234");
        if (c.existingModel) {
            scsi.existing(attributes::ModelNumber(), *c.existingModel);
        }
        if (c.existingFirmware) {
            scsi.existing(attributes::Firmware(), *c.existingFirmware);
        }
        scsi.identify();
        EXPECT_EQ(scsi.value(attributes::ModelNumber()), textBytes(c.model)) << c.vendor << " " << c.model;
        EXPECT_EQ(scsi.value(attributes::Firmware()), textBytes(c.firmware)) << c.vendor << " " << c.firmware;
    }
}

TEST(ScsiProtocolIdentifier, DeviceWithoutScsiSetIsNotRun) {
    ScsiRig scsi;
    scsi.device.removeCommandSet(commands::scsi::commandSetName);
    // Here notRun means that no command was sent, which the empty request list confirms.
    EXPECT_EQ(scsi.identify(), status::notRun());
    EXPECT_TRUE(scsi.disk.requests().empty());
    EXPECT_TRUE(scsi.device.getProperties().empty());
}

// Answers that end before the fields read from them count as no answer.
TEST(ScsiProtocolIdentifier, ShortAnswersAreNotRead) {
    auto reply = [](const Bytes& bytes) {
        core::CommandResult record;
        record.setOutputPayload(core::Payload(bytes.data(), static_cast<uint32_t>(bytes.size())));
        return record;
    };
    // One byte short: the serial number is read from bytes 36 to 43, so 44 bytes are needed.
    Bytes inquiry(43, 'A');
    // Last block 0xFFFFFFFF and sector size 0x200, or 512. The saturated value is there to trigger
    // the third command.
    Bytes capacity10 = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x02, 0x00};
    // One byte short of the 12 that an 8-byte last block and a 4-byte sector size take up.
    Bytes capacity16(11, 0x11);

    auto path = std::make_shared<test::FakeCommandPath>("fake");
    // Replies are scripted in the order in which identify sends its commands.
    path->script(reply(inquiry));
    path->script(reply(capacity10));
    path->script(reply(capacity16));
    core::Device device;
    device.addCommandPath(path);
    device.setCommandSet(commands::scsi::commandSetName, "fake");
    // A short INQUIRY leaves its rows unwritten but still returns success, because the command
    // itself did not fail.
    EXPECT_EQ(protocol_identifiers::scsi::ProtocolIdentifier().identify(device), status::completedSuccessfully());
    Attributes value(device);
    EXPECT_EQ(value(attributes::Vendor()), std::nullopt);
    // The short third answer counts as none, so the value from the second one stays.
    EXPECT_EQ(value(attributes::MaximumLBA()), little(0xFFFFFFFF, 8));
    EXPECT_EQ(value(attributes::SectorSize()), little(512, 8));

    auto shortCapacity = std::make_shared<test::FakeCommandPath>("fake");
    // Exactly the 44 bytes needed. Vendor and serial number are 8 characters each, hence eight
    // letters in both rows.
    shortCapacity->script(reply(Bytes(44, 'B')));
    // One byte short of the 8 that READ CAPACITY (10) returns, so no capacity row is written.
    shortCapacity->script(reply(Bytes(7, 0)));
    core::Device second;
    second.addCommandPath(shortCapacity);
    second.setCommandSet(commands::scsi::commandSetName, "fake");
    protocol_identifiers::scsi::ProtocolIdentifier().identify(second);
    Attributes secondValue(second);
    EXPECT_EQ(secondValue(attributes::Vendor()), textBytes("BBBBBBBB"));
    EXPECT_EQ(secondValue(attributes::SerialNumber()), textBytes("BBBBBBBB"));
    EXPECT_EQ(secondValue(attributes::MaximumLBA()), std::nullopt);
}

}  // namespace protocol_identifier_scsi_test
