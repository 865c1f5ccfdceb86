// The update of every transport on which the bundled module offers an image
// to a drive the catalog names: a Zomal SATA drive behind ATA pass-through
// (its catalog entry marks it as behind an LSI controller, so no SMART toggle
// or standby surrounds the download) and a Zezen NVMe drive, once through the
// kernel's controller node (reset through sysfs) and once through the
// user-space driver's socket (reset by the driver's own request). No rule of
// the module names a SAS line, so there is no SCSI update to run.
#include <linux/nvme_ioctl.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "ferrow/FerrowMachine.h"
#include "sim/NvmeAdminCalls.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace update_by_transport_test {

using ferrow_test::bannerText;
using ferrow_test::bundledImage;
using ferrow_test::ConsoleRun;
using ferrow_test::lines;
using ferrow_test::runFerrowWith;
using ferrow_test::rule;

const std::string updating =
    "The firmware update process can take 30 seconds to 2 minutes to complete.\nUpdating firmware...\n\n";
const std::string succeeded =
    "Firmware update successful.\n--> Firmware updated successfully. Please reboot the system.\n\n\n";
const std::string failed = "--> Firmware update failed.\n\n\n";

// One download command: where it starts and how much it carries, in the
// transport's units (512-byte blocks for ATA, dwords for NVMe).
struct Chunk {
    uint32_t offset;
    uint32_t count;
    bool operator==(const Chunk& other) const { return offset == other.offset && count == other.count; }
};

void PrintTo(const Chunk& chunk, std::ostream* out) { *out << chunk.count << "@" << chunk.offset; }

// The chunks that carry an image of `bytes` bytes: whole chunks of `perChunk`
// units, the last one exactly the units that remain.
std::vector<Chunk> chunksFor(size_t bytes, uint32_t unit, uint32_t perChunk) {
    const uint32_t units = static_cast<uint32_t>((bytes + unit - 1) / unit);
    std::vector<Chunk> chunks;
    for (uint32_t offset = 0; offset < units; offset += perChunk) {
        chunks.push_back({offset, std::min(perChunk, units - offset)});
    }
    return chunks;
}

std::vector<uint8_t> padded(std::vector<uint8_t> image, uint32_t unit) {
    image.resize((image.size() + unit - 1) / unit * unit, 0);
    return image;
}

std::string offered(const std::string& series, const std::string& model, const std::string& current,
                    const std::string& target) {
    return bannerText() +
           lines({rule, "Series:\t\t\t" + series, "Model:\t\t\t" + model, "Current Firmware:\t" + current, rule,
                  "New Firmware:\t\t" + target, ""}) +
           updating;
}

class UpdateByTransport : public ::testing::Test {
protected:
    UpdateByTransport() {
        setenv("TERM", "dumb", 1);
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
    }

    morv::test::FakeCommands programs;
    morv::sim::Rig rig;
};

// Zomal: the generic model of the line's first configuration, on the rule's
// first firmware value, is offered that configuration's image, whose last
// chunk is a single block.
const std::string zomalModel = "VAXEL VZM0120ASE2A1";
const std::string zomalSeries = "Vaxel SSD ZM310 Series";
const std::string zomalFirmware = "QZ51";
const std::string zomalImage = "QZ5A_120";
constexpr uint8_t downloadMicrocode = 0x92;
constexpr uint8_t ataSmart = 0xB0;
constexpr uint8_t standbyImmediate = 0xE0;
constexpr uint32_t ataBlock = 512;
constexpr uint32_t ataChunkBlocks = 256;

class SataUpdate : public UpdateByTransport {
protected:
    SataUpdate() : drive(rig.addSataDrive(0)) {
        drive.identify().setModel(zomalModel).setSerial("VXS0000000000000000E").setFirmware(zomalFirmware);
        drive.identify().setWord(82, 0x0001).setWord(85, 0x0001);
    }

    std::vector<Chunk> chunks() const {
        std::vector<Chunk> sent;
        for (const auto& download : drive.microcodeDownloads()) {
            EXPECT_EQ(download.mode, 0x03);
            EXPECT_EQ(download.bytes.size(), download.blockCount * size_t{ataBlock});
            sent.push_back({download.offset, download.blockCount});
        }
        return sent;
    }

    std::vector<uint8_t> received() const {
        std::vector<uint8_t> bytes;
        for (const auto& download : drive.microcodeDownloads()) {
            bytes.insert(bytes.end(), download.bytes.begin(), download.bytes.end());
        }
        return bytes;
    }

    // What else the update sent: behind an LSI controller, nothing.
    size_t smartOrStandbyCommands() const {
        size_t count = 0;
        for (const auto& call : drive.ataCalls()) {
            count += call.command == standbyImmediate || (call.command == ataSmart && call.feature >= 0xD8 &&
                                                          call.feature <= 0xD9);
        }
        return count;
    }

    morv::sim::SimSatDrive& drive;
};

TEST_F(SataUpdate, AcceptedUpdateDownloadsTheWholeImageInBlockChunks) {
    const std::vector<uint8_t> image = bundledImage(zomalImage);
    ASSERT_GT(image.size(), 2u * ataChunkBlocks * ataBlock);

    const ConsoleRun run = runFerrowWith({}, "y\n");

    EXPECT_EQ(run.out, offered(zomalSeries, zomalModel, zomalFirmware, zomalImage) + succeeded);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(chunks(), chunksFor(image.size(), ataBlock, ataChunkBlocks));
    EXPECT_EQ(received(), padded(image, ataBlock));
    EXPECT_EQ(smartOrStandbyCommands(), 0u);
}

TEST_F(SataUpdate, RefusedChunkEndsTheDownload) {
    drive.refuseMicrocodeDownload(2);

    const ConsoleRun run = runFerrowWith({}, "y\n");

    EXPECT_EQ(run.out, offered(zomalSeries, zomalModel, zomalFirmware, zomalImage) + failed);
    EXPECT_EQ(run.exitStatus, 1);
    const auto expected = chunksFor(bundledImage(zomalImage).size(), ataBlock, ataChunkBlocks);
    EXPECT_EQ(chunks(), std::vector<Chunk>(expected.begin(), expected.begin() + 2));
    EXPECT_EQ(smartOrStandbyCommands(), 0u);
}

// Zezen: the controller runs the offered revision once the commit is
// followed by a reset.
const std::string& zezenModel = ferrow_test::zezen::model;
const std::string& zezenSeries = ferrow_test::zezen::series;
const std::string& zezenFirmware = ferrow_test::zezen::firmware;
const std::string& zezenTarget = ferrow_test::zezen::target;
using ferrow_test::nvme_wire::adminRequest;
using ferrow_test::nvme_wire::driverResetRequest;
using ferrow_test::nvme_wire::dword;
using ferrow_test::nvme_wire::firmwareCommit;
using ferrow_test::nvme_wire::firmwareDownload;
using ferrow_test::nvme_wire::identify;
constexpr uint32_t nvmeChunkDwords = ferrow_test::nvme_wire::chunkDwords;
// Status code type 0, Data Transfer Error.
constexpr int dataTransferError = 0x0004;
const std::string resetFile = "/sys/class/nvme/nvme0/reset_controller";

// The admin commands a controller received, by route.
enum class Route { kernelNode, driverSocket };

class NvmeUpdate : public UpdateByTransport, public ::testing::WithParamInterface<Route> {
protected:
    NvmeUpdate() {
        if (GetParam() == Route::kernelNode) {
            controller = &rig.addNvmeDrive(0);
        } else {
            server = &rig.addDriverServer();
            controller = &rig.addNvmeController();
            server->addController("nvme0", *controller);
        }
        // The kernel's reset file exists either way; a socket drive must not
        // use it.
        rig.tree().file(resetFile);
        controller->identity().modelNumber = zezenModel;
        controller->identity().serialNumber = "VXZ0000000000000000F";
        controller->identity().firmwareRevision = zezenFirmware;
        controller->setRevisionAfterCommit(zezenTarget);
    }

    // Every admin command, in the order it arrived.
    std::vector<morv::sim::NvmeAdminCall> adminCalls() const {
        std::vector<morv::sim::NvmeAdminCall> calls;
        if (server == nullptr) {
            for (uint32_t node : {0u, 1u}) {
                for (const auto& call : morv::sim::nvmeAdminCalls(*controller->node(node))) {
                    calls.push_back(call);
                }
            }
            return calls;
        }
        for (const auto& message : server->messages()) {
            if (message.request != adminRequest || message.bytes.size() < 8 + sizeof(nvme_passthru_cmd)) {
                continue;
            }
            nvme_passthru_cmd command;
            std::memcpy(&command, message.bytes.data() + 8, sizeof command);
            morv::sim::NvmeAdminCall call;
            call.opcode = command.opcode;
            call.nsid = command.nsid;
            call.dataLength = command.data_len;
            call.cdw10 = command.cdw10;
            call.cdw11 = command.cdw11;
            calls.push_back(call);
        }
        return calls;
    }

    // The download chunks (in dwords) and, after the first, the opcodes
    // that followed them.
    std::vector<Chunk> chunks(std::vector<uint8_t>* after = nullptr) const {
        std::vector<Chunk> sent;
        for (const auto& call : adminCalls()) {
            if (call.opcode == firmwareDownload) {
                EXPECT_EQ(call.dataLength, (call.cdw10 + 1) * dword);
                sent.push_back({call.cdw11, call.cdw10 + 1});
            } else if (!sent.empty() && after != nullptr) {
                after->push_back(call.opcode);
            }
        }
        return sent;
    }

    std::string kernelResetRequest() {
        std::ifstream file(rig.tree().real(resetFile));
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    unsigned driverResets() const {
        unsigned count = 0;
        if (server != nullptr) {
            for (const auto& message : server->messages()) {
                count += message.request == driverResetRequest;
            }
        }
        return count;
    }

    morv::sim::SimNvmeController* controller = nullptr;
    morv::sim::FakeDriverServer* server = nullptr;
};

TEST_P(NvmeUpdate, AcceptedUpdateDownloadsCommitsResetsAndReidentifies) {
    const std::vector<uint8_t> image = bundledImage(zezenTarget);
    ASSERT_GT(image.size(), 2u * nvmeChunkDwords * dword);

    const ConsoleRun run = runFerrowWith({}, "y\n");

    EXPECT_EQ(run.out, offered(zezenSeries, zezenModel, zezenFirmware, zezenTarget) + succeeded);
    EXPECT_EQ(run.exitStatus, 0);
    std::vector<uint8_t> after;
    EXPECT_EQ(chunks(&after), chunksFor(image.size(), dword, nvmeChunkDwords));
    EXPECT_EQ(controller->firmwareImage(), padded(image, dword));
    // One commit right after the last chunk, then the controller is asked
    // who it is again.
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[0], firmwareCommit);
    EXPECT_EQ(after[1], identify);
    EXPECT_EQ(controller->firmwareCommits().size(), 1u);
    if (GetParam() == Route::kernelNode) {
        EXPECT_EQ(kernelResetRequest(), "1\n");
    } else {
        EXPECT_EQ(kernelResetRequest(), "");
        EXPECT_EQ(driverResets(), 1u);
        EXPECT_EQ(controller->resets(), 1u);
    }
}

TEST_P(NvmeUpdate, FailedChunkEndsTheDownloadWithoutCommit) {
    controller->queueReturnValues(true, firmwareDownload, {0, dataTransferError});

    const ConsoleRun run = runFerrowWith({}, "y\n");

    EXPECT_EQ(run.out, offered(zezenSeries, zezenModel, zezenFirmware, zezenTarget) + failed);
    EXPECT_EQ(run.exitStatus, 1);
    const auto expected = chunksFor(bundledImage(zezenTarget).size(), dword, nvmeChunkDwords);
    std::vector<uint8_t> after;
    EXPECT_EQ(chunks(&after), std::vector<Chunk>(expected.begin(), expected.begin() + 2));
    for (uint8_t opcode : after) {
        EXPECT_NE(opcode, firmwareCommit);
    }
    EXPECT_TRUE(controller->firmwareCommits().empty());
    EXPECT_EQ(kernelResetRequest(), "");
    EXPECT_EQ(driverResets(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Routes, NvmeUpdate, ::testing::Values(Route::kernelNode, Route::driverSocket),
                         [](const auto& info) {
                             return std::string(info.param == Route::kernelNode ? "KernelNode" : "DriverSocket");
                         });

}  // namespace update_by_transport_test
