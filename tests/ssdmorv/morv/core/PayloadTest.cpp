/*
 * Checks a reference-counted style byte buffer from outside: how it is created, indexed, copied,
 * appended to and compared. The helper at the top turns literal byte lists into payloads, and
 * later tests compare whole payloads with it instead of looking at single bytes. Copies of a
 * payload share one buffer until append or clear separates them, so several tests write through
 * one handle and read through another. The last two tests capture standard error around
 * allocations that must be refused.
 */
#include "morv/core/Payload.h"

#include "morv/core/Status.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using morv::core::Payload;
namespace status = morv::core::status;

// Goes through the raw constructor, which copies, so the local string may die on return.
Payload bytes(std::initializer_list<uint8_t> values) {
    std::basic_string<uint8_t> raw(values);
    return Payload(raw.data(), static_cast<uint32_t>(raw.size()));
}

// AddressSanitizer reports a refused huge allocation on standard error in
// lines of its own ("==pid==WARNING: ..."); they are not ours.
std::string withoutSanitizerReports(const std::string& text) {
    std::string kept;
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        std::string::size_type next = end == std::string::npos ? text.size() : end + 1;
        // A line is dropped if it starts with "==" and ends in a newline; an unterminated tail is
        // kept whatever it starts with. "==1==W\n[fatal] x" becomes "[fatal] x".
        if (text.compare(start, 2, "==") != 0 || end == std::string::npos) {
            kept += text.substr(start, next - start);
        }
        start = next;
    }
    return kept;
}

TEST(Payload, NewBuffersAreZeroAndAligned) {
    struct Case {
        Payload payload;
        uint32_t size;
        uintptr_t alignment;
    };
    const Case cases[] = {{Payload(16), 16, 4096}, {Payload(16, 512), 16, 512}, {Payload(8192), 8192, 4096}};
    for (const Case& c : cases) {
        ASSERT_EQ(c.payload.getSize(), c.size);
        ASSERT_NE(c.payload.getData(), nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(c.payload.getData()) % c.alignment, 0u);
        EXPECT_TRUE(c.payload.isZero());
    }
}

TEST(Payload, EmptyPayloadThrowsOutOfBoundsAndIsZero) {
    for (const Payload& p : {Payload(), Payload(0u)}) {
        EXPECT_EQ(p.getSize(), 0u);
        EXPECT_TRUE(p.isZero());
        // Written out instead of EXPECT_THROW because the thrown status itself is compared.
        try {
            p.at(0);
            FAIL() << "at(0) did not throw";
        } catch (const morv::core::Status& s) {
            EXPECT_EQ(s, status::requestOutBounds());
            EXPECT_EQ(s.getMessage(), "Request is out of bounds.");
        }
    }
}

TEST(Payload, OnlyTheDefaultPayloadHasNoAddress) {
    EXPECT_EQ(Payload().getData(), nullptr);
    // A zero-size payload still has an address, so a null test on getData() does not detect
    // emptiness.
    EXPECT_NE(Payload(0u).getData(), nullptr);
}

TEST(Payload, IndexingChecksTheBound) {
    Payload p(4);
    p[3] = 0x5A;
    *p.at(0) = 0xA5;
    EXPECT_EQ(p.getData()[0], 0xA5);
    EXPECT_EQ(p.getData()[3], 0x5A);
    EXPECT_FALSE(p.isZero());
    // Index 4 is the first one past a four-byte payload; the largest 32-bit index must fail too.
    EXPECT_THROW(p[4], morv::core::Status);
    EXPECT_THROW(p.at(0xFFFFFFFFu), morv::core::Status);
}

TEST(Payload, RawConstructorCopiesAndNullSourceLeavesZeros) {
    Payload p = bytes({1, 2, 3});
    EXPECT_EQ(p.getData()[0], 1);
    EXPECT_EQ(p.getData()[2], 3);
    Payload fromNull(nullptr, 5);
    EXPECT_EQ(fromNull.getSize(), 5u);
    EXPECT_TRUE(fromNull.isZero());
}

TEST(Payload, CopiesShareBytesUntilAppendOrClear) {
    Payload a(4);
    Payload b = a;
    a[1] = 7;
    EXPECT_EQ(b[1], 7);

    Payload c = a;
    const uint8_t extra[] = {9, 9};
    // The append moves a to a buffer of its own with six bytes, while c keeps the old four.
    // Writing 8 through a afterwards must leave c[1] at 7.
    a.append(extra, 2);
    EXPECT_EQ(a.getSize(), 6u);
    EXPECT_EQ(c.getSize(), 4u);
    a[1] = 8;
    EXPECT_EQ(c[1], 7);

    b.clear();
    EXPECT_EQ(b.getSize(), 0u);
    EXPECT_EQ(c.getSize(), 4u);
    EXPECT_EQ(c[1], 7);
}

// The return value tells whether the whole source fitted: eight bytes into four give false and a
// truncated copy, four into eight give true and leave the tail 5 to 8 alone. The target keeps its
// size.
TEST(Payload, CopyFromCopiesTheSmallerSize) {
    Payload eight = bytes({1, 2, 3, 4, 5, 6, 7, 8});
    Payload four = bytes({0xAA, 0xBB, 0xCC, 0xDD});

    Payload smallTarget = bytes({0, 0, 0, 0});
    EXPECT_FALSE(smallTarget.copyFrom(eight));
    EXPECT_EQ(smallTarget, bytes({1, 2, 3, 4}));

    Payload largeTarget = bytes({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(largeTarget.copyFrom(four));
    EXPECT_EQ(largeTarget, bytes({0xAA, 0xBB, 0xCC, 0xDD, 5, 6, 7, 8}));
}

TEST(Payload, AppendToItselfDoubles) {
    Payload p = bytes({1, 2, 3});
    // Source and target are one object, so the old bytes must stay readable until both halves are
    // written.
    p.append(p);
    EXPECT_EQ(p, bytes({1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p.getData()) % 4096, 0u);
}

TEST(Payload, AppendNullSourceLeavesZeros) {
    Payload p = bytes({1});
    p.append(nullptr, 2);
    EXPECT_EQ(p, bytes({1, 0, 0}));
}

TEST(Payload, AppendThatWouldOverflowChangesNothing) {
    Payload p = bytes({1, 2});
    uint8_t* before = p.getData();
    // The source is far shorter than the claimed size: nothing may be read.
    uint8_t tiny = 0;
    // 2 + 0xFFFFFFFF wraps to 1 in 32 bits, so an unchecked sum would ask for a tiny buffer. The
    // unchanged address shows that no new buffer was made.
    p.append(&tiny, 0xFFFFFFFFu);
    EXPECT_EQ(p.getSize(), 2u);
    EXPECT_EQ(p.getData(), before);
    EXPECT_EQ(p, bytes({1, 2}));
}

TEST(Payload, EqualityComparesSizeAndBytes) {
    EXPECT_EQ(bytes({1, 2, 3}), bytes({1, 2, 3}));
    EXPECT_NE(bytes({1, 2}), bytes({1, 2, 3}));
    EXPECT_NE(bytes({1, 2, 4}), bytes({1, 2, 3}));
    EXPECT_EQ(Payload(), Payload(0u));
    EXPECT_FALSE(Payload() == Payload(1));
}

TEST(Payload, FailedAllocationWritesFatalLineAndReturnsNull) {
    testing::internal::CaptureStderr();
    uint8_t* address = createBuffer(1ull << 62, 4096);
    std::string err = withoutSanitizerReports(testing::internal::GetCapturedStderr());
    EXPECT_EQ(address, nullptr);
    // MatchesRegex needs the whole text to match, which is why sanitizer lines are filtered out
    // first. 1 << 62 is the 4611686018427387904 in the message.
    EXPECT_THAT(err, testing::MatchesRegex(R"(\[fatal\] Payload\.cpp\([0-9]+\) createBuffer: )"
                                           R"(Unable to allocate data with a size of )"
                                           R"(4611686018427387904 and alignment of 4096)"));
}

TEST(Payload, FailedAllocationLeavesAnEmptyPayload) {
    testing::internal::CaptureStderr();
    Payload p(16, 3);  // not a power of two: the allocation is refused
    // Ends the capture and drops the text, keeping the expected error line out of the test output.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(p.getSize(), 0u);
    EXPECT_EQ(p.getData(), nullptr);
    EXPECT_THROW(p.at(0), morv::core::Status);
}

}  // namespace
