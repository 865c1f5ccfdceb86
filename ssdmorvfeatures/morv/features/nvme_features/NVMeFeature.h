#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/core/Payload.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/features/Feature.h"

namespace morv {
namespace core {
class Device;
namespace xml {
class XmlElement;
}
}  // namespace core

namespace features {
namespace nvme_features {

// The inputs of NVMeFeature. They differ from the catalogue's rows of the same
// keys in display name or type, so the feature defines them itself.
namespace inputs {
core::Property FeatureId();      // "Feature Id", uint8
core::Property NamespaceId();    // "Namespace Id", uint32
core::Property DWORD11();        // uint32
core::Property DWORD12();        // uint32, Set Features only
core::Property NumDWORDs();      // uint16, data length of Set Features in dwords
core::Property TransferBytes();  // uint32, data length of Get Features in bytes
core::Property file();           // string, read by no operation
}  // namespace inputs

// Reads (Get Features) or changes (Set Features) one NVMe feature of one drive.
// A successful get keeps the 16-byte completion queue entry, whose dword 0 is
// the feature's current value.
class NVMeFeature : public Feature {
public:
    NVMeFeature(std::shared_ptr<core::Device> device, uint8_t featureId, uint32_t namespaceId, uint32_t dword11);
    // The namespace is the drive's own NamespaceId attribute (0 without one).
    NVMeFeature(std::shared_ptr<core::Device> device, uint8_t featureId, uint32_t dword11);
    ~NVMeFeature() override;

    // The name of FeatureId, or "Unknown".
    virtual std::string getFeatureName();
    virtual core::Status canRun();
    // On success `element` receives an attribute list holding Raw, named after
    // the feature; on failure it is left as it was.
    virtual core::Status toXml(std::unique_ptr<core::xml::XmlElement>& element);
    virtual core::Status notSupported();
    // Puts Raw (dword 0 of the completion entry) into `outputs`.
    virtual core::Status storeRawResult(core::PropertyMap& outputs);

    core::Status sendGetFeature();
    // The feature supplies no data of its own: a NumDWORDs above 0 is refused
    // with "Invalid arguments." and nothing is sent.
    core::Status sendSetFeature();

    // Empty before the first successful get.
    core::Payload& getCompletionQueueEntry();
    // DWORD11 := low 32 bits, DWORD12 := high 32 bits.
    void setDword11And12(uint64_t value);

private:
    uint64_t input(const core::Property& definition, uint32_t width) const;

    std::shared_ptr<core::Device> device;
    core::Payload completionEntry;
    core::Payload returnedData;
};

}  // namespace nvme_features
}  // namespace features
}  // namespace morv
