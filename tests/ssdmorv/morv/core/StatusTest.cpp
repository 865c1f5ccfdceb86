/*
 * Tests the status value, a category, a code and a message, and the table of core statuses built
 * on it. Equality rests on category and code, leaving the message as mere text. The table tests
 * expand the core status list into rows of code, constructor function and message, then check the
 * set of codes and call each constructor.
 */
#include "morv/core/Status.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using morv::core::Status;
namespace status = morv::core::status;

TEST(Status, TextFormHasThreeLines) {
    EXPECT_EQ(status::requestOutBounds().toString(),
              "Category: 0\nCode: 14\nMessage: Request is out of bounds.");
    // An empty message still leaves the blank after the colon, and no newline follows the last
    // line.
    EXPECT_EQ(Status(-3, 7, "").toString(), "Category: -3\nCode: 7\nMessage: ");
}

TEST(Status, EqualityComparesCategoryAndCodeOnly) {
    EXPECT_EQ(Status(), status::completedSuccessfully());
    EXPECT_EQ(Status(), Status(0, 0, "x"));
    EXPECT_EQ(Status().getMessage(), "Completed successfully.");

    // Code and message equal those of the core status; category 10 alone makes the two differ.
    Status featureFourteen(10, 14, "Request is out of bounds.");
    EXPECT_NE(featureFourteen, status::requestOutBounds());
    EXPECT_FALSE(featureFourteen.is(0, 14));
    EXPECT_TRUE(featureFourteen.is(10, 14));
    EXPECT_EQ(Status(0, 14, "anything"), status::requestOutBounds());
}

TEST(Status, SettersReplaceFields) {
    Status s(1, 2, "old");
    // The two-argument form keeps the old message, the three-argument form replaces it.
    s.set(3, 4);
    EXPECT_TRUE(s.is(3, 4));
    EXPECT_EQ(s.getMessage(), "old");
    s.set(5, 6, "new");
    EXPECT_TRUE(s.is(5, 6));
    EXPECT_EQ(s.getMessage(), "new");
    s.setCategory(7);
    s.setCode(8);
    s.setMessage("m");
    EXPECT_EQ(s.toString(), "Category: 7\nCode: 8\nMessage: m");
}

TEST(Status, MakeCoreStatusAcceptsUnassignedCodes) {
    // 51 is one of the two gaps in the core table, so the function does not look codes up; it
    // fills in category 0.
    Status s = status::makeCoreStatus(51, "text");
    EXPECT_TRUE(s.is(0, 51));
    EXPECT_EQ(s.getMessage(), "text");
}

struct Row {
    int code;
    // Points to the function that builds this status, so a loop can call them all.
    Status (*make)();
    const char* message;
};

// The list macro applies MORV_ROW to each of its entries, so a status added to the list gets its
// row here without further work.
const std::vector<Row> coreRows = {
#define MORV_ROW(code, name, message) {code, &status::name, message},
    MORV_CORE_STATUS_LIST(MORV_ROW)
#undef MORV_ROW
};

TEST(CoreStatusTable, CodesAreZeroToFiftyAndFiftyThreeToSeventyTwo) {
    std::set<int> codes;
    for (const Row& row : coreRows) codes.insert(row.code);
    std::set<int> expected;
    for (int c = 0; c <= 72; ++c)
        if (c != 51 && c != 52) expected.insert(c);
    EXPECT_EQ(codes, expected);
    // 0 to 72 are 73 codes, less the two gaps. The set above swallows duplicates, so this count is
    // what exposes a code used twice.
    EXPECT_EQ(coreRows.size(), 71u);
}

TEST(CoreStatusTable, EveryConstructorBuildsItsRow) {
    for (const Row& row : coreRows) {
        Status s = row.make();
        EXPECT_EQ(s.getCategory(), 0) << row.code;
        EXPECT_EQ(s.getCode(), row.code);
        EXPECT_EQ(s.getMessage(), row.message);
        EXPECT_FALSE(s.getMessage().empty());
        // Each call hands out an independent value.
        s.setMessage("changed");
        EXPECT_EQ(row.make().getMessage(), row.message);
    }
}

// The rows take their expected codes and texts from the list itself; these literals fix a few of
// them independently.
TEST(CoreStatusTable, SpotTexts) {
    EXPECT_EQ(status::invalidArguments().getCode(), 36);
    EXPECT_EQ(status::invalidArguments().getMessage(), "Invalid arguments.");
    EXPECT_EQ(status::providedBufferNotLargeEnough().getCode(), 37);
    EXPECT_EQ(status::providedBufferNotLargeEnough().getMessage(),
              "Provided buffer is not large enough.");
    EXPECT_EQ(status::onlyGenericIoctlCommandsSupported().getMessage(),
              "Unsupported Command. Only Generic IOCTL commands are supported by this command path.");
    EXPECT_EQ(status::commandHistoryEmpty().getCode(), 13);
    EXPECT_EQ(status::dynamicCastFailed().getCode(), 72);
}

}  // namespace
