#include "sim/Rig.h"

#include <cstdio>
#include <string>

namespace morv {
namespace sim {

Rig::Rig() : fixture(), simulated(fixture), installed(simulated) {}

Rig::~Rig() = default;

FixtureTree& Rig::tree() {
    return fixture;
}

SimulatedPlatform& Rig::platform() {
    return simulated;
}

void Rig::writeSgNode(unsigned number, const SgNode& layout) {
    const std::string node = "sg" + std::to_string(number);
    const std::string disk = layout.disk.empty() ? std::string("sd") + static_cast<char>('a' + number % 26) : layout.disk;
    const std::string n = std::to_string(number);
    const std::string device =
        layout.usb ? "/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host" + n + "/target" + n + ":0:0/" + n +
                         ":0:0:0"
                   : "/sys/devices/pci0000:00/0000:00:17.0/ata" + std::to_string(number + 1) + "/host" + n +
                         "/target" + n + ":0:0/" + n + ":0:0:0";
    const std::string relative = ".." + device.substr(4);  // from /sys/class/<class>/
    fixture.node("/dev/" + node);
    fixture.file(device + "/type", layout.type);
    fixture.file(device + "/model", layout.model);
    fixture.file(device + "/rev", layout.revision);
    fixture.dir(device + "/scsi_generic/" + node);
    fixture.symlink(device + "/scsi_generic/" + node + "/device", "../../../" + n + ":0:0:0");
    fixture.symlink("/sys/class/scsi_generic/" + node, "../" + relative + "/scsi_generic/" + node);
    fixture.dir(device + "/block/" + disk);
    fixture.symlink("/sys/class/block/" + disk, "../" + relative + "/block/" + disk);
    fixture.node("/dev/" + disk);
    for (size_t i = 0; i < layout.partitions.size(); ++i) {
        const std::string& partition = layout.partitions[i];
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

SimNvmeController& Rig::addNvmeDrive(unsigned number, const std::vector<SimNvmeNamespace>& namespaces) {
    auto controller = std::make_shared<SimNvmeController>();
    controller->setNamespaces(namespaces);
    const std::string name = "/dev/nvme" + std::to_string(number);
    fixture.node(name);
    simulated.attach(name, controller->node(0));
    const std::string controllerName = "nvme" + std::to_string(number);
    char bus[8];
    std::snprintf(bus, sizeof bus, "%02x", (number + 2) & 0xFF);
    const std::string devicePath = "devices/pci0000:00/0000:00:1b.0/0000:" + std::string(bus) + ":00.0/nvme/" +
                                   controllerName;
    fixture.dir("/sys/" + devicePath);
    fixture.symlink("/sys/class/nvme/" + controllerName, "../../" + devicePath);
    for (const SimNvmeNamespace& each : namespaces) {
        const std::string namespaceName = controllerName + "n" + std::to_string(each.nsid);
        fixture.node("/dev/" + namespaceName);
        simulated.attach("/dev/" + namespaceName, controller->node(each.nsid));
        fixture.dir("/sys/" + devicePath + "/" + namespaceName);
        fixture.dir("/sys/class/block/" + namespaceName);
    }
    nvmeControllers.push_back(controller);
    return *controller;
}

SimNvmeController& Rig::addNvmeController(const std::vector<SimNvmeNamespace>& namespaces) {
    auto controller = std::make_shared<SimNvmeController>();
    controller->setNamespaces(namespaces);
    nvmeControllers.push_back(controller);
    return *controller;
}

FakeDriverServer& Rig::addDriverServer() {
    if (!driverServer) {
        driverServer = std::make_unique<FakeDriverServer>(fixture);
    }
    return *driverServer;
}

void Rig::setMounts(const std::vector<std::string>& lines) {
    std::string table;
    for (const std::string& line : lines) {
        table += line + "\n";
    }
    fixture.file("/proc/self/mounts", table);
}

}  // namespace sim
}  // namespace morv
