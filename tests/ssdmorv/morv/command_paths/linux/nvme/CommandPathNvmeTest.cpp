/*
 * Checks how the Linux NVMe command path turns command objects into kernel requests, running it
 * against a simulated controller at /dev/nvme0. A typical test prepares the controller's answer,
 * sends a command through a path built on the fixture's open connection, then inspects both the
 * request structure recorded by the simulated node and the CommandResult that came back. A new
 * path starts with the 32-bit request form and test() may switch it to the 64-bit one, so cases
 * that need the wide form call test() first. Near the end, queued asynchronous event requests
 * complete on engine threads and are collected under a mutex.
 */
#include "morv/command_paths/linux/nvme/command_path_nvme/AsyncEngine_AER.h"
#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVMENamespace.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "morv/commands/linux_nvme_driver/Command.h"
#include "morv/commands/linux_nvme_driver/NVMeReset.h"
#include "morv/commands/nvme/AsynchronousEventRequest.h"
#include "morv/commands/nvme/Command.h"
#include "morv/commands/nvme/FirmwareImageDownload.h"
#include "morv/commands/nvme/GetFeatures.h"
#include "morv/commands/nvme/Identify.h"
#include "morv/commands/nvme/Write.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/AsyncEngineCommand.h"
#include "morv/core/CommandResult.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/protocol_results/protocol_result_driver/ProtocolResult.h"
#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"
#include "sim/Rig.h"
#include "support/core/Gate.h"
#include "support/core/StringLogCapture.h"
#include "support/core/TestQueueableCommand.h"

namespace command_path_nvme_test {

using namespace morv;
using command_paths::nvme::CommandPath;
using sim::SimDevice;
using sim::SimNvmeController;

// A Linux request code carries the size of its argument structure in bits 16 to 29. Here 0x50 is
// 80 bytes for the 64-bit form and 0x48 is 72 bytes for the 32-bit form, the same sizes the
// request test expects of the recorded structure.
constexpr unsigned long admin64 = 0xC0504E47UL;
constexpr unsigned long admin32 = 0xC0484E41UL;
constexpr unsigned long io64 = 0xC0504E48UL;
constexpr unsigned long io32 = 0xC0484E43UL;

// Builds the value from single bytes, lowest first, so the result does not depend on the host's
// byte order: 88 77 66 55 gives 0x55667788. Reading through at() makes an offset beyond the
// recorded structure throw instead of returning stray memory.
uint32_t le32(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(bytes.at(offset + i)) << (8 * i);
    }
    return value;
}

// Same assembly as the vector overload, for completion entries held in a Payload. The index is 32
// bits wide here, and callers check the payload size first where a short entry is possible.
uint32_t le32(const core::Payload& bytes, uint32_t offset) {
    uint32_t value = 0;
    for (uint32_t i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return value;
}

// Setting bit 0 keeps each byte odd. With seed 0x20 the sequence starts 0x21, 0x29, 0x2F;
// neighbours differ by 6 or 8, so data that arrives shifted by one byte does not compare equal.
std::vector<uint8_t> pattern(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<uint8_t>(seed + 7 * i + 1) | 1;  // never zero
    }
    return bytes;
}

// Members are initialised in declaration order, and that order matters: the controller reference
// comes out of the rig, and the node comes out of the controller. The connection is opened in the
// constructor body, once the simulated drive exists. Each test gets a fresh set, so forced
// failures and recorded calls do not carry over.
class NvmePathTest : public ::testing::Test {
protected:
    NvmePathTest()
        : controller(rig.addNvmeDrive(0)),
          node(controller.node(0)),
          connection(std::make_shared<connections::path::Connection>("/dev/nvme0")) {
        EXPECT_EQ(connection->open().getCode(), 0);
        // The filled commands use the vendor-unique read opcode.
        controller.setVendorReadReply({});
    }

    // A command whose submission entry is arbitrary non-zero bytes, so that
    // a field the path fails to copy shows up.
    commands::nvme::Command filledCommand(bool admin) {
        commands::nvme::Command command("Filled");
        std::vector<uint8_t> bytes = pattern(64, 0x20);
        // The whole 64-byte entry is filled first and the opcode and flags bytes are overwritten
        // afterwards. Reversing these steps would put pattern bytes back in both places, and the
        // nonzero flags byte would get the command refused.
        std::memcpy(command.getMutableNvmeCmd().data(), bytes.data(), 64);
        command.getMutableNvmeCmd()[0] = admin ? 0xC2 : 0x82;  // vendor-unique, data in
        command.getMutableNvmeCmd()[1] = 0;  // flags: the kernel refuses any other value
        command.getMutableFlags().admin = admin ? 1 : 0;
        command.getMutableFlags().dataIn = 1;
        // The pattern also covers the entry's address and length positions. The length sent must
        // therefore come from this transfer size and not from the bytes already in the entry.
        command.setTransferBytes(4096);
        return command;
    }

    // At least one request must have been recorded, because back() on an empty container is
    // undefined. Tests that expect no request look at calls().empty() instead.
    const SimDevice::Call& lastCall() const { return node->calls().back(); }

    sim::Rig rig;
    SimNvmeController& controller;
    std::shared_ptr<SimDevice> node;
    std::shared_ptr<connections::path::Connection> connection;
    core::PropertyMap properties;
};

// As Linux, the simulated controller refuses a pass-through request whose
// flags byte is set; the path reports the kernel's refusal.
TEST_F(NvmePathTest, FlagsByteOtherThanZeroIsRefusedByTheKernel) {
    CommandPath path(connection);
    commands::nvme::Command command = filledCommand(true);
    command.getMutableNvmeCmd()[1] = 0x40;
    core::CommandResult record = path.sendCommand(command, core::Payload(), properties);
    // Category 1 marks a system error, with the errno value as the code. Statuses the path makes
    // itself, such as invalid arguments, use category 0.
    EXPECT_EQ(record.getStatus(), core::Status(1, EINVAL, ""));
    EXPECT_FALSE(record.getProtocolResult());
}

TEST_F(NvmePathTest, RequestFollowsAdminFlagAndProbedFormWithTheEntryCopied) {
    struct Case {
        bool admin;
        bool wide;
        unsigned long request;
        size_t size;
    };
    const Case cases[] = {
        {true, true, admin64, 80},
        {true, false, admin32, 72},
        {false, true, io64, 80},
        {false, false, io32, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.request));
        CommandPath path(connection);
        // A new path uses the 32-bit form until test() has found that the wide one works. Skipping
        // the probe is how the narrow cases are reached on a controller that supports both.
        if (c.wide) {
            ASSERT_TRUE(path.test(properties));
        }
        ASSERT_EQ(path.getUse64Ioctls(), c.wide);
        // test() sends requests of its own; dropping them lets the count below show that one
        // sendCommand makes exactly one ioctl.
        node->clearCalls();

        commands::nvme::Command command = filledCommand(c.admin);
        core::CommandResult record = path.sendCommand(command, core::Payload(), properties);
        EXPECT_EQ(record.getStatus().getCode(), 0);
        ASSERT_EQ(node->calls().size(), 1u);
        const SimDevice::Call& call = lastCall();
        EXPECT_EQ(call.request, c.request);
        ASSERT_EQ(call.structure.size(), c.size);
        const commands::nvme::SubmissionEntry& entry = command.getNvmeCmd();
        for (size_t i = 0; i < 64; ++i) {
            // Bytes 24 to 31 and 36 to 39 are filled in by the path, so they legitimately differ
            // from the command's entry. They are checked separately below: the length must be 4096
            // and the buffer address must not be null.
            if ((i >= 24 && i < 32) || (i >= 36 && i < 40)) {
                continue;  // addr and data_len
            }
            EXPECT_EQ(call.structure[i], entry[i]) << "byte " << i;
        }
        EXPECT_EQ(le32(call.structure, 36), 4096u);
        uint64_t address = 0;
        std::memcpy(&address, call.structure.data() + 24, 8);
        EXPECT_NE(address, 0u);
        // Offset 64, right behind the copied entry, holds the timeout in milliseconds. No timeout
        // was set on this path, so 5000 is its default of five seconds.
        EXPECT_EQ(le32(call.structure, 64), 5000u);
        // What follows the timeout, 4 bytes in the 72-byte form and 12 in the 80-byte form, has to
        // go out as zeros so that no leftover memory reaches the kernel.
        for (size_t i = 68; i < call.structure.size(); ++i) {
            EXPECT_EQ(call.structure[i], 0) << "byte " << i;
        }
    }
}

TEST_F(NvmePathTest, TimeoutIsWholeSecondsRoundedUp) {
    CommandPath path(connection);
    // The int64_t overload counts nanoseconds, and the cast selects it. 1200000000 ns is 1.2 s,
    // which rounds up to 2 s and is sent as 2000 ms; plain conversion would have given 1200. The
    // unsigned overload, used further down with 7u, takes seconds.
    path.setTimeout(static_cast<int64_t>(1200000000));
    path.sendCommand(filledCommand(true), core::Payload(), properties);
    EXPECT_EQ(le32(lastCall().structure, 64), 2000u);
}

// The block count is zero-based, so 7 means 8 blocks. Without a sector size the path assumes 512
// bytes: 8 * 512 = 4096. With 520-byte sectors and PRACT clear, the protection bytes travel too: 8
// * 520 = 4160. PRACT set drops them when the metadata is exactly 8 bytes, giving 8 * 512 again.
// With 16 bytes of metadata the full sector is sent even under PRACT: 8 * 528 = 4224.
TEST_F(NvmePathTest, TransferLengthFromBlocksSectorSizeAndProtection) {
    struct Case {
        const char* name;
        uint32_t sectorSize;  // 0: attribute absent
        uint32_t dataSize;
        uint16_t metadataSize;
        bool pract;
        uint32_t expected;
    };
    const Case cases[] = {
        {"no SectorSize", 0, 0, 0, false, 4096},
        {"PRACT set", 520, 512, 8, true, 4096},
        {"PRACT clear", 520, 512, 8, false, 4160},
        {"sector equals data size", 512, 512, 8, true, 4096},
        {"other metadata size", 528, 512, 16, true, 4224},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::PropertyMap map;
        if (c.sectorSize != 0) {
            core::setProperty(map, core::Property(core::attributes::SectorSize(), c.sectorSize));
            core::setProperty(map, core::Property(core::attributes::SectorDataSize(), c.dataSize));
            core::setProperty(map, core::Property(core::attributes::MetadataSize(), c.metadataSize));
        }
        commands::nvme::Write write;
        write.setNumberOfLogicalBlocks(7);
        // PRACT is the top bit of the four-bit protection field, hence 0x8.
        write.setProtectionInformationField(c.pract ? 0x8 : 0x0);
        CommandPath path(connection);
        core::CommandResult record = path.sendCommand(write, core::Payload(), map);
        EXPECT_EQ(record.getStatus().getCode(), 0);
        EXPECT_EQ(le32(lastCall().structure, 36), c.expected);
        // No input payload was given, yet the drive receives the full computed length. The buffer
        // has to be sized by the transfer length and not by the input, or the kernel would read
        // past its end.
        EXPECT_EQ(lastCall().dataOut.size(), c.expected);
    }
}

TEST_F(NvmePathTest, CommandWithoutDataSendsLengthZero) {
    CommandPath path(connection);
    commands::nvme::Command command("NoData");
    command.getMutableFlags().admin = 1;
    // A data direction alone does not imply a transfer. With no size set the length stays 0, the
    // request is still sent, and the output payload is empty.
    command.getMutableFlags().dataIn = 1;
    core::CommandResult record = path.sendCommand(command, core::Payload(), properties);
    EXPECT_EQ(record.getStatus().getCode(), 0);
    EXPECT_EQ(le32(lastCall().structure, 36), 0u);
    EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
}

// A command whose byte count does not fit the request's 32-bit length.
class HugeCommand : public commands::nvme::Command {
public:
    HugeCommand() : commands::nvme::Command("Huge") {
        getMutableFlags().admin = 1;
        getMutableFlags().dataOut = 1;
        // Cut to 32 bits, 0x100000001 becomes 1, which looks like a valid length. The check
        // therefore has to be made on the 64-bit count, before it is narrowed for the request.
        setTransferByteCount(0x100000001ULL);
    }
};

TEST_F(NvmePathTest, LengthAboveFourGigabytesIsRefusedBeforeAnyIoctl) {
    test::StringLogCapture log;
    CommandPath path(connection);
    core::CommandResult record = path.sendCommand(HugeCommand(), core::Payload(), properties);
    EXPECT_EQ(record.getStatus().getCategory(), 0);
    EXPECT_EQ(record.getStatus().getCode(), 36);
    EXPECT_EQ(record.getStatus().getMessage(), "Invalid arguments.");
    // Code 36 comes from the path itself; the empty call list shows that the refusal happened
    // before the kernel was reached.
    EXPECT_TRUE(node->calls().empty());
    EXPECT_EQ(log.count("The NVMe command wants to send more than 0xFFFFFFFF bytes of data. Refusing it."), 1);
}

TEST_F(NvmePathTest, DriveStatusInTheReturnValue) {
    // A positive ioctl return is the drive's status without the phase bit, and the path stores it
    // in bits 17 to 31 of completion dword 3. For 0x4002 that is 0x4002 << 17 = 0x80040000: bit 1
    // moves to bit 18, and Do Not Retry moves from bit 14 to bit 31.
    controller.setReturnValue(true, 0x06, 0x4002);
    CommandPath path(connection);
    commands::nvme::Identify identify;
    // Value 1 asks for the controller's own identify data, which is what the returned 4096 bytes
    // are compared with below.
    identify.setCns(1);
    core::CommandResult record = path.sendCommand(identify, core::Payload(), properties);
    EXPECT_EQ(record.getStatus().getCategory(), 0);
    EXPECT_EQ(record.getStatus().getCode(), 25);
    EXPECT_EQ(record.getStatus().getMessage(), "NVMe command reported a problem.");
    auto* result = dynamic_cast<protocol_results::nvme::ProtocolResult*>(record.getProtocolResult().get());
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->getCompletionQueueEntry().getSize(), 16u);
    // Status code 1 and Do Not Retry, both kept in the entry.
    EXPECT_EQ(le32(result->getCompletionQueueEntry(), 12), 0x80040000u);
    // The data that came back is kept all the same.
    ASSERT_EQ(record.getOutputPayload().getSize(), 4096u);
    std::array<uint8_t, 4096> expected = controller.identifyControllerData();
    EXPECT_EQ(0, std::memcmp(record.getOutputPayload().getData(), expected.data(), 4096));
    EXPECT_FALSE(record.getEndTime().is_not_a_date_time());

    controller.setReturnValue(true, 0x06, 0x4000);  // only Do Not Retry: bits 0-10 clear
    record = path.sendCommand(identify, core::Payload(), properties);
    // Success is decided on bits 0 to 10 alone, so Do Not Retry by itself must not turn a
    // completed command into an error.
    EXPECT_EQ(record.getStatus().getCode(), 0);
}

// The wide form returns a 64-bit result, whose low half goes to dword 0 and high half to dword 1.
// The narrow form has room for 32 bits, so the upper half 0x11223344 is lost and dword 1 stays 0.
// Dwords 2 and 3 are zero in both cases, dword 3 because the drive reported no error.
TEST_F(NvmePathTest, ResultLandsInDwordsZeroAndOne) {
    controller.setCompletionResult(true, 0x0A, 0x1122334455667788ULL);
    commands::nvme::GetFeatures getFeatures;
    struct Case {
        bool wide;
        uint32_t dword0;
        uint32_t dword1;
    };
    for (const Case& c : {Case{true, 0x55667788u, 0x11223344u}, Case{false, 0x55667788u, 0u}}) {
        CommandPath path(connection);
        if (c.wide) {
            ASSERT_TRUE(path.test(properties));
        }
        core::CommandResult record = path.sendCommand(getFeatures, core::Payload(), properties);
        auto* result = dynamic_cast<protocol_results::nvme::ProtocolResult*>(record.getProtocolResult().get());
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(le32(result->getCompletionQueueEntry(), 0), c.dword0);
        EXPECT_EQ(le32(result->getCompletionQueueEntry(), 4), c.dword1);
        EXPECT_EQ(le32(result->getCompletionQueueEntry(), 8), 0u);
        EXPECT_EQ(le32(result->getCompletionQueueEntry(), 12), 0u);
    }
}

TEST_F(NvmePathTest, FailedIoctlGivesSystemErrorWithoutResult) {
    test::StringLogCapture log;
    CommandPath path(connection);
    commands::nvme::Identify identify;
    // When the ioctl itself fails there is no drive completion to report, so the record has
    // neither protocol result nor output data. The start time is set, but the end time stays
    // unset.
    node->failNextIoctl(EIO);
    core::CommandResult record = path.sendCommand(identify, core::Payload(), properties);
    EXPECT_EQ(record.getStatus().getCategory(), 1);
    EXPECT_EQ(record.getStatus().getCode(), EIO);
    EXPECT_EQ(record.getStatus().getMessage(), std::strerror(EIO));
    EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
    EXPECT_FALSE(record.getProtocolResult());
    EXPECT_TRUE(record.getEndTime().is_not_a_date_time());
    EXPECT_FALSE(record.getStartTime().is_not_a_date_time());
    EXPECT_EQ(log.count("Manually changing errno"), 0);

    // Forces a failure that leaves errno at 0. Passing that on would produce a system error with
    // code 0, which reads as success, so the path substitutes -1 and logs that it did.
    node->failNextIoctl(0);
    record = path.sendCommand(identify, core::Payload(), properties);
    EXPECT_EQ(record.getStatus().getCategory(), 1);
    EXPECT_EQ(record.getStatus().getCode(), -1);
    EXPECT_EQ(log.count("Manually changing errno to a non-zero number to reflect IOCTL failure."), 1);
}

TEST_F(NvmePathTest, ClosedConnectionIsNeverHandedToTheIoctl) {
    // This connection is created but not opened. Both kinds of command have to be stopped with
    // EBADF in the path itself, which the empty call list and the reset count of 0 confirm.
    auto closed = std::make_shared<connections::path::Connection>("/dev/nvme0");
    CommandPath path(closed);
    core::CommandResult record = path.sendCommand(commands::nvme::Identify(), core::Payload(), properties);
    EXPECT_EQ(record.getStatus().getCategory(), 1);
    EXPECT_EQ(record.getStatus().getCode(), EBADF);
    EXPECT_EQ(record.getStatus().getMessage(), std::strerror(EBADF));
    record = path.sendCommand(commands::linux_nvme_driver::NVMeReset(), core::Payload(), properties);
    EXPECT_EQ(record.getStatus().getCode(), EBADF);
    EXPECT_TRUE(node->calls().empty());
    EXPECT_EQ(controller.resets(), 0u);
}

TEST_F(NvmePathTest, DataOutSendsAtMostTheTransferLength) {
    test::StringLogCapture log;
    CommandPath path(connection);
    commands::nvme::FirmwareImageDownload download;
    // 512 dwords of 4 bytes make a 2048-byte transfer, half of the 4096-byte input. The first half
    // is sent and the surplus is reported in the log, not treated as an error.
    download.setNumberOfDwords(512);  // 2048 bytes
    std::vector<uint8_t> image = pattern(4096, 3);
    path.sendCommand(download, core::Payload(image.data(), 4096), properties);
    EXPECT_EQ(lastCall().dataOut, std::vector<uint8_t>(image.begin(), image.begin() + 2048));
    EXPECT_EQ(log.count("Not all input payload data was used. Input size = 4096 and Transfer size = 2048"), 1);

    // A shorter input is sent whole, then zeros; nothing past it is read.
    download.setNumberOfDwords(1024);
    // The payload covers 1000 bytes of a larger image whose following bytes are nonzero. Reading
    // beyond the payload would therefore show up in place of the 3096 expected zeros.
    path.sendCommand(download, core::Payload(image.data(), 1000), properties);
    std::vector<uint8_t> expected(image.begin(), image.begin() + 1000);
    expected.resize(4096, 0);
    EXPECT_EQ(lastCall().dataOut, expected);
    // The count is still the one from the first send, so a short input does not raise the warning
    // about unused data.
    EXPECT_EQ(log.count("Not all input payload data was used"), 1);
}

TEST_F(NvmePathTest, TestFallsBackToTheOlderRequests) {
    controller.refuse64BitRequests();
    CommandPath path(connection);
    EXPECT_TRUE(path.test(properties));
    EXPECT_FALSE(path.getUse64Ioctls());
    // The order of the two probes matters: the wide request goes first and the narrow one follows
    // after its refusal. The choice is then remembered, so the Identify below goes straight out as
    // admin32.
    ASSERT_EQ(node->calls().size(), 2u);
    EXPECT_EQ(node->calls()[0].request, admin64);
    EXPECT_EQ(node->calls()[1].request, admin32);
    path.sendCommand(commands::nvme::Identify(), core::Payload(), properties);
    EXPECT_EQ(lastCall().request, admin32);

    // The namespace path and clones keep the form that answered.
    std::unique_ptr<core::CommandPath> copy = path.clone();
    EXPECT_EQ(copy->getName(), "nvme");
    EXPECT_FALSE(dynamic_cast<CommandPath&>(*copy).getUse64Ioctls());
}

TEST_F(NvmePathTest, TestFailsWhenNeitherFormAnswers) {
    controller.failRequest(admin64, ENOTTY);
    controller.failRequest(admin32, ENOTTY);
    command_paths::nvme_namespace::CommandPath path(connection);
    EXPECT_EQ(path.getName(), "nvme_namespace");
    // An unsigned argument is taken as seconds, as the clone's timeout of 7 shows.
    path.setTimeout(7u);
    EXPECT_FALSE(path.test(properties));
    EXPECT_FALSE(path.getUse64Ioctls());
    // Cloning through the base pointer must yield the namespace type again, not a plain NVMe path.
    // The clone also takes over the timeout and shares the same connection object instead of
    // opening another.
    std::unique_ptr<core::CommandPath> copy = path.clone();
    EXPECT_NE(dynamic_cast<command_paths::nvme_namespace::CommandPath*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getName(), "nvme_namespace");
    EXPECT_EQ(copy->getTimeoutSeconds(), 7);
    EXPECT_EQ(copy->getConnection(), path.getConnection());
}

TEST_F(NvmePathTest, DriverCommandIsABareIoctlWithItsReturnCode) {
    CommandPath path(connection);
    core::CommandResult record = path.sendCommand(commands::linux_nvme_driver::NVMeReset(), core::Payload(), properties);
    EXPECT_EQ(record.getStatus().getCode(), 0);
    EXPECT_EQ(controller.resets(), 1u);
    auto requests = controller.bareRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The upper half of this request code is zero, meaning no direction and no argument size. That
    // is why it can be issued bare, with 0 in the argument position.
    EXPECT_EQ(requests[0].first, 0x4E44u);
    EXPECT_EQ(requests[0].second, 0u);
    auto* result = dynamic_cast<protocol_results::driver::ProtocolResult*>(record.getProtocolResult().get());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getReturnCode(), 0);
    ASSERT_NE(record.getCommand(), nullptr);
    EXPECT_FALSE(record.getEndTime().is_not_a_date_time());

    // A failing driver request keeps its return code and the system error.
    node->failNextIoctl(EBUSY);
    record = path.sendCommand(commands::linux_nvme_driver::NVMeReset(), core::Payload(), properties);
    EXPECT_EQ(record.getStatus().getCategory(), 1);
    EXPECT_EQ(record.getStatus().getCode(), EBUSY);
    // The record was assigned anew, so the pointer has to be fetched again; the earlier one
    // belonged to the previous result. Unlike a failed NVMe command, a failed driver command still
    // has a protocol result, holding the ioctl's return value of -1.
    result = dynamic_cast<protocol_results::driver::ProtocolResult*>(record.getProtocolResult().get());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getReturnCode(), -1);
}

TEST_F(NvmePathTest, DriverRequestWithAnArgumentIsRefused) {
    CommandPath path(connection);
    commands::linux_nvme_driver::Command command("WithArgument");
    // Direction bits are set and the size field is 8, so this request expects a pointer to 8
    // bytes. The path has no buffer to offer for driver commands and refuses with code 36 before
    // the ioctl.
    command.setIoctlCode(0x80081270u);
    core::CommandResult record = path.sendCommand(command, core::Payload(), properties);
    EXPECT_EQ(record.getStatus().getCode(), 36);
    EXPECT_TRUE(node->calls().empty());
}

TEST_F(NvmePathTest, OtherCommandSetsAreNotSent) {
    CommandPath path(connection);
    core::CommandResult record = path.sendCommand(test::TestQueueableCommand("Inquiry", "SCSI"), core::Payload(), properties);
    EXPECT_EQ(record.getStatus().getCategory(), 0);
    EXPECT_EQ(record.getStatus().getCode(), 24);
    // A command from a foreign set is turned away before the record is filled, so it has no
    // command and no start time.
    EXPECT_FALSE(record.getCommand());
    EXPECT_TRUE(record.getStartTime().is_not_a_date_time());
    EXPECT_TRUE(node->calls().empty());
}

TEST(NvmeReadDeviceProperty32, ReadsUpToFourLittleEndianBytesIgnoringKeyCase) {
    core::PropertyMap map;
    EXPECT_EQ(CommandPath::readDeviceProperty32(map, core::attributes::SectorSize()), 0u);
    core::Property wide("sectorsize", "Sector Size", core::property_types::uint64());
    // Stored little-endian, the value begins 88 77 66 55, and reading the first four bytes gives
    // 0x55667788. The lower-case key must still be found through the SectorSize attribute. Shorter
    // values are widened, while a missing or empty property reads as 0.
    wide.setUint64(0x1122334455667788ULL);
    core::setProperty(map, wide);
    EXPECT_EQ(CommandPath::readDeviceProperty32(map, core::attributes::SectorSize()), 0x55667788u);
    core::setProperty(map, core::Property(core::attributes::MetadataSize(), static_cast<uint16_t>(8)));
    EXPECT_EQ(CommandPath::readDeviceProperty32(map, core::attributes::MetadataSize()), 8u);
    core::setProperty(map, core::Property(core::attributes::SectorDataSize(), nullptr, 0));
    EXPECT_EQ(CommandPath::readDeviceProperty32(map, core::attributes::SectorDataSize()), 0u);
}

// Collects what the completion callbacks of queued requests delivered.
struct Completions {
    // Guards delivered, which several callback threads of the engine may append to while the test
    // thread reads it.
    std::mutex mutex;
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> delivered;

    // The callback is a plain function pointer, so the collecting object travels in the context
    // field. The bytes are copied into a vector of their own before the lock is taken, which keeps
    // the locked section short and leaves nothing pointing into the completion's payload.
    static void callback(core::CompletionInfo* info) {
        auto* self = static_cast<Completions*>(info->context);
        std::vector<uint8_t> bytes(info->data.getData(), info->data.getData() + info->data.getSize());
        std::lock_guard<std::mutex> lock(self->mutex);
        self->delivered.emplace_back(info->statusCode, bytes);
    }
    // Takes the mutex itself and so must not be called while the caller holds it; std::mutex is
    // not recursive.
    size_t count() {
        std::lock_guard<std::mutex> lock(mutex);
        return delivered.size();
    }
};

// Lets held events go when the scope ends, including when a failed ASSERT returns from the test
// early.
struct ReleaseEvents {
    SimNvmeController& controller;
    ~ReleaseEvents() { controller.releaseAsynchronousEvents(); }
};

TEST_F(NvmePathTest, AsynchronousEventRequestsWaitOnTheEngineAndCompleteLater) {
    test::StringLogCapture log;
    // Declared ahead of the path, so it is destroyed after it; the queued requests keep a raw
    // pointer to this object.
    Completions completions;
    controller.setAsynchronousEventResult(0x00A1B2C3u);
    controller.holdAsynchronousEvents();
    ReleaseEvents release{controller};
    CommandPath path(connection);
    // Also selects the 80-byte request form, which the count of sent requests at the end of the
    // test relies on.
    ASSERT_TRUE(path.test(properties));

    commands::nvme::AsynchronousEventRequest request;
    request.getCompletionInfo().context = &completions;
    request.getCompletionInfo().callback = &Completions::callback;
    // The first request creates the engine and the other fifteen reuse it, hence a single creation
    // message. Code 42 reports that the request was queued; its real outcome reaches the callback
    // later. Sixteen requests match the sixteen sender threads, so all can wait in the controller
    // together.
    for (int i = 0; i < 16; ++i) {
        core::CommandResult record = path.sendCommand(request, core::Payload(), properties);
        ASSERT_EQ(record.getStatus().getCode(), 42);
        EXPECT_EQ(record.getStatus().getMessage(), "AER command has been queued successfully.");
        EXPECT_FALSE(record.getProtocolResult());
        EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
    }
    EXPECT_EQ(log.count("Creating async engine for AER"), 1);
    ASSERT_NE(path.getAsyncEngine(), nullptr);
    EXPECT_EQ(path.getAsyncEngine()->getSenderThreadCount(), 16u);
    EXPECT_EQ(path.getAsyncEngine()->getCallbackThreadCount(), 16u);
    // All sixteen sit in the controller at once; none has completed.
    EXPECT_TRUE(test::eventually([&] { return controller.waitingAsynchronousEvents() == 16; }));
    EXPECT_EQ(completions.count(), 0u);

    // A clone gets an engine of its own that has not started.
    std::unique_ptr<core::CommandPath> copy = path.clone();
    ASSERT_NE(copy->getAsyncEngine(), nullptr);
    EXPECT_NE(copy->getAsyncEngine().get(), path.getAsyncEngine().get());
    EXPECT_EQ(copy->getAsyncEngine()->getSenderThreadCount(), 16u);

    controller.releaseAsynchronousEvents();
    ASSERT_TRUE(test::eventually([&] { return completions.count() == 16; }));
    // The list is read directly under the lock from here on, because calling count() would lock
    // the same mutex twice.
    std::lock_guard<std::mutex> lock(completions.mutex);
    for (const auto& each : completions.delivered) {
        EXPECT_EQ(each.first, 0);
        // What the callback receives is the 16-byte completion entry, with the event result in
        // dword 0.
        ASSERT_EQ(each.second.size(), 16u);
        EXPECT_EQ(le32(each.second, 0), 0x00A1B2C3u);
    }
    // Each went out as an ordinary admin request, flag cleared.
    size_t sent = 0;
    for (const SimDevice::Call& call : node->calls()) {
        if (call.structure.size() == 80 && call.structure[0] == 0x0C) {
            ++sent;
        }
    }
    EXPECT_EQ(sent, 16u);
}

TEST_F(NvmePathTest, EngineStoresFailureAndDriveStatusInTheUnit) {
    CommandPath path(connection);
    command_paths::nvme::AsyncEngine engine(16, 16);
    commands::nvme::AsynchronousEventRequest request;
    // With the flag set, the path would queue the request on its own engine. Clearing it makes the
    // path issue the ioctl at once, so the outcome is already in the unit when the engine's
    // sendCommand returns.
    request.getMutableFlags().asynchronous = 0;

    node->failNextIoctl(EIO);
    auto unit = std::make_unique<core::AsyncEngineCommand>(&path, request, core::Payload(), properties);
    engine.sendCommand(0, unit);
    EXPECT_EQ(unit->getStatus().getCategory(), 1);
    EXPECT_EQ(unit->getStatus().getCode(), EIO);
    EXPECT_EQ(unit->getPayload().getSize(), 0u);

    controller.setReturnValue(true, 0x0C, 0x0005);
    unit = std::make_unique<core::AsyncEngineCommand>(&path, request, core::Payload(), properties);
    engine.sendCommand(0, unit);
    EXPECT_EQ(unit->getStatus().getCode(), 25);
    ASSERT_EQ(unit->getPayload().getSize(), 16u);
    // A drive error, unlike a failed ioctl, still yields a completion entry. Status 5 shifted by
    // 17 gives 0x000A0000 in dword 3.
    EXPECT_EQ(le32(unit->getPayload(), 12), 0x0005u << 17);

    std::unique_ptr<core::AsyncEngine> copy = engine.clone();
    EXPECT_NE(dynamic_cast<command_paths::nvme::AsyncEngine*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getCallbackThreadCount(), 16u);
}

}  // namespace command_path_nvme_test
