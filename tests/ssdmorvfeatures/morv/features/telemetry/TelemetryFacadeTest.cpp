/*
 * Checks how the telemetry facade picks a reader from the device's command sets, decides what to
 * read and passes results on. The reader is chosen during construction, so device properties and
 * the log capture have to be in place before the facade is created. Vaxel gates the whole feature,
 * while SMI enables the RDT read and TelemetryLogSupported the log read. A scripted path records
 * what is sent for the selection and refusal cases. A simulated SATA drive behind the SCSI generic
 * path serves the cases that need real log bytes.
 */
#include "morv/features/telemetry/Telemetry.h"

#include <gtest/gtest.h>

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
#include "morv/features/FeatureStatus.h"
#include "sim/Rig.h"
#include "support/core/StringLogCapture.h"

namespace morv {
namespace features {
namespace telemetry {
namespace {

using product_identifiers::setBoolProperty;
using Messages = std::vector<std::string>;

// Shows the facade's own payloads.
class TelemetryProbe : public Telemetry {
public:
    using Telemetry::Telemetry;
    // The copy held by the facade itself, which can differ from what getTelemetryPayloads returns:
    // for the log it holds just the header block.
    core::Payload ownLog() const { return telemetryPayload; }
    core::Payload ownRecord() const { return rdtTelemetryPayload; }
};

// Maps a payload without data to an empty vector, so an absent payload can be compared like any
// other.
std::vector<uint8_t> bytes(const core::Payload& payload) {
    return payload.getData() == nullptr ? std::vector<uint8_t>()
                                        : std::vector<uint8_t>(payload.getData(), payload.getData() + payload.getSize());
}

// Looks for the trace record a method logs on entry. File names are compared whole, so
// "Telemetry.cpp" does not match "ATATelemetry.cpp".
bool wasEntered(const test::StringLogCapture& capture, const std::string& file, const std::string& function) {
    for (const auto& record : capture.records()) {
        if (record.file == file && record.function == function && record.message == "Entering") {
            return true;
        }
    }
    return false;
}

// A drive whose every command is answered on a scripted path.
struct ScriptedDrive {
    explicit ScriptedDrive(const std::vector<std::string>& commandSets)
        : state(test::ScriptedPath::attach(*device, commandSets)) {}

    // Must stay declared before state: members are initialised in declaration order, and attaching
    // the scripted path dereferences the device.
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
    std::shared_ptr<test::ScriptedPath::State> state;
};

// Two refusals are told apart: a drive without a true Vaxel is unsupported, while a Vaxel drive
// with neither ATA nor NVMe has no usable command set. In both cases nothing is sent and the
// caller's map is left as it was.
TEST(TelemetryFacadeTest, OnlyTheMakersDrivesWithAReaderCanRun) {
    struct Case {
        const char* name;
        std::vector<std::string> commandSets;
        std::vector<uint8_t> vaxel;  // the stored value; empty: absent
        core::Status expected;
    };
    const Case cases[] = {
        {"Vaxel absent", {"ATA"}, {}, status::driveDoesNotSupportFeature()},
        {"Vaxel stored as 2", {"ATA"}, {2}, status::driveDoesNotSupportFeature()},
        {"Vaxel false", {"NVME"}, {0}, status::driveDoesNotSupportFeature()},
        {"SCSI only", {"SCSI"}, {1}, core::status::commandSetNotSupported()},
        {"no command set", {}, {1}, core::status::commandSetNotSupported()},
    };
    for (const Case& c : cases) {
        test::StringLogCapture capture;
        ScriptedDrive drive(c.commandSets);
        if (!c.vaxel.empty()) {
            // Written as a raw byte because a bool setter could not store the 2.
            drive.device->setProperty(core::Property(core::attributes::Vaxel(), c.vaxel.data(), 1));
        }
        // Both reads are enabled so that a refusal cannot be put down to having nothing to read.
        setBoolProperty(drive.device->getProperties(), core::attributes::SMI(), true);
        setBoolProperty(drive.device->getProperties(), core::attributes::TelemetryLogSupported(), true);
        Telemetry telemetry(drive.device, true, false);
        core::PropertyMap out;
        out["Kept"] = core::Property();
        const core::Status result = telemetry.getProperties(out);
        EXPECT_EQ(c.expected, result) << c.name;
        EXPECT_EQ(c.expected.getMessage(), result.getMessage()) << c.name;
        // The refusal is also kept in the facade, where getStatus returns it.
        EXPECT_EQ(c.expected, telemetry.getStatus()) << c.name;
        EXPECT_TRUE(drive.state->sent.empty()) << c.name;
        EXPECT_EQ(1u, out.size()) << c.name;
        EXPECT_TRUE(telemetry.getTelemetryPayloads().empty()) << c.name;
        // Testing for an empty list first keeps the index from reaching into it. Neither protocol
        // line may be logged, as no reader was chosen.
        if (c.commandSets.empty() || c.commandSets[0] == "SCSI") {
            EXPECT_EQ(0, capture.count("Drive has ATA protocol.")) << c.name;
            EXPECT_EQ(0, capture.count("Drive has NVMe protocol.")) << c.name;
        }
    }
}

// With both command sets on one drive the ATA reader wins, shown by the log line and by the type
// of the command sent.
TEST(TelemetryFacadeTest, AtaIsChosenBeforeNvme) {
    test::StringLogCapture capture;
    ScriptedDrive drive({"ATA", "NVME"});
    setBoolProperty(drive.device->getProperties(), core::attributes::Vaxel(), true);
    setBoolProperty(drive.device->getProperties(), core::attributes::SMI(), true);
    Telemetry telemetry(drive.device, false, false);
    EXPECT_EQ(1, capture.count("setTelemetryInterface: IsHostInitated: False"));
    EXPECT_EQ(Messages{"Drive has ATA protocol."}, capture.messages("info", "setTelemetryInterface"));
    core::PropertyMap out;
    // The scripted RDT read succeeds without bytes.
    telemetry.getProperties(out);
    // SMI alone is set, so the RDT read is the one command; a log read would have added more.
    ASSERT_EQ(1u, drive.state->sent.size());
    EXPECT_NE(nullptr, test::asAta(drive.state->sent[0]));
    EXPECT_EQ(0xFB, test::asAta(drive.state->sent[0])->getCurrentTaskFile().command);
}

// Vaxel and ATA give the facade a reader, but with neither SMI nor TelemetryLogSupported set no
// read is tried. That counts as a failed reading and ends the call before the reader is asked for
// properties.
TEST(TelemetryFacadeTest, NothingToReadFailsWithoutAskingTheReaderForProperties) {
    test::StringLogCapture capture;
    ScriptedDrive drive({"ATA"});
    setBoolProperty(drive.device->getProperties(), core::attributes::Vaxel(), true);
    Telemetry telemetry(drive.device, true, false);
    core::PropertyMap out;
    EXPECT_EQ(status::failedRetrieveTelemetryData(), telemetry.getProperties(out));
    EXPECT_TRUE(drive.state->sent.empty());
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(wasEntered(capture, "ATATelemetry.cpp", "getProperties"));
    // Shows that entry traces are being captured, without which the missing reader trace above
    // would prove nothing.
    EXPECT_TRUE(wasEntered(capture, "Telemetry.cpp", "getProperties"));
}

// With SCSI alone there is no reader to call. Each forwarding method has to cope: payloads come
// back empty, reads return the status set at construction, and the RDT retrieval does nothing.
TEST(TelemetryFacadeTest, WithoutAReaderNothingIsForwarded) {
    ScriptedDrive drive({"SCSI"});
    setBoolProperty(drive.device->getProperties(), core::attributes::Vaxel(), true);
    Telemetry telemetry(drive.device, true, false);
    EXPECT_TRUE(telemetry.getTelemetryPayloads().empty());
    EXPECT_EQ(core::status::commandSetNotSupported(), telemetry.sendTelemetryCommand());
    EXPECT_EQ(core::status::commandSetNotSupported(), telemetry.getTelemetryBody(512));
    telemetry.retrieveRDTTelemetry();
    EXPECT_TRUE(drive.state->sent.empty());
}

// Wires a device to a simulated SATA drive through the real SCSI generic path. The drive number 4
// and the node /dev/sg4 belong together and have to change together.
class TelemetryFacadeSataTest : public ::testing::Test {
protected:
    TelemetryFacadeSataTest() : drive(rig.addSataDrive(4)) {
        auto connection = std::make_shared<connections::path::Connection>("/dev/sg4");
        // A constructor cannot use gtest's fatal assertions, so a failed open is recorded and the
        // setup goes on.
        EXPECT_EQ(core::status::completedSuccessfully(), connection->open());
        auto path = std::make_shared<command_paths::ata::scsi_sg::CommandPath>(connection);
        device->addCommandPath(path);
        // Binds the ATA command set to the path by name, which is how the facade finds that the
        // drive speaks ATA.
        device->setCommandSet(commands::ata::commandSetName, path->getName());
        setBoolProperty(device->getProperties(), core::attributes::Vaxel(), true);
    }

    // Declared before drive, which is a reference obtained from the rig in the initialiser list.
    sim::Rig rig;
    sim::SimSatDrive& drive;
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
};

TEST_F(TelemetryFacadeSataTest, BackgroundProcessingFromTheRdtRecordAlone) {
    std::vector<uint8_t> record(1024, 0);
    // The single nonzero byte of the record, so the value 5 reported for BackgroundProcessing can
    // come from nowhere else.
    record[336] = 0x05;
    drive.setVendorFbRecord(0x2B, record);
    setBoolProperty(device->getProperties(), core::attributes::SMI(), true);
    TelemetryProbe telemetry(device, true, false);
    core::PropertyMap out;
    EXPECT_EQ(core::status::completedSuccessfully(), telemetry.getProperties(out));
    // One FBh command and no log read, since TelemetryLogSupported is not set; the facade's own
    // log therefore has no data.
    const auto calls = drive.ataCalls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(0xFB, calls[0].command);
    auto found = core::findProperty(out, "BackgroundProcessing");
    ASSERT_NE(out.end(), found);
    EXPECT_EQ(5u, found->second.getUint64());
    // The facade's record shares the reader's.
    EXPECT_EQ(record, bytes(telemetry.ownRecord()));
    EXPECT_EQ(nullptr, telemetry.ownLog().getData());
}

TEST_F(TelemetryFacadeSataTest, OwnLogHoldsTheHeaderWhileThePayloadsHoldTheWholeLog) {
    const std::vector<uint8_t> log = test::telemetryLog(1, 2, 3, 3);
    drive.setLog(0x24, log);
    setBoolProperty(device->getProperties(), core::attributes::TelemetryLogSupported(), true);
    TelemetryProbe telemetry(device, true, false);
    EXPECT_EQ(core::status::completedSuccessfully(), telemetry.readTelemetryData());
    // The facade keeps the first 512 bytes, the header. Callers that want the data areas have to
    // take the log from the payloads, where the reader has put it together.
    EXPECT_EQ(std::vector<uint8_t>(log.begin(), log.begin() + 512), bytes(telemetry.ownLog()));
    auto payloads = telemetry.getTelemetryPayloads();
    ASSERT_EQ(1u, payloads.size());
    EXPECT_EQ(log, bytes(payloads["Telemetry"]));

    // A reading whose log read fails and that has no record fails as a whole.
    drive.injectNext(sim::SimSgDevice::Injection().withHostStatus(0x03));
    // A fresh facade, so the log of the earlier reading cannot be mistaken for a result of the
    // failed one.
    TelemetryProbe failing(device, true, false);
    EXPECT_EQ(status::failedRetrieveTelemetryData(), failing.readTelemetryData());
    EXPECT_EQ(nullptr, failing.ownLog().getData());
}

TEST_F(TelemetryFacadeSataTest, AReadingSucceedsWhenOneOfTheTwoReadsDid) {
    drive.setLog(0x24, test::telemetryLog(0, 0, 1, 1));
    setBoolProperty(device->getProperties(), core::attributes::SMI(), true);
    setBoolProperty(device->getProperties(), core::attributes::TelemetryLogSupported(), true);
    // No FBh record: the RDT read is aborted, the log read succeeds.
    TelemetryProbe telemetry(device, true, false);
    core::PropertyMap out;
    // One good read out of two is enough for success. The map still stays empty, because the
    // property comes from the RDT record and not from the log.
    EXPECT_EQ(core::status::completedSuccessfully(), telemetry.getProperties(out));
    EXPECT_TRUE(out.empty());
    // Last block 1 gives (1 + 1) * 512 = 1024 bytes, header included.
    EXPECT_EQ(1024u, telemetry.getTelemetryPayloads()["Telemetry"].getSize());
}

}  // namespace
}  // namespace telemetry
}  // namespace features
}  // namespace morv
