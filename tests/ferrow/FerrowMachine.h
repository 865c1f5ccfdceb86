// The machine of the end-to-end tests: three simulated NVMe drives in scan
// order U (a Vaxel drive whose firmware the bundled module updates), X (a
// drive of another maker) and A (a Vaxel drive with current firmware), and
// fake programs that pin what the tool learns about the operating system.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace ferrow_test {

// Zezen: a generic model on an accepted revision, which the bundled module
// offers the line's target revision.
namespace zezen {
inline const std::string model = "VAXEL VZZ0800NUD2A1";
inline const std::string series = "Vaxel SSD DC P5620 Series";
inline const std::string firmware = "QXZZ0110";
inline const std::string target = "QXZZ0200";
inline const std::string serial = "VXZ0000000000000000F";
}  // namespace zezen

// What an NVMe firmware update looks like on the wire: opcodes, the admin
// pass-through ioctl both the kernel and the driver take, the namespace-id
// request of a namespace node or socket, the driver's controller reset
// request, and the chunk the update sends per command.
namespace nvme_wire {
constexpr uint8_t firmwareCommit = 0x10;
constexpr uint8_t firmwareDownload = 0x11;
constexpr uint8_t identify = 0x06;
constexpr uint32_t adminRequest = 0xC0484E41;
constexpr uint32_t namespaceIdRequest = 0x4E40;
constexpr uint32_t driverResetRequest = 0x4E44;
constexpr uint32_t dword = 4;
constexpr uint32_t chunkDwords = 1024;
}  // namespace nvme_wire

class FerrowMachine {
public:
    struct Drive {
        std::string model;
        std::string serial;
        std::string firmware;
        std::string series;
        std::string newFirmware;
        int32_t index;
    };

    FerrowMachine();

    const Drive& u() const { return driveU; }
    const Drive& x() const { return driveX; }
    const Drive& a() const { return driveA; }

    // U answers every Firmware Commit with "invalid firmware image".
    void refuseCommit();
    // U answers every Firmware Commit with this NVMe status (status code type
    // in bits 10:8, status code in bits 7:0).
    void answerCommitWith(int status);
    // U takes every commit but keeps running its old revision.
    void keepOldRevision();
    // What was written to U's controller reset file in sysfs.
    std::string resetRequest();
    // The image bytes U has received through Firmware Image Download.
    std::vector<uint8_t> receivedImage() const;
    // The bytes of the images of U's package, from the bundled module.
    std::vector<uint8_t> packageBytes() const;

    morv::sim::Rig& rig() { return simulated; }
    // How many times the fake programs (lsb_release, uname) have run.
    unsigned programRuns() const { return programs.runs(); }

private:
    morv::sim::Rig simulated;
    morv::test::FakeCommands programs;
    Drive driveU;
    Drive driveX;
    Drive driveA;
    morv::sim::SimNvmeController* controllerU;
};

// The bytes the bundled module hands out for one image key.
std::vector<uint8_t> bundledImage(const std::string& key);

}  // namespace ferrow_test
