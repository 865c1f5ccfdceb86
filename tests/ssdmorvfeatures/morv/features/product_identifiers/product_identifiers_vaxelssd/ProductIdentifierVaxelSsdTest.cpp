/*
 * Checks how a device's stored attributes, its serial number and, for NVMe drives, a vendor-unique
 * reply become product attributes and capability flags. Most tests set attributes on a device, run
 * identification and compare raw attribute bytes, so a false flag and a missing one are told
 * apart. Table-driven cases cover the rules that depend on the product. The two decoders are also
 * called directly: one takes fields out of an eighteen-character serial, the other sends a read
 * command and interprets the reply. The order inside identification matters, because some rules
 * see a decoder's product and others see the value read before it.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVMENamespace.h"
#include "morv/commands/ata/Command.h"
#include "morv/commands/nvme/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/Property.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"
#include "sim/Rig.h"
#include "support/core/AttributeBytes.h"
#include "support/core/FakeCommandPath.h"
#include "support/core/StringLogCapture.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace product_identifier_vaxel_ssd_test {

namespace attributes = core::attributes;
using test::Bytes;
using test::textBytes;

// An empty optional means the attribute does not exist, which differs from a stored zero byte.
// Many rules write an explicit false, so the tests need both answers.
std::optional<Bytes> valueOf(const core::Device& device, const core::Property& definition) {
    return test::attributeBytes(device.getProperties(), definition.getKey());
}

std::optional<Bytes> text(const std::string& value) {
    return textBytes(value);
}

// Flags are stored as a single byte. These three values cover the states a flag can be checked
// for: true, false and not written.
const std::optional<Bytes> yes = Bytes{1};
const std::optional<Bytes> no = Bytes{0};
const std::optional<Bytes> absent = std::nullopt;

void setText(core::Device& device, const core::Property& definition, const std::string& value) {
    setStringProperty(device, definition, value);
}

void setFlag(core::Device& device, const core::Property& definition) {
    setBoolProperty(device.getProperties(), definition, true);
}

// Runs this identifier directly, without registering it on the device. Tests that call
// device.identify() instead go through the registered identifier and can also check DeviceStatus,
// which the direct call leaves unwritten.
core::Status identify(core::Device& device) {
    return ProductIdentifier().identify(device);
}

// Serials of '_' are chosen so that no catalog entry can take them.
std::string serialWithCode(const std::string& code, char formFactor, const std::string& capacity = "512") {
    // The parts add up to 2 + 2 + 8 + 3 + 1 + 2 = 18 characters, the length the decoder requires.
    // The code starts at index 2, the capacity at index 12 and the form factor is at index 15. A
    // code or capacity of another length would shift the later fields and change the total.
    return "__" + code + "________" + capacity + std::string(1, formFactor) + "__";
}

// The model only has to contain the maker's name in the middle of other text. With the RAID flag
// set, the same model gives neither the Vaxel flag nor a family.
TEST(VaxelProductIdentifier, ModelNamingTheMakerMakesAGenericVaxelDrive) {
    for (bool raid : {false, true}) {
        core::Device device;
        device.addProductIdentifier(ProductIdentifier());
        setText(device, attributes::ModelNumber(), "zzq Vaxel zzq");
        if (raid) {
            setFlag(device, attributes::RAID());
        }
        device.identify();
        EXPECT_EQ(valueOf(device, attributes::Vaxel()), raid ? absent : yes);
        EXPECT_EQ(valueOf(device, attributes::ProductFamily()), raid ? absent : text("Vaxel SSD"));
        EXPECT_EQ(valueOf(device, attributes::Product()), absent);
        // These flags are written as false even for the RAID device, so a reader finds a value
        // whether or not the drive was recognised.
        for (const core::Property& flag : {attributes::VaxelGen3SATA(), attributes::VaxelNVMe(), attributes::SMI(),
                                           attributes::IsDualPort()}) {
            EXPECT_EQ(valueOf(device, flag), no) << flag.getKey();
        }
        EXPECT_EQ(valueOf(device, attributes::DeviceStatus()), text("Healthy"));
    }
}

TEST(VaxelProductIdentifier, UnknownDriveGetsOnlyTheFalseFlags) {
    core::Device device;
    setText(device, attributes::ModelNumber(), "OTHER MAKER 1TB");
    EXPECT_EQ(identify(device), core::Status());
    const std::map<std::string, Bytes> expected = {{"ModelNumber", textBytes("OTHER MAKER 1TB")},
                                                   {"VaxelGen3SATA", {0}},
                                                   {"VaxelNVMe", {0}},
                                                   {"SMI", {0}},
                                                   {"IsDualPort", {0}}};
    // Comparing the whole map means that an additional attribute would fail the test, not just a
    // wrong one.
    EXPECT_EQ(test::allAttributeBytes(device.getProperties()), expected);
}

TEST(VaxelProductIdentifier, VaxelDriveKeepsItsFamilyUnlessRaid) {
    core::Device kept;
    setFlag(kept, attributes::Vaxel());
    setText(kept, attributes::ProductFamily(), "Vaxel SSD Q1 Series");
    identify(kept);
    EXPECT_EQ(valueOf(kept, attributes::ProductFamily()), text("Vaxel SSD Q1 Series"));

    // For a RAID device the product and family are removed, while a Vaxel flag that was already
    // set stays.
    core::Device raid;
    setFlag(raid, attributes::Vaxel());
    setFlag(raid, attributes::RAID());
    setText(raid, attributes::Product(), products::Posos);
    setText(raid, attributes::ProductFamily(), "Vaxel SSD Q1 Series");
    identify(raid);
    EXPECT_EQ(valueOf(raid, attributes::Vaxel()), yes);
    EXPECT_EQ(valueOf(raid, attributes::Product()), absent);
    EXPECT_EQ(valueOf(raid, attributes::ProductFamily()), absent);
    // The flags still follow the Product read before the rules.
    EXPECT_EQ(valueOf(raid, attributes::DigitalFenceSupported()), yes);
}

// A 1024-byte vendor-specific identify area with the fields the rules read.
core::Payload vendorArea(uint32_t size = 1024) {
    core::Payload area(size);
    uint8_t* bytes = area.getData();
    // The text starts with a space to show that it is trimmed: the nine bytes " FW ERR 7" are
    // expected back as "FW ERR 7".
    std::memcpy(bytes + 4, " FW ERR 7", 9);
    bytes[24] = 3;
    bytes[25] = 4;
    std::memcpy(bytes + 28, "BL01", 4);
    // Keeps the write inside the buffer when a smaller area is asked for.
    if (size > 263) {
        bytes[263] = 0x01;
    }
    return area;
}

TEST(VaxelProductIdentifier, NvmeLinesReadTheVendorArea) {
    core::Device device;
    device.addProductIdentifier(ProductIdentifier());
    setText(device, attributes::Product(), products::Vepan);
    setText(device, attributes::OEM(), oems::Taken);
    device.setProperty(core::Property(attributes::VendorUniqueIdentifyPayload(), vendorArea()));
    // Going through the device also shows that DeviceStatus takes over the error text, where a
    // drive without one reports "Healthy".
    device.identify();
    EXPECT_EQ(valueOf(device, attributes::ErrorString()), text("FW ERR 7"));
    EXPECT_EQ(valueOf(device, attributes::DeviceStatus()), text("FW ERR 7"));
    // One byte of the area becomes a two-byte value with the low byte first, so 3 is stored as 3,
    // 0.
    EXPECT_EQ(valueOf(device, attributes::PCILinkGenSpeed()), (Bytes{3, 0}));
    EXPECT_EQ(valueOf(device, attributes::PCILinkWidth()), (Bytes{4, 0}));
    EXPECT_EQ(valueOf(device, attributes::Bootloader()), text("BL01"));
    EXPECT_EQ(valueOf(device, attributes::SMARTEnabled()), yes);
    EXPECT_EQ(valueOf(device, attributes::VaxelNVMe()), yes);
    EXPECT_EQ(valueOf(device, attributes::KPMPCIeIdSwitchSupport()), yes);
}

// A 1023-byte area is one byte too short to be read at all. With a full-size area, both Dopin and
// Vepan skip the error text, bootloader and link fields when the OEM is Gisor. SMARTEnabled does
// not depend on the area and is set in all three cases.
TEST(VaxelProductIdentifier, VendorAreaIsSkippedWhenShortOrForGisorExceptions) {
    struct Case {
        const std::string* product;
        const std::string* oem;
        uint32_t areaSize;
    };
    for (const Case& c : {Case{&products::Dopin, &oems::Gisor, 1024}, Case{&products::Vepan, &oems::Taken, 1023},
                          Case{&products::Vepan, &oems::Gisor, 1024}}) {
        core::Device device;
        setText(device, attributes::Product(), *c.product);
        setText(device, attributes::OEM(), *c.oem);
        device.setProperty(core::Property(attributes::VendorUniqueIdentifyPayload(), vendorArea(c.areaSize)));
        identify(device);
        EXPECT_EQ(valueOf(device, attributes::SMARTEnabled()), yes) << *c.product;
        for (const core::Property& field : {attributes::ErrorString(), attributes::Bootloader(),
                                            attributes::PCILinkGenSpeed(), attributes::PCILinkWidth()}) {
            EXPECT_EQ(valueOf(device, field), absent) << *c.product << " " << field.getKey();
        }
        // True only for the third case: Vepan with Gisor skips the four fields above but still has
        // its switch support read from the full-size area.
        EXPECT_EQ(valueOf(device, attributes::KPMPCIeIdSwitchSupport()).has_value(),
                  *c.product == products::Vepan && c.areaSize == 1024);
    }

    // The same product with another OEM does have its bootloader read, so the exception belongs to
    // the pair of product and OEM. The switch support attribute stays absent for Dopin here too.
    core::Device dopinElsewhere;
    setText(dopinElsewhere, attributes::Product(), products::Dopin);
    setText(dopinElsewhere, attributes::OEM(), oems::Taken);
    dopinElsewhere.setProperty(core::Property(attributes::VendorUniqueIdentifyPayload(), vendorArea()));
    identify(dopinElsewhere);
    EXPECT_EQ(valueOf(dopinElsewhere, attributes::Bootloader()), text("BL01"));
    EXPECT_EQ(valueOf(dopinElsewhere, attributes::KPMPCIeIdSwitchSupport()), absent);
}

// One row of the rule table. The product is a pointer that is followed when the test body runs, so
// it must refer to a constant that outlives the table. In the expected map an empty optional
// demands that the attribute is absent; attributes not listed are not checked.
struct RuleCase {
    const char* name;
    const std::string* product;
    std::vector<const char*> trueFlags;  // set before identify
    std::string serial;
    std::map<std::string, std::optional<Bytes>> expected;
};

class VaxelRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(VaxelRules, ApplyToTheProduct) {
    const RuleCase& c = GetParam();
    core::Device device;
    // The device starts as a recognised drive with product, family and protocol in place, so a
    // rule that removes any of them leaves a visible gap.
    setFlag(device, attributes::Vaxel());
    setText(device, attributes::Product(), *c.product);
    setText(device, attributes::ProductFamily(), "Vaxel SSD Q9 Series");
    setText(device, attributes::ProductProtocol(), protocols::ATA);
    setText(device, attributes::SerialNumber(), c.serial);
    for (const char* flag : c.trueFlags) {
        // The row names a flag by its key, so the property is built from that text instead of from
        // an attribute definition.
        setBoolProperty(device.getProperties(), core::Property(flag, flag, "boolean"), true);
    }
    // Lemal's rows need more input: 0x20 sets bit 5 of byte 928, which the EDrive rule reads, and
    // the "stale" text shows whether the rule cleared ErrorString or left it alone.
    if (*c.product == products::Lemal) {
        core::Payload area(1024);
        area.getData()[928] = 0x20;
        device.setProperty(core::Property(attributes::VendorUniqueIdentifyPayload(), area));
        setText(device, attributes::ErrorString(), "stale");
    }
    EXPECT_EQ(identify(device), core::Status());
    for (const auto& expected : c.expected) {
        EXPECT_EQ(test::attributeBytes(device.getProperties(), expected.first), expected.second) << expected.first;
    }
}

// Limuk keeps its record with a serial of this length, while the rows with seven and nine
// characters expect the record to be removed. The other rows use it so that serial length does not
// affect them.
const std::string eight = "________";

// Posos with TCGSupported gains " Opal Ready" and gets no remote erase flag, Mifas without it
// gains " No Opal" and does, and Voves keeps its family text unchanged. A wrong serial length
// removes the Vaxel flag, product and family but leaves the protocol. Lemal appears twice because
// its SMART, error text and EDrive results depend on the NVMe 1.2 flag. Each row's name becomes
// part of the test name, so it must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, VaxelRules,
    ::testing::Values(
        RuleCase{"OpalReady", &products::Posos, {"TCGSupported"}, eight,
                 {{"ProductFamily", text("Vaxel SSD Q9 Series Opal Ready")},
                  {"DigitalFenceSupported", yes},
                  {"RemoteSecureEraseSupported", absent}}},
        RuleCase{"NoOpal", &products::Mifas, {}, eight,
                 {{"ProductFamily", text("Vaxel SSD Q9 Series No Opal")},
                  {"DigitalFenceSupported", yes},
                  {"RemoteSecureEraseSupported", yes}}},
        RuleCase{"Voves", &products::Voves, {}, eight,
                 {{"ProductFamily", text("Vaxel SSD Q9 Series")},
                  {"DigitalFenceSupported", yes},
                  {"RemoteSecureEraseSupported", yes},
                  {"SMI", yes}}},
        RuleCase{"ShortSerial", &products::Limuk, {}, "_______",
                 {{"Vaxel", absent},
                  {"Product", absent},
                  {"ProductFamily", absent},
                  {"ProductProtocol", text("ATA")}}},
        RuleCase{"LongSerial", &products::Zugun, {}, "_________",
                 {{"Vaxel", absent}, {"Product", absent}, {"ProductFamily", absent}}},
        RuleCase{"EightCharacterSerial", &products::Limuk, {}, eight,
                 {{"Vaxel", yes}, {"Product", text("Limuk")}, {"ProductFamily", text("Vaxel SSD Q9 Series")}}},
        RuleCase{"Gen3Variant", &products::Fazos, {}, eight, {{"VaxelGen3SATA", yes}, {"VaxelNVMe", no}}},
        RuleCase{"Gen3KodasVariant", &products::Tugul, {}, eight, {{"VaxelGen3SATA", yes}}},
        RuleCase{"Gen3Listed", &products::Vozik, {}, eight,
                 {{"VaxelGen3SATA", yes}, {"TelemetryLogSupported", yes}}},
        RuleCase{"NotGen3", &products::Bofan, {}, eight, {{"VaxelGen3SATA", no}, {"TelemetryLogSupported", absent}}},
        RuleCase{"SmiWithNvme12", &products::Lemal, {"NVMe1Point2OrGreater"}, eight,
                 {{"SMI", yes}, {"SMARTEnabled", yes}, {"ErrorString", text("")}, {"EDriveSupported", yes}}},
        RuleCase{"SmiWithoutNvme12", &products::Lemal, {}, eight,
                 {{"SMI", yes}, {"SMARTEnabled", absent}, {"ErrorString", text("stale")}, {"EDriveSupported", absent}}},
        RuleCase{"DualPort", &products::Bilek, {}, eight,
                 {{"IsDualPort", yes}, {"VaxelNVMe", yes}, {"SMARTEnabled", yes}, {"SMI", no}}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(VaxelProductIdentifier, GenThreeTestIgnoresCase) {
    core::Device device;
    setText(device, attributes::Product(), "fazos");
    setText(device, attributes::SerialNumber(), eight);
    identify(device);
    EXPECT_EQ(valueOf(device, attributes::VaxelGen3SATA()), yes);
}

// 0xDF has every bit set except bit 5. The result must be a stored false and not a missing
// attribute, because the area was present and could be read.
TEST(VaxelProductIdentifier, EDriveFollowsBitFiveOfTheArea) {
    core::Device device;
    setText(device, attributes::Product(), products::Lemal);
    setFlag(device, attributes::NVMe1Point2OrGreater());
    core::Payload area(1024);
    area.getData()[928] = 0xDF;
    device.setProperty(core::Property(attributes::VendorUniqueIdentifyPayload(), area));
    identify(device);
    EXPECT_EQ(valueOf(device, attributes::EDriveSupported()), no);
}

TEST(VaxelProductIdentifier, SecondIdentifyAppendsTheOpalSuffixAgain) {
    core::Device device;
    setText(device, attributes::Product(), products::Tibin);
    setText(device, attributes::ProductFamily(), "Vaxel SSD");
    identify(device);
    identify(device);
    EXPECT_EQ(valueOf(device, attributes::ProductFamily()), text("Vaxel SSD No Opal No Opal"));
}

TEST(VaxelProductIdentifier, LogsProductThenSerial) {
    core::Device device;
    setText(device, attributes::Product(), products::Bilek);
    setText(device, attributes::SerialNumber(), "SN-77");
    test::StringLogCapture log;
    identify(device);
    // From here on this local hides the text() helper, so the helper cannot be used in the rest of
    // the test.
    const std::string text = log.text();
    const auto product = text.find(": Product = Bilek\n");
    const auto serial = text.find(": Serial Number = SN-77\n");
    // Both searches must succeed before the positions are compared. npos is the largest value of
    // its type, so a missing serial line would otherwise pass the "less than" check.
    ASSERT_NE(product, std::string::npos);
    ASSERT_NE(serial, std::string::npos);
    EXPECT_LT(product, serial);
}

TEST(VaxelProductIdentifier, CloneIsAVaxelIdentifier) {
    ProductIdentifier identifier;
    std::unique_ptr<core::ProductIdentifier> copy = identifier.clone();
    // The copy is returned as a pointer to the base class; the cast shows that the derived type
    // was kept and not reduced to the base.
    EXPECT_NE(dynamic_cast<ProductIdentifier*>(copy.get()), nullptr);
    EXPECT_NE(copy.get(), &identifier);
}

// --- serial-number decoder -------------------------------------------------

TEST(VaxelSerialNumberDecoder, OnlyEighteenCharacterSerialsAreRead) {
    // Removing the first character gives 17 and adding one gives 19, so the lengths on both sides
    // of 18 are tried.
    for (const std::string& serial : {serialWithCode("QX", 'K').substr(1), serialWithCode("QX", 'K') + "_"}) {
        core::Device device;
        setText(device, attributes::SerialNumber(), serial);
        test::StringLogCapture log;
        ProductIdentifier::detectSerialNumber(device);
        EXPECT_EQ(log.count("Product ID = "), 0) << serial;
        // The serial number set above is the one property, so the decoder has added nothing.
        EXPECT_EQ(device.getProperties().size(), 1u) << serial;
    }
}

TEST(VaxelSerialNumberDecoder, LogsTheThreeFields) {
    core::Device device;
    setText(device, attributes::SerialNumber(), serialWithCode("qx", 'K', "960"));
    test::StringLogCapture log;
    ProductIdentifier::detectSerialNumber(device);
    EXPECT_EQ(log.count(": Product ID = qx\n"), 1);
    EXPECT_EQ(log.count(": Capacity = 960\n"), 1);
    EXPECT_EQ(log.count(": Form Factor = K\n"), 1);
    // Codes are compared as stored: a lower-case code names nothing.
    EXPECT_EQ(device.getProperties().size(), 1u);
}

// Expected outcome for one code and form factor. An empty product or family means that the decoder
// must leave that attribute absent.
struct SerialCase {
    std::string code;
    char formFactor;
    std::optional<std::string> product;
    std::optional<std::string> family;
    bool lsi;
};

TEST(VaxelSerialNumberDecoder, CodeTable) {
    // For QX the form factor picks the line: A, K and T give Nobis, while B and a lower-case k
    // give Bofan without a family. WQ sets only the LSI and Vaxel flags, and QQ is a code the
    // decoder does not know.
    const SerialCase cases[] = {
        {"QX", 'A', products::Nobis, std::string(series_texts::nobisSeries), false},
        {"QX", 'K', products::Nobis, std::string(series_texts::nobisSeries), false},
        {"QX", 'T', products::Nobis, std::string(series_texts::nobisSeries), false},
        {"QX", 'k', products::Bofan, std::nullopt, false},
        {"QX", 'B', products::Bofan, std::nullopt, false},
        {"QZ", 'A', products::Nakol, std::nullopt, false},
        {"ZQ", 'A', products::Todek, std::string(series_texts::todekSeries), false},
        {"QJ", 'A', products::Mopol, std::string(series_texts::mopolSecondSeries), false},
        {"QV", 'A', products::Nuvin, std::string(series_texts::nuvinSeries), true},
        {"JZ", 'A', products::Putel, std::string(series_texts::putelSeries), true},
        {"WQ", 'A', std::nullopt, std::nullopt, true},
        {"ZJ", 'A', products::Kodas, std::string("Vaxel SSD F230 Series"), false},
        {"QQ", 'A', std::nullopt, std::nullopt, false},
    };
    for (const SerialCase& c : cases) {
        core::Device device;
        setText(device, attributes::SerialNumber(), serialWithCode(c.code, c.formFactor));
        ProductIdentifier::detectSerialNumber(device);
        // A code counts as known if it names a product or sets LSI. WQ has no product but is still
        // marked as Vaxel; QQ has neither, so nothing is written.
        const bool known = c.product || c.lsi;
        EXPECT_EQ(valueOf(device, attributes::Vaxel()), known ? yes : absent) << c.code << c.formFactor;
        EXPECT_EQ(valueOf(device, attributes::Product()), c.product ? text(*c.product) : absent) << c.code;
        EXPECT_EQ(valueOf(device, attributes::ProductFamily()), c.family ? text(*c.family) : absent) << c.code;
        EXPECT_EQ(valueOf(device, attributes::LSI()), c.lsi ? yes : absent) << c.code;
    }
}

// Every decoded line has its own code and every family its own text.
TEST(VaxelSerialNumberDecoder, CodesAndSeriesAreDistinct) {
    // QX is left out because its product depends on the form factor as well as the code. A new
    // code in the decoder needs an entry here and new totals at the end of the test.
    const std::string codes[] = {"QZ", "JQ", "XJ", "ZQ", "QJ", "VQ", "QV", "XQ", "ZX", "JZ", "QW", "WQ", "XZ", "ZJ"};
    // These maps go from decoded text back to the code that produced it. Inside this test the
    // first one hides the products namespace.
    std::map<std::string, std::string> products;
    std::map<std::string, std::string> families;
    for (const std::string& code : codes) {
        core::Device device;
        setText(device, attributes::SerialNumber(), serialWithCode(code, 'A'));
        ProductIdentifier::detectSerialNumber(device);
        EXPECT_EQ(valueOf(device, attributes::Vaxel()), yes) << code;
        const std::string product = core::getPropertyString(device.getProperties(), attributes::Product());
        const std::string family = core::getPropertyString(device.getProperties(), attributes::ProductFamily());
        if (!product.empty()) {
            // emplace reports false when the key is already there, so two codes that decode to the
            // same product fail here. The families below are checked in the same way.
            EXPECT_TRUE(products.emplace(product, code).second) << code;
        }
        if (!family.empty()) {
            EXPECT_TRUE(families.emplace(family, code).second) << code;
            // Searching backwards from position 0 can only succeed at the very start, so this is a
            // prefix check.
            EXPECT_EQ(family.rfind("Vaxel SSD ", 0), 0u) << family;
        }
    }
    // Fourteen codes less WQ leave 13 products, and 13 + 1 = 14.
    EXPECT_EQ(products.size() + 1, 14u);  // the LSI-only code names no line
    // WQ and QZ give no family, so 14 - 2 = 12 remain.
    EXPECT_EQ(families.size(), 12u);      // Nobis's is the thirteenth
}

// The serial decoder stores Kodas, but the product had been read earlier, when it was still empty.
// The log line with nothing after "Product = " shows that, and the Gen3 flag follows the earlier
// value. The client drive decoder differs: its product is visible to the rules.
TEST(VaxelSerialNumberDecoder, IdentifyUsesThePreDecoderProduct) {
    core::Device device;
    device.addProductIdentifier(ProductIdentifier());
    setText(device, attributes::SerialNumber(), serialWithCode("ZJ", 'A'));
    test::StringLogCapture log;
    device.identify();
    EXPECT_EQ(valueOf(device, attributes::Product()), text(products::Kodas));
    EXPECT_EQ(valueOf(device, attributes::Vaxel()), yes);
    EXPECT_EQ(valueOf(device, attributes::VaxelGen3SATA()), no);
    EXPECT_EQ(log.count(": Product = \n"), 1);
}

// The decoder sets the Vaxel flag without a family, and identification then fills in the generic
// one. So the family rule must run after the serial decoder. Bofan shows the same for a code that
// names a product but has no family.
TEST(VaxelSerialNumberDecoder, LsiOnlyDriveGetsTheGenericFamily) {
    core::Device device;
    setText(device, attributes::SerialNumber(), serialWithCode("WQ", 'A'));
    identify(device);
    EXPECT_EQ(valueOf(device, attributes::LSI()), yes);
    EXPECT_EQ(valueOf(device, attributes::Product()), absent);
    EXPECT_EQ(valueOf(device, attributes::ProductFamily()), text("Vaxel SSD"));

    core::Device bofan;
    setText(bofan, attributes::SerialNumber(), serialWithCode("QX", 'B'));
    identify(bofan);
    EXPECT_EQ(valueOf(bofan, attributes::Product()), text(products::Bofan));
    EXPECT_EQ(valueOf(bofan, attributes::ProductFamily()), text("Vaxel SSD"));
}

// The device has an NVMe command path, so a command could be sent; the empty list shows that none
// is without a serial number.
TEST(VaxelProductIdentifier, EmptySerialReachesNoDecoder) {
    auto path = std::make_shared<test::FakeCommandPath>("fake");
    core::Device device;
    device.addCommandPath(path);
    device.setCommandSet(commands::nvme::commandSetName, "fake");
    identify(device);
    EXPECT_TRUE(path->sent().empty());
}

// --- client drive decoder ----------------------------------------------------

// A reply of the vendor-unique read with the signature, product code
// characters 0-1, four raw revision bytes and the configuration code.
Bytes clientReply(const std::string& productCode = "C7", const std::string& configuration = "1A2B",
                  const std::string& signature = "FGRev", size_t size = 4096) {
    // The filler is non-zero, so a decoder that read from the wrong offset would pick up 0xEE
    // bytes instead of finding what looks like empty space.
    Bytes reply(size, 0xEE);
    // The copies take fixed counts, so the arguments need at least 5, 2 and 4 characters. The last
    // field ends at 174 + 4 = 178, which is the smallest reply size this function can fill.
    std::copy_n(signature.begin(), 5, reply.begin() + 160);
    std::copy_n(productCode.begin(), 2, reply.begin() + 168);
    // A NUL, a space and a control byte are included because the revision must be kept byte for
    // byte, without trimming or stopping at the NUL.
    const uint8_t revision[] = {'R', 0x00, ' ', 0x07};
    std::copy_n(revision, 4, reply.begin() + 170);
    std::copy_n(configuration.begin(), 4, reply.begin() + 174);
    return reply;
}

// An NVMe drive that the catalog does not name, reached through the real
// namespace path.
struct ClientRig {
    // Must be declared before the controller reference: members are initialised in declaration
    // order, and the reference is obtained from this rig.
    sim::Rig rig;
    sim::SimNvmeController& controller;
    core::Device device;

    ClientRig() : controller(rig.addNvmeDrive(0)) {
        auto connection = std::make_shared<connections::path::Connection>("/dev/nvme0n1");
        EXPECT_EQ(connection->open(), core::status::completedSuccessfully());
        device.addCommandPath(std::make_shared<command_paths::nvme_namespace::CommandPath>(connection));
        device.setCommandSet(commands::nvme::commandSetName, command_paths::nvme_namespace::commandPathName);
        // Identification sends no command for an empty serial, so one is needed. With two
        // characters it is too short for the serial decoder, which leaves the client decoder as
        // the source of the results.
        setText(device, attributes::SerialNumber(), "S1");
        device.setProperty(core::Property(attributes::NamespaceId(), uint32_t(1)));
        device.setProperty(core::Property(attributes::SectorDataSize(), uint32_t(512)));
        // The capacity comes from the last block address plus one: 1000215216 blocks of 512 bytes
        // are 512110190592 bytes, which appears as "_512" in ConfigID.
        device.setProperty(core::Property(attributes::MaximumLBA(), uint64_t(1000215215)));
    }

    // Collects just the attributes of interest to the client decoder, without those the
    // constructor sets. An empty map therefore means that the decoder wrote none of them.
    std::map<std::string, Bytes> decoded() {
        std::map<std::string, Bytes> out;
        for (const char* key : {"Product", "Vaxel", "SMI", "FlipgateRevision", "ConfigID", "ProductFamily", "OEM",
                                "FormFactor", "ProductProtocol"}) {
            if (auto value = test::attributeBytes(device.getProperties(), key)) {
                out[key] = *value;
            }
        }
        return out;
    }
};

TEST(VaxelClientDriveDecoder, DecodesALemalDrive) {
    ClientRig client;
    client.controller.setVendorReadReply(clientReply());
    ProductIdentifier::detectClientSSDs(client.device);

    const auto reads = client.controller.vendorCommands();
    // Stops the test if no command was recorded, since the lines below index the first element.
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].opcode, 0xC2);
    EXPECT_EQ(reads[0].nsid, 1u);
    EXPECT_EQ(reads[0].dword10, 0x400u);
    EXPECT_EQ(reads[0].dword12, 0x58u);
    EXPECT_EQ(reads[0].dataLength, 4096u);

    // The revision is the four raw bytes followed by a terminating zero. ConfigID joins the
    // configuration code and the capacity in gigabytes. ProductProtocol is among the collected
    // keys but not listed here, so the decoder must not write it.
    const std::map<std::string, Bytes> expected = {
        {"Product", textBytes("Lemal")},
        {"Vaxel", {1}},
        {"SMI", {1}},
        {"FlipgateRevision", {'R', 0x00, ' ', 0x07, 0x00}},
        {"ConfigID", textBytes("1A2B_512")},
        {"ProductFamily", textBytes("Vaxel SSD CL300 Series")},
        {"OEM", textBytes("Microsoft")},
        {"FormFactor", textBytes("M_2")},
    };
    EXPECT_EQ(client.decoded(), expected);
}

TEST(VaxelClientDriveDecoder, IdentifyRunsItForUnnamedNvmeDrives) {
    ClientRig client;
    client.controller.setVendorReadReply(clientReply("C8", "07xC"));
    // With this flag set, the rule for the decoded product clears ErrorString, which is checked at
    // the end of the test.
    client.device.setProperty(core::Property(attributes::NVMe1Point2OrGreater(), true));
    EXPECT_EQ(identify(client.device), core::Status());
    EXPECT_EQ(valueOf(client.device, attributes::Product()), text(products::Lovul));
    EXPECT_EQ(valueOf(client.device, attributes::ProductFamily()), text("Vaxel SSD CL400 Series"));
    EXPECT_EQ(valueOf(client.device, attributes::OEM()), text(oems::Gisor));
    EXPECT_EQ(valueOf(client.device, attributes::FormFactor()), text(form_factor::SiP));
    EXPECT_EQ(valueOf(client.device, attributes::ConfigID()), text("07xC_512"));
    // The rules see the decoded line.
    EXPECT_EQ(valueOf(client.device, attributes::SMI()), yes);
    EXPECT_EQ(valueOf(client.device, attributes::ErrorString()), text(""));
}

// Every case starts from a rig that would decode and spoils one condition. A failure must leave no
// partial record, even if it is found after some fields have already been read from the reply.
TEST(VaxelClientDriveDecoder, WritesNothingWhenAStepFails) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*prepare)(ClientRig&);
    };
    const Case cases[] = {
        {"namespace management",
         [](ClientRig& c) {
             c.device.setProperty(core::Property(attributes::NamespaceManagementSupported(), true));
             c.controller.setVendorReadReply(clientReply());
         }},
        {"99 GB",
         [](ClientRig& c) {
             // 193359375 blocks of 512 bytes are exactly 99000000000 bytes, one gigabyte below the
             // size that is accepted in the next test.
             c.device.setProperty(core::Property(attributes::MaximumLBA(), uint64_t(193359374)));
             c.controller.setVendorReadReply(clientReply());
         }},
        {"signature case",
         [](ClientRig& c) { c.controller.setVendorReadReply(clientReply("C7", "1A2B", "fgrev")); }},
        {"no SectorDataSize",
         [](ClientRig& c) {
             c.device.removeProperty(attributes::SectorDataSize());
             c.controller.setVendorReadReply(clientReply());
         }},
        {"no MaximumLBA",
         [](ClientRig& c) {
             c.device.removeProperty(attributes::MaximumLBA());
             c.controller.setVendorReadReply(clientReply());
         }},
        {"unknown product code", [](ClientRig& c) { c.controller.setVendorReadReply(clientReply("C9")); }},
        {"command refused", [](ClientRig&) {}},
    };
    for (const Case& c : cases) {
        ClientRig client;
        c.prepare(client);
        ProductIdentifier::detectClientSSDs(client.device);
        EXPECT_TRUE(client.decoded().empty()) << c.name;
        // The read is sent in every case, including those where the device's own attributes rule
        // the drive out, so those conditions do not hold the command back.
        EXPECT_EQ(client.controller.vendorCommands().size(), 1u) << c.name;
    }
}

TEST(VaxelClientDriveDecoder, HundredGigabytesDecode) {
    ClientRig client;
    // 195312500 blocks of 512 bytes are exactly 100000000000 bytes, which is accepted and written
    // as "_100".
    client.device.setProperty(core::Property(attributes::MaximumLBA(), uint64_t(195312499)));
    client.controller.setVendorReadReply(clientReply());
    ProductIdentifier::detectClientSSDs(client.device);
    EXPECT_EQ(valueOf(client.device, attributes::ConfigID()), text("1A2B_100"));
}

TEST(VaxelClientDriveDecoder, UnknownOemAndFormFactorCodesAreLeftOut) {
    ClientRig client;
    // The product code is a known one, so the drive is still decoded. The OEM and form factor come
    // from the configuration code, and an unknown value there leaves out those two attributes
    // without rejecting the drive.
    client.controller.setVendorReadReply(clientReply("C7", "14xD"));
    ProductIdentifier::detectClientSSDs(client.device);
    EXPECT_EQ(valueOf(client.device, attributes::Product()), text(products::Lemal));
    EXPECT_EQ(valueOf(client.device, attributes::OEM()), absent);
    EXPECT_EQ(valueOf(client.device, attributes::FormFactor()), absent);
}

// No reply is set because only the outgoing command is checked: a missing namespace ID does not
// stop the read, it is sent with 0.
TEST(VaxelClientDriveDecoder, AbsentNamespaceIdReadsAsZero) {
    ClientRig client;
    client.device.removeProperty(attributes::NamespaceId());
    ProductIdentifier::detectClientSSDs(client.device);
    ASSERT_EQ(client.controller.vendorCommands().size(), 1u);
    EXPECT_EQ(client.controller.vendorCommands()[0].nsid, 0u);
}

TEST(VaxelClientDriveDecoder, ShortReplyIsNotRead) {
    // The fields end at byte 178, so the 511-byte reply contains all of them and is still refused:
    // the decoder checks the length of the reply, not whether the fields fit. 512 bytes are enough
    // even though the command asks for 4096.
    for (uint32_t size : {511u, 512u}) {
        auto path = std::make_shared<test::FakeCommandPath>("fake");
        core::CommandResult reply;
        Bytes bytes = clientReply("C7", "1A2B", "FGRev", size);
        reply.setOutputPayload(core::Payload(bytes.data(), size));
        // The fake path hands back this prepared result, which makes a short reply possible
        // without the simulated controller.
        path->script(reply);
        core::Device device;
        device.addCommandPath(path);
        device.setCommandSet(commands::nvme::commandSetName, "fake");
        device.setProperty(core::Property(attributes::SectorDataSize(), uint32_t(512)));
        device.setProperty(core::Property(attributes::MaximumLBA(), uint64_t(1000215215)));
        ProductIdentifier::detectClientSSDs(device);
        EXPECT_EQ(valueOf(device, attributes::Product()).has_value(), size == 512u) << size;
    }
}

TEST(VaxelClientDriveDecoder, SataDriveGetsNoCommand) {
    auto path = std::make_shared<test::FakeCommandPath>("fake");
    core::Device device;
    device.addCommandPath(path);
    // The serial is not empty here, so the ATA command set is what keeps the vendor read from
    // being sent.
    device.setCommandSet(commands::ata::commandSetName, "fake");
    setText(device, attributes::SerialNumber(), "S1");
    identify(device);
    EXPECT_TRUE(path->sent().empty());
    EXPECT_EQ(valueOf(device, attributes::Product()), absent);
}

}  // namespace product_identifier_vaxel_ssd_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
