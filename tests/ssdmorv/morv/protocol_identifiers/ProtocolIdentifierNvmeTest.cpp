/*
 * Runs the NVMe protocol identifier against a simulated drive and checks both the requests that
 * reach the drive and the properties left on the device. Most tests build a rig, adjust the
 * simulated Identify data or arrange a failure, call identify, and then compare property bytes,
 * recorded calls and log counts. Namespaces are handed over when the rig is built, while
 * controller fields may still be changed until identify runs. The device keeps its properties
 * between runs, so a second identify starts from what the first one wrote. The last test swaps the
 * simulator for a scripted command path, to control the exact length of an answer.
 */
#include "morv/protocol_identifiers/protocol_identifier_nvme/ProtocolIdentifier_NVME.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVMENamespace.h"
#include "morv/commands/nvme/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Property.h"
#include "sim/Rig.h"
#include "support/core/AttributeBytes.h"
#include "support/core/FakeCommandPath.h"
#include "support/core/StringLogCapture.h"

namespace protocol_identifier_nvme_test {

using namespace morv;
using sim::SimNvmeController;
using sim::SimNvmeNamespace;
namespace attributes = core::attributes;
namespace status = core::status;

// Used twice: to recognise the driver request among the recorded calls, and to tell the simulator
// which request has to fail.
constexpr unsigned long namespaceIdRequest = 0x4E40;

using test::allAttributeBytes;
using test::textBytes;

// The width is part of the expectation, because whole vectors are compared: little(1, 2) is {1, 0}
// and does not equal little(1, 4).
std::vector<uint8_t> little(uint64_t value, unsigned width) {
    return test::littleEndian(value, width);
}

// Reads four bytes, lowest first, so {1, 0, 0, 0} gives 1. The at() call throws if the vector ends
// early instead of reading past it.
uint32_t le32(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        // The cast comes before the shift because a uint8_t would be promoted to int, and a byte
        // of 0x80 or more shifted by 24 would then run into the sign bit.
        value |= static_cast<uint32_t>(bytes.at(offset + i)) << (8 * i);
    }
    return value;
}

// What one ioctl on a node was, in words.
std::string describe(const sim::SimDevice::Call& call) {
    // Decided by request number before the structure is looked at, since this request has no
    // command structure to decode.
    if (call.request == namespaceIdRequest) {
        return "NVME_IOCTL_ID";
    }
    const std::vector<uint8_t>& entry = call.structure;
    // The last field read below starts at byte 40 and is four bytes long, so 44 bytes are needed.
    // Anything shorter is named by its request number alone.
    if (entry.size() < 44) {
        return "request " + std::to_string(call.request);
    }
    // Offsets follow the Linux NVMe passthrough structure: opcode in byte 0, nsid at 4, cdw10 at
    // 40. Identify has opcode 6, with cdw10 1 for the controller and 0 for a namespace.
    return "opcode " + std::to_string(entry[0]) + " nsid " + std::to_string(le32(entry, 4)) + " cdw10 " +
           std::to_string(le32(entry, 40));
}

// Keeps the order of the calls, so comparing the result with a list checks order and number as
// well as content.
std::vector<std::string> describeAll(const std::vector<sim::SimDevice::Call>& calls) {
    std::vector<std::string> out;
    for (const auto& call : calls) {
        out.push_back(describe(call));
    }
    return out;
}

// An NVMe drive with one namespace and a device on its namespace node, as the
// NVMe device finder builds it.
struct NvmeRig {
    // Must stay ahead of the controller reference: members are initialised in declaration order,
    // and the reference is bound to what this rig returns.
    sim::Rig rig;
    SimNvmeController& controller;
    core::Device device;

    explicit NvmeRig(const std::vector<SimNvmeNamespace>& namespaces = {SimNvmeNamespace{}})
        : controller(rig.addNvmeDrive(0, namespaces)) {
        auto connection = std::make_shared<connections::path::Connection>("/dev/nvme0n1");
        // EXPECT rather than ASSERT, because the fatal gtest macros return from the enclosing
        // function and cannot be used in a constructor.
        EXPECT_EQ(connection->open(), status::completedSuccessfully());
        device.addCommandPath(std::make_shared<command_paths::nvme_namespace::CommandPath>(connection));
        // Ties the NVMe command set to the namespace path by name. Once this link is removed
        // identify sends nothing, as DeviceWithoutNvmeSetSendsNothing shows.
        device.setCommandSet(commands::nvme::commandSetName, command_paths::nvme_namespace::commandPathName);
        // Counts as a row of its own wherever a test compares or counts all properties, and its
        // text turns up in the log message about the namespace id.
        device.setProperty(core::Property(attributes::DevicePath(), std::string("/dev/nvme0n1")));
    }

    // Uses a fresh identifier for each run, so whatever carries over between two runs has to come
    // from the device.
    core::Status identify() {
        protocol_identifiers::nvme::ProtocolIdentifier identifier;
        return identifier.identify(device);
    }

    // An absent property gives nullopt, which lets the tests tell a row that was not written from
    // one written as zero.
    std::optional<std::vector<uint8_t>> value(const core::Property& definition) const {
        return test::attributeBytes(device.getProperties(), definition.getKey());
    }

    // Node 1 is the namespace node /dev/nvme0n1 that the device opens; node 0 is the controller's
    // own node.
    std::vector<std::string> namespaceNodeCalls() { return describeAll(controller.node(1)->calls()); }
};

TEST(NvmeProtocolIdentifier, AsksControllerThenDriverThenNamespace) {
    NvmeRig nvme;
    // The status is notRun even though all three requests are answered here, so it says nothing
    // about success. The other tests therefore look at properties, calls and log records.
    EXPECT_EQ(nvme.identify(), status::notRun());
    // The order matters: the namespace Identify carries nsid 1, which is known only after the
    // driver has answered the request before it.
    EXPECT_EQ(nvme.namespaceNodeCalls(),
              (std::vector<std::string>{"opcode 6 nsid 0 cdw10 1", "NVME_IOCTL_ID", "opcode 6 nsid 1 cdw10 0"}));
    // The driver request takes no argument; the seam is always handed 0.
    ASSERT_EQ(nvme.controller.bareRequests().size(), 1u);
    EXPECT_EQ(nvme.controller.bareRequests()[0].second, 0u);
    // Controller Identify also goes through the namespace node, so the controller node must stay
    // untouched.
    EXPECT_TRUE(nvme.controller.node(0)->calls().empty());
}

TEST(NvmeProtocolIdentifier, WritesEveryControllerAndNamespaceRow) {
    SimNvmeNamespace ns;
    // A count of blocks, so the expected MaximumLBA is one less: 0x1D1C0BEB0 becomes 0x1D1C0BEAF.
    ns.size = 0x1D1C0BEB0ULL;
    // The low four bits, 1, pick the second format below. Bit 4 is set, so the metadata extends
    // each sector and SectorSize becomes 4096 + 8 = 4104.
    ns.formattedLbaSize = 0x11;
    ns.dataProtectionCapabilities = 0x1F;
    // Binary 1010: the low three bits give protection type 2, and bit 3 gives location 1.
    ns.dataProtectionSettings = 0x0A;
    // Each entry starts with the metadata bytes and the data size as a power of two, so {8, 12, 0}
    // means 8 and 2^12 = 4096. NumLBAFormats is zero-based, so two formats are reported as 1.
    ns.lbaFormats = {{0, 9, 0}, {8, 12, 0}};
    NvmeRig nvme({ns});
    SimNvmeController::Identity& id = nvme.controller.identity();
    // The padding on both sides is there to be trimmed; the expected row is "S3RIAL-42".
    id.serialNumber = "  S3RIAL-42 ";
    id.modelNumber = "VAXEL ZX9 1TB";
    id.firmwareRevision = "7B2QZXA1";
    id.controllerId = 0x0102;
    // Major version in the upper 16 bits, minor in bits 15:8, tertiary in bits 7:0, which reads as
    // 1.4.0.
    id.version = 0x00010400;
    id.optionalAdminCommands = 0x003B;  // security, format, namespace management, self-test, directives
    id.logPageAttributes = 0x0A;
    id.errorLogPageEntries = 63;
    // The low bits hold the number of RPMB units, here 1, and the top byte holds the access size,
    // here 2.
    id.rpmbSupport = 0x02000001;
    id.numberOfNamespaces = 0x20;
    id.optionalNvmCommands = 0x0004;
    id.formatNvmAttributes = 0x04;
    // Bits 0 and 2 are set, for crypto scramble and overwrite. Bit 1 is clear, so the block erase
    // row is expected as 0 and not as missing.
    id.sanitizeCapabilities = 0x5;
    // Neighbouring bytes differ, so a payload copied from a slightly wrong offset would not match.
    for (int i = 0; i < 1024; ++i) {
        id.vendorArea.push_back(static_cast<uint8_t>(i * 7 + 3));
    }

    nvme.identify();

    // Compared as a complete map, so a missing row, an extra row or a row of another width fails
    // the test.
    std::map<std::string, std::vector<uint8_t>> expected = {
        {"DevicePath", textBytes("/dev/nvme0n1")},
        {"VendorUniqueIdentifyPayload", id.vendorArea},
        {"ModelNumber", textBytes("VAXEL ZX9 1TB")},
        {"Vaxel", {1}},
        {"Firmware", textBytes("7B2QZXA1")},
        {"SerialNumber", textBytes("S3RIAL-42")},
        {"NVMeControllerID", little(0x0102, 2)},
        {"NumErrorLogPageEntries", little(63, 2)},
        {"TCGSupported", {1}},
        {"TrimSupported", {1}},
        {"DirectivesSupported", {1}},
        {"NamespaceManagementSupported", {1}},
        {"SelfTestSupported", {1}},
        {"FormatNVMSupported", {1}},
        {"FormatNVMCryptoEraseSupported", {1}},
        {"SanitizeBlockEraseSupported", {0}},
        {"SanitizeCryptoScrambleSupported", {1}},
        {"SanitizeOverwriteSupported", {1}},
        {"NVMeMajorVersion", little(1, 2)},
        {"NVMeMinorVersion", {4}},
        {"NVMeTertiaryVersion", {0}},
        {"NVMe1Point2OrGreater", {1}},
        {"NVMe1Point3OrGreater", {1}},
        {"RPMBSupported", {1}},
        {"RPMBAccessSize", little(2, 4)},
        {"NumberOfNamespacesSupported", little(0x20, 4)},
        {"TelemetryLogSupported", {1}},
        {"NamespaceId", little(1, 4)},
        {"MaximumLBA", little(0x1D1C0BEAFULL, 8)},
        {"EndToEndDataProtCapabilities", {0x1F}},
        {"NumLBAFormats", {1}},
        {"ProtectionInformation", {2}},
        {"ProtectionInformationLocation", {1}},
        {"MetadataSetting", {1}},
        {"LBAFormat", little(1, 2)},
        {"MetadataSize", little(8, 2)},
        {"SectorDataSize", little(4096, 4)},
        {"SectorSize", little(4104, 4)},
    };
    EXPECT_EQ(allAttributeBytes(nvme.device.getProperties()), expected);
    // The types are checked separately because the map holds bytes only. The minor version is a
    // single byte there although its type says uint16.
    EXPECT_EQ(nvme.device.getProperty(attributes::NVMeMinorVersion()).getType(), "uint16");
    EXPECT_EQ(nvme.device.getProperty(attributes::VendorUniqueIdentifyPayload()).getType(), "bytepointer");
}

struct VersionCase {
    uint32_t version;
    // A byte vector, because the width varies as well as the value: four bytes for version 0, two
    // for the other cases.
    std::vector<uint8_t> major;
    uint8_t minor;
    uint8_t tertiary;
    // This flag and the next state whether the row exists, not what value it holds.
    bool point2;
    bool point3;
};

TEST(NvmeProtocolIdentifier, VersionRows) {
    const VersionCase cases[] = {
        {0x00000000, little(1, 4), 0, 0, false, false},  // before 1.2: means 1.0, as a 4-byte value
        {0x00010200, little(1, 2), 2, 0, true, false},
        {0x00010300, little(1, 2), 3, 0, true, true},
        {0x00010401, little(1, 2), 4, 1, true, true},
        {0x00020000, little(2, 2), 0, 0, false, false},
        {0x00010100, little(1, 2), 1, 0, false, false},
    };
    for (const VersionCase& c : cases) {
        // A new rig for each case, since a row written for one version would otherwise still be on
        // the device for the next.
        NvmeRig nvme;
        nvme.controller.identity().version = c.version;
        nvme.identify();
        EXPECT_EQ(nvme.value(attributes::NVMeMajorVersion()), c.major) << std::hex << c.version;
        EXPECT_EQ(nvme.value(attributes::NVMeMinorVersion()), std::vector<uint8_t>{c.minor}) << std::hex << c.version;
        EXPECT_EQ(nvme.value(attributes::NVMeTertiaryVersion()), std::vector<uint8_t>{c.tertiary});
        EXPECT_EQ(nvme.value(attributes::NVMe1Point2OrGreater()).has_value(), c.point2) << std::hex << c.version;
        EXPECT_EQ(nvme.value(attributes::NVMe1Point3OrGreater()).has_value(), c.point3) << std::hex << c.version;
    }
}

TEST(NvmeProtocolIdentifier, TrueOnlyRowsAreNotWrittenFalse) {
    NvmeRig nvme;
    nvme.controller.identity().modelNumber = "OTHER MAKER NVME";
    // The top byte is filled but the unit count in the low bits is 0, so neither RPMB row may
    // appear.
    nvme.controller.identity().rpmbSupport = 0xFF000000;  // access size without units
    // Version 1.1 lies below both thresholds, so neither of the two "or greater" rows is expected.
    nvme.controller.identity().version = 0x00010100;
    nvme.identify();
    for (const core::Property& row : {attributes::Vaxel(), attributes::RPMBSupported(), attributes::RPMBAccessSize(),
                                      attributes::NVMe1Point2OrGreater(), attributes::NVMe1Point3OrGreater()}) {
        EXPECT_EQ(nvme.value(row), std::nullopt) << row.getKey();
    }
    // The contrast to the loop above: this row is written as 0 when the feature is missing, so its
    // absence would be an error.
    EXPECT_EQ(nvme.value(attributes::TCGSupported()), std::vector<uint8_t>{0});
}

TEST(NvmeProtocolIdentifier, NamespaceFormatRows) {
    struct Case {
        uint8_t flbas;
        uint64_t size;
        std::vector<uint8_t> setting, format, metadata, dataSize, sectorSize, maximumLba;
    };
    // All sizes come from format index and bit 4. 0x12 picks format 2 with bit 4 set, giving 512 +
    // 8 = 520; 0x02 picks the same format with the bit clear, so the sector stays 512 while
    // MetadataSize still says 8. With size 0 the unsigned subtraction of one wraps to all ones.
    const Case cases[] = {
        {0x12, 1000, {1}, little(2, 2), little(8, 2), little(512, 4), little(520, 4), little(999, 8)},
        {0x02, 1000, {0}, little(2, 2), little(8, 2), little(512, 4), little(512, 4), little(999, 8)},
        {0x00, 0, {0}, little(0, 2), little(0, 2), little(512, 4), little(512, 4), little(~0ULL, 8)},
    };
    for (const Case& c : cases) {
        SimNvmeNamespace ns;
        ns.size = c.size;
        ns.formattedLbaSize = c.flbas;
        ns.lbaFormats = {{0, 9, 0}, {0, 12, 0}, {8, 9, 0}};
        NvmeRig nvme({ns});
        nvme.identify();
        EXPECT_EQ(nvme.value(attributes::MetadataSetting()), c.setting);
        EXPECT_EQ(nvme.value(attributes::LBAFormat()), c.format);
        EXPECT_EQ(nvme.value(attributes::MetadataSize()), c.metadata);
        EXPECT_EQ(nvme.value(attributes::SectorDataSize()), c.dataSize);
        EXPECT_EQ(nvme.value(attributes::SectorSize()), c.sectorSize);
        EXPECT_EQ(nvme.value(attributes::MaximumLBA()), c.maximumLba);
        // Three formats, reported zero-based.
        EXPECT_EQ(nvme.value(attributes::NumLBAFormats()), std::vector<uint8_t>{2});
    }
}

TEST(NvmeProtocolIdentifier, FormatIndexAboveFifteenTakesItsUpperBitsFromFlbasBitsSixAndFive) {
    SimNvmeNamespace ns;
    // Twenty formats; 1 and 17 differ, so a reader of bits 3:0 alone takes
    // the wrong descriptor.
    ns.lbaFormats.assign(20, sim::SimLbaFormat{0, 9, 0});
    // Format 17 is the only one with 4096-byte data and metadata, so the size rows below show
    // which descriptor was used.
    ns.lbaFormats[17] = sim::SimLbaFormat{8, 12, 0};
    ns.formattedLbaSize = 0x31;  // bits 3:0 = 1, bit 4 (metadata at the end), bits 6:5 = 1
    NvmeRig nvme({ns});
    nvme.identify();
    // Bits 6:5 sit above the low four bits: 1 * 16 + 1 = 17.
    EXPECT_EQ(nvme.value(attributes::LBAFormat()), little(17, 2));
    EXPECT_EQ(nvme.value(attributes::MetadataSetting()), std::vector<uint8_t>{1});
    EXPECT_EQ(nvme.value(attributes::MetadataSize()), little(8, 2));
    EXPECT_EQ(nvme.value(attributes::SectorDataSize()), little(4096, 4));
    EXPECT_EQ(nvme.value(attributes::SectorSize()), little(4104, 4));
    EXPECT_EQ(nvme.value(attributes::NumLBAFormats()), std::vector<uint8_t>{19});
}

TEST(NvmeProtocolIdentifier, OversizedDataSizeExponentLeavesSectorSizes) {
    SimNvmeNamespace ns;
    // 2^32 is one more than a 4-byte sector size can hold.
    ns.lbaFormats = {{0, 32, 0}};
    NvmeRig nvme({ns});
    // Set beforehand, so the test can show that the old value is left alone and not cleared or
    // overwritten.
    nvme.device.setProperty(core::Property(attributes::SectorSize(), uint32_t(512)));
    test::StringLogCapture log;
    nvme.identify();
    EXPECT_EQ(nvme.value(attributes::SectorDataSize()), std::nullopt);
    EXPECT_EQ(nvme.value(attributes::SectorSize()), little(512, 4));
    EXPECT_EQ(nvme.value(attributes::LBAFormat()), little(0, 2));
    // The remaining namespace rows are still written. The simulator's default namespace has
    // 0x200000 blocks, hence this last address.
    EXPECT_EQ(nvme.value(attributes::MaximumLBA()), little(0x1FFFFF, 8));
    EXPECT_EQ(log.count("does not fit a 4-byte sector size"), 1);
}

TEST(NvmeProtocolIdentifier, UnansweredControllerStillParsesTheNamespace) {
    NvmeRig nvme;
    // The first argument is the cdw10 value of the Identify that has to fail: 1 for the
    // controller, 0 for the namespace.
    nvme.controller.failIdentify(1, 0x4002);
    test::StringLogCapture log;
    nvme.identify();
    // A failed command counts as an answer of 0 bytes, so it is turned away by the same length
    // check as a short one.
    EXPECT_EQ(log.count("Not parsing controller identify data. Not enough bytes: 0"), 1);
    EXPECT_EQ(nvme.value(attributes::ModelNumber()), std::nullopt);
    EXPECT_EQ(nvme.value(attributes::VendorUniqueIdentifyPayload()), std::nullopt);
    EXPECT_EQ(nvme.value(attributes::MaximumLBA()), little(0x1FFFFF, 8));
    EXPECT_EQ(log.count("Parsing namespace identify data"), 1);
}

TEST(NvmeProtocolIdentifier, UnansweredNamespaceWritesNoNamespaceRow) {
    NvmeRig nvme;
    nvme.controller.failIdentify(0, 0x400B);
    // Stands for a sector size known before the run; it has to survive when the namespace gives no
    // answer.
    nvme.device.setProperty(core::Property(attributes::SectorSize(), uint32_t(512)));
    test::StringLogCapture log;
    nvme.identify();
    EXPECT_EQ(log.count("Not parsing namespace identify data. Not enough bytes: 0"), 1);
    EXPECT_EQ(nvme.value(attributes::MaximumLBA()), std::nullopt);
    EXPECT_EQ(nvme.value(attributes::SectorSize()), little(512, 4));
    // The controller rows do not depend on the namespace answer.
    EXPECT_EQ(nvme.value(attributes::ModelNumber()), textBytes("SIM NVME CONTROLLER"));
}

// The NamespaceId property doubles as the memory of the answer: the first run stores it, and the
// second finds it and skips the driver request.
TEST(NvmeProtocolIdentifier, NamespaceIdComesFromTheDriverOnce) {
    NvmeRig nvme;
    test::StringLogCapture log;
    nvme.identify();
    EXPECT_EQ(log.count("Attempting to get namespace id from ioctl NVME_IOCTL_ID for devicePath:/dev/nvme0n1"), 1);
    EXPECT_EQ(log.count("Got the namespace id from NVME_IOCTL_ID. It is 1"), 1);
    EXPECT_EQ(nvme.value(attributes::NamespaceId()), little(1, 4));

    // Clears the node's calls and the log so that the checks below see the second run alone. The
    // list of bare requests is not cleared, so its size of 1 covers both runs.
    nvme.controller.node(1)->clearCalls();
    log.clear();
    nvme.identify();
    EXPECT_EQ(log.count("Device already has a NSID field of: 1"), 1);
    EXPECT_EQ(nvme.namespaceNodeCalls(),
              (std::vector<std::string>{"opcode 6 nsid 0 cdw10 1", "opcode 6 nsid 1 cdw10 0"}));
    EXPECT_EQ(nvme.controller.bareRequests().size(), 1u);
}

TEST(NvmeProtocolIdentifier, FailedDriverRequestKeepsTheUnknownIdAndRetries) {
    NvmeRig nvme;
    // ENOTTY is what an ioctl reports for a request the device does not know.
    nvme.controller.failRequest(namespaceIdRequest, ENOTTY);
    test::StringLogCapture log;
    nvme.identify();
    EXPECT_EQ(log.count("NVME_IOCTL_ID failed (-1). Using NSID=-1"), 1);
    EXPECT_EQ(log.count("Not parsing namespace identify data. Not enough bytes: 0"), 1);
    // The -1 is stored as 0xFFFFFFFF. It marks the id as unknown, so no namespace Identify
    // follows, and the next run asks the driver again instead of taking it as an id.
    EXPECT_EQ(nvme.value(attributes::NamespaceId()), little(0xFFFFFFFF, 4));
    EXPECT_EQ(nvme.namespaceNodeCalls(), (std::vector<std::string>{"opcode 6 nsid 0 cdw10 1", "NVME_IOCTL_ID"}));

    nvme.identify();
    // The log was not cleared in between, so 2 means one failure for each run.
    EXPECT_EQ(log.count("NVME_IOCTL_ID failed (-1). Using NSID=-1"), 2);
}

TEST(NvmeProtocolIdentifier, EmptyNamespaceIdMeansNamespaceZero) {
    NvmeRig nvme;
    // A property that exists but holds no bytes. It reads as 0, which is not the unknown marker,
    // so the driver is not asked and the Identify goes out with nsid 0.
    nvme.device.setProperty(core::Property(attributes::NamespaceId(), static_cast<const void*>(nullptr), 0));
    test::StringLogCapture log;
    nvme.identify();
    EXPECT_EQ(log.count("Device already has a NSID field of: 0"), 1);
    EXPECT_EQ(nvme.namespaceNodeCalls(),
              (std::vector<std::string>{"opcode 6 nsid 0 cdw10 1", "opcode 6 nsid 0 cdw10 0"}));
}

TEST(NvmeProtocolIdentifier, WithoutNamespacePathNoNamespaceIsRead) {
    sim::Rig rig;
    SimNvmeController& controller = rig.addNvmeDrive(0);
    auto connection = std::make_shared<connections::path::Connection>("/dev/nvme0");
    ASSERT_EQ(connection->open(), status::completedSuccessfully());
    core::Device device;
    // The device gets the controller path alone, so the lookup of the namespace path has to fail.
    device.addCommandPath(std::make_shared<command_paths::nvme::CommandPath>(connection));
    device.setCommandSet(commands::nvme::commandSetName, command_paths::nvme::commandPathName);
    test::StringLogCapture log;
    protocol_identifiers::nvme::ProtocolIdentifier().identify(device);
    EXPECT_EQ(log.count("Could not find nvme namespace commandPath"), 1);
    EXPECT_EQ(describeAll(controller.node(0)->calls()), (std::vector<std::string>{"opcode 6 nsid 0 cdw10 1"}));
    EXPECT_TRUE(controller.bareRequests().empty());
    // The unknown marker is stored even though the driver was never asked.
    EXPECT_EQ(core::findProperty(device.getProperties(), "NamespaceId")->second.getUint64(), 0xFFFFFFFFu);
}

TEST(NvmeProtocolIdentifier, DeviceWithoutNvmeSetSendsNothing) {
    NvmeRig nvme;
    nvme.device.removeCommandSet(commands::nvme::commandSetName);
    test::StringLogCapture log;
    EXPECT_EQ(nvme.identify(), status::notRun());
    EXPECT_EQ(log.count("Not parsing namespace identify data. Not enough bytes: 0"), 1);
    EXPECT_TRUE(nvme.controller.node(1)->calls().empty());
    // Unlike the case of a missing namespace path, not even an unknown NamespaceId is written.
    EXPECT_EQ(nvme.device.getProperties().size(), 1u);  // DevicePath only
}

// Only whole Identify data structures are parsed.
TEST(NvmeProtocolIdentifier, ShortControllerDataIsNotParsed) {
    // The two sizes lie on either side of the limit: 4096 bytes are a whole Identify structure,
    // 4095 are one too few.
    for (uint32_t size : {4095u, 4096u}) {
        auto path = std::make_shared<test::FakeCommandPath>("fake");
        core::CommandResult reply;
        core::Payload data(size);
        // The model number starts at byte 24 of the controller data. It is present at both sizes,
        // so only the length can decide whether the row appears.
        std::memcpy(data.getData() + 24, "VAXEL SHORT", 11);
        reply.setOutputPayload(data);
        // Only the controller answer is scripted, as the checks below look at nothing from the
        // namespace.
        path->script(reply);
        core::Device device;
        device.addCommandPath(path);
        device.setCommandSet(commands::nvme::commandSetName, "fake");
        test::StringLogCapture log;
        protocol_identifiers::nvme::ProtocolIdentifier().identify(device);
        EXPECT_EQ(core::findProperty(device.getProperties(), "ModelNumber") != device.getProperties().end(),
                  size == 4096u)
            << size;
        EXPECT_EQ(log.count("Not parsing controller identify data. Not enough bytes: 4095"), size == 4095u ? 1 : 0);
    }
}

}  // namespace protocol_identifier_nvme_test
