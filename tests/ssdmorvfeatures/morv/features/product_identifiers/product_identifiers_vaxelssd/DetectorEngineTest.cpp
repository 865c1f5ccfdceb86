/*
 * Runs the detector engine against small hand-made detectors and compares the attributes left on a
 * device with an expected record. A detector supplies the product and protocol, and its blocks
 * supply family, OEM, configuration, flag and form factor. The engine reads model, serial and
 * firmware from the device, takes the first block that holds, and writes that block's non-null
 * fields. The tests cover how the three values are read, how entries and serial patterns match,
 * and what happens to attributes that were already there.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/DetectorEngine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"
#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogTestSupport.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {
namespace detector_engine_test {

namespace attributes = core::attributes;

// Small synthetic detectors; the real catalog's data is invented elsewhere.
const Entry modelEntries[] = {{TestKind::modelEquals, "VAXEL ABC 100"}, {TestKind::modelPrefix, "VAXEL PRE"}};
const Entry containsEntries[] = {{TestKind::modelContains, "MID-7"}};
// The stars are ordinary characters, not wildcards: a serial must really begin with "Z*R****", so
// "Z1R2345001" does not match.
const Entry serialEntries[] = {{TestKind::serialPrefix, "Z*R****"}};
const Entry firmwareEntries[] = {{TestKind::firmwarePrefix, "9DR0"}};
// Block order matters, since the first match wins. A null field or Flag::none means the block has
// nothing to write there, and the blocks differ in which fields they leave out.
const Block plainBlocks[] = {
    {list(modelEntries), nullptr, {"Vaxel Plain Series", &oems::Gisor, "12345", Flag::lsi, &form_factor::_2_5}},
    {list(containsEntries), nullptr, {series_texts::genericFamily, nullptr, nullptr, Flag::none, nullptr}},
    {list(serialEntries), nullptr,
     {"Vaxel Serial Series", &oems::Taken, nullptr, Flag::multiComponentDevice, &form_factor::M2}},
    {list(firmwareEntries), nullptr, {"Vaxel Firmware Series", nullptr, "ABC1_512", Flag::none, nullptr}},
};
const Detector plain = {&products::Kakar, &protocols::NVME, list(plainBlocks)};

// Two blocks hold the same model; only the second has no serial guard.
const Entry guardedEntries[] = {{TestKind::modelEquals, "VAXEL G1"}, {TestKind::modelEquals, "VAXEL G2"}};
const Entry fallbackEntries[] = {{TestKind::modelEquals, "VAXEL G1"}};
// The pattern takes two characters, a T, one of R, Q, Y or X, then at least twelve more, which
// makes 4 + 12 = 16 characters at the least.
const Block guardedBlocks[] = {
    {list(guardedEntries), "..T[RQYX].............*", {"Vaxel Guarded", &oems::Generic, nullptr, Flag::none, nullptr}},
    {list(fallbackEntries), nullptr, {"Vaxel Fallback", nullptr, nullptr, Flag::none, nullptr}},
};
const Detector guarded = {&products::Basas, &protocols::ATA, list(guardedBlocks)};

const Entry brokenEntries[] = {{TestKind::modelEquals, "VAXEL B"}};
// The bracket and the group are left open, so this pattern cannot be compiled as a regular
// expression.
const Block brokenBlocks[] = {{list(brokenEntries), "([A-Z", {"Vaxel Broken", nullptr, nullptr, Flag::none, nullptr}}};
const Detector broken = {&products::Mifas, &protocols::ATA, list(brokenBlocks)};

// Names the same model as the first entry of the plain detector, so both detectors match one
// device and the second run's effect on the first record can be seen.
const Entry laterEntries[] = {{TestKind::modelEquals, "VAXEL ABC 100"}};
const Block laterBlocks[] = {{list(laterEntries), nullptr, {"Vaxel Later", nullptr, nullptr, Flag::none, nullptr}}};
const Detector later = {&products::Vitis, &protocols::SCSI, list(laterBlocks)};

void setText(core::Device& device, const core::Property& definition, const std::string& text) {
    product_identifiers::setStringProperty(device, definition, text);
}

// Stores exactly the given bytes under exactly the given key, with no terminator added. That lets
// a test choose the last byte, which the engine drops, and the case of the key.
void setRaw(core::Device& device, const std::string& key, const std::string& bytes) {
    core::Property property(key, key, "string");
    property.setValue(bytes.data(), static_cast<uint32_t>(bytes.size()));
    core::setProperty(device.getProperties(), property);
}

core::Device deviceWith(const std::string& model, const std::string& serial = "", const std::string& firmware = "") {
    core::Device device;
    setText(device, attributes::ModelNumber(), model);
    setText(device, attributes::SerialNumber(), serial);
    setText(device, attributes::Firmware(), firmware);
    return device;
}

using catalog_test::nothing;
using catalog_test::record;
using catalog_test::text;

TEST(DetectorEngineTest, WritesTheWholeRecordOfTheHoldingBlock) {
    const struct {
        core::Device device;
        std::vector<std::string> expected;
    } cases[] = {
        {deviceWith("VAXEL ABC 100"),
         {"True", "Kakar", "Vaxel Plain Series", "Gisor", "12345", "True", "<absent>", "NVME", "_2_5"}},
        {deviceWith("vaxel pre-anything"),
         {"True", "Kakar", "Vaxel Plain Series", "Gisor", "12345", "True", "<absent>", "NVME", "_2_5"}},
        {deviceWith("X mid-7 Y"),
         {"True", "Kakar", "Vaxel SSD", "<absent>", "<absent>", "<absent>", "<absent>", "NVME", "<absent>"}},
        {deviceWith("OTHER", "z*r****001"),
         {"True", "Kakar", "Vaxel Serial Series", "Taken", "<absent>", "<absent>", "True", "NVME", "M2"}},
        {deviceWith("OTHER", "", "9dr0ab"),
         {"True", "Kakar", "Vaxel Firmware Series", "<absent>", "ABC1_512", "<absent>", "<absent>", "NVME",
          "<absent>"}},
    };
    // Each case is copied because the table is const and runDetector changes the device.
    for (auto c : cases) {
        runDetector(plain, c.device);
        EXPECT_EQ(c.expected, record(c.device)) << text(c.device, "ModelNumber");
    }
    core::Device device = deviceWith("VAXEL ABC 100");
    runDetector(plain, device);
    const core::PropertyMap& map = device.getProperties();
    EXPECT_EQ("boolean", map.at("Vaxel").getType());
    EXPECT_EQ(1u, map.at("Vaxel").getSize());
    EXPECT_EQ("Marketing String", map.at("ProductFamily").getDisplayName());
    // Strings are stored with their terminating NUL, so "Kakar" takes 5 + 1 = 6 bytes.
    EXPECT_EQ(6u, map.at("Product").getSize());
}

// "VAXEL PRE" matches its prefix entry with nothing after it, while "VAXEL PR" is one character
// short. "VAXEL ABC 100 " fails because an equality entry compares every character, spaces
// included.
TEST(DetectorEngineTest, ModelNumberIsUpperCasedButNotTrimmedOrChanged) {
    const struct {
        std::string model;
        bool matches;
    } cases[] = {
        {"VAXEL ABC 100", true},   {"vaxel abc 100", true},  {"Vaxel aBc 100", true},
        {"VAXEL ABC 100 ", false}, {" VAXEL ABC 100", false}, {"VAXEL  ABC 100", false},
        {"VAXEL ABC 10", false},   {"VAXEL PR", false},       {"VAXEL PRE", true},
        // Only a to z are folded: other bytes match only themselves.
        {"VAXEL ABC 100\xE9", false},
    };
    for (const auto& c : cases) {
        core::Device device = deviceWith(c.model);
        runDetector(plain, device);
        EXPECT_EQ(c.matches ? "Kakar" : "<absent>", text(device, "Product")) << "[" << c.model << "]";
        // Upper-casing is done on the value used for matching; the stored model keeps the case it
        // came with.
        EXPECT_EQ(c.model, text(device, "ModelNumber"));
    }
}

// The engine treats the last byte as the terminator whatever it is. "VAXEL ABC 1000" stored
// without a NUL therefore loses its final 0 and matches "VAXEL ABC 100", while the unterminated
// exact text shrinks to "VAXEL ABC 10" and fails. With two NULs one remains in the value, which
// also prevents equality.
TEST(DetectorEngineTest, IdentityValuesAreReadWithoutTheirLastByte) {
    const struct {
        const char* label;
        std::string key;
        std::string bytes;  // stored as given; absent when key is empty
        bool matches;
    } cases[] = {
        {"absent", "", "", false},
        {"zero bytes", "ModelNumber", "", false},
        {"only the NUL", "ModelNumber", std::string(1, '\0'), false},
        {"lower-case key", "modelnumber", std::string("VAXEL ABC 100\0", 14), true},
        {"no NUL: last byte lost", "ModelNumber", "VAXEL ABC 1000", true},
        {"no NUL, exact length", "ModelNumber", "VAXEL ABC 100", false},
        {"inner NUL", "ModelNumber", std::string("VAXEL ABC 100\0\0", 15), false},
    };
    for (const auto& c : cases) {
        core::Device device;
        // The case with an empty key leaves the device without any properties at all.
        if (!c.key.empty()) {
            setRaw(device, c.key, c.bytes);
        }
        runDetector(plain, device);
        EXPECT_EQ(c.matches ? "Kakar" : "<absent>", text(device, "Product")) << c.label;
    }
    core::Device device;
    // Each value drops one byte and is then upper-cased: "fw1x" becomes "FW1", and "s1" with its
    // NUL becomes "S1". The keys are found in whatever case they were stored.
    setRaw(device, "ModelNumber", "vaxel abc 1000");
    setRaw(device, "serialnumber", std::string("s1\0", 3));
    setRaw(device, "FIRMWARE", "fw1x");
    const Identity identity = readIdentity(device.getProperties());
    EXPECT_EQ("VAXEL ABC 100", identity.model);
    EXPECT_EQ("S1", identity.serial);
    EXPECT_EQ("FW1", identity.firmware);
}

TEST(DetectorEngineTest, SerialAndFirmwarePrefixesAreLiteral) {
    const struct {
        std::string serial;
        std::string firmware;
        bool matches;
    } cases[] = {
        {"z*r****001", "", true}, {"Z*R****", "", true},  {"Z1R2345001", "", false}, {"Z*R***", "", false},
        {"", "9dr0ab", true},     {"", "9DR0", true},     {"", "X9DR0", false},      {"", "9DR", false},
    };
    // The model "OTHER" matches no model entry, so the result depends on serial and firmware
    // alone. Both prefixes are anchored at the start: "X9DR0" contains the firmware text but
    // fails.
    for (const auto& c : cases) {
        core::Device device = deviceWith("OTHER", c.serial, c.firmware);
        runDetector(plain, device);
        EXPECT_EQ(c.matches ? "Kakar" : "<absent>", text(device, "Product")) << c.serial << c.firmware;
    }
}

// A block holds only if an entry matches and the serial fits its pattern; otherwise the search
// moves on to the next block. "VAXEL G1" with a bad serial reaches the fallback block, but "VAXEL
// G2" is listed only in the guarded block and so gets no family. The serial is upper-cased first,
// which is why "abtq00000000000099" passes.
TEST(DetectorEngineTest, SerialPatternGuardsWholeSerialAndFailuresGoOn) {
    const struct {
        std::string model;
        std::string serial;
        std::string family;
    } cases[] = {
        {"VAXEL G1", "ABTR000000000000", "Vaxel Guarded"},
        {"vaxel g2", "abtq00000000000099", "Vaxel Guarded"},
        // 15 characters: the pattern needs at least 16.
        {"VAXEL G1", "ABTR00000000000", "Vaxel Fallback"},
        {"VAXEL G1", "ABTZ000000000000", "Vaxel Fallback"},
        {"VAXEL G2", "ABTZ000000000000", "<absent>"},
        {"VAXEL G1", "", "Vaxel Fallback"},
    };
    for (const auto& c : cases) {
        core::Device device = deviceWith(c.model, c.serial);
        runDetector(guarded, device);
        EXPECT_EQ(c.family, text(device, "ProductFamily")) << c.model << " " << c.serial;
    }
    core::Device device = deviceWith("VAXEL B", "ANY");
    // A pattern that cannot be compiled counts as a block that does not hold: no exception leaves
    // the engine and nothing is written.
    EXPECT_NO_THROW(runDetector(broken, device));
    EXPECT_EQ(nothing, record(device));
}

TEST(DetectorEngineTest, NoMatchWritesNothing) {
    core::Device device = deviceWith("SOMEONE ELSE", "S1", "F1");
    const core::PropertyMap before = device.getProperties();
    runDetector(plain, device);
    EXPECT_EQ(before.size(), device.getProperties().size());
    EXPECT_EQ(nothing, record(device));
}

// The matching block has a family but null OEM, configuration and form factor and no flag, so the
// values set beforehand must survive. A null field means "leave alone", not "remove".
TEST(DetectorEngineTest, ARecordLeavesWhatItDoesNotWrite) {
    core::Device device = deviceWith("X MID-7");
    setText(device, attributes::OEM(), "Liros");
    setText(device, attributes::ConfigID(), "99999");
    product_identifiers::setBoolProperty(device.getProperties(), attributes::LSI(), true);
    setText(device, attributes::FormFactor(), "M_2");
    runDetector(plain, device);
    EXPECT_EQ((std::vector<std::string>{"True", "Kakar", "Vaxel SSD", "Liros", "99999", "True", "<absent>", "NVME",
                                        "M_2"}),
              record(device));
}

TEST(DetectorEngineTest, ALaterDetectorReplacesOnlyWhatItWrites) {
    core::Device device = deviceWith("VAXEL ABC 100");
    runDetector(plain, device);
    runDetector(later, device);
    // Product, family and protocol come from the second detector; the OEM, configuration, flag and
    // form factor remain from the first because the second has none of its own.
    const std::vector<std::string> expected = {"True", "Vitis", "Vaxel Later", "Gisor", "12345",
                                               "True", "<absent>", "SCSI", "_2_5"};
    EXPECT_EQ(expected, record(device));
    const size_t size = device.getProperties().size();

    // Running both again must give the same record and the same number of properties, so rewriting
    // an attribute replaces it instead of adding another.
    runDetector(plain, device);
    runDetector(later, device);
    EXPECT_EQ(expected, record(device));
    EXPECT_EQ(size, device.getProperties().size());
}

TEST(DetectorEngineTest, FirstHoldingBlockWins) {
    // "VAXEL PRE" is a prefix entry of block 1 and the model also contains
    // block 2's text; block 1 comes first.
    core::Device device = deviceWith("VAXEL PREMID-7");
    runDetector(plain, device);
    EXPECT_EQ("Vaxel Plain Series", text(device, "ProductFamily"));
    // This identity also carries the serial prefix of block 3 and the firmware prefix of block 4,
    // yet block 2 is returned, because block order decides and not the kind of entry. An identity
    // with all values empty matches no block.
    const Block* block = findMatch(plain, Identity{"9DR0", "X MID-7", "Z*R****"});
    EXPECT_EQ(&plainBlocks[1], block);
    EXPECT_EQ(nullptr, findMatch(plain, Identity{}));
}

}  // namespace detector_engine_test
}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
