// Texts the tool takes from the system and its caller: the firmware images
// handed in as one length-prefixed value, the mount table, and the SCSI
// generic nodes' sysfs attributes (type, model, revision) that the scan reads.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/device_finders/linux/device_finder_sg/DeviceFinder_SG.h"
#include "morv/features/firmware_update/FirmwareUpdate.h"
#include "morv/features/FeatureAttributes.h"
#include "sim/Rig.h"

namespace {

namespace core = morv::core;
namespace device_finders = morv::device_finders;
namespace features = morv::features;
namespace fuzz = morv::fuzz;
namespace sim = morv::sim;

void handedInImages(fuzz::FuzzInput& input) {
    const uint8_t commandSet = input.byte() % 3;
    const std::vector<uint8_t> value = input.rest();
    auto device = std::make_shared<core::Device>();
    features::product_identifiers::setBoolProperty(device->getProperties(), core::attributes::Vaxel(), true);
    device->setCommandSet(commandSet == 0 ? "ATA" : commandSet == 1 ? "SCSI" : "NVME", "none");
    core::PropertyMap inputs;
    core::setProperty(inputs, core::Property(features::attributes::firmware_update::FirmwareBinaryPayloads(),
                                             value.data(), static_cast<uint32_t>(value.size())));
    features::firmware_update::FirmwareUpdate feature(device, inputs);
    feature.canRun();
}

// A SATA drive with two partitions whose sysfs texts and mount table each run
// replaces.
struct Machine {
    sim::Rig rig;
    Machine() {
        sim::SgNode layout;
        layout.partitions = {"sda1", "sda2"};
        rig.addSataDrive(0, layout);
    }
    void write(const std::string& path, const std::string& content) {
        std::ofstream(rig.tree().real(path), std::ios::binary | std::ios::trunc) << content;
    }
};

void scannedTexts(fuzz::FuzzInput& input) {
    static Machine machine;
    const std::string device = "/sys/class/scsi_generic/sg0/device/";
    machine.write(device + "type", input.text());
    machine.write(device + "model", input.text());
    machine.write(device + "rev", input.text());
    machine.write("/proc/self/mounts", input.restText());
    device_finders::sg::DeviceFinder finder;
    finder.setScanLogicalDevices(true);
    std::vector<std::unique_ptr<core::Device>> devices;
    finder.scan(devices);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput input(data, size);
    if (input.byte() % 2 == 0) {
        handedInImages(input);
    } else {
        scannedTexts(input);
    }
    return 0;
}
