/*
 * Holds the device and the inputs shared by the features that format a drive, and leaves the
 * formatting itself to derived classes.
 */
#include "morv/features/format/Format.h"

#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/features/FeatureAttributes.h"

namespace morv {
namespace features {
namespace format {

Format::Format(std::shared_ptr<core::Device> device) : Feature(), device(std::move(device)) {}

Format::Format(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties)
    : Feature(inputProperties), device(std::move(device)) {}

Format::~Format() = default;

// Writes to the feature's own inputs; the map given to the constructor stays unchanged.
void Format::setForce(bool force) {
    product_identifiers::setBoolProperty(inputProperties, attributes::format::Force(), force);
}

}  // namespace format
}  // namespace features
}  // namespace morv
