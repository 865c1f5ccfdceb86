/*
 * Turns SCSI generic nodes into devices in two passes that share the device list. The physical
 * pass filters the nodes in /dev by their sysfs data, records path, model and revision, and tries
 * to bind a command path. The logical pass must come later, because it starts from the device path
 * the first one stored and follows it through sysfs to the disk and its partitions. A node that
 * fails a check is skipped and the scan goes on with the next.
 */
#include "morv/device_finders/linux/device_finder_sg/DeviceFinder_SG.h"

#include <sys/stat.h>

#include "morv/command_paths/linux/ata/command_path_ata_scsi_sg/CommandPath_ATA_SCSI_SG.h"
#include "morv/command_paths/linux/scsi/command_path_scsi_sg/CommandPath_SCSI_SG.h"
#include "morv/commands/ata/Command.h"
#include "morv/commands/scsi/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Strings.h"
#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/OSPartitionMarking.h"
#include "morv/protocol_identifiers/protocol_identifier_ata/ProtocolIdentifier_ATA.h"
#include "morv/protocol_identifiers/protocol_identifier_scsi/ProtocolIdentifier_SCSI.h"

namespace morv {
namespace device_finders {
namespace sg {

namespace {

// Both class paths end in a slash, so a node or disk name is appended directly.
const std::string scsiGenericClass = "/sys/class/scsi_generic/";
const std::string blockClass = "/sys/class/block/";

// sg followed by one or more digits, nothing else.
bool isNodeName(const std::string& name) {
    // The length check rejects a bare "sg", which would otherwise pass because the digit loop has
    // nothing to look at.
    if (name.size() < 3 || name.compare(0, 2, "sg") != 0) {
        return false;
    }
    for (size_t i = 2; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return false;
        }
    }
    return true;
}

// Sysfs ends an attribute with a line feed, so "0\n" must become "0" before it can be compared,
// and the model and revision must lose theirs before they are stored.
std::string withoutLineFeeds(std::string text) {
    core::strings::replaceAll(text, "\n", "");
    return text;
}

// The partitions of one disk: entries of its class directory named after the
// disk plus more characters that carry a "partition" file.
std::vector<std::string> partitionsOf(const std::string& disk) {
    std::vector<std::string> names;
    std::vector<std::string> partitions;
    // The name becomes part of a path. An empty name or "." would list the whole block class, and
    // ".." or a slash would lead out of the disk's own directory. Such a name gives no partitions,
    // the same as a directory that cannot be listed.
    if (disk.empty() || disk.find('/') != std::string::npos || disk == "." || disk == ".." ||
        !platform::current().listDirectory(blockClass + disk, names)) {
        return partitions;
    }
    for (const std::string& name : names) {
        struct stat info;
        // For disk "sda", the entry "sda1" is longer, starts with "sda" and counts if
        // sda/sda1/partition exists. An entry such as "queue" fails the name test, so no stat is
        // spent on it.
        if (name.size() > disk.size() && name.compare(0, disk.size(), disk) == 0 &&
            platform::current().stat(blockClass + disk + "/" + name + "/partition", info) == 0) {
            partitions.push_back(name);
        }
    }
    return partitions;
}

}  // namespace

// An unreadable file and an empty one look the same to the caller. The scan relies on this: a
// missing type is not "0" and skips the node, while a missing model or revision only leaves that
// text empty.
std::string readFileContents(const std::string& path) {
    std::string content;
    if (!platform::current().readSmallFile(path, content)) {
        return "";
    }
    return content;
}

DeviceFinder::DeviceFinder() : core::DeviceFinder("SG") {}

DeviceFinder::~DeviceFinder() = default;

std::unique_ptr<core::DeviceFinder> DeviceFinder::clone() const {
    auto copy = std::make_unique<DeviceFinder>();
    copy->copyFrom(*this);
    return copy;
}

// A new setting has to be added here as well, or clone(), which fills a default-built finder
// through this method, loses it. The qualified call at the end runs the base class's copy for the
// state held there.
void DeviceFinder::copyFrom(const DeviceFinder& other) {
    scanLogical = other.scanLogical;
    scanUsb = other.scanUsb;
    filter = other.filter;
    core::DeviceFinder::copyFrom(static_cast<const core::DeviceFinder&>(other));
}

bool DeviceFinder::getScanLogicalDevices() const { return scanLogical; }

void DeviceFinder::setScanLogicalDevices(bool enable) { scanLogical = enable; }

bool DeviceFinder::getScanUsbDevices() const { return scanUsb; }

void DeviceFinder::setScanUsbDevices(bool enable) { scanUsb = enable; }

std::string DeviceFinder::getFilter() const { return filter; }

void DeviceFinder::setFilter(const std::string& text) { filter = text; }

// Appends to the list and leaves devices already in it alone. If /dev cannot be listed, nothing is
// added.
void DeviceFinder::scanPhysicalDevices(std::vector<std::unique_ptr<core::Device>>& devices) {
    MORV_TRACE_SCOPE();
    platform::Platform& system = platform::current();
    std::vector<std::string> entries;
    if (!system.listDirectory("/dev", entries)) {
        return;
    }
    for (const std::string& node : entries) {
        if (!isNodeName(node)) {
            continue;
        }
        const std::string type = readFileContents(scsiGenericClass + node + "/device/type");
        MORV_LOG(info) << "Checking device: " << node;
        // SCSI peripheral device type 0 is a direct-access block device, that is, a disk. Other
        // types, such as 5 for a CD or DVD drive, are passed over.
        if (withoutLineFeeds(type) != "0") {
            MORV_LOG(info) << "Device is not a disk drive: " << type;
            continue;
        }
        MORV_LOG(info) << "Device is a disk drive";

        std::string target;
        // The class entry is a link whose target spells out the path through the buses, so a USB
        // drive shows "usb" in it. A node whose link cannot be read is skipped even with USB
        // scanning on, since its attachment is not known.
        if (!system.readLink(scsiGenericClass + node, target)) {
            MORV_LOG(error) << "Failed to check for USB status";
            continue;
        }
        if (core::strings::contains(node + " -> " + target, "usb", true) && !scanUsb) {
            MORV_LOG(info) << "Not adding. Device is a USB drive and USB scanning is not enabled";
            continue;
        }
        MORV_LOG(info) << "Device is either not USB or USB scanning is enabled";

        const std::string model =
            core::strings::cleanAscii(withoutLineFeeds(readFileContents(scsiGenericClass + node + "/device/model")));
        const std::string revision =
            core::strings::cleanAscii(withoutLineFeeds(readFileContents(scsiGenericClass + node + "/device/rev")));
        MORV_LOG(info) << "Model: " << model;
        MORV_LOG(info) << "Firmware: " << revision;

        const std::string nodePath = "/dev/" + node;
        struct stat info;
        // The name came from an earlier listing, so the node may have gone since then; only one
        // that still exists becomes a device.
        if (system.stat(nodePath, info) != 0) {
            MORV_LOG(debug) << "Failed to find " << nodePath;
            continue;
        }
        MORV_LOG(info) << "Found " << nodePath;
        MORV_LOG(debug) << "Creating Drive object";

        auto device = std::make_unique<core::Device>();
        features::product_identifiers::setStringProperty(*device, core::attributes::DevicePath(), nodePath);
        features::product_identifiers::setStringProperty(*device, core::attributes::Firmware(), revision);
        features::product_identifiers::setStringProperty(*device, core::attributes::ModelNumber(), model);

        std::shared_ptr<core::Connection> connection = std::make_shared<connections::path::Connection>(nodePath);
        // The device is added whether or not the connection opens or a command path passes its
        // test. In those cases it still carries its path, firmware and model from sysfs, but no
        // command path from this scan.
        if (connection->open() == core::status::completedSuccessfully()) {
            detectCommandPath(*device, connection);
        }
        device->getProductIdentifiers() = getProductIdentifiers();
        devices.push_back(std::move(device));
    }
}

// The order matters: a SATA drive behind a SCSI translation layer also answers SCSI commands, so
// trying plain SCSI first could bind it as a SCSI drive. Both candidates are built on the same
// connection, and the ATA one goes out of scope before the SCSI one is made. A candidate that
// fails its test leaves no command path, command set or identifier on the device.
bool DeviceFinder::detectCommandPath(core::Device& device, std::shared_ptr<core::Connection>& connection) {
    MORV_TRACE_SCOPE();
    {
        auto ataPath = std::make_shared<command_paths::ata::scsi_sg::CommandPath>(connection);
        if (ataPath->test(device.getProperties())) {
            MORV_LOG(info) << "Found a supported command path: " << ataPath->getName();
            device.addCommandPath(ataPath);
            device.setCommandSet(commands::ata::commandSetName, ataPath->getName());
            device.addProtocolIdentifier(protocol_identifiers::ata::ProtocolIdentifier());
            return true;
        }
    }
    auto scsiPath = std::make_shared<command_paths::scsi::sg::CommandPath>(connection);
    if (scsiPath->test(device.getProperties())) {
        MORV_LOG(info) << "Found a supported command path: " << scsiPath->getName();
        device.addCommandPath(scsiPath);
        device.setCommandSet(commands::scsi::commandSetName, scsiPath->getName());
        device.addProtocolIdentifier(protocol_identifiers::scsi::ProtocolIdentifier());
        return true;
    }
    return false;
}

// Works on the devices it is handed and does not consult scanLogical itself. A device whose stored
// path is not an sg node, or whose disk directory cannot be listed, keeps its partition list as it
// was.
void DeviceFinder::scanLogicalDevices(std::vector<std::unique_ptr<core::Device>>& devices) {
    MORV_TRACE_SCOPE();
    for (std::unique_ptr<core::Device>& device : devices) {
        std::string node = core::getPropertyString(device->getProperties(), core::attributes::DevicePath());
        // "/dev/sg2" becomes "sg2", the form the sysfs class uses.
        if (node.compare(0, 5, "/dev/") == 0) {
            node = node.substr(5);
        }
        MORV_LOG(info) << "Checking " << node << " for partitions";
        if (!isNodeName(node)) {
            continue;
        }
        // This directory links the two names of one drive: for sg2 it may hold "sda", the name
        // under which the block class lists the partitions.
        const std::string disks = scsiGenericClass + node + "/device/block/";
        std::vector<std::string> diskNames;
        if (!platform::current().listDirectory(disks, diskNames)) {
            continue;
        }
        MORV_LOG(debug) << disks;
        std::vector<std::string> partitions;
        for (const std::string& disk : diskNames) {
            for (const std::string& partition : partitionsOf(disk)) {
                partitions.push_back(partition);
            }
        }
        MORV_LOG(info) << "Partitions found: " << core::strings::toString(static_cast<uint64_t>(partitions.size()));
        for (const std::string& partition : partitions) {
            const std::string path = "/dev/" + partition;
            MORV_LOG(info) << "Found a partition: " << path;
            MORV_LOG(debug) << "Adding new Partition object for the partition";
            // Each partition gets a map of its own with just its device path, for example
            // "/dev/sda1".
            core::PropertyMap map;
            insertPartitionProperty(map, core::attributes::Path(), path);
            device->addPartition(map);
        }
    }
}

void DeviceFinder::findOSPartition(std::vector<std::unique_ptr<core::Device>>& devices) {
    device_finders::findOSPartition(devices, __FILE__);
}

}  // namespace sg
}  // namespace device_finders
}  // namespace morv
