/*
 * Sends ATA commands through a SCSI generic command path to a simulated SATA drive and checks both
 * ends of the trip: the request that reaches the drive, and the status, payloads and task files
 * that come back. A test builds a Fixture, primes the drive where needed with a sense layout, a
 * log page or an injected result, sends a command, and then reads the drive's recorded requests or
 * the returned record. Priming has to come before the send, because injected results are used up
 * in order as commands arrive.
 */
#include "morv/command_paths/linux/ata/command_path_ata_scsi_sg/CommandPath_ATA_SCSI_SG.h"

#include "morv/commands/ata/CheckPowerMode.h"
#include "morv/commands/ata/DownloadMicrocode.h"
#include "morv/commands/ata/IdentifyDevice.h"
#include "morv/commands/ata/ReadDMAExtended.h"
#include "morv/commands/ata/ReadLogExtended.h"
#include "morv/commands/scsi/Inquiry.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/protocol_results/protocol_result_ata/ProtocolResult.h"
#include "sim/Rig.h"
#include "support/core/AttributeBytes.h"
#include "support/core/SectorSizeProperties.h"
#include "support/core/StringLogCapture.h"
#include "support/core/TestQueueableCommand.h"

#include <gtest/gtest.h>

#include <scsi/sg.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using morv::test::bytesOf;
using morv::test::sectorSize;

using morv::core::CommandResult;
using morv::core::Payload;
using morv::core::PropertyMap;
using morv::core::Status;
using morv::sim::Rig;
using morv::sim::SimSatDrive;
using morv::sim::SimSgDevice;
namespace ata = morv::commands::ata;
namespace scsi_sg = morv::command_paths::ata::scsi_sg;
namespace status = morv::core::status;
using Inj = morv::sim::SimSgDevice::Injection;

// The member order matters. The drive reference points into the rig and the path is built from the
// connection, so each member needs the ones above it. Destruction runs the other way, which keeps
// the simulated platform alive until the path and the connection are gone.
struct Fixture {
    Rig rig;
    SimSatDrive& drive;
    std::shared_ptr<morv::connections::path::Connection> connection;
    scsi_sg::CommandPath path;

    // The drive is added first so that /dev/sg0 exists when the body opens the connection. The
    // path is built while the connection is still closed and works through the same shared object
    // once it is open.
    Fixture()
        : drive(rig.addSataDrive(0)),
          connection(std::make_shared<morv::connections::path::Connection>("/dev/sg0")),
          path(connection) {
        EXPECT_EQ(connection->open(), status::completedSuccessfully());
    }

    // The properties are taken by value so that callers can pass a temporary such as
    // sectorSize(4096u), while sendCommand still gets a named map to work on.
    CommandResult send(const morv::core::Command& command, const Payload& input = Payload(),
                       PropertyMap properties = PropertyMap()) {
        return path.sendCommand(command, input, properties);
    }
};

// Gives null both when the record has no protocol result and when the result is of another type,
// so callers assert on it before use. The pointer is borrowed from the record and must not outlive
// it.
const morv::protocol_results::ata::ProtocolResult* ataResult(const CommandResult& record) {
    return dynamic_cast<const morv::protocol_results::ata::ProtocolResult*>(record.getProtocolResult().get());
}

// Builds the smallest sense buffer that holds a whole ATA status descriptor: an 8-byte header
// followed by 14 descriptor bytes, 22 in all. The ATA status sits in the very last byte, so
// cutting off a single byte already loses it.
std::vector<uint8_t> descriptorSense(uint8_t responseCode, uint8_t senseKey, uint8_t status) {
    std::vector<uint8_t> sense(22, 0);
    sense[0] = responseCode;
    sense[1] = senseKey;
    // Counts the bytes after the header: 8 + 14 = 22, the size of the buffer.
    sense[7] = 14;
    sense[8] = 0x09;
    // The descriptor's own length counts what follows byte 9, so 10 + 12 = 22 ends at the same
    // place as the header's length.
    sense[9] = 0x0C;
    sense[21] = status;
    return sense;
}

// Pins the two requests that test() makes, byte for byte and in order. A change in how the path
// fills in the command block shows up here even if the drive would still accept the command.
TEST(CommandPathAtaScsiSg, TestSendsCheckPowerModeThenIdentifyAsGoldens) {
    Fixture f;
    PropertyMap none;
    EXPECT_TRUE(f.path.test(none));
    auto requests = f.drive.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].cdb, (std::vector<uint8_t>{0xA1, 0x06, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xE5,
                                                     0x00, 0x00}));
    EXPECT_EQ(requests[0].direction, SG_DXFER_NONE);
    EXPECT_EQ(requests[0].dxferLen, 0u);
    EXPECT_EQ(requests[1].cdb, (std::vector<uint8_t>{0xA1, 0x08, 0x2E, 0x00, 0x01, 0x00, 0x00, 0x00, 0x40, 0xEC,
                                                     0x00, 0x00}));
    EXPECT_EQ(requests[1].direction, SG_DXFER_FROM_DEV);
    EXPECT_EQ(requests[1].dxferLen, 512u);
    // Holds for both commands, with or without data. No timeout was set on the path, so 5000 ms is
    // its default.
    for (const auto& request : requests) {
        EXPECT_EQ(request.interfaceId, 'S');
        EXPECT_EQ(request.mxSbLen, 32u);
        EXPECT_EQ(request.timeout, 5000u);
        EXPECT_TRUE(request.dataOut.empty());
    }
}

// Microcode blocks are 512 bytes whatever the drive's sector size is: 256 * 512 = 131072 bytes.
// Scaling by the 4096-byte sector size passed here would ask for 1 MiB instead.
TEST(CommandPathAtaScsiSg, DownloadMicrocodeCountsHalfKibibytesOnAFourKibibyteDrive) {
    Fixture f;
    f.path.setTimeout(static_cast<uint32_t>(15));
    ata::DownloadMicrocode command;
    command.setSubcommand(0x03);
    command.setBlockCount(256);
    command.setBufferOffset(0);
    std::vector<uint8_t> image(131072);
    for (size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<uint8_t>(i * 31 + 7);
    }
    CommandResult record = f.send(command, Payload(image.data(), static_cast<uint32_t>(image.size())),
                                  sectorSize(4096u));
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    auto requests = f.drive.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The block count 256 is 0100h and is split over two registers: its low byte 00h goes into
    // byte 4 and its high byte 01h into byte 5. A count below 256 would leave byte 5 at zero and
    // hide a lost high byte.
    EXPECT_EQ(requests[0].cdb, (std::vector<uint8_t>{0xA1, 0x0A, 0x26, 0x03, 0x00, 0x01, 0x00, 0x00, 0x40, 0x92,
                                                     0x00, 0x00}));
    EXPECT_EQ(requests[0].direction, SG_DXFER_TO_DEV);
    EXPECT_EQ(requests[0].dxferLen, 131072u);
    // The unsigned 32-bit overload of setTimeout takes seconds, so 15 becomes 15000 ms.
    EXPECT_EQ(requests[0].timeout, 15000u);
    auto downloads = f.drive.microcodeDownloads();
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].mode, 0x03);
    EXPECT_EQ(downloads[0].blockCount, 256);
    EXPECT_EQ(downloads[0].offset, 0);
    EXPECT_EQ(downloads[0].bytes, image);
}

// The transfer length is a count times a unit, and the unit depends on the command. Log pages and
// identify data stay at 512 bytes on a 4096-byte drive (2 * 512 = 1024), while a medium read
// follows the sector size (2 * 4096 = 8192) and falls back to 512 when none is given.
TEST(CommandPathAtaScsiSg, OnlyMediumDataCommandsUseTheSectorSize) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ata::Command>()> make;
        std::optional<uint32_t> sectorSize;
        unsigned dxferLen;
    };
    const Case cases[] = {
        {"identify on 4096", [] { return std::make_unique<ata::IdentifyDevice>(); }, 4096u, 512},
        {"read log ext 2 pages on 4096",
         [] {
             auto c = std::make_unique<ata::ReadLogExtended>();
             c->setLogAddress(0x24);
             c->setPageCount(2);
             return c;
         },
         4096u, 1024},
        {"read dma ext 2 blocks on 4096",
         [] {
             auto c = std::make_unique<ata::ReadDMAExtended>();
             c->setLba(8);
             c->setSectorCount(2);
             return c;
         },
         4096u, 8192},
        {"read dma ext 2 blocks, no sector size",
         [] {
             auto c = std::make_unique<ata::ReadDMAExtended>();
             c->setSectorCount(2);
             return c;
         },
         std::nullopt, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Set for every case though just the log read uses it. The page data is longer than the
        // 1024 bytes that command asks for.
        f.drive.setLog(0x24, std::vector<uint8_t>(4096, 0x11));
        // The record is dropped on purpose, since this test is about the length requested and not
        // about the outcome.
        f.send(*c.make(), Payload(), sectorSize(c.sectorSize));
        auto requests = f.drive.requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].dxferLen, c.dxferLen);
    }
}

// The timeout is changed between two sends on one path, so a value copied once into the inner
// transport at construction or at first use would fail here.
TEST(CommandPathAtaScsiSg, InnerPathFollowsTheOuterTimeOut) {
    Fixture f;
    f.path.setTimeout(static_cast<int64_t>(1200000000));
    f.send(ata::CheckPowerMode());
    f.path.setTimeout(static_cast<uint32_t>(30));
    f.send(ata::CheckPowerMode());
    auto requests = f.drive.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The signed 64-bit overload takes nanoseconds. 1200000000 ns is 1.2 s, which is rounded up to
    // 2 whole seconds rather than cut to 1, so the command gets no less time than was asked for.
    EXPECT_EQ(requests[0].timeout, 2000u);
    EXPECT_EQ(requests[1].timeout, 30000u);
}

// The injection lists the ATA status, the error register, an optional sense key and an optional
// LBA Low value, in that order. The code is the second number of the expected Status.
struct LayoutCase {
    const char* name;
    SimSatDrive::AtaInjection injection;
    int code;
};

// Runs each case in three sense layouts, because the verdict must not depend on how the registers
// were packed. A bad ATA status gives code 10. A good 50h status with an aborted command or medium
// error sense key gives 11, and recovered error or no sense counts as success.
TEST(CommandPathAtaScsiSg, StatusTableInEveryRegisterLayout) {
    const SimSatDrive::SenseLayout layouts[] = {SimSatDrive::SenseLayout::descriptor,
                                                SimSatDrive::SenseLayout::fixedOld,
                                                SimSatDrive::SenseLayout::fixedSat};
    const LayoutCase cases[] = {
        {"50h", {0x50, 0x00}, 0},
        {"50h with LBA Low 01h", {0x50, 0x00, std::nullopt, uint8_t(0x01)}, 0},
        {"50h with LBA Low 81h", {0x50, 0x00, std::nullopt, uint8_t(0x81)}, 0},
        {"51h abort", {0x51, 0x04}, 10},
        {"80h busy", {0x80, 0x00}, 10},
        {"50h aborted command", {0x50, 0x00, uint8_t(0x0B)}, 11},
        {"50h medium error", {0x50, 0x00, uint8_t(0x03)}, 11},
        {"50h recovered error", {0x50, 0x00, uint8_t(0x01)}, 0},
        {"50h no sense", {0x50, 0x00, uint8_t(0x00)}, 0},
    };
    for (SimSatDrive::SenseLayout layout : layouts) {
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " layout " + std::to_string(static_cast<int>(layout)));
            // A new drive for each combination, so no injection or layout carries over to the next
            // one.
            Fixture f;
            f.drive.setSenseLayout(layout);
            f.drive.injectAtaResult(c.injection);
            CommandResult record = f.send(ata::CheckPowerMode());
            EXPECT_EQ(record.getStatus(), Status(0, c.code, ""));
            const auto* result = ataResult(record);
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->getCurrentTaskFile().command, c.injection.status);
            EXPECT_EQ(result->getCurrentTaskFile().feature, c.injection.error);
            // Count and device are not part of the injection. They are the drive's own answer and
            // show that registers other than status and error are decoded in each layout as well.
            EXPECT_EQ(result->getCurrentTaskFile().count, 0xFF);
            EXPECT_EQ(result->getCurrentTaskFile().device, 0x40);
            // The 01h and 81h cases check that LBA Low is handed through unchanged and has no
            // influence on the status.
            EXPECT_EQ(result->getCurrentTaskFile().lbaLow, c.injection.lbaLow.value_or(0));
            EXPECT_EQ(result->getCurrentTaskFile().unused, 0);
            // Check power mode is not an extended command, so there are no high-order register
            // bytes and the previous task file stays at its default.
            EXPECT_EQ(result->getPreviousTaskFile(), ata::TaskFile());
        }
    }
}

// A command that returns data must deliver both the 512 data bytes and the registers from the
// sense buffer. The record also holds the command that was sent and both time stamps.
TEST(CommandPathAtaScsiSg, IdentifyReturnsItsDataWithTheTaskFile) {
    Fixture f;
    f.drive.identify().setModel("VAXEL MODEL 1");
    CommandResult record = f.send(ata::IdentifyDevice());
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    EXPECT_EQ(bytesOf(record.getOutputPayload()), f.drive.identify().bytes());
    ASSERT_NE(ataResult(record), nullptr);
    EXPECT_EQ(ataResult(record)->getCurrentTaskFile().command, 0x50);
    ASSERT_TRUE(record.getCommand());
    EXPECT_EQ(record.getCommand()->getCommandSet(), "ATA");
    EXPECT_FALSE(record.getStartTime().is_not_a_date_time());
    EXPECT_FALSE(record.getEndTime().is_not_a_date_time());
}

// Only the sense bytes the driver wrote are decoded; without a task file the
// command's outcome is unknown, never a success.
TEST(CommandPathAtaScsiSg, SenseThatHoldsNoTaskFileIsAFailure) {
    const uint8_t check = SimSgDevice::statusCheckCondition;
    std::vector<uint8_t> shortSat(8, 0);
    shortSat[0] = 0xF0;
    shortSat[2] = 0x01;
    // Old fixed layout with the ATA status placed in byte 9. The status byte is present, but the
    // buffer is still too short to count as a full set of registers.
    std::vector<uint8_t> shortOld = SimSgDevice::fixedSense(0x01, 0x00, 0x1D);
    shortOld[9] = 0x50;
    std::vector<uint8_t> shortDescriptor = descriptorSense(0x72, 0x01, 0x50);
    // Drops just the last of the 22 bytes, which is the one holding the ATA status.
    shortDescriptor.resize(21);
    // The expected status separates two situations. Sense that is absent, all zero or of an
    // unusable response code gives noSenseData, while a known layout that ends too early gives
    // notEnoughSenseDataForReturnDescriptor.
    struct Case {
        const char* name;
        std::optional<Inj> injection;
        bool goodWithoutSense;
        Status status;
    };
    const Case cases[] = {
        {"GOOD without sense", std::nullopt, true, status::noSenseData()},
        {"CHECK CONDITION, no sense bytes written", Inj().withStatus(check).withSense({}), false,
         status::noSenseData()},
        {"32 bytes of zeros", Inj().withStatus(check).withSense(std::vector<uint8_t>(32, 0)), false,
         status::noSenseData()},
        {"response code 7Fh", Inj().withStatus(check).withSense(descriptorSense(0x7F, 0x01, 0x50)), false,
         status::noSenseData()},
        {"SAT fixed layout cut to 8 bytes", Inj().withStatus(check).withSense(shortSat), false,
         status::notEnoughSenseDataForReturnDescriptor()},
        {"old fixed layout cut to 18 bytes", Inj().withStatus(check).withSense(shortOld), false,
         status::notEnoughSenseDataForReturnDescriptor()},
        {"descriptor cut to 21 bytes", Inj().withStatus(check).withSense(shortDescriptor), false,
         status::notEnoughSenseDataForReturnDescriptor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // This case needs a different route from the others: the drive completes the command
        // normally and returns no sense, rather than having a result injected.
        if (c.goodWithoutSense) {
            f.drive.setSenseLayout(SimSatDrive::SenseLayout::goodWithoutSense);
        }
        if (c.injection) {
            f.drive.injectNext(*c.injection);
        }
        CommandResult record = f.send(ata::CheckPowerMode());
        EXPECT_EQ(record.getStatus(), c.status);
        EXPECT_EQ(record.getStatus().getMessage(), c.status.getMessage());
        // No task file means no protocol result, yet the command stays in the record, so a caller
        // can still tell what was sent.
        EXPECT_FALSE(record.getProtocolResult());
        ASSERT_TRUE(record.getCommand());
    }
}

// In the extended descriptor the high-order and low-order bytes of a register sit next to each
// other. Each byte gets a value made from its own index, so a swapped pair or an offset that is
// off by one shows at once.
TEST(CommandPathAtaScsiSg, ExtendedDescriptorFillsThePreviousTaskFile) {
    Fixture f;
    std::vector<uint8_t> sense = descriptorSense(0x72, 0x01, 0x50);
    // Marks the descriptor as extended, which makes the high-order bytes meaningful.
    sense[10] = 0x01;
    // Byte 11 becomes ABh, byte 12 ACh, and so on up to B4h in byte 20. Byte 21 keeps the status
    // 50h.
    for (int i = 11; i <= 20; ++i) {
        sense[i] = static_cast<uint8_t>(0xA0 + i);
    }
    f.drive.injectNext(Inj().withStatus(SimSgDevice::statusCheckCondition).withSense(sense));
    ata::ReadLogExtended command;
    command.setLogAddress(0x24);
    command.setPageCount(1);
    f.drive.setLog(0x24, std::vector<uint8_t>(512, 1));
    CommandResult record = f.send(command);
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    const auto* result = ataResult(record);
    ASSERT_NE(result, nullptr);
    const ata::TaskFile& current = result->getCurrentTaskFile();
    // The low-order bytes come from the odd positions: 11 for the error, then 13, 15, 17 and 19
    // for count and LBA. Device and status follow in bytes 20 and 21.
    EXPECT_EQ(current.feature, 0xAB);
    EXPECT_EQ(current.count, 0xAD);
    EXPECT_EQ(current.lbaLow, 0xAF);
    EXPECT_EQ(current.lbaMid, 0xB1);
    EXPECT_EQ(current.lbaHigh, 0xB3);
    EXPECT_EQ(current.device, 0xB4);
    EXPECT_EQ(current.command, 0x50);
    // The high-order bytes come from the even positions 12 to 18. The other fields have no
    // high-order byte in the descriptor and must keep their defaults, which comparing the whole
    // struct verifies.
    ata::TaskFile previous;
    previous.count = 0xAC;
    previous.lbaLow = 0xAE;
    previous.lbaMid = 0xB0;
    previous.lbaHigh = 0xB2;
    EXPECT_EQ(result->getPreviousTaskFile(), previous);
}

// Fixed sense has no room for the high-order bytes of an extended command. The command still
// succeeds, its previous task file stays zero, and the log notes the loss once.
TEST(CommandPathAtaScsiSg, ExtendedCommandWithFixedSenseKeepsAZeroPreviousTaskFile) {
    for (SimSatDrive::SenseLayout layout : {SimSatDrive::SenseLayout::fixedOld, SimSatDrive::SenseLayout::fixedSat}) {
        Fixture f;
        morv::test::StringLogCapture log;
        f.drive.setSenseLayout(layout);
        f.drive.setLog(0x24, std::vector<uint8_t>(512, 1));
        ata::ReadLogExtended command;
        command.setLogAddress(0x24);
        command.setPageCount(1);
        CommandResult record = f.send(command);
        EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
        ASSERT_NE(ataResult(record), nullptr);
        EXPECT_EQ(ataResult(record)->getPreviousTaskFile(), ata::TaskFile());
        EXPECT_EQ(log.count("Command was extended, though returned Fixed Sense data"), 1);
    }
}

TEST(CommandPathAtaScsiSg, MalformedDescriptorHasNoProtocolResult) {
    // Byte 8 is the descriptor's type and byte 9 its length. Zeroing either one makes the
    // descriptor unusable although the buffer has its full 22 bytes.
    for (int broken : {8, 9}) {
        Fixture f;
        std::vector<uint8_t> sense = descriptorSense(0x72, 0x01, 0x50);
        sense[broken] = 0x00;
        f.drive.injectNext(Inj().withStatus(SimSgDevice::statusCheckCondition).withSense(sense));
        CommandResult record = f.send(ata::CheckPowerMode());
        EXPECT_EQ(record.getStatus(), status::notEnoughSenseDataForReturnDescriptor());
        EXPECT_FALSE(record.getProtocolResult());
    }
}

// A deferred error belongs to an earlier command, so a good ATA status next to it does not make
// this one a success. The task file is still decoded and handed to the caller.
TEST(CommandPathAtaScsiSg, DeferredErrorsAreFailures) {
    std::vector<uint8_t> fixed = SimSgDevice::fixedSense(0x01, 0x00, 0x00);
    fixed[0] = 0x71;
    // Extended to 20 bytes so that the registers can be decoded. With a shorter buffer the test
    // would end in the not-enough-data status instead.
    fixed.resize(20, 0);
    fixed[9] = 0x50;
    // The same descriptor with response code 72h is accepted as a success elsewhere in these
    // tests, so 73h alone makes the difference here.
    const std::vector<uint8_t> senses[] = {descriptorSense(0x73, 0x01, 0x50), fixed};
    for (const std::vector<uint8_t>& sense : senses) {
        Fixture f;
        f.drive.injectNext(Inj().withStatus(SimSgDevice::statusCheckCondition).withSense(sense));
        CommandResult record = f.send(ata::CheckPowerMode());
        EXPECT_EQ(record.getStatus(), status::scsiCommandReportedProblem());
        ASSERT_NE(ataResult(record), nullptr);
        EXPECT_EQ(ataResult(record)->getCurrentTaskFile().command, 0x50);
    }
}

// The same zeroed sense under CHECK CONDITION gives noSenseData. Under BUSY the SCSI status must
// win, so the sense is not consulted for the verdict.
TEST(CommandPathAtaScsiSg, BusyScsiStatusIsCarriedOver) {
    Fixture f;
    f.drive.injectNext(Inj().withStatus(SimSgDevice::statusBusy).withSense(std::vector<uint8_t>(32, 0)));
    CommandResult record = f.send(ata::CheckPowerMode());
    EXPECT_EQ(record.getStatus(), Status(9, 4, ""));
    EXPECT_FALSE(record.getProtocolResult());
}

// When the ioctl itself fails there is nothing to decode. The record keeps the errno, the command
// and the input, but has no output and no protocol result.
TEST(CommandPathAtaScsiSg, FailedTransferIsCarriedOverWithoutProtocolResult) {
    Fixture f;
    f.drive.failNextIoctl(ENODEV);
    std::vector<uint8_t> input(512, 3);
    ata::DownloadMicrocode command;
    command.setSubcommand(0x07);
    command.setBlockCount(1);
    CommandResult record = f.send(command, Payload(input.data(), 512));
    EXPECT_EQ(record.getStatus(), Status(1, ENODEV, ""));
    EXPECT_FALSE(record.getProtocolResult());
    EXPECT_EQ(record.getInputPayload().getSize(), 512u);
    EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
    EXPECT_FALSE(record.getStartTime().is_not_a_date_time());
    // The end time is left unset because the transfer did not complete, while the start time was
    // taken before the ioctl.
    EXPECT_TRUE(record.getEndTime().is_not_a_date_time());
    ASSERT_TRUE(record.getCommand());

    Fixture g;
    // Here the ioctl works but the host adapter reports a timeout, which surfaces as the matching
    // errno in the same form as a failed ioctl.
    g.drive.injectNext(Inj().withHostStatus(0x03));
    EXPECT_EQ(g.send(ata::CheckPowerMode()).getStatus(), Status(1, ETIMEDOUT, ""));
}

// The command set is checked before anything is sent. Even a SCSI inquiry is refused, though the
// transport below speaks SCSI.
TEST(CommandPathAtaScsiSg, CommandsOfAnotherSetAreRefused) {
    Fixture f;
    morv::test::TestQueueableCommand nvme("Identify", "NVME");
    morv::commands::scsi::Inquiry inquiry;
    // Held by pointer so that each command keeps its dynamic type.
    for (const morv::core::Command* command : std::vector<const morv::core::Command*>{&nvme, &inquiry}) {
        CommandResult record = f.send(*command);
        EXPECT_EQ(record.getStatus(), status::onlyAtaCommandsSupported());
        // A refused command leaves no trace in the record, unlike a failed transfer, which keeps
        // its command and input.
        EXPECT_FALSE(record.getCommand());
        EXPECT_EQ(record.getInputPayload().getSize(), 0u);
    }
    EXPECT_TRUE(f.drive.calls().empty());
}

// The clone shares the connection object but has its own transport, and takes over the timeout
// that was set when it was made.
TEST(CommandPathAtaScsiSg, CloneHasItsOwnTransportOnTheSameConnection) {
    Fixture f;
    f.path.setTimeout(static_cast<uint32_t>(9));
    std::unique_ptr<morv::core::CommandPath> copy = f.path.clone();
    ASSERT_NE(dynamic_cast<scsi_sg::CommandPath*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getName(), "ata::scsi_sg");
    EXPECT_EQ(copy->getConnection().get(), f.connection.get());
    PropertyMap none;
    // Sent before the original's timeout changes, so the 9000 ms in the first request is the value
    // inherited from the original.
    copy->sendCommand(ata::CheckPowerMode(), Payload(), none);
    f.path.setTimeout(static_cast<uint32_t>(5));
    f.send(ata::CheckPowerMode());
    auto requests = f.drive.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].timeout, 9000u);
    EXPECT_EQ(requests[1].timeout, 5000u);
}

// The probe every SCSI generic node goes through.
TEST(CommandPathAtaScsiSg, AtaTestVerdicts) {
    // The arrange function queues results for the two commands of test(). The first goes to check
    // power mode and the second to identify.
    struct Case {
        const char* name;
        std::function<void(SimSatDrive&)> arrange;
        bool answer;
        const char* record;
    };
    const Case cases[] = {
        {"valid identify", [](SimSatDrive&) {}, true, "Test result: True"},
        {"aborted check power mode, valid identify",
         [](SimSatDrive& d) { d.injectAtaResult({0x51, 0x04}); }, true, "Test result: True"},
        {"bad checksum",
         [](SimSatDrive& d) { d.identify().setChecksumValid(false); }, false,
         "Failed to validate the identify checksum."},
        {"aborted identify",
         [](SimSatDrive& d) {
             d.injectAtaResult({0x50, 0x00});
             d.injectAtaResult({0x51, 0x04});
         },
         false, "Identify command failed."},
        {"identify transfer fails",
         [](SimSatDrive& d) {
             // An empty injection is used up by check power mode and leaves it undisturbed, so the
             // host timeout after it lands on identify.
             d.injectNext(Inj());
             d.injectNext(Inj().withHostStatus(0x03));
         },
         false, "Identify command failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.arrange(f.drive);
        morv::test::StringLogCapture log;
        PropertyMap none;
        EXPECT_EQ(f.path.test(none), c.answer);
        EXPECT_EQ(log.count(c.record), 1);
        EXPECT_EQ(log.count("Sending check power mode to clear potential sticky aborts"), 1);
        auto calls = f.drive.calls();
        // Both commands go out in every case. An aborted check power mode does not stop the probe,
        // since it is sent to clear such an abort, and the verdict rests on identify and its
        // checksum.
        ASSERT_EQ(calls.size(), 2u);
    }
}

}  // namespace
