/*
 * Tests the guard that lets file operations through only for existing files whose canonical path
 * lies directly in an allowed directory. Each operation of the validator is compared with the
 * unguarded functions, which prepare the files and confirm afterwards what is on disk. The
 * validator is a single shared instance, so its list of directories would leak from one test to
 * the next if the fixture did not destroy it on both sides. An empty list refuses everything.
 */
#include "morv/core/PathValidator.h"

#include "morv/core/FileAccess.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using morv::core::Payload;
using morv::core::secure_file::PathValidator;
using morv::test::TemporaryDirectory;
namespace fs = std::filesystem;

// Builds an allowed directory D with a file in it and another one level down, plus a file in a
// sibling directory. D is not registered here; each test does that itself, so the state before
// registration can be tested as well.
class PathValidatorTest : public testing::Test {
protected:
    void SetUp() override {
        PathValidator::destroyInstance();
        allowed = root / "D";
        fs::create_directories(allowed + "/sub");
        fs::create_directories(root / "elsewhere");
        ASSERT_TRUE(morv::core::writeTextFile(allowed + "/f", "inside", false));
        ASSERT_TRUE(morv::core::writeTextFile(allowed + "/sub/f", "deeper", false));
        ASSERT_TRUE(morv::core::writeTextFile(root / "elsewhere/g", "outside", false));
    }
    void TearDown() override { PathValidator::destroyInstance(); }

    // Runs every guarded operation on one path and expects the failure value of each. The size
    // starts at 99 to show that a refusal leaves the output argument alone. Callers compare the
    // file content afterwards, since a false result does not prove that nothing was written.
    static void expectRefusesEverything(const PathValidator& v, const std::string& path) {
        EXPECT_FALSE(v.validate(path)) << path;
        EXPECT_EQ(v.readFile(path).getSize(), 0u) << path;
        EXPECT_EQ(v.readTextFile(path), "") << path;
        EXPECT_FALSE(v.fileExists(path)) << path;
        uint64_t size = 99;
        EXPECT_FALSE(v.getFileSize(path, size)) << path;
        EXPECT_EQ(size, 99u);
        EXPECT_FALSE(v.writeTextFile(path, "changed", true)) << path;
        EXPECT_FALSE(v.writeFile(path, Payload("z", 1), true)) << path;
    }

    TemporaryDirectory root;
    std::string allowed;
};

TEST_F(PathValidatorTest, FileDirectlyInAllowedDirectory) {
    PathValidator& v = PathValidator::getInstance();
    ASSERT_TRUE(v.addAllowedDirectory(allowed));
    const std::string f = allowed + "/f";
    EXPECT_TRUE(v.validate(f));
    EXPECT_EQ(v.readTextFile(f), "inside");
    EXPECT_EQ(v.readFile(f), Payload("inside", 6));
    EXPECT_TRUE(v.fileExists(f));
    uint64_t size = 0;
    EXPECT_TRUE(v.getFileSize(f, size));
    EXPECT_EQ(size, 6u);
    EXPECT_TRUE(v.writeTextFile(f, "!", true));
    EXPECT_TRUE(v.writeFile(f, Payload("?", 1), true));
    // Both appends arrive in order after the original text, read back here without the guard.
    EXPECT_EQ(morv::core::readTextFile(f), "inside!?");
    EXPECT_TRUE(v.isAllowed(allowed));
}

// Permission does not extend to subdirectories: sub/f is refused although D is allowed. A missing
// file is refused even where its directory is allowed.
TEST_F(PathValidatorTest, OtherPlacesAreRefused) {
    PathValidator& v = PathValidator::getInstance();
    ASSERT_TRUE(v.addAllowedDirectory(allowed));
    expectRefusesEverything(v, allowed + "/sub/f");
    expectRefusesEverything(v, root / "elsewhere/g");
    expectRefusesEverything(v, allowed + "/missing");
    EXPECT_EQ(morv::core::readTextFile(allowed + "/sub/f"), "deeper");
    EXPECT_EQ(morv::core::readTextFile(root / "elsewhere/g"), "outside");
}

TEST_F(PathValidatorTest, CanonicalPathDecides) {
    PathValidator& v = PathValidator::getInstance();
    ASSERT_TRUE(v.addAllowedDirectory(allowed));
    // A link elsewhere that leads into the allowed directory is allowed ...
    fs::create_symlink(allowed + "/f", root / "elsewhere/link");
    EXPECT_EQ(v.readTextFile(root / "elsewhere/link"), "inside");
    // ... a link inside it that leads out is not.
    fs::create_symlink(root / "elsewhere/g", allowed + "/out");
    expectRefusesEverything(v, allowed + "/out");
    // Backslashes are path separators; ".." is resolved.
    std::string backslashed = allowed + "/f";
    // After this the path has no forward slash left, so the read works only if the validator
    // converts the separators itself.
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    EXPECT_EQ(v.readTextFile(backslashed), "inside");
    EXPECT_EQ(v.readTextFile(allowed + "/sub/../f"), "inside");

    std::string normalised = backslashed;
    EXPECT_TRUE(v.normalise(normalised));
    // On success the argument is replaced by the canonical path.
    EXPECT_EQ(normalised, fs::canonical(allowed + "/f").string());
    std::string missing = "a\\b\\missing";
    EXPECT_FALSE(v.normalise(missing));
    // On failure the argument is still changed: its backslashes have already become slashes.
    // Callers that need the original text must keep a copy.
    EXPECT_EQ(missing, "a/b/missing");
}

TEST_F(PathValidatorTest, GuardedWriteNeverCreates) {
    PathValidator& v = PathValidator::getInstance();
    ASSERT_TRUE(v.addAllowedDirectory(allowed));
    const std::string fresh = allowed + "/new";
    EXPECT_FALSE(v.writeTextFile(fresh, "x", false));
    EXPECT_FALSE(fs::exists(fresh));
    // The unguarded write succeeds at the same place, so the refusal came from the guard and not
    // from the directory's permissions.
    EXPECT_TRUE(morv::core::writeTextFile(fresh, "x", false));
    EXPECT_TRUE(fs::exists(fresh));
}

TEST_F(PathValidatorTest, FreshClearedAndDestroyedValidatorsRefuse) {
    expectRefusesEverything(PathValidator::getInstance(), allowed + "/f");

    PathValidator& v = PathValidator::getInstance();
    ASSERT_TRUE(v.addAllowedDirectory(allowed));
    ASSERT_TRUE(v.validate(allowed + "/f"));
    v.clear();
    expectRefusesEverything(v, allowed + "/f");

    ASSERT_TRUE(v.addAllowedDirectory(allowed));
    // From here on the instance is fetched again instead of using v, which refers to the destroyed
    // one. The new instance starts with an empty list.
    PathValidator::destroyInstance();
    expectRefusesEverything(PathValidator::getInstance(), allowed + "/f");
}

TEST_F(PathValidatorTest, AddingNeedsAnExistingPath) {
    PathValidator& v = PathValidator::getInstance();
    EXPECT_FALSE(v.addAllowedDirectory(root / "missing"));
    // The failed addition must not have allowed anything.
    EXPECT_FALSE(v.validate(allowed + "/f"));
    EXPECT_TRUE(v.addAllowedDirectory(root / "elsewhere"));
    // The path is resolved when added, so "sub/.." stands for D itself, and it joins the directory
    // added before instead of replacing it.
    EXPECT_TRUE(v.addAllowedDirectory(allowed + "/sub/.."));
    EXPECT_TRUE(v.validate(allowed + "/f"));
}

TEST_F(PathValidatorTest, NoExceptionWhenTheWorkingDirectoryIsGone) {
    PathValidator& v = PathValidator::getInstance();
    ASSERT_TRUE(v.addAllowedDirectory(allowed));
    const std::string before = fs::current_path().string();
    const std::string gone = root / "gone";
    fs::create_directory(gone);
    // Removing the current directory leaves relative paths with nothing to resolve against, a case
    // in which std::filesystem functions can throw.
    ASSERT_EQ(chdir(gone.c_str()), 0);
    fs::remove(gone);
    std::string relative = "f";
    // Starting at true makes the check below fail unless normalise really returned false.
    bool normalised = true;
    EXPECT_NO_THROW(normalised = v.normalise(relative));
    EXPECT_FALSE(normalised);
    EXPECT_NO_THROW(EXPECT_FALSE(v.validate("f")));
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    ASSERT_EQ(chdir(before.c_str()), 0);
}

}  // namespace
