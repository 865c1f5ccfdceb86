/*
 * Builds devices from a model and serial number, runs the catalog on them and reads the result
 * back as nine texts. The expected side comes from blockRecord, which lists a block's row in the
 * same order, so the two vectors can be compared directly. identityFor supplies a model and serial
 * number that satisfy a given entry, which links the catalog data to a device to test it with.
 */
#include "CatalogRecords.h"

#include <algorithm>
#include <cctype>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_records {

void setText(core::Device& device, const core::Property& definition, const std::string& text) {
    product_identifiers::setStringProperty(device, definition, text);
}

core::Device deviceWith(const std::string& model, const std::string& serial) {
    core::Device device;
    if (!model.empty()) {
        setText(device, core::attributes::ModelNumber(), model);
    }
    if (!serial.empty()) {
        setText(device, core::attributes::SerialNumber(), serial);
    }
    return device;
}

std::string text(core::Device& device, const std::string& key) {
    const auto entry = core::findProperty(device.getProperties(), key);
    // A missing key becomes the `absent` text, so an attribute that was never written can be
    // compared like any other.
    return entry == device.getProperties().end() ? std::string(absent) : entry->second.toString();
}

std::vector<std::string> record(core::Device& device) {
    std::vector<std::string> fields;
    // blockRecord must list its fields in this same order, and nothing() must hold as many.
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

const std::vector<std::string>& nothing() {
    static const std::vector<std::string> fields(9, absent);
    return fields;
}

std::string lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Text "AB1" gives model "AB1-X1" as a model prefix, serial "AB1123456" as a serial prefix, and
// model "AB1" otherwise.
std::pair<std::string, std::string> identityFor(const catalog::Entry& entry) {
    switch (entry.kind) {
        case catalog::TestKind::modelPrefix:
            return {std::string(entry.text) + "-X1", ""};
        case catalog::TestKind::serialPrefix:
            return {"", std::string(entry.text) + "123456"};
        default:
            return {entry.text, ""};
    }
}

std::vector<std::string> blockRecord(const catalog::Detector& detector, const catalog::Block& block) {
    const catalog::Record& r = block.record;
    // Null pointers in the row mean "not written". The flag holds one value, so at most one of the
    // two marks is "True".
    return {"True",
            *detector.product,
            r.family,
            r.oem ? *r.oem : absent,
            r.configId ? r.configId : absent,
            r.flag == catalog::Flag::lsi ? "True" : absent,
            r.flag == catalog::Flag::multiComponentDevice ? "True" : absent,
            *detector.protocol,
            r.formFactor ? *r.formFactor : std::string(absent)};
}

// The index counts from 0 and is not checked against the number of blocks.
const catalog::Block& blockOf(const catalog::Detector& detector, size_t index) {
    return detector.blocks.begin()[index];
}

}  // namespace catalog_records
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
