#pragma once

#include <string>

#include "morv/core/Device.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/Catalog.h"

// The one routine that runs any catalog detector on a device.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

// The three identity texts a detector tests, upper-cased (a to z only).
struct Identity {
    std::string firmware;
    std::string model;
    std::string serial;
};

// Reads Firmware, ModelNumber and SerialNumber (keys found with case ignored).
// An absent or empty attribute reads as the empty text; otherwise the value
// without its last byte, the NUL that string values carry.
Identity readIdentity(const core::PropertyMap& properties);

// The first block, in order, of which an entry holds for the identity (and
// whose serial pattern, if any, matches); null when none does.
const Block* findMatch(const Detector& detector, const Identity& identity);

// Tests the detector on the device and, on a match, writes the block's product
// record in its fixed order: Vaxel, Product, ProductFamily, [OEM], [ConfigID],
// [LSI | MultiComponentDevice], ProductProtocol, [FormFactor]. Without a match
// nothing is written. Nothing is ever removed or written false.
void runDetector(const Detector& detector, core::Device& device);
// The same with the identity already read: a detector writes none of the
// three texts, so one reading serves every detector run on a device.
void runDetector(const Detector& detector, core::Device& device, const Identity& identity);

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
