#include "morv/core/System.h"

#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using morv::core::System;
namespace os = morv::core::operatingSystems;

// Puts a directory of fake commands first on PATH for the test's lifetime.
class FakeCommands {
public:
    FakeCommands() {
        const char* old = std::getenv("PATH");
        saved = old ? old : "";
        setenv("PATH", (dir.path() + ":" + saved).c_str(), 1);
    }
    ~FakeCommands() { setenv("PATH", saved.c_str(), 1); }

    // A command that prints `output` exactly (printf %s, so no escapes).
    void add(const std::string& name, const std::string& output) {
        const std::string path = dir / name;
        std::ofstream script(path);
        script << "#!/bin/sh\nprintf '%s' '" << output << "'\n";
        script.close();
        chmod(path.c_str(), 0755);
    }
    // Hides every real command: only the fake directory is searched.
    void only() { setenv("PATH", dir.path().c_str(), 1); }

private:
    morv::test::TemporaryDirectory dir;
    std::string saved;
};

TEST(System, DistributionFromLsbRelease) {
    const std::pair<std::string, std::string> cases[] = {
        {"Distributor ID:\tUbuntu\n", "Ubuntu"},
        {"Distributor ID: centos\n", "CentOS"},
        {"Distributor ID:\tSUSE\n", "Suse"},
        {"Distributor ID:\tRedHat\n", "Redhat"},
        {"\nDistributor ID:\tUbuntu\n", "Ubuntu"},
        {"Distributor ID:\tDebian\n", "Linux"},
        {"Distributor ID:\tUbuntuStudio\n", "Linux"},
        {"Distributor ID:\tOpenSUSE\n", "Linux"},
        {"a:b:c\n", "Linux"},
        {"Ubuntu\n", "Linux"},
        {"", "Linux"},
    };
    for (const auto& c : cases) {
        FakeCommands fake;
        fake.add("lsb_release", c.first);
        EXPECT_EQ(System().getOS(), c.second) << "output '" << c.first << "'";
    }
}

TEST(System, NoLsbReleaseMeansLinux) {
    FakeCommands fake;
    fake.only();
    EXPECT_EQ(System().getOS(), os::Linux);
    EXPECT_EQ(System().getVersion(), "");
}

TEST(System, KernelVersionIsTheFirstLineUntrimmed) {
    FakeCommands fake;
    fake.add("uname", "\n 6.1.0-test  \nsecond\n");
    EXPECT_EQ(System().getVersion(), " 6.1.0-test  ");
}

TEST(System, RescanAlwaysSucceeds) {
    EXPECT_EQ(System().rescanDevices(), morv::core::status::completedSuccessfully());
}

TEST(System, OperatingSystemNames) {
    EXPECT_EQ(os::RedHat, "Redhat");
    EXPECT_EQ(os::SUSE, "Suse");
    EXPECT_EQ(os::Win8p1, "WIN8.1");
    EXPECT_EQ(os::Win2000, "2000");
    EXPECT_EQ(os::XP64, "XPx64");
    EXPECT_EQ(os::ESXi, "ESXi");
}

}  // namespace
