// The kernel's use of a namespace and its subsystem, as the format feature
// reads them, on simulated machines.
#include "morv/features/format/NamespaceUse.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/Rig.h"
#include "sim/SimBlockUse.h"

namespace morv {
namespace features {
namespace format {
namespace namespace_use_test {

TEST(NamespaceUseTest, EachUseOfTheNamespaceOrAPartitionCounts) {
    using Use = std::function<void(sim::SimBlockUse&, const std::string&)>;
    struct Row {
        const char* name;
        Use use;
    };
    // The last two rows differ in how the exclusive open fails. Busy means another program has the
    // node, but another error such as ENXIO counts as a use too, because the node could not be
    // shown to be free.
    const Row uses[] = {
        {"mount", [](sim::SimBlockUse& b, const std::string& n) { b.mount(n, "/data"); }},
        {"swap", [](sim::SimBlockUse& b, const std::string& n) { b.swap(n); }},
        {"holder", [](sim::SimBlockUse& b, const std::string& n) { b.hold(n, "md127"); }},
        {"exclusive open busy", [](sim::SimBlockUse& b, const std::string& n) { b.claim(n); }},
        {"exclusive open fails otherwise",
         [](sim::SimBlockUse& b, const std::string& n) { b.refuseExclusiveOpens(n, ENXIO); }},
    };
    for (const Row& row : uses) {
        for (const bool onPartition : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (onPartition ? " on a partition" : " on the namespace"));
            // A new machine for each round, so a use set in one round does not carry over to the
            // next.
            sim::Rig rig;
            rig.addNvmeDrive(0);
            sim::SimBlockUse block(rig);
            // Made in both kinds of round, so the first check also shows that an idle partition is
            // no use by itself.
            const std::string partition = block.partition("nvme0n1", 2);
            // Another namespace in use changes nothing for this one.
            rig.addNvmeDrive(1);
            row.use(block, "nvme1n1");
            NamespaceHold hold;
            EXPECT_FALSE(NamespaceUse::inUse("/dev/nvme0n1", hold));
            // A namespace found idle stays open in the hold, so no other program can claim it
            // between the check and the format.
            EXPECT_FALSE(hold.empty());
            // Given up before the use is set. A node the hold still has is not opened again, so a
            // claim or a refused open could go unseen by the second check.
            hold.release();

            row.use(block, onPartition ? partition : "nvme0n1");
            EXPECT_TRUE(NamespaceUse::inUse("/dev/nvme0n1", hold));
            // A check that finds a use keeps nothing open.
            EXPECT_TRUE(hold.empty());
        }
    }
}

TEST(NamespaceUseTest, ALoopOverAPartitionIsAUse) {
    using Use = std::function<void(sim::SimBlockUse&, const std::string&)>;
    struct Row {
        const char* name;
        Use use;
        std::string found;
    };
    // The report names the use that lies furthest up. A loop that is merely attached is reported
    // as the partition's user, but once the loop or a partition on it is mounted, the mount is
    // reported instead.
    const Row rows[] = {
        {"attached", [](sim::SimBlockUse& b, const std::string& p) { b.loop(0, "/dev/" + p); },
         "/dev/nvme0n1p2 is the backing device of loop device /dev/loop0"},
        {"mounted", [](sim::SimBlockUse& b, const std::string& p) { b.mount(b.loop(0, "/dev/" + p), "/img"); },
         "/dev/loop0 is mounted on /img"},
        {"a partition of the loop mounted",
         [](sim::SimBlockUse& b, const std::string& p) { b.mount(b.partition(b.loop(0, "/dev/" + p), 1), "/p"); },
         "/dev/loop0p1 is mounted on /p"},
        {"partition open in a program", [](sim::SimBlockUse& b, const std::string& p) { b.process(9, "cat", {p}); },
         "/dev/nvme0n1p2 is held open by cat (pid 9)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sim::Rig rig;
        rig.addNvmeDrive(0);
        sim::SimBlockUse block(rig);
        // The partition is created as the argument, so it is there before the row builds a loop or
        // an open file on it.
        row.use(block, block.partition("nvme0n1", 2));
        NamespaceHold hold;
        std::string found;
        EXPECT_TRUE(NamespaceUse::inUse("/dev/nvme0n1", hold, found));
        EXPECT_EQ(row.found, found);
        EXPECT_TRUE(hold.empty());
    }
}

TEST(NamespaceUseTest, WhatBacksALoopIsAskedOfTheLoopDeviceAndItsPath) {
    using Setup = std::function<void(sim::SimBlockUse&, sim::Rig&)>;
    struct Row {
        const char* name;
        Setup setup;
        std::string found;  // empty: not in use
    };
    const std::string backing = "/dev/nvme0n1p2 is the backing device of loop device /dev/loop0";
    const std::string untold = "/dev/loop0's backing device cannot be told, so whether the drive is in use is unknown";
    // The loop device's own answer decides, whatever its path says. The path counts only when the
    // device cannot be asked, and when neither can tell, the drive is treated as in use. ENXIO
    // from the loop device means it has been detached, which is no use at all.
    const Row rows[] = {
        {"the loop device names the partition, the path is gone",
         [](sim::SimBlockUse& b, sim::Rig&) { b.loopOverUnlinked(0, "/root/p2 (deleted)", "nvme0n1p2"); }, backing},
        // The path names another file since; the loop device's answer holds.
        {"the loop device names another device, the path the partition",
         [](sim::SimBlockUse& b, sim::Rig& r) {
             b.number("nvme0n1p2");
             r.tree().symlink("/root/p2", "../dev/nvme0n1p2");
             b.loopOverUnlinked(0, "/root/p2", "nvme1n1");
         },
         ""},
        {"the loop device cannot be asked, the path names the partition",
         [](sim::SimBlockUse& b, sim::Rig&) {
             // The device behind the loop is the other drive on purpose: as the status call fails,
             // the expected text can only come from the path.
             b.loopOverUnlinked(0, "/dev/nvme0n1p2", "nvme1n1");
             b.failLoopStatus("loop0", EIO);
         },
         backing},
        {"the loop device cannot be asked, the path is another file",
         [](sim::SimBlockUse& b, sim::Rig& r) {
             r.tree().file("/var/images/disk.img", "");
             // The reverse of the row above: the loop is over the partition, but the only answer
             // to be had is a path that leads to an ordinary file.
             b.loopOverUnlinked(0, "/var/images/disk.img", "nvme0n1p2");
             b.failLoopStatus("loop0", EIO);
         },
         ""},
        {"the loop device cannot be asked, the path is gone",
         [](sim::SimBlockUse& b, sim::Rig&) {
             b.loopOverUnlinked(0, "/root/p2 (deleted)", "nvme1n1");
             b.failLoopStatus("loop0", EIO);
         },
         untold},
        {"detached meanwhile",
         [](sim::SimBlockUse& b, sim::Rig&) {
             b.loopOverUnlinked(0, "/root/p2 (deleted)", "nvme0n1p2");
             // Same loop and same lost path as in the first row; only this error turns the result
             // into "not in use".
             b.failLoopStatus("loop0", ENXIO);
         },
         ""},
        {"a deleted regular file", [](sim::SimBlockUse& b, sim::Rig&) { b.loopOverUnlinked(0, "/x.img (deleted)", ""); },
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sim::Rig rig;
        rig.addNvmeDrive(0);
        rig.addNvmeDrive(1);
        sim::SimBlockUse block(rig);
        block.partition("nvme0n1", 2);
        row.setup(block, rig);
        NamespaceHold hold;
        std::string found;
        EXPECT_EQ(!row.found.empty(), NamespaceUse::inUse("/dev/nvme0n1", hold, found));
        EXPECT_EQ(row.found, found);
        // The node is held exactly when no use was found.
        EXPECT_EQ(row.found.empty(), hold.holds("nvme0n1"));
    }
}

TEST(NamespaceUseTest, ANodeAlreadyHeldIsNotOpenedAgain) {
    // A format of every namespace looks at each of them; a node this run
    // already holds exclusively is no other program's use.
    sim::Rig rig;
    rig.addNvmeDrive(0);
    rig.addNvmeDrive(1);
    sim::SimBlockUse block(rig);
    // Joins both controllers in one subsystem, so the check of nvme0n1 below also looks at nvme1n1
    // and holds it.
    block.subsystem(0, {"nvme0", "nvme1"});
    block.partition("nvme0n1", 1);
    NamespaceHold hold;
    std::string found;
    EXPECT_FALSE(NamespaceUse::inUse("/dev/nvme0n1", hold, found));
    EXPECT_TRUE(hold.holds("nvme0n1"));
    EXPECT_TRUE(hold.holds("nvme1n1"));
    // Opens made so far. Only later ones are looked at, and they may be plain opens but not
    // exclusive ones.
    const size_t opens = rig.platform().opens().size();
    EXPECT_FALSE(NamespaceUse::inUse("/dev/nvme1n1", hold, found)) << found;
    EXPECT_EQ("", found);
    for (size_t i = opens; i < rig.platform().opens().size(); ++i) {
        EXPECT_EQ(0, rig.platform().opens()[i].flags & O_EXCL) << rig.platform().opens()[i].path;
    }
    // Another hold is another program's claim.
    NamespaceHold second;
    // The first hold still has nvme1n1 open. Only the hold passed in counts as this run's own, so
    // a second one meets a busy node.
    EXPECT_TRUE(NamespaceUse::inUse("/dev/nvme1n1", second, found));
    EXPECT_EQ("/dev/nvme1n1 is held open exclusively by another program", found);
    EXPECT_TRUE(second.empty());
}

TEST(NamespaceUseTest, TheMountTableIsReadOncePerCheck) {
    // The walk for mounts also tells how /proc hides programs, so the looks
    // at the programs (one for an idle drive, one a second for a program
    // that keeps the node open) read no table of mounts of their own.
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "a program keeps the node open" : "nothing uses the node");
        sim::Rig rig;
        rig.addNvmeDrive(0);
        sim::SimBlockUse block(rig);
        if (kept) {
            block.process(9, "cat", {"nvme0n1"});
        }
        NamespaceHold hold;
        std::string found;
        EXPECT_EQ(kept, NamespaceUse::inUse("/dev/nvme0n1", hold, found)) << found;
        size_t reads = 0;
        for (const auto& open : rig.platform().opens()) {
            // Adds 1 for each open of the mount table and 0 for any other path.
            reads += open.path == "/proc/self/mountinfo";
        }
        EXPECT_EQ(1u, reads);
    }
}

TEST(NamespaceUseTest, ASocketPathIsNoKernelNode) {
    sim::Rig rig;
    NamespaceHold hold;
    // A socket of the user-space driver, an empty path, a bare directory, a node in a deeper
    // directory and a name that leads out of /dev. For these the answer is "not in use", without
    // an attempt to open anything.
    for (const char* path : {"/var/tmp/qrel/dev/nvme0n1", "", "/dev/", "/dev/disk/by-id/x", "/dev/.."}) {
        EXPECT_FALSE(NamespaceUse::isKernelNode(path)) << path;
        EXPECT_FALSE(NamespaceUse::inUse(path, hold)) << path;
    }
    EXPECT_TRUE(hold.empty());
    EXPECT_TRUE(rig.platform().opens().empty());
    // No drive was added to this machine, so the path is judged by its form and not by whether the
    // node exists.
    EXPECT_TRUE(NamespaceUse::isKernelNode("/dev/nvme0n1"));
}

TEST(NamespaceUseTest, AnyKernelNodeNameGetsAnAnswer) {
    // Short or odd names of a library caller, on a machine whose drive is
    // idle: an answer, never an exception. A node that does not exist
    // cannot be opened exclusively, which refuses as unknown.
    struct Row {
        std::string path;
        bool exists;
    };
    const Row rows[] = {
        {"/dev/a", false},     {"/dev/ng", false},       {"/dev/nvm", false},        {"/dev/nvme", false},
        {"/dev/nvme0", true},  {"/dev/nvme0n", false},   {"/dev/ng0n1", true},       {"/dev/sda", true},
        {"/dev/x y", true},    {"/dev/\n", false},       {"/dev/nvme0n1p", false},  {"/dev/loop", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        sim::Rig rig;
        rig.addNvmeDrive(0);
        sim::SimBlockUse block(rig);
        if (row.exists) {
            rig.tree().node(row.path);
        }
        NamespaceHold hold;
        std::string found;
        bool used = false;
        EXPECT_NO_THROW(used = NamespaceUse::inUse(row.path, hold, found));
        EXPECT_EQ(!row.exists, used) << found;
        // The hold knows nodes by their name without "/dev/", which is 5 characters long.
        EXPECT_EQ(row.exists, hold.holds(row.path.substr(5)));
        if (!row.exists) {
            EXPECT_EQ(row.path + " cannot be opened exclusively (No such file or directory), so whether it is in use "
                                 "is unknown",
                      found);
        }
        EXPECT_NO_THROW(NamespaceUse::namespaceNodes(row.path));
    }
}

TEST(NamespaceUseTest, SubsystemNamespacesAsTheKernelShowsThem) {
    // Native multipath: the subsystem lists the shared node, each controller
    // its path entry nvme0c<controller>n1.
    {
        sim::Rig rig;
        rig.addSharedNamespace(0, 1);
        sim::SimBlockUse block(rig);
        block.subsystem(0, {"nvme0", "nvme1"}, {"nvme0n1"});
        // Asked through nvme1, which has only a path entry of its own, the answer is the shared
        // node, listed once.
        EXPECT_EQ(std::vector<std::string>{"/dev/nvme0n1"}, NamespaceUse::subsystemNamespaces("nvme1"));
    }
    // Multipath off: each controller has nodes of its own; a controller of
    // another subsystem is left out.
    {
        sim::Rig rig;
        sim::SimNvmeNamespace second;
        second.nsid = 2;
        rig.addNvmeDrive(0, {sim::SimNvmeNamespace{}, second});
        rig.addNvmeDrive(1);
        rig.addNvmeDrive(2);
        sim::SimBlockUse block(rig);
        // The subsystem numbers do not follow the controller numbers, so the lists below come out
        // right only if they go by membership.
        block.subsystem(0, {"nvme2"});
        block.subsystem(1, {"nvme0", "nvme1"});
        EXPECT_EQ((std::vector<std::string>{"/dev/nvme0n1", "/dev/nvme0n2", "/dev/nvme1n1"}),
                  NamespaceUse::subsystemNamespaces("nvme1"));
        EXPECT_EQ(std::vector<std::string>{"/dev/nvme2n1"}, NamespaceUse::subsystemNamespaces("nvme2"));
    }
    // A kernel without the subsystem class: the controller's own.
    {
        sim::Rig rig;
        sim::SimNvmeNamespace second;
        second.nsid = 2;
        rig.addNvmeDrive(0, {sim::SimNvmeNamespace{}, second});
        // subsystem() is not called on this machine, so there is no membership to read and only
        // the namespaces of nvme0 are listed.
        EXPECT_EQ((std::vector<std::string>{"/dev/nvme0n1", "/dev/nvme0n2"}),
                  NamespaceUse::subsystemNamespaces("nvme0"));
        // A name that is no NVMe controller gives an empty list.
        EXPECT_TRUE(NamespaceUse::subsystemNamespaces("sg0").empty());
    }
}

}  // namespace namespace_use_test
}  // namespace format
}  // namespace features
}  // namespace morv
