// What the listing keeps of a drive's identity with its device, and reads
// back; how an identity read takes an answer that tells nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "morv/core/CommandResult.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/device_finders/linux/device_finder_nvme/DriveIdentity.h"
#include "support/core/FakeCommandPath.h"

namespace drive_identity_test {

using morv::device_finders::nvme::DriveIdentity;
namespace nvme = morv::device_finders::nvme;

DriveIdentity identity(const std::string& nqn) {
    DriveIdentity made;
    made.route = "nvme-subsys3";
    made.serial = "VXN0000000000000000C";
    made.model = "VAXEL VMU0256NMC3A1";
    made.subsystemNqn = nqn;
    for (uint8_t i = 0; i < made.guid.size(); ++i) made.guid[i] = static_cast<uint8_t>(0xA0 + i);
    for (uint8_t i = 0; i < made.eui.size(); ++i) made.eui[i] = static_cast<uint8_t>(1 + i);
    made.complete = true;
    return made;
}

TEST(ListedIdentity, IsKeptAndReadBackAsTheListingReadIt) {
    struct Row {
        const char* name;
        DriveIdentity kept;
        bool readBack;
        bool identifiers;
    };
    DriveIdentity incomplete = identity("nqn.2026-01.test.vaxel:one");
    incomplete.complete = false;
    const Row rows[] = {
        {"an NQN: kept alone", identity("nqn.2026-01.test.vaxel:one"), true, false},
        {"no NQN: the namespace's NGUID and EUI64 too", identity(""), true, true},
        {"an incomplete identity: nothing", incomplete, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        morv::core::PropertyMap properties;
        nvme::keepListedIdentity(properties, row.kept);

        DriveIdentity read;
        ASSERT_EQ(row.readBack, nvme::listedIdentity(properties, read));
        EXPECT_EQ(row.identifiers, morv::core::hasProperty(properties, morv::core::attributes::NGUID()));
        EXPECT_EQ(row.identifiers, morv::core::hasProperty(properties, morv::core::attributes::EUI64()));
        if (!row.readBack) {
            EXPECT_TRUE(properties.empty());
            continue;
        }
        EXPECT_TRUE(read.complete);
        EXPECT_EQ(row.kept.subsystemNqn, read.subsystemNqn);
        // Nothing is kept that the drive's block does not show already, nor
        // where the kernel shows the drive.
        EXPECT_EQ("", read.serial);
        EXPECT_EQ("", read.model);
        EXPECT_EQ("", read.route);
        if (row.identifiers) {
            EXPECT_EQ(row.kept.guid, read.guid);
            EXPECT_EQ(row.kept.eui, read.eui);
            // The attribute's number is the identifier read from its first
            // byte on.
            EXPECT_EQ(0x0102030405060708u,
                      morv::core::findProperty(properties, morv::core::attributes::EUI64().getKey())->second.getUint64());
        }
    }
}

// Identify data as a controller answers it: Identify Controller (with a
// serial number of spaces, or an NQN of FFh bytes), Identify Namespace with
// NGUID bytes 3Ch, every byte 00h or FFh, or (lost) a record without data.
enum class Answer { controller, blankSerial, ffhNqn, namespaceData, zeros, ffh, lost };

morv::core::CommandResult answered(Answer answer) {
    morv::core::CommandResult record;
    record.setStatus(morv::core::status::completedSuccessfully());
    if (answer == Answer::lost) {
        return record;
    }
    std::array<uint8_t, 4096> data{};
    if (answer == Answer::zeros || answer == Answer::ffh) {
        data.fill(answer == Answer::zeros ? 0x00 : 0xFF);
    } else if (answer == Answer::namespaceData) {
        std::fill_n(data.begin() + 104, 16, 0x3C);
    } else {
        const std::string serial = answer == Answer::blankSerial ? "" : "VXN0000000000000000C";
        const std::string model = "VAXEL VMU0256NMC3A1";
        std::fill_n(data.begin() + 4, 60, ' ');
        std::copy(serial.begin(), serial.end(), data.begin() + 4);
        std::copy(model.begin(), model.end(), data.begin() + 24);
        if (answer == Answer::ffhNqn) {
            std::fill_n(data.begin() + 768, 256, 0xFF);
        }
    }
    record.setOutputPayload(morv::core::Payload(data.data(), static_cast<uint32_t>(data.size())));
    return record;
}

// A read kept to compare the drive with later asks once more when the answer
// tells nothing, as when it is lost, and keeps the answer that tells; of two
// that tell nothing it keeps the first, and it never asks a third time. A
// read that compares takes the first usable answer.
TEST(IdentityRead, AnAnswerThatTellsNothingIsAskedOnceMoreWhereItIsKept) {
    using nvme::UntoldAnswer;
    const std::string serial = "VXN0000000000000000C";
    const std::string zeros(20, '\0');
    const std::string ffh(20, '\xFF');
    struct Row {
        const char* name;
        UntoldAnswer untold;
        // Identify Controller's answers, then, as no NQN is reported,
        // Identify Namespace's.
        std::vector<Answer> answers;
        // Identify commands sent, whether the identity is complete, its
        // serial number and its NGUID's first byte.
        size_t sent;
        bool complete;
        std::string serial;
        uint8_t guid;
    };
    const Row rows[] = {
        {"zeros, then a telling answer", UntoldAnswer::askedAgain,
         {Answer::zeros, Answer::controller, Answer::namespaceData}, 3, true, serial, 0x3C},
        {"FFh, then a telling answer", UntoldAnswer::askedAgain,
         {Answer::ffh, Answer::controller, Answer::namespaceData}, 3, true, serial, 0x3C},
        {"a blank serial number, then a telling answer", UntoldAnswer::askedAgain,
         {Answer::blankSerial, Answer::controller, Answer::namespaceData}, 3, true, serial, 0x3C},
        {"an NQN of FFh, then a telling answer", UntoldAnswer::askedAgain,
         {Answer::ffhNqn, Answer::controller, Answer::namespaceData}, 3, true, serial, 0x3C},
        {"zeros, then FFh: the first kept", UntoldAnswer::askedAgain,
         {Answer::zeros, Answer::ffh, Answer::namespaceData}, 3, true, zeros, 0x3C},
        {"zeros, then lost: the zeros kept", UntoldAnswer::askedAgain,
         {Answer::zeros, Answer::lost, Answer::namespaceData}, 3, true, zeros, 0x3C},
        {"lost, then zeros: not asked a third time", UntoldAnswer::askedAgain,
         {Answer::lost, Answer::zeros, Answer::namespaceData, Answer::controller}, 3, true, zeros, 0x3C},
        {"lost twice", UntoldAnswer::askedAgain, {Answer::lost, Answer::lost, Answer::controller}, 2, false, "", 0},
        {"a telling answer: asked once", UntoldAnswer::askedAgain, {Answer::controller, Answer::namespaceData}, 2,
         true, serial, 0x3C},
        {"the namespace's identifiers of zeros, then telling ones", UntoldAnswer::askedAgain,
         {Answer::controller, Answer::zeros, Answer::namespaceData}, 3, true, serial, 0x3C},
        {"the namespace's identifiers of zeros, then of FFh: the first kept", UntoldAnswer::askedAgain,
         {Answer::controller, Answer::zeros, Answer::ffh}, 3, true, serial, 0x00},
        {"taken: zeros", UntoldAnswer::taken, {Answer::zeros, Answer::namespaceData, Answer::controller}, 2, true,
         zeros, 0x3C},
        {"taken: FFh", UntoldAnswer::taken, {Answer::ffh, Answer::controller}, 1, true, ffh, 0},
        {"taken: the namespace's identifiers of zeros", UntoldAnswer::taken,
         {Answer::controller, Answer::zeros, Answer::namespaceData}, 2, true, serial, 0x00},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        morv::test::FakeCommandPath path;
        for (Answer answer : row.answers) {
            path.script(answered(answer));
        }

        const DriveIdentity read = nvme::reportedIdentity(path, 1, row.untold);

        EXPECT_EQ(row.sent, path.sent().size());
        EXPECT_EQ(row.complete, read.complete);
        if (row.complete) {
            EXPECT_EQ(row.serial, read.serial);
            EXPECT_EQ(row.guid, read.guid[0]);
        }
    }
}

}  // namespace drive_identity_test
