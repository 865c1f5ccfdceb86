#include "sim/Rig.h"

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

SimScsiDisk& Rig::addScsiDisk(unsigned number) {
    auto disk = std::make_shared<SimScsiDisk>();
    const std::string node = "/dev/sg" + std::to_string(number);
    fixture.node(node);
    simulated.attach(node, disk);
    sgDevices.push_back(disk);
    return *disk;
}

SimSatDrive& Rig::addSataDrive(unsigned number) {
    auto drive = std::make_shared<SimSatDrive>();
    const std::string node = "/dev/sg" + std::to_string(number);
    fixture.node(node);
    simulated.attach(node, drive);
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
    for (const SimNvmeNamespace& each : namespaces) {
        const std::string namespaceNode = name + "n" + std::to_string(each.nsid);
        fixture.node(namespaceNode);
        simulated.attach(namespaceNode, controller->node(each.nsid));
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

}  // namespace sim
}  // namespace morv
