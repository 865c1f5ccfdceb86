#include "sim/Rig.h"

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

}  // namespace sim
}  // namespace morv
