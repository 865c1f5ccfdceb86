// What the listing keeps of a drive's identity with its device, and reads back.
#include <gtest/gtest.h>

#include <string>

#include "morv/core/DeviceAttributes.h"
#include "morv/core/PropertyMap.h"
#include "morv/device_finders/linux/device_finder_nvme/DriveIdentity.h"

namespace drive_identity_test {

using morv::device_finders::nvme::DriveIdentity;
namespace nvme = morv::device_finders::nvme;

DriveIdentity identity(const std::string& nqn) {
    DriveIdentity made;
    made.route = "nvme-subsys3";
    made.serial = "VXN0000000000000000C";
    made.model = "VAXEL VMU0256NMC3A1";
    made.subsystemNqn = nqn;
    for (uint8_t i = 0; i < made.guid.size(); ++i) made.guid[i] = static_cast<uint8_t>(0xA0 + i);
    for (uint8_t i = 0; i < made.eui.size(); ++i) made.eui[i] = static_cast<uint8_t>(1 + i);
    made.complete = true;
    return made;
}

TEST(ListedIdentity, IsKeptAndReadBackAsTheListingReadIt) {
    struct Row {
        const char* name;
        DriveIdentity kept;
        bool readBack;
        bool identifiers;
    };
    DriveIdentity incomplete = identity("nqn.2026-01.test.vaxel:one");
    incomplete.complete = false;
    const Row rows[] = {
        {"an NQN: kept alone", identity("nqn.2026-01.test.vaxel:one"), true, false},
        {"no NQN: the namespace's NGUID and EUI64 too", identity(""), true, true},
        {"an incomplete identity: nothing", incomplete, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        morv::core::PropertyMap properties;
        nvme::keepListedIdentity(properties, row.kept);

        DriveIdentity read;
        ASSERT_EQ(row.readBack, nvme::listedIdentity(properties, read));
        EXPECT_EQ(row.identifiers, morv::core::hasProperty(properties, morv::core::attributes::NGUID()));
        EXPECT_EQ(row.identifiers, morv::core::hasProperty(properties, morv::core::attributes::EUI64()));
        if (!row.readBack) {
            EXPECT_TRUE(properties.empty());
            continue;
        }
        EXPECT_TRUE(read.complete);
        EXPECT_EQ(row.kept.subsystemNqn, read.subsystemNqn);
        // Nothing is kept that the drive's block does not show already, nor
        // where the kernel shows the drive.
        EXPECT_EQ("", read.serial);
        EXPECT_EQ("", read.model);
        EXPECT_EQ("", read.route);
        if (row.identifiers) {
            EXPECT_EQ(row.kept.guid, read.guid);
            EXPECT_EQ(row.kept.eui, read.eui);
            // The attribute's number is the identifier read from its first
            // byte on.
            EXPECT_EQ(0x0102030405060708u,
                      morv::core::findProperty(properties, morv::core::attributes::EUI64().getKey())->second.getUint64());
        }
    }
}

}  // namespace drive_identity_test
