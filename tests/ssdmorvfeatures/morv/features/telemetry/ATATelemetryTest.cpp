// ATA telemetry on a simulated SATA drive behind the ATA pass-through path.
#include "morv/features/telemetry/ATATelemetry.h"

#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <memory>
#include <string>
#include <vector>

#include "../ppid/ScriptedPath.h"
#include "TelemetryLogBuilder.h"
#include "morv/command_paths/linux/ata/command_path_ata_scsi_sg/CommandPath_ATA_SCSI_SG.h"
#include "morv/commands/ata/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureAttributes.h"
#include "sim/Rig.h"
#include "support/core/StringLogCapture.h"

namespace morv {
namespace features {
namespace telemetry {
namespace {

using sim::SimSgDevice;

// logReads() keeps only the calls that carry this opcode, so other commands sent to the drive,
// such as the 0xFB record read, never show up in its list.
constexpr uint8_t readLogDmaExt = 0x47;

// One log read as the drive saw it. The 16-bit fields are already joined from the current and
// previous task file registers, so a test can compare whole page numbers.
struct LogRead {
    uint8_t logAddress;
    uint16_t feature;
    uint16_t page;
    uint16_t count;
};

// EXPECT_EQ and ASSERT_EQ need this to compare two reads; a field added to LogRead must be added
// here too, or differences in it go unnoticed.
bool operator==(const LogRead& a, const LogRead& b) {
    return a.logAddress == b.logAddress && a.feature == b.feature && a.page == b.page && a.count == b.count;
}

// GoogleTest prints a mismatch through this operator. The cast to int matters because a uint8_t
// streams as a character: address 0x24 would print as "$" instead of 36.
std::ostream& operator<<(std::ostream& out, const LogRead& read) {
    return out << "log " << int(read.logAddress) << " feature " << read.feature << " page " << read.page
               << " count " << read.count;
}

// What a drive that aborts the command returns through the SAT layer.
SimSgDevice::Injection abortedByDrive() {
    // Descriptor-format sense data: an 8-byte header followed by one ATA status descriptor of 14
    // bytes, which gives the 22 bytes here.
    std::vector<uint8_t> sense(22, 0);
    sense[0] = 0x72;
    sense[1] = 0x0B;
    // Counts the bytes after the header, 22 - 8 = 14. The descriptor's own length in byte 9 leaves
    // out its two leading bytes and is therefore 12.
    sense[7] = 14;
    sense[8] = 0x09;
    sense[9] = 0x0C;
    sense[10] = 0x01;
    sense[11] = 0x04;  // Error: ABRT
    sense[21] = 0x51;  // Status: ERR
    return SimSgDevice::Injection().withStatus(SimSgDevice::statusCheckCondition).withSense(sense);
}

// Fails through the host status alone, with no check condition and no sense data, so the tests
// that use both helpers cover two separate ways a command can be reported as failed.
SimSgDevice::Injection failedInTheKernel() { return SimSgDevice::Injection().withHostStatus(0x03); }

// Gives each test a new rig with one SATA drive and a device whose only path leads to it. Tests
// set up logs and injections on the drive, run ATATelemetry on the device, then look at what the
// drive was sent.
class ATATelemetryTest : public ::testing::Test {
protected:
    ATATelemetryTest() : drive(rig.addSataDrive(2)) {
        auto connection = std::make_shared<connections::path::Connection>("/dev/sg2");
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // open is recorded here and the set-up carries on.
        EXPECT_EQ(core::status::completedSuccessfully(), connection->open());
        auto path = std::make_shared<command_paths::ata::scsi_sg::CommandPath>(connection);
        device->addCommandPath(path);
        device->setCommandSet(commands::ata::commandSetName, path->getName());
        // In seconds, while the requests the drive records hold milliseconds: 60 here is seen as
        // 60000 in the RDT test.
        device->setTimeout(60);
    }

    // Lists the log reads in the order they were sent. Each 16-bit value takes its low byte from
    // the current register and its high byte from the previous one: lbaMid 0x02 with
    // previousLbaMid 0x01 is page 0x0102.
    std::vector<LogRead> logReads() const {
        std::vector<LogRead> reads;
        for (const auto& call : drive.ataCalls()) {
            if (call.command == readLogDmaExt) {
                reads.push_back({call.lbaLow, static_cast<uint16_t>(call.feature | call.previousFeature << 8),
                                 static_cast<uint16_t>(call.lbaMid | call.previousLbaMid << 8),
                                 static_cast<uint16_t>(call.count | call.previousCount << 8)});
            }
        }
        return reads;
    }

    std::vector<uint16_t> pagesRead() const {
        std::vector<uint16_t> pages;
        for (const LogRead& read : logReads()) {
            pages.push_back(read.page);
        }
        return pages;
    }

    // Returns a default payload when there is no "Telemetry" entry. The tests recognise that case
    // by its null data pointer.
    static core::Payload logOf(TelemetryInterface& telemetry) {
        auto payloads = telemetry.getTelemetryPayloads();
        auto found = payloads.find("Telemetry");
        return found == payloads.end() ? core::Payload() : found->second;
    }

    // Turns a null data pointer into an empty vector, so that "no log" can be compared with an
    // expected range of zero bytes, as the body test does for size 0.
    static std::vector<uint8_t> bytes(const core::Payload& payload) {
        return payload.getData() == nullptr ? std::vector<uint8_t>()
                                            : std::vector<uint8_t>(payload.getData(), payload.getData() + payload.getSize());
    }

    // Must stay declared before the drive reference, which the constructor binds to an object
    // obtained from this rig; members are initialised in declaration order.
    sim::Rig rig;
    sim::SimSatDrive& drive;
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
};

TEST_F(ATATelemetryTest, HeaderPageIsReadFromTheCurrentOrTheSavedLog) {
    struct Case {
        bool hostInitiated;
        LogRead expected;
    };
    // The host-initiated header asks for log 0x24 with feature bit 0 set; the other one asks for
    // log 0x25 with feature 0. Both read one block of page 0.
    const Case cases[] = {{true, {0x24, 1, 0, 1}}, {false, {0x25, 0, 0, 1}}};
    for (const Case& c : cases) {
        drive.setLog(c.expected.logAddress, test::telemetryLog(0, 0, 0, 0));
        drive.clearRequests();
        // Taken after clearRequests(), so the later count holds whether or not that call also
        // empties the list of ATA calls.
        const size_t before = logReads().size();
        ATATelemetry telemetry(device, c.hostInitiated);
        ASSERT_EQ(core::status::completedSuccessfully(), telemetry.sendTelemetryCommand());
        ASSERT_EQ(1u, drive.requests().size());
        // ATA PASS-THROUGH(16), 48-bit.
        EXPECT_EQ(0x85, drive.requests()[0].cdb[0]);
        EXPECT_EQ(512u, drive.requests()[0].dxferLen);
        ASSERT_EQ(before + 1, logReads().size());
        EXPECT_EQ(c.expected, logReads().back()) << c.hostInitiated;
        EXPECT_EQ(512u, logOf(telemetry).getSize());
    }
}

TEST_F(ATATelemetryTest, LogReadsRunUnderTheLongTimeoutAndRestoreTheOneBefore) {
    // The last data area ends at block 2, so the retrieval is one header read plus pages 1 and 2:
    // the three requests expected below.
    drive.setLog(0x24, test::telemetryLog(0, 0, 2, 2));
    ATATelemetry telemetry(device, true);
    telemetry.retrieveTelemetry();
    ASSERT_EQ(3u, drive.requests().size());
    for (const auto& request : drive.requests()) {
        EXPECT_EQ(300000u, request.timeout);
    }
    // The 300 seconds used for the reads must not leak into later commands on the same device.
    EXPECT_EQ(60, device->getTimeout());

    // With several paths, every one gets back the value reported before.
    auto second = std::make_shared<test::ScriptedPath>("second", std::make_shared<test::ScriptedPath::State>());
    device->addCommandPath(second);
    second->setTimeout(uint32_t(90));
    // getTimeout() gives a single value for the whole device although the paths now hold 60 and
    // 90. It is read before the command, and afterwards every path's entry is compared with it.
    const int64_t before = device->getTimeout();
    ATATelemetry again(device, true);
    again.sendTelemetryCommand();
    for (const auto& entry : device->getTimeouts()) {
        EXPECT_EQ(before, static_cast<int64_t>(entry.second));
    }
}

TEST_F(ATATelemetryTest, BodyPagesFollowTheHeaderWithoutTheSnapshotBit) {
    struct Case {
        uint64_t size;
        std::vector<uint16_t> pages;
    };
    // Sizes are rounded up to whole 512-byte pages, starting at page 1 because page 0 is the
    // header: 513 bytes need pages 1 and 2, and 4608 = 9 * 512 needs nine.
    const Case cases[] = {{0, {}}, {1, {1}}, {512, {1}}, {513, {1, 2}}, {1024, {1, 2}}, {4608, {1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    const std::vector<uint8_t> log = test::telemetryLog(0, 0, 9, 9);
    drive.setLog(0x24, log);
    for (const Case& c : cases) {
        drive.clearRequests();
        // Counts all ATA calls but is used as an index into logReads(). That works only while this
        // test sends nothing but log reads.
        const size_t before = drive.ataCalls().size();
        ATATelemetry telemetry(device, true);
        ASSERT_EQ(core::status::completedSuccessfully(), telemetry.getTelemetryBody(c.size));
        std::vector<uint16_t> pages;
        std::vector<LogRead> reads = logReads();
        for (size_t index = before; index < reads.size(); ++index) {
            pages.push_back(reads[index].page);
            EXPECT_EQ(0, reads[index].feature);
            EXPECT_EQ(1, reads[index].count);
        }
        EXPECT_EQ(c.pages, pages) << c.size;
        const size_t bodyBytes = c.pages.size() * 512;
        // No header was read first, so the stored log starts at the second block of the source.
        // Whole pages are kept: a size of 1 still stores 512 bytes.
        EXPECT_EQ(std::vector<uint8_t>(log.begin() + 512, log.begin() + 512 + static_cast<long>(bodyBytes)),
                  bytes(logOf(telemetry)))
            << c.size;
        // Feature 0 stays for any later read, even after an empty body.
        telemetry.sendTelemetryCommand();
        // This object is host-initiated, so its header read would normally carry feature 1. For
        // size 0 no page was read, which shows that getTelemetryBody() drops the bit even when it
        // has nothing to send.
        EXPECT_EQ(0, logReads().back().feature);
    }
}

TEST_F(ATATelemetryTest, RetrievalReadsThroughTheLastBlockOfTheLastDataArea) {
    struct Case {
        uint16_t area1, area2, area3;
        size_t totalBlocks;
    };
    // The expected total is the header plus the last block number of the last area in use: 9 + 1 =
    // 10 for {5, 0, 9}, and 4 + 1 = 5 for {3, 4, 0}. With all areas at 0 only the header is read.
    const Case cases[] = {{5, 0, 9, 10}, {3, 4, 0, 5}, {6, 0, 0, 7}, {0, 0, 0, 1}};
    for (const Case& c : cases) {
        // The log is built with 12 blocks, more than any case needs, so a retrieval that ran to
        // the end of the log instead of the end of the areas would return too much.
        const std::vector<uint8_t> log = test::telemetryLog(c.area1, c.area2, c.area3, 12);
        drive.setLog(0x25, log);
        test::StringLogCapture capture;
        ATATelemetry telemetry(device, false);
        telemetry.retrieveTelemetry();
        EXPECT_EQ(std::vector<uint8_t>(log.begin(), log.begin() + static_cast<long>(c.totalBlocks * 512)),
                  bytes(logOf(telemetry)))
            << c.area1 << " " << c.area2 << " " << c.area3;
        EXPECT_EQ(std::vector<std::string>{"Read Telemetry Status: Completed successfully."},
                  capture.messages("info", "retrieveTelemetry"));
    }
}

// Every failing read of a retrieval: the failure's status is logged, nothing
// after the failed read is sent, and the log is left empty.
TEST_F(ATATelemetryTest, AFailedReadEndsTheRetrievalWithAnEmptyLog) {
    struct Failure {
        const char* name;
        size_t failingRead;  // 0 = header
        SimSgDevice::Injection injection;
    };
    const Failure failures[] = {
        {"header aborted", 0, abortedByDrive()},
        {"header lost in the kernel", 0, failedInTheKernel()},
        {"first body page aborted", 1, abortedByDrive()},
        {"page 3 of 5 aborted", 3, abortedByDrive()},
        {"last page lost in the kernel", 5, failedInTheKernel()},
    };
    // The last area ends at block 5, so a full retrieval makes reads 0 to 5 and failingRead 5 is
    // the very last one.
    drive.setLog(0x24, test::telemetryLog(2, 0, 5, 5));
    for (const Failure& f : failures) {
        drive.clearRequests();
        // Injections are used up one per request. A default one lets its read succeed, so these
        // move the real failure to the wanted read.
        for (size_t read = 0; read < f.failingRead; ++read) {
            drive.injectNext(SimSgDevice::Injection());
        }
        drive.injectNext(f.injection);
        test::StringLogCapture capture;
        ATATelemetry telemetry(device, true);
        telemetry.retrieveTelemetry();
        EXPECT_EQ(f.failingRead + 1, drive.requests().size()) << f.name;
        // Pages fetched before the failure are thrown away too; retrieveTelemetry() leaves either
        // a complete log or none.
        EXPECT_EQ(nullptr, logOf(telemetry).getData()) << f.name;
        std::vector<std::string> logged = capture.messages("info", "retrieveTelemetry");
        ASSERT_EQ(1u, logged.size()) << f.name;
        EXPECT_NE("Read Telemetry Status: Completed successfully.", logged[0]) << f.name;
        EXPECT_EQ(0u, logged[0].find("Read Telemetry Status: ")) << f.name;
    }
}

// Called directly, getTelemetryBody() keeps what it had appended before the failure, unlike
// retrieveTelemetry(), which ends with an empty log.
TEST_F(ATATelemetryTest, AFailedBodyPageAppendsOnlyThePagesBeforeIt) {
    const std::vector<uint8_t> log = test::telemetryLog(0, 0, 5, 5);
    drive.setLog(0x24, log);
    ATATelemetry telemetry(device, true);
    ASSERT_EQ(core::status::completedSuccessfully(), telemetry.sendTelemetryCommand());
    // Queued after the header read, so the two successes go to pages 1 and 2 and the abort hits
    // page 3. What remains is three blocks: header, page 1 and page 2.
    drive.injectNext(SimSgDevice::Injection());
    drive.injectNext(SimSgDevice::Injection());
    drive.injectNext(abortedByDrive());
    EXPECT_NE(core::status::completedSuccessfully(), telemetry.getTelemetryBody(5 * 512));
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 2, 3}), pagesRead());
    EXPECT_EQ(std::vector<uint8_t>(log.begin(), log.begin() + 3 * 512), bytes(logOf(telemetry)));
}

TEST_F(ATATelemetryTest, BodiesBeyondSixteenBitPageNumbersAreRefusedBeforeAnyRead) {
    ATATelemetry telemetry(device, true);
    // 65536 blocks would need page 65536, one more than the 16-bit page field can hold. One block
    // less is accepted, as the test for the largest body shows.
    const core::Status result = telemetry.getTelemetryBody(uint64_t(65536) * 512);
    EXPECT_EQ(core::status::invalidArguments(), result);
    EXPECT_TRUE(drive.requests().empty());
    EXPECT_EQ(nullptr, logOf(telemetry).getData());
}

TEST_F(ATATelemetryTest, RdtRecordCarriesTheBackgroundProcessingValue) {
    // Filled with a non-zero byte so that a value taken from the wrong offset or with the wrong
    // width would not come out as 5.
    std::vector<uint8_t> record(1024, 0xEE);
    // Least significant byte first, so these eight bytes at offset 336 read as 5.
    const uint8_t value[] = {0x05, 0, 0, 0, 0, 0, 0, 0};
    std::copy(value, value + 8, record.begin() + 336);
    drive.setVendorFbRecord(0x2B, record);
    ATATelemetry telemetry(device, true);
    test::StringLogCapture capture;
    telemetry.retrieveRDTTelemetry();
    const auto calls = drive.ataCalls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(0xFB, calls[0].command);
    EXPECT_EQ(0x2B, calls[0].feature);
    // Two blocks of 512 bytes make up the 1024-byte record.
    EXPECT_EQ(2, calls[0].count);
    ASSERT_EQ(1u, drive.requests().size());
    EXPECT_EQ(1024u, drive.requests()[0].dxferLen);
    EXPECT_EQ(SG_DXFER_FROM_DEV, drive.requests()[0].direction);
    // Under the path's own time-out.
    EXPECT_EQ(60000u, drive.requests()[0].timeout);
    EXPECT_EQ(std::vector<std::string>{"Read RDT Telemetry Status: Completed successfully."},
              capture.messages("info", "retrieveRDTTelemetry"));

    core::PropertyMap out;
    // The property comes from the record kept by retrieveRDTTelemetry(), so that call has to come
    // first.
    EXPECT_EQ(core::status::completedSuccessfully(), telemetry.getProperties(out));
    auto found = core::findProperty(out, "BackgroundProcessing");
    ASSERT_NE(out.end(), found);
    EXPECT_EQ(5u, found->second.getUint64());
    EXPECT_EQ("Background Processing", found->second.getDisplayName());
    EXPECT_EQ(1u, telemetry.getTelemetryPayloads().count("RDT_Telemetry"));
}

TEST_F(ATATelemetryTest, AFailedRdtReadKeepsNoRecord) {
    ATATelemetry telemetry(device, true);
    test::StringLogCapture capture;
    telemetry.retrieveRDTTelemetry();  // this drive has no FBh record: aborted
    EXPECT_TRUE(telemetry.getTelemetryPayloads().empty());
    std::vector<std::string> logged = capture.messages("info", "retrieveRDTTelemetry");
    ASSERT_EQ(1u, logged.size());
    EXPECT_NE("Read RDT Telemetry Status: Completed successfully.", logged[0]);
    core::PropertyMap out;
    // Having no record is not an error for getProperties(): it reports success and adds nothing.
    EXPECT_EQ(core::status::completedSuccessfully(), telemetry.getProperties(out));
    EXPECT_TRUE(out.empty());
}

// Record lengths the pass-through path cannot produce, on a scripted path.
TEST(ATATelemetryRecordTest, BackgroundProcessingNeedsAllEightBytes) {
    // The value takes up bytes 336 to 343, so 344 is the shortest record that holds it and 343 is
    // one byte short.
    for (uint32_t size : {0u, 343u, 344u, 1024u}) {
        auto device = std::make_shared<core::Device>();
        auto state = test::ScriptedPath::attach(*device, {commands::ata::commandSetName});
        state->script = [size](const core::Command&, const core::Payload&, core::CommandResult& record) {
            core::Payload data(size);
            for (uint32_t index = 0; index < size; ++index) {
                // Marks the first and the last byte of the value. Read least significant byte
                // first they give 0x0100000000000007, which comes out wrong if the last byte is
                // lost or the order is reversed.
                data.getData()[index] = static_cast<uint8_t>(index == 336 ? 7 : index == 343 ? 1 : 0);
            }
            record.setOutputPayload(data);
        };
        ATATelemetry telemetry(device, true);
        telemetry.retrieveRDTTelemetry();
        core::Property property;
        const bool set = telemetry.setBackgroundProcessing(property);
        EXPECT_EQ(size >= 344, set) << size;
        // The key is set even when the function returns false, so callers must go by the return
        // value and not by the key.
        EXPECT_EQ("BackgroundProcessing", property.getKey()) << size;
        if (set) {
            EXPECT_EQ(0x0100000000000007u, property.getUint64());
        }
    }
}

TEST(ATATelemetryRecordTest, AShortHeaderEndsTheRetrievalWithShortDataAndNoLog) {
    auto device = std::make_shared<core::Device>();
    auto state = test::ScriptedPath::attach(*device, {commands::ata::commandSetName});
    state->script = [](const core::Command&, const core::Payload&, core::CommandResult& record) {
        // One byte less than the 512-byte header. The command itself succeeds, so only a check of
        // the returned length can stop the retrieval before any body page is sent.
        record.setOutputPayload(core::Payload(511));
    };
    test::StringLogCapture capture;
    ATATelemetry telemetry(device, true);
    telemetry.retrieveTelemetry();
    EXPECT_EQ(1u, state->sent.size());
    EXPECT_TRUE(telemetry.getTelemetryPayloads().empty());
    EXPECT_EQ(std::vector<std::string>{"Read Telemetry Status: The IO command passed, but did not return the "
                                       "expected amount of data."},
              capture.messages("info", "retrieveTelemetry"));
}

TEST(ATATelemetryRecordTest, TheLargestBodyEndsAfterPage65535) {
    auto device = std::make_shared<core::Device>();
    auto state = test::ScriptedPath::attach(*device, {commands::ata::commandSetName});
    ATATelemetry telemetry(device, true);
    EXPECT_EQ(core::status::completedSuccessfully(), telemetry.getTelemetryBody(uint64_t(65535) * 512));
    ASSERT_EQ(65535u, state->sent.size());
    // Low and high byte of the page number in the last command: 0xFF and 0xFF make page 65535.
    EXPECT_EQ(0xFF, test::asAta(state->sent.back())->getCurrentTaskFile().lbaMid);
    EXPECT_EQ(0xFF, test::asAta(state->sent.back())->getPreviousTaskFile().lbaMid);
}

TEST(ATATelemetryRecordTest, CanRunNeedsTheAtaCommandSet) {
    auto device = std::make_shared<core::Device>();
    test::ScriptedPath::attach(*device, {"NVME"});
    EXPECT_EQ(core::status::commandSetNotSupported(), ATATelemetry(device, true).canRun());
    // Adds a second path to the same device. The NVME path stays, so one path with the ATA command
    // set is enough for canRun().
    test::ScriptedPath::attach(*device, {commands::ata::commandSetName});
    EXPECT_EQ(core::status::completedSuccessfully(), ATATelemetry(device, true).canRun());
}

}  // namespace
}  // namespace telemetry
}  // namespace features
}  // namespace morv
