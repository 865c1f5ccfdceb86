#pragma once

#include <string>
#include <utility>
#include <vector>

#include "morv/core/Device.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/Catalog.h"

// Helpers of the catalog data tests: devices with an identity, the product
// record that the catalog leaves on them, and the record that a block's row
// says it writes.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_records {

// The text of a key that the device does not hold.
constexpr char absent[] = "<absent>";

void setText(core::Device& device, const core::Property& definition, const std::string& text);

// A device holding only the given model and serial number (an empty text is
// not stored).
core::Device deviceWith(const std::string& model, const std::string& serial = "");

// The value of a key as text, or `absent`.
std::string text(core::Device& device, const std::string& key);

// The record fields in a fixed order: Vaxel, Product, ProductFamily, OEM,
// ConfigID, LSI, MultiComponentDevice, ProductProtocol, FormFactor.
std::vector<std::string> record(core::Device& device);

// The record of a device with this identity after the whole catalog has run.
std::vector<std::string> catalogRecord(const std::string& model, const std::string& serial = "");

// Nine times `absent`: nothing written.
const std::vector<std::string>& nothing();

std::string lower(std::string text);

// The model and serial number that make an entry hold: the text itself, a
// prefix with something after it, a serial prefix with a serial after it.
std::pair<std::string, std::string> identityFor(const catalog::Entry& entry);

// The record fields (as `record` orders them) that the block writes on a
// device that held nothing before.
std::vector<std::string> blockRecord(const catalog::Detector& detector, const catalog::Block& block);

const catalog::Block& blockOf(const catalog::Detector& detector, size_t index);

}  // namespace catalog_records
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
