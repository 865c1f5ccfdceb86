// A format called straight on the feature, with no confirmation to compare
// with, of a drive reached through the user-space driver by two controllers
// of one NVM subsystem that formats every namespace at once: before the
// drive's other controller is asked its identity, the drive's own controller
// is asked what the format needs (Identify Controller, the socket's namespace
// id, Identify Namespace). A controller that does not give them is sent no
// format, and the other controller is asked nothing.
#include "morv/features/format/NVMeFormat.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ferrow/FerrowMachine.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/device_finders/linux/device_finder_nvme/DeviceFinder_NVME.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"
#include "sim/FakeDriverServer.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace morv {
namespace features {
namespace format {
namespace own_reads_first_test {

using ferrow_test::nvme_wire::adminRequest;
using ferrow_test::nvme_wire::namespaceIdRequest;
constexpr int opFormat = 0x80;
// Identify's CNS values.
constexpr uint8_t cnsNamespace = 0;
constexpr uint8_t cnsController = 1;
// Generic status Invalid Field in Command, Do Not Retry.
constexpr int invalidField = 0x4002;
// FNA bit 0: a format reaches every namespace of the subsystem.
constexpr uint8_t formatsAll = 0x1;

const std::string ownController = "/var/tmp/qrel/dev/nvme0";
const std::string ownSocket = "/var/tmp/qrel/dev/nvme0n1";
const std::string otherController = "/var/tmp/qrel/dev/nvme1";

using Message = sim::FakeDriverServer::Message;

// Whether the message went to the controller's socket or one of its
// namespace sockets.
bool to(const Message& message, const std::string& controller) {
    return message.socket == controller || message.socket.rfind(controller + "n", 0) == 0;
}

// The command dword of a pass-through request (10 for CDW10), or the
// namespace id (1).
uint32_t commandDword(const Message& message, size_t dword) {
    uint32_t value = 0;
    const size_t at = 8 + 4 * dword;
    if (message.bytes.size() >= at + 4) {
        std::memcpy(&value, message.bytes.data() + at, 4);
    }
    return value;
}

bool identifyNamespace(const Message& message) {
    return message.request == adminRequest && message.opcode == ferrow_test::nvme_wire::identify &&
           (commandDword(message, 10) & 0xFF) == cnsNamespace && commandDword(message, 1) == 1;
}

struct Row {
    const char* name;
    // What goes wrong with the drive's own controller once it is listed.
    std::function<void(sim::SimNvmeController&, sim::FakeDriverServer&)> fault;
    core::Status result;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class NVMeFormatOwnReadsFirst : public ::testing::TestWithParam<Row> {
protected:
    NVMeFormatOwnReadsFirst() {
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
        server = &rig.addDriverServer();
        for (uint32_t index = 0; index < 2; ++index) {
            sim::SimNvmeNamespace space;
            space.nsid = index + 1;
            sim::SimNvmeController& controller = rig.addNvmeController({space});
            controller.identity().modelNumber = "VAXEL VMU0256NMC3A1";
            controller.identity().serialNumber = "VXN0000000000000000C";
            controller.identity().firmwareRevision = "QXVX0300";
            controller.identity().subsystemNqn = "nqn.2026-01.test.vaxel:subsystem.one";
            controller.identity().controllerId = static_cast<uint16_t>(index + 1);
            controller.identity().formatNvmAttributes = formatsAll;
            server->addController("nvme" + std::to_string(index), controller);
            controllers.push_back(&controller);
        }
        manager.setIdentifyDevices(true);
        manager.addProductIdentifier(product_identifiers::vaxel_ssd::ProductIdentifier());
        manager.addDeviceFinder(device_finders::nvme::DeviceFinder());
        manager.scan();
    }

    test::FakeCommands programs;
    sim::Rig rig;
    sim::FakeDriverServer* server = nullptr;
    std::vector<sim::SimNvmeController*> controllers;
    core::DeviceManager manager;
};

TEST_P(NVMeFormatOwnReadsFirst, BeforeAnyOtherControllerIsAsked) {
    const Row& row = GetParam();
    std::shared_ptr<core::Device> device;
    for (const std::shared_ptr<core::Device>& each : manager.getDevices()) {
        if (core::getPropertyString(each->getProperties(), core::attributes::DevicePath()) == ownSocket) {
            device = each;
        }
    }
    ASSERT_NE(nullptr, device) << "the drive is listed through " << ownSocket;
    const size_t listed = server->messages().size();
    row.fault(*controllers[0], *server);

    NVMeFormat format(device);
    EXPECT_EQ(row.result, format.format());

    const std::vector<Message> all = server->messages();
    const std::vector<Message> sent(all.begin() + static_cast<std::ptrdiff_t>(listed), all.end());
    size_t firstToOther = sent.size();
    size_t askedIdentifyController = sent.size();
    size_t askedNamespaceId = sent.size();
    size_t askedIdentifyNamespace = sent.size();
    size_t formats = 0;
    for (size_t at = sent.size(); at-- > 0;) {
        const Message& message = sent[at];
        if (to(message, otherController)) {
            firstToOther = at;
        } else if (to(message, ownController)) {
            if (message.request == adminRequest && message.opcode == ferrow_test::nvme_wire::identify &&
                (commandDword(message, 10) & 0xFF) == cnsController) {
                askedIdentifyController = at;
            }
            if (message.request == namespaceIdRequest && message.socket == ownSocket) {
                askedNamespaceId = at;
            }
            if (identifyNamespace(message)) {
                askedIdentifyNamespace = at;
            }
            formats += message.opcode == opFormat;
        }
    }
    if (row.result == core::status::completedSuccessfully()) {
        // Every read of its own came before the other controller heard
        // anything, and the other was asked.
        ASSERT_LT(firstToOther, sent.size()) << "the other controller is asked its identity";
        EXPECT_LT(askedIdentifyController, firstToOther);
        EXPECT_LT(askedNamespaceId, firstToOther);
        EXPECT_LT(askedIdentifyNamespace, firstToOther);
        EXPECT_EQ(1u, formats);
    } else {
        EXPECT_EQ(sent.size(), firstToOther) << sent[firstToOther].socket << " opcode " << sent[firstToOther].opcode;
        EXPECT_EQ(0u, formats);
    }
}

const Row rows[] = {
    {"Answered", [](sim::SimNvmeController&, sim::FakeDriverServer&) {},
     core::status::completedSuccessfully()},
    {"IdentifyControllerRefused",
     [](sim::SimNvmeController& controller, sim::FakeDriverServer&) {
         controller.failIdentify(cnsController, invalidField);
     },
     status::failedRetrieveDataDevice()},
    {"NamespaceIdRefused",
     [](sim::SimNvmeController&, sim::FakeDriverServer& server) {
         server.scriptFault(namespaceIdRequest, {sim::FakeDriverServer::FaultKind::negativeResult, -EIO, -1, 0,
                                                 ownSocket});
     },
     status::failedRetrieveDataDevice()},
    {"IdentifyNamespaceRefused",
     [](sim::SimNvmeController& controller, sim::FakeDriverServer&) {
         controller.failIdentify(cnsNamespace, invalidField);
     },
     status::failedRetrieveDataDevice()},
};

INSTANTIATE_TEST_SUITE_P(Rows, NVMeFormatOwnReadsFirst, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace own_reads_first_test
}  // namespace format
}  // namespace features
}  // namespace morv
