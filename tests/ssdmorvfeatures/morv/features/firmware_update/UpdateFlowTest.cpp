/*
 * Runs whole updates through FirmwareUpdate with scripted parts around it. A fake sender takes the
 * place of the real one and answers each image from a queue, while a fake protocol identifier
 * supplies the revision that the drive reports when it is identified again. The tests fill both
 * queues, run updateFirmware and check the status, its message, the progress and the images sent.
 * A derived fixture adds a scripted ATA drive for the PPID step, and the last test uses the
 * feature's own senders to check activation. Queues and device properties outlive a single update,
 * so looping tests set them again for each case.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <deque>

#include "../ppid/ScriptedPath.h"
#include "FirmwareUpdateTestPeer.h"
#include "ModuleFixture.h"
#include "morv/commands/nvme/SubmissionEntry.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/ProtocolIdentifier.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/firmware_update/FirmwareUpdate.h"
#include "morv/features/firmware_update/SendFirmware.h"
#include "support/FakeCommands.h"
#include "support/core/StringLogCapture.h"
#include "support/features/MadeUpQuirkLine.h"

namespace morv {
namespace features {
namespace firmware_update {
namespace {

namespace fw = ::morv::features::attributes::firmware_update;
using product_identifiers::setBoolProperty;
using product_identifiers::vaxel_ssd::catalog::Quirk;
using test::MadeUpQuirkLine;
using test::ModuleFixture;
using test::ScriptedPath;

// What the drive reports as its revision each time it is identified again.
struct Revisions {
    // Taken from the front, one for each identification; once it is empty the device keeps the
    // revision it has.
    std::deque<std::string> next;
};

// The queue sits behind a shared pointer that clone passes on, so a test can go on filling the
// queue that a clone of this identifier reads.
class RevisionIdentifier : public core::ProtocolIdentifier {
public:
    explicit RevisionIdentifier(std::shared_ptr<Revisions> revisions) : revisions(std::move(revisions)) {}
    core::Status identify(core::Device& device) override {
        if (!revisions->next.empty()) {
            device.setProperty(core::Property(core::attributes::Firmware(), revisions->next.front()));
            revisions->next.pop_front();
        }
        return core::status::completedSuccessfully();
    }
    std::unique_ptr<core::ProtocolIdentifier> clone() const override {
        return std::unique_ptr<core::ProtocolIdentifier>(new RevisionIdentifier(revisions));
    }

private:
    std::shared_ptr<Revisions> revisions;
};

// A sender that answers each image with the next scripted status and notes
// what it was given and the device's time-out while it "sent".
struct SendLog {
    // When the queue runs out the sender answers with a default Status, which the update takes as
    // success; tests of the good path therefore leave it empty.
    std::deque<core::Status> answers;
    std::vector<uint32_t> imageSizes;
    std::vector<int64_t> timeouts;
    // What the sender says about resetting the drive after its commit.
    bool resets = false;
};

// The update owns the sender, so its notes go to a shared SendLog that the test can read and
// refill from outside.
class ScriptedSender : public SendFirmware {
public:
    ScriptedSender(std::shared_ptr<core::Device> device, std::shared_ptr<SendLog> log)
        : SendFirmware(std::move(device)), log(std::move(log)) {}
    core::Status sendFirmware() override {
        log->imageSizes.push_back(firmwareBinary.getSize());
        // Read during the send because the update changes the time-out just for that while;
        // afterwards the device shows the old value again.
        log->timeouts.push_back(device->getTimeout());
        core::Status answer;
        if (!log->answers.empty()) {
            answer = log->answers.front();
            log->answers.pop_front();
        }
        return answer;
    }
    core::Status canRun() override { return core::status::completedSuccessfully(); }
    bool resetAfterCommit() const override { return log->resets; }

private:
    std::shared_ptr<SendLog> log;
};

// Packs the images one after another, each as a four-byte size followed by that many filler bytes.
// images({512}) gives 00 02 00 00 and 512 bytes, 516 in all.
core::Property images(const std::vector<uint32_t>& sizes) {
    std::vector<uint8_t> value;
    for (uint32_t size : sizes) {
        // Low byte first: 1024 is 0x400 and becomes 00 04 00 00.
        for (int shift = 0; shift < 32; shift += 8) {
            value.push_back(static_cast<uint8_t>(size >> shift));
        }
        value.insert(value.end(), size, 0x5A);
    }
    return core::Property(fw::FirmwareBinaryPayloads(), value.data(), static_cast<uint32_t>(value.size()));
}

class UpdateFlowTest : public ::testing::Test {
protected:
    UpdateFlowTest() {
        setBoolProperty(device->getProperties(), core::attributes::Vaxel(), true);
        device->setProperty(core::Property(core::attributes::Firmware(), "REV00001"));
        device->addProtocolIdentifier(RevisionIdentifier(revisions));
        // Differs from the 20 seconds used while sending, so a test can tell whether the update
        // put the old value back.
        device->setTimeout(30);
        callbacks.context = this;
        callbacks.progressCallback = [](void* context, uint8_t percentage) {
            static_cast<UpdateFlowTest*>(context)->progress.push_back(percentage);
        };
        // The reported distribution decides which messages an update gives; the SUSE tests add
        // another answer for the same program.
        fakes.add("lsb_release", "Distributor ID:\tDebian\n");
    }

    std::unique_ptr<FirmwareUpdate> feature(const core::PropertyMap& inputs) {
        std::unique_ptr<FirmwareUpdate> update(new FirmwareUpdate(device, inputs));
        // Swaps in the scripted sender before the update runs, so no image goes through a real
        // one. It shares the log of the fixture, which means the notes of several updates add up
        // until a test resets them.
        FirmwareUpdateTestPeer::setSender(*update, std::unique_ptr<SendFirmware>(new ScriptedSender(device, sends)));
        update->setCallbacks(callbacks);
        return update;
    }

    std::unique_ptr<FirmwareUpdate> featureWithImages(const std::vector<uint32_t>& sizes) {
        core::PropertyMap inputs;
        core::setProperty(inputs, images(sizes));
        return feature(inputs);
    }

    // Installs the module variant in a directory of its own and names that directory in the
    // inputs, so the images and settings come from the module rather than from the caller. The
    // inputs are taken by value because the directory is added to them.
    std::unique_ptr<FirmwareUpdate> featureWithModule(const std::string& variant, core::PropertyMap inputs = {}) {
        std::string dir = modules.directory(variant);
        modules.install(variant, dir);
        core::setProperty(inputs, core::Property(fw::AdditionalModuleDirs(), std::vector<std::string>{dir}));
        return feature(inputs);
    }

    // Takes the key from the attribute definition and stores the text under it on the device.
    void setText(const core::Property& definition, const std::string& value) {
        device->setProperty(core::Property(definition, value));
    }

    // Must come before path, whose initialiser attaches a scripted path to this device.
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
    std::shared_ptr<ScriptedPath::State> path = ScriptedPath::attach(*device, {"SCSI"});
    std::shared_ptr<Revisions> revisions = std::make_shared<Revisions>();
    std::shared_ptr<SendLog> sends = std::make_shared<SendLog>();
    FeatureCallbacks callbacks;
    // Held as int so that a failed comparison prints numbers, not characters.
    std::vector<int> progress;
    test::FakeCommands fakes;
    ModuleFixture modules;
};

TEST_F(UpdateFlowTest, OneImageSentAtTwentySecondsWithProgressAndRebootMessage) {
    revisions->next = {"REV00002"};
    auto update = featureWithImages({4096});
    core::Status result = update->updateFirmware();
    EXPECT_EQ(core::status::completedSuccessfully(), result);
    EXPECT_EQ("Firmware updated successfully. Please reboot the system.", result.getMessage());
    EXPECT_EQ((std::vector<int>{5, 90, 93, 100, 100}), progress);
    EXPECT_EQ(std::vector<uint32_t>{4096}, sends->imageSizes);
    // The image is sent with a time-out of 20 seconds, and the 30 seconds set by the fixture are
    // back afterwards.
    EXPECT_EQ(std::vector<int64_t>{20}, sends->timeouts);
    EXPECT_EQ(30, device->getTimeout());
    // The outcome is stored in the feature with the same message that the caller gets.
    EXPECT_EQ(result.getMessage(), update->getStatus().getMessage());
}

// A refused check ends the update before anything reaches the drive: no
// image, no part-identifier step, no final progress; the refusal is stored
// and announced once by the check and once by the update.
TEST_F(UpdateFlowTest, RefusedCheckSendsNothing) {
    core::PropertyMap inputs;
    core::setProperty(inputs, images({512}));
    // A PPID is given so that the part-identifier step would have work to do; the empty list of
    // sent commands then shows that it was not reached.
    core::setProperty(inputs, core::Property(fw::PPID(), "XYZ"));
    auto update = feature(inputs);
    // The mapping status is what the check refuses here: 67 is answered with
    // preProductionFirmware.
    FirmwareUpdateTestPeer::setMappingStatus(*update, 67);
    // The callbacks of the fixture listen to progress alone, and this test has to count the
    // announced statuses as well.
    struct Heard {
        std::vector<int> progress;
        std::vector<core::Status> statuses;
    } heard;
    FeatureCallbacks listening;
    listening.context = &heard;
    listening.progressCallback = [](void* context, uint8_t percentage) {
        static_cast<Heard*>(context)->progress.push_back(percentage);
    };
    listening.statusCallback = [](void* context, core::Status& status) {
        static_cast<Heard*>(context)->statuses.push_back(status);
    };
    update->setCallbacks(listening);

    const core::Status result = update->updateFirmware();

    EXPECT_EQ(result, status::preProductionFirmware());
    EXPECT_EQ(result.getMessage(), status::preProductionFirmware().getMessage());
    EXPECT_EQ(update->getStatus(), status::preProductionFirmware());
    ASSERT_EQ(heard.statuses.size(), 2u);
    for (const core::Status& status : heard.statuses) {
        EXPECT_EQ(status, status::preProductionFirmware());
    }
    EXPECT_TRUE(heard.progress.empty());
    EXPECT_TRUE(sends->imageSizes.empty());
    EXPECT_TRUE(path->sent.empty());
    EXPECT_EQ(device->getTimeout(), 30);
}

// Each image gets half of the scale, rounded down. The steps 5, 90, 93 and 100 of a single image
// become 2, 45, 46 and 50, then the same with 50 added before halving is cut off: 52, 95, 96 and
// 100. The last 100 closes the update.
TEST_F(UpdateFlowTest, TwoImagesShareTheProgress) {
    auto update = featureWithImages({512, 1024});
    EXPECT_EQ(core::status::completedSuccessfully(), update->updateFirmware());
    EXPECT_EQ((std::vector<int>{2, 45, 46, 50, 52, 95, 96, 100, 100}), progress);
    EXPECT_EQ((std::vector<uint32_t>{512, 1024}), sends->imageSizes);
}

// After a failed send the drive is identified again, and a new revision counts as success. REV0002
// has seven characters instead of eight and is not accepted as one. With ATA security on, that
// failure is reported as blocked by security, while a failed reset is passed on as it is.
TEST_F(UpdateFlowTest, AFailedSendIsJudgedByTheRevisionAfterwards) {
    struct Case {
        std::string after;
        bool security;
        core::Status sent;
        core::Status expected;
        size_t sends;
    };
    const core::Status failed(0, 5, "failed");
    const core::Status resetFailed = status::resetFailedAfterFirmwareActivate();
    const Case cases[] = {
        {"REV00002", false, failed, core::status::completedSuccessfully(), 2},
        {"REV0002", false, failed, status::firmwareUpdateFailed(), 1},
        {"REV00001", false, failed, status::firmwareUpdateFailed(), 1},
        {"REV0002", true, failed, status::firmwareUpdateBlockedByAtaSecurity(), 1},
        {"REV00001", false, resetFailed, resetFailed, 1},
    };
    for (const Case& c : cases) {
        device->setProperty(core::Property(core::attributes::Firmware(), "REV00001"));
        setBoolProperty(device->getProperties(), core::attributes::SecurityEnabled(), c.security);
        // A second image, when one is sent, changes the revision once more.
        revisions->next = {c.after, "REV00003"};
        *sends = SendLog();
        sends->answers = {c.sent, c.sent};
        auto update = featureWithImages({512, 512});
        core::Status result = update->updateFirmware();
        EXPECT_EQ(c.expected, result) << c.after;
        EXPECT_EQ(c.sends, sends->imageSizes.size()) << c.after;
        // The time-out has to be restored on the failing ways out too.
        EXPECT_EQ(30, device->getTimeout());
    }
}

// A drive that the sender reset after a successful commit runs the new
// image, or it did not take it.
TEST_F(UpdateFlowTest, AfterTheSendersResetTheRevisionMustHaveChanged) {
    struct Case {
        bool reset;
        std::string after;
        core::Status expected;
        std::string message;
    };
    // Here the send itself succeeds, so any change of the revision is enough: REV2 passes although
    // its length differs, unlike after a failed send. An unchanged revision is a failure if the
    // sender reset the drive, and no failure if it did not.
    const Case cases[] = {
        {true, "REV00001", status::firmwareUpdateFailed(), "Firmware update failed."},
        {true, "REV00002", core::status::completedSuccessfully(),
         "Firmware updated successfully. Please reboot the system."},
        {true, "REV2", core::status::completedSuccessfully(),
         "Firmware updated successfully. Please reboot the system."},
        // No reset by the sender: the image may run only after a power cycle.
        {false, "REV00001", core::status::completedSuccessfully(),
         "Firmware updated successfully. Please reboot the system."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reset ? "reset, " : "no reset, ") + c.after);
        device->setProperty(core::Property(core::attributes::Firmware(), "REV00001"));
        // The second entry gives the second image a change of its own, which the cases with a
        // reset need in order to pass.
        revisions->next = {c.after, "REV00003"};
        *sends = SendLog();
        sends->resets = c.reset;
        progress.clear();
        auto update = featureWithImages({512, 512});
        const core::Status result = update->updateFirmware();
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(result.getMessage(), c.message);
        EXPECT_EQ(update->getStatus(), c.expected);
        // A drive that did not take the first image is sent no second one.
        EXPECT_EQ(sends->imageSizes.size(), c.expected == status::firmwareUpdateFailed() ? 1u : 2u);
        // The progress ends at 100 for a failed update as well.
        EXPECT_EQ(progress.back(), 100);
    }
}

TEST_F(UpdateFlowTest, CommitWithoutResetEndsTheUpdateWithItsMessage) {
    struct Case {
        std::string product;
        std::string after;
        std::string message;
    };
    const std::string rebootNow =
        "No reset performed after firmware update. Please perform hard reboot as soon as possible to avoid risk of "
        "degrading the drive!";
    // The hard reboot text needs both a matching product and a matching revision, and it is found
    // here with both in lower case. The other two pairs get the plain request to reboot.
    const Case cases[] = {
        {"Lemal", "QVTL4N01", "Firmware update successful. Please reboot to apply update."},
        {"gakuk", "qvtl4n13", rebootNow},
        {"Vital", "QVTL4N04", "Firmware update successful. Please reboot to apply update."},
    };
    for (const Case& c : cases) {
        setText(core::attributes::Product(), c.product);
        revisions->next = {c.after};
        *sends = SendLog();
        // This answer means committed but not reset. It ends the update at once, so the second
        // image is not sent, and the caller gets a success that differs only in its message.
        sends->answers = {status::firmwareUpdateSuccessfulReboot()};
        core::Status result = featureWithImages({512, 512})->updateFirmware();
        EXPECT_EQ(core::status::completedSuccessfully(), result) << c.product;
        EXPECT_EQ(c.message, result.getMessage()) << c.product;
        EXPECT_EQ(1u, sends->imageSizes.size());
    }
}

TEST_F(UpdateFlowTest, OnSuseOnlyTheTwoStepRevisionsOfTwoLinesGetTheirMessage) {
    fakes.add("lsb_release", "Distributor ID:\tSUSE\n");
    struct Case {
        std::string product;
        std::string oem;
        std::string after;
        std::string message;
    };
    const std::string twoStep =
        "This is a 2-Step firmware update. Please IMMEDIATELY perform a reboot and run firmware update AGAIN to "
        "avoid complications to the drive!";
    // The revision matches in either case, as qkz2st03 shows, but product and OEM must match
    // exactly: kakar and generic get the ordinary message. QKZ2ST99 shows that the start of the
    // revision is not enough.
    const Case cases[] = {
        {"Kakar", "Generic", "qkz2st03", twoStep},
        {"Zonun", "Generic", "QKZ2ST07", twoStep},
        {"kakar", "Generic", "QKZ2ST03", "Completed successfully."},
        {"Kakar", "generic", "QKZ2ST03", "Completed successfully."},
        {"Kakar", "Generic", "QKZ2ST99", "Completed successfully."},
    };
    for (const Case& c : cases) {
        setText(core::attributes::Product(), c.product);
        setText(core::attributes::OEM(), c.oem);
        revisions->next = {c.after};
        core::Status result = featureWithImages({512})->updateFirmware();
        EXPECT_EQ(core::status::completedSuccessfully(), result);
        EXPECT_EQ(c.message, result.getMessage()) << c.product << " " << c.oem << " " << c.after;
    }
}

TEST_F(UpdateFlowTest, OnKpmeRaidOnlyTheFirstImageIsSent) {
    // With this property set the update stops after the first image of the module, although the
    // module holds more.
    setBoolProperty(device->getProperties(), core::attributes::KPMeNVMeRAID(), true);
    auto three = featureWithModule("threeimages");
    EXPECT_EQ(core::status::completedSuccessfully(), three->updateFirmware());
    EXPECT_EQ(std::vector<uint32_t>{4096}, sends->imageSizes);
    // The destination follows the image that was chosen from several; the module without such a
    // choice keeps its own name below.
    EXPECT_EQ("IMG4096", core::getPropertyString(three->getMappingAttributes(), fw::Destination()));

    auto one = featureWithModule("older");
    EXPECT_EQ(core::status::completedSuccessfully(), one->updateFirmware());
    EXPECT_EQ("older", core::getPropertyString(one->getMappingAttributes(), fw::Destination()));
}

// A module without images normally ends the update with a read failure. The product and OEM set in
// the second half let it go on to the PPID step, so the different error shows how far it got.
TEST_F(UpdateFlowTest, WithoutImagesOnlyTheGisorPpidCaseGoesOn) {
    test::StringLogCapture log;
    setText(core::attributes::Product(), "Lemal");
    EXPECT_EQ(status::failedReadingFeatureFile(), featureWithModule("ppidonly")->updateFirmware());

    // The PPID step then runs against a drive without ATA or NVMe and fails.
    setText(core::attributes::Product(), "vepan");
    setText(core::attributes::OEM(), "GISOR");
    EXPECT_EQ(status::failedSetPpid(), featureWithModule("ppidonly")->updateFirmware());
    // Logged once for two updates, so the first one did not take the bypass.
    EXPECT_EQ(1, log.count("Gisor PPID binary check bypass."));
    EXPECT_TRUE(sends->imageSizes.empty());
}

TEST_F(UpdateFlowTest, ALineGivenTheNoResetQuirkInTheCatalogAsksForAHardReboot) {
    setText(core::attributes::Product(), MadeUpQuirkLine::name());
    // Refills the revision and clears the log, so the runs before and after the catalog change
    // start alike and the quirk alone accounts for the different message.
    const auto messageOfOneUpdate = [this]() {
        revisions->next = {"QVTL4N08"};
        *sends = SendLog();
        sends->answers = {status::firmwareUpdateSuccessfulReboot()};
        const core::Status result = featureWithImages({512})->updateFirmware();
        EXPECT_EQ(core::status::completedSuccessfully(), result);
        return result.getMessage();
    };
    EXPECT_EQ("Firmware update successful. Please reboot to apply update.", messageOfOneUpdate());
    // From here on the catalog gives the made-up line the quirk; the update above ran without it
    // and got the plain message.
    MadeUpQuirkLine line(Quirk::noResetAfterUpdate);
    EXPECT_EQ("No reset performed after firmware update. Please perform hard reboot as soon as possible to avoid risk "
              "of degrading the drive!",
              messageOfOneUpdate());
}

TEST_F(UpdateFlowTest, ALineGivenTheTwoStepQuirkInTheCatalogForItsOemGetsTheTwoStepMessage) {
    fakes.add("lsb_release", "Distributor ID:\tSUSE\n");
    setText(core::attributes::Product(), MadeUpQuirkLine::name());
    const auto messageOfOneUpdate = [this](const std::string& oem) {
        setText(core::attributes::OEM(), oem);
        revisions->next = {"QKZ2ST05"};
        const core::Status result = featureWithImages({512})->updateFirmware();
        EXPECT_EQ(core::status::completedSuccessfully(), result);
        return result.getMessage();
    };
    EXPECT_EQ("Completed successfully.", messageOfOneUpdate(MadeUpQuirkLine::oem()));
    // The second argument ties the quirk to the OEM of the line, which is why the last update,
    // with the OEM Generic, gets the ordinary message again.
    MadeUpQuirkLine line(Quirk::twoStepRevisions, true);
    EXPECT_EQ("This is a 2-Step firmware update. Please IMMEDIATELY perform a reboot and run firmware update AGAIN "
              "to avoid complications to the drive!",
              messageOfOneUpdate(MadeUpQuirkLine::oem()));
    EXPECT_EQ("Completed successfully.", messageOfOneUpdate("Generic"));
}

TEST_F(UpdateFlowTest, ALineGivenThePpidOnlyQuirkInTheCatalogForItsOemGoesOnWithoutImages) {
    test::StringLogCapture log;
    setText(core::attributes::Product(), MadeUpQuirkLine::name());
    setText(core::attributes::OEM(), MadeUpQuirkLine::oem());
    EXPECT_EQ(status::failedReadingFeatureFile(), featureWithModule("ppidonly")->updateFirmware());
    MadeUpQuirkLine line(Quirk::ppidOnlyUpdate, true);
    // The PPID step then runs against a drive without ATA or NVMe and fails.
    EXPECT_EQ(status::failedSetPpid(), featureWithModule("ppidonly")->updateFirmware());
    // The quirk was given for the made-up OEM, so another OEM is refused again, even the one named
    // in the log text.
    setText(core::attributes::OEM(), "Gisor");
    EXPECT_EQ(status::failedReadingFeatureFile(), featureWithModule("ppidonly")->updateFirmware());
    // Three updates ran and one of them, the one with both the quirk and its OEM, took the bypass.
    EXPECT_EQ(1, log.count("Gisor PPID binary check bypass."));
    EXPECT_TRUE(sends->imageSizes.empty());
}

// Adds an ATA drive whose PPID page can be read and written through the scripted path, so the
// part-identifier step can run to its end.
class UpdatePpidTest : public UpdateFlowTest {
protected:
    UpdatePpidTest() {
        device->setCommandSet("ATA", "scripted");
        // ATA strings swap the two characters of each pair: BADC reads as ABCD, and the whole text
        // as the letters A to X.
        std::memcpy(page.getData(), "BADCFEHGJILKNMPORQTSVUXW", 24);
        // The script captures the fixture and looks at page and readStatus when a command arrives,
        // so a test can change either between two updates. A command that is not an ATA one would
        // make the cast throw.
        path->script = [this](const core::Command& command, const core::Payload& in, core::CommandResult& record) {
            const auto& ata = dynamic_cast<const commands::ata::Command&>(command);
            // Writes are told apart first, so a 0x3F command is noted and not answered with the
            // page, whatever its lbaLow is.
            if (ata.getCurrentTaskFile().command == 0x3F) {
                written.push_back(std::string(reinterpret_cast<const char*>(in.getData()), 24));
            } else if (ata.getCurrentTaskFile().lbaLow == 0x9A) {
                record.setOutputPayload(page);
                record.setStatus(readStatus);
            }
        };
    }

    core::Payload page{512};
    core::Status readStatus;
    std::vector<std::string> written;
};

// The current text ends in VWX and the wanted one is three characters long, so ABC...UVWX becomes
// ABC...UXYZ. With the pairs swapped, UX and YZ are written as XU and ZY. The message from the
// module replaces the usual one on success.
TEST_F(UpdatePpidTest, TheWantedTextReplacesTheEndOfTheCurrentOne) {
    auto update = featureWithModule("ppid");
    core::Status result = update->updateFirmware();
    EXPECT_EQ(core::status::completedSuccessfully(), result);
    EXPECT_EQ("Custom words.", result.getMessage());
    ASSERT_EQ(1u, written.size());
    // ABCDEFGHIJKLMNOPQRSTU + XYZ, in ATA string order.
    EXPECT_EQ("BADCFEHGJILKNMPORQTSXUZY", written[0]);
}

TEST_F(UpdatePpidTest, ATooLongWantedTextWritesNothingAndAFailedReadFails) {
    core::PropertyMap inputs;
    // One character more than the 24 of the field: the write is left out, but the update still
    // succeeds with its usual message.
    core::setProperty(inputs, core::Property(fw::PPID(), std::string(25, 'Q')));
    core::setProperty(inputs, images({512}));
    core::Status result = feature(inputs)->updateFirmware();
    EXPECT_EQ(core::status::completedSuccessfully(), result);
    EXPECT_EQ("Firmware updated successfully. Please reboot the system.", result.getMessage());
    EXPECT_TRUE(written.empty());

    // Now the wanted text fits, but the page it has to be merged into cannot be read. The step
    // fails and nothing is written.
    readStatus = core::Status(0, 5, "failed");
    core::setProperty(inputs, core::Property(fw::PPID(), "XYZ"));
    result = feature(inputs)->updateFirmware();
    EXPECT_EQ(status::failedSetPpid(), result);
    EXPECT_EQ("Failed to set PPID.", result.getMessage());
    EXPECT_TRUE(written.empty());
}

// The revision queue is empty, so the drive still reports REV00001 after the failed send and the
// update fails. The message of the module is not used then, and the PPID is left alone.
TEST_F(UpdatePpidTest, ACustomMessageLeavesAFailureAlone) {
    sends->answers = {core::Status(0, 5, "failed")};
    core::Status result = featureWithModule("ppid")->updateFirmware();
    EXPECT_EQ(status::firmwareUpdateFailed(), result);
    EXPECT_EQ("Firmware update failed.", result.getMessage());
    EXPECT_TRUE(written.empty());
}

TEST(ActivateFirmwareTest, NvmeCommitsWithActionTwoAndAtaIsNotImplemented) {
    auto nvme = ModuleFixture::vaxelDevice();
    auto nvmePath = ScriptedPath::attach(*nvme, {"NVME", "nvme::linux::driver"});
    core::PropertyMap inputs;
    core::setProperty(inputs, images({512}));
    FirmwareUpdate nvmeUpdate(nvme, inputs);
    nvmeUpdate.activateFirmware();
    // Without this flag the test would pass even if no commit had been sent, since the check
    // inside the loop would not run.
    bool committed = false;
    for (const ScriptedPath::Sent& sent : nvmePath->sent) {
        // The result is null for a command that is not an NVMe one, so it is tested before the
        // opcode is read.
        const commands::nvme::Command* command = test::asNvme(sent);
        if (command && commands::nvme::readOpcode(command->getNvmeCmd()) == 0x10) {
            // The commit action sits in bits 3 to 5 of dword 10, above the three bits of the slot:
            // action 2 with slot 0 is 0x10, and shifting by 3 gives 2 again.
            EXPECT_EQ(2u, (commands::nvme::readDword(command->getNvmeCmd(), 10) >> 3) & 7);
            committed = true;
        }
    }
    EXPECT_TRUE(committed);

    auto ata = ModuleFixture::vaxelDevice();
    setBoolProperty(ata->getProperties(), core::attributes::DownloadMicrocodePossible(), true);
    ScriptedPath::attach(*ata, {"ATA"});
    core::PropertyMap ataInputs;
    core::setProperty(ataInputs, images({512}));
    FirmwareUpdate ataUpdate(ata, ataInputs);
    // The ATA drive is given an image too, yet activation on its own is answered as not
    // implemented, where the NVMe drive above gets a commit.
    EXPECT_EQ(status::featureNotImplemented(), ataUpdate.activateFirmware());
}

}  // namespace
}  // namespace firmware_update
}  // namespace features
}  // namespace morv
