/*
 * Sends commands through the SCSI generic command path to a simulated disk and checks both ends:
 * the request the driver received and the CommandResult that came back. Each case builds its own
 * Fixture, so a queued injection, a time-out or a recorded request cannot leak into the next one.
 * An injection or an ioctl failure must be queued before the command is sent, and a log capture
 * must exist by then too. The disk's request list is read afterwards; an empty call list is the
 * proof that a command was refused before the ioctl.
 */
#include "morv/command_paths/linux/scsi/command_path_scsi_sg/CommandPath_SCSI_SG.h"

#include "morv/commands/ata/IdentifyDevice.h"
#include "morv/commands/scsi/Command.h"
#include "morv/commands/scsi/Inquiry.h"
#include "morv/commands/scsi/WriteBuffer.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/protocol_results/protocol_result_scsi/ProtocolResult.h"
#include "sim/Rig.h"
#include "support/core/AttributeBytes.h"
#include "support/core/SectorSizeProperties.h"
#include "support/core/StringLogCapture.h"

#include <gtest/gtest.h>

#include <scsi/sg.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace command_path_scsi_sg_test {

using morv::test::bytesOf;
using morv::test::sectorSize;

using morv::core::CommandResult;
using morv::core::Payload;
using morv::core::PropertyMap;
using morv::core::Status;
using morv::sim::Rig;
using morv::sim::SimScsiDisk;
using morv::sim::SimSgDevice;
namespace sg = morv::command_paths::scsi::sg;
namespace scsi = morv::commands::scsi;
namespace status = morv::core::status;
using Inj = morv::sim::SimSgDevice::Injection;

// A SCSI command whose direction, block count and byte count a test chooses.
class SizedCommand : public scsi::Command {
public:
    // The direction is 'i', 'o' or 'n'; another character, such as '-', leaves all three flags
    // clear, which is a case of its own in the buffer test. The operation code stays 0x28 whatever
    // the direction. Blocks and bytes are set independently, so a test can give both and see which
    // one decides the transfer size.
    SizedCommand(char direction, uint32_t blocks, uint64_t bytes) : scsi::Command("Sized") {
        createCdb(10);
        shapeByte(0, 0x28);
        getMutableFlags().dataIn = direction == 'i';
        getMutableFlags().dataOut = direction == 'o';
        getMutableFlags().dataNone = direction == 'n';
        setTransferBlocks(blocks);
        recordTransferBytes(bytes);
    }
};

// Member order matters: the disk must be added to the rig before it can be referred to, and the
// path is built on the connection. Members are initialised in the order declared here, not in the
// order of the initialiser list.
struct Fixture {
    Rig rig;
    SimScsiDisk& disk;
    std::shared_ptr<morv::connections::path::Connection> connection;
    sg::CommandPath path;

    Fixture()
        : disk(rig.addScsiDisk(0)),
          connection(std::make_shared<morv::connections::path::Connection>("/dev/sg0")),
          path(connection) {
        // A constructor cannot use the ASSERT macros, because they return a value, so a failed
        // open is reported but the test body still runs.
        EXPECT_EQ(connection->open(), status::completedSuccessfully());
    }

    // The map is taken by value so that a temporary, such as the result of sectorSize(), reaches
    // sendCommand as a named object.
    CommandResult send(const morv::core::Command& command, const Payload& input = Payload(),
                       PropertyMap properties = PropertyMap()) {
        return path.sendCommand(command, input, properties);
    }
};

// The plain command for tests that care about status, time-out or logging rather than about the
// command itself.
scsi::Inquiry inquiry96() {
    scsi::Inquiry command;
    command.setAllocationLength(96);
    return command;
}

// Builds the 8-byte header of descriptor format sense data with no descriptors after it: key in
// byte 1 and ASC in byte 2. descriptorSense(0x72, 0x0B, 0x00) gives 72 0B followed by six zeros.
// Fixed format keeps these values at other offsets, so the two helpers are not interchangeable.
std::vector<uint8_t> descriptorSense(uint8_t responseCode, uint8_t key, uint8_t asc) {
    std::vector<uint8_t> sense(8, 0);
    sense[0] = responseCode;
    sense[1] = key;
    sense[2] = asc;
    return sense;
}

// Takes the simulator's fixed format sense and replaces only byte 0, so that deferred (71h),
// vendor (7Fh) and valid-bit (F0h) variants keep the same layout for key and ASC.
std::vector<uint8_t> fixedSense(uint8_t responseCode, uint8_t key, uint8_t asc) {
    std::vector<uint8_t> sense = SimSgDevice::fixedSense(key, asc, 0);
    sense[0] = responseCode;
    return sense;
}

// Pins each header field that test() sends on a path with no settings changed, including the
// default time-out of 5000 ms.
TEST(CommandPathScsiSg, RequestSenseTestSendsTheGoldenRequest) {
    Fixture f;
    PropertyMap none;
    EXPECT_TRUE(f.path.test(none));
    auto requests = f.disk.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].cdb, (std::vector<uint8_t>{0x03, 0x00, 0x00, 0x00, 0xFF, 0x00}));
    EXPECT_EQ(requests[0].interfaceId, 'S');
    EXPECT_EQ(requests[0].direction, SG_DXFER_FROM_DEV);
    // The buffer is one block of the default 512 bytes, larger than the 0xFF bytes the CDB allows
    // the device to return. The two lengths are separate; TestAnswers changes the buffer through
    // the sector size property.
    EXPECT_EQ(requests[0].dxferLen, 512u);
    EXPECT_EQ(requests[0].mxSbLen, 32u);
    EXPECT_EQ(requests[0].cmdLen, 6u);
    EXPECT_EQ(requests[0].timeout, 5000u);
    EXPECT_EQ(requests[0].iovecCount, 0u);
    EXPECT_EQ(requests[0].flags, 0u);
}

TEST(CommandPathScsiSg, TimeOutIsWholeSecondsRoundedUpInMilliseconds) {
    Fixture f;
    // The argument type selects the overload, so the casts are needed. The int64_t form counts
    // nanoseconds: 1200000000 is 1.2 s, rounded up to 2 s and sent as 2000 ms. The uint32_t form
    // counts whole seconds, so 30 becomes 30000 ms.
    f.path.setTimeout(static_cast<int64_t>(1200000000));
    f.send(inquiry96());
    f.path.setTimeout(static_cast<uint32_t>(30));
    f.send(inquiry96());
    auto requests = f.disk.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].timeout, 2000u);
    EXPECT_EQ(requests[1].timeout, 30000u);
}

TEST(CommandPathScsiSg, SuccessfulReadKeepsDataSenseAndTimes) {
    Fixture f;
    f.disk.setVendor("VAXEL").setProduct("PRODUCT X").setRevision("AB12");
    CommandResult record = f.send(inquiry96());
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    ASSERT_TRUE(record.getCommand());
    EXPECT_EQ(record.getCommand()->getName(), inquiry96().getName());
    EXPECT_EQ(bytesOf(record.getOutputPayload()), f.disk.inquiryData());
    auto* result = dynamic_cast<morv::protocol_results::scsi::ProtocolResult*>(record.getProtocolResult().get());
    ASSERT_NE(result, nullptr);
    // This is the capacity offered to the driver, the same 32 as mxSbLen, and not the number of
    // sense bytes written; the command succeeded without any injected sense.
    EXPECT_EQ(result->getSenseBuffer().getSize(), 32u);
    EXPECT_FALSE(record.getStartTime().is_not_a_date_time());
    EXPECT_FALSE(record.getEndTime().is_not_a_date_time());
}

// One row of the status table. In category 1 the code is an errno value, and protocolResult tells
// whether the command got far enough for sense and data to be kept.
struct StatusCase {
    const char* name;
    SimSgDevice::Injection injection;
    int category;
    int code;
    bool protocolResult;
};

TEST(CommandPathScsiSg, StatusFromMaskedStatusSenseAndTransport) {
    const uint8_t check = SimSgDevice::statusCheckCondition;
    // Transport errors win: host 03h or driver 06h gives ETIMEDOUT, other failures there give EIO.
    // Only the low four bits of the driver status count, so 28h is 8h (sense available) plus a
    // suggestion and is no error. CHECK CONDITION passes only for current sense (70h or 72h, valid
    // bit ignored) with key 1, or key 0 and ASC 0; the rest gives code 11. BUSY is status 08h, and
    // the masked status drops its lowest bit, hence code 4.
    const StatusCase cases[] = {
        {"good", Inj(), 0, 0, true},
        {"70h recovered", Inj().withStatus(check).withSense(fixedSense(0x70, 0x01, 0x00)), 0, 0, true},
        {"F0h recovered (valid bit)", Inj().withStatus(check).withSense(fixedSense(0xF0, 0x01, 0x00)), 0, 0, true},
        {"72h no sense asc 06h", Inj().withStatus(check).withSense(descriptorSense(0x72, 0x00, 0x06)), 0, 11, true},
        {"72h no sense asc 00h", Inj().withStatus(check).withSense(descriptorSense(0x72, 0x00, 0x00)), 0, 0, true},
        // ABORTED COMMAND: the target did not complete the command, whatever the ASC.
        {"72h aborted asc 00h", Inj().withStatus(check).withSense(descriptorSense(0x72, 0x0B, 0x00)), 0, 11, true},
        {"70h aborted asc 47h", Inj().withStatus(check).withSense(fixedSense(0x70, 0x0B, 0x47)), 0, 11, true},
        {"72h aborted asc 01h", Inj().withStatus(check).withSense(descriptorSense(0x72, 0x0B, 0x01)), 0, 11, true},
        {"70h medium error", Inj().withStatus(check).withSense(fixedSense(0x70, 0x03, 0x11)), 0, 11, true},
        {"71h medium error (deferred)", Inj().withStatus(check).withSense(fixedSense(0x71, 0x03, 0x11)), 0, 11, true},
        {"73h no sense (deferred)", Inj().withStatus(check).withSense(descriptorSense(0x73, 0x00, 0x00)), 0, 11, true},
        // CHECK CONDITION whose sense does not prove success.
        {"no sense bytes written", Inj().withStatus(check).withSense({}), 0, 11, true},
        {"response 00h", Inj().withStatus(check).withSense(std::vector<uint8_t>(18, 0)), 0, 11, true},
        {"response 7Fh", Inj().withStatus(check).withSense(fixedSense(0x7F, 0x00, 0x00)), 0, 11, true},
        {"70h no sense asc 00h", Inj().withStatus(check).withSense(fixedSense(0x70, 0x00, 0x00)), 0, 0, true},
        {"busy", Inj().withStatus(SimSgDevice::statusBusy), 9, 4, true},
        {"host time-out", Inj().withHostStatus(0x03), 1, ETIMEDOUT, false},
        {"driver time-out", Inj().withDriverStatus(0x06), 1, ETIMEDOUT,
         false},
        {"host no connect", Inj().withHostStatus(0x01), 1, EIO, false},
        {"driver error", Inj().withDriverStatus(0x04), 1, EIO, false},
        {"driver sense with suggestions", Inj().withDriverStatus(0x28), 0,
         0, true},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.disk.injectNext(c.injection);
        CommandResult record = f.send(inquiry96());
        EXPECT_EQ(record.getStatus().getCategory(), c.category);
        EXPECT_EQ(record.getStatus().getCode(), c.code);
        EXPECT_EQ(static_cast<bool>(record.getProtocolResult()), c.protocolResult);
        if (c.protocolResult) {
            // Data and sense stay in the record whatever the status.
            EXPECT_EQ(bytesOf(record.getOutputPayload()), f.disk.inquiryData());
            auto* result =
                dynamic_cast<morv::protocol_results::scsi::ProtocolResult*>(record.getProtocolResult().get());
            ASSERT_NE(result, nullptr);
            // Rows that inject no sense skip this comparison.
            if (c.injection.sense) {
                std::vector<uint8_t> sense = bytesOf(result->getSenseBuffer());
                // Only the injected prefix is compared, since the sense buffer is 32 bytes long
                // whatever was written. An injected sense must therefore not be longer than that.
                // For the empty sense this check is trivially true and the byte count below does
                // the work.
                EXPECT_TRUE(std::equal(c.injection.sense->begin(), c.injection.sense->end(), sense.begin()));
                EXPECT_EQ(result->getSenseBytesWritten(), c.injection.sense->size());
            }
            EXPECT_FALSE(record.getEndTime().is_not_a_date_time());
        } else {
            // After a transport error the record has neither output nor an end time, so a caller
            // cannot mistake the buffer's contents for an answer from the device.
            EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
            EXPECT_TRUE(record.getEndTime().is_not_a_date_time());
            EXPECT_EQ(record.getStatus().getMessage(), std::strerror(c.code));
        }
    }
}

TEST(CommandPathScsiSg, BusyIsReportedInCategoryNine) {
    Fixture f;
    f.disk.injectNext(Inj().withStatus(SimSgDevice::statusBusy));
    CommandResult record = f.send(inquiry96());
    // The status table covers category 9 and code 4 for the same injection; this pins the text
    // that goes with them.
    EXPECT_EQ(record.getStatus().getMessage(), "Driver reported an error in the masked status.");
}

TEST(CommandPathScsiSg, TransportErrorIsLogged) {
    Fixture f;
    // Must be created before the command is sent, or the message would be missed. Both status
    // values are logged as two hex digits, even the one that is zero.
    morv::test::StringLogCapture log;
    f.disk.injectNext(Inj().withHostStatus(0x03));
    f.send(inquiry96());
    EXPECT_EQ(log.count("SG_IO transport error: host_status=0x03, driver_status=0x00"), 1);
}

TEST(CommandPathScsiSg, FailedIoctlGivesTheSystemError) {
    Fixture f;
    f.disk.failNextIoctl(EBADF);
    CommandResult record = f.send(inquiry96());
    EXPECT_EQ(record.getStatus(), Status(1, EBADF, ""));
    EXPECT_EQ(record.getStatus().getMessage(), std::strerror(EBADF));
    EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
    EXPECT_FALSE(record.getProtocolResult());
    // The start time and the command are recorded before the ioctl, so they survive its failure;
    // the end time is not set when the ioctl fails.
    EXPECT_FALSE(record.getStartTime().is_not_a_date_time());
    EXPECT_TRUE(record.getEndTime().is_not_a_date_time());
    ASSERT_TRUE(record.getCommand());
}

// The status is the same EBADF that a failing ioctl could give, so the status alone does not show
// where the command stopped. The empty call list does.
TEST(CommandPathScsiSg, ClosedConnectionIsNeverHandedToTheDriver) {
    Fixture f;
    f.connection->close();
    CommandResult record = f.send(inquiry96());
    EXPECT_EQ(record.getStatus(), Status(1, EBADF, ""));
    EXPECT_TRUE(f.disk.requests().empty());
    EXPECT_TRUE(f.disk.calls().empty());
}

// One row of the buffer table: what the command asks for, the sector size property if there is
// one, and the length and direction the driver must see.
struct BufferCase {
    const char* name;
    char direction;
    uint32_t blocks;
    uint64_t bytes;
    std::optional<uint32_t> sectorSize;
    unsigned dxferLen;
    int sgDirection;
};

TEST(CommandPathScsiSg, DataBufferSizeAndDirection) {
    // The length is blocks times sector size when there are blocks, otherwise the byte count. Two
    // blocks give 2 * 512 = 1024 without a property and 2 * 4096 = 8192 with one; one block with
    // 300 bytes gives 512, not 300. A command without a direction flag sends direction 0, which
    // differs from SG_DXFER_NONE, a negative value.
    const BufferCase cases[] = {
        {"2 blocks, no sector size", 'i', 2, 0, std::nullopt, 1024, SG_DXFER_FROM_DEV},
        {"2 blocks of 4096", 'i', 2, 0, 4096u, 8192, SG_DXFER_FROM_DEV},
        {"sector size 0 counts as 512", 'i', 2, 0, 0u, 1024, SG_DXFER_FROM_DEV},
        {"blocks win over bytes", 'i', 1, 300, std::nullopt, 512, SG_DXFER_FROM_DEV},
        {"300 bytes", 'i', 0, 300, std::nullopt, 300, SG_DXFER_FROM_DEV},
        {"no data", 'n', 0, 0, std::nullopt, 0, SG_DXFER_NONE},
        {"data out", 'o', 1, 0, std::nullopt, 512, SG_DXFER_TO_DEV},
        {"no flag at all", '-', 0, 0, std::nullopt, 0, 0},
    };
    for (const BufferCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        CommandResult record = f.send(SizedCommand(c.direction, c.blocks, c.bytes), Payload(),
                                      sectorSize(c.sectorSize));
        auto requests = f.disk.requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].dxferLen, c.dxferLen);
        EXPECT_EQ(requests[0].direction, c.sgDirection);
        // The output payload is the whole transfer buffer, so its size matches for data-out
        // commands too.
        EXPECT_EQ(record.getOutputPayload().getSize(), c.dxferLen);
    }
}

TEST(CommandPathScsiSg, TransfersPastFourGibibytesAreRefusedBeforeTheIoctl) {
    struct Case {
        uint32_t blocks;
        uint64_t bytes;
        std::optional<uint32_t> sectorSize;
    };
    // The header's length field has 32 bits, so each size here would wrap. 0x200000 * 4096 is
    // 0x200000000 and would become 0, 0x100000200 bytes would become 512, and 0x800000 * 512 is
    // exactly 0x100000000, one more than the largest size allowed. The product must be formed in
    // 64 bits for the check to see this.
    const Case cases[] = {{0x200000, 0, 4096u}, {0, 0x100000200ULL, std::nullopt}, {0x800000, 0, std::nullopt}};
    for (const Case& c : cases) {
        Fixture f;
        morv::test::StringLogCapture log;
        CommandResult record = f.send(SizedCommand('i', c.blocks, c.bytes), Payload(), sectorSize(c.sectorSize));
        EXPECT_EQ(record.getStatus(), status::invalidArguments());
        EXPECT_TRUE(f.disk.calls().empty());
        EXPECT_EQ(log.count("The SCSI command wants to send more than 0xFFFFFFFF bytes of data. Refusing it."), 1);
    }
}

TEST(CommandPathScsiSg, LongerInputSendsTheBufferAndNotesIt) {
    Fixture f;
    morv::test::StringLogCapture log;
    std::vector<uint8_t> input(600);
    for (size_t i = 0; i < input.size(); ++i) {
        // Neighbouring bytes differ, so a transfer starting at the wrong byte would show in the
        // comparison.
        input[i] = static_cast<uint8_t>(i * 7 + 1);
    }
    CommandResult record = f.send(SizedCommand('o', 1, 0), Payload(input.data(), 600));
    auto requests = f.disk.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The command's single block sets the length at 512; the last 88 of the 600 input bytes stay
    // behind and are only logged, while the record still holds the full input.
    EXPECT_EQ(requests[0].dataOut, std::vector<uint8_t>(input.begin(), input.begin() + 512));
    EXPECT_EQ(log.count("Not all input payload data was used. Input size = 600 and Transfer size = 512"), 1);
    EXPECT_EQ(record.getInputPayload().getSize(), 600u);
}

TEST(CommandPathScsiSg, ShorterInputIsPaddedWithZeros) {
    Fixture f;
    std::vector<uint8_t> input(100, 0xAB);
    f.send(SizedCommand('o', 1, 0), Payload(input.data(), 100));
    auto requests = f.disk.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The transfer stays at 512 bytes although only 100 were given. The other 412 must be zero, or
    // the device would receive bytes the caller never supplied.
    std::vector<uint8_t> expected(512, 0);
    std::fill(expected.begin(), expected.begin() + 100, 0xAB);
    EXPECT_EQ(requests[0].dataOut, expected);
}

TEST(CommandPathScsiSg, WriteBufferReachesTheDisk) {
    Fixture f;
    scsi::WriteBuffer command;
    command.setMode(0x0E);
    command.setBufferOffset(0x1000);
    // 1000 is no multiple of 512, so the exact match of the stored image shows that the byte count
    // was used and not rounded to whole blocks.
    command.setParameterListLength(1000);
    std::vector<uint8_t> image(1000);
    for (size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<uint8_t>(i ^ 0x5A);
    }
    CommandResult record = f.send(command, Payload(image.data(), 1000));
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    auto kept = f.disk.writeBuffers();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].mode, 0x0E);
    EXPECT_EQ(kept[0].offset, 0x1000u);
    EXPECT_EQ(kept[0].bytes, image);
    EXPECT_EQ(f.disk.requests()[0].direction, SG_DXFER_TO_DEV);
}

// The command set is checked before anything is recorded: unlike after a failed ioctl, the record
// has no command and no start time.
TEST(CommandPathScsiSg, CommandsOfAnotherSetAreRefusedUntouched) {
    Fixture f;
    morv::commands::ata::IdentifyDevice identify;
    CommandResult record = f.send(identify);
    EXPECT_EQ(record.getStatus(), status::onlyScsiCommandsSupported());
    EXPECT_EQ(record.getStatus().getMessage(),
              "Unsupported command. Only SCSI commands are supported by this CommandPath.");
    EXPECT_FALSE(record.getCommand());
    EXPECT_TRUE(record.getStartTime().is_not_a_date_time());
    EXPECT_TRUE(f.disk.calls().empty());
}

TEST(CommandPathScsiSg, UnsupportedOperationCodeIsAProblem) {
    Fixture f;
    // Nothing is injected here; the problem comes from the simulated disk's own answer to
    // operation code 0x28.
    CommandResult record = f.send(SizedCommand('n', 0, 0));
    EXPECT_EQ(record.getStatus(), status::scsiCommandReportedProblem());
}

// test() judges the data returned by its request sense command, so most rows replace that data
// with withDataIn. In a row without an injection the disk's own answer is used, and failErrno 0
// means that the ioctl works.
TEST(CommandPathScsiSg, TestAnswers) {
    struct Case {
        const char* name;
        std::optional<SimSgDevice::Injection> injection;
        int failErrno;
        std::optional<uint32_t> sectorSize;
        bool answer;
    };
    std::vector<uint8_t> noSense = SimSgDevice::fixedSense(0x00, 0, 0);
    std::vector<uint8_t> recovered = SimSgDevice::fixedSense(0x01, 0, 0);
    std::vector<uint8_t> descriptorNoSense = descriptorSense(0x72, 0x00, 0x00);
    // Pads the 8-byte header with zeros to 18 bytes, the size used for the all-zero answer below.
    descriptorNoSense.resize(18);
    std::vector<uint8_t> illegal = SimSgDevice::fixedSense(0x05, 0x20, 0);
    // In the check condition row the returned data alone would pass, yet the answer is false
    // because the command failed. The sector size sets the output length: fixed format sense has
    // its ASC and ASCQ in bytes 12 and 13, so 14 bytes are enough and 8 are not.
    const Case cases[] = {
        {"70h no sense", std::nullopt, 0, std::nullopt, true},
        {"70h recovered", Inj().withDataIn(recovered), 0, std::nullopt, true},
        {"72h no sense", Inj().withDataIn(descriptorNoSense), 0, std::nullopt,
         true},
        {"response 00h", Inj().withDataIn(std::vector<uint8_t>(18, 0)), 0,
         std::nullopt, false},
        {"illegal request data", Inj().withDataIn(illegal), 0, std::nullopt, false},
        {"failing ioctl", std::nullopt, EIO, std::nullopt, false},
        {"check condition", Inj().withStatus(SimSgDevice::statusCheckCondition).withSense(illegal).withDataIn(noSense), 0,
         std::nullopt, false},
        {"output of 8 bytes", std::nullopt, 0, 8u, false},
        {"output of 14 bytes", std::nullopt, 0, 14u, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        morv::test::StringLogCapture log;
        if (c.injection) {
            f.disk.injectNext(*c.injection);
        }
        if (c.failErrno != 0) {
            f.disk.failNextIoctl(c.failErrno);
        }
        PropertyMap properties = sectorSize(c.sectorSize);
        EXPECT_EQ(f.path.test(properties), c.answer);
        // Exactly one result line is logged on each outcome, the failing ioctl included.
        EXPECT_EQ(log.count(std::string("Test result: ") + (c.answer ? "True" : "False")), 1);
        EXPECT_EQ(log.count("test: Entering"), 1);
    }
}

TEST(CommandPathScsiSg, CloneSharesTheConnectionAndTimeOut) {
    Fixture f;
    f.path.setTimeout(static_cast<uint32_t>(12));
    std::unique_ptr<morv::core::CommandPath> copy = f.path.clone();
    EXPECT_EQ(copy->getName(), "scsi::sg");
    // Compares addresses: the copy works on the same connection object, so closing it affects both
    // paths.
    EXPECT_EQ(copy->getConnection().get(), f.connection.get());
    EXPECT_EQ(copy->getTimeoutSeconds(), 12);
    // The copy keeps its concrete class although clone() returns the base type.
    EXPECT_NE(dynamic_cast<sg::CommandPath*>(copy.get()), nullptr);
}

}  // namespace command_path_scsi_sg_test
