/*
 * Checks how an ATA protocol result judges, prints, exports and copies the two task files it
 * holds. Only the status byte of the current task file decides whether checkErrorResult reports a
 * problem; the previous one is carried along for output. The error test also reads the in-memory
 * log, which is global state that a small capture object switches on and off around the call. The
 * remaining tests compare the text and XML forms, first for an untouched result and then for a
 * clone.
 */
#include "morv/protocol_results/protocol_result_ata/ProtocolResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

#include "morv/core/GlobalLogging.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace {

using morv::commands::ata::TaskFile;
using morv::protocol_results::ata::ProtocolResult;
namespace global_logging = morv::core::global_logging;

// On return from the drive the feature register carries the error and the command register carries
// the status, so those two fields are filled.
TaskFile returned(uint8_t error, uint8_t status) {
    TaskFile t;
    t.feature = error;
    t.command = status;
    return t;
}

// Records written to the in-memory log while the object lives.
class StringLogCapture {
public:
    // Clears the log before switching it on, so records from earlier code are not counted.
    // Severity 0 lets the debug records through that the cases without a problem look for.
    StringLogCapture() {
        global_logging::initGlobalLogging();
        global_logging::setSeverityLevel(0);
        global_logging::clearStringLog();
        global_logging::enableStringLog();
        global_logging::enableLogging();
    }
    // Undoes the switches and empties the log, so the next test does not inherit records. The
    // severity level is left at 0.
    ~StringLogCapture() {
        global_logging::disableLogging();
        global_logging::disableStringLog();
        global_logging::clearStringLog();
    }
    std::string text() const {
        std::ostringstream out;
        // Inserting a stream buffer reads it from its current position onwards, so callers should
        // take the text once and keep it.
        out << global_logging::getStringLog()->rdbuf();
        return out.str();
    }
};

TEST(AtaProtocolResult, ErrOrBusyInStatusIsAProblem) {
    struct Case {
        uint8_t error;
        uint8_t status;
        bool problem;
    };
    // The deciding bits are 0 (error) and 7 (busy), together 0x81. Status 0x50 & 0x81 is 0 and
    // passes, 0x51 & 0x81 is 1 and fails, and 0x80 fails on the busy bit alone.
    const Case cases[] = {
        {0x00, 0x50, false},  // ready, seek complete
        {0x00, 0x20, false},  // device fault alone
        {0x00, 0x08, false},  // DRQ alone
        {0x04, 0x50, false},  // the Error register plays no part
        {0x00, 0x00, false},
        {0x00, 0x51, true},
        {0x00, 0x01, true},
        {0x00, 0x80, true},  // busy: the command has not finished
        {0x00, 0x21, true},
        {0x00, 0xFF, true},
    };
    for (const Case& c : cases) {
        ProtocolResult result;
        result.setCurrentTaskFile(returned(c.error, c.status));
        TaskFile previous;
        previous.command = 0x01;  // the previous task file plays no part
        result.setPreviousTaskFile(previous);

        // Must exist before checkErrorResult runs, as that call writes the record looked for
        // below.
        StringLogCapture log;
        const morv::core::Status status = result.checkErrorResult();
        const std::string records = log.text();
        if (c.problem) {
            EXPECT_EQ(status.getCategory(), 0) << int(c.status);
            EXPECT_EQ(status.getCode(), 10) << int(c.status);
            EXPECT_EQ(status.getMessage(), "ATA command reported a problem.");
            // The record is matched in two pieces, before and after the source line number, so the
            // test does not depend on that number.
            EXPECT_NE(records.find("[error] ProtocolResult.cpp("), std::string::npos) << records;
            EXPECT_NE(records.find(") checkErrorResult: Task file reported an error (bit 0 or 7)\n"),
                      std::string::npos)
                << records;
        } else {
            EXPECT_EQ(status, morv::core::status::completedSuccessfully()) << int(c.status);
            EXPECT_EQ(status.getMessage(), "Completed successfully.");
            EXPECT_NE(records.find("[debug] ProtocolResult.cpp("), std::string::npos) << records;
            EXPECT_NE(records.find(") checkErrorResult: Task file did not report an error\n"),
                      std::string::npos)
                << records;
        }
    }
}

const std::string zeroDump =
    "  Feature / Error  : 0x00 (0)\n"
    "  Sector Count     : 0x00 (0)\n"
    "  LBA Low          : 0x00 (0)\n"
    "  LBA Mid          : 0x00 (0)\n"
    "  LBA High         : 0x00 (0)\n"
    "  Device           : 0x00 (0)\n"
    "  Command / Status : 0x00 (0)\n"
    "  Unused           : 0x00 (0)\n";

TEST(AtaProtocolResult, FreshResultPrintsBothZeroTaskFiles) {
    ProtocolResult result;
    EXPECT_EQ(result.getProtocolName(), "ATA");
    // A fresh task file has status 0, with neither deciding bit set, and so counts as success.
    EXPECT_EQ(result.checkErrorResult(), morv::core::status::completedSuccessfully());
    EXPECT_EQ(result.toString(), "Response\nCurrent Task File:\n" + zeroDump +
                                     "\nPrevious Task File:\n" + zeroDump + "\n");

    std::unique_ptr<morv::core::xml::XmlObject> xml = result.toXml();
    EXPECT_EQ(xml->getAttribute("category"), "protocolResult");
    EXPECT_EQ(xml->getAttribute("name"), "ATA");
    // ASSERT, because the lines below index both properties.
    ASSERT_EQ(xml->properties.size(), 2u);
    EXPECT_EQ(xml->properties[0]->getAttribute("name"), "currentTaskFile");
    EXPECT_EQ(xml->properties[1]->getAttribute("name"), "previousTaskFile");
    for (const auto& property : xml->properties) {
        // Eight bytes as two hex digits each, without separators.
        EXPECT_EQ(property->getAttribute("value"), "0000000000000000");
        EXPECT_EQ(property->getAttribute("size"), "8");
        EXPECT_EQ(property->getAttribute("category"), "payload");
        EXPECT_EQ(property->getAttribute("displayName"), "payload");
    }
}

TEST(AtaProtocolResult, CloneCarriesBothTaskFiles) {
    ProtocolResult result;
    // The bytes follow the order of the printed dump, so index 0 is the error and index 6 the
    // status, here 0x51 with the error bit set.
    const uint8_t current[8] = {0x04, 0x01, 0x02, 0x03, 0x04, 0x40, 0x51, 0x00};
    const uint8_t previous[8] = {0x00, 0x11, 0x12, 0x13, 0x14, 0x00, 0x00, 0x00};
    result.setCurrentTaskFile(TaskFile::fromBytes(current));
    result.setPreviousTaskFile(TaskFile::fromBytes(previous));

    // The raw pointer from clone() belongs to the caller, so it goes straight into a unique_ptr.
    std::unique_ptr<morv::core::ProtocolResult> clone(result.clone());
    // typeid on the dereferenced pointer gives the dynamic type, so a copy cut down to the base
    // class would be noticed.
    EXPECT_EQ(typeid(*clone), typeid(ProtocolResult));
    const auto& copy = dynamic_cast<const ProtocolResult&>(*clone);
    EXPECT_EQ(copy.getProtocolName(), "ATA");
    EXPECT_EQ(copy.getCurrentTaskFile(), result.getCurrentTaskFile());
    EXPECT_EQ(copy.getPreviousTaskFile(), result.getPreviousTaskFile());
    EXPECT_EQ(copy.toString(), result.toString());
    EXPECT_NE(copy.toString().find("  Command / Status : 0x51 (81)\n"), std::string::npos);
    // The copy reaches the same verdict from its own task file: 0x51 has bit 0 set.
    EXPECT_EQ(copy.checkErrorResult().getCode(), 10);

    auto xml = copy.toXml();
    EXPECT_EQ(xml->properties[0]->getAttribute("value"), "0401020304405100");
    EXPECT_EQ(xml->properties[1]->getAttribute("value"), "0011121314000000");
}

}  // namespace
