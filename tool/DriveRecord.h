#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/device_finders/linux/device_finder_nvme/DriveIdentity.h"

namespace morv {
namespace core {
class Device;
}
namespace features {
namespace firmware_update {
class FirmwareUpdate;
}
}  // namespace features
}  // namespace morv

// Where a firmware update of a drive lands: the NVMe controller its commands
// go through and what tells that controller's drive (its NVM subsystem)
// apart. Firmware belongs to the controller (and its subsystem), not to a
// namespace.
struct FirmwareTarget {
    // The controller's admin path: the kernel's controller node /dev/nvmeN or
    // the user-space driver's controller socket. Empty for a drive not
    // reached through an NVMe controller.
    std::string controller;
    // The drive's identity, as the listing tells drives apart: from sysfs
    // for a kernel controller, from the controller's Identify data for one
    // of the user-space driver (incomplete until it is asked).
    morv::device_finders::nvme::DriveIdentity identity;

    // Whether an update through one reaches the other's firmware too: both
    // go through the same controller, or their identities name one drive.
    // Anything less keeps them apart.
    bool sharesFirmwareWith(const FirmwareTarget& other) const;
    // The controller is one of the user-space driver's sockets.
    bool viaDriver() const;
};

// A drive read again right before its update: where the update would land
// now (the listed controller, with the identity it reports now) and what
// tells it from the drive the listing showed.
struct FirmwareTargetCheck {
    FirmwareTarget target;
    // The line that names the difference; empty when the drive answers as
    // listed.
    std::string difference;
    // The drive answers as another drive than the one listed (its serial or
    // model numbers, or the identity the listing read, differ), not merely
    // with other firmware: the drive listed is not reached through it.
    bool otherDrive = false;
};

// What a format's confirmation names: its lines (see
// DriveRecord::formatConfirmation), and the namespace nodes the format
// erases with those of them that may not be of the drive, and the identity
// the drive's controller told then. The format compares them with what it
// would erase and whom it would reach once the answer is in.
struct FormatConfirmation {
    std::vector<std::string> lines;
    std::vector<std::string> erased;
    std::vector<std::string> unsure;
    morv::device_finders::nvme::DriveIdentity identity;
};

// The tool's handle on one discovered drive: the drive and the firmware update
// feature built for it. Copies share the drive and the feature; the last copy
// to go releases the feature with its images.
class DriveRecord {
public:
    // An empty record: no drive, no feature.
    DriveRecord();
    // Builds the drive's firmware update feature, which searches the module
    // directories and loads the modules' mapping and images at once. A drive
    // without any command set gets no feature.
    explicit DriveRecord(std::shared_ptr<morv::core::Device> device);

    std::string getModelNumber() const;
    std::string getSerialNumber() const;
    // The node or socket the drive was listed by.
    std::string getDevicePath() const;
    // The current firmware revision.
    std::string getFirmware() const;
    // The drive's series.
    std::string getProductFamily() const;
    // The revision an update would install; empty when no mapping names one.
    std::string getNewFirmware() const;
    bool isVaxelDrive() const;
    // Whether the scan identified the drive as a Vaxel drive.
    static bool isVaxel(const std::shared_ptr<morv::core::Device>& device);
    // The drive's place in the scan; -1 when it has none.
    int32_t getIndex() const;

    // Where an update of the drive lands. A kernel controller's identity is
    // read from sysfs, with no command to the drive; a controller of the
    // user-space driver tells it only when asked (askDriverIdentity), so its
    // identity is left incomplete here. `subsystems` is which NVM subsystem
    // entry each kernel controller belongs to: empty until one record of a
    // kernel controller has needed it, read from sysfs by that one and taken
    // as it is by the others, so that the entries are read once for all the
    // drives of a run rather than once per drive.
    FirmwareTarget getFirmwareTarget(std::optional<std::map<std::string, std::string>>& subsystems) const;
    // The identity of a drive reached through the user-space driver, as its
    // controller reports it: its Identify Controller data and, when that
    // holds no NQN, the namespace's Identify Namespace data, each asked a
    // second time when the reply is lost, garbled, cut or late. Incomplete
    // when a read fails twice or the drive is reached otherwise.
    // `controller` is what the controller's Identify Controller data told
    // (complete when it was answered): empty until one record of the
    // controller has asked it, filled in by that one and taken as it is by
    // the others, so each controller is asked it once.
    morv::device_finders::nvme::DriveIdentity askDriverIdentity(
        std::optional<morv::device_finders::nvme::DriveIdentity>& controller) const;

    // Reads a drive reached through an NVMe controller again, right before
    // its update, through the route its firmware commands take: the serial
    // and model numbers and firmware revision of its Identify Controller
    // data, compared with what the listing showed, and the identity that
    // tells it from other drives (from sysfs for a kernel controller, from
    // the Identify data for a socket of the user-space driver, with the
    // namespace's Identify Namespace data when the controller reports no
    // NQN), compared with `listed`'s when that is complete and with what the
    // listing kept of the drive (see keepListedIdentity). Each read is
    // asked a second time when its reply is lost, garbled, cut or late; a
    // drive that answers neither asking of its Identify Controller, or of
    // the Identify Namespace that an identity is compared with, is a
    // difference too: it "did not answer". Other drives are not
    // read: `listed` comes back as it is, with no difference.
    FirmwareTargetCheck checkFirmwareTarget(const FirmwareTarget& listed) const;

    // The feature's update status; "firmware up to date" for an empty record,
    // "Device does not support this command set." for a drive without a
    // feature.
    morv::core::Status getUpdateStatus() const;
    // Runs the update; a drive without a feature answers as getUpdateStatus.
    morv::core::Status updateFirmware() const;
    // NVMe-formats the drive with these inputs (they replace the drive's
    // defaults) after `confirmed` was accepted; the format feature runs its
    // own checks first, and refuses when it would erase other namespace
    // nodes than `confirmed` names, or mark them otherwise. `note` gets the
    // line that tells more about a refusal (the use found, the node not
    // named), or nothing. `starting` (when set) is called once those checks
    // have passed, right before the drive is changed; not when one refuses.
    morv::core::Status format(uint8_t secureEraseSetting, uint8_t protectionInformation, uint8_t lbaFormat,
                              uint8_t protectionInformationLocation, uint8_t metadataSettings,
                              const FormatConfirmation& confirmed, std::string& note,
                              const std::function<void()>& starting = nullptr) const;
    // The format's checks alone, with no command that changes the drive: its
    // refusal (and `note` as format gives it), or success.
    morv::core::Status checkFormat(uint8_t secureEraseSetting, uint8_t protectionInformation, uint8_t lbaFormat,
                                   uint8_t protectionInformationLocation, uint8_t metadataSettings,
                                   std::string& note) const;
    // What a format with this secure erase setting erases, as lines for its
    // confirmation: the namespace's node and id, then, when the drive
    // formats every namespace of its subsystem at once, a heading and each
    // of their nodes, one a line; a socket of a driver controller that may
    // not be of the drive is followed by " (may belong to the drive: its
    // controller cannot be told apart from the drive's)". With them the
    // identity the drive's controller tells (see NVMeFormat::driveIdentity).
    // No lines, no nodes and no identity for a drive without a namespace.
    FormatConfirmation formatConfirmation(uint8_t secureEraseSetting) const;
    // Reads the drive's telemetry afresh. "Background process is running." or
    // "... not running." with the message replaced by the date and time and
    // the stage; a failed read's own status; "Failed to retrieve data from
    // selected device." when the telemetry holds no such value.
    morv::core::Status getBackgroundProcessingStatus() const;

private:
    std::string getDeviceText(const morv::core::Property& definition) const;

    std::shared_ptr<morv::core::Device> device;
    std::shared_ptr<morv::features::firmware_update::FirmwareUpdate> feature;
};
