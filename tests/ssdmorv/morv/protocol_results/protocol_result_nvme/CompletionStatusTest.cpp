/*
 * Checks how the status field of an NVMe completion entry becomes a Status with category, code and
 * message. The helpers place the field in bytes 14 and 15 of a 16-byte entry and pass it to
 * decodeCompletionStatus. Status code types 0, 1, 2 and 3 map to categories 23, 22, 24 and 25;
 * success is category 0 with code 0, and combinations without a row give the general problem
 * status, category 0 with code 25. Hand-picked cases come first, then a sweep over all types and
 * codes, then the functions that build single statuses.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "morv/protocol_results/protocol_result_nvme/CompletionStatus.h"

namespace {

using morv::core::Status;
namespace nvme = morv::protocol_results::nvme;

// The filler goes into bytes 0 to 13, so a test can show that they have no influence.
Status decode(uint8_t byte14, uint8_t byte15, uint8_t filler = 0) {
    std::array<uint8_t, 16> entry;
    entry.fill(filler);
    entry[14] = byte14;
    entry[15] = byte15;
    return nvme::decodeCompletionStatus(entry.data());
}

// Bytes 14 and 15 for a status code type and a status code.
Status decodeField(int statusCodeType, int statusCode) {
    // The code sits in bits 8:1 and the type in bits 11:9, with the low byte stored first. Type 1
    // with code 0x0B gives 0x0216, so byte 14 is 0x16 and byte 15 is 0x02. Phase tag, retry delay,
    // more and do not retry stay 0.
    const uint16_t field = static_cast<uint16_t>(statusCodeType << 9 | statusCode << 1);
    return decode(static_cast<uint8_t>(field), static_cast<uint8_t>(field >> 8));
}

void expectStatus(const Status& status, int category, int code, const std::string& message) {
    EXPECT_EQ(status.getCategory(), category);
    EXPECT_EQ(status.getCode(), code);
    EXPECT_EQ(status.getMessage(), message);
}

const char* const problem = "NVMe command reported a problem.";

TEST(NvmeCompletionStatus, DecodesBytesFourteenAndFifteen) {
    struct Case {
        uint8_t byte14;
        uint8_t byte15;
        int category;
        int code;
        const char* message;
    };
    // To read a row, join the bytes as byte15:byte14 and shift right by one. 09 01 is 0x0109,
    // which gives code 0x84 (132) and type 0. FE 83 is 0x83FE, which gives code 0xFF and type 1,
    // with do not retry set and ignored.
    const Case cases[] = {
        {0x00, 0x00, 0, 0, "Completed successfully."},
        {0x01, 0x00, 0, 0, "Completed successfully."},  // phase tag only
        {0x00, 0x80, 0, 0, "Completed successfully."},  // do not retry only
        {0x00, 0x40, 0, 0, "Completed successfully."},  // more only
        {0x00, 0x30, 0, 0, "Completed successfully."},  // command retry delay only
        {0x02, 0x00, 23, 1, "Invalid Command Opcode"},
        {0x2E, 0x00, 23, 23, "Reserved"},
        {0x09, 0x01, 23, 132, "Format In Progress"},
        {0x0E, 0x02, 22, 7, "Invalid Firmware Image."},
        {0x17, 0x02, 22, 11, "Firmware Activation Requires Conventional Reset."},
        {0x00, 0x02, 22, 0, "Completion Queue Invalid."},
        {0x80, 0x03, 22, 192, "Vendor Specific"},
        {0xFE, 0x83, 22, 255, "Vendor Specific"},
        {0x7E, 0x03, 0, 25, problem},  // command specific BFh
        {0x80, 0x01, 0, 25, problem},  // generic C0h is not vendor specific
        {0x00, 0x05, 24, 128, "Write Fault."},
        {0x0F, 0x05, 24, 135, "Deallocated or Unwritten Logical Block."},
        {0x00, 0x04, 0, 25, problem},  // media 00h
        {0xE2, 0x06, 25, 113, "Command Aborted By Host."},
        {0x00, 0x06, 25, 0, "Internal Path Error."},
        {0x08, 0x06, 0, 25, problem},  // path 04h
        {0x02, 0x0E, 0, 25, problem},  // status code type 7
        {0x00, 0x08, 0, 25, problem},  // status code type 4, code 0
        {0x02, 0xFF, 0, 25, problem},  // type 7 with every other bit set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.byte14) << " " << int(c.byte15));
        expectStatus(decode(c.byte14, c.byte15), c.category, c.code, c.message);
    }
}

TEST(NvmeCompletionStatus, ReadsNothingButTheStatusField) {
    expectStatus(decode(0x00, 0x00, 0xFF), 0, 0, "Completed successfully.");
    expectStatus(decode(0x0E, 0x02, 0xFF), 22, 7, "Invalid Firmware Image.");
}

TEST(NvmeCompletionStatus, CommandSpecificCodesWithoutARowFallBack) {
    // The first three are gaps between listed codes; 0x80 and 0xBF are the ends of a range without
    // rows just below the vendor codes.
    for (int code : {0x04, 0x17, 0x26, 0x80, 0xBF}) {
        EXPECT_EQ(decodeField(1, code), morv::core::status::nvmeCommandReportedProblem()) << code;
    }
    // Vendor codes share one message but keep their own number, so the caller can still tell them
    // apart. The loop runs on an int, since a uint8_t could not pass 0xFF and end it.
    for (int code = 0xC0; code <= 0xFF; ++code) {
        expectStatus(decodeField(1, code), 22, code, "Vendor Specific");
    }
}

TEST(NvmeCompletionStatus, EveryUnlistedCombinationFallsBack) {
    // Codes with a row of their own, transcribed from the four tables.
    const std::set<int> listed[4] = {
        {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,
         0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A,
         0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x80, 0x81, 0x82, 0x83, 0x84},
        {0x00, 0x01, 0x02, 0x03, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C,
         0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x18, 0x19,
         0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25},
        {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87},
        {0x00, 0x01, 0x02, 0x03, 0x60, 0x70, 0x71},
    };
    // Indexed by status code type; note that types 0 and 1 map to 23 and 22, not in rising order.
    const int categories[4] = {23, 22, 24, 25};
    // A set drops duplicates, so the sizes catch a code entered twice or left out: 0x01 to 0x22
    // are 34 codes and 0x80 to 0x84 five more, 39 in all.
    EXPECT_EQ(listed[0].size(), 39u);
    EXPECT_EQ(listed[1].size(), 36u);
    // Three bits of type and eight of code give 2048 combinations, each of which must land in
    // exactly one branch.
    for (int type = 0; type < 8; ++type) {
        for (int code = 0; code < 256; ++code) {
            const Status status = decodeField(type, code);
            if (type == 0 && code == 0) {
                EXPECT_EQ(status, morv::core::status::completedSuccessfully());
            } else if (type < 4 && listed[type].count(code)) {
                // The type < 4 test has to come before the lookup, because listed and categories
                // have four elements while type runs to 7.
                EXPECT_EQ(status.getCategory(), categories[type]) << type << "/" << code;
                EXPECT_EQ(status.getCode(), code);
            } else if (type == 1 && code >= 0xC0) {
                EXPECT_EQ(status.getCategory(), 22);
            } else {
                EXPECT_EQ(status, morv::core::status::nvmeCommandReportedProblem())
                    << type << "/" << code;
                EXPECT_EQ(status.getMessage(), problem);
            }
        }
    }
}

TEST(NvmeCompletionStatus, MessagesFollowTheirTablePunctuation) {
    // Generic messages have no final full stop; the other types' messages do.
    for (int type = 0; type < 4; ++type) {
        // Stops below 0xC0 because the vendor message of type 1 has no full stop and would break
        // the rule.
        for (int code = 0; code < 0xC0; ++code) {
            const Status status = decodeField(type, code);
            // Success and the general problem status are both in category 0 and end in a full
            // stop, which would fail the check for type 0.
            if (status.getCategory() == 0) {
                continue;
            }
            const std::string message = status.getMessage();
            // Calling back on an empty string is undefined, so an empty message must end the test
            // first.
            ASSERT_FALSE(message.empty());
            EXPECT_EQ(message.back() == '.', type != 0) << type << "/" << code << " " << message;
        }
    }
}

// The named functions return one fixed row each. The makers take any code and message and add only
// the category, as code 9 with message m shows.
TEST(NvmeCompletionStatus, RowConstructorsAndMakers) {
    expectStatus(nvme::keepAliveTimeoutExpired(), 23, 25, "Keep Alive Timeout Expired");
    expectStatus(nvme::genericReserved(), 23, 23, "Reserved");
    expectStatus(nvme::invalidFirmwareSlot(), 22, 6, "Invalid Firmware Slot.");
    expectStatus(nvme::sanitizeProhibitedWhilePersistentMemoryRegionIsEnabled(), 22, 35,
                 "Sanitize Prohibited While Persistent Memory Region is Enabled.");
    expectStatus(nvme::anaAttachFailed(), 22, 37, "ANA Attach Failed.");
    expectStatus(nvme::accessDenied(), 24, 134, "Access Denied.");
    expectStatus(nvme::hostPathingError(), 25, 112, "Host Pathing Error.");
    expectStatus(nvme::vendorSpecificStatus(0xC5), 22, 0xC5, "Vendor Specific");
    expectStatus(nvme::makeGenericStatus(9, "m"), 23, 9, "m");
    expectStatus(nvme::makeCommandSpecificStatus(9, "m"), 22, 9, "m");
    expectStatus(nvme::makeMediaErrorStatus(9, "m"), 24, 9, "m");
    expectStatus(nvme::makePathRelatedStatus(9, "m"), 25, 9, "m");
}

}  // namespace
