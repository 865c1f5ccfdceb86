// Get and Set Features on a simulated NVMe controller behind the NVMe
// command path.
#include "morv/features/nvme_features/NVMeFeature.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "morv/commands/nvme/Command.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/protocol_results/protocol_result_nvme/CompletionStatus.h"
#include "sim/NvmeAdminCalls.h"
#include "sim/Rig.h"
#include "support/core/FakeCommandPath.h"
#include "support/features/FeatureRecorder.h"
#include "support/features/NvmeDriveFixture.h"
#include "support/features/NvmeTestDevice.h"

namespace morv {
namespace features {
namespace nvme_features {
namespace {

// Sends Get and Set Features through NVMeFeature to simulated controller 4 and checks the command
// that arrived, the statuses reported to the callbacks and the result kept afterwards. A send
// first runs checks on the device and reports their status, then issues the command and reports
// the outcome, so the recorder sees two statuses per send. A successful get leaves its completion
// entry in the object, and storeRawResult and toXml read from that entry without sending anything.
// Tests that loop over rows share one controller and recorder, so they clear the recorded calls
// and statuses between rows.
constexpr uint8_t opGetFeatures = 0x0A;
constexpr uint8_t opSetFeatures = 0x09;
// Generic status Invalid Field in Command, Do Not Retry.
constexpr int invalidField = 0x4002;

// Reaches the inputs the way a caller handing over its own map would.
class OpenFeature : public NVMeFeature {
public:
    using NVMeFeature::NVMeFeature;
    // Returns a reference to the base class's own map, so an edit made here changes what the next
    // send reads.
    core::PropertyMap& inputs() { return inputProperties; }
};

class NVMeFeatureTest : public test::NvmeDriveFixture {
protected:
    NVMeFeatureTest() : NvmeDriveFixture(4) {}

    // Uses the fixture's device as it is at the time of the call. A test that replaces the device
    // must do so before calling this, or the object keeps working on the old one.
    std::unique_ptr<OpenFeature> feature(uint8_t featureId, uint32_t namespaceId, uint32_t dword11) {
        auto made = std::make_unique<OpenFeature>(device, featureId, namespaceId, dword11);
        made->setCallbacks(recorder.callbacks());
        return made;
    }
};

TEST_F(NVMeFeatureTest, GetFeaturesSendsTheIdentifierNamespaceAndDword11WithoutData) {
    auto get = feature(0x02, 7, 0x1234ABCD);
    // Only the low byte of a wider value is the identifier; NumDWORDs plays no part in a get.
    core::setProperty(get->inputs(), core::Property(inputs::FeatureId(), uint32_t{0x000001E3}));
    core::setProperty(get->inputs(), core::Property(inputs::NumDWORDs(), uint16_t{8}));
    // With the property gone altogether, the get must fall back to no transfer, which the zero
    // data length below confirms.
    core::erasePropertyIgnoreCase(get->inputs(), inputs::TransferBytes());

    EXPECT_EQ(core::status::completedSuccessfully(), get->sendGetFeature());

    const auto sent = calls();
    ASSERT_EQ(1u, sent.size()) << sim::describe(sent);
    EXPECT_EQ(opGetFeatures, sent[0].opcode);
    // 0x1E3 is cut to 0xE3. Bits 8 to 10 of this dword are the Select field, so letting the 0x100
    // through would ask for the default value instead of the current one.
    EXPECT_EQ(0xE3u, sent[0].cdw10);
    EXPECT_EQ(7u, sent[0].nsid);
    EXPECT_EQ(0x1234ABCDu, sent[0].cdw11);
    EXPECT_EQ(0u, sent[0].cdw12);
    EXPECT_EQ(0u, sent[0].dataLength);
    EXPECT_TRUE(sent[0].dataOut.empty());
}

TEST_F(NVMeFeatureTest, GetFeaturesTransfersTransferBytesIntoTheDrive) {
    auto get = feature(0x0B, 1, 0);
    // A nonzero TransferBytes is what gives the get a data buffer; the length sent is exactly this
    // number of bytes.
    core::setProperty(get->inputs(), core::Property(inputs::TransferBytes(), uint32_t{512}));

    EXPECT_EQ(core::status::completedSuccessfully(), get->sendGetFeature());

    const auto sent = calls();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(512u, sent[0].dataLength);
    EXPECT_TRUE(sent[0].hasBuffer);
}

TEST_F(NVMeFeatureTest, NamespaceOfTheDriveConstructorComesFromTheDrive) {
    struct Row {
        std::vector<uint8_t> attribute;  // empty: no NamespaceId attribute
        uint32_t expected;
    };
    // The attribute is read as a little-endian number of at most four bytes: 01 02 becomes 0x0201,
    // and in the last row the two 9s lie beyond the fourth byte and drop out.
    for (const Row& row : {Row{{}, 0u}, Row{{0x01, 0x02}, 0x0201u}, Row{{1, 0, 0, 0, 9, 9}, 1u}}) {
        // Removed first so that the empty row really runs without the attribute, whatever the
        // device held before.
        device->removeProperty(core::attributes::NamespaceId());
        if (!row.attribute.empty()) {
            device->setProperty(core::Property(core::attributes::NamespaceId(), row.attribute.data(),
                                               static_cast<uint32_t>(row.attribute.size())));
        }
        controller.node(0)->clearCalls();
        // The last argument here is dword 11, not a namespace; leaving the namespace out is what
        // makes the object take it from the drive.
        NVMeFeature get(device, 0x02, 0);
        EXPECT_EQ(core::status::completedSuccessfully(), get.sendGetFeature());
        const auto sent = calls();
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ(row.expected, sent[0].nsid);
    }
}

TEST_F(NVMeFeatureTest, SetFeaturesSendsDwords11And12WithoutDataOrSaveBit) {
    auto set = feature(0xE3, 0, 0x55);
    // The low half goes to dword 11 and the high half to dword 12, so this value yields 0x80 and
    // 2. It also replaces the 0x55 passed at construction.
    set->setDword11And12(0x0000000200000080ULL);

    EXPECT_EQ(core::status::completedSuccessfully(), set->sendSetFeature());

    const auto sent = calls();
    ASSERT_EQ(1u, sent.size()) << sim::describe(sent);
    EXPECT_EQ(opSetFeatures, sent[0].opcode);
    // Comparing the whole dword also proves that the Save bit, bit 31, is clear.
    EXPECT_EQ(0xE3u, sent[0].cdw10);
    EXPECT_EQ(0u, sent[0].nsid);
    EXPECT_EQ(0x80u, sent[0].cdw11);
    EXPECT_EQ(2u, sent[0].cdw12);
    EXPECT_EQ(0u, sent[0].dataLength);
    EXPECT_TRUE(sent[0].dataOut.empty());
    // The simulated controller stored dword 11 as the feature's value, so the command took effect
    // and was not merely recorded.
    EXPECT_EQ(0x80u, controller.features().at(0xE3));
}

TEST_F(NVMeFeatureTest, SetFeaturesWithFeatureDataIsRefusedBeforeAnythingIsSent) {
    auto set = feature(0x02, 0, 1);
    // A single dword of feature data is enough for a set to be refused, whereas a get ignores the
    // same input.
    core::setProperty(set->inputs(), core::Property(inputs::NumDWORDs(), uint16_t{1}));

    EXPECT_EQ(core::status::invalidArguments(), set->sendSetFeature());

    EXPECT_TRUE(controller.node(0)->calls().empty());
    // The leading success comes from the device checks, which pass; the argument check runs after
    // them and supplies the second status.
    EXPECT_EQ((std::vector<core::Status>{core::status::completedSuccessfully(), core::status::invalidArguments()}),
              recorder.statuses);
    EXPECT_EQ(core::status::invalidArguments(), set->getStatus());
}

TEST_F(NVMeFeatureTest, RunChecksRefuseBeforeAnyCommandAndNotifyTwice) {
    struct Row {
        const char* name;
        void (*prepare)(core::Device&);
        core::Status expected;
    };
    const Row rows[] = {
        {"no Vaxel attribute", [](core::Device& d) { d.removeProperty(core::attributes::Vaxel()); },
         status::driveNotVaxelSsd()},
        {"Vaxel false",
         [](core::Device& d) { d.setProperty(core::Property(core::attributes::Vaxel(), false)); },
         status::driveNotVaxelSsd()},
        {"not Vaxel and an error string",
         [](core::Device& d) {
             // Both conditions hold on this device, and the expected status shows that the Vaxel
             // check is made before the error string is looked at.
             d.removeProperty(core::attributes::Vaxel());
             d.setProperty(core::Property(core::attributes::ErrorString(), "Frozen"));
         },
         status::driveNotVaxelSsd()},
        {"error string", [](core::Device& d) { d.setProperty(core::Property(core::attributes::ErrorString(), "x")); },
         status::driveDisableLogicalState()},
        {"no NVMe command set",
         [](core::Device& d) { d.removeCommandSet(morv::commands::nvme::commandSetName); },
         core::status::commandSetNotSupported()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row damages its device, so each starts from a new one. It is assigned to the
        // fixture's member because feature() reads the device from there.
        device = test::makeNvmeTestDevice("/dev/nvme4");
        row.prepare(*device);
        for (bool get : {true, false}) {
            controller.node(0)->clearCalls();
            recorder.clear();
            auto subject = feature(0x02, 1, 0);
            EXPECT_EQ(row.expected, get ? subject->sendGetFeature() : subject->sendSetFeature());
            EXPECT_TRUE(controller.node(0)->calls().empty());
            // When the checks refuse, the same status is reported for the checks and again as the
            // final outcome, unlike a command that fails after the checks have passed.
            EXPECT_EQ((std::vector<core::Status>{row.expected, row.expected}), recorder.statuses);
            EXPECT_EQ(row.expected, subject->getStatus());
        }
    }
}

TEST_F(NVMeFeatureTest, AnErrorStringOfOnlyItsTerminatorPasses) {
    const uint8_t terminator = 0;
    // A one-byte value holding just the terminating zero counts as an empty string, so the drive
    // is treated as having no error. The string \"x\" in the refusal test stops the command.
    device->setProperty(core::Property(core::attributes::ErrorString(), &terminator, 1));
    auto get = feature(0x02, 1, 0);
    EXPECT_EQ(core::status::completedSuccessfully(), get->sendGetFeature());
    EXPECT_EQ(1u, calls().size());
    EXPECT_EQ((std::vector<core::Status>{core::status::completedSuccessfully(), core::status::completedSuccessfully()}),
              recorder.statuses);
}

TEST_F(NVMeFeatureTest, CompletionDword0BecomesRawAndTheNamedXmlObject) {
    controller.setFeature(0x02, 0x00000180);
    auto get = feature(0x02, 1, 0);
    ASSERT_EQ(core::status::completedSuccessfully(), get->sendGetFeature());
    // An NVMe completion queue entry is 16 bytes long, and the payload holds all of it, not just
    // dword 0.
    ASSERT_EQ(16u, get->getCompletionQueueEntry().getSize());

    core::PropertyMap outputs;
    // An older Raw value of eight bytes is put in beforehand. One entry of four bytes afterwards
    // shows that storing replaces it rather than adding a second one or keeping its width.
    core::setProperty(outputs, core::Property(attributes::nvme_features::Raw(), uint64_t{99}));
    EXPECT_EQ(core::status::completedSuccessfully(), get->storeRawResult(outputs));
    ASSERT_EQ(1u, outputs.size());
    const core::Property& raw = outputs.begin()->second;
    EXPECT_EQ("Raw", raw.getKey());
    EXPECT_EQ(4u, raw.getSize());
    // 0x180 is 256 + 128 = 384, and the XML below carries the same number as decimal text.
    EXPECT_EQ(384u, raw.getUint64());

    std::unique_ptr<core::xml::XmlElement> element;
    EXPECT_EQ(core::status::completedSuccessfully(), get->toXml(element));
    auto* object = dynamic_cast<core::xml::XmlObject*>(element.get());
    ASSERT_NE(nullptr, object);
    EXPECT_EQ("Power Management", object->attributes[core::xml::tags::Name]);
    EXPECT_EQ("attributeList", object->attributes["category"]);
    ASSERT_EQ(1u, object->properties.size());
    EXPECT_EQ("384", object->properties[0]->attributes["value"]);
}

TEST_F(NVMeFeatureTest, FeatureNamesComeFromTheTableElseUnknown) {
    struct Row {
        bool present;
        uint8_t id;
        const char* name;
    };
    // An identifier can be sent without having a name: 0xE3 works as a feature elsewhere in these
    // tests yet is reported as Unknown, just like a missing identifier.
    for (const Row& row : {Row{true, 0x02, "Power Management"}, Row{true, 0x01, "Arbitration"},
                           Row{true, 0xE2, "Latency Tracking"}, Row{true, 0xD9, "Thermal Throttle Enable"},
                           Row{true, 0xE3, "Unknown"}, Row{true, 0x03, "Unknown"}, Row{false, 0, "Unknown"}}) {
        OpenFeature subject(device, row.id, 0, 0);
        if (!row.present) {
            // The constructor has already stored an identifier, so it must be erased to reach the
            // case where none exists.
            core::erasePropertyIgnoreCase(subject.inputs(), inputs::FeatureId());
        }
        EXPECT_EQ(row.name, subject.getFeatureName()) << unsigned(row.id);
    }
}

TEST_F(NVMeFeatureTest, BeforeAnySuccessfulGetThereIsNoResultToStore) {
    auto get = feature(0x02, 1, 0);
    EXPECT_EQ(0u, get->getCompletionQueueEntry().getSize());

    core::PropertyMap outputs;
    EXPECT_EQ(status::failedRetrieveDataDevice(), get->storeRawResult(outputs));
    EXPECT_TRUE(outputs.empty());

    auto kept = std::make_unique<core::xml::XmlObject>();
    // The raw pointer is remembered so that the test can tell that a failing toXml leaves the
    // caller's element in place, neither reset nor replaced.
    core::xml::XmlElement* before = kept.get();
    std::unique_ptr<core::xml::XmlElement> element = std::move(kept);
    EXPECT_EQ(status::failedRetrieveDataDevice(), get->toXml(element));
    EXPECT_EQ(before, element.get());
    // Neither is a feature status of its own.
    EXPECT_EQ(core::status::completedSuccessfully(), get->getStatus());
    EXPECT_TRUE(recorder.statuses.empty());
}

TEST_F(NVMeFeatureTest, FailingGetsAndEverySetKeepTheLastEntry) {
    controller.setFeature(0x02, 0x180);
    auto subject = feature(0x02, 1, 0x77);
    ASSERT_EQ(core::status::completedSuccessfully(), subject->sendGetFeature());
    // The bytes are copied out because getCompletionQueueEntry gives access to the object's own
    // payload, and comparing that with itself later would prove nothing.
    const std::vector<uint8_t> first(subject->getCompletionQueueEntry().getData(),
                                     subject->getCompletionQueueEntry().getData() + 16);

    // This set writes 0x77 to the feature, so a result taken from the drive now would differ from
    // the 0x180 that the object must still hold.
    EXPECT_EQ(core::status::completedSuccessfully(), subject->sendSetFeature());
    // Two kinds of failure follow: first the drive completes the get with an error status, then
    // the ioctl itself fails and there is no completion at all.
    controller.setReturnValue(true, opGetFeatures, invalidField);
    EXPECT_NE(core::status::completedSuccessfully(), subject->sendGetFeature());
    controller.node(0)->failNextIoctl(EIO);
    EXPECT_NE(core::status::completedSuccessfully(), subject->sendGetFeature());

    const core::Payload& entry = subject->getCompletionQueueEntry();
    ASSERT_EQ(16u, entry.getSize());
    EXPECT_EQ(first, std::vector<uint8_t>(entry.getData(), entry.getData() + 16));
    core::PropertyMap outputs;
    ASSERT_EQ(core::status::completedSuccessfully(), subject->storeRawResult(outputs));
    EXPECT_EQ(0x180u, outputs.begin()->second.getUint64());
}

TEST_F(NVMeFeatureTest, DriveAndKernelFailuresReturnTheirOwnStatus) {
    struct Row {
        const char* name;
        bool get;
        int driveStatus;  // what the pass-through returns; 0: the ioctl fails with EIO instead
        core::Status expected;
    };
    // In the drive statuses the low byte is the code and the next byte holds its type: 0x010E is
    // command specific code 0x0E, and 0x01C3 is in the vendor range and keeps 0xC3. The Do Not
    // Retry bit in 0x4002 does not change which status results.
    const Row rows[] = {
        {"get, invalid field", true, invalidField, protocol_results::nvme::invalidFieldInCommand()},
        {"set, feature not changeable", false, 0x010E, protocol_results::nvme::featureNotChangeable()},
        {"set, vendor-specific", false, 0x01C3, protocol_results::nvme::vendorSpecificStatus(0xC3)},
        {"get, ioctl fails", true, 0, core::Status(1, EIO, "")},
        {"set, ioctl fails", false, 0, core::Status(1, EIO, "")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const uint8_t opcode = row.get ? opGetFeatures : opSetFeatures;
        controller.node(0)->clearCalls();
        // For the ioctl rows this sets 0, which is success, so the EIO armed below is the one
        // cause of failure.
        controller.setReturnValue(true, opcode, row.driveStatus);
        if (row.driveStatus == 0) {
            controller.node(0)->failNextIoctl(EIO);
        }
        recorder.clear();
        auto subject = feature(0x02, 1, 0);
        const core::Status result = row.get ? subject->sendGetFeature() : subject->sendSetFeature();
        EXPECT_EQ(row.expected, result);
        // The ioctl rows expect a status built with an empty message, so their text is not
        // compared.
        if (row.driveStatus != 0) {
            EXPECT_EQ(row.expected.getMessage(), result.getMessage());
        }
        EXPECT_EQ(1u, calls().size());
        EXPECT_EQ((std::vector<core::Status>{core::status::completedSuccessfully(), row.expected}),
                  recorder.statuses);
        EXPECT_EQ(row.expected, subject->getStatus());
        // A new object that has only seen a failure holds no entry, for a set as well as for a
        // get.
        EXPECT_EQ(0u, subject->getCompletionQueueEntry().getSize());
        // The controller outlives the row, so the forced status is put back to success for this
        // opcode.
        controller.setReturnValue(true, opcode, 0);
    }
}

TEST_F(NVMeFeatureTest, AGetWithoutACompletionEntryFromThePathIsNoProtocolResult) {
    // This path accepts the command but supplies no completion entry, a case the simulated
    // controller does not produce in the other tests.
    auto path = std::make_shared<test::FakeCommandPath>("scripted");
    auto scripted = std::make_shared<core::Device>();
    scripted->addCommandPath(path);
    // The command set is tied to its path by name, so this string has to match the one given to
    // the path above.
    scripted->setCommandSet(morv::commands::nvme::commandSetName, "scripted");
    // Without this attribute the device checks would refuse the get and the path would never see
    // it.
    scripted->setProperty(core::Property(core::attributes::Vaxel(), true));
    NVMeFeature subject(scripted, 0x02, 1, 0);
    subject.setCallbacks(recorder.callbacks());

    // A get's result is its completion entry, so success without one is turned into an error,
    // although the command was sent once.
    EXPECT_EQ(core::status::noProtocolResultFromDriver(), subject.sendGetFeature());
    EXPECT_EQ(1u, path->sent().size());
    EXPECT_EQ(0u, subject.getCompletionQueueEntry().getSize());
    EXPECT_EQ(core::status::noProtocolResultFromDriver(), recorder.statuses.back());
}

TEST_F(NVMeFeatureTest, NotSupportedAnswersAndChangesNothing) {
    auto subject = feature(0x02, 1, 0);
    // The status is just returned; the object's own status stays at success and no command goes
    // out.
    EXPECT_EQ(status::featureNotSupported(), subject->notSupported());
    EXPECT_EQ(core::status::completedSuccessfully(), subject->getStatus());
    EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace nvme_features
}  // namespace features
}  // namespace morv
