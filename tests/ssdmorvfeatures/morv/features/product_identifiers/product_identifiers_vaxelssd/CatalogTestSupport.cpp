#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogTestSupport.h"

#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_test {

namespace attributes = core::attributes;
using catalog::Block;
using catalog::Detector;
using catalog::Entry;
using catalog::TestKind;

const std::string absent = "<absent>";

const std::vector<std::string> nothing(9, absent);

void setText(core::Device& device, const core::Property& definition, const std::string& text) {
    product_identifiers::setStringProperty(device, definition, text);
}

core::Device deviceWith(const std::string& model, const std::string& serial) {
    core::Device device;
    if (!model.empty()) {
        setText(device, attributes::ModelNumber(), model);
    }
    if (!serial.empty()) {
        setText(device, attributes::SerialNumber(), serial);
    }
    return device;
}

std::string text(core::Device& device, const std::string& key) {
    const auto entry = core::findProperty(device.getProperties(), key);
    return entry == device.getProperties().end() ? absent : entry->second.toString();
}

std::vector<std::string> record(core::Device& device) {
    std::vector<std::string> fields;
    for (const char* key : {"Vaxel", "Product", "ProductFamily", "OEM", "ConfigID", "LSI", "MultiComponentDevice",
                            "ProductProtocol", "FormFactor"}) {
        fields.push_back(text(device, key));
    }
    return fields;
}

std::vector<std::string> catalogRecord(const std::string& model, const std::string& serial) {
    core::Device device = deviceWith(model, serial);
    ProductIdentifier::detectFromCatalog(device);
    return record(device);
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::pair<std::string, std::string> identityFor(const Entry& entry) {
    switch (entry.kind) {
        case TestKind::modelPrefix:
            return {std::string(entry.text) + "-X1", ""};
        case TestKind::serialPrefix:
            return {"", std::string(entry.text) + "123456"};
        default:
            return {entry.text, ""};
    }
}

std::vector<std::string> blockRecord(const Detector& detector, const Block& block) {
    const catalog::Record& r = block.record;
    return {"True",
            *detector.product,
            r.family,
            r.oem ? *r.oem : absent,
            r.configId ? r.configId : absent,
            r.flag == catalog::Flag::lsi ? "True" : absent,
            r.flag == catalog::Flag::multiComponentDevice ? "True" : absent,
            *detector.protocol,
            r.formFactor ? *r.formFactor : absent};
}

const Block& blockOf(const Detector& detector, std::size_t index) { return detector.blocks.begin()[index]; }

std::string entryOf(const Detector& detector, std::size_t block, std::size_t index) {
    return blockOf(detector, block).entries.begin()[index].text;
}

namespace {

// Whether a detector after `position` lists the text as an exact model.
bool listedLater(int position, const std::string& model) {
    for (const auto& call : ProductIdentifier::catalogOrder()) {
        if (call.position <= position) {
            continue;
        }
        for (const Block& block : call.detector->blocks) {
            for (const Entry& entry : block.entries) {
                if (entry.kind == TestKind::modelEquals && model == entry.text) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

std::pair<std::size_t, std::size_t> expectEveryEntryGivesItsBlock(const std::set<int>& positions) {
    std::size_t detectors = 0;
    std::size_t entries = 0;
    for (const auto& call : ProductIdentifier::catalogOrder()) {
        if (!positions.count(call.position)) {
            continue;
        }
        ++detectors;
        for (const Block& block : call.detector->blocks) {
            for (const Entry& entry : block.entries) {
                if (entry.kind == TestKind::modelEquals && listedLater(call.position, entry.text)) {
                    continue;
                }
                ++entries;
                const auto identity = identityFor(entry);
                EXPECT_EQ(blockRecord(*call.detector, block), catalogRecord(identity.first, identity.second))
                    << call.name << " " << entry.text;
            }
        }
    }
    return {detectors, entries};
}

}  // namespace catalog_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
