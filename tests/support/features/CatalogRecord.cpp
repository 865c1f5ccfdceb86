/*
 * Builds a device from identity texts, lets the catalog detection write its findings into that
 * device, and reads a fixed list of attributes back as text. Since missing attributes get a marker
 * text, a record has the same length whatever the catalog found, and two records can be compared
 * as plain vectors.
 */
#include "support/features/CatalogRecord.h"

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

namespace morv {
namespace test {

const char* const absentAttribute = "<absent>";

core::Device identityDevice(const std::string& model, const std::string& serial, const std::string& firmware) {
    core::Device device;
    if (!model.empty()) {
        features::product_identifiers::setStringProperty(device, core::attributes::ModelNumber(), model);
    }
    if (!serial.empty()) {
        features::product_identifiers::setStringProperty(device, core::attributes::SerialNumber(), serial);
    }
    if (!firmware.empty()) {
        features::product_identifiers::setStringProperty(device, core::attributes::Firmware(), firmware);
    }
    return device;
}

std::string attributeText(core::Device& device, const std::string& key) {
    // A marker other than the empty string keeps a missing attribute apart from one that holds
    // empty text.
    const auto entry = core::findProperty(device.getProperties(), key);
    return entry == device.getProperties().end() ? absentAttribute : entry->second.toString();
}

std::vector<std::string> productRecord(core::Device& device) {
    std::vector<std::string> fields;
    // The order is what callers compare against, and the number of keys must stay equal to the 9
    // in noRecord().
    for (const char* key : {"Vaxel", "Product", "ProductFamily", "OEM", "ConfigID", "LSI", "MultiComponentDevice",
                            "ProductProtocol", "FormFactor"}) {
        fields.push_back(attributeText(device, key));
    }
    return fields;
}

std::vector<std::string> catalogRecord(const std::string& model, const std::string& serial) {
    core::Device device = identityDevice(model, serial);
    // Works on the device in place; no firmware was given, so that attribute is absent during
    // detection.
    features::product_identifiers::vaxel_ssd::ProductIdentifier::detectFromCatalog(device);
    return productRecord(device);
}

std::vector<std::string> noRecord() {
    return std::vector<std::string>(9, absentAttribute);
}

std::string lowerCase(std::string text) {
    for (char& c : text) {
        // Changes ASCII letters only, without regard to the locale; other bytes stay as they are.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace test
}  // namespace morv
