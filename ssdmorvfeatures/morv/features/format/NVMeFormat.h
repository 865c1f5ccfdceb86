#pragma once

#include <cstdint>
#include <memory>

#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/features/format/Format.h"

namespace morv {
namespace features {
namespace format {

// Formats one NVMe namespace with Format NVM. Inputs (byte values unless
// noted): LBAFormat, MetadataSettings, ProtectionInformation,
// ProtectionInformationLocation, SecureEraseSetting and NamespaceId (32 bits).
// By default the namespace is formatted again as it is formatted now, with a
// cryptographic erase (a user-data erase on the Resir and Vepan lines).
//
// Format NVM on namespace 0 or FFFFFFFFh formats every namespace of the
// controller. Such a namespace is refused unless the caller chose it: set it
// with setNamespaceId or hand it over in the constructor's map.
class NVMeFormat : public Format {
public:
    explicit NVMeFormat(std::shared_ptr<core::Device> device);
    // Inputs missing from the map take the drive's defaults; given ones keep
    // their value and type.
    NVMeFormat(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties);
    ~NVMeFormat() override;

    // Runs the checks, then one Format NVM with a two-hour time-out, wrapped
    // in the quick-format handshake where the checks asked for it. Progress
    // 10, 50, 100.
    core::Status format() override;
    core::Status canRun() override;

    // Set Features E3h with 80h; any refusal is "Failed to format drive.".
    core::Status enableQuickFormat();
    // Polls Get Features E3h every 5 seconds until its value is 0, for at
    // most 1880 seconds.
    core::Status getQuickFormatStatus();

    void setLBAFormat(uint8_t value);
    void setMetadataSettings(uint8_t value);
    void setProtectionInformation(uint8_t value);
    void setProtectionInformationLocation(uint8_t value);
    void setSecureEraseSetting(uint8_t value);
    void setNamespaceId(uint32_t value);

    // The first value byte of the entry with the definition's key (case
    // ignored); 0 when there is none or it is empty.
    static uint8_t getUint8Property(const core::PropertyMap& map, const core::Property& definition);

protected:
    // Set by canRun for the drives and kernels that need the handshake; never
    // cleared.
    bool quickFormatRequired;

private:
    void applyDriveDefaults(bool keepGivenInputs);
    void storeNamespaceId(uint32_t value);
    void replaceInput(const core::Property& input);
    void applyKernelRule();

    // The caller chose the namespace (see the class comment).
    bool namespaceChosen;
};

}  // namespace format
}  // namespace features
}  // namespace morv
