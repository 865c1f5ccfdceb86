#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/features/Feature.h"

namespace morv {
namespace core {
class Device;
}
namespace connections {
namespace dll {
class Connection;
}
}  // namespace connections

namespace features {
namespace firmware_update {

class SendFirmware;

// The name of the module directory that lies beside the executable.
extern const std::string moduleDirectoryName;

// The object through which one drive's firmware is updated. Construction
// picks the sender of the drive's protocol and loads the firmware images: from
// the best firmware module for this drive, from a file, or as handed in.
class FirmwareUpdate : public Feature {
public:
    // The attribute exports of a firmware module: input text, its length, the
    // output buffer and its size (capacity in, size written or needed out).
    using AttributeExport = int (*)(const char*, uint32_t, char*, uint64_t*);
    // The image export: key, key length, output buffer, size in and out.
    using BinaryExport = int (*)(const char*, uint32_t, void*, uint32_t*);

    explicit FirmwareUpdate(std::shared_ptr<core::Device> device);
    FirmwareUpdate(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties);
    ~FirmwareUpdate() override;

    FirmwareUpdate(const FirmwareUpdate&) = delete;
    FirmwareUpdate& operator=(const FirmwareUpdate&) = delete;

    virtual core::Status canRun();

    core::Status updateFirmware();
    // Whether an update is available; stores and logs nothing.
    core::Status getUpdateStatus();
    // The firmware mapping; it stays owned by the feature.
    core::PropertyMap& getMappingAttributes();
    core::Status activateFirmware();

private:
    friend class FirmwareUpdateTestPeer;

    void setSendFWObject();
    void initialize();

    std::shared_ptr<connections::dll::Connection> setAttributesFromModule(
        const std::vector<std::string>& directories, uint8_t expectedModuleType);
    // Runs one module search candidate; true when it became the selected one.
    bool examineModule(const std::string& path, uint8_t expectedModuleType, const std::string& deviceDocument,
                       uint64_t& bestDate, bool& oemSeen,
                       std::shared_ptr<connections::dll::Connection>& selected);
    std::unique_ptr<core::PropertyMap> retrieveMappingAttributes(AttributeExport function, const char* input,
                                                                 uint32_t inputLength);
    core::Payload getTargetFirmwareFromModules(const std::string& key,
                                               const std::shared_ptr<connections::dll::Connection>& connection);

    void decodeHandedInImages();
    bool hasInput(const core::Property& definition) const;
    // Whether the drive, re-identified after an image, reports the revision
    // the update brings (the mapping's destination; with an image from a
    // file, any revision other than the one before).
    bool runsNewRevision(const std::string& before, const std::string& after) const;
    // Part-identifier step of an update; leaves result alone unless it fails.
    void updatePPID(core::Status& result);

    static int32_t getInt32Property(const core::PropertyMap& map, const core::Property& definition);
    static uint64_t getUint64Property(const core::PropertyMap& map, const core::Property& definition);
    static std::vector<std::string> getStringList(const core::PropertyMap& map, const core::Property& definition);

    std::shared_ptr<core::Device> device;
    std::unique_ptr<SendFirmware> sender;
    std::unique_ptr<core::PropertyMap> mapping;
    std::vector<core::Payload> binaries;
    int32_t source;
};

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
