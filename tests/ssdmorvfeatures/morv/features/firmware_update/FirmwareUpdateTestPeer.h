// Reaches into a FirmwareUpdate for the tests: its images, sender and mapping.
#pragma once

#include <memory>
#include <vector>

#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/firmware_update/FirmwareUpdate.h"
#include "morv/features/firmware_update/SendFirmware.h"

namespace morv {
namespace features {
namespace firmware_update {

class FirmwareUpdateTestPeer {
public:
    static const std::vector<core::Payload>& binaries(const FirmwareUpdate& feature) { return feature.binaries; }
    static SendFirmware* sender(const FirmwareUpdate& feature) { return feature.sender.get(); }
    static int32_t source(const FirmwareUpdate& feature) { return feature.source; }
    static void setSender(FirmwareUpdate& feature, std::unique_ptr<SendFirmware> sender) {
        feature.sender = std::move(sender);
    }
    // The attributes the feature reads from a module's attribute export.
    static std::unique_ptr<core::PropertyMap> moduleAttributes(FirmwareUpdate& feature,
                                                               FirmwareUpdate::AttributeExport function) {
        return feature.retrieveMappingAttributes(function, "", 0);
    }
    // The mapping's Status as a module would have answered it.
    static void setMappingStatus(FirmwareUpdate& feature, uint64_t status) {
        core::setProperty(*feature.mapping, core::Property(features::attributes::firmware_update::Status(), status));
    }
};

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
