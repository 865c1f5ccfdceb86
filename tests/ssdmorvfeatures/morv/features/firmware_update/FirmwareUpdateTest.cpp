/*
 * Checks the firmware update feature up to the point where an update may start; no image is sent
 * to a drive here. The tests build a FirmwareUpdate from a device and a property map, and use a
 * test peer to look at the chosen sender, the decoded images and the module's answer, or to set
 * the mapping status. The remaining tests ask canRun() and getUpdateStatus() and compare the
 * resulting Status. Many of them use a device without a command set, so "command set not
 * supported" is the sign that the earlier checks were passed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "FirmwareUpdateTestPeer.h"
#include "ModuleFixture.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/firmware_update/FirmwareUpdate.h"
#include "morv/features/firmware_update/SendFirmware_ATA.h"
#include "morv/features/firmware_update/SendFirmware_NVMe.h"
#include "morv/features/firmware_update/SendFirmware_SCSI.h"
#include "support/core/StringLogCapture.h"

namespace morv {
namespace features {
namespace firmware_update {
namespace {

namespace fw = ::morv::features::attributes::firmware_update;
using product_identifiers::setBoolProperty;
using test::ModuleFixture;

// Builds the input map with a single entry. Tests that need more add to the returned copy.
core::PropertyMap inputsWith(const core::Property& property) {
    core::PropertyMap inputs;
    core::setProperty(inputs, property);
    return inputs;
}

// Wraps raw bytes as the images a caller passes in memory. The bytes are a run of records, each a
// four-byte little-endian length followed by that many bytes of image.
core::Property handedIn(const std::vector<uint8_t>& bytes) {
    return core::Property(fw::FirmwareBinaryPayloads(), bytes.data(), static_cast<uint32_t>(bytes.size()));
}

// The stream is closed when the function returns, so the whole file is on disk before a feature
// opens it.
std::string writeFile(const test::TemporaryDirectory& dir, const std::string& name, uint32_t size) {
    std::string path = dir / name;
    std::ofstream out(path, std::ios::binary);
    std::string block(size, 'F');
    out << block;
    return path;
}

// The sender follows a fixed preference and not the order in which the sets were added: SCSI is
// added before NVME in the second case, yet NVME is chosen. Without a command set there is no
// sender.
TEST(FirmwareUpdateSenderTest, TheFirstSupportedCommandSetChoosesTheSender) {
    struct Case {
        std::vector<std::string> sets;
        std::string expected;
    };
    const Case cases[] = {{{"ATA", "SCSI"}, "ATA"}, {{"SCSI", "NVME"}, "NVME"}, {{"SCSI"}, "SCSI"}, {{}, ""}};
    for (const Case& c : cases) {
        auto device = ModuleFixture::vaxelDevice();
        for (const std::string& set : c.sets) {
            device->setCommandSet(set, "path");
        }
        // Four zero bytes are a single record of length 0, that is, one empty image.
        FirmwareUpdate feature(device, inputsWith(handedIn({0, 0, 0, 0})));
        SendFirmware* sender = FirmwareUpdateTestPeer::sender(feature);
        // dynamic_cast gives null for a sender of another class and also for a null sender, so the
        // chain ends in "" when none was created.
        std::string chosen = dynamic_cast<SendFirmware_ATA*>(sender)    ? "ATA"
                             : dynamic_cast<SendFirmware_NVMe*>(sender) ? "NVME"
                             : dynamic_cast<SendFirmware_SCSI*>(sender) ? "SCSI"
                                                                        : "";
        EXPECT_EQ(c.expected, chosen);
    }
}

// In the first case the length 2 takes 0xAA and 0xBB, and the two bytes left over, too few for a
// length, give an empty image. In the second case a length of 0 gives one. A length of 0xFFFFFFFF
// exceeds what remains, so nothing is decoded.
TEST(FirmwareUpdateImagesTest, HandedInImagesAreDecodedRecordByRecord) {
    struct Case {
        std::vector<uint8_t> value;
        std::vector<std::vector<uint8_t>> images;
    };
    const Case cases[] = {
        {{2, 0, 0, 0, 0xAA, 0xBB, 1, 0}, {{0xAA, 0xBB}, {}}},
        {{1, 0, 0, 0, 0x11, 0, 0, 0, 0}, {{0x11}, {}}},
        // A record that claims more bytes than remain ends decoding.
        {{1, 0, 0, 0, 0x11, 5, 0, 0, 0, 0xAA}, {{0x11}}},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xAA}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        FirmwareUpdate feature(ModuleFixture::vaxelDevice(), inputsWith(handedIn(c.value)));
        std::vector<std::vector<uint8_t>> images;
        for (const core::Payload& image : FirmwareUpdateTestPeer::binaries(feature)) {
            // Copies each payload into a vector so that the contents are compared and not the
            // addresses.
            images.emplace_back(image.getData(), image.getData() + image.getSize());
        }
        EXPECT_EQ(c.images, images) << c.value.size();
    }
}

// The file path does not exist, so any attempt to read it would show up as a load failure in
// canRun(). The result is the missing command set instead, and the log holds no line about loading
// a file.
TEST(FirmwareUpdateImagesTest, HandedInImagesWinOverAFileThatIsNotRead) {
    test::StringLogCapture log;
    core::PropertyMap inputs = inputsWith(handedIn({1, 0, 0, 0, 0x42}));
    core::setProperty(inputs, core::Property(fw::FirmwareFile(), "/nonexistent/firmware.bin"));
    FirmwareUpdate feature(ModuleFixture::vaxelDevice(), inputs);
    ASSERT_EQ(1u, FirmwareUpdateTestPeer::binaries(feature).size());
    EXPECT_EQ(0x42, FirmwareUpdateTestPeer::binaries(feature)[0].getData()[0]);
    EXPECT_EQ(0, log.count("Loading firmware binary from file"));
    EXPECT_EQ(core::status::commandSetNotSupported(), feature.canRun());
}

// The answer of the attribute export below, written as a module writes it.
std::string moduleAnswer;

// Plays the module's side of the export. If the buffer is too small it stores the needed size and
// returns a nonzero code, so that the caller can come back with a larger one. The answer lives in
// a global because the function signature has no context to carry it.
int answeringExport(const char*, uint32_t, char* buffer, uint64_t* size) {
    // The extra byte is the terminating zero, which counts towards the size in both directions.
    if (*size < moduleAnswer.size() + 1) {
        *size = moduleAnswer.size() + 1;
        return 37;
    }
    std::memcpy(buffer, moduleAnswer.c_str(), moduleAnswer.size() + 1);
    *size = moduleAnswer.size() + 1;
    return 0;
}

// A module's answer the XML reader cannot take gives an empty mapping (no
// crash, however deep it nests); one it takes is read, whichever reader reads it.
TEST(FirmwareUpdateModuleAnswerTest, AnswersAreReadAsTheXmlReaderParsesThem) {
    // Appends count opening tags and closes none of them, which makes the nesting as deep as the
    // count.
    auto tagsAfter = [](const std::string& opening, int count) {
        std::string text = opening;
        for (int tag = 0; tag < count; ++tag) {
            text += "<a>";
        }
        return text;
    };
    const std::string mapping = "<Object><Property category=\"attribute\" name=\"Destination\" type=\"string\" "
                                "value=\"QXVX0300\"/></Object>";
    struct Case {
        std::string answer;
        std::string destination;  // "" for an empty mapping
    };
    // The fourth answer puts 257 tags inside the XML declaration, before its "?>", so they are not
    // elements and the mapping behind them is still read. The first three must give an empty
    // mapping.
    const Case cases[] = {
        {tagsAfter("<a'>", 100000), ""},
        {tagsAfter("<Object'>", 300), ""},
        {"<Object><Property category=\"attribute\"type=\"string\"value=\"<!&#;\"/></>", ""},
        {tagsAfter("<?xml version=\"1.0\" note=\">\"", 257) + "?>" + mapping, "QXVX0300"},
        {mapping, "QXVX0300"},
    };
    // One feature serves all the answers, so a malformed one must not spoil the reading of those
    // after it.
    FirmwareUpdate feature(ModuleFixture::vaxelDevice(), core::PropertyMap());
    for (const Case& c : cases) {
        moduleAnswer = c.answer;
        test::StringLogCapture log;
        const std::unique_ptr<core::PropertyMap> read = FirmwareUpdateTestPeer::moduleAttributes(feature, &answeringExport);
        // Even an unreadable answer yields a map object, only an empty one. The assertion guards
        // the dereferences below.
        ASSERT_NE(read, nullptr);
        // The first answer is over 300,000 characters long, so only its beginning goes into a
        // failure message.
        const std::string shown = c.answer.substr(0, 100);
        if (c.destination.empty()) {
            EXPECT_TRUE(read->empty()) << shown;
            EXPECT_EQ(1, log.count("Failed to retrieve attributes from the module")) << shown;
        } else {
            ASSERT_EQ(1u, read->size()) << shown;
            EXPECT_EQ(c.destination, read->at("Destination").toString()) << shown;
            EXPECT_EQ(0, log.count("Failed to retrieve attributes from the module")) << shown;
        }
    }
}

// Shares a device and a temporary directory among the canRun() tests. GoogleTest creates the
// fixture anew for each test, so changes to the device do not carry over.
class FirmwareUpdateCanRunTest : public ::testing::Test {
protected:
    // Builds a new feature on each call, so a test can alter the device between calls and have the
    // checks start from its present state.
    core::Status canRun(const core::PropertyMap& inputs = {}) {
        FirmwareUpdate feature(device, inputs);
        return feature.canRun();
    }

    std::shared_ptr<core::Device> device = ModuleFixture::vaxelDevice();
    test::TemporaryDirectory files;
};

// Gives the drive three problems at once and removes them one by one. Each answer must name the
// first problem left: not a Vaxel drive, then the error string, then the RAID volume.
TEST_F(FirmwareUpdateCanRunTest, DriveChecksComeFirstInOrder) {
    core::PropertyMap inputs = inputsWith(handedIn({1, 0, 0, 0, 1}));
    setBoolProperty(device->getProperties(), core::attributes::RAID(), true);
    core::setProperty(device->getProperties(), core::Property(core::attributes::ErrorString(), "broken"));
    device->removeProperty(core::attributes::Vaxel());
    core::Status result = canRun(inputs);
    EXPECT_EQ(status::driveNotVaxelSsd(), result);
    EXPECT_EQ("Drive is not an Vaxel SSD.", result.getMessage());
    setBoolProperty(device->getProperties(), core::attributes::Vaxel(), true);
    EXPECT_EQ(status::driveDisableLogicalState(), canRun(inputs));
    device->removeProperty(core::attributes::ErrorString());
    EXPECT_EQ(status::cannotRunOnRaidVolume(), canRun(inputs));
}

// Goes through a real module directory: the "refused" module is installed and found through the
// search inputs, and its mapping status ends the update.
TEST_F(FirmwareUpdateCanRunTest, RefusingMappingStatusStopsTheUpdate) {
    ModuleFixture modules;
    std::string dir = modules.directory("mods");
    modules.install("refused", dir);
    FirmwareUpdate feature(device, ModuleFixture::searchInputs({dir}));
    core::Status result = feature.canRun();
    EXPECT_EQ(core::Status(10, 158, ""), result);
    // Status equality does not cover the message, so the text needs its own check.
    EXPECT_EQ("The firmware update process cannot be completed. Please use the Tarrox.", result.getMessage());
    EXPECT_EQ(result, feature.getStatus());
    // The update status only knows "available" and the support answers.
    EXPECT_EQ(status::firmwareUpToDate(), feature.getUpdateStatus());
}

// Pairs a mapping status with the code and text expected in reply. The code is separate because it
// need not equal the status: 158 is answered with 158 by canRun() but with 64 by
// getUpdateStatus().
struct MappingAnswer {
    uint64_t mappingStatus;
    int code;
    const char* message;
};

const char* const currentMessage = "The selected Vaxel SSD contains current firmware as of this tool release.";
const char* const unsupportedMessage =
    "Your Vaxel SSD has unsupported firmware. Please contact Vaxel Customer Support for further assistance at the "
    "following website: https://support.vaxel.example.";
const char* const preProductionMessage =
    "Your Vaxel SSD has pre-production firmware. Please contact Vaxel Customer Support for further assistance at "
    "the following website: https://support.vaxel.example.";
const char* const supportMessage =
    "Please contact Vaxel Customer Support for further assistance at the following website: "
    "https://support.vaxel.example.";
const char* const ferrowMessage =
    "The firmware update process cannot be completed in Windows or Linux for this firmware. Please use the Ferrow.";
const char* const representativeMessage = "Please contact your Vaxel representative about firmware update for this drive.";
const char* const tarroxMessage = "The firmware update process cannot be completed. Please use the Tarrox.";

// Mapping statuses that stop an update before anything is sent: each is
// stored and announced as the feature status of the same code.
TEST_F(FirmwareUpdateCanRunTest, EachStoppingMappingStatusIsItsOwnAnswer) {
    const MappingAnswer rows[] = {
        {64, 64, currentMessage},      {66, 66, unsupportedMessage},    {67, 67, preProductionMessage},
        {68, 68, supportMessage},      {69, 69, ferrowMessage},         {70, 70, representativeMessage},
        {158, 158, tarroxMessage},
    };
    for (const MappingAnswer& row : rows) {
        SCOPED_TRACE(row.mappingStatus);
        // An image is handed in, so the refusal cannot come from a lack of firmware.
        FirmwareUpdate feature(device, inputsWith(handedIn({1, 0, 0, 0, 1})));
        // Set through the peer, which spares the test a module for each status.
        FirmwareUpdateTestPeer::setMappingStatus(feature, row.mappingStatus);
        std::vector<core::Status> announced;
        FeatureCallbacks callbacks;
        callbacks.context = &announced;
        // A lambda without captures converts to the plain function pointer the callback needs, and
        // the vector travels through the context.
        callbacks.statusCallback = [](void* context, core::Status& status) {
            static_cast<std::vector<core::Status>*>(context)->push_back(status);
        };
        feature.setCallbacks(callbacks);

        const core::Status result = feature.canRun();

        EXPECT_EQ(result, core::Status(10, row.code, ""));
        EXPECT_EQ(result.getMessage(), row.message);
        EXPECT_EQ(feature.getStatus().getMessage(), row.message);
        // The status must be announced exactly once, and the assertion also guards the access to
        // the first element.
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].getMessage(), row.message);
    }
}

// What the front end is told before it asks: only 65 offers an update, 71
// says there is no module (unless a file was given), every other value is
// current firmware.
TEST_F(FirmwareUpdateCanRunTest, UpdateStatusOfEachMappingStatus) {
    // The last three rows show the fallback: 158, 0 and 211 have no answer of their own here and
    // are reported as 64.
    const MappingAnswer rows[] = {
        {64, 64, currentMessage},
        {65, 65, "Firmware update available for the selected Vaxel SSD as of this tool release."},
        {66, 66, unsupportedMessage},
        {67, 67, preProductionMessage},
        {68, 68, supportMessage},
        {69, 69, ferrowMessage},
        {70, 70, representativeMessage},
        {71, 71, "No firmware module found."},
        {158, 64, currentMessage},
        {0, 64, currentMessage},
        {211, 64, currentMessage},
    };
    for (const MappingAnswer& row : rows) {
        SCOPED_TRACE(row.mappingStatus);
        // Without inputs no firmware file is given, which is what lets 71 be reported as a missing
        // module.
        FirmwareUpdate feature(device, {});
        FirmwareUpdateTestPeer::setMappingStatus(feature, row.mappingStatus);
        const core::Status answer = feature.getUpdateStatus();
        EXPECT_EQ(answer, core::Status(10, row.code, ""));
        EXPECT_EQ(answer.getMessage(), row.message);
    }
}

// The limit is 10 * 1024 * 1024 = 10485760 bytes and is inclusive: a file of exactly that size
// passes, one byte more is refused.
TEST_F(FirmwareUpdateCanRunTest, FirmwareFileSizeAndReadability) {
    const std::string tooLarge = writeFile(files, "large.bin", 10485761);
    const std::string largest = writeFile(files, "largest.bin", 10485760);
    EXPECT_EQ(status::providedFirmwareBinaryTooLarge(),
              canRun(inputsWith(core::Property(fw::FirmwareFile(), tooLarge))));
    // Passing the size check, the drive without a command set is refused next.
    EXPECT_EQ(core::status::commandSetNotSupported(), canRun(inputsWith(core::Property(fw::FirmwareFile(), largest))));
    // A path with no file behind it is reported as a load failure, before the missing command set
    // is noticed.
    EXPECT_EQ(status::failedLoadFirmware(), canRun(inputsWith(core::Property(fw::FirmwareFile(), files / "none"))));
}

// With no inputs the search for a module ends the run. A commit action or a slot alone lets the
// run go on to the next obstacle, the missing command set.
TEST_F(FirmwareUpdateCanRunTest, NoModuleUnlessTheCallerChoosesACommitActionOrSlot) {
    core::Status result = canRun();
    EXPECT_EQ(status::noFirmwareModuleFound(), result);
    EXPECT_EQ("No firmware module found.", result.getMessage());
    EXPECT_EQ(core::status::commandSetNotSupported(),
              canRun(inputsWith(core::Property(fw::CommitAction(), uint8_t(2)))));
    EXPECT_EQ(core::status::commandSetNotSupported(),
              canRun(inputsWith(core::Property(fw::FirmwareSlot(), uint8_t(1)))));
}

// The named file does not exist, yet the answer is neither a load failure nor "no module found".
// Only canRun() reports that the file cannot be read.
TEST_F(FirmwareUpdateCanRunTest, UpdateStatusOfAFileIsCurrentFirmware) {
    FirmwareUpdate feature(device, inputsWith(core::Property(fw::FirmwareFile(), files / "none")));
    EXPECT_EQ(status::firmwareUpToDate(), feature.getUpdateStatus());
}

}  // namespace
}  // namespace firmware_update
}  // namespace features
}  // namespace morv
