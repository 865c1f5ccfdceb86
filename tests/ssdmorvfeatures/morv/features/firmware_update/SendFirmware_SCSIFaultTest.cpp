// Every WRITE BUFFER of a SCSI update, failed in turn with every failure a SAS
// disk behind a SCSI generic node can give: the update stops at the failed
// chunk and reports the update failed; answers that report no failure let
// it go on.
#include "morv/features/firmware_update/SendFirmware_SCSI.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "morv/command_paths/linux/scsi/command_path_scsi_sg/CommandPath_SCSI_SG.h"
#include "morv/commands/scsi/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/Device.h"
#include "morv/core/Payload.h"
#include "morv/features/FeatureStatus.h"
#include "sim/Rig.h"

namespace send_firmware_scsi_fault_test {

using namespace morv;
using features::firmware_update::SendFirmware_SCSI;
using sim::SimScsiDisk;
using sim::SimSgDevice;
using Sg = SimSgDevice::Injection;

// Compared with the first CDB byte when a failure is injected, so the injection counts just the
// commands that carry image data.
constexpr uint8_t opWriteBuffer = 0x3B;
// Two whole chunks of 4096 bytes and a short third one.
constexpr size_t imageSize = 2 * 4096 + 1000;
// Must follow imageSize: 9192 bytes in pieces of 4096 make 4096 + 4096 + 1000, so three. Both the
// rows and the expected number of writes of an update that goes on rest on it.
constexpr unsigned chunks = 3;

// Builds sense bytes with ASCQ 0. The fixed layout comes from the simulator and gets its response
// code replaced; for 0x72 and 0x73 that layout is thrown away, so sense(0x72, 0x05, 0x26) gives 72
// 05 26 followed by five zero bytes.
std::vector<uint8_t> sense(uint8_t responseCode, uint8_t senseKey, uint8_t asc) {
    std::vector<uint8_t> bytes = SimSgDevice::fixedSense(senseKey, asc, 0);
    bytes[0] = responseCode;
    if (responseCode == 0x72 || responseCode == 0x73) {
        // Descriptor format: key, ASC, ASCQ in bytes 1-3, no descriptors.
        bytes.assign(8, 0);
        // The assign above wiped the response code too, so it has to be set again.
        bytes[0] = responseCode;
        bytes[1] = senseKey;
        bytes[2] = asc;
    }
    return bytes;
}

// An empty vector stands for CHECK CONDITION with no sense data at all, which the sender must
// treat as a failure.
Sg checkCondition(const std::vector<uint8_t>& bytes) {
    return Sg().withStatus(SimSgDevice::statusCheckCondition).withSense(bytes);
}

// The name becomes part of a test name, so it has to be unique in the table and made of letters,
// digits and underscores.
struct Failure {
    const char* name;
    Sg injection;
    bool fails;
};

// Near pairs mark the borders. Sense key 1 passes as current sense (0x70, 0x72) but fails as
// deferred sense (0x71, 0x73), and key 0 passes with ASC 0 but fails with ASC 0x06.
const Failure failures[] = {
    {"NotReady", checkCondition(sense(0x70, 0x02, 0x04)), true},
    {"MediumError", checkCondition(sense(0x70, 0x03, 0x0C)), true},
    {"HardwareError", checkCondition(sense(0x70, 0x04, 0x44)), true},
    {"IllegalRequest", checkCondition(sense(0x70, 0x05, 0x26)), true},
    {"UnitAttention", checkCondition(sense(0x70, 0x06, 0x29)), true},
    {"AbortedCommandAsc00", checkCondition(sense(0x70, 0x0B, 0x00)), true},
    {"AbortedCommandAsc47", checkCondition(sense(0x70, 0x0B, 0x47)), true},
    {"DescriptorIllegalRequest", checkCondition(sense(0x72, 0x05, 0x26)), true},
    {"NoSenseWithProblem", checkCondition(sense(0x70, 0x00, 0x06)), true},
    {"DeferredFixed", checkCondition(sense(0x71, 0x01, 0x00)), true},
    {"DeferredDescriptor", checkCondition(sense(0x73, 0x01, 0x00)), true},
    {"EmptySense", checkCondition({}), true},
    {"ResponseCode00", checkCondition(std::vector<uint8_t>(18, 0)), true},
    {"ResponseCode7F", checkCondition(sense(0x7F, 0x01, 0x00)), true},
    {"ShortSenseMediumError", checkCondition({0x70, 0x00, 0x03}), true},
    {"Busy", Sg().withStatus(SimSgDevice::statusBusy), true},
    {"ReservationConflict", Sg().withStatus(0x18), true},
    {"TaskSetFull", Sg().withStatus(0x28), true},
    {"HostNoConnect", Sg().withHostStatus(0x01), true},
    {"HostTimeOut", Sg().withHostStatus(0x03), true},
    {"HostReset", Sg().withHostStatus(0x08), true},
    {"HostError", Sg().withHostStatus(0x07), true},
    {"DriverTimeOut", Sg().withDriverStatus(0x06), true},
    {"DriverError", Sg().withDriverStatus(0x04), true},
    {"IoctlFails", Sg().withIoctlError(EIO), true},
    {"IoctlTimesOut", Sg().withIoctlError(ETIMEDOUT), true},
    // Answers that report no failure.
    {"RecoveredError", checkCondition(sense(0x70, 0x01, 0x17)), false},
    {"DescriptorRecoveredError", checkCondition(sense(0x72, 0x01, 0x17)), false},
    {"NoSense", checkCondition(sense(0x70, 0x00, 0x00)), false},
};

struct Row {
    unsigned chunk;  // 1 for the first
    Failure failure;
};

// Crosses each chunk with each answer: 3 chunks times 29 answers give 87 tests.
std::vector<Row> rows() {
    std::vector<Row> all;
    for (unsigned chunk = 1; chunk <= chunks; ++chunk) {
        for (const Failure& failure : failures) {
            all.push_back(Row{chunk, failure});
        }
    }
    return all;
}

class ScsiUpdateFault : public ::testing::TestWithParam<Row> {
protected:
    // The disk is added as number 1 and opened as /dev/sg1; the two numbers go together. EXPECT is
    // used because the ASSERT macros return from the function, which a constructor does not allow.
    ScsiUpdateFault() : disk(rig.addScsiDisk(1)) {
        auto connection = std::make_shared<connections::path::Connection>("/dev/sg1");
        EXPECT_EQ(connection->open(), core::status::completedSuccessfully());
        auto path = std::make_shared<command_paths::scsi::sg::CommandPath>(connection);
        device->addCommandPath(path);
        device->setCommandSet(commands::scsi::commandSetName, path->getName());
    }

    // Declared before disk, since disk is bound to what rig.addScsiDisk returns and members are
    // initialised in this order.
    sim::Rig rig;
    SimScsiDisk& disk;
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
};

TEST_P(ScsiUpdateFault, StopsAtTheFailedChunk) {
    const Row& row = GetParam();
    // The count runs over matching requests from 1, so chunk 2 lets the first WRITE BUFFER succeed
    // and gives the injected answer to the second.
    disk.injectWhen([](const SimSgDevice::Request& request) { return request.cdb.at(0) == opWriteBuffer; },
                    row.chunk, row.failure.injection);
    const std::vector<uint8_t> image(imageSize, 0xC3);
    SendFirmware_SCSI sender(device, {});
    sender.setFirmwareBinary(core::Payload(image.data(), static_cast<uint32_t>(image.size())));

    const core::Status result = sender.sendFirmware();

    const core::Status expected = row.failure.fails ? features::status::firmwareUpdateFailed()
                                                    : core::status::completedSuccessfully();
    EXPECT_EQ(result, expected) << result.toString();
    // Compared separately because equal statuses can carry different messages.
    EXPECT_EQ(result.getMessage(), expected.getMessage());
    // The failed write is recorded as well: a failure at chunk 2 leaves two writes, while a
    // harmless answer there leaves all three.
    EXPECT_EQ(disk.writeBuffers().size(), row.failure.fails ? row.chunk : chunks);
    // No other command may reach the disk, neither before the chunks nor after a failure.
    EXPECT_EQ(disk.requests().size(), disk.writeBuffers().size());
}

INSTANTIATE_TEST_SUITE_P(EachChunkEachFailure, ScsiUpdateFault, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // Gives names such as Chunk2_MediumError, which tell the failing
                             // chunk and answer without looking up a row index.
                             return "Chunk" + std::to_string(info.param.chunk) + "_" + info.param.failure.name;
                         });

}  // namespace send_firmware_scsi_fault_test
