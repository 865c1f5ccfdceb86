// A fixture with one simulated NVMe drive, the toolkit device bound to its
// controller node (/dev/nvme<number>) and a recorder for a feature's callbacks.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "morv/core/Device.h"
#include "sim/NvmeAdminCalls.h"
#include "sim/Rig.h"
#include "support/features/FeatureRecorder.h"

namespace morv {
namespace test {

class NvmeDriveFixture : public ::testing::Test {
protected:
    explicit NvmeDriveFixture(unsigned number);

    // Every admin command the controller node received, in order.
    std::vector<sim::NvmeAdminCall> calls() const;

    sim::Rig rig;
    sim::SimNvmeController& controller;
    std::shared_ptr<core::Device> device;
    FeatureRecorder recorder;
};

}  // namespace test
}  // namespace morv
