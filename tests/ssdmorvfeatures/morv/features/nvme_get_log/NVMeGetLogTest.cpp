// Log page reads on a simulated NVMe controller behind the NVMe command path.
#include "morv/features/nvme_get_log/NVMeGetLog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "morv/commands/nvme/Command.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"
#include "morv/features/FeatureStatus.h"
#include "morv/protocol_results/protocol_result_nvme/CompletionStatus.h"
#include "sim/NvmeAdminCalls.h"
#include "sim/Rig.h"
#include "support/core/AttributeBytes.h"
#include "support/core/StringLogCapture.h"
#include "support/features/FeatureRecorder.h"
#include "support/features/NvmeDriveFixture.h"
#include "support/features/NvmeTestDevice.h"

namespace morv {
namespace features {
namespace nvme_get_log {
namespace {

using test::bytesOf;

// Reads log pages through NVMeGetLog from simulated controller 5. The constructor and setters
// determine the command dwords, sendCommand checks the device and issues one Get Log Page, and the
// returned bytes stay in the object for getPayload and toXml. One reader can be sent repeatedly
// with a changed offset or log specific field, and a failed send leaves the earlier bytes in
// place. As with the feature commands, the callbacks receive one status for the checks and one for
// the outcome.
constexpr uint8_t opGetLogPage = 0x02;
// Command specific status Invalid Log Page.
constexpr int invalidLogPage = 0x0109;

// The i >> 8 term keeps the pattern from repeating every 256 bytes, which would make windows at
// different offsets look alike. Byte 0 is 0x13, while byte 8192 is 3 + 32 = 0x23, or 0x33 once bit
// 4 is set. That bit keeps every byte nonzero, so real content cannot be confused with a zeroed
// buffer.
std::vector<uint8_t> logBytes(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<uint8_t>(i * 7 + (i >> 8) + 3) | 0x10;  // never zero
    }
    return bytes;
}

class NVMeGetLogTest : public test::NvmeDriveFixture {
protected:
    NVMeGetLogTest() : NvmeDriveFixture(5) {}
};

TEST_F(NVMeGetLogTest, ConstructorsAndSettersShapeTheCommand) {
    struct Row {
        const char* name;
        std::function<std::unique_ptr<NVMeGetLog>(std::shared_ptr<core::Device>)> make;
        // Dword 10 packs the dword count less one into its upper half, the log specific field from
        // bit 8 and the log identifier into the low byte. A count of 0x3FF, field 1 and log 0x07
        // give 0x03FF0107 and a length of 1024 * 4 = 4096 bytes.
        uint32_t cdw10, cdw11, cdw12, cdw13, nsid, length;
    };
    // Returns a maker that first puts the namespace on the device and then builds the reader with
    // its namespace flag set, so the number sent must come from the drive.
    const auto withNamespace = [](uint32_t bytes) {
        return [bytes](std::shared_ptr<core::Device> d) {
            d->setProperty(core::Property(core::attributes::NamespaceId(), bytes));
            return std::make_unique<NVMeGetLog>(d, 0x07, 0x3FF, 1, true);
        };
    };
    // Unless a row says otherwise, the namespace is 0xFFFFFFFF, the broadcast value. A log
    // specific field of 0x12 is cut to 2, giving 0x0208 in the low half of dword 10. A reader told
    // to use the drive's namespace sends 0 when the drive has none.
    const Row rows[] = {
        {"telemetry first window",
         [](std::shared_ptr<core::Device> d) {
             return std::make_unique<NVMeGetLog>(d, log_ids::HOST_INITIATED_TELEMETRY, 0x3FF, 1);
         },
         0x03FF0107u, 0, 0, 0, 0xFFFFFFFFu, 4096},
        {"log specific field cleared",
         [](std::shared_ptr<core::Device> d) {
             auto log = std::make_unique<NVMeGetLog>(d, 0x07, 0x3FF, 1);
             log->setLogSpecificField(0);
             return log;
         },
         0x03FF0007u, 0, 0, 0, 0xFFFFFFFFu, 4096},
        {"log specific field keeps its low four bits",
         [](std::shared_ptr<core::Device> d) { return std::make_unique<NVMeGetLog>(d, 0x08, 0x3FF, 0x12); },
         0x03FF0208u, 0, 0, 0, 0xFFFFFFFFu, 4096},
        {"one dword",
         [](std::shared_ptr<core::Device> d) { return std::make_unique<NVMeGetLog>(d, 0x02, 0); },
         0x00000002u, 0, 0, 0, 0xFFFFFFFFu, 4},
        {"largest window",
         [](std::shared_ptr<core::Device> d) {
             auto log = std::make_unique<NVMeGetLog>(d, 0x07, 0);
             // The count is zero-based, so 0xFFFF asks for 65536 dwords, which is 262144 bytes.
             // The length has to be computed in more than 16 bits, or the added one would wrap to
             // zero.
             log->setNumDWORDs(0xFFFF);
             return log;
         },
         0xFFFF0007u, 0, 0, 0, 0xFFFFFFFFu, 262144},
        {"second window",
         [](std::shared_ptr<core::Device> d) {
             auto log = std::make_unique<NVMeGetLog>(d, 0x07, 0x3FF, 1);
             log->setLogSpecificField(0);
             // The offset is given in bytes, not dwords, and appears unchanged as 0x1000 in dword
             // 12.
             log->setLogPageOffset(4096);
             return log;
         },
         0x03FF0007u, 0, 0x1000, 0, 0xFFFFFFFFu, 4096},
        {"offset above 4 GiB",
         [](std::shared_ptr<core::Device> d) {
             auto log = std::make_unique<NVMeGetLog>(d, 0x07, 0x3FF);
             // A 64-bit offset is split: the low half, 0x200, goes to dword 12 and the high half,
             // 3, to dword 13.
             log->setLogPageOffset(0x0000000300000200ULL);
             return log;
         },
         0x03FF0007u, 0, 0x200, 3, 0xFFFFFFFFu, 4096},
        {"vendor record",
         [](std::shared_ptr<core::Device> d) { return std::make_unique<NVMeGetLog>(d, log_ids::RDT_TELEMETRY, 0x100); },
         0x010000C6u, 0, 0, 0, 0xFFFFFFFFu, 1028},
        {"the drive's namespace", withNamespace(1), 0x03FF0107u, 0, 0, 0, 1u, 4096},
        {"the drive's namespace, none",
         [](std::shared_ptr<core::Device> d) { return std::make_unique<NVMeGetLog>(d, 0x07, 0x3FF, 1, true); },
         0x03FF0107u, 0, 0, 0, 0u, 4096},
        {"not namespace specific",
         [](std::shared_ptr<core::Device> d) {
             // The drive does have a namespace here, so the broadcast value in the result shows
             // that the false flag makes the reader ignore it.
             d->setProperty(core::Property(core::attributes::NamespaceId(), uint32_t{1}));
             return std::make_unique<NVMeGetLog>(d, 0x07, 0x3FF, 1, false);
         },
         0x03FF0107u, 0, 0, 0, 0xFFFFFFFFu, 4096},
        {"an explicit namespace",
         [](std::shared_ptr<core::Device> d) {
             auto log = std::make_unique<NVMeGetLog>(d, 0x07, 0x3FF, 1, true);
             // An explicit namespace wins even though the reader was built to use the drive's.
             log->setNamespaceId(0x12345678);
             return log;
         },
         0x03FF0107u, 0, 0, 0, 0x12345678u, 4096},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        controller.node(0)->clearCalls();
        // Some rows set attributes on the device, so each gets a new one and cannot affect the
        // next.
        auto log = row.make(test::makeNvmeTestDevice("/dev/nvme5"));
        ASSERT_EQ(core::status::completedSuccessfully(), log->sendCommand());
        const auto sent = calls();
        ASSERT_EQ(1u, sent.size()) << sim::describe(sent);
        EXPECT_EQ(opGetLogPage, sent[0].opcode);
        EXPECT_EQ(row.cdw10, sent[0].cdw10);
        EXPECT_EQ(row.cdw11, sent[0].cdw11);
        EXPECT_EQ(row.cdw12, sent[0].cdw12);
        EXPECT_EQ(row.cdw13, sent[0].cdw13);
        EXPECT_EQ(row.nsid, sent[0].nsid);
        EXPECT_EQ(row.length, sent[0].dataLength);
        EXPECT_TRUE(sent[0].dataOut.empty());
        EXPECT_EQ(row.length, log->getPayload().getSize());
    }
}

TEST_F(NVMeGetLogTest, WindowsReturnTheLogBytesAtTheirOffsetAndLogTheSize) {
    // The page is three windows long, so the read at 8192 ends exactly at its last byte.
    const std::vector<uint8_t> content = logBytes(3 * 4096);
    controller.setLogPage(0x07, content);
    test::StringLogCapture log;
    NVMeGetLog reader(device, 0x07, 0x3FF, 1);

    ASSERT_EQ(core::status::completedSuccessfully(), reader.sendCommand());
    EXPECT_EQ(std::vector<uint8_t>(content.begin(), content.begin() + 4096), bytesOf(reader.getPayload()));
    // For log 0x07 the low bit of this field asks the drive to create a new capture. It is cleared
    // after the first window so that later windows belong to the same capture.
    reader.setLogSpecificField(0);
    reader.setLogPageOffset(8192);
    ASSERT_EQ(core::status::completedSuccessfully(), reader.sendCommand());
    EXPECT_EQ(std::vector<uint8_t>(content.begin() + 8192, content.end()), bytesOf(reader.getPayload()));
    // One line is logged per successful read, and the capture object has to exist before the first
    // of them.
    EXPECT_EQ(2, log.count("Returned Payload of size: 4096"));
}

TEST_F(NVMeGetLogTest, RunChecksRefuseWithoutSendingAndNotifyTwice) {
    struct Row {
        const char* name;
        void (*prepare)(core::Device&);
        core::Status expected;
    };
    const Row rows[] = {
        {"no Vaxel attribute", [](core::Device& d) { d.removeProperty(core::attributes::Vaxel()); },
         status::driveNotVaxelSsd()},
        {"Vaxel false", [](core::Device& d) { d.setProperty(core::Property(core::attributes::Vaxel(), false)); },
         status::driveNotVaxelSsd()},
        {"no NVMe command set",
         [](core::Device& d) { d.removeCommandSet(morv::commands::nvme::commandSetName); },
         core::status::commandSetNotSupported()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto subject = test::makeNvmeTestDevice("/dev/nvme5");
        row.prepare(*subject);
        controller.node(0)->clearCalls();
        recorder.clear();
        NVMeGetLog reader(subject, 0xC6, 0x100);
        reader.setCallbacks(recorder.callbacks());
        EXPECT_EQ(row.expected, reader.sendCommand());
        EXPECT_TRUE(controller.node(0)->calls().empty());
        EXPECT_EQ((std::vector<core::Status>{row.expected, row.expected}), recorder.statuses);
        // A refused read leaves the payload empty; it is not sized in advance to the 1028 bytes
        // requested.
        EXPECT_EQ(0u, reader.getPayload().getSize());
    }
}

TEST_F(NVMeGetLogTest, AnErrorStringDoesNotStopTheRead) {
    // NVMeFeature refuses to run on a drive with such an error string, but a log can still be read
    // from it.
    device->setProperty(core::Property(core::attributes::ErrorString(), "disabled"));
    NVMeGetLog reader(device, 0xC6, 0x100);
    EXPECT_EQ(core::status::completedSuccessfully(), reader.sendCommand());
    EXPECT_EQ(1u, calls().size());
}

TEST_F(NVMeGetLogTest, AFailedReadKeepsThePreviousBytesAndReturnsTheDetailedStatus) {
    struct Row {
        const char* name;
        int driveStatus;  // 0: the ioctl fails with EIO
        core::Status expected;
    };
    const Row rows[] = {
        {"invalid log page", invalidLogPage, protocol_results::nvme::invalidLogPage()},
        {"internal error", 0x0006, protocol_results::nvme::internalError()},
        {"ioctl fails", 0, core::Status(1, EIO, "")},
    };
    // A count of 0x100 means 257 dwords, or 1028 bytes, so one read returns the whole page and can
    // be compared with it directly.
    const std::vector<uint8_t> content = logBytes(1028);
    controller.setLogPage(0xC6, content);
    NVMeGetLog reader(device, 0xC6, 0x100);
    reader.setCallbacks(recorder.callbacks());
    // This successful read supplies the bytes that each failing row must leave alone; the same
    // reader is used for all of them.
    ASSERT_EQ(core::status::completedSuccessfully(), reader.sendCommand());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        controller.node(0)->clearCalls();
        recorder.clear();
        // A status of 0 also clears the one forced by the row before, so in the ioctl row the EIO
        // is the only failure.
        controller.setReturnValue(true, opGetLogPage, row.driveStatus);
        if (row.driveStatus == 0) {
            controller.node(0)->failNextIoctl(EIO);
        }
        const core::Status result = reader.sendCommand();
        EXPECT_EQ(row.expected, result);
        EXPECT_EQ(1u, calls().size());
        EXPECT_EQ((std::vector<core::Status>{core::status::completedSuccessfully(), row.expected}),
                  recorder.statuses);
        EXPECT_EQ(content, bytesOf(reader.getPayload()));
        // The payload still holds good bytes after a failure, so a caller has to look at the
        // status to know whether they are from the latest read.
        EXPECT_EQ(row.expected, reader.getStatus());
    }
}

TEST_F(NVMeGetLogTest, XmlIsBareUntilAReadBroughtBytes) {
    // Four bytes match the reader's count of 0, which stands for one dword.
    controller.setLogPage(0xC6, {0xAB, 0xCD, 0xEF, 0x01});
    NVMeGetLog reader(device, 0xC6, 0);

    std::unique_ptr<core::xml::XmlObject> bare = reader.toXml();
    ASSERT_NE(nullptr, bare);
    // Before any read the caller gets an empty object rather than a null pointer, so the result
    // can be used without a null check.
    EXPECT_TRUE(bare->attributes.empty());
    EXPECT_TRUE(bare->properties.empty());
    EXPECT_TRUE(bare->objects.empty());
    EXPECT_TRUE(bare->lists.empty());

    ASSERT_EQ(core::status::completedSuccessfully(), reader.sendCommand());
    std::unique_ptr<core::xml::XmlObject> filled = reader.toXml();
    EXPECT_EQ("NVMeGetLog", filled->attributes[core::xml::tags::Name]);
    EXPECT_EQ("NVMeGetLog", filled->attributes[core::xml::tags::Key]);
    ASSERT_EQ(1u, filled->properties.size());
    EXPECT_EQ("payload", filled->properties[0]->attributes["category"]);
    // The bytes are written in log order as uppercase hex with no separators, not as a
    // little-endian number.
    EXPECT_EQ("ABCDEF01", filled->properties[0]->attributes["value"]);
}

}  // namespace
}  // namespace nvme_get_log
}  // namespace features
}  // namespace morv
