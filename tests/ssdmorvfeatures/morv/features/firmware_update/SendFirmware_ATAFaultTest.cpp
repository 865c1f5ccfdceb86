// Every command of an ATA update, failed in turn with every failure a SATA
// drive behind a SAT layer can give: the update stops at the failed command
// (unless the flow has a fallback for it), SMART ends switched on again, and
// the sender reports the command's own failure.
#include "morv/features/firmware_update/SendFirmware_ATA.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/features/AtaCommandSequence.h"
#include "morv/command_paths/linux/ata/command_path_ata_scsi_sg/CommandPath_ATA_SCSI_SG.h"
#include "morv/commands/ata/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Globals.h"
#include "morv/core/Payload.h"
#include "morv/core/Property.h"
#include "sim/Rig.h"
#include "support/features/FeatureRecorder.h"

namespace send_firmware_ata_fault_test {

using namespace morv;
using features::firmware_update::SendFirmware_ATA;
using sim::SimSatDrive;
using sim::SimSgDevice;
using Layout = SimSatDrive::SenseLayout;

constexpr uint8_t ataSmart = 0xB0;
constexpr uint8_t smartEnable = 0xD8;
constexpr uint8_t smartDisable = 0xD9;
constexpr uint8_t downloadMicrocode = 0x92;
constexpr uint8_t standbyImmediate = 0xE0;
// Three chunks: the drive's controller is in IDE mode, which takes one block
// per command.
constexpr size_t imageSize = 3 * 512;

// One command of the update: the ATA command (and SMART subcommand), and
// which of its kind it is.
struct Step {
    const char* name;
    uint8_t command;
    uint8_t feature;  // SMART only
    unsigned occurrence;
    // What the drive sees when this command fails, and whether the update
    // still succeeds (the flow falls back, or ignores the failure).
    const char* sequenceWhenFailed;
    bool survives;
};

const Step steps[] = {
    // A drive that refuses SMART DISABLE is put in standby instead.
    {"SmartDisable", ataSmart, smartDisable, 1, "D9 E0 92*3 E0 D8", true},
    {"Chunk1", downloadMicrocode, 0, 1, "D9 92 D8", false},
    {"Chunk2", downloadMicrocode, 0, 2, "D9 92*2 D8", false},
    {"Chunk3", downloadMicrocode, 0, 3, "D9 92*3 D8", false},
    // The closing standby's outcome is not looked at.
    {"Standby", standbyImmediate, 0, 1, "D9 92*3 E0 D8", true},
    {"SmartEnable", ataSmart, smartEnable, 1, "D9 92*3 E0 D8", false},
};

std::vector<uint8_t> descriptorSense(uint8_t responseCode, uint8_t senseKey, uint8_t ataStatus) {
    std::vector<uint8_t> sense(22, 0);
    sense[0] = responseCode;
    sense[1] = senseKey;
    sense[7] = 14;
    sense[8] = 0x09;
    sense[9] = 0x0C;
    sense[20] = 0x40;
    sense[21] = ataStatus;
    return sense;
}

// Fixed format in the layout of older kernels: the registers from byte 8.
std::vector<uint8_t> oldFixedSense(uint8_t responseCode, uint8_t senseKey, uint8_t ataStatus) {
    std::vector<uint8_t> sense(20, 0);
    sense[0] = responseCode;
    sense[2] = senseKey;
    sense[7] = 12;
    sense[9] = ataStatus;
    sense[10] = 0x40;
    return sense;
}

// What goes wrong with the command, at the drive or at the SAT layer and
// kernel, and the status the command path gives for it (success for answers
// that report no failure).
struct Failure {
    const char* name;
    std::optional<SimSatDrive::AtaInjection> ata;
    std::optional<SimSgDevice::Injection> transfer;
    Layout layout;
    core::Status status;
};

SimSgDevice::Injection checkCondition(const std::vector<uint8_t>& sense) {
    return SimSgDevice::Injection().withStatus(SimSgDevice::statusCheckCondition).withSense(sense);
}

std::vector<Failure> failures() {
    using Sg = SimSgDevice::Injection;
    const core::Status ataProblem = core::status::ataCommandReportedProblem();
    const core::Status scsiProblem = core::status::scsiCommandReportedProblem();
    const core::Status ok = core::status::completedSuccessfully();
    std::vector<uint8_t> shortDescriptor = descriptorSense(0x72, 0x01, 0x50);
    shortDescriptor.resize(12);
    return {
        {"AbortDescriptorSense", SimSatDrive::AtaInjection(0x51, 0x04), std::nullopt, Layout::descriptor, ataProblem},
        {"AbortOldFixedSense", SimSatDrive::AtaInjection(0x51, 0x04), std::nullopt, Layout::fixedOld, ataProblem},
        {"AbortSatFixedSense", SimSatDrive::AtaInjection(0x51, 0x04), std::nullopt, Layout::fixedSat, ataProblem},
        {"DeviceBusy", SimSatDrive::AtaInjection(0xD0, 0x00), std::nullopt, Layout::descriptor, ataProblem},
        // A good task file under a sense key that reports an error.
        {"MediumErrorSenseKey", SimSatDrive::AtaInjection(0x50, 0x00, uint8_t(0x03)), std::nullopt,
         Layout::descriptor, scsiProblem},
        {"AbortedCommandSenseKey", SimSatDrive::AtaInjection(0x50, 0x00, uint8_t(0x0B)), std::nullopt,
         Layout::fixedSat, scsiProblem},
        {"DeferredFixedSense", std::nullopt, checkCondition(oldFixedSense(0x71, 0x01, 0x50)), Layout::descriptor,
         scsiProblem},
        {"DeferredDescriptorSense", std::nullopt, checkCondition(descriptorSense(0x73, 0x01, 0x50)),
         Layout::descriptor, scsiProblem},
        {"EmptySense", std::nullopt, checkCondition({}), Layout::descriptor, core::status::noSenseData()},
        {"ZeroSenseBytes", std::nullopt, checkCondition(std::vector<uint8_t>(22, 0)), Layout::descriptor,
         core::status::noSenseData()},
        {"ShortDescriptorSense", std::nullopt, checkCondition(shortDescriptor), Layout::descriptor,
         core::status::notEnoughSenseDataForReturnDescriptor()},
        {"ScsiBusy", std::nullopt, Sg().withStatus(0x08).withSense({}), Layout::descriptor,
         core::Status(9, 4, "Driver reported an error in the masked status.")},
        {"HostError", std::nullopt, Sg().withHostStatus(0x07), Layout::descriptor, core::systemError(EIO)},
        {"HostTimeOut", std::nullopt, Sg().withHostStatus(0x03), Layout::descriptor, core::systemError(ETIMEDOUT)},
        {"DriverTimeOut", std::nullopt, Sg().withDriverStatus(0x06), Layout::descriptor,
         core::systemError(ETIMEDOUT)},
        {"DriverError", std::nullopt, Sg().withDriverStatus(0x04), Layout::descriptor, core::systemError(EIO)},
        {"IoctlFails", std::nullopt, Sg().withIoctlError(EIO), Layout::descriptor, core::systemError(EIO)},
        // Answers that report no failure.
        {"NoSenseKey", SimSatDrive::AtaInjection(0x50, 0x00, uint8_t(0x00)), std::nullopt, Layout::descriptor, ok},
        {"GoodStatusOldFixedSense", SimSatDrive::AtaInjection(0x50, 0x00), std::nullopt, Layout::fixedOld, ok},
    };
}

struct Row {
    Step step;
    Failure failure;
};

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const Step& step : steps) {
        for (const Failure& failure : failures()) {
            all.push_back(Row{step, failure});
        }
    }
    return all;
}

class AtaUpdateFault : public ::testing::TestWithParam<Row> {
protected:
    AtaUpdateFault() : drive(rig.addSataDrive(0)) {
        auto connection = std::make_shared<connections::path::Connection>("/dev/sg0");
        EXPECT_EQ(connection->open(), core::status::completedSuccessfully());
        auto path = std::make_shared<command_paths::ata::scsi_sg::CommandPath>(connection);
        device->addCommandPath(path);
        device->setCommandSet(commands::ata::commandSetName, path->getName());
        for (const core::Property& flag : {core::attributes::Vaxel(), core::attributes::DownloadMicrocodePossible(),
                                           core::attributes::SMARTEnabled(), core::attributes::ControllerIDEMode()}) {
            device->setProperty(core::Property(flag, true));
        }
        device->setTimeout(30);
    }

    sim::Rig rig;
    SimSatDrive& drive;
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
    test::FeatureRecorder recorder;
};

TEST_P(AtaUpdateFault, StopsAtTheFailedCommandWithSmartOn) {
    const Step& step = GetParam().step;
    const Failure& failure = GetParam().failure;
    drive.setSenseLayout(failure.layout);
    if (failure.ata) {
        drive.injectAtaResultWhen(
            [step](const SimSatDrive::AtaCall& call) {
                return call.command == step.command && (step.command != ataSmart || call.feature == step.feature);
            },
            step.occurrence, *failure.ata);
    }
    if (failure.transfer) {
        drive.injectWhen([step](const SimSgDevice::Request& request) {
            return test::passThroughCarries(request.cdb, step.command, step.feature);
        }, step.occurrence, *failure.transfer);
    }
    const std::vector<uint8_t> image(imageSize, 0x5A);
    SendFirmware_ATA sender(device, {});
    sender.setCallbacks(recorder.callbacks());
    sender.setFirmwareBinary(core::Payload(image.data(), static_cast<uint32_t>(image.size())));

    const core::Status result = sender.sendFirmware();

    const bool failed = failure.status != core::status::completedSuccessfully();
    const core::Status expected = failed && !step.survives ? failure.status : core::status::completedSuccessfully();
    EXPECT_EQ(result, expected) << result.toString();
    EXPECT_EQ(result.getMessage(), expected.getMessage());
    EXPECT_EQ(test::ataCommandSequence(drive.ataCalls()), failed ? step.sequenceWhenFailed : "D9 92*3 E0 D8");
    ASSERT_EQ(recorder.statuses.size(), 1u);
    EXPECT_EQ(recorder.statuses[0], result);
    EXPECT_EQ(device->getTimeout(), 30);
}

INSTANTIATE_TEST_SUITE_P(EachCommandEachFailure, AtaUpdateFault, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.step.name) + "_" + info.param.failure.name;
                         });

}  // namespace send_firmware_ata_fault_test
