// The format operation on a simulated NVMe controller behind the NVMe
// command path: the wire form, the time-out, progress and the quick-format
// handshake.
#include "morv/features/format/NVMeFormat.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/protocol_results/protocol_result_nvme/CompletionStatus.h"
#include "sim/NvmeAdminCalls.h"
#include "sim/Rig.h"
#include "sim/SimBlockUse.h"
#include "support/FakeCommands.h"
#include "support/core/StringLogCapture.h"
#include "support/features/FeatureRecorder.h"
#include "support/features/NvmeDriveFixture.h"

namespace morv {
namespace features {
namespace format {
namespace {

namespace products = product_identifiers::vaxel_ssd::products;

constexpr uint8_t opFormat = 0x80;
constexpr uint8_t opIdentify = 0x06;
constexpr uint8_t opGetFeatures = 0x0A;
constexpr uint8_t opSetFeatures = 0x09;
// Generic status Invalid Field in Command, Do Not Retry.
constexpr int invalidField = 0x4002;
// 7200 s in milliseconds is 7,200,000, which fits in 32 bits.
constexpr uint32_t formatTimeoutMs = 7200u * 1000u;

class NVMeFormatTest : public test::NvmeDriveFixture {
protected:
    NVMeFormatTest() : NvmeDriveFixture(7) {
        commands.add("lsb_release", "Distributor ID:\tCentOS\n");
        commands.add("uname", "4.18.0-348.el8.x86_64\n");
        // Formatted through the controller node, as the namespace node /dev/nvme7n1
        // that the drive is listed by.
        device->setProperty(core::Property(core::attributes::DevicePath(), std::string("/dev/nvme7n1")));
        device->setProperty(core::Property(core::attributes::NamespaceId(), uint32_t{1}));
        // A value far from the format's own two hours, so a test that reads 5 back knows the
        // drive's time-out was restored.
        device->setTimeout(5);
    }

    // SES 1, NSID 1, every other input 0.
    std::unique_ptr<NVMeFormat> feature() {
        // Each call makes a new feature on the same drive, but they report to one recorder, so the
        // reports of successive runs pile up until a test clears them.
        auto made = std::make_unique<NVMeFormat>(device);
        made->setSecureEraseSetting(1);
        made->setCallbacks(recorder.callbacks());
        return made;
    }

    // The drive needs the quick-format handshake under this kernel.
    void needHandshake() {
        // Changes both the kernel release and the product. The tests call this before feature(),
        // so the feature meets both from the start.
        commands.add("uname", "3.10.0-327.el7.x86_64\n");
        device->setProperty(core::Property(core::attributes::Product(), products::Vital));
    }

    // What the format sent after the Identify reads of its checks.
    std::vector<sim::NvmeAdminCall> formatCommands() const {
        // Filters by opcode alone and keeps the order of sending. A plain format leaves one entry;
        // a quick format that ends at its first poll leaves three: Set Features, Format, Get
        // Features.
        std::vector<sim::NvmeAdminCall> sent;
        for (const sim::NvmeAdminCall& call : calls()) {
            if (call.opcode != opIdentify) {
                sent.push_back(call);
            }
        }
        return sent;
    }

    test::FakeCommands commands;
};

TEST_F(NVMeFormatTest, SendsOneFormatNvmWithTheInputsAndATwoHourTimeOut) {
    test::StringLogCapture log;
    auto format = feature();

    EXPECT_EQ(core::status::completedSuccessfully(), format->format());

    // The checks read Identify Controller and the namespace's Identify data
    // first.
    const auto all = calls();
    // CDW10 of an Identify holds the CNS value, 1 for the controller and 0 for the namespace. The
    // exact count also shows that no handshake command was sent.
    ASSERT_EQ(3u, all.size()) << sim::describe(all);
    EXPECT_EQ(opIdentify, all[0].opcode);
    EXPECT_EQ(1u, all[0].cdw10);
    EXPECT_EQ(opIdentify, all[1].opcode);
    EXPECT_EQ(0u, all[1].cdw10);
    EXPECT_EQ(1u, all[1].nsid);
    const std::vector<sim::NvmeAdminCall> sent(all.begin() + 2, all.end());
    EXPECT_EQ(opFormat, sent[0].opcode);
    // Secure erase 1 shifted to bit 9 gives 0x200, and the other fields are 0.
    EXPECT_EQ(0x00000200u, sent[0].cdw10);
    EXPECT_EQ(1u, sent[0].nsid);
    EXPECT_EQ(0u, sent[0].dataLength);
    EXPECT_TRUE(sent[0].dataOut.empty());
    EXPECT_EQ(formatTimeoutMs, sent[0].timeoutMs);
    // The two hours are for the format only: the command carried them, and the drive has its own 5
    // again afterwards.
    EXPECT_EQ(5, device->getTimeout());
    EXPECT_EQ((std::vector<uint8_t>{10, 50, 100}), recorder.progress);
    // A run reports twice, first the result of the checks and then that of the whole format.
    EXPECT_EQ((std::vector<core::Status>{core::status::completedSuccessfully(), core::status::completedSuccessfully()}),
              recorder.statuses);
    EXPECT_TRUE(rig.platform().sleeps().empty());
    for (const char* line : {"LBA Format = 0", "Metadata setting = 0", "Protection Information = 0",
                             "Protection Information Location = 0", "Secure Erase Setting = 1", "Namespace Id = 1"}) {
        EXPECT_EQ(1, log.count(line)) << line;
    }
}

TEST_F(NVMeFormatTest, EveryFieldLandsInItsOwnBits) {
    // Across the rows every field takes values that differ from its
    // neighbours', so two fields swapped, or one field moved by a bit, change
    // the dword of at least one row. CDW10: LBA format index bits 3:0 in 3:0
    // and 5:4 in 13:12, MSET 4, PI 7:5, PIL 8, SES 11:9.
    struct Row {
        uint8_t lbaFormat, metadata, protection, location, secureErase;
        uint32_t nsid;
        uint32_t cdw10;
    };
    // First row: index 17 is 01 0001b, so 1 lands in bits 3:0 and 1 in bits 13:12 (0x1001);
    // protection 2 adds 0x40 and location 1 adds 0x100, which makes 0x1141. Second row: 63 gives
    // 0x300F, metadata 1 adds 0x10 and erase 2 adds 0x400, which makes 0x341F. Third row: 42 gives
    // 0x200A, and 0x10, 0x60 and 0x200 make it 0x227A.
    const Row rows[] = {
        {17, 0, 2, 1, 0, 0x00000003, 0x00001141},
        {63, 1, 0, 0, 2, 0x00010002, 0x0000341F},
        {42, 1, 3, 0, 1, 0xFFFFFFFF, 0x0000227A},
    };
    // The count is one less than the number of formats, so 63 admits the index 63 of the second
    // row. Without it the range check could refuse the rows before anything is sent.
    device->setProperty(core::Property(core::attributes::NumLBAFormats(), uint16_t{63}));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lbaFormat);
        controller.node(0)->clearCalls();
        auto format = feature();
        format->setLBAFormat(row.lbaFormat);
        format->setMetadataSettings(row.metadata);
        format->setProtectionInformation(row.protection);
        format->setProtectionInformationLocation(row.location);
        format->setSecureEraseSetting(row.secureErase);
        format->setNamespaceId(row.nsid);

        EXPECT_EQ(core::status::completedSuccessfully(), format->format());

        const auto sent = sim::nvmeAdminCalls(*controller.node(0), opFormat);
        ASSERT_EQ(1u, sent.size()) << sim::describe(calls());
        EXPECT_EQ(row.cdw10, sent[0].cdw10);
        EXPECT_EQ(row.nsid, sent[0].nsid);
    }
}

TEST_F(NVMeFormatTest, AnIndexPastTheDrivesFormatsOrPast63IsRefused) {
    struct Row {
        uint16_t formats;  // NLBAF: the drive's format count less one
        uint8_t lbaFormat;
    };
    // Index 20 is past a last index of 19. Indexes 64 and 0x4F (79) are within 0x50 (80) but do
    // not fit the six index bits: cut to them, 64 would become format 0 and 79 would become format
    // 15, so they are refused instead.
    for (const Row& row : {Row{19, 20}, Row{0x50, 64}, Row{0x50, 0x4F}}) {
        SCOPED_TRACE(row.lbaFormat);
        device->setProperty(core::Property(core::attributes::NumLBAFormats(), row.formats));
        auto format = feature();
        format->setLBAFormat(row.lbaFormat);
        EXPECT_EQ(status::invalidLbaFormat(), format->format());
    }
    // The calls are not cleared between the rows, so this covers all of them.
    EXPECT_TRUE(sim::nvmeAdminCalls(*controller.node(0), opFormat).empty());
}

TEST_F(NVMeFormatTest, AFailedCheckReportsTenAndSendsNothing) {
    auto format = feature();
    format->setSecureEraseSetting(3);

    EXPECT_EQ(status::invalidSettingSecureErase(), format->format());

    // Not even an Identify goes out: a bad input is refused before the controller is asked
    // anything.
    EXPECT_TRUE(controller.node(0)->calls().empty());
    EXPECT_EQ(std::vector<uint8_t>{10}, recorder.progress);
    // When the checks refuse, their result is also the final one, so the same status is reported
    // twice.
    EXPECT_EQ((std::vector<core::Status>{status::invalidSettingSecureErase(), status::invalidSettingSecureErase()}),
              recorder.statuses);
    EXPECT_EQ(status::invalidSettingSecureErase(), format->getStatus());
    EXPECT_EQ(5, device->getTimeout());
}

TEST_F(NVMeFormatTest, ForceSkipsThePartitionTestButNotTheUseOfAPartition) {
    sim::SimBlockUse block(rig);
    block.mount(block.partition("nvme7n1", 1), "/data");
    // As the finder's scan records it.
    device->addPartition(core::PropertyMap());
    auto format = feature();
    EXPECT_EQ(status::driveContainsPartition(), format->format());
    format->setForce(true);
    EXPECT_EQ(status::driveInUse(), format->format());
    EXPECT_EQ(status::driveInUse().getMessage(), format->getStatus().getMessage());
    EXPECT_TRUE(controller.node(0)->calls().empty());
}

TEST_F(NVMeFormatTest, ADriveOnEveryNamespaceIsRefusedUnlessChosen) {
    // Set before the feature is made, so the id of every namespace comes from the drive and not
    // from the caller. The same id is accepted further down, once setNamespaceId gives it
    // explicitly.
    device->setProperty(core::Property(core::attributes::NamespaceId(), uint32_t{0xFFFFFFFF}));
    auto format = feature();
    EXPECT_EQ(core::status::invalidArguments(), format->format());
    EXPECT_TRUE(controller.node(0)->calls().empty());

    format->setNamespaceId(0xFFFFFFFF);
    EXPECT_EQ(core::status::completedSuccessfully(), format->format());
    const auto sent = formatCommands();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0xFFFFFFFFu, sent[0].nsid);
}

TEST_F(NVMeFormatTest, AnIdOfEveryNamespaceIsRefusedWithoutAskingForItWhenTheControllerHasOthers) {
    rig.tree().dir("/sys/class/nvme/nvme7/nvme7n2");
    rig.tree().node("/dev/nvme7n2");
    device->setProperty(core::Property(core::attributes::AdminPath(), std::string("/dev/nvme7")));
    // Zero and all ones are treated alike here: neither names one namespace, and with nvme7n2
    // present the controller has more than one to choose from.
    for (const uint32_t nsid : {0u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(nsid);
        controller.node(0)->clearCalls();
        device->setProperty(core::Property(core::attributes::NamespaceId(), nsid));
        auto format = feature();
        EXPECT_EQ(core::status::invalidArguments(), format->format());
        // At most Identify Controller, for what the format would reach.
        for (const sim::NvmeAdminCall& call : calls()) {
            EXPECT_EQ(opIdentify, call.opcode);
            // CNS 1 only, so neither a namespace's Identify data nor a format is requested.
            EXPECT_EQ(1u, call.cdw10);
        }
    }
}

TEST_F(NVMeFormatTest, AFailingFormatCommandStillRestoresTheTimeOut) {
    struct Row {
        const char* name;
        int driveStatus;  // 0: the ioctl fails with EIO
        core::Status expected;
    };
    const Row rows[] = {
        {"drive refuses", invalidField, core::status::nvmeCommandReportedProblem()},
        {"ioctl fails", 0, core::Status(1, EIO, "")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        controller.node(0)->clearCalls();
        recorder.clear();
        // For the second row this sets status 0, which lets the simulated drive accept the format,
        // so the failure has to come from the ioctl itself.
        controller.setReturnValue(true, opFormat, row.driveStatus);
        auto format = feature();
        if (row.driveStatus == 0) {
            // The next ioctl once the checks have read what they need.
            format->onStarting([this] { controller.node(0)->failNextIoctl(EIO); });
        }
        // The drive's refusal comes back as the general command problem, without its own status
        // code, while a failed ioctl keeps its errno.
        EXPECT_EQ(row.expected, format->format());
        const auto sent = formatCommands();
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ(formatTimeoutMs, sent[0].timeoutMs);
        EXPECT_EQ(5, device->getTimeout());
        // Progress reaches 100 although the format failed, so 100 means that the run is over and
        // not that it succeeded.
        EXPECT_EQ((std::vector<uint8_t>{10, 50, 100}), recorder.progress);
        EXPECT_EQ((std::vector<core::Status>{core::status::completedSuccessfully(), row.expected}), recorder.statuses);
        // Takes the refusal back, so the next row does not inherit it.
        controller.setReturnValue(true, opFormat, 0);
    }
}

TEST_F(NVMeFormatTest, TheStartingNoticeComesBetweenTheChecksAndTheFirstChange) {
    needHandshake();
    // The first poll reads 0, so the handshake ends at once and adds a single Get Features.
    controller.setCompletionResult(true, opGetFeatures, 0);
    std::vector<std::vector<sim::NvmeAdminCall>> sentAtNotice;
    auto format = feature();
    format->onStarting([&] { sentAtNotice.push_back(calls()); });

    EXPECT_EQ(core::status::completedSuccessfully(), format->format());

    // Once, after the checks' reads, before the handshake's Set Features.
    ASSERT_EQ(1u, sentAtNotice.size());
    ASSERT_EQ(2u, sentAtNotice[0].size()) << sim::describe(sentAtNotice[0]);
    EXPECT_EQ(opIdentify, sentAtNotice[0][0].opcode);
    EXPECT_EQ(opIdentify, sentAtNotice[0][1].opcode);
    // Set Features, Format and Get Features. The count stays at 3 through the two refused runs
    // below, which shows that they sent nothing beyond Identify reads.
    EXPECT_EQ(3u, formatCommands().size());

    // Neither a check that refuses nor a controller that does not answer
    // them gives it.
    sentAtNotice.clear();
    format->setSecureEraseSetting(3);
    EXPECT_EQ(status::invalidSettingSecureErase(), format->format());
    // The input is made good again, so the next refusal can only come from the failing Identify
    // Controller.
    format->setSecureEraseSetting(1);
    controller.failIdentify(1, invalidField);
    EXPECT_EQ(status::failedRetrieveDataDevice(), format->format());
    EXPECT_TRUE(sentAtNotice.empty());
    EXPECT_EQ(3u, formatCommands().size());
}

TEST_F(NVMeFormatTest, TheHeldNodeIsFlushedBeforeTheFirstChangeAndANodeThatCannotBeGetsNothing) {
    needHandshake();
    controller.setCompletionResult(true, opGetFeatures, 0);
    std::vector<std::string> flushedAtNotice;
    size_t sentAtNotice = 0;
    auto format = feature();
    format->onStarting([&] {
        // Copies what has happened up to the notice, so the order of flush, notice and first
        // command can be checked after the run.
        flushedAtNotice = rig.platform().cacheCalls();
        sentAtNotice = formatCommands().size();
    });

    EXPECT_EQ(core::status::completedSuccessfully(), format->format());

    EXPECT_EQ((std::vector<std::string>{"fsync /dev/nvme7n1", "BLKFLSBUF /dev/nvme7n1"}), flushedAtNotice);
    EXPECT_EQ(0u, sentAtNotice);
    EXPECT_EQ(3u, formatCommands().size());
    // The third call comes after the notice: once the format is through, the node's buffers are
    // dropped again, this time without an fsync.
    EXPECT_EQ((std::vector<std::string>{"fsync /dev/nvme7n1", "BLKFLSBUF /dev/nvme7n1", "BLKFLSBUF /dev/nvme7n1"}),
              rig.platform().cacheCalls());
    EXPECT_TRUE(format->getRefusalNote().empty());

    // Neither the handshake nor the format goes out, and nothing is dropped.
    rig.platform().queueCacheErrors("/dev/nvme7n1", "fsync", {EIO});
    flushedAtNotice.clear();
    recorder.progress.clear();
    recorder.statuses.clear();

    EXPECT_EQ(status::cacheNotFlushedBeforeFormat(), format->format());

    // The notice was not given in this run, as the failed flush comes before it.
    EXPECT_TRUE(flushedAtNotice.empty());
    EXPECT_EQ(3u, formatCommands().size());
    EXPECT_EQ("/dev/nvme7n1 cannot be flushed before the format (Input/output error)", format->getRefusalNote());
    EXPECT_EQ("fsync /dev/nvme7n1 EIO", rig.platform().cacheCalls().back());
    // Three calls from the first run and the failed fsync. No BLKFLSBUF follows it, so data that
    // could not be written stays in the cache.
    EXPECT_EQ(4u, rig.platform().cacheCalls().size());
    EXPECT_EQ(std::vector<uint8_t>{10}, recorder.progress);
    // The checks themselves passed, so their report is a success; the flush is a step of its own
    // after them.
    EXPECT_EQ((std::vector<core::Status>{core::status::completedSuccessfully(), status::cacheNotFlushedBeforeFormat()}),
              recorder.statuses);
    EXPECT_EQ(5, device->getTimeout());
}

TEST_F(NVMeFormatTest, OnlyTheChecksRightBeforeTheFormatNeedTheControllersAnswers) {
    // Stays in force for both calls below: canRun does not notice it, format does.
    controller.failIdentify(1, invalidField);
    auto format = feature();

    // Alone (before a question) the checks of a drive with one namespace ask
    // the controller nothing.
    EXPECT_EQ(core::status::completedSuccessfully(), format->canRun());
    EXPECT_TRUE(calls().empty());

    EXPECT_EQ(status::failedRetrieveDataDevice(), format->format());
    EXPECT_TRUE(formatCommands().empty());
    EXPECT_EQ(std::vector<uint8_t>{10}, recorder.progress);
    EXPECT_EQ(5, device->getTimeout());
}

TEST_F(NVMeFormatTest, QuickFormatEnablesFirstAndStopsAtTheFirstZeroPoll) {
    needHandshake();
    controller.setCompletionResult(true, opGetFeatures, 0);
    auto format = feature();

    EXPECT_EQ(core::status::completedSuccessfully(), format->format());

    const auto sent = formatCommands();
    ASSERT_EQ(3u, sent.size()) << sim::describe(sent);
    EXPECT_EQ(opSetFeatures, sent[0].opcode);
    // The handshake writes 80h to feature E3h, and the poll after the format reads the same
    // feature until it is 0. Both go out with namespace id 0, although the format names namespace
    // 1.
    EXPECT_EQ(0x000000E3u, sent[0].cdw10);
    EXPECT_EQ(0x00000080u, sent[0].cdw11);
    EXPECT_EQ(0u, sent[0].nsid);
    EXPECT_EQ(opFormat, sent[1].opcode);
    EXPECT_EQ(opGetFeatures, sent[2].opcode);
    EXPECT_EQ(0x000000E3u, sent[2].cdw10);
    EXPECT_EQ(0u, sent[2].cdw11);
    EXPECT_EQ(0u, sent[2].nsid);
    // The poll still runs under the two-hour time-out, so the drive's own value is restored only
    // after the polling.
    EXPECT_EQ(formatTimeoutMs, sent[2].timeoutMs);
    // The first poll goes out without a wait before it, and a 0 ends the loop before any sleep.
    EXPECT_TRUE(rig.platform().sleeps().empty());
    EXPECT_EQ((std::vector<uint8_t>{10, 50, 100}), recorder.progress);
}

TEST_F(NVMeFormatTest, QuickFormatRefusedByTheDriveSendsNoFormat) {
    needHandshake();
    controller.setReturnValue(true, opSetFeatures, invalidField);
    auto format = feature();

    // The drive's own status is not passed on here, unlike that of a failing poll.
    EXPECT_EQ(status::failedFormatDrive(), format->format());

    const auto sent = formatCommands();
    ASSERT_EQ(1u, sent.size()) << sim::describe(sent);
    EXPECT_EQ(opSetFeatures, sent[0].opcode);
    // 50 is missing, so it is reported only once the drive has accepted the handshake.
    EXPECT_EQ(std::vector<uint8_t>{10}, recorder.progress);
    EXPECT_EQ((std::vector<core::Status>{core::status::completedSuccessfully(), status::failedFormatDrive()}),
              recorder.statuses);
}

TEST_F(NVMeFormatTest, QuickFormatThatNeverFinishesGivesUpAfter1880Seconds) {
    needHandshake();
    // Set Features leaves E3h at 80h, and the drive never clears it.
    auto format = feature();

    // The format command itself was accepted, but a run whose end is not confirmed counts as
    // failed.
    EXPECT_EQ(status::failedFormatDrive(), format->format());

    const auto polls = sim::nvmeAdminCalls(*controller.node(0), opGetFeatures);
    // 376 polls with a wait of 5 s after each, the last one included, make 1880 s. The wait is
    // slept in steps of one second, hence 1880 sleeps of 1.
    EXPECT_EQ(376u, polls.size());
    EXPECT_EQ(1u, sim::nvmeAdminCalls(*controller.node(0), opFormat).size());
    const std::vector<unsigned int> sleeps = rig.platform().sleeps();
    EXPECT_EQ(1880u, sleeps.size());
    EXPECT_EQ(std::vector<unsigned int>(1880, 1u), sleeps);
    EXPECT_EQ((std::vector<uint8_t>{10, 50, 100}), recorder.progress);
    EXPECT_EQ(5, device->getTimeout());
}

TEST_F(NVMeFormatTest, QuickFormatPollThatFailsReturnsItsOwnStatus) {
    needHandshake();
    controller.setReturnValue(true, opGetFeatures, invalidField);
    auto format = feature();

    const core::Status result = format->format();

    EXPECT_EQ(protocol_results::nvme::invalidFieldInCommand(), result);
    // One failed poll ends the run: it is neither repeated nor taken as "not finished yet".
    EXPECT_EQ(1u, sim::nvmeAdminCalls(*controller.node(0), opGetFeatures).size());
    EXPECT_TRUE(rig.platform().sleeps().empty());
    EXPECT_EQ((std::vector<uint8_t>{10, 50, 100}), recorder.progress);
    EXPECT_EQ(5, device->getTimeout());
}

TEST_F(NVMeFormatTest, QuickFormatFinishingLaterIsPolledEveryFiveSeconds) {
    needHandshake();
    // Two polls read 80h and the third reads 0, so there are two waits of 5 s, seen below as ten
    // sleeps of 1.
    controller.queueCompletionResults(true, opGetFeatures, {0x80, 0x80, 0});
    auto format = feature();

    EXPECT_EQ(core::status::completedSuccessfully(), format->format());

    EXPECT_EQ(3u, sim::nvmeAdminCalls(*controller.node(0), opGetFeatures).size());
    EXPECT_EQ(std::vector<unsigned int>(10, 1u), rig.platform().sleeps());
}

}  // namespace
}  // namespace format
}  // namespace features
}  // namespace morv
