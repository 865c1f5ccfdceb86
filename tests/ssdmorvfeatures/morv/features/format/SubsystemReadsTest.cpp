// How often one look of the format checks reads the kernel's NVM subsystem
// directories: each once, however many controllers and namespaces the look
// asks about.
#include "morv/features/format/NamespaceUse.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "sim/Rig.h"
#include "sim/SimBlockUse.h"

namespace morv {
namespace features {
namespace format {
namespace subsystem_reads_test {

// Simulates twelve controllers grouped into four subsystems, runs one NamespaceUse lookup per row,
// and then counts the opens the rig recorded under the subsystem class directory. The lookups
// receive no rig, so the rig and its block layer have to be set up before the row's function runs.
// A row carries its own expectations about the answer, while the shared test body checks the cost
// of getting it. A new lookup can therefore be covered by adding a row alone.
const std::string subsystemClass = "/sys/class/nvme-subsystem";
constexpr unsigned subsystems = 4;
constexpr unsigned controllersEach = 3;

// Controllers nvme0 .. nvme11, three to a subsystem, each with namespace 1.
std::vector<std::string> namespaceNodes() {
    std::vector<std::string> nodes;
    for (unsigned n = 0; n < subsystems * controllersEach; ++n) {
        nodes.push_back("/dev/nvme" + std::to_string(n) + "n1");
    }
    return nodes;
}

struct Row {
    const char* name;
    std::function<void()> look;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class SubsystemReads : public ::testing::TestWithParam<Row> {};

TEST_P(SubsystemReads, EachDirectoryOncePerLook) {
    sim::Rig rig;
    for (unsigned n = 0; n < subsystems * controllersEach; ++n) {
        rig.addNvmeDrive(n);
    }
    sim::SimBlockUse block(rig);
    for (unsigned s = 0; s < subsystems; ++s) {
        std::vector<std::string> controllers;
        for (unsigned c = 0; c < controllersEach; ++c) {
            // Numbers run on across subsystems: s = 1 gives nvme3, nvme4 and nvme5, the group the
            // last row expects when it asks about nvme4.
            controllers.push_back("nvme" + std::to_string(s * controllersEach + c));
        }
        block.subsystem(s, controllers);
    }

    GetParam().look();

    std::map<std::string, unsigned> reads;
    for (const auto& open : rig.platform().opens()) {
        // A match at position 0 makes this a prefix test, so the class directory and every path
        // below it are counted.
        if (open.path.rfind(subsystemClass, 0) == 0) {
            ++reads[open.path];
        }
    }
    EXPECT_EQ(1u, reads[subsystemClass]);
    for (unsigned s = 0; s < subsystems; ++s) {
        const std::string directory = subsystemClass + "/nvme-subsys" + std::to_string(s);
        EXPECT_EQ(1u, reads[directory]) << directory;
    }
    // Four subsystem directories plus the class directory make five paths. An attribute file
    // opened below them would add a sixth and fail here.
    EXPECT_EQ(subsystems + 1, reads.size());
}

const Row rows[] = {
    {"SiblingsOfEveryNamespace",
     [] {
         const std::vector<std::string> nodes = NamespaceUse::namespaceNodes(namespaceNodes());
         EXPECT_EQ(namespaceNodes(), nodes);
     }},
    {"UseOfEveryNamespace",
     [] {
         NamespaceHold hold;
         std::string use;
         EXPECT_FALSE(NamespaceUse::inUse(namespaceNodes(), hold, use)) << use;
         // nvme11n1 is the last namespace in the list, so a hold on it shows that the look did not
         // stop early.
         EXPECT_TRUE(hold.holds("nvme11n1"));
     }},
    {"NamespacesOfASubsystem",
     [] {
         EXPECT_EQ((std::vector<std::string>{"/dev/nvme3n1", "/dev/nvme4n1", "/dev/nvme5n1"}),
                   NamespaceUse::subsystemNamespaces("nvme4"));
     }},
};

INSTANTIATE_TEST_SUITE_P(Rows, SubsystemReads, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace subsystem_reads_test
}  // namespace format
}  // namespace features
}  // namespace morv
