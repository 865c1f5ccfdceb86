// NVMe telemetry on a simulated NVMe controller behind the NVMe command path.
#include "morv/features/telemetry/NVMeTelemetry.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <linux/nvme_ioctl.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "TelemetryLogBuilder.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/telemetry/Telemetry.h"
#include "sim/NvmeAdminCalls.h"
#include "sim/Rig.h"
#include "support/core/StringLogCapture.h"
#include "support/features/NvmeDriveFixture.h"

namespace morv {
namespace features {
namespace telemetry {
namespace {

using product_identifiers::setBoolProperty;

// Opcode used both to pick Get Log Page out of the recorded admin calls and to aim queued return
// values at it.
constexpr uint8_t getLogPage = 0x02;
// A positive NVMe status as the Linux ioctl returns it: status code 0x02, Invalid Field, with the
// do-not-retry bit 0x4000 set.
constexpr int invalidField = 0x4002;

// The tests drive a reader against the simulated controller, then check two sides: the command
// dwords the controller recorded and the bytes the reader kept.
class NVMeTelemetryTest : public test::NvmeDriveFixture {
protected:
    NVMeTelemetryTest() : NvmeDriveFixture(6) {}

    // Returns a fresh copy of the whole call history, not just the calls since the last look.
    // Tests that send more than once therefore note the size beforehand and compare against it.
    std::vector<sim::NvmeAdminCall> logCalls() const { return sim::nvmeAdminCalls(*controller.node(0), getLogPage); }

    // Joins the two halves of each read's byte offset, cdw12 low and cdw13 high. The cast comes
    // before the shift because shifting a 32-bit value by 32 is undefined. Passing the earlier
    // call count as from leaves out the reads of previous cases.
    std::vector<uint64_t> offsets(size_t from = 0) const {
        std::vector<uint64_t> found;
        std::vector<sim::NvmeAdminCall> calls = logCalls();
        for (size_t index = from; index < calls.size(); ++index) {
            found.push_back(calls[index].cdw12 | static_cast<uint64_t>(calls[index].cdw13) << 32);
        }
        return found;
    }

    // Gives an empty vector both when there is no "Telemetry" entry and when the entry holds no
    // bytes, so a test cannot tell the two apart through this helper.
    static std::vector<uint8_t> logBytes(TelemetryInterface& telemetry) {
        auto payloads = telemetry.getTelemetryPayloads();
        auto found = payloads.find("Telemetry");
        if (found == payloads.end()) {
            return {};
        }
        // The bytes are copied out because the payload map is local to this function.
        return std::vector<uint8_t>(found->second.getData(), found->second.getData() + found->second.getSize());
    }

    // A log whose every byte tells its 4 KiB window and its place in it.
    static std::vector<uint8_t> patterned(uint16_t area3Last, size_t size) {
        // The builder supplies the header, whose area 3 last block tells a retrieval where the log
        // ends. Blocks are 512 bytes and counted from 0, so a last block of 17 means (17 + 1) *
        // 512 = 9216 bytes.
        std::vector<uint8_t> log = test::telemetryLog(0, 0, area3Last, 0);
        log.resize(size);
        for (size_t index = 512; index < size; ++index) {
            // Byte 4096 becomes 1 * 16 + 4096 % 13 = 17, and byte 8192 becomes 2 * 16 + 2 = 34.
            // The remainder stays below 13, so values of neighbouring windows never overlap and a
            // swapped or repeated window shows up.
            log[index] = static_cast<uint8_t>(index / 4096 * 16 + index % 13);
        }
        return log;
    }
};

TEST_F(NVMeTelemetryTest, HeaderReadAsksForASnapshotOfTheHostOrControllerLog) {
    struct Case {
        bool hostInitiated;
        uint32_t cdw10;
    };
    // The low byte of cdw10 is the log page, 0x07 for host and 0x08 for controller. The next byte
    // holds the log specific field, here 1 to request the snapshot. The upper half is the dword
    // count less one: 0x3FF + 1 = 1024 dwords, or 4096 bytes.
    for (const Case& c : {Case{true, 0x03FF0107}, Case{false, 0x03FF0108}}) {
        const size_t before = logCalls().size();
        NVMeTelemetry telemetry(device, c.hostInitiated);
        ASSERT_EQ(core::status::completedSuccessfully(), telemetry.sendTelemetryCommand());
        std::vector<sim::NvmeAdminCall> calls = logCalls();
        ASSERT_EQ(before + 1, calls.size());
        EXPECT_EQ(c.cdw10, calls.back().cdw10);
        // The broadcast namespace id, as the log belongs to the controller and not to one
        // namespace.
        EXPECT_EQ(0xFFFFFFFFu, calls.back().nsid);
        EXPECT_EQ(0u, calls.back().cdw11);
        EXPECT_EQ(0u, calls.back().cdw12);
        EXPECT_EQ(0u, calls.back().cdw13);
        EXPECT_EQ(4096u, calls.back().dataLength);
        EXPECT_EQ(4096u, logBytes(telemetry).size());
    }
}

TEST_F(NVMeTelemetryTest, BodyWindowsRunFrom4096ToTheEndOfTheLastBlock) {
    struct Case {
        uint64_t size;
        std::vector<uint64_t> offsets;
    };
    // The size passed in leaves out the 512-byte header block, so windows start at 4096 and go on
    // while the offset is below size + 512. With 3584 the end is exactly 4096 and nothing is read;
    // one byte more needs a window. With 12800 the end is 13312, so the third window starts at
    // 12288.
    const Case cases[] = {
        {0, {}}, {3584, {}}, {3585, {4096}}, {4096, {4096}}, {4608, {4096}}, {12800, {4096, 8192, 12288}},
    };
    // Padded to 16384 bytes so that even the window at 12288 lies fully inside the log and can be
    // compared with a plain slice of it.
    const std::vector<uint8_t> log = patterned(25, 16384);
    controller.setLogPage(0x07, log);
    for (const Case& c : cases) {
        const size_t before = logCalls().size();
        NVMeTelemetry telemetry(device, true);
        ASSERT_EQ(core::status::completedSuccessfully(), telemetry.getTelemetryBody(c.size));
        EXPECT_EQ(c.offsets, offsets(before)) << c.size;
        const std::vector<sim::NvmeAdminCall> calls = logCalls();
        for (size_t index = before; index < calls.size(); ++index) {
            // Same page and length as the header read but with the log specific field 0, so body
            // windows read the existing snapshot instead of making a new one between them.
            EXPECT_EQ(0x03FF0007u, calls[index].cdw10);
        }
        std::vector<uint8_t> expected;
        for (uint64_t offset : c.offsets) {
            expected.insert(expected.end(), log.begin() + static_cast<long>(offset),
                            log.begin() + static_cast<long>(offset + 4096));
        }
        EXPECT_EQ(expected, logBytes(telemetry)) << c.size;
        // The log specific field stays 0 for later reads, even after an empty body.
        telemetry.sendTelemetryCommand();
        // A reader that has not fetched a body sends 0x03FF0107 for the same call, as the header
        // test shows.
        EXPECT_EQ(0x03FF0007u, logCalls().back().cdw10);
    }
}

TEST_F(NVMeTelemetryTest, AFailedWindowEndsTheBodyAndAppendsNothingAgain) {
    const std::vector<uint8_t> log = patterned(39, 20480 + 512);
    controller.setLogPage(0x08, log);
    // The first window succeeds and the second is refused. Without the refusal the reads would go
    // on to offset 20480, since the end is 20480 + 512.
    controller.queueReturnValues(true, getLogPage, {0, invalidField});
    test::StringLogCapture capture;
    NVMeTelemetry telemetry(device, false);
    EXPECT_NE(core::status::completedSuccessfully(), telemetry.getTelemetryBody(20480));
    EXPECT_EQ((std::vector<uint64_t>{4096, 8192}), offsets());
    // The window read before the failure stays in the payload when the body is fetched directly; a
    // full retrieval drops it instead.
    EXPECT_EQ(std::vector<uint8_t>(log.begin() + 4096, log.begin() + 8192), logBytes(telemetry));
    EXPECT_EQ(std::vector<std::string>{"Failure to read  on offset: 8192.. out of 20480"},
              capture.messages("error", "getTelemetryBody"));
}

TEST_F(NVMeTelemetryTest, RetrievalReadsTheHeaderWindowAndTheRestOfTheLog) {
    const std::vector<uint8_t> log = patterned(17, 9216);
    controller.setLogPage(0x07, log);
    NVMeTelemetry telemetry(device, true);
    telemetry.retrieveTelemetry();
    // The header's last block 17 puts the end at 9216, so the window at 8192 is still needed and
    // the next one at 12288 is not.
    EXPECT_EQ((std::vector<uint64_t>{0, 4096, 8192}), offsets());
    std::vector<uint8_t> expected = log;
    // Whole windows are kept, so three reads give 12288 bytes although the log has 9216; the last
    // 3072 are padding.
    expected.resize(12288, 0);  // the controller reads zeros past the log
    EXPECT_EQ(expected, logBytes(telemetry));
}

// Every failing read of a retrieval: nothing after it is sent and the log is
// left empty.
TEST_F(NVMeTelemetryTest, AFailedReadEndsTheRetrievalWithAnEmptyLog) {
    struct Failure {
        const char* name;
        std::vector<int> returnValues;
        // How many reads reach the controller, counting the refused one.
        size_t reads;
    };
    const Failure failures[] = {
        {"header refused by the controller", {invalidField}, 1},
        {"first window refused", {0, invalidField}, 2},
        {"last window refused", {0, 0, invalidField}, 3},
    };
    controller.setLogPage(0x07, patterned(17, 9216));
    for (const Failure& f : failures) {
        const size_t before = logCalls().size();
        // Values are used up one per read, so the position of invalidField decides which read
        // fails: header, offset 4096 or offset 8192.
        controller.queueReturnValues(true, getLogPage, f.returnValues);
        test::StringLogCapture capture;
        NVMeTelemetry telemetry(device, true);
        telemetry.retrieveTelemetry();
        EXPECT_EQ(f.reads, logCalls().size() - before) << f.name;
        EXPECT_TRUE(logBytes(telemetry).empty()) << f.name;
        // One status line is logged however far the retrieval got, and the next check makes sure
        // that it does not report success.
        EXPECT_EQ(1, capture.count("Read Telemetry Status: ")) << f.name;
        EXPECT_EQ(0, capture.count("Read Telemetry Status: Completed successfully.")) << f.name;
    }
    // Here the ioctl itself fails with an errno, unlike the NVMe statuses above. Both request
    // codes are failed so that the outcome does not depend on which one the command path uses.
    controller.failRequest(NVME_IOCTL_ADMIN_CMD, EIO);
    controller.failRequest(NVME_IOCTL_ADMIN64_CMD, EIO);
    NVMeTelemetry telemetry(device, true);
    telemetry.retrieveTelemetry();
    EXPECT_TRUE(logBytes(telemetry).empty());
}

TEST_F(NVMeTelemetryTest, RdtRecordIsTheVendorLogPage) {
    // Longer than the reader asks for, so the test also shows that the kept record is cut to the
    // requested length.
    std::vector<uint8_t> record(2000);
    for (size_t index = 0; index < record.size(); ++index) {
        record[index] = static_cast<uint8_t>(index * 7);
    }
    controller.setLogPage(0xC6, record);
    NVMeTelemetry telemetry(device, true);
    test::StringLogCapture capture;
    telemetry.retrieveRDTTelemetry();
    std::vector<sim::NvmeAdminCall> calls = logCalls();
    ASSERT_EQ(1u, calls.size());
    // Page 0xC6 with a dword count field of 0x100, meaning 257 dwords or 1028 bytes.
    EXPECT_EQ(0x010000C6u, calls[0].cdw10);
    EXPECT_EQ(1028u, calls[0].dataLength);
    EXPECT_EQ(0u, calls[0].cdw12);
    auto payloads = telemetry.getTelemetryPayloads();
    ASSERT_EQ(1u, payloads.count("RDT_Telemetry"));
    const core::Payload& kept = payloads["RDT_Telemetry"];
    EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + 1028),
              std::vector<uint8_t>(kept.getData(), kept.getData() + kept.getSize()));
    EXPECT_EQ(std::vector<std::string>{"Read RDT Telemetry Status: Completed successfully."},
              capture.messages("info", "retrieveRDTTelemetry"));

    // A new reader is used because the first one already holds a record. After a refused read the
    // map has no entry at all, not an empty one.
    controller.queueReturnValues(true, getLogPage, {invalidField});
    NVMeTelemetry failing(device, true);
    failing.retrieveRDTTelemetry();
    EXPECT_TRUE(failing.getTelemetryPayloads().empty());
}

TEST_F(NVMeTelemetryTest, NoPropertiesAreDerived) {
    NVMeTelemetry telemetry(device, true);
    core::PropertyMap out;
    // An entry placed beforehand shows that the call neither clears the caller's map nor adds to
    // it.
    out["Kept"] = core::Property();
    EXPECT_EQ(status::featureNotImplemented(), telemetry.getProperties(out));
    EXPECT_EQ(1u, out.size());
    EXPECT_TRUE(logCalls().empty());
}

TEST_F(NVMeTelemetryTest, FacadeReadsTheControllerLogAndReportsNotImplemented) {
    // Last block 7 ends the log at 8 * 512 = 4096, so the header window already holds all of it
    // and a single read is enough.
    controller.setLogPage(0x08, patterned(7, 4096));
    setBoolProperty(device->getProperties(), core::attributes::TelemetryLogSupported(), true);
    test::StringLogCapture capture;
    Telemetry telemetry(device, false, false);
    EXPECT_EQ(1, capture.count("Drive has NVMe protocol."));
    core::PropertyMap out;
    // The result comes from deriving properties, not from reading: the log was fetched and stays
    // available through the payloads.
    EXPECT_EQ(status::featureNotImplemented(), telemetry.getProperties(out));
    EXPECT_TRUE(out.empty());
    std::vector<sim::NvmeAdminCall> calls = logCalls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(0x03FF0108u, calls[0].cdw10);
    EXPECT_EQ(4096u, telemetry.getTelemetryPayloads()["Telemetry"].getSize());
}

}  // namespace
}  // namespace telemetry
}  // namespace features
}  // namespace morv
