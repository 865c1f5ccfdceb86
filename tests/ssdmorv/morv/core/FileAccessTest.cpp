/*
 * Exercises the free functions for reading, writing and querying files, using real files under a
 * fresh temporary directory for each test. Content is written through one function and checked
 * through another, so a fault in either shows up as a mismatch. Read failures come back as empty
 * results, while size queries and writes report theirs through a bool. The later tests cover the
 * file system's awkward corners: a sparse 4 GiB file, symlinks, a directory without search
 * permission and leaked descriptors.
 */
#include "morv/core/FileAccess.h"

#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace file_access_test {

using namespace morv::core;
using morv::test::TemporaryDirectory;

TEST(FileAccess, WriteThenReadBack) {
    TemporaryDirectory dir;
    const std::string path = dir / "f";
    EXPECT_TRUE(writeTextFile(path, "abc", false));
    EXPECT_TRUE(writeTextFile(path, "de", true));
    EXPECT_EQ(readTextFile(path), "abcde");
    Payload content = readFile(path);
    EXPECT_EQ(content, Payload("abcde", 5));
    uint64_t size = 0;
    EXPECT_TRUE(getFileSize(path, size));
    EXPECT_EQ(size, 5u);
    EXPECT_TRUE(fileExists(path));

    // With the append flag false the five old bytes are replaced, so "xy" stands alone rather than
    // over the start of "abcde".
    EXPECT_TRUE(writeFile(path, Payload("xy", 2), false));
    EXPECT_EQ(readTextFile(path), "xy");
    // An allocated payload of length zero is a valid write of nothing, unlike the default payload,
    // which is refused.
    EXPECT_TRUE(writeFile(path, Payload(0u), true));
    EXPECT_EQ(readTextFile(path), "xy");
}

TEST(FileAccess, MissingAndEmptyFiles) {
    TemporaryDirectory dir;
    const std::string missing = dir / "missing";
    EXPECT_EQ(readFile(missing).getSize(), 0u);
    EXPECT_EQ(readTextFile(missing), "");
    EXPECT_FALSE(fileExists(missing));
    // The odd starting value shows that a failed query leaves the output argument alone.
    uint64_t size = 77;
    EXPECT_FALSE(getFileSize(missing, size));
    EXPECT_EQ(size, 77u);

    const std::string empty = dir / "empty";
    ASSERT_TRUE(writeTextFile(empty, "", false));
    EXPECT_EQ(readFile(empty).getSize(), 0u);
    EXPECT_TRUE(getFileSize(empty, size));
    EXPECT_EQ(size, 0u);
}

// The file is opened, and so created or truncated, before the payload is rejected. A false result
// therefore does not mean that the old content survived.
TEST(FileAccess, DefaultPayloadIsNotWrittenButTheFileIsTruncated) {
    TemporaryDirectory dir;
    const std::string path = dir / "f";
    ASSERT_TRUE(writeTextFile(path, "old", false));
    EXPECT_FALSE(writeFile(path, Payload(), false));
    EXPECT_EQ(readTextFile(path), "");
    const std::string created = dir / "new";
    EXPECT_FALSE(writeFile(created, Payload(), false));
    EXPECT_TRUE(fileExists(created));
}

TEST(FileAccess, FileOfFourGibibytesIsRefusedAtOnce) {
    TemporaryDirectory dir;
    const std::string path = dir / "huge";
    {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        // 4294967296 is 2^32, one more than a 32-bit size can hold.
        ASSERT_EQ(::ftruncate(fd, 4294967296LL), 0);  // sparse: no disk space used
        ::close(fd);
    }
    auto start = std::chrono::steady_clock::now();
    Payload content = readFile(path);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(content.getSize(), 0u);
    // Reading through 4 GiB of zeros would take far longer, so the time limit tells a refusal by
    // size from a read that is thrown away.
    EXPECT_LT(elapsed, std::chrono::seconds(1));
    uint64_t size = 0;
    EXPECT_TRUE(getFileSize(path, size));
    EXPECT_EQ(size, 4294967296ull);
}

TEST(FileAccess, DirectoryAndSymlinkTests) {
    TemporaryDirectory dir;
    const std::string file = dir / "f";
    const std::string sub = dir / "sub";
    ASSERT_TRUE(writeTextFile(file, "x", false));
    std::filesystem::create_directory(sub);
    std::filesystem::create_symlink(file, dir / "toFile");
    std::filesystem::create_symlink(sub, dir / "toDir");
    std::filesystem::create_symlink(dir / "nothing", dir / "dangling");

    // Both queries follow links: a link to a directory counts as a directory, and a dangling link
    // is neither.
    struct Case {
        std::string path;
        bool directory;
        bool symlinkToFile;
    };
    const Case cases[] = {
        {file, false, false},        {sub, true, false},           {dir / "toFile", false, true},
        {dir / "toDir", true, false}, {dir / "dangling", false, false}, {dir / "missing", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isDirectory(c.path), c.directory) << c.path;
        EXPECT_EQ(isSymlinkToFile(c.path), c.symlinkToFile) << c.path;
    }
}

TEST(FileAccess, UnsearchableDirectoryAnswersFalseWithoutThrowing) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root searches every directory";
    }
    TemporaryDirectory dir;
    const std::string locked = dir / "locked";
    std::filesystem::create_directory(locked);
    std::filesystem::create_symlink(dir / "x", locked + "/link");
    chmod(locked.c_str(), 0);
    EXPECT_FALSE(isSymlinkToFile(locked + "/link"));
    EXPECT_FALSE(isDirectory(locked + "/link"));
    // Search permission has to come back, or the temporary directory could not be emptied
    // afterwards.
    chmod(locked.c_str(), 0700);
}

TEST(FileAccess, LeavesNoDescriptorOpen) {
    TemporaryDirectory dir;
    const std::string path = dir / "f";
    ASSERT_TRUE(writeTextFile(path, "abc", false));
    // open returns the lowest free number, so getting the same number again after the calls proves
    // that each descriptor was closed.
    int before = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(before);
    EXPECT_EQ(readTextFile(path), "abc");
    EXPECT_EQ(readFile(path).getSize(), 3u);
    EXPECT_TRUE(writeTextFile(path, "d", true));
    int after = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(after, before);  // nothing left open behind
    ::close(after);
}

}  // namespace file_access_test
