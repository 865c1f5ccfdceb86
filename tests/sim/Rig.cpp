/*
 * Assembles a simulated machine for tests by pairing file-system entries with simulated devices.
 * Each add method writes the /dev and /sys entries a scan would walk, attaches a device model to
 * the node's path where there is one, and keeps the model in a member list so that the returned
 * reference stays usable. The driver server is made on first request and is tied to the platform's
 * waiting through a condition that the destructor clears.
 */
#include "sim/Rig.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace morv {
namespace sim {

Rig::Rig() : fixture(), simulated(fixture), installed(simulated) {
    // The kernel's tables of a machine whose root file system lives on a
    // disk of another maker and that has no swap area.
    fixture.file("/proc/self/mountinfo", "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n");
    fixture.file("/proc/swaps", "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n");
}

Rig::~Rig() {
    // The condition set in addDriverServer holds a plain pointer to the server, so it is replaced
    // before the members are destroyed.
    simulated.awaitAnswersWhile(nullptr);
}

FixtureTree& Rig::tree() {
    return fixture;
}

SimulatedPlatform& Rig::platform() {
    return simulated;
}

// Writes one real device directory under /sys/devices and points the class links at it, so the
// generic node and the block disk lead to the same device. Number 3 without usb gives
// ata4/host3/target3:0:0/3:0:0:0.
void Rig::writeSgNode(unsigned number, const SgNode& layout) {
    const std::string node = "sg" + std::to_string(number);
    // Number 2 gives sdc, but 26 wraps round to sda again. Layouts that share a letter need an
    // explicit disk name, because creating the same class link twice throws.
    const std::string disk = layout.disk.empty() ? std::string("sd") + static_cast<char>('a' + number % 26) : layout.disk;
    const std::string n = std::to_string(number);
    const std::string device =
        layout.usb ? "/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host" + n + "/target" + n + ":0:0/" + n +
                         ":0:0:0"
                   : "/sys/devices/pci0000:00/0000:00:17.0/ata" + std::to_string(number + 1) + "/host" + n +
                         "/target" + n + ":0:0/" + n + ":0:0:0";
    // substr(4) drops "/sys", leaving "../devices/...". The links below add another "../", which
    // climbs from /sys/class/<class> to /sys.
    const std::string relative = ".." + device.substr(4);  // from /sys/class/<class>/
    fixture.node("/dev/" + node);
    fixture.file(device + "/type", layout.type);
    fixture.file(device + "/model", layout.model);
    fixture.file(device + "/rev", layout.revision);
    fixture.dir(device + "/scsi_generic/" + node);
    // Three levels up from the sg directory is the target directory, so the link leads back to the
    // device itself.
    fixture.symlink(device + "/scsi_generic/" + node + "/device", "../../../" + n + ":0:0:0");
    fixture.symlink("/sys/class/scsi_generic/" + node, "../" + relative + "/scsi_generic/" + node);
    fixture.dir(device + "/block/" + disk);
    fixture.symlink("/sys/class/block/" + disk, "../" + relative + "/block/" + disk);
    fixture.node("/dev/" + disk);
    for (size_t i = 0; i < layout.partitions.size(); ++i) {
        const std::string& partition = layout.partitions[i];
        // The partition number is the position in the list counted from 1, whatever the name says.
        fixture.file(device + "/block/" + disk + "/" + partition + "/partition", std::to_string(i + 1) + "\n");
        fixture.symlink("/sys/class/block/" + partition, "../" + relative + "/block/" + disk + "/" + partition);
        fixture.node("/dev/" + partition);
    }
}

SimScsiDisk& Rig::addScsiDisk(unsigned number, const SgNode& layout) {
    auto disk = std::make_shared<SimScsiDisk>();
    writeSgNode(number, layout);
    simulated.attach("/dev/sg" + std::to_string(number), disk);
    sgDevices.push_back(disk);
    return *disk;
}

SimSatDrive& Rig::addSataDrive(unsigned number, const SgNode& layout) {
    auto drive = std::make_shared<SimSatDrive>();
    writeSgNode(number, layout);
    simulated.attach("/dev/sg" + std::to_string(number), drive);
    sgDevices.push_back(drive);
    return *drive;
}

SimNvmeController& Rig::addNvmeDrive(unsigned number) {
    return addNvmeDrive(number, {SimNvmeNamespace{}});
}

// Creates the controller's node and its sysfs entry, and returns the device directory inside the
// tree so that callers can put namespace directories below it.
std::string Rig::writeNvmeController(unsigned number, SimNvmeController& controller) {
    const std::string name = "/dev/nvme" + std::to_string(number);
    fixture.node(name);
    // Namespace id 0 selects the controller's own node here; namespaces are attached with their
    // own ids.
    simulated.attach(name, controller.node(0));
    const std::string controllerName = "nvme" + std::to_string(number);
    char bus[8];
    // Gives each controller its own PCI bus: number 0 gets 02 and number 14 gets 10. The mask
    // keeps it to two hex digits, so numbers 256 apart share a bus.
    std::snprintf(bus, sizeof bus, "%02x", (number + 2) & 0xFF);
    const std::string devicePath = "devices/pci0000:00/0000:00:1b.0/0000:" + std::string(bus) + ":00.0/nvme/" +
                                   controllerName;
    fixture.dir("/sys/" + devicePath);
    fixture.symlink("/sys/class/nvme/" + controllerName, "../../" + devicePath);
    return "/sys/" + devicePath;
}

SimNvmeController& Rig::addNvmeDrive(unsigned number, const std::vector<SimNvmeNamespace>& namespaces) {
    auto controller = std::make_shared<SimNvmeController>();
    controller->setNamespaces(namespaces);
    const std::string directory = writeNvmeController(number, *controller);
    const std::string controllerName = "nvme" + std::to_string(number);
    for (const SimNvmeNamespace& each : namespaces) {
        const std::string namespaceName = controllerName + "n" + std::to_string(each.nsid);
        fixture.node("/dev/" + namespaceName);
        // The namespace nodes come from the same controller object as the controller node, so
        // commands sent through either reach one simulated drive.
        simulated.attach("/dev/" + namespaceName, controller->node(each.nsid));
        fixture.dir(directory + "/" + namespaceName);
        fixture.dir("/sys/class/block/" + namespaceName);
        // The kernel's generic character node of the namespace, which no
        // tool of ours opens.
        fixture.node("/dev/ng" + std::to_string(number) + "n" + std::to_string(each.nsid));
    }
    // The fabrics control node sits beside the controllers.
    fixture.node("/dev/nvme-fabrics");
    nvmeControllers.push_back(controller);
    return *controller;
}

namespace {

// The shared node of a namespace that two controllers reach: each call goes
// to the next controller in turn.
class SharedNamespaceNode : public SimDevice {
public:
    SharedNamespaceNode(SimNvmeController& first, SimNvmeController& second) : controllers{&first, &second} {}

    // Calls may overlap because the mutex guards only the choice of controller.
    bool acceptsConcurrentCalls() const override { return true; }

protected:
    size_t structureSize(unsigned long request) const override {
        // The block-size request's code names a size_t, but the kernel
        // writes an int.
        return request == 0x80081270UL ? sizeof(int) : SimDevice::structureSize(request);
    }

    int respond(unsigned long request, void* argument, Call& call) override {
        SimNvmeController* controller;
        {
            // The lock is released before handle() runs, so a slow command on one controller does
            // not hold up a call meant for the other.
            std::lock_guard<std::mutex> lock(mutex);
            controller = controllers[next];
            // Flips between 0 and 1: the first call goes to the first controller, the second to
            // the second, the third to the first again.
            next = 1 - next;
        }
        // The namespace id is fixed at 1, matching the n1 in the names addSharedNamespace writes.
        return controller->handle(1, request, argument, call);
    }

private:
    std::mutex mutex;
    SimNvmeController* controllers[2];
    unsigned next = 0;
};

}  // namespace

// Lays out a multipath namespace. With 0 and 1, the one block node is /dev/nvme0n1, while the
// per-path directories are nvme0c0n1 under nvme0 and nvme0c1n1 under nvme1. Both carry the first
// controller's number because it names the shared head. No namespaces are set on the controllers
// here; the caller can do so through the returned pointers.
std::pair<SimNvmeController*, SimNvmeController*> Rig::addSharedNamespace(unsigned first, unsigned second) {
    auto a = std::make_shared<SimNvmeController>();
    auto b = std::make_shared<SimNvmeController>();
    const std::string head = "nvme" + std::to_string(first);
    fixture.dir(writeNvmeController(first, *a) + "/" + head + "c" + std::to_string(first) + "n1");
    fixture.dir(writeNvmeController(second, *b) + "/" + head + "c" + std::to_string(second) + "n1");
    fixture.node("/dev/" + head + "n1");
    fixture.dir("/sys/class/block/" + head + "n1");
    // The shared node holds plain references to both controllers; the rig's list keeps them alive.
    simulated.attach("/dev/" + head + "n1", std::make_shared<SharedNamespaceNode>(*a, *b));
    nvmeControllers.push_back(a);
    nvmeControllers.push_back(b);
    return {a.get(), b.get()};
}

// Makes a controller without any node or sysfs entry, so a scan of the tree does not find it; it
// can be handed to the driver server's addController instead.
SimNvmeController& Rig::addNvmeController(const std::vector<SimNvmeNamespace>& namespaces) {
    auto controller = std::make_shared<SimNvmeController>();
    controller->setNamespaces(namespaces);
    nvmeControllers.push_back(controller);
    return *controller;
}

FakeDriverServer& Rig::addDriverServer() {
    // Later calls return the same server, with the sockets already added to it.
    if (!driverServer) {
        driverServer = std::make_unique<FakeDriverServer>(fixture);
        // A client of the server waits for its answers, not for the time
        // this machine takes to give them; a request the server keeps
        // unanswered is waited for as the client asks.
        FakeDriverServer* server = driverServer.get();
        simulated.awaitAnswersWhile([server] { return server->answersEverything(); });
    }
    return *driverServer;
}

// Replaces the whole table on each call, and an empty list leaves an empty file. Lines come
// without their newline. The mountinfo table written by the constructor is not changed.
void Rig::setMounts(const std::vector<std::string>& lines) {
    std::string table;
    for (const std::string& line : lines) {
        table += line + "\n";
    }
    fixture.file("/proc/self/mounts", table);
}

}  // namespace sim
}  // namespace morv
