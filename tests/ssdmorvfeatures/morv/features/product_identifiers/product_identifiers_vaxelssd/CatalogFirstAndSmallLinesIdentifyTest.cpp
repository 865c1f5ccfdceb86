/*
 * Runs the complete identifier, not just the catalog, on devices that start with a model and a
 * serial number, and checks the flags it derives from the detected line. The model strings come
 * from the detectors' own first entries, so they follow the catalog when it changes. A separate
 * test covers the serial-number line whose detection the identifier withdraws when the length is
 * wrong.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"

// The first and small lines after the identifier's rules: the flags that the
// product-line lists give them.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_first_and_small_lines_identify_test {

namespace attributes = core::attributes;

// Stands for a property that was not written, which keeps it apart from one written as "False" or
// as empty text.
const std::string absent = "<absent>";

std::string text(core::Device& device, const std::string& key) {
    const auto entry = core::findProperty(device.getProperties(), key);
    return entry == device.getProperties().end() ? absent : entry->second.toString();
}

// Sets both strings before identify runs, because detection has nothing else to go by here, and
// returns the device with whatever was written to it.
core::Device identified(const std::string& model, const std::string& serial) {
    core::Device device;
    product_identifiers::setStringProperty(device, attributes::ModelNumber(), model);
    product_identifiers::setStringProperty(device, attributes::SerialNumber(), serial);
    ProductIdentifier().identify(device);
    return device;
}

// Needs a detector with at least one block and one entry; begin() is dereferenced without a check.
const char* firstModel(const catalog::Detector& detector) {
    return detector.blocks.begin()->entries.begin()->text;
}

TEST(CatalogFirstAndSmallLinesIdentifyTest, LinesGetTheFlagsOfTheirLists) {
    // The flags are compared as text, so a "False" in the table means that the identifier wrote
    // the flag as false. A flag it never wrote would read "<absent>" and fail.
    const struct {
        const catalog::Detector* detector;
        const char* gen3Sata;
        const char* nvme;
        const char* smi;
        const char* dualPort;
    } cases[] = {
        {&catalog::detectorSovik, "True", "False", "False", "False"},
        {&catalog::detectorKutuk, "True", "False", "False", "False"},
        {&catalog::detectorBifor, "True", "False", "False", "False"},
        {&catalog::detectorForel, "True", "False", "False", "False"},
        {&catalog::detectorVamel, "False", "True", "False", "False"},
        {&catalog::detectorLorok, "False", "True", "False", "False"},
        {&catalog::detectorZupen, "False", "True", "False", "True"},
        {&catalog::detectorGakuk, "False", "True", "False", "True"},
        {&catalog::detectorVomus, "False", "True", "False", "True"},
        {&catalog::detectorBilek, "False", "True", "False", "True"},
        {&catalog::detectorDikik, "False", "False", "True", "False"},
        {&catalog::detectorMutes, "False", "False", "True", "False"},
        {&catalog::detectorMupus, "False", "False", "True", "False"},
        // Buton speaks UART and is no NVMe line.
        {&catalog::detectorButon, "False", "False", "False", "False"},
    };
    for (const auto& c : cases) {
        // These lines are found by their model number; the twelve-character serial is filler.
        core::Device device = identified(firstModel(*c.detector), "SN0000000001");
        // The expected product is read through the detector, so the table need not repeat it, and
        // it labels the failures below.
        const std::string& line = *c.detector->product;
        EXPECT_EQ(line, text(device, "Product"));
        EXPECT_EQ(c.gen3Sata, text(device, "VaxelGen3SATA")) << line;
        EXPECT_EQ(c.nvme, text(device, "VaxelNVMe")) << line;
        EXPECT_EQ(c.smi, text(device, "SMI")) << line;
        EXPECT_EQ(c.dualPort, text(device, "IsDualPort")) << line;
        // SMARTEnabled is checked for the NVMe lines alone; for the other rows the test makes no
        // statement about it.
        if (std::string(c.nvme) == "True") {
            EXPECT_EQ("True", text(device, "SMARTEnabled")) << line;
        }
    }
}

// The model is left empty so that the serial number alone decides. The entries are two-character
// prefixes such as "0Q", and the test runs just at and just above the permitted length.
TEST(CatalogFirstAndSmallLinesIdentifyTest, LimukNeedsAnEightCharacterSerial) {
    for (const catalog::Entry& entry : catalog::detectorLimuk.blocks.begin()->entries) {
        // 2 + 6 = 8 characters: the detection stands.
        core::Device eight = identified("", std::string(entry.text) + "123456");
        EXPECT_EQ("Limuk", text(eight, "Product"));
        EXPECT_EQ("True", text(eight, "Vaxel"));
        EXPECT_EQ("Vaxel SSD", text(eight, "ProductFamily"));

        // 2 + 7 = 9 characters: the flag, the product and the family must be gone altogether, not
        // set to false or empty.
        core::Device nine = identified("", std::string(entry.text) + "1234567");
        EXPECT_EQ(absent, text(nine, "Vaxel")) << entry.text;
        EXPECT_EQ(absent, text(nine, "Product")) << entry.text;
        EXPECT_EQ(absent, text(nine, "ProductFamily")) << entry.text;
        // The protocol is not withdrawn with the rest; SCSI is still expected on the device.
        EXPECT_EQ("SCSI", text(nine, "ProductProtocol")) << entry.text;
    }
}

}  // namespace catalog_first_and_small_lines_identify_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
