/*
 * Checks the Completion struct, which splits a 16-byte NVMe completion entry into named fields.
 * One table of status fields drives two tests: one decodes a whole entry and writes it back, the
 * other starts from the values of a pass-through request. Both compare the flags through the local
 * Fields struct. The last test checks when a ProtocolResult offers a Completion at all.
 */
#include "morv/protocol_results/protocol_result_nvme/Completion.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "morv/protocol_results/protocol_result_nvme/CompletionStatus.h"
#include "morv/protocol_results/protocol_result_nvme/ProtocolResult.h"

namespace morv {
namespace protocol_results {
namespace nvme {
namespace {

using Entry = std::array<uint8_t, Completion::entrySize>;

// Gathers the parts of the status field so that one comparison covers them all and a failure
// prints them together.
struct Fields {
    uint8_t statusCode;
    uint8_t statusCodeType;
    uint8_t commandRetryDelay;
    bool more;
    bool doNotRetry;
    bool phase;
};

// The values are matched by position, so their order must follow the declaration of Fields; two
// swapped flags would still compile.
Fields fieldsOf(const Completion& completion) {
    return {completion.statusCode, completion.statusCodeType, completion.commandRetryDelay,
            completion.more,       completion.doNotRetry,     completion.phase};
}

bool operator==(const Fields& a, const Fields& b) {
    return a.statusCode == b.statusCode && a.statusCodeType == b.statusCodeType &&
           a.commandRetryDelay == b.commandRetryDelay && a.more == b.more && a.doNotRetry == b.doNotRetry &&
           a.phase == b.phase;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Fields. The casts to int make the uint8_t values print as numbers and not as characters.
void PrintTo(const Fields& f, std::ostream* out) {
    *out << "SC " << int(f.statusCode) << " SCT " << int(f.statusCodeType) << " CRD "
         << int(f.commandRetryDelay) << " M " << f.more << " DNR " << f.doNotRetry << " P " << f.phase;
}

// One status field (bits 31:16 of dword 3) per row, with what it holds.
struct StatusRow {
    uint16_t field;
    Fields expected;
    bool succeeded;
};

// Success needs both code and type to be zero: 0x0200 has code 0 but type 1 and counts as failed.
// 0x8217 splits into do not retry, type 1, code 0x0B and the phase tag.
const std::vector<StatusRow> statusRows = {
    {0x0000, {0x00, 0, 0, false, false, false}, true},
    {0x0001, {0x00, 0, 0, false, false, true}, true},
    // Do Not Retry and More alone leave a successful command successful.
    {0x8000, {0x00, 0, 0, false, true, false}, true},
    {0x4000, {0x00, 0, 0, true, false, false}, true},
    {0x0002, {0x01, 0, 0, false, false, false}, false},
    {0x0200, {0x00, 1, 0, false, false, false}, false},
    // Firmware Activation Requires Conventional Reset, not to be retried.
    {0x8217, {0x0B, 1, 0, false, true, true}, false},
    {0x3000, {0x00, 0, 3, false, false, false}, true},
    {0xFFFF, {0xFF, 7, 3, true, true, true}, false},
    {0x0E1E, {0x0F, 7, 0, false, false, false}, false},
};

Entry entryWith(uint16_t field) {
    Entry entry{};
    for (size_t i = 0; i < 14; ++i) {
        // Gives 14 different bytes, 0x31, 0x3C, 0x47 and so on up to 0xC0, so a field read from
        // the wrong offset or in the wrong byte order shows a wrong value.
        entry[i] = static_cast<uint8_t>(0x31 + 11 * i);
    }
    entry[14] = static_cast<uint8_t>(field);
    entry[15] = static_cast<uint8_t>(field >> 8);
    return entry;
}

TEST(NvmeCompletion, EntryDecodesEveryField) {
    for (const StatusRow& row : statusRows) {
        SCOPED_TRACE(row.field);
        const Entry entry = entryWith(row.field);
        const Completion completion = Completion::fromEntry(entry.data());
        EXPECT_EQ(fieldsOf(completion), row.expected);
        EXPECT_EQ(completion.succeeded(), row.succeeded);
        // Bytes 0 to 3 are 31 3C 47 52 and the lowest byte comes first, hence 0x52473C31. The
        // fields below follow the same pattern up to byte 13.
        EXPECT_EQ(completion.commandSpecific, 0x52473C31u);
        EXPECT_EQ(completion.dword1, 0x7E73685Du);
        EXPECT_EQ(completion.submissionQueueHead, 0x9489u);
        EXPECT_EQ(completion.submissionQueueId, 0xAA9Fu);
        EXPECT_EQ(completion.commandId, 0xC0B5u);
        EXPECT_EQ(completion.statusField(), row.field);

        // Writing the fields back must restore all 16 bytes, so no bit may get lost in decoding.
        // The status must also be the same from the struct as from the raw bytes.
        Entry back{};
        completion.toEntry(back.data());
        EXPECT_EQ(back, entry);
        EXPECT_EQ(completionStatus(completion), decodeCompletionStatus(entry.data()));
    }
}

// The pass-through request returns the status field without its phase tag;
// the bits above it belong to nothing.
TEST(NvmeCompletion, PassThroughStatusKeepsDoNotRetryAndMore) {
    for (const StatusRow& row : statusRows) {
        SCOPED_TRACE(row.field);
        // Setting bits 31:15 shows that they are ignored. For 0x8217 the shift gives 0x410B and
        // the value passed is 0xFFFFC10B; statusField must return 0x8216, with the phase tag 0.
        const uint32_t returned = (row.field >> 1) | 0xFFFF8000u;
        const Completion completion = Completion::fromPassThrough(0x1122334455667788ull, returned);
        Fields expected = row.expected;
        expected.phase = false;
        EXPECT_EQ(fieldsOf(completion), expected);
        // The low half of the 64-bit result is dword 0 and the high half dword 1.
        EXPECT_EQ(completion.commandSpecific, 0x55667788u);
        EXPECT_EQ(completion.dword1, 0x11223344u);
        EXPECT_EQ(completion.statusField(), row.field & 0xFFFE);
    }
}

TEST(NvmeCompletion, ProtocolResultHandsOutTheDecodedEntryOnlyWhenWhole) {
    ProtocolResult result;
    EXPECT_FALSE(result.getCompletion());
    const Entry entry = entryWith(0xC217);
    // One byte short of an entry: the bytes are there, but no Completion is offered.
    result.setCompletionQueueEntry(core::Payload(entry.data(), 15));
    EXPECT_FALSE(result.getCompletion());
    result.setCompletionQueueEntry(core::Payload(entry.data(), Completion::entrySize));
    // Ends the test if there is nothing to dereference below.
    ASSERT_TRUE(result.getCompletion());
    EXPECT_TRUE(result.getCompletion()->doNotRetry);
    EXPECT_TRUE(result.getCompletion()->more);
    EXPECT_EQ(result.getCompletion()->statusCode, 0x0B);
    EXPECT_EQ(result.getStatus(), completionStatus(*result.getCompletion()));
}

}  // namespace
}  // namespace nvme
}  // namespace protocol_results
}  // namespace morv
