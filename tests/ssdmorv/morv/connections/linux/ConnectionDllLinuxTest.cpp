/*
 * Drives a shared-library connection against a real test module: open it, look up a function, call
 * it, close it, clone it. Results are read from the returned status, the raw handle and the
 * captured log, so the wording of the log lines is part of what is tested. A null handle means
 * closed, and lookups work only between open and close. A function already resolved stays callable
 * after that, because the library remains mapped in the process.
 */
#include "morv/connections/linux/connection_dll_linux.h"

#include "morv/core/FileAccess.h"
#include "morv/core/Status.h"
#include "support/TemporaryDirectory.h"
#include "support/core/StringLogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using morv::core::Status;
namespace dll = morv::connections::dll;
namespace status = morv::core::status;

using Answer = int (*)(int);

// The build must define this macro as the path of a loadable module that exports
// `morvTestModuleAnswer`.
const std::string modulePath = MORV_TEST_MODULE;

// The kernel lists mapped files by their resolved path, so the path is made canonical before the
// search. `canonical` throws when the file doesn't exist.
bool mapped(const std::string& path) {
    const std::string canonical = std::filesystem::canonical(path).string();
    return morv::core::readTextFile("/proc/self/maps").find(canonical) != std::string::npos;
}

TEST(ConnectionDll, OpensOnceAndResolvesExports) {
    morv::test::StringLogCapture log;
    dll::Connection connection(modulePath);
    EXPECT_FALSE(connection.isOpen());
    // Asking a closed connection whether it is open writes this record itself.
    EXPECT_NE(log.text().find("isOpen: Handle is NULL. Connection must be closed.\n"), std::string::npos);

    ASSERT_EQ(connection.open(), status::completedSuccessfully());
    EXPECT_TRUE(connection.isOpen());
    void* handle = connection.getHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_NE(log.text().find("open: Opened connection to " + modulePath + "\n"), std::string::npos);

    // Emptied so that the next search can match only what the second open writes. That open must
    // succeed and keep the same handle.
    log.clear();
    EXPECT_EQ(connection.open(), status::completedSuccessfully());
    EXPECT_EQ(connection.getHandle(), handle);
    EXPECT_NE(log.text().find("open: Connection already opened for " + modulePath + "\n"), std::string::npos)
        << log.text();

    // The cast is unchecked, so `Answer` has to match the module's real signature. The expected
    // results in these tests fit 2n + 1: 20 gives 41, 1 gives 3, 2 gives 5.
    auto answer = reinterpret_cast<Answer>(connection.loadFunction("morvTestModuleAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(20), 41);
    EXPECT_EQ(connection.checkForPartitions(), status::deviceHasNoPartitions());
}

// A failed lookup is reported through a null pointer and an error record, so callers must test the
// pointer before they call it.
TEST(ConnectionDll, MissingSymbolGivesNullAndARecord) {
    morv::test::StringLogCapture log;
    dll::Connection connection(modulePath);
    ASSERT_EQ(connection.open(), status::completedSuccessfully());
    EXPECT_EQ(connection.loadFunction("GetFirmwareConfigurationAttributes"), nullptr);
    EXPECT_NE(log.text().find("[error] "), std::string::npos);
    EXPECT_NE(log.text().find("loadFunction: Failed to load GetFirmwareConfigurationAttributes. OS error: "),
              std::string::npos)
        << log.text();
}

TEST(ConnectionDll, FileThatIsNotALibrary) {
    morv::test::TemporaryDirectory dir;
    const std::string path = dir / "module.so";
    ASSERT_TRUE(morv::core::writeTextFile(path, "not an ELF file\n", false));
    // A file with the wrong content and a file that doesn't exist must give the same status; the
    // log alone tells them apart.
    for (const std::string& target : {path, dir / "missing.so"}) {
        morv::test::StringLogCapture log;
        dll::Connection connection(target);
        Status result = connection.open();
        EXPECT_EQ(result.getCategory(), 1) << target;
        EXPECT_EQ(result.getMessage(), "System error.");
        EXPECT_EQ(connection.getHandle(), nullptr);
        EXPECT_FALSE(connection.isOpen());
        const std::string record = "open: Unable to load " + target + ". System error: ";
        // The position is asserted before it is used as an index below, since `npos` plus the
        // record's length would read at a meaningless offset.
        const size_t at = log.text().find(record);
        ASSERT_NE(at, std::string::npos) << log.text();
        // The loader's own message follows, and reaches only the log.
        EXPECT_NE(log.text()[at + record.size()], '\n');
    }
}

TEST(ConnectionDll, CloseWhenNeverOpenedSucceeds) {
    dll::Connection connection(modulePath);
    EXPECT_EQ(connection.close(), status::completedSuccessfully());
    EXPECT_EQ(connection.getHandle(), nullptr);
}

// Covers both ways a connection ends: an explicit close, then destruction while open again. If
// either unmapped the library, the calls through `answer` would jump into memory that is gone.
TEST(ConnectionDll, ResolvedFunctionOutlivesTheConnection) {
    Answer answer = nullptr;
    {
        dll::Connection connection(modulePath);
        ASSERT_EQ(connection.open(), status::completedSuccessfully());
        answer = reinterpret_cast<Answer>(connection.loadFunction("morvTestModuleAnswer"));
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(connection.close(), status::completedSuccessfully());
        EXPECT_EQ(connection.getHandle(), nullptr);
        EXPECT_EQ(answer(1), 3);
        // Reopened and left open on purpose, so the end of this scope runs the destructor on a
        // live handle.
        ASSERT_EQ(connection.open(), status::completedSuccessfully());
    }
    EXPECT_EQ(answer(2), 5);
    EXPECT_TRUE(mapped(modulePath));
}

// A clone takes the path but not the handle, so it must be opened on its own, and the source stays
// open.
TEST(ConnectionDll, CloneIsClosedAndKeepsThePath) {
    dll::Connection source(modulePath);
    ASSERT_EQ(source.open(), status::completedSuccessfully());
    std::unique_ptr<morv::core::Connection> copy = source.clone();
    auto* typed = dynamic_cast<dll::Connection*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->getPath(), modulePath);
    EXPECT_EQ(typed->getHandle(), nullptr);
    EXPECT_TRUE(source.isOpen());
}

TEST(ConnectionDll, LookupOnAClosedConnectionFindsNothing) {
    morv::test::StringLogCapture log;
    dll::Connection connection(modulePath);
    // Without a handle the loader would search the whole process.
    EXPECT_EQ(connection.loadFunction("malloc"), nullptr);
    EXPECT_NE(log.text().find("loadFunction: Failed to load malloc. OS error: "), std::string::npos) << log.text();
}

}  // namespace
