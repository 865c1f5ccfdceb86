/*
 * Checks the feature status constructors against the list that describes them. The list becomes a
 * table of code, constructor and message, which the tests walk to check the numbering and the
 * Status each constructor builds. Other tests fix selected texts and show that equality depends on
 * category and code but not on the message.
 */
#include "morv/features/FeatureStatus.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using morv::core::Status;
namespace fstatus = morv::features::status;

struct Row {
    int code;
    Status (*make)();
    const char* message;
};

// The constructors are stored as pointers, so a Status is only built when a test calls make().
const std::vector<Row> featureRows = {
#define MORV_ROW(code, name, message) {code, &fstatus::name, message},
    MORV_FEATURE_STATUS_LIST(MORV_ROW)
#undef MORV_ROW
};

// No code repeats, there are 229 of them, and they run from 1 to 229, so there can be no gap.
TEST(FeatureStatusTable, CodesAreOneToTwoHundredTwentyNineOnce) {
    std::set<int> codes;
    for (const Row& row : featureRows) codes.insert(row.code);
    EXPECT_EQ(codes.size(), featureRows.size());
    EXPECT_EQ(codes.size(), 229u);
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), 229);
}

// Status equality ignores the message, which is why the text is compared separately.
TEST(FeatureStatusTable, EveryConstructorBuildsItsRow) {
    for (const Row& row : featureRows) {
        Status s = row.make();
        EXPECT_EQ(s, Status(10, row.code, row.message));
        EXPECT_EQ(s.getCategory(), 10);
        EXPECT_EQ(s.getMessage(), row.message);
        const std::string m = s.getMessage();
        // These two rows are exempt from the checks below, both the closing full stop and the
        // character range.
        if (row.code == 155 || row.code == 169) continue;
        EXPECT_EQ(m.back(), '.') << row.code << ": " << m;
        // Printable ASCII only, 0x20 to 0x7e. Where char is signed, bytes from 0x80 up are
        // negative and fail the lower bound.
        for (char c : m) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << row.code;
    }
}

TEST(FeatureStatusTable, SpotTexts) {
    EXPECT_EQ(fstatus::driveNotVaxelSsd().getMessage(), "Drive is not an Vaxel SSD.");
    EXPECT_EQ(fstatus::running().getMessage(), "Running");
    EXPECT_EQ(fstatus::invalidPpid().getMessage(), "Invalid PPID. Max size is 24 characters");
    EXPECT_EQ(Status(10, 147, "").getCode(), 147);
    // Without these flags a row that vanished from the list would go unnoticed, because the checks
    // inside the loop would simply not run.
    bool found147 = false, found211 = false;
    for (const Row& row : featureRows) {
        if (row.code == 147) {
            found147 = true;
            EXPECT_STREQ(row.message, "Data mismatch during data inegrity scan.");
        }
        if (row.code == 211) {
            found211 = true;
            EXPECT_STREQ(row.message, "Firmware update successful. Please reboot to apply update.");
        }
    }
    EXPECT_TRUE(found147 && found211);
    EXPECT_EQ(fstatus::contactCustomerSupport().getMessage(),
              "Please contact Vaxel Customer Support for further assistance at the following "
              "website: https://support.vaxel.example.");
}

// Codes 215 and 216 share one text and still compare unequal, so the code has to be used to tell
// them apart.
TEST(FeatureStatusTable, SelfTestRowsAreDistinct) {
    const Status s45 = fstatus::driveSelfTestFailed();
    const Status s215 = fstatus::driveSelfTestFailed215();
    const Status s216 = fstatus::driveSelfTestFailed216();
    EXPECT_EQ(s215.getMessage(), s216.getMessage());
    EXPECT_NE(s45.getMessage(), s215.getMessage());
    EXPECT_NE(s45, s215);
    EXPECT_NE(s45, s216);
    EXPECT_NE(s215, s216);
}

// The codes are equal, so the category alone keeps the two apart. Comparing bare codes would
// confuse them.
TEST(FeatureStatusTable, NeverEqualsCoreStatusOfSameCode) {
    EXPECT_NE(fstatus::driveNotVaxelSsd(), morv::core::status::notRun());
    EXPECT_EQ(fstatus::driveNotVaxelSsd().getCode(), morv::core::status::notRun().getCode());
}

// A caller may replace the text, for example with a stage name, and still recognise the status.
// The last line shows that the change stays in that one object.
TEST(FeatureStatusTable, OtherMessageStillEqualsRow) {
    Status s = fstatus::backgroundProcessRunning();
    s.setMessage("stage text");
    EXPECT_EQ(s, fstatus::backgroundProcessRunning());
    EXPECT_NE(fstatus::backgroundProcessRunning().getMessage(), "stage text");
}

}  // namespace
