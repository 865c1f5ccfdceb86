#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "morv/core/Device.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/Catalog.h"

// Helpers of the catalog data tests: devices that carry only identity
// attributes, the product record read back in a fixed order, and entries
// picked from the tables.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_test {

// What a record field reads when the device lacks the attribute.
extern const std::string absent;

// A device without connections whose ModelNumber and SerialNumber hold the
// texts (an empty text leaves the attribute out).
core::Device deviceWith(const std::string& model, const std::string& serial = "");

void setText(core::Device& device, const core::Property& definition, const std::string& text);

// An attribute's value as text, or `absent`.
std::string text(core::Device& device, const std::string& key);

// The record fields in a fixed order: Vaxel, Product, ProductFamily, OEM,
// ConfigID, LSI, MultiComponentDevice, ProductProtocol, FormFactor.
std::vector<std::string> record(core::Device& device);

// The record that the whole catalog leaves on a device with these texts.
std::vector<std::string> catalogRecord(const std::string& model, const std::string& serial = "");

// No field written.
extern const std::vector<std::string> nothing;

std::string lower(std::string text);

// The model and serial number that make an entry hold: the text itself, a
// prefix with "-X1" after it, a serial prefix with "123456" after it.
std::pair<std::string, std::string> identityFor(const catalog::Entry& entry);

// The record fields that a block of the detector writes on a device that
// held none of them.
std::vector<std::string> blockRecord(const catalog::Detector& detector, const catalog::Block& block);

const catalog::Block& blockOf(const catalog::Detector& detector, std::size_t index);
// The text of entry `index` of block `block` (both counted from 0).
std::string entryOf(const catalog::Detector& detector, std::size_t block, std::size_t index);

// Runs the identity of every entry of the detectors at these catalog
// positions through the whole catalog and expects its block's record. An
// exact model that a later detector also lists is left to that detector's
// tests. Returns the number of detectors and of entries checked.
std::pair<std::size_t, std::size_t> expectEveryEntryGivesItsBlock(const std::set<int>& positions);

}  // namespace catalog_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
