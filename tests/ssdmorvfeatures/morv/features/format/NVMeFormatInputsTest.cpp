// The format feature's inputs and the defaults it takes from the drive.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FormatPeer.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace format {
namespace {

namespace inputs = attributes::format;
namespace products = product_identifiers::vaxel_ssd::products;
using test::FormatPeer;

// Works on its own copy, so the product constant passed in stays unchanged. The unsigned char cast
// keeps tolower defined for negative char values.
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// EXPECT_NE records a missing input but lets the function go on, so the end iterator must not be
// read. All ones is returned instead, a value that no test here expects.
uint64_t valueOf(FormatPeer& feature, const core::Property& definition) {
    auto found = core::findProperty(feature.inputs(), definition.getKey());
    EXPECT_NE(feature.inputs().end(), found) << definition.getKey();
    return found == feature.inputs().end() ? ~uint64_t{0} : found->second.getUint64();
}

// The one-byte inputs take only the first stored byte: 0x0103 is stored as 03 01 on a
// little-endian host, so the LBA format becomes 3. The namespace is read whole, so bytes 01 02
// give 0x0201, which is 513.
TEST(NVMeFormatInputsTest, DriveDefaultsTakeTheFirstByteOfEachAttribute) {
    auto drive = std::make_shared<core::Device>();
    drive->setProperty(core::Property(core::attributes::LBAFormat(), uint16_t{0x0103}));
    drive->setProperty(core::Property(core::attributes::MetadataSetting(), uint16_t{1}));
    drive->setProperty(core::Property(core::attributes::ProtectionInformation(), uint16_t{2}));
    drive->setProperty(core::Property(core::attributes::ProtectionInformationLocation(), uint16_t{1}));
    const uint8_t nsid[] = {0x01, 0x02};
    drive->setProperty(core::Property(core::attributes::NamespaceId(), nsid, 2));

    FormatPeer feature(drive);

    EXPECT_EQ(3u, valueOf(feature, inputs::LBAFormat()));
    EXPECT_EQ(1u, valueOf(feature, inputs::MetadataSettings()));
    EXPECT_EQ(2u, valueOf(feature, inputs::ProtectionInformation()));
    EXPECT_EQ(1u, valueOf(feature, inputs::ProtectionInformationLocation()));
    // This drive has no Product attribute, so 2 is the general default and not a value read from
    // the drive.
    EXPECT_EQ(2u, valueOf(feature, inputs::SecureEraseSetting()));
    EXPECT_EQ(513u, valueOf(feature, inputs::NamespaceId()));
    // The six are the inputs checked above. Force gets no default and is absent until someone sets
    // it.
    EXPECT_EQ(6u, feature.inputs().size());
    EXPECT_FALSE(core::hasProperty(feature.inputs(), inputs::Force()));
    EXPECT_FALSE(feature.quickFormat());
}

// Secure erase is left out of the list because its default is 2, not 0, on a drive without
// attributes.
TEST(NVMeFormatInputsTest, MissingAttributesGiveZero) {
    FormatPeer feature(std::make_shared<core::Device>());
    for (const core::Property& input : {inputs::LBAFormat(), inputs::MetadataSettings(),
                                        inputs::ProtectionInformation(), inputs::ProtectionInformationLocation(),
                                        inputs::NamespaceId()}) {
        EXPECT_EQ(0u, valueOf(feature, input)) << input.getKey();
    }
}

// The product is matched without regard to case and anywhere in the text: lower case Resir and
// Vepan inside a longer name both give 1. Vital gives the general default, 2.
TEST(NVMeFormatInputsTest, SecureEraseDefaultFollowsTheProduct) {
    struct Row {
        std::string product;  // empty: no Product attribute
        uint64_t expected;
    };
    const Row rows[] = {
        {lower(products::Resir), 1},
        {"Vaxel " + products::Vepan + " 2TB", 1},
        {products::Vital, 2},
        {"", 2},
    };
    for (const Row& row : rows) {
        auto drive = std::make_shared<core::Device>();
        if (!row.product.empty()) {
            drive->setProperty(core::Property(core::attributes::Product(), row.product));
        }
        FormatPeer feature(drive);
        EXPECT_EQ(row.expected, valueOf(feature, inputs::SecureEraseSetting())) << row.product;
    }
}

// Only inputs missing from the map are filled in. Resir alone would make secure erase 1, but the
// given 5 stays, and the constructor does not refuse it although canRun accepts no more than 2.
TEST(NVMeFormatInputsTest, TheMapConstructorKeepsGivenInputsAndFillsTheRestFromTheDrive) {
    auto drive = std::make_shared<core::Device>();
    drive->setProperty(core::Property(core::attributes::LBAFormat(), uint16_t{1}));
    drive->setProperty(core::Property(core::attributes::Product(), products::Resir));
    core::PropertyMap given;
    core::setProperty(given, core::Property(inputs::SecureEraseSetting(), uint8_t{5}));
    // A caller's key in other letter case and a wider type are kept as given.
    core::setProperty(given, core::Property(core::Property("metadatasettings", "x", "uint32"), uint32_t{0x0101}));

    FormatPeer feature(drive, given);

    EXPECT_EQ(5u, valueOf(feature, inputs::SecureEraseSetting()));
    EXPECT_EQ(1u, valueOf(feature, inputs::LBAFormat()));
    // The lookup ignores letter case, so the caller's entry is found under the usual spelling. It
    // still has type uint32, and its first byte, 1 out of 0x0101, is what a one-byte read returns.
    auto metadata = core::findProperty(feature.inputs(), "MetadataSettings");
    ASSERT_NE(feature.inputs().end(), metadata);
    EXPECT_EQ("uint32", metadata->second.getType());
    EXPECT_EQ(1u, FormatPeer::getUint8Property(feature.inputs(), inputs::MetadataSettings()));
    // Two given inputs and four defaults make six. A seventh would mean that the differently
    // spelled key had been added a second time.
    EXPECT_EQ(6u, feature.inputs().size());
}

// The LBA format is 1 on the drive, 2 in the map and 3 from the setter, and the last one wins. The
// size of six shows that the setter replaced the entry spelled "lbaformat" and did not add another
// beside it.
TEST(NVMeFormatInputsTest, SettersReplaceTheDefaults) {
    auto drive = std::make_shared<core::Device>();
    drive->setProperty(core::Property(core::attributes::LBAFormat(), uint16_t{1}));
    core::PropertyMap given;
    core::setProperty(given, core::Property(core::Property("lbaformat", "x", "uint8"), uint8_t{2}));
    FormatPeer feature(drive, given);
    feature.setLBAFormat(3);
    feature.setNamespaceId(0x01020304);
    EXPECT_EQ(3u, FormatPeer::getUint8Property(feature.inputs(), inputs::LBAFormat()));
    EXPECT_EQ(0x01020304u, valueOf(feature, inputs::NamespaceId()));
    EXPECT_EQ(6u, feature.inputs().size());
}

// An absent input and one with a zero-length value both read as 0, so a caller cannot tell them
// from a stored 0. For 0x0204 as uint32 the first byte on a little-endian host is 04, and the
// higher bytes are dropped without an error.
TEST(NVMeFormatInputsTest, Uint8InputsReadTheFirstValueByte) {
    core::PropertyMap map;
    EXPECT_EQ(0u, FormatPeer::getUint8Property(map, inputs::LBAFormat()));
    core::setProperty(map, core::Property(inputs::LBAFormat(), uint32_t{0x0204}));
    EXPECT_EQ(4u, FormatPeer::getUint8Property(map, inputs::LBAFormat()));
    core::setProperty(map, core::Property(inputs::LBAFormat(), static_cast<const void*>(nullptr), 0));
    EXPECT_EQ(0u, FormatPeer::getUint8Property(map, inputs::LBAFormat()));
}

}  // namespace
}  // namespace format
}  // namespace features
}  // namespace morv
