/*
 * Runs the NVMe device finder against simulated machines and checks which devices it lists, which
 * nodes and command sets they carry, and what it logs. A test first builds a tree of device nodes,
 * sysfs entries or driver sockets, then scans, then compares the devices with the traffic that the
 * simulated controllers or the driver server recorded. The table tests build a fresh machine for
 * each case, so that nodes and recorded calls do not leak from one case to the next. Where several
 * nodes may belong to one drive, an Identify is sent through each listed device to see which
 * controller receives it. Tests with driver sockets swap the system log sink first and put the
 * former one back at their end.
 */
#include "morv/device_finders/linux/device_finder_nvme/DeviceFinder_NVME.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <array>
#include <map>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "morv/connections/linux/connection_path_qrel/UserIoctl.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/commands/nvme/Identify.h"
#include "sim/FakeDriverServer.h"
#include "sim/Rig.h"
#include "sim/SimKernelSubsystem.h"
#include "support/core/FakeDeviceFinder.h"
#include "support/core/StringLogCapture.h"

namespace device_finder_nvme_test {

using namespace morv;
using device_finders::nvme::DeviceFinder;
using device_finders::nvme::DomainBusDeviceFunction;
using sim::SimNvmeNamespace;
using Devices = std::vector<std::unique_ptr<core::Device>>;
using Strings = std::vector<std::string>;

// Sets nothing but the id; the other fields keep the defaults of SimNvmeNamespace until a test
// changes them.
SimNvmeNamespace ns(uint32_t nsid) {
    SimNvmeNamespace each;
    each.nsid = nsid;
    return each;
}

std::string text(const core::Device& device, const core::Property& definition) {
    return core::getPropertyString(device.getProperties(), definition);
}

// Reads an integer property from its raw payload, lowest byte first. The bytes 00 10 00 00 give
// 1000h, which is 4096. An absent property gives 0xDEADBEEF rather than 0, because 0 is a value
// that tests expect, such as a PCI domain of 0.
uint32_t number(const core::Device& device, const core::Property& definition) {
    auto found = core::findProperty(device.getProperties(), definition.getKey());
    if (found == device.getProperties().end()) {
        return 0xDEADBEEF;
    }
    uint32_t value = 0;
    const core::Payload& bytes = found->second.getValue();
    // Payloads shorter than four bytes leave the upper bits 0, and bytes after the fourth are
    // ignored, so the shift stays at 24 or less.
    for (uint32_t i = 0; i < bytes.getSize() && i < 4; ++i) {
        value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    }
    return value;
}

// Copies the command set bindings into an ordered map, so that a test can compare all of them at
// once: a missing binding fails as much as a wrong one.
std::map<std::string, std::string> bindings(core::Device& device) {
    return std::map<std::string, std::string>(device.getCommandSets().begin(), device.getCommandSets().end());
}

// Sink that drops each system log line, for the tests that talk to driver sockets.
void ignoreLine(int, const std::string&) {}

// GoogleTest builds a new fixture for each test, so the machine starts without drives and the log
// without lines. Devices returned to a test body are destroyed before these members, while the rig
// they talk to still exists.
class NvmeFinderTest : public ::testing::Test {
protected:
    // Starts from an empty list, so the size of the result is what this one scan added. Tests
    // about scanning into a filled list call the finder themselves.
    Devices scan() {
        Devices devices;
        finder.scan(devices);
        return devices;
    }

    // Translates the simulated path to its real place before deleting. It takes whole directories
    // too, and a path that does not exist is no error.
    void remove(const std::string& path) { std::filesystem::remove_all(rig.tree().real(path)); }

    sim::Rig rig;
    // Also catches the lines of finders that a test creates on its own, so a test that counts
    // lines over several steps has to clear it in between.
    test::StringLogCapture log;
    DeviceFinder finder;
};

TEST_F(NvmeFinderTest, NothingToFind) {
    EXPECT_TRUE(scan().empty());
    EXPECT_EQ(log.count("No devices found starting with 'nvme'"), 1);
    EXPECT_EQ(log.count("Making system call: "), 0);
}

TEST_F(NvmeFinderTest, ControllerWithTwoNamespaces) {
    sim::SimNvmeController& controller = rig.addNvmeDrive(0, {ns(1), ns(2)});
    Devices devices = scan();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(text(*devices[0], core::attributes::DevicePath()), "/dev/nvme0n1");
    EXPECT_EQ(text(*devices[1], core::attributes::DevicePath()), "/dev/nvme0n2");
    const std::map<std::string, std::string> expected{
        {"nvme::linux::driver", "nvme"}, {"NVME", "nvme_namespace"}, {"Block", "block::linux"}};
    // Both namespaces must agree in everything that comes from the controller; the device paths
    // checked above are what differs.
    for (auto& device : devices) {
        EXPECT_EQ(text(*device, core::attributes::AdminPath()), "/dev/nvme0");
        EXPECT_EQ(bindings(*device), expected);
        EXPECT_EQ(number(*device, core::attributes::SectorSize()), 4096u);
        EXPECT_EQ(number(*device, core::attributes::PCIBus()), 2u);
        EXPECT_EQ(number(*device, core::attributes::PCIDomain()), 0u);
        EXPECT_EQ(device->getProtocolIdentifiers().size(), 1u);
    }
    // One admin path serves both devices, while each has a namespace path of its own. The list of
    // opens below shows the same thing: /dev/nvme0 appears once although two devices use it.
    EXPECT_EQ(devices[0]->getCommandPath("nvme"), devices[1]->getCommandPath("nvme"));
    EXPECT_NE(devices[0]->getCommandPath("nvme_namespace"), devices[1]->getCommandPath("nvme_namespace"));

    // Opens: the controller plain, each namespace with direct I/O.
    Strings opens;
    for (const auto& open : rig.platform().opens()) {
        // The access mode is a field of the flags and not a single bit, so it has to be masked out
        // before comparing. Opens for reading are left out of the list.
        if ((open.flags & O_ACCMODE) == O_RDWR) {
            opens.push_back(open.path + " " + std::to_string(open.flags));
        }
    }
    // The order counts as well: the controller is opened before its namespaces. The two flag
    // values differ in 0x4000 alone, which is the direct I/O named above.
    EXPECT_EQ(opens, (Strings{"/dev/nvme0 " + std::to_string(0x81002), "/dev/nvme0n1 " + std::to_string(0x85002),
                              "/dev/nvme0n2 " + std::to_string(0x85002)}));
    // Identify on every node, the block size on each namespace node.
    for (uint32_t nsid : {0u, 1u, 2u}) {
        // Node 0 is the controller itself; the other ids are its namespace nodes.
        const auto& calls = controller.node(nsid)->calls();
        ASSERT_FALSE(calls.empty()) << nsid;
        // The Identify has to be the first call on a node, before anything else is asked of it.
        EXPECT_EQ(calls[0].request, 0xC0504E47u) << nsid;
        bool blockSize = false;
        for (const auto& call : calls) {
            blockSize = blockSize || call.request == 0x80081270u;
        }
        // Checks both directions: ids 1 and 2 must have been asked for the block size, and node 0
        // must not have been.
        EXPECT_EQ(blockSize, nsid != 0) << nsid;
    }
    // One line for two namespaces: the address is looked up once for the controller, not again for
    // each namespace.
    EXPECT_EQ(log.count("Obtained the Domain:Bus:Device.Function : 0000:02:00.0"), 1);
    EXPECT_EQ(log.count("Making system call: "), 0);
}

// Everything sent to a controller so far, over all its nodes.
size_t callsOf(sim::SimNvmeController& controller) {
    size_t count = controller.node(0)->calls().size();
    for (const SimNvmeNamespace& each : controller.namespaces()) {
        count += controller.node(each.nsid)->calls().size();
    }
    return count;
}

// Counts the Identify traffic that reached the controller's own node, under either of the two
// request codes the tests use for it. Calls on namespace nodes are left out, so the path tests
// made there do not disturb the count.
size_t adminCallsOnControllerNode(sim::SimNvmeController& controller) {
    size_t count = 0;
    for (const auto& call : controller.node(0)->calls()) {
        count += call.request == 0xC0504E47u || call.request == 0xC0484E41u;
    }
    return count;
}

// Tells whether any node of this controller was asked for its namespace id by request, which the
// sysfs cases forbid when an attribute already gives the id.
bool askedNamespaceId(sim::SimNvmeController& controller) {
    for (const auto& request : controller.bareRequests()) {
        if (request.first == 0x4E40u) {
            return true;
        }
    }
    return false;
}

// Exchanges on a controller's sockets (its own and its namespaces').
size_t exchangesOf(const sim::FakeDriverServer& server, const std::string& controller) {
    const std::string prefix = server.directory() + "/" + controller;
    size_t count = 0;
    for (const auto& message : server.messages()) {
        // What follows the controller's name decides. For nvme1, the socket nvme1 leaves an empty
        // rest and nvme1n1 leaves "n1", so both count. The socket nvme10 leaves "0" and does not,
        // though it shares the prefix. The "-" marks sockets without the prefix, so that they
        // cannot be mistaken for an exact match.
        const std::string rest = message.socket.substr(0, prefix.size()) == prefix
                                     ? message.socket.substr(prefix.size())
                                     : std::string("-");
        count += rest.empty() || rest[0] == 'n';
    }
    return count;
}

// The listed nodes, each with the controller that an Identify sent through
// its device reaches ("node@controller"); through the driver's sockets when
// a server is given.
Strings whereCommandsGo(Devices& devices, const std::vector<std::pair<std::string, sim::SimNvmeController*>>& all,
                        const sim::FakeDriverServer* server = nullptr) {
    // Yields a running total and not the traffic of one command, so it has value only as a
    // difference between two readings.
    const auto reached = [&](size_t i) {
        return server != nullptr ? exchangesOf(*server, all[i].first) : callsOf(*all[i].second);
    };
    Strings found;
    for (auto& device : devices) {
        // The totals are read anew for each device, so that the scan and the commands of earlier
        // devices are not credited to this one.
        std::vector<size_t> before;
        for (size_t i = 0; i < all.size(); ++i) {
            before.push_back(reached(i));
        }
        commands::nvme::Identify identify;
        identify.setCns(1);
        // The outcome is not looked at; what counts is where the command arrived. A command that
        // reached no controller leaves the part after "@" empty, and the comparison then fails.
        device->sendCommand(identify);
        std::string receivers;
        for (size_t i = 0; i < all.size(); ++i) {
            if (reached(i) != before[i]) {
                // More than one receiver is joined with "+", as in "/dev/nvme0n1@nvme0+nvme1", so
                // a command that went to two controllers cannot pass as one that went to the
                // first.
                receivers += (receivers.empty() ? "" : "+") + all[i].first;
            }
        }
        found.push_back(text(*device, core::attributes::DevicePath()) + "@" + receivers);
    }
    return found;
}

// Without native multipath each of two controllers of one subsystem has a
// node of its own for a namespace they share: still one drive, listed through
// its lowest node, whose commands all go to that node's controller. The
// kernel's sysfs alone tells which nodes these are (no command is sent to
// find out): the same namespace id under controllers of one NVM subsystem
// with equal serial and model numbers, and an NQN (or NGUID, EUI64) that
// tells units apart. Anything less leaves each node on its own.
TEST_F(NvmeFinderTest, NodesOfOneNamespaceThroughTwoControllersGiveOneDevice) {
    const std::string nqn = "nqn.2026-01.test.vaxel:subsystem.finder";
    const std::string serial = "SIMSERIAL0001";
    const std::string model = "SIM NVME CONTROLLER";
    const std::array<uint8_t, 16> guid{0x5A, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // One controller with its single namespace, as sysfs will show it. The node name is built from
    // number and nsid: 1 and 2 give nvme1n2.
    struct Side {
        unsigned number;
        unsigned subsystem;  // nvme-subsys<N> with this controller; 0: none
        std::string serial, model;
        uint32_t nsid;
        std::string nsidAttribute;  // /sys/class/block/<node>/nsid; none when empty
        std::string guidAttribute;  // /sys/class/block/<node>/nguid; none when empty
    };
    struct Case {
        const char* name;
        Side first, second;
        std::string nqn;  // each subsystem's subsysnqn
        Strings devices;  // node@controller that its commands reach
    };
    const std::string ffGuid = "ffffffff-ffff-ffff-ffff-ffffffffffff";
    const std::string oneGuid = "5a010203-0405-0607-0809-0a0b0c0d0e0f";
    // Two controllers that differ in their number alone. Each case below changes just what its
    // name speaks of, so a different result can be traced to that one change.
    const Side a{0, 1, serial, model, 1, "", ""};
    const Side b{1, 1, serial, model, 1, "", ""};
    // Takes the side by value and returns the changed copy, so a and b stay as they are for the
    // cases that follow.
    const auto with = [](Side side, auto change) {
        change(side);
        return side;
    };
    // One expected node means that the two were joined, two mean that they were kept apart. In the
    // case of controllers 10 and 2, the text "nvme10n1" sorts before "nvme2n1", so the expected
    // nvme2 shows that numbers are compared. An id in sysfs outweighs the one in the node name:
    // nvme0n1 and nvme1n2 are joined when both files say 7, and nvme0n1 and nvme1n1 stay apart
    // when the files say 1 and 3. An id printed as -1 joins nothing, even when both sides have it.
    const Case cases[] = {
        {"one subsystem, serial, model and namespace", a, b, nqn, {"/dev/nvme0n1@nvme0"}},
        {"lowest node by its numbers", with(a, [](Side& s) { s.number = 10; }),
         with(b, [](Side& s) { s.number = 2; }), nqn, {"/dev/nvme2n1@nvme2"}},
        {"the NQN of every unit, another serial", a, with(b, [](Side& s) { s.serial = "SIMSERIAL0002"; }), nqn,
         {"/dev/nvme0n1@nvme0", "/dev/nvme1n1@nvme1"}},
        {"another model", a, with(b, [](Side& s) { s.model = "SIM NVME CONTROLLER B"; }), nqn,
         {"/dev/nvme0n1@nvme0", "/dev/nvme1n1@nvme1"}},
        {"a serial with a line feed at its end", a, with(b, [](Side& s) { s.serial = "SIMSERIAL0001\n"; }), nqn,
         {"/dev/nvme0n1@nvme0", "/dev/nvme1n1@nvme1"}},
        {"blank serials", with(a, [](Side& s) { s.serial = ""; }), with(b, [](Side& s) { s.serial = "  "; }), nqn,
         {"/dev/nvme0n1@nvme0", "/dev/nvme1n1@nvme1"}},
        {"another namespace", a, with(b, [](Side& s) { s.nsid = 2; }), nqn,
         {"/dev/nvme0n1@nvme0", "/dev/nvme1n2@nvme1"}},
        {"namespace ids from sysfs", with(a, [](Side& s) { s.nsidAttribute = "7"; }),
         with(b, [](Side& s) { s.nsid = 2, s.nsidAttribute = "7"; }), nqn, {"/dev/nvme0n1@nvme0"}},
        {"other namespace ids in sysfs", with(a, [](Side& s) { s.nsidAttribute = "1"; }),
         with(b, [](Side& s) { s.nsidAttribute = "3"; }), nqn, {"/dev/nvme0n1@nvme0", "/dev/nvme1n1@nvme1"}},
        // The kernel prints the id as a signed int: 80000001h shows as -2147483647.
        {"a namespace id of 80000000h or more from sysfs", with(a, [](Side& s) { s.nsidAttribute = "-2147483647"; }),
         with(b, [](Side& s) { s.nsid = 2, s.nsidAttribute = "-2147483647"; }), nqn, {"/dev/nvme0n1@nvme0"}},
        {"other namespace ids of 80000000h or more", with(a, [](Side& s) { s.nsidAttribute = "-2147483647"; }),
         with(b, [](Side& s) { s.nsidAttribute = "-2147483646"; }), nqn, {"/dev/nvme0n1@nvme0", "/dev/nvme1n1@nvme1"}},
        {"namespace id FFFFFFFFh from sysfs", with(a, [](Side& s) { s.nsidAttribute = "-1"; }),
         with(b, [](Side& s) { s.nsidAttribute = "-1"; }), nqn, {"/dev/nvme0n1@nvme0", "/dev/nvme1n1@nvme1"}},
        {"two subsystems of one NQN", a, with(b, [](Side& s) { s.subsystem = 2; }), nqn,
         {"/dev/nvme0n1@nvme0", "/dev/nvme1n1@nvme1"}},
        {"a controller in no subsystem", a, with(b, [](Side& s) { s.subsystem = 0; }), nqn,
         {"/dev/nvme0n1@nvme0", "/dev/nvme1n1@nvme1"}},
        {"an NQN of FFh bytes", a, b, std::string(32, '\xFF'), {"/dev/nvme0n1@nvme0", "/dev/nvme1n1@nvme1"}},
        {"no NQN, one NGUID", with(a, [&](Side& s) { s.guidAttribute = oneGuid; }),
         with(b, [&](Side& s) { s.guidAttribute = oneGuid; }), "", {"/dev/nvme0n1@nvme0"}},
        {"no NQN, NGUID all FFh", with(a, [&](Side& s) { s.guidAttribute = ffGuid; }),
         with(b, [&](Side& s) { s.guidAttribute = ffGuid; }), "", {"/dev/nvme0n1@nvme0", "/dev/nvme1n1@nvme1"}},
        {"no NQN, no NGUID or EUI64", a, b, "", {"/dev/nvme0n1@nvme0", "/dev/nvme1n1@nvme1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Rig machine;
        std::vector<std::pair<std::string, sim::SimNvmeController*>> controllers;
        // Collects controller names by subsystem number first, since a subsystem entry is written
        // with all its controllers at once.
        std::map<unsigned, std::vector<std::string>> subsystems;
        for (const Side& side : {c.first, c.second}) {
            SimNvmeNamespace space = ns(side.nsid);
            space.namespaceGuid = guid;  // what Identify Namespace would say, were it asked
            sim::SimNvmeController& controller = machine.addNvmeDrive(side.number, {space});
            const std::string name = "nvme" + std::to_string(side.number);
            const std::string node = name + "n" + std::to_string(side.nsid);
            controller.identity().serialNumber = side.serial;
            controller.identity().modelNumber = side.model;
            controller.identity().subsystemNqn = c.nqn;
            // Has to follow the changes to the identity above; called earlier, it would be handed
            // a controller that still has its default serial and model.
            sim::writeControllerAttributes(machine.tree(), name, controller);
            if (!side.nsidAttribute.empty()) {
                machine.tree().file("/sys/class/block/" + node + "/nsid", side.nsidAttribute + "\n");
            }
            if (!side.guidAttribute.empty()) {
                machine.tree().file("/sys/class/block/" + node + "/nguid", side.guidAttribute + "\n");
            }
            // A side with subsystem 0 enters no list, so no subsystem entry will name its
            // controller.
            if (side.subsystem != 0) {
                subsystems[side.subsystem].push_back(name);
            }
            controllers.emplace_back(name, &controller);
        }
        for (const auto& subsystem : subsystems) {
            // Each subsystem gets the same NQN. With subsystems 1 and 2 this gives two entries of
            // one NQN, which must not be enough to join their nodes.
            sim::writeKernelSubsystem(machine.tree(), subsystem.first, c.nqn, subsystem.second);
        }
        Devices devices;
        DeviceFinder local;
        local.scan(devices);

        // Only the test of the controller's path went to it; the namespace
        // id came from sysfs where sysfs has it.
        const Side* sides[] = {&c.first, &c.second};
        for (size_t i = 0; i < controllers.size(); ++i) {
            const Side& side = *sides[i];
            // These two checks have to come before whereCommandsGo, which sends an Identify
            // through each device and would raise the count.
            EXPECT_EQ(adminCallsOnControllerNode(*controllers[i].second), 1u) << controllers[i].first;
            // A request for the id is expected just where it can help: the controller is in a
            // subsystem, so joining is possible, and sysfs has no nsid file. A controller in no
            // subsystem is not asked, as its node stays alone whatever the id is.
            EXPECT_EQ(askedNamespaceId(*controllers[i].second), side.subsystem != 0 && side.nsidAttribute.empty())
                << controllers[i].first;
        }
        EXPECT_EQ(whereCommandsGo(devices, controllers), c.devices);
    }
}

// Through the user-space driver the sockets tell nothing about subsystems:
// the finder reads each node's namespace id and its controller's Identify
// data (and Identify Namespace when the NQN is empty). A read whose reply is
// lost or garbled is asked once more; a node whose read fails twice stays on
// its own. Serial numbers count with every byte as reported, NULs and line
// feeds included, and must not be blank; model numbers must agree; an NQN
// shared by every unit does not make two drives one.
TEST_F(NvmeFinderTest, DriverSocketsOfOneNamespaceGiveOneDeviceOnlyWhenEveryReadAgrees) {
    // The former sink is kept and set again after the last case, so that later tests do not
    // inherit the silent one.
    auto previous = connections::path_qrel::setSystemLogSink(&ignoreLine);
    using Kind = sim::FakeDriverServer::FaultKind;
    using Fault = sim::FakeDriverServer::Fault;
    const std::string nqn = "nqn.2026-01.test.vaxel:subsystem.finder";
    const std::string socket0 = "/var/tmp/qrel/dev/nvme0";
    const std::string socket1 = "/var/tmp/qrel/dev/nvme1";
    constexpr uint32_t admin = 0xC0484E41;
    constexpr uint32_t namespaceId = 0x4E40;
    // The defaults describe one and the same drive, so an empty {} in the table means a side with
    // nothing unusual. Its NGUID and EUI64 are all zero and therefore identify nothing.
    struct Side {
        std::string serial = "SIMSERIAL0001";
        std::string model = "SIM NVME CONTROLLER";
        std::array<uint8_t, 16> guid{};
        std::array<uint8_t, 8> eui{};
    };
    // A fault together with the request code it waits for.
    struct Scripted {
        uint32_t request;
        Fault fault;
    };
    struct Case {
        const char* name;
        std::string nqn;
        Side first, second;
        std::vector<Scripted> faults;
        Strings devices;  // node@controller that its commands reach
    };
    // The two possible outcomes: both nodes joined under the first controller, or each node listed
    // for itself.
    const Strings one{"/var/tmp/qrel/dev/nvme0n1@nvme0"};
    const Strings two{"/var/tmp/qrel/dev/nvme0n1@nvme0", "/var/tmp/qrel/dev/nvme1n1@nvme1"};
    const auto serial = [](const std::string& text) {
        Side side;
        side.serial = text;
        return side;
    };
    Side guidSide;
    guidSide.guid = {0x5A, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    Side euiSide;
    euiSide.eui = {0x5A, 1, 2, 3, 4, 5, 6, 7};
    Side ffSide;
    ffSide.guid.fill(0xFF);
    ffSide.eui.fill(0xFF);
    Side otherModel;
    otherModel.model = "SIM NVME CONTROLLER B";
    Side blankModel;
    blankModel.model = "";
    // The first Identify on a controller's socket tests its path; the
    // second is the finder's read of its identity.
    const auto identifyFault = [](const std::string& socket, Kind kind, int64_t value) {
        return Scripted{admin, Fault{kind, value, 0x06, 1, socket}};
    };
    // The fault cases come in two kinds: a read spoiled once is repeated and the nodes are still
    // joined, a read spoiled twice leaves them apart. The serials with a NUL inside are built with
    // an explicit length: "SIMSERIAL" has 9 characters, and the NUL and the last letter make 11.
    // Without the length the string would end at the NUL, and the two different serials would
    // become equal.
    const Case cases[] = {
        {"every read answered", nqn, {}, {}, {}, one},
        {"Identify lost on the first controller", nqn, {}, {},
         {identifyFault(socket0, Kind::closeAfterHeader, 0)}, one},
        {"Identify lost on the second controller", nqn, {}, {},
         {identifyFault(socket1, Kind::closeMidRequest, 0)}, one},
        {"Identify garbled on the first controller", nqn, {}, {}, {identifyFault(socket0, Kind::wrongEcho, 0x4E4F)},
         one},
        {"Identify cut short on the second controller", nqn, {}, {}, {identifyFault(socket1, Kind::lengthOff, -4)},
         one},
        {"Identify failed on the second controller", nqn, {}, {},
         {identifyFault(socket1, Kind::negativeResult, -EIO)}, one},
        {"namespace id lost on the first node", nqn, {}, {},
         {Scripted{namespaceId, Fault{Kind::closeMidRequest, 0, -1, 0, socket0 + "n1"}}}, one},
        {"namespace id garbled on the second node", nqn, {}, {},
         {Scripted{namespaceId, Fault{Kind::wrongEcho, 0x4E41, -1, 0, socket1 + "n1"}}}, one},
        {"Identify lost twice on the second controller", nqn, {}, {},
         {identifyFault(socket1, Kind::closeAfterHeader, 0), identifyFault(socket1, Kind::wrongEcho, 0x4E4F)}, two},
        {"namespace id lost twice on the first node", nqn, {}, {},
         {Scripted{namespaceId, Fault{Kind::closeMidRequest, 0, -1, 0, socket0 + "n1"}},
          Scripted{namespaceId, Fault{Kind::closeMidRequest, 0, -1, 0, socket0 + "n1"}}},
         two},
        {"no NQN, Identify Namespace lost once", "", guidSide, guidSide,
         {Scripted{admin, Fault{Kind::closeAfterHeader, 0, 0x06, 2, socket1}}}, one},
        {"no NQN, one EUI64", "", euiSide, euiSide, {}, one},
        {"no NQN, NGUID and EUI64 all zero", "", {}, {}, {}, two},
        {"no NQN, NGUID and EUI64 all FFh", "", ffSide, ffSide, {}, two},
        {"an NQN of FFh bytes", std::string(256, '\xFF'), {}, {}, {}, two},
        {"vendor-wide NQN, other serials", nqn, {}, serial("SIMSERIAL0002"), {}, two},
        {"vendor-wide NQN, other models", nqn, {}, otherModel, {}, two},
        {"blank serials", nqn, serial(""), serial(""), {}, two},
        {"blank models", nqn, blankModel, blankModel, {}, two},
        {"serials of NULs", nqn, serial(std::string(20, '\0')), serial(std::string(20, '\0')), {}, two},
        {"serials that differ after a NUL", nqn, serial(std::string("SIMSERIAL\0A", 11)),
         serial(std::string("SIMSERIAL\0B", 11)), {}, two},
        {"equal serials with a NUL", nqn, serial(std::string("SIMSERIAL\0A", 11)),
         serial(std::string("SIMSERIAL\0A", 11)), {}, one},
        {"serials that differ by a line feed at the end", nqn, serial("SIMSERIAL0001\n"), serial("SIMSERIAL0001"),
         {}, two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Rig machine;
        sim::FakeDriverServer& server = machine.addDriverServer();
        std::vector<std::pair<std::string, sim::SimNvmeController*>> controllers;
        uint16_t controllerId = 1;
        for (const Side& side : {c.first, c.second}) {
            SimNvmeNamespace space = ns(1);
            space.namespaceGuid = side.guid;
            space.extendedUniqueId = side.eui;
            sim::SimNvmeController& controller = machine.addNvmeController({space});
            controller.identity().serialNumber = side.serial;
            controller.identity().modelNumber = side.model;
            controller.identity().subsystemNqn = c.nqn;
            // The controllers get ids 1 and 2, since they pose as two controllers of one
            // subsystem, where ids are distinct.
            controller.identity().controllerId = controllerId++;
            // The size is read before this controller is added, which gives nvme0 and then nvme1,
            // the names that socket0 and socket1 count on.
            const std::string name = "nvme" + std::to_string(controllers.size());
            server.addController(name, controller);
            controllers.emplace_back(name, &controller);
        }
        for (const Scripted& each : c.faults) {
            // Scripted before the scan, because the reads that the faults must hit are made during
            // it.
            server.scriptFault(each.request, each.fault);
        }
        Devices devices;
        DeviceFinder local;
        local.scan(devices);

        // Passing the server makes the count rest on socket messages, which carry the name of the
        // socket and so tell the controllers apart.
        EXPECT_EQ(whereCommandsGo(devices, controllers, &server), c.devices);
    }
    connections::path_qrel::setSystemLogSink(previous);
}

// The device of a group's lowest node holds the group's other nodes. When
// that node does not answer the identification of the listing, the next node
// of the group is identified and listed in its place, so the drive is not
// lost while another controller answers; when no node answers, the device
// stays, unidentified.
TEST_F(NvmeFinderTest, KeptNodeThatDoesNotAnswerItsIdentificationGivesWayToTheNextNode) {
    auto previous = connections::path_qrel::setSystemLogSink(&ignoreLine);
    const std::string nqn = "nqn.2026-01.test.vaxel:subsystem.finder";
    // The scan itself is undisturbed in each case; the errors strike later, when the device
    // manager identifies what was found.
    struct Case {
        const char* name;
        bool sockets;
        std::vector<int> firstErrors, secondErrors;  // of the listing's Identify commands
        std::string listed;  // node@controller that its commands reach
        bool identified;
    };
    // Where a single error is listed, the second controller is untouched and takes over, whether
    // the command timed out or was refused. Where both controllers fail throughout, the first node
    // stays listed without a model number.
    const Case cases[] = {
        {"kernel nodes, all answer", false, {}, {}, "/dev/nvme0n1@nvme0", true},
        {"kernel nodes, the first Identify lost", false, {ETIMEDOUT}, {}, "/dev/nvme1n1@nvme1", true},
        {"kernel nodes, no node answers", false, {EIO, EIO, EIO}, {EIO, EIO, EIO}, "/dev/nvme0n1@nvme0", false},
        {"driver sockets, the first Identify lost", true, {ETIMEDOUT}, {}, "/var/tmp/qrel/dev/nvme1n1@nvme1", true},
        {"driver sockets, the first Identify refused", true, {EIO}, {}, "/var/tmp/qrel/dev/nvme1n1@nvme1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Rig machine;
        std::vector<std::pair<std::string, sim::SimNvmeController*>> controllers;
        for (unsigned number : {0u, 1u}) {
            const std::string name = "nvme" + std::to_string(number);
            sim::SimNvmeController& controller =
                c.sockets ? machine.addNvmeController({ns(1)}) : machine.addNvmeDrive(number, {ns(1)});
            controller.identity().controllerId = static_cast<uint16_t>(number + 1);
            // For kernel nodes the identity is left without an NQN; there the name goes to the
            // subsystem entry written below.
            controller.identity().subsystemNqn = c.sockets ? nqn : std::string();
            if (c.sockets) {
                // Repeated calls of addDriverServer() have to give the same server: both
                // controllers must join one, and its messages are read at the end through another
                // such call.
                machine.addDriverServer().addController(name, controller);
            } else {
                sim::writeControllerAttributes(machine.tree(), name, controller);
            }
            controllers.emplace_back(name, &controller);
        }
        if (!c.sockets) {
            sim::writeKernelSubsystem(machine.tree(), 0, nqn, {"nvme0", "nvme1"});
        }
        Devices found;
        DeviceFinder().scan(found);
        // A single device confirms that the nodes were joined, without which there would be no
        // second node to fall back on.
        ASSERT_EQ(found.size(), 1u);
        // Queued after the scan on purpose. Before it, the finder's own Identify commands would
        // use up the errors and the listing would meet none.
        controllers[0].second->queueErrors(true, 0x06, c.firstErrors);
        controllers[1].second->queueErrors(true, 0x06, c.secondErrors);

        core::DeviceManager manager;
        manager.setIdentifyDevices(true);
        // The manager gets a finder that hands out a copy of the device found above, so its scan
        // identifies that device without searching for nodes again.
        manager.addDeviceFinder(test::FakeDeviceFinder("NVME", {*found[0]}));
        found.clear();
        manager.scan();

        ASSERT_EQ(manager.getDevices().size(), 1u);
        Devices listed;
        // Copied into a list of its own because whereCommandsGo works on a Devices list.
        listed.push_back(std::make_unique<core::Device>(*manager.getDevices()[0]));
        EXPECT_EQ(whereCommandsGo(listed, controllers, c.sockets ? &machine.addDriverServer() : nullptr),
                  Strings{c.listed});
        // The model number comes from the identification, so an empty text shows that no node
        // answered it.
        EXPECT_EQ(text(*listed[0], core::attributes::ModelNumber()), c.identified ? "SIM NVME CONTROLLER" : "");
        // The device that takes over is listed in the same place, with index 0, and not behind the
        // one it replaces.
        EXPECT_EQ(number(*listed[0], core::attributes::Index()), 0u);
    }
    connections::path_qrel::setSystemLogSink(previous);
}

// A namespace that two controllers reach is one drive: one device, whose
// NVMe commands go through the first controller's own node, never through
// the shared node that may pass each command to another controller.
TEST_F(NvmeFinderTest, NamespaceReachedThroughTwoControllersBecomesOneDevice) {
    for (bool privateNamespace : {false, true}) {
        SCOPED_TRACE(privateNamespace ? "second controller with a namespace of its own" : "shared namespace only");
        sim::Rig machine;
        // A capture for each pass, so that the counts of 1 below refer to one scan.
        test::StringLogCapture capture;
        auto controllers = machine.addSharedNamespace(0, 1);
        if (privateNamespace) {
            // Namespace 1 stays the shared one, and namespace 2 belongs to the second controller
            // alone. The new node needs both steps below: the tree entries let the finder see it,
            // and attach gives it something that answers.
            controllers.second->setNamespaces({ns(1), ns(2)});
            machine.tree().dir("/sys/class/nvme/nvme1/nvme1n2").node("/dev/nvme1n2");
            machine.platform().attach("/dev/nvme1n2", controllers.second->node(2));
        }
        Devices devices;
        DeviceFinder local;
        local.scan(devices);
        ASSERT_EQ(devices.size(), privateNamespace ? 2u : 1u);
        EXPECT_EQ(text(*devices[0], core::attributes::DevicePath()), "/dev/nvme0n1");
        EXPECT_EQ(text(*devices[0], core::attributes::AdminPath()), "/dev/nvme0");
        // "NVME" is bound to the controller's path here, unlike the usual "nvme_namespace",
        // because the shared node could hand a command to either controller.
        EXPECT_EQ(bindings(*devices[0]), (std::map<std::string, std::string>{
                                             {"NVME", "nvme"}, {"nvme::linux::driver", "nvme"}, {"Block", "block::linux"}}));
        // The namespace path stays for the namespace id of the shared node.
        EXPECT_TRUE(devices[0]->getCommandPath("nvme_namespace"));
        EXPECT_EQ(capture.count("Already had device path in use: /dev/nvme0n1. Not adding again for /dev/nvme1"), 1);
        if (privateNamespace) {
            EXPECT_EQ(text(*devices[1], core::attributes::DevicePath()), "/dev/nvme1n2");
            EXPECT_EQ(text(*devices[1], core::attributes::AdminPath()), "/dev/nvme1");
            // A namespace with one controller keeps the usual binding to its own node, even though
            // the same controller also reaches a shared one.
            EXPECT_EQ(bindings(*devices[1]).at("NVME"), "nvme_namespace");
        } else {
            // Expected just in the pass where the second controller has nothing else to offer and
            // so gives no device at all.
            EXPECT_EQ(capture.count("Every namespace of /dev/nvme1 is reached through another controller"), 1);
        }
    }
}

TEST_F(NvmeFinderTest, FailuresLeaveOutWhatDoesNotAnswer) {
    {
        SCOPED_TRACE("namespace test fails");
        sim::Rig local;
        // Drops earlier lines, since the blocks of this test share the fixture's log.
        log.clear();
        sim::SimNvmeController& controller = local.addNvmeDrive(0, {ns(1)});
        controller.node(1)->failNextIoctl(EIO);
        controller.node(1)->failNextIoctl(EIO);
        Devices devices;
        DeviceFinder().scan(devices);
        ASSERT_EQ(devices.size(), 1u);
        // The device survives the failed namespace test but loses its "NVME" binding; the driver
        // and block bindings do not depend on that test.
        EXPECT_EQ(bindings(*devices[0]),
                  (std::map<std::string, std::string>{{"nvme::linux::driver", "nvme"}, {"Block", "block::linux"}}));
        EXPECT_EQ(log.count("Unable to communicate (nvme) with namespace node: /dev/nvme0n1"), 1);
    }
    {
        SCOPED_TRACE("controller does not open");
        sim::Rig local;
        log.clear();
        local.addNvmeDrive(0, {ns(1)});
        std::filesystem::remove(local.tree().real("/dev/nvme0"));
        local.tree().dir("/dev/nvme0");  // listed, but no node to open read-write
        Devices devices;
        DeviceFinder().scan(devices);
        EXPECT_TRUE(devices.empty());
        EXPECT_EQ(log.count("Unable to connect to /dev/nvme0"), 1);
    }
    {
        SCOPED_TRACE("controller answers no Identify");
        sim::Rig local;
        sim::SimNvmeController& controller = local.addNvmeDrive(0, {ns(1)});
        // Both request codes for Identify are refused, so there is no other way left to reach the
        // controller. Unlike a failing namespace node, this costs the whole device.
        controller.failRequest(0xC0504E47, ENOTTY);
        controller.failRequest(0xC0484E41, ENOTTY);
        Devices devices;
        DeviceFinder().scan(devices);
        EXPECT_TRUE(devices.empty());
    }
}

TEST_F(NvmeFinderTest, NamespaceNodeThatDoesNotOpenGivesNoDevice) {
    rig.addNvmeDrive(0, {ns(1), ns(2)});
    // Listed in sysfs and readable, but the read-write open fails.
    remove("/dev/nvme0n2");
    rig.tree().dir("/dev/nvme0n2");
    Devices devices = scan();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(text(*devices[0], core::attributes::DevicePath()), "/dev/nvme0n1");
    EXPECT_EQ(log.count("Unable to connect to /dev/nvme0n2"), 1);

    // With no namespace node that opens, the controller gives no device.
    remove("/dev/nvme0n1");
    rig.tree().dir("/dev/nvme0n1");
    EXPECT_TRUE(scan().empty());
}

TEST_F(NvmeFinderTest, OpenChannelNodeWithoutControllerNumberIsControllerOnly) {
    // Declared before the devices, so that it is destroyed after them.
    sim::SimNvmeController controller;
    rig.tree().node("/dev/nvmeoc0");
    rig.platform().attach("/dev/nvmeoc0", controller.node(0));
    Devices devices = scan();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(log.count("Unable to get admin number from: /dev/nvmeoc0"), 1);
    // Without a namespace there is no block device: the "Block" binding and the sector size are
    // missing, and "NVME" falls back to the controller's own path.
    EXPECT_EQ(bindings(*devices[0]),
              (std::map<std::string, std::string>{{"NVME", "nvme"}, {"nvme::linux::driver", "nvme"}}));
    EXPECT_FALSE(devices[0]->hasProperty(core::attributes::SectorSize()));
    EXPECT_EQ(text(*devices[0], core::attributes::AdminPath()), "/dev/nvmeoc0");
}

TEST_F(NvmeFinderTest, UserSpaceDriverSockets) {
    auto previous = connections::path_qrel::setSystemLogSink(&ignoreLine);
    sim::SimNvmeController& controller = rig.addNvmeController({ns(1)});
    sim::FakeDriverServer& server = rig.addDriverServer();
    server.addController("nvme0", controller);
    // A name that would end one shell command and start another. It must give no device, and the
    // loop below checks that no message went to a socket with such a name.
    rig.tree().file("/var/tmp/qrel/dev/nvme0;touch x");
    Devices devices = scan();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(text(*devices[0], core::attributes::DevicePath()), "/var/tmp/qrel/dev/nvme0n1");
    EXPECT_EQ(text(*devices[0], core::attributes::AdminPath()), "/var/tmp/qrel/dev/nvme0");
    // There is no "Block" binding here, as the device is reached through sockets and not through a
    // kernel block node. The PCI bus is absent for the socket path too.
    EXPECT_EQ(bindings(*devices[0]),
              (std::map<std::string, std::string>{{"nvme::linux::driver", "nvme"}, {"NVME", "nvme_namespace"}}));
    EXPECT_FALSE(devices[0]->hasProperty(core::attributes::PCIBus()));
    EXPECT_EQ(log.count("Connecting to (qrel)/var/tmp/qrel/dev/nvme0n1"), 1);
    for (const auto& message : server.messages()) {
        EXPECT_EQ(message.socket.find(';'), std::string::npos);
    }

    // A directory others can write to is not used at all.
    devices.clear();
    log.clear();
    ::chmod(rig.tree().real("/var/tmp/qrel/dev").c_str(), 0775);
    std::ostringstream told;
    // Redirects std::clog into a string for the length of the scan. The old buffer has to be put
    // back before told is destroyed, or later output would go to a buffer that no longer exists.
    std::streambuf* standardError = std::clog.rdbuf(told.rdbuf());
    EXPECT_TRUE(scan().empty());
    std::clog.rdbuf(standardError);
    EXPECT_EQ(log.count("Ignoring /var/tmp/qrel/dev: unsafe owner or permissions"), 1);
    // The user learns why the drives behind it are missing.
    EXPECT_EQ(told.str(), std::string(program_invocation_short_name) +
                              ": ignoring driver socket folder /var/tmp/qrel/dev: writable by group or others\n");
    connections::path_qrel::setSystemLogSink(previous);
}

TEST_F(NvmeFinderTest, DriverSocketServedByAnotherUserIsNamedOnStandardError) {
    auto previous = connections::path_qrel::setSystemLogSink(&ignoreLine);
    sim::SimNvmeController& controller = rig.addNvmeController({ns(1)});
    sim::FakeDriverServer& server = rig.addDriverServer();
    server.addController("nvme6", controller);
    // Has to be set before the scan, which is when the finder connects and looks at who serves the
    // socket.
    rig.platform().presentPeersAsAnotherUser(true);
    std::ostringstream told;
    std::streambuf* standardError = std::clog.rdbuf(told.rdbuf());

    EXPECT_TRUE(scan().empty());

    std::clog.rdbuf(standardError);
    EXPECT_EQ(told.str(), std::string(program_invocation_short_name) +
                              ": ignoring driver socket /var/tmp/qrel/dev/nvme6: peer runs as another user\n");
    // No message at all may have been sent: the peer's user is checked before the first exchange,
    // not after it.
    EXPECT_TRUE(server.messages().empty());
    connections::path_qrel::setSystemLogSink(previous);
}

TEST_F(NvmeFinderTest, DriverSocketDeviceIdentifiesThroughTheDriver) {
    auto previous = connections::path_qrel::setSystemLogSink(&ignoreLine);
    sim::SimNvmeController& controller = rig.addNvmeController({ns(3)});
    // Differs from the default model, so the text checked below can have come from this controller
    // alone.
    controller.identity().modelNumber = "QREL MODEL 7";
    rig.addDriverServer().addController("nvme2", controller);
    Devices devices = scan();
    ASSERT_EQ(devices.size(), 1u);
    // Called directly, without a device manager, to show that the paths chosen by the scan are
    // enough to identify the device.
    devices[0]->identify();
    EXPECT_EQ(text(*devices[0], core::attributes::ModelNumber()), "QREL MODEL 7");
    // Namespace 3 and controller nvme2 are chosen unequal, and neither is 0 or 1, so a mixed-up
    // number would show.
    EXPECT_EQ(number(*devices[0], core::attributes::NamespaceId()), 3u);
    connections::path_qrel::setSystemLogSink(previous);
}

TEST_F(NvmeFinderTest, PciAddressOfTheControllersOwnFunction) {
    struct Case {
        std::string target;  // below /sys
        std::string record;  // expected, empty: none
        uint16_t domain, bus, device, function;
    };
    // A path can hold several addresses, those of the bridges first. The expected one is the last
    // before "nvme", as in the third case, where 0000:03:00.0 follows three others. The parts are
    // hexadecimal: bus 3b is 59, and the logged record has it in capitals as 3B. A virtual path
    // holds no address and gives an empty result.
    const Case cases[] = {
        {"devices/pci0000:00/0000:00:1b.0/0000:02:00.0/nvme/nvme0", "0000:02:00.0", 0, 2, 0, 0},
        {"devices/pci0000:00/0000:00:1b.0/0000:3b:00.0/nvme/nvme0", "0000:3B:00.0", 0, 59, 0, 0},
        {"devices/pci0000:00/0000:00:01.1/0000:01:00.0/0000:02:01.0/0000:03:00.0/nvme/nvme0", "0000:03:00.0", 0, 3,
         0, 0},
        {"devices/pci0000:00/0000:00:1d.0/nvme/nvme0", "0000:00:1D.0", 0, 0, 0x1D, 0},
        {"devices/pci10000:00/10000:00:02.7/nvme/nvme0", "0000:00:02.7", 0, 0, 2, 7},
        {"devices/virtual/nvme-subsystem/nvme0", "", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        sim::Rig local;
        log.clear();
        // The link is relative to its own folder: from /sys/class/nvme, "../../" leads up to /sys,
        // where the target was just created.
        local.tree().dir("/sys/" + c.target).symlink("/sys/class/nvme/nvme0", "../../" + c.target);
        std::vector<DomainBusDeviceFunction> found = DeviceFinder().getDomainBusDeviceFunction("/dev/nvme0");
        if (c.record.empty()) {
            EXPECT_TRUE(found.empty());
            EXPECT_EQ(log.count("Could not obtain the domain/bus/device/function... regex_match() failed"), 1);
            // Leaves the case here, because the checks below read found[0], which does not exist
            // in an empty result.
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].domain, c.domain);
        EXPECT_EQ(found[0].bus, c.bus);
        EXPECT_EQ(found[0].device, c.device);
        EXPECT_EQ(found[0].function, c.function);
        EXPECT_EQ(log.count("Obtained the Domain:Bus:Device.Function : " + c.record), 1);
    }
    // A link that leads nowhere.
    rig.tree().symlink("/sys/class/nvme/nvme5", "../../devices/missing");
    EXPECT_TRUE(finder.getDomainBusDeviceFunction("/dev/nvme5").empty());
    EXPECT_EQ(log.count("Could not obtain the domain/bus/device/function... read_symlink(/sys/class/nvme/nvme5) failed: "),
              1);
}

TEST_F(NvmeFinderTest, LogicalScanListsPartitionsInOrder) {
    rig.addNvmeDrive(0, {ns(1)});
    // Partition 2 is created before partition 1, and two further folders have no partition file.
    // The result must hold p1 and p2 in this order and leave out px and p3.
    rig.tree()
        .file("/sys/class/block/nvme0n1/nvme0n1p2/partition", "2\n")
        .file("/sys/class/block/nvme0n1/nvme0n1p1/partition", "1\n")
        .dir("/sys/class/block/nvme0n1/nvme0n1px")
        .dir("/sys/class/block/nvme0n1/nvme0n1p3");  // no partition file
    finder.setScanLogicalDevices(true);
    Devices devices;
    // An entry that was there before the scan, which has to keep its place at the front while the
    // new device is appended.
    devices.push_back(std::make_unique<core::Device>());
    // The raw pointer stays comparable even if the vector grows, because moving a unique_ptr does
    // not move the device it owns.
    core::Device* earlier = devices[0].get();
    finder.scan(devices);
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].get(), earlier);
    ASSERT_EQ(devices[1]->getPartitions().size(), 2u);
    EXPECT_EQ(core::getPropertyString(devices[1]->getPartitions()[0], core::attributes::Path()), "/dev/nvme0n1p1");
    EXPECT_EQ(core::getPropertyString(devices[1]->getPartitions()[1], core::attributes::Path()), "/dev/nvme0n1p2");

    // Copies carry the settings.
    std::unique_ptr<core::DeviceFinder> copy = finder.clone();
    // The cast to a reference throws if the copy is of another type, which GoogleTest reports as a
    // failure of this check.
    EXPECT_TRUE(dynamic_cast<DeviceFinder&>(*copy).getScanLogicalDevices());
    EXPECT_EQ(copy->getName(), "NVME");
}

TEST_F(NvmeFinderTest, LogicalScanSkipsControllerOnlyDevicesAndEmptyScans) {
    finder.setScanLogicalDevices(true);
    // With no device found, the search for partitions must not even begin, which the missing log
    // line shows.
    EXPECT_TRUE(scan().empty());
    EXPECT_EQ(log.count("for partitions"), 0);

    // A controller without namespaces still gives a device, one with no block node to search for
    // partitions.
    rig.addNvmeDrive(0, {});
    // The namespace's partitions are not the controller-only device's.
    rig.tree().file("/sys/class/block/nvme0n1/nvme0n1p1/partition", "1\n");
    Devices devices = scan();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_TRUE(devices[0]->getPartitions().empty());
}

}  // namespace device_finder_nvme_test
