/*
 * Checks how System turns the output of two programs, lsb_release and uname, into an operating
 * system name and a version text. A test sets up a FakeCommands, which answers in place of the
 * programs and counts their runs, and then asks a fresh System. Answers are kept for the length of
 * a RunScope and not by the System object, so the expected counts depend on where scopes open and
 * close.
 */
#include "morv/core/System.h"

#include "morv/core/RunScope.h"

#include "support/FakeCommands.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using morv::core::System;
using morv::test::FakeCommands;
namespace os = morv::core::operatingSystems;

// The name after the label must match as a whole: UbuntuStudio and OpenSUSE fall back to Linux
// although they contain a known name.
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
    // The leading newline makes the first line empty. The expected answer is the line after it,
    // with its spaces kept, so "first" means the first line that holds text.
    fake.add("uname", "\n 6.1.0-test  \nsecond\n");
    EXPECT_EQ(System().getVersion(), " 6.1.0-test  ");
}

// Within a run the programs run once however often the answers are asked
// for (each drive of an update asks); outside a run, and in the next run,
// they run again.
TEST(System, ProgramsRunOncePerRun) {
    FakeCommands fake;
    fake.add("lsb_release", "Distributor ID:\tSUSE\n");
    fake.add("uname", "6.1.0\n");
    {
        morv::core::RunScope run;
        for (int drive = 0; drive < 3; ++drive) {
            EXPECT_EQ(System().getOS(), os::SUSE);
            EXPECT_EQ(System().getVersion(), "6.1.0");
        }
        // Six questions, three for each program, cost one run of each.
        EXPECT_EQ(fake.runs(), 2u);
        // A scope opened inside the run belongs to it.
        morv::core::RunScope inner;
        EXPECT_EQ(System().getOS(), os::SUSE);
        EXPECT_EQ(fake.runs(), 2u);
    }
    EXPECT_EQ(System().getOS(), os::SUSE);
    EXPECT_EQ(System().getOS(), os::SUSE);
    // With no scope open, each of the two getOS calls runs lsb_release again: 2 + 2 = 4.
    EXPECT_EQ(fake.runs(), 4u);
    fake.add("lsb_release", "Distributor ID:\tUbuntu\n");
    // The new scope starts with nothing remembered, so the changed output is seen at the cost of a
    // fifth run.
    morv::core::RunScope next;
    EXPECT_EQ(System().getOS(), os::Ubuntu);
    EXPECT_EQ(fake.runs(), 5u);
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
