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

}  // namespace sim
}  // namespace morv
