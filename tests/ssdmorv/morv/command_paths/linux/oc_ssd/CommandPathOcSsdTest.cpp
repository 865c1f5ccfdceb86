/*
 * Checks the Open-Channel SSD command path against a simulated device. The Fixture attaches the
 * device to a node, opens a connection to it and sends commands through the path; OcCommand lets a
 * test pick direction, queue, size and address count. Tests then compare the request the device
 * recorded with the CommandResult returned. Covered are sizes, timeouts, address lists, metadata,
 * drive and system errors, and the refusals that must happen before the driver is called.
 */
#include "morv/command_paths/linux/oc_ssd/command_path_oc_ssd/CommandPath_OC_SSD.h"

#include "morv/commands/nvme/Identify.h"
#include "morv/commands/oc_ssd/Command.h"
#include "morv/commands/oc_ssd/Geometry.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Memory.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"
#include "sim/Rig.h"
#include "sim/SimOpenChannelDevice.h"
#include "support/core/AttributeBytes.h"
#include "support/core/SectorSizeProperties.h"
#include "support/core/StringLogCapture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace command_path_oc_ssd_test {

using morv::test::bytesOf;
using morv::test::sectorSize;

using morv::core::CommandResult;
using morv::core::Payload;
using morv::core::PropertyMap;
using morv::core::Status;
using morv::sim::Rig;
using morv::sim::SimOpenChannelDevice;
namespace oc = morv::command_paths::oc_ssd;
namespace nvme = morv::commands::nvme;
namespace status = morv::core::status;

const char* const node = "/dev/nvme0n1";

// An Open-Channel command whose direction, queue, size and address count a
// test chooses.
class OcCommand : public morv::commands::oc_ssd::Command {
public:
    // At most one direction flag is set, because the string is compared with four different words.
    // A misspelt direction sets none of them and raises no error.
    OcCommand(uint8_t opcode, const std::string& direction, bool admin) : morv::commands::oc_ssd::Command("Test") {
        nvme::writeOpcode(getMutableNvmeCmd(), opcode);
        getMutableFlags().dataIn = direction == "in";
        getMutableFlags().dataOut = direction == "out";
        getMutableFlags().dataBi = direction == "bi";
        getMutableFlags().dataNone = direction == "none";
        getMutableFlags().admin = admin;
    }
    void blocks(uint32_t count) { setTransferBlocks(count); }
    // Writes bits 15 to 0 of dword 12. The count is zero-based, as in the address list cases
    // below: 3 stands for four addresses.
    void nppas(uint16_t count) { nvme::replaceBits(getMutableNvmeCmd(), 12, 15, 0, count); }
};

// The path is built from the connection, so connection has to stay declared before it. Opening
// waits for the constructor body, because the node must exist and have its device attached by
// then.
struct Fixture {
    Rig rig;
    std::shared_ptr<SimOpenChannelDevice> device = std::make_shared<SimOpenChannelDevice>();
    std::shared_ptr<morv::connections::path::Connection> connection;
    oc::CommandPath path;

    Fixture() : connection(std::make_shared<morv::connections::path::Connection>(node)), path(connection) {
        rig.tree().node(node);
        rig.platform().attach(node, device);
        EXPECT_EQ(connection->open(), status::completedSuccessfully());
    }

    CommandResult send(const morv::core::Command& command, const Payload& input = Payload(),
                       PropertyMap properties = PropertyMap()) {
        return path.sendCommand(command, input, properties);
    }
};

// Takes the simulator's own byte function, so the expected data follows the same rule by which the
// device fills its buffers.
std::vector<uint8_t> pattern(size_t size, uint8_t (*byte)(size_t)) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = byte(i);
    }
    return bytes;
}

// The probe is a real Geometry command on the admin queue. The device must see one 80-byte
// structure with a 4096-byte buffer, no metadata and the default timeout of 5000 ms, and the same
// three values have to appear in the log.
TEST(CommandPathOcSsd, TestSendsGeometryThroughTheAdminRequest) {
    Fixture f;
    morv::test::StringLogCapture log;
    PropertyMap none;
    EXPECT_TRUE(f.path.test(none));
    auto calls = f.device->vioCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].request, 0xC0504C41UL);
    EXPECT_EQ(calls[0].opcode, 0xE2);
    EXPECT_EQ(calls[0].dataLength, 4096u);
    EXPECT_EQ(calls[0].metadataLength, 0u);
    EXPECT_EQ(calls[0].timeoutMs, 5000u);
    EXPECT_EQ(f.device->calls().at(0).structure.size(), 80u);
    EXPECT_EQ(log.count("pVio->data_len:     4096"), 1);
    EXPECT_EQ(log.count("pVio->metadata_len: 0"), 1);
    EXPECT_EQ(log.count("pVio->timeout_ms:   5000"), 1);
    EXPECT_EQ(log.count("Test result: True"), 1);
}

TEST(CommandPathOcSsd, GeometryDataBecomesTheOutput) {
    Fixture f;
    CommandResult record = f.send(morv::commands::oc_ssd::Geometry());
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    EXPECT_EQ(bytesOf(record.getOutputPayload()), pattern(4096, SimOpenChannelDevice::dataByte));
    EXPECT_FALSE(record.getStartTime().is_not_a_date_time());
    EXPECT_FALSE(record.getEndTime().is_not_a_date_time());
}

TEST(CommandPathOcSsd, TestIsFalseWhereTheDriverRejectsTheRequest) {
    // Both errors have to count as a plain "no" from test(), whether the driver does not know the
    // request or rejects its arguments.
    for (int error : {ENOTTY, EINVAL}) {
        Fixture f;
        f.device->rejectAll(error);
        morv::test::StringLogCapture log;
        PropertyMap none;
        EXPECT_FALSE(f.path.test(none));
        EXPECT_EQ(log.count("Test result: False"), 1);
    }
}

TEST(CommandPathOcSsd, DataSizeFromBlocksOrBytes) {
    struct Case {
        uint32_t blocks;
        std::optional<uint32_t> sectorSize;
        uint32_t dataLength;
    };
    // A missing sector size and one of 0 both fall back to 512 bytes: 8 * 512 = 4096. With
    // 4096-byte sectors the same 8 blocks make 32768. Without the fallback for 0, the transfer
    // length would become 0.
    const Case cases[] = {{8, std::nullopt, 4096}, {8, 0u, 4096}, {8, 4096u, 32768}};
    for (const Case& c : cases) {
        Fixture f;
        OcCommand command(0x92, "in", false);
        command.blocks(c.blocks);
        CommandResult record = f.send(command, Payload(), sectorSize(c.sectorSize));
        EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
        ASSERT_EQ(f.device->vioCalls().size(), 1u);
        EXPECT_EQ(f.device->vioCalls()[0].dataLength, c.dataLength);
        // The command was built with admin false, so this request code differs from the one in the
        // Geometry test, which goes to the admin queue.
        EXPECT_EQ(f.device->vioCalls()[0].request, 0xC0504C43UL);
        EXPECT_EQ(bytesOf(record.getOutputPayload()), pattern(c.dataLength, SimOpenChannelDevice::dataByte));
    }
}

TEST(CommandPathOcSsd, TimeOutInMilliseconds) {
    Fixture f;
    // 1200000000 ns is 1.2 s; it is rounded up to whole seconds and sent as 2000 ms.
    f.path.setTimeout(static_cast<int64_t>(1200000000));
    f.send(OcCommand(0xE2, "in", true));
    EXPECT_EQ(f.device->vioCalls().at(0).timeoutMs, 2000u);
}

// The list must hold at least nppas + 1 addresses: 3 with four entries is sent, 3 with two is
// refused before the ioctl, since the device would read past the list. The exception is a count of
// 0 with an empty list, which goes out as address 0.
TEST(CommandPathOcSsd, AddressListRule) {
    struct Case {
        const char* name;
        uint16_t nppas;
        std::vector<uint64_t> addresses;
        bool sent;
        std::vector<uint64_t> seen;
    };
    const Case cases[] = {
        {"3 with four", 3, {0x11, 0x22, 0x33, 0x44}, true, {0x11, 0x22, 0x33, 0x44}},
        {"0 with one", 0, {0xABCDEF0123ULL}, true, {0xABCDEF0123ULL}},
        {"0 with none", 0, {}, true, {0}},
        {"3 with two", 3, {0x11, 0x22}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        OcCommand command(0x92, "in", false);
        command.blocks(1);
        command.setLbaList(c.addresses);
        // Set after the list, so that the count under test is the one that ends up in the entry.
        command.nppas(c.nppas);
        CommandResult record = f.send(command);
        auto calls = f.device->vioCalls();
        if (!c.sent) {
            EXPECT_EQ(record.getStatus(), status::invalidArguments());
            EXPECT_TRUE(f.device->calls().empty());
            continue;
        }
        EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].nppas, c.nppas);
        EXPECT_EQ(calls[0].addresses, c.seen);
        // For a single address the field holds the address itself instead of a pointer to a list.
        // The value 0xABCDEF0123 needs 40 bits, so cutting it to 32 would be noticed.
        if (c.nppas == 0) {
            EXPECT_EQ(calls[0].ppaList, c.seen.front());
        }
    }
}

TEST(CommandPathOcSsd, CompletionEntryAndStatusFromTheIoctl) {
    struct Case {
        int returned;
        uint32_t result;
        uint32_t dword3;
        int code;
    };
    // The returned status is shifted by 17 into dword 3: 0x4281 << 17 = 0x85020000 and 0x0002 <<
    // 17 = 0x00040000. The 32-bit result goes to dword 0 and has no influence on success, as the
    // first case shows with a nonzero result and code 0.
    const Case cases[] = {
        {0, 0x12345678, 0, 0},
        // Do Not Retry (bit 14 of the returned status) is kept in the entry.
        {0x4281, 0, 0x85020000, 25},
        {0x0002, 7, 0x00040000, 25},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.device->answerNext({c.returned, c.result});
        CommandResult record = f.send(morv::commands::oc_ssd::Geometry());
        EXPECT_EQ(record.getStatus(), Status(0, c.code, ""));
        auto* result = dynamic_cast<morv::protocol_results::nvme::ProtocolResult*>(record.getProtocolResult().get());
        ASSERT_NE(result, nullptr);
        const Payload& entry = result->getCompletionQueueEntry();
        ASSERT_EQ(entry.getSize(), 16u);
        EXPECT_EQ(morv::core::readLittleEndian32(entry.getData(), 0), c.result);
        EXPECT_EQ(morv::core::readLittleEndian32(entry.getData(), 4), 0u);
        EXPECT_EQ(morv::core::readLittleEndian32(entry.getData(), 8), 0u);
        EXPECT_EQ(morv::core::readLittleEndian32(entry.getData(), 12), c.dword3);
        // The data is kept in the error cases too, because the ioctl itself completed.
        EXPECT_EQ(bytesOf(record.getOutputPayload()), pattern(4096, SimOpenChannelDevice::dataByte));
    }
}

TEST(CommandPathOcSsd, FailingIoctlIsASystemError) {
    Fixture f;
    f.device->failNextIoctl(EIO);
    CommandResult record = f.send(OcCommand(0xE2, "in", true));
    EXPECT_EQ(record.getStatus(), Status(1, EIO, ""));
    EXPECT_FALSE(record.getProtocolResult());
    EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
    // The end time is recorded here even though the ioctl failed, while protocol result and output
    // stay empty.
    EXPECT_FALSE(record.getEndTime().is_not_a_date_time());
}

TEST(CommandPathOcSsd, DataOutSendsTheInputAndDataBiAlsoReturns) {
    std::vector<uint8_t> input(300);
    for (size_t i = 0; i < input.size(); ++i) {
        input[i] = static_cast<uint8_t>(i + 9);
    }
    std::vector<uint8_t> sent = input;
    // One block is 512 bytes and the input has 300, so the device must receive the input followed
    // by 212 zeros.
    sent.resize(512, 0);
    {
        Fixture f;
        OcCommand command(0x91, "out", false);
        command.blocks(1);
        CommandResult record = f.send(command, Payload(input.data(), 300));
        EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
        EXPECT_EQ(f.device->vioCalls().at(0).dataOut, sent);
        EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
    }
    {
        Fixture f;
        OcCommand command(0x93, "bi", false);
        command.blocks(1);
        CommandResult record = f.send(command, Payload(input.data(), 300));
        EXPECT_EQ(f.device->vioCalls().at(0).dataOut, sent);
        // With "bi" the same buffer carries data both ways: the device first gets the padded input
        // and then its answer becomes the output. The "out" case above returns an empty payload
        // instead.
        EXPECT_EQ(bytesOf(record.getOutputPayload()), pattern(512, SimOpenChannelDevice::dataByte));
    }
}

TEST(CommandPathOcSsd, MetadataLandsInTheCommandsOwnPayload) {
    Fixture f;
    OcCommand command(0x92, "in", false);
    command.blocks(1);
    Payload metadata(64);
    // The command shares the buffer of this payload instead of copying it. That is why the bytes
    // the device writes show up both in the local variable and through getMetadata(), although
    // send() takes the command as const.
    command.setMetadata(metadata);
    morv::test::StringLogCapture log;
    CommandResult record = f.send(command);
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    EXPECT_EQ(bytesOf(metadata), pattern(64, SimOpenChannelDevice::metadataByte));
    EXPECT_EQ(bytesOf(command.getMetadata()), pattern(64, SimOpenChannelDevice::metadataByte));
    EXPECT_EQ(f.device->vioCalls().at(0).metadataLength, 64u);
    EXPECT_EQ(log.count("pVio->metadata_len: 64"), 1);
}

TEST(CommandPathOcSsd, OversizedRequestsAreRefusedBeforeTheIoctl) {
    {
        Fixture f;
        OcCommand command(0x92, "in", false);
        // 0x100000 blocks of 4096 bytes are 2^32 bytes, one more than a 32-bit length can hold.
        // Truncated, the length would be 0, so the product has to be checked at full width.
        command.blocks(0x100000);
        EXPECT_EQ(f.send(command, Payload(), sectorSize(4096u)).getStatus(), status::invalidArguments());
        EXPECT_TRUE(f.device->calls().empty());
    }
    {
        Fixture f;
        OcCommand command(0x91, "out", false);
        command.blocks(1);
        // One byte more than the single 512-byte block. This path refuses surplus input instead of
        // sending the part that fits.
        std::vector<uint8_t> input(513, 1);
        EXPECT_EQ(f.send(command, Payload(input.data(), 513)).getStatus(), status::invalidArguments());
        EXPECT_TRUE(f.device->calls().empty());
    }
}

TEST(CommandPathOcSsd, CommandsOfAnotherSetAreRefused) {
    Fixture f;
    nvme::Identify identify;
    CommandResult record = f.send(identify);
    EXPECT_EQ(record.getStatus(), status::unsupportedCommand());
    EXPECT_EQ(record.getStatus().getMessage(),
              "Unsupported command. Only Open-Channel SSD commands are supported by this CommandPath.");
    // The refused command stays attached to the record, so a caller can tell which one was
    // rejected, but no start time is set because nothing was sent.
    ASSERT_TRUE(record.getCommand());
    EXPECT_TRUE(record.getStartTime().is_not_a_date_time());
    EXPECT_TRUE(f.device->calls().empty());
}

TEST(CommandPathOcSsd, ClosedConnectionIsNeverHandedToTheDriver) {
    Fixture f;
    // Closing after a successful open shows that the path looks at the connection on each send,
    // not just when it is constructed.
    f.connection->close();
    EXPECT_EQ(f.send(OcCommand(0xE2, "in", true)).getStatus(), Status(1, EBADF, ""));
    EXPECT_TRUE(f.device->calls().empty());
}

}  // namespace command_path_oc_ssd_test
