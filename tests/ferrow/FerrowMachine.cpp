/*
 * Builds the simulated drives in the constructor, then lets a test choose how U answers a firmware
 * commit and read back what an update left behind. Those choices act on the controller the
 * constructor set up, so they must be made before the run they should affect. The expected image
 * bytes are fetched from the bundled module itself, apart from the drives, for comparison with
 * what U received.
 */
#include "ferrow/FerrowMachine.h"

#include <dlfcn.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ferrow_test {

namespace {

constexpr uint8_t firmwareCommitOpcode = 0x10;
// Status code type 1 (command specific), code 07h: invalid firmware image.
constexpr int invalidFirmwareImage = 0x107;

const std::string resetFile = "/sys/class/nvme/nvme0/reset_controller";

// Gives the controller and the returned record the same model, serial and firmware, so
// expectations match what the drive reports. The series and new firmware go into the record alone.
FerrowMachine::Drive describe(morv::sim::SimNvmeController& controller, const std::string& model,
                              const std::string& serial, const std::string& firmware, const std::string& series,
                              const std::string& newFirmware, int32_t index) {
    controller.identity().modelNumber = model;
    controller.identity().serialNumber = serial;
    controller.identity().firmwareRevision = firmware;
    return FerrowMachine::Drive{model, serial, firmware, series, newFirmware, index};
}

}  // namespace

FerrowMachine::FerrowMachine() {
    programs.add("lsb_release", "Distributor ID:\tLinux\n");
    programs.add("uname", "6.1.0\n");

    // The scan sorts by device path, so the indexes are the controllers'
    // numbers.
    controllerU = &simulated.addNvmeDrive(0);
    // The NVMe driver's reset file, through which the update resets U.
    simulated.tree().file(resetFile);
    driveU = describe(*controllerU, "VAXEL VFR0480ASD3A1", "VXU0000000000000000A", "QXVX0110",
                      "Vaxel SSD S560 Series", "QXVX0300", 0);
    // After a commit U runs the image it was given.
    controllerU->setRevisionAfterCommit(driveU.newFirmware);
    driveX = describe(simulated.addNvmeDrive(1), "OTHER MAKER NVME DISK", "OM0000000000001", "OM010203", "", "", 1);
    driveA = describe(simulated.addNvmeDrive(2), "VAXEL VFR0960ASD3A1", "VXA0000000000000000B", "QXVX0300",
                      "Vaxel SSD S560 Series", "", 2);
}

void FerrowMachine::refuseCommit() { answerCommitWith(invalidFirmwareImage); }

void FerrowMachine::answerCommitWith(int status) { controllerU->setReturnValue(true, firmwareCommitOpcode, status); }

// Replaces the revision the constructor set for after a commit.
void FerrowMachine::keepOldRevision() { controllerU->setRevisionAfterCommit(std::string()); }

// Reads the file whole, line breaks included; one that cannot be opened gives an empty string.
std::string FerrowMachine::resetRequest() {
    std::ifstream file(simulated.tree().real(resetFile));
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> FerrowMachine::receivedImage() const { return controllerU->firmwareImage(); }

std::vector<uint8_t> FerrowMachine::packageBytes() const { return bundledImage(driveU.newFirmware); }

// Asks the module twice: without a buffer for the size, then with one for the bytes. A module that
// does not load throws, while a missing export or a failed second call gives an empty result.
std::vector<uint8_t> bundledImage(const std::string& key) {
    using BinaryExport = int (*)(const char*, uint32_t, void*, uint32_t*);
    const std::string path = std::string(FERROW_BIN_DIR) + "/FirmPacks/libfirmpack.so";
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        throw std::runtime_error("cannot load " + path);
    }
    auto binary = reinterpret_cast<BinaryExport>(dlsym(module, "GetTargetFirmwareBinary"));
    std::vector<uint8_t> bytes;
    if (binary) {
        uint32_t size = 0;
        binary(key.c_str(), static_cast<uint32_t>(key.size()), nullptr, &size);
        bytes.resize(size);
        if (binary(key.c_str(), static_cast<uint32_t>(key.size()), bytes.data(), &size) != 0) {
            bytes.clear();
        }
        // The second call may lower the size but never grow the result: 4096 bytes allotted and
        // 4000 reported leave 4000, and 5000 reported leaves 4096.
        bytes.resize(std::min<size_t>(bytes.size(), size));
    }
    dlclose(module);
    return bytes;
}

}  // namespace ferrow_test
