/*
 * Finds NVMe drives on Linux and turns them into device objects that carry command paths,
 * properties and partitions. The physical scan gathers controller nodes from /dev and sockets from
 * the driver folder, opens and tests each one, and builds one device for each namespace node not
 * yet taken, or one for a controller without namespace nodes. A set of node paths shared by the
 * controllers of one scan stops the same path from being listed twice; a last pass then merges
 * different nodes that lead to the same namespace. The logical scan works on the devices already
 * listed, so it has to follow the physical one, and the marking of system partitions needs the
 * partitions which the logical scan adds.
 */
#include "morv/device_finders/linux/device_finder_nvme/DeviceFinder_NVME.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>


#include "morv/command_paths/linux/block/command_path_block/CommandPath_Block.h"
#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVMENamespace.h"
#include "morv/command_paths/linux/oc_ssd/command_path_oc_ssd/CommandPath_OC_SSD.h"
#include "morv/command_paths/linux/scsi/command_path_scsi_sg/CommandPath_SCSI_SG.h"
#include "morv/commands/block/Command.h"
#include "morv/commands/linux_nvme_driver/Command.h"
#include "morv/commands/nvme/Command.h"
#include "morv/commands/oc_ssd/Command.h"
#include "morv/commands/scsi/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/connections/linux/connection_path_direct.h"
#include "morv/connections/linux/connection_path_qrel/Connection_Path_QREL.h"
#include "morv/core/CommandResult.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/Globals.h"
#include "morv/core/Strings.h"
#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/NamespaceIdAttribute.h"
#include "morv/device_finders/linux/OSPartitionMarking.h"
#include "morv/device_finders/linux/device_finder_nvme/DriveIdentity.h"
#include "morv/protocol_identifiers/protocol_identifier_nvme/ProtocolIdentifier_NVME.h"

namespace morv {
namespace device_finders {
namespace nvme {

namespace {

const std::string finderName = "NVME";
// The folder name itself contains "qrel", which is the text isDriverPath looks for. Paths built
// from this constant are therefore treated as driver sockets everywhere below; a folder without
// that text would have its sockets opened as kernel nodes.
const std::string driverDirectory = "/var/tmp/qrel/dev";
// BLKBSZGET: the kernel writes an int.
constexpr unsigned long blockSizeRequest = 0x80081270UL;
// In NVMe this id addresses all namespaces at once, so it names no single one.
// NamespaceIdentity::key treats it like 0, as an unknown namespace.
constexpr uint32_t allNamespaces = 0xFFFFFFFFu;

// Plain matchers for the few fixed name shapes this finder looks for.

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Skips the run of digits at `at`; false when there is none.
bool skipDigits(const std::string& text, std::string::size_type& at) {
    // The caller's position moves only past digits. When there are none it stays where it was, so
    // callers may go on using it after a false result.
    const std::string::size_type start = at;
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at > start;
}

// The position must not lie beyond the end of the text, or compare throws. A text shorter than the
// prefix is simply unequal.
bool startsWithAt(const std::string& text, std::string::size_type at, const char* prefix) {
    return text.compare(at, std::strlen(prefix), prefix) == 0;
}

// "<prefix><digits>" and nothing more.
bool isPrefixAndNumber(const std::string& text, const char* prefix) {
    // The position is set behind the prefix before the prefix is checked, which works because &&
    // runs skipDigits only after the prefix has matched. "nvme0" ends at 5 of 5 characters and
    // matches; "nvme0n1" stops at 5 of 7 and does not.
    std::string::size_type at = std::strlen(prefix);
    return startsWithAt(text, 0, prefix) && skipDigits(text, at) && at == text.size();
}

// A controller node in /dev: nvme<N>, nvmeoc<N> or lnvm<N>.
bool isControllerNode(const std::string& name) {
    return isPrefixAndNumber(name, "nvme") || isPrefixAndNumber(name, "nvmeoc") || isPrefixAndNumber(name, "lnvm");
}

// A namespace entry of a controller in sysfs: nvme<N>n<M> or, behind a
// multipath head, nvme<N>c<C>n<M>.
bool isNamespaceEntry(const std::string& name) {
    // Starts behind the four letters of "nvme". For "nvme0c1n2" the position goes from 4 to 5,
    // over 'c' and its digit to 7, over 'n' to 8 and over the last digit to 9, the length of the
    // name.
    std::string::size_type at = 4;
    if (!startsWithAt(name, 0, "nvme") || !skipDigits(name, at)) {
        return false;
    }
    if (at < name.size() && name[at] == 'c') {
        ++at;
        if (!skipDigits(name, at)) {
            return false;
        }
    }
    if (at >= name.size() || name[at] != 'n') {
        return false;
    }
    ++at;
    // The length check refuses partitions: "nvme0n1p1" stops at the 'p', at 7 of 9 characters.
    return skipDigits(name, at) && at == name.size();
}

// The number after the last "nvme" that a digit follows, with all its digits.
bool controllerNumber(const std::string& path, std::string& number) {
    // Searches backwards so that the last match wins. After a match at position 0 the loop must
    // end, because at - 1 would wrap round to the largest value and rfind would start again from
    // the end of the path.
    for (std::string::size_type at = path.rfind("nvme"); at != std::string::npos;
         at = at == 0 ? std::string::npos : path.rfind("nvme", at - 1)) {
        std::string::size_type end = at + 4;
        // A digit has to follow directly: "/dev/nvme12" gives "12", while "/dev/nvmeoc0" has an
        // 'o' there and gives no number.
        if (skipDigits(path, end)) {
            number = path.substr(at + 4, end - at - 4);
            return true;
        }
    }
    return false;
}

// The name without its controller part: every 'c' and the digits after it.
std::string withoutMultipathController(const std::string& name) {
    std::string result;
    result.reserve(name.size());
    for (std::string::size_type at = 0; at < name.size();) {
        std::string::size_type end = at + 1;
        // A 'c' without digits behind it is kept as an ordinary letter. "nvme0c1n2" loses "c1" and
        // becomes "nvme0n2", the name under which the multipath head appears in /dev.
        if (name[at] == 'c' && skipDigits(name, end)) {
            at = end;
            continue;
        }
        result += name[at++];
    }
    return result;
}

// A PCI address component "<domain>:<bus>:<device>.<function>", each field
// one or more hexadecimal digits of either case; the fields in order.
bool pciAddressFields(const std::string& component, std::vector<std::string>& fields) {
    std::vector<std::string> found;
    std::string::size_type at = 0;
    // The separator expected after each of the four fields; the zero character stands for the last
    // field, which has none. "0000:3b:00.0" gives "0000", "3b", "00" and "0".
    const char separators[] = {':', ':', '.', '\0'};
    for (char separator : separators) {
        const std::string::size_type start = at;
        while (at < component.size() && isHexDigit(component[at])) {
            ++at;
        }
        // An empty field ends the match. This is also where a path component such as "pci0000:3a"
        // drops out, since 'p' is no hexadecimal digit.
        if (at == start) {
            return false;
        }
        found.push_back(component.substr(start, at - start));
        if (separator == '\0') {
            break;
        }
        if (at >= component.size() || component[at] != separator) {
            return false;
        }
        ++at;
    }
    if (at != component.size()) {
        return false;
    }
    // The caller's fields are replaced only after the whole component has matched.
    // getDomainBusDeviceFunction depends on this: components that do not match leave the last
    // address found untouched.
    fields.swap(found);
    return true;
}

// Fills the first two "%s" of the pattern in order. A pattern with fewer placeholders leaves the
// surplus text out.
std::string format(const char* pattern, const std::string& a, const std::string& b) {
    std::string text = pattern;
    std::string::size_type at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, a);
        // Goes on behind the inserted text, so a "%s" that happens to be part of the first value
        // is not taken for the second placeholder.
        at = text.find("%s", at + a.size());
        if (at != std::string::npos) {
            text.replace(at, 2, b);
        }
    }
    return text;
}

// Returns the whole text when it has no slash, and an empty string when the path ends in one.
std::string lastComponent(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The root is kept as "/" instead of becoming empty, and a bare name gives ".", so the result can
// be handed to a directory listing in each case.
std::string directoryOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// The low 16 bits of a hexadecimal text (only hex digits reach here).
uint16_t lowHex16(const std::string& text) {
    uint32_t value = 0;
    for (char c : text) {
        uint32_t digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : c - 'A' + 10;
        // Masking at every digit keeps the value within 16 bits however long the text is. "1003b"
        // passes through 0x1003 and ends as 0x003b, with the leading 1 dropped.
        value = ((value << 4) | digit) & 0xFFFF;
    }
    return static_cast<uint16_t>(value);
}

// Sockets in a directory that anyone but root or this user can change could
// be anyone's stand-in for a drive. Why the directory is refused; empty when
// it is safe.
std::string driverDirectoryProblem(const struct stat& st) {
    if (!S_ISDIR(st.st_mode)) {
        return "not a directory";
    }
    // The effective user counts, not the one who started the program. When it runs as root both
    // comparisons ask the same thing, and only a folder owned by root passes.
    if (st.st_uid != 0 && st.st_uid != geteuid()) {
        return "owned by another user";
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return "writable by group or others";
    }
    return std::string();
}

// Collects the paths to try as controllers, from /dev and from the driver folder. A folder that is
// missing or cannot be listed adds nothing and is no error.
std::vector<std::string> controllerPaths() {
    platform::Platform& system = platform::current();
    std::vector<std::string> paths;
    std::vector<std::string> names;
    if (system.listDirectory("/dev", names)) {
        for (const std::string& name : names) {
            if (isControllerNode(name)) {
                paths.push_back("/dev/" + name);
            }
        }
    }
    struct stat st {};
    // lstat does not follow a symbolic link, so a link at this path is judged as a link and
    // refused as not being a directory.
    if (system.lstat(driverDirectory, st) == 0) {
        names.clear();
        const std::string problem = driverDirectoryProblem(st);
        if (!problem.empty()) {
            MORV_LOG(warning) << "Ignoring " << driverDirectory << ": unsafe owner or permissions";
            core::tellUser("ignoring driver socket folder " + driverDirectory + ": " + problem);
        } else if (system.listDirectory(driverDirectory, names)) {
            for (const std::string& name : names) {
                if (isPrefixAndNumber(name, "nvme")) {
                    paths.push_back(driverDirectory + "/" + name);
                }
            }
        }
    }
    // Gives the scan a fixed order whatever order the directories are listed in. It is text order,
    // so /dev/nvme10 comes before /dev/nvme2; the first controller to open a shared namespace node
    // becomes the admin path of its device.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Judges by the text of the path alone, without looking at the file. The answer decides the
// connection class, how namespaces are found, whether a PCI address is looked up and where the
// identity is read from.
bool isDriverPath(const std::string& path) {
    return core::strings::contains(path, "qrel", true);
}

// What makes namespace nodes one namespace of one drive, however many
// controllers lead to it: the namespace id and the drive's identity (see
// DriveIdentity: the rule the update of every drive follows too). A node
// whose namespace id or drive tells nothing apart stays on its own.
struct NamespaceIdentity {
    DriveIdentity drive;
    uint32_t nsid = 0;

    // The key of the group; empty when the node stays on its own.
    std::string key() const {
        const std::string driveKey = drive.key();
        // A namespace id of 0 means that nobody could tell it. Without this test two unrelated
        // nodes with unknown ids could share a key and one would vanish from the list.
        if (driveKey.empty() || nsid == 0 || nsid == allNamespaces) {
            return std::string();
        }
        // The namespace id is part of the key, so two namespaces of one drive stay two devices,
        // while the same namespace seen through two controllers gets one key.
        return driveKey + "nsid:" + std::to_string(nsid);
    }
};

// The namespace a node serves, as its driver tells; 0 when it does not.
uint32_t namespaceIdOf(core::Device& device) {
    // The cast gives null when the device has no such command path, as happens when the namespace
    // node failed its NVMe test in addNamespaceDevice. No request is sent then and the answer is
    // 0.
    const auto* path = dynamic_cast<const command_paths::nvme_namespace::CommandPath*>(
        device.getCommandPath(command_paths::nvme_namespace::commandPathName).get());
    const std::optional<int> answer = path != nullptr ? path->requestNamespaceId() : std::nullopt;
    // Zero and negative answers count as no answer, so the conversion to an unsigned number cannot
    // turn a negative one into a large id.
    return answer && *answer > 0 ? static_cast<uint32_t>(*answer) : 0;
}

// A kernel node's identity, from sysfs alone: no command goes to the drive
// unless sysfs lacks the namespace id.
NamespaceIdentity kernelIdentityOf(core::Device& device, const std::map<std::string, std::string>& subsystemOf) {
    NamespaceIdentity identity;
    const core::PropertyMap& properties = device.getProperties();
    const std::string controller = lastComponent(core::getPropertyString(properties, core::attributes::AdminPath()));
    const std::string node = lastComponent(core::getPropertyString(properties, core::attributes::DevicePath()));
    identity.drive = kernelIdentity(controller, node, subsystemOf);
    // The namespace id is still 0 at this point, which makes the key empty. Going on could only
    // cost a request to the drive for a node that stays on its own anyway.
    if (!identity.drive.complete) {
        return identity;
    }
    std::string nsidText;
    std::optional<uint32_t> nsid;
    // The text is parsed only after it has been read. An attribute that is absent and one that
    // does not parse both lead to the fallback, which asks through the namespace node.
    if (readKernelAttribute("/sys/class/block/" + node + "/nsid", nsidText) &&
        (nsid = parseNamespaceIdAttribute(nsidText))) {
        identity.nsid = *nsid;
    } else {
        identity.nsid = namespaceIdOf(device);
    }
    return identity;
}

// A driver socket's identity: the driver knows nothing of subsystems, so the
// controller's Identify data tells, each read asked twice at most. What is
// read here is what the drive must still answer with when it is acted on: an
// answer that tells nothing is asked again.
NamespaceIdentity driverIdentityOf(core::Device& device) {
    NamespaceIdentity identity;
    std::shared_ptr<core::CommandPath> adminPath = device.getCommandPath(command_paths::nvme::commandPathName);
    if (!adminPath) {
        return identity;
    }
    identity.nsid = namespaceIdOf(device);
    // The second and last attempt. If it fails as well, the drive's identity is not read and the
    // empty key leaves the socket listed on its own.
    if (identity.nsid == 0) {
        identity.nsid = namespaceIdOf(device);
    }
    if (identity.nsid != 0) {
        identity.drive = reportedIdentity(*adminPath, identity.nsid, UntoldAnswer::askedAgain);
    }
    return identity;
}

// Node paths compared with their numbers taken as numbers, so that
// /dev/nvme2n1 comes before /dev/nvme10n1.
bool lowerNode(const std::string& a, const std::string& b) {
    // isdigit is undefined for negative values other than EOF, and char may be signed, hence the
    // cast.
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            size_t aEnd = i;
            size_t bEnd = j;
            while (aEnd < a.size() && digit(a[aEnd])) {
                ++aEnd;
            }
            while (bEnd < b.size() && digit(b[bEnd])) {
                ++bEnd;
            }
            // Skips leading zeros but leaves at least one digit, so "000" is compared as "0" and
            // "01" equals "1".
            while (i + 1 < aEnd && a[i] == '0') {
                ++i;
            }
            while (j + 1 < bEnd && b[j] == '0') {
                ++j;
            }
            const std::string x = a.substr(i, aEnd - i);
            const std::string y = b.substr(j, bEnd - j);
            // Without leading zeros the longer number is the larger one, and numbers of equal
            // length compare as text. Nothing is converted, so long runs of digits cannot
            // overflow. For nvme2n1 and nvme10n1 the parts are "2" and "10", and 1 digit against 2
            // puts nvme2n1 first.
            if (x.size() != y.size() || x != y) {
                return x.size() != y.size() ? x.size() < y.size() : x < y;
            }
            i = aEnd;
            j = bEnd;
        } else if (a[i] != b[j]) {
            return a[i] < b[j];
        } else {
            ++i;
            ++j;
        }
    }
    // At least one path is used up here, and the one with less left comes first. Equal paths give
    // 0 < 0, so neither is lower than the other, as std::sort demands of its comparison.
    return a.size() - i < b.size() - j;
}

// Without native multipath (or through several driver sockets) a namespace
// reached by two controllers has a node through each: one drive that would
// be listed, updated and formatted twice, its commands spread over both
// controllers. Of the devices from `first` on, only the one with the lowest
// node of each namespace stays, holding the others, lowest first, as
// alternatives for when it does not answer; nodes of unknown identity all
// stay. The nodes meet in a map keyed by identity, so the work grows with
// the number of nodes, not with its square. The identity each node told is
// kept with its device (see keepListedIdentity), a lone node's too: a format
// later compares the drive it is about to send to with what was listed.
void keepOneNodePerNamespace(std::vector<std::unique_ptr<core::Device>>& devices, size_t first) {
    // Devices before this position were in the list before the scan and are neither compared nor
    // moved.
    if (devices.size() <= first) {
        return;
    }
    const std::map<std::string, std::string> subsystemOf = kernelSubsystems();
    std::vector<std::string> nodes;
    std::unordered_map<std::string, std::vector<size_t>> groups;
    // Holds, for each new device, the group it belongs to, or null if it stays on its own.
    // Positions here count from `first`. The pointers stay valid while groups are added, because
    // an unordered_map does not move its elements when it rehashes.
    std::vector<const std::vector<size_t>*> groupOf(devices.size() - first, nullptr);
    for (size_t i = first; i < devices.size(); ++i) {
        core::Device& device = *devices[i];
        nodes.push_back(core::getPropertyString(device.getProperties(), core::attributes::DevicePath()));
        const std::string adminNode = core::getPropertyString(device.getProperties(), core::attributes::AdminPath());
        // The node has already been added to `nodes`, so its positions still agree with those of
        // the devices after this skip.
        if (adminNode == nodes.back()) {
            continue;  // a controller without a namespace node of its own
        }
        const NamespaceIdentity identity =
            isDriverPath(adminNode) ? driverIdentityOf(device) : kernelIdentityOf(device, subsystemOf);
        // A drive acted on later must still answer as it was listed.
        keepListedIdentity(device.getProperties(), identity.drive);
        const std::string key = identity.key();
        if (key.empty()) {
            MORV_LOG(info) << nodes.back() << " cannot be told apart from another drive's node; listed on its own";
            continue;
        }
        std::vector<size_t>& members = groups[key];
        members.push_back(i - first);
        groupOf[i - first] = &members;
    }
    std::vector<std::unique_ptr<core::Device>> kept;
    // Moving leaves null pointers at the end of `devices`; they must be cut off before the kept
    // devices are appended.
    std::vector<std::unique_ptr<core::Device>> found(std::make_move_iterator(devices.begin() + first),
                                                     std::make_move_iterator(devices.end()));
    // Members of a group in the order to try them: the lowest node first.
    for (auto& group : groups) {
        std::sort(group.second.begin(), group.second.end(),
                  [&nodes](size_t a, size_t b) { return lowerNode(nodes[a], nodes[b]); });
    }
    for (size_t i = 0; i < found.size(); ++i) {
        const std::vector<size_t>* members = groupOf[i];
        // Membership is checked, not whether the pointer is null, since the lowest node may come
        // later in the list. With nvme10n1 at 0 and nvme2n1 at 1 in one group, the sorted order is
        // 1, 0: position 0 is skipped here, and position 1 then takes it over as an alternative.
        if (members != nullptr && members->front() != i) {
            continue;  // handed to the group's lowest node below
        }
        if (members != nullptr) {
            for (size_t other = 1; other < members->size(); ++other) {
                const size_t member = (*members)[other];
                MORV_LOG(info) << nodes[member] << " is another node of the drive listed as " << nodes[i]
                               << "; not listed again";
                // Ownership passes to the listed device, and the entry in `found` is null from
                // here on. The loop passes over it because it is not the front of its group.
                found[i]->addAlternative(std::shared_ptr<core::Device>(std::move(found[member])));
            }
        }
        kept.push_back(std::move(found[i]));
    }
    // Only ever shrinks the list, dropping the entries emptied by the move above.
    devices.resize(first);
    for (auto& device : kept) {
        devices.push_back(std::move(device));
    }
}

// The vector serves as an optional address, with one entry or none. A driver socket or a
// controller whose address could not be found leaves the device without PCI properties, instead of
// with zeros that look like a real address.
void setPciAddress(core::Device& device, const std::vector<DomainBusDeviceFunction>& address) {
    if (address.size() != 1) {
        return;
    }
    core::PropertyMap& properties = device.getProperties();
    insertIntegerProperty(properties, core::attributes::PCIDomain(), address[0].domain);
    insertIntegerProperty(properties, core::attributes::PCIBus(), address[0].bus);
    insertIntegerProperty(properties, core::attributes::PCIDevice(), address[0].device);
    insertIntegerProperty(properties, core::attributes::PCIFunction(), address[0].function);
}

}  // namespace

void insertIntegerProperty(core::PropertyMap& properties, const core::Property& definition, uint16_t value) {
    core::setProperty(properties, core::Property(definition, value));
}

DeviceFinder::DeviceFinder() : core::DeviceFinder(finderName) {}

DeviceFinder::~DeviceFinder() = default;

std::unique_ptr<core::DeviceFinder> DeviceFinder::clone() const {
    auto copy = std::make_unique<DeviceFinder>();
    copy->copyFrom(*this);
    return copy;
}

// clone() starts from a default finder and gets its state from here alone, so a field added to
// this class must be copied here too or clones will lose it.
void DeviceFinder::copyFrom(const DeviceFinder& other) {
    scanLogical = other.scanLogical;
    filter = other.filter;
    core::DeviceFinder::copyFrom(static_cast<const core::DeviceFinder&>(other));
}

bool DeviceFinder::getScanLogicalDevices() const { return scanLogical; }

void DeviceFinder::setScanLogicalDevices(bool value) { scanLogical = value; }

std::string DeviceFinder::getFilter() const { return filter; }

void DeviceFinder::setFilter(const std::string& value) { filter = value; }

// Appends the devices it finds and leaves those already in the list as they are. A controller that
// cannot be opened or fails the NVMe test is skipped, and the scan goes on with the next.
void DeviceFinder::scanPhysicalDevices(std::vector<std::unique_ptr<core::Device>>& devices) {
    MORV_TRACE_SCOPE();
    const std::vector<std::string> controllers = controllerPaths();
    if (controllers.empty()) {
        MORV_LOG(debug) << "No devices found starting with 'nvme'";
        return;
    }
    // Lives for the whole scan, so that a node opened through one controller is refused to those
    // that follow.
    std::set<std::string> pathsInUse;
    const size_t first = devices.size();
    for (const std::string& adminPath : controllers) {
        std::shared_ptr<core::Connection> connection = getConnectionFromDevicePath(adminPath, false);
        if (!(connection->open() == core::status::completedSuccessfully())) {
            MORV_LOG(error) << "Unable to connect to " << adminPath;
            continue;
        }
        MORV_LOG(debug) << "Checking for NVMe support";
        std::shared_ptr<core::CommandPath> nvmePath =
            std::make_shared<command_paths::nvme::CommandPath>(connection);
        // The test takes a property map, but no device exists yet at this point, so it is given an
        // empty one.
        core::PropertyMap empty;
        if (!nvmePath->test(empty)) {
            continue;
        }
        MORV_LOG(info) << "Found a supported command path: " << nvmePath->getName();

        // A driver socket's name says nothing about the kernel's controllers.
        std::vector<DomainBusDeviceFunction> address;
        if (!isDriverPath(adminPath)) {
            address = getDomainBusDeviceFunction(adminPath);
        }
        const std::vector<NamespaceNode> nodes = namespaceNodes(adminPath);
        // Both lists are needed: no nodes at all means a controller that must still be listed by
        // itself, whereas nodes that are all in use mean a drive that is listed already.
        const std::vector<NamespaceNode> unused = unusedNamespaceNodes(adminPath, nodes, pathsInUse);
        if (nodes.empty()) {
            addControllerOnlyDevice(devices, adminPath, connection, nvmePath, address);
        } else if (unused.empty()) {
            // Another controller of the same drive came first: the drive is
            // already listed, and a device of this controller would list it
            // again.
            MORV_LOG(info) << "Every namespace of " << adminPath
                           << " is reached through another controller. No device of its own.";
        } else {
            for (const NamespaceNode& node : unused) {
                addNamespaceDevice(devices, node, adminPath, nvmePath, address, pathsInUse);
            }
        }
    }
    // Has to wait until every controller has been scanned. The set of paths catches only nodes
    // with the same path; one namespace with a different node through each controller shows up
    // when all the nodes are compared.
    keepOneNodePerNamespace(devices, first);
}

// The common last step for both kinds of device. It takes over the device and tests Open-Channel
// support on the connection it is given: the controller's for a controller-only device, the
// namespace node's for the other.
void DeviceFinder::finishDevice(std::vector<std::unique_ptr<core::Device>>& devices,
                                std::unique_ptr<core::Device> device,
                                const std::shared_ptr<core::Connection>& connection) {
    MORV_LOG(debug) << "Checking for Open-Channel SSD support";
    auto openChannel = std::make_shared<command_paths::oc_ssd::CommandPath>(connection);
    if (openChannel->test(device->getProperties())) {
        device->addCommandPath(openChannel);
        device->setCommandSet(commands::oc_ssd::commandSetName, openChannel->getName());
    }
    device->getProductIdentifiers() = getProductIdentifiers();
    devices.push_back(std::move(device));
}

// Lists a controller that has no namespace node, with both its command sets going through the
// controller's own node.
void DeviceFinder::addControllerOnlyDevice(std::vector<std::unique_ptr<core::Device>>& devices,
                                           const std::string& adminPath,
                                           const std::shared_ptr<core::Connection>& connection,
                                           const std::shared_ptr<core::CommandPath>& nvmePath,
                                           const std::vector<DomainBusDeviceFunction>& address) {
    MORV_LOG(debug) << "Creating an NVMe only device for " << adminPath;
    auto device = std::make_unique<core::Device>();
    device->addCommandPath(nvmePath);
    device->addProtocolIdentifier(protocol_identifiers::nvme::ProtocolIdentifier());
    device->setCommandSet(commands::nvme::commandSetName, nvmePath->getName());
    device->setCommandSet(commands::linux_nvme_driver::commandSetName, nvmePath->getName());
    device->setProperty(core::Property(core::attributes::DevicePath(), adminPath));
    // The admin path equals the device path here, and that equality is how keepOneNodePerNamespace
    // recognises such a device and leaves it out of the grouping.
    device->setProperty(core::Property(core::attributes::AdminPath(), adminPath));
    setPciAddress(*device, address);

    finishDevice(devices, std::move(device), connection);
}

// Opens the namespace node and lists it as a device. A node that cannot be opened adds no device;
// failed tests after that only leave out the command path concerned.
void DeviceFinder::addNamespaceDevice(std::vector<std::unique_ptr<core::Device>>& devices,
                                      const NamespaceNode& node, const std::string& adminPath,
                                      const std::shared_ptr<core::CommandPath>& nvmePath,
                                      const std::vector<DomainBusDeviceFunction>& address,
                                      std::set<std::string>& pathsInUse) {
    const std::string& namespacePath = node.path;
    MORV_LOG(debug) << "Connecting to " << namespacePath;
    std::shared_ptr<core::Connection> connection = getConnectionFromDevicePath(namespacePath, true);
    if (!(connection->open() == core::status::completedSuccessfully())) {
        MORV_LOG(error) << "Unable to connect to " << namespacePath;
        return;
    }
    auto device = std::make_unique<core::Device>();
    device->setProperty(core::Property(core::attributes::DevicePath(), namespacePath));
    // Recorded only once the node has been opened, so a node that failed here may still be tried
    // through another controller.
    pathsInUse.insert(namespacePath);
    device->setProperty(core::Property(core::attributes::AdminPath(), adminPath));
    setPciAddress(*device, address);

    // The same command path object is shared by the devices of all namespaces of this controller,
    // so they also share its one connection.
    device->addCommandPath(nvmePath);
    device->addProtocolIdentifier(protocol_identifiers::nvme::ProtocolIdentifier());
    // Commands for the NVMe driver go through the controller's node whether or not the namespace
    // node passes the test below.
    device->setCommandSet(commands::linux_nvme_driver::commandSetName, nvmePath->getName());

    MORV_LOG(debug) << "Testing nvme support via namespace node" << namespacePath;
    auto namespaceNvme = std::make_shared<command_paths::nvme_namespace::CommandPath>(connection);
    if (namespaceNvme->test(device->getProperties())) {
        device->addCommandPath(namespaceNvme);
        if (node.shared) {
            // Through the shared node the kernel may hand each command to
            // another controller: the chunks of one firmware download and
            // its commit could land on different controllers. NVMe commands
            // go through this controller's own node instead.
            MORV_LOG(info) << namespacePath << " is shared by several controllers; NVMe commands go through "
                           << adminPath;
            device->setCommandSet(commands::nvme::commandSetName, nvmePath->getName());
        } else {
            // With one controller behind the node there is no other place for a command to go, so
            // the namespace node can carry the NVMe commands itself.
            device->setCommandSet(commands::nvme::commandSetName, namespaceNvme->getName());
        }
    } else {
        MORV_LOG(error) << "Unable to communicate (nvme) with namespace node: " << namespacePath;
    }

    MORV_LOG(debug) << "Checking for SCSI support";
    auto scsi = std::make_shared<command_paths::scsi::sg::CommandPath>(connection);
    if (scsi->test(device->getProperties())) {
        MORV_LOG(info) << "Found a supported command path: " << scsi->getName();
        device->addCommandPath(scsi);
        device->setCommandSet(commands::scsi::commandSetName, scsi->getName());
    }

    MORV_LOG(debug) << "Checking for Block support";
    // The system's request on the node itself, never the connection's ioctl
    // function: a driver socket has no block size to give.
    int32_t sectorSize = 0;
    const int descriptor = connections::path::Connection::descriptorOf(connection.get());
    // A negative descriptor skips the request. Block support depends on this answer: without a
    // sector size neither the property nor the block command path is added.
    if (descriptor >= 0 && platform::current().ioctl(descriptor, blockSizeRequest, &sectorSize) == 0) {
        MORV_LOG(debug) << "Got the sector size from BLKBSZGET : " << sectorSize;
        device->setProperty(core::Property(core::attributes::SectorSize(), static_cast<uint32_t>(sectorSize)));
        auto block = std::make_shared<command_paths::block::CommandPath>(connection);
        if (block->test(device->getProperties())) {
            device->addCommandPath(block);
            device->setCommandSet(commands::block::commandSetName, block->getName());
        }
    }

    finishDevice(devices, std::move(device), connection);
}

// Picks the connection class without opening it; the callers do that. The driver test comes first,
// so `direct` has no effect on a driver socket. Controllers are opened with it false and namespace
// nodes with it true.
std::shared_ptr<core::Connection> DeviceFinder::getConnectionFromDevicePath(const std::string& path, bool direct) {
    if (isDriverPath(path)) {
        MORV_LOG(debug) << "Connecting to (qrel)" << path;
        return std::make_shared<connections::path_qrel::Connection>(path);
    }
    if (direct) {
        MORV_LOG(debug) << "Connecting to (normal path direct)" << path;
        return std::make_shared<connections::path_direct::Connection>(path);
    }
    MORV_LOG(debug) << "Connecting to (normal path non-direct)" << path;
    return std::make_shared<connections::path::Connection>(path);
}

// Gives the paths alone, without telling which nodes are shared. It does not add them to the set
// of used paths; the caller has to do that.
std::vector<std::string> DeviceFinder::getNamespacePathsFromAdminPath(const std::string& adminPath,
                                                                      const std::set<std::string>& pathsInUse) {
    std::vector<std::string> result;
    for (const NamespaceNode& node : unusedNamespaceNodes(adminPath, namespaceNodes(adminPath), pathsInUse)) {
        result.push_back(node.path);
    }
    return result;
}

// Keeps the order of the nodes and drops those already opened. If nvme0 and nvme1 both lead to
// /dev/nvme0n1, the controller scanned second gets an empty list.
std::vector<DeviceFinder::NamespaceNode> DeviceFinder::unusedNamespaceNodes(
    const std::string& adminPath, const std::vector<NamespaceNode>& nodes, const std::set<std::string>& pathsInUse) {
    std::vector<NamespaceNode> result;
    for (const NamespaceNode& node : nodes) {
        if (pathsInUse.count(node.path) != 0) {
            MORV_LOG(info) << "Already had device path in use: " << node.path << ". Not adding again for "
                           << adminPath;
        } else {
            result.push_back(node);
        }
    }
    return result;
}

// Finds a controller's namespace nodes by name: beside the socket for a driver path, through sysfs
// for a kernel one. An empty result makes the scan list the controller by itself.
std::vector<DeviceFinder::NamespaceNode> DeviceFinder::namespaceNodes(const std::string& adminPath) {
    platform::Platform& system = platform::current();
    std::vector<NamespaceNode> candidates;
    if (isDriverPath(adminPath)) {
        // The driver's namespace sockets sit beside the controller's.
        const std::string directory = directoryOf(adminPath);
        const std::string controller = lastComponent(adminPath);
        std::vector<std::string> names;
        if (system.listDirectory(directory, names)) {
            for (const std::string& name : names) {
                // The length test guarantees a character at the place of the 'n' and at least one
                // more, as all_of would accept an empty rest. For controller "nvme1" the name
                // "nvme1n1" passes, while "nvme10n1" fails because a '0' stands where the 'n' must
                // be.
                if (name.size() > controller.size() + 1 && name.compare(0, controller.size(), controller) == 0 &&
                    name[controller.size()] == 'n' &&
                    std::all_of(name.begin() + controller.size() + 1, name.end(),
                                [](char c) { return c >= '0' && c <= '9'; })) {
                    candidates.push_back(NamespaceNode{directory + "/" + name, false});
                }
            }
        }
    } else {
        std::string number;
        // Without a number no sysfs folder can be named, so the list stays empty.
        if (!controllerNumber(adminPath, number)) {
            MORV_LOG(error) << "Unable to get admin number from: " << adminPath;
        } else {
            MORV_LOG(info) << format("Admin number for %s is %s", adminPath, number);
            std::vector<std::string> names;
            if (system.listDirectory("/sys/class/nvme/nvme" + number, names)) {
                for (const std::string& name : names) {
                    if (!isNamespaceEntry(name)) {
                        continue;
                    }
                    const std::string attempted = "/dev/" + name;
                    // The entry "nvme0c1n2" belongs to one controller, and its commands go through
                    // the head node /dev/nvme0n2. An entry without a controller part gives the
                    // same path twice.
                    const std::string candidate = "/dev/" + withoutMultipathController(name);
                    // A trial open, to leave out nodes that do not exist or may not be read. The
                    // descriptor is closed at once, because addNamespaceDevice makes a connection
                    // of its own.
                    int fd = system.open(candidate, O_RDONLY);
                    if (fd < 0) {
                        continue;
                    }
                    system.close(fd);
                    // The two paths differ only if a controller part was taken out, which marks
                    // the node as the multipath head that several controllers can serve.
                    candidates.push_back(NamespaceNode{candidate, candidate != attempted});
                    MORV_LOG(info) << format("Found namespace path: %s for admin path: %s", candidate, adminPath)
                                   << "... original attempted path was: " << attempted;
                }
            }
        }
    }
    return candidates;
}

// Reads the controller's PCI address from where its sysfs link leads. The result has one entry, or
// none if the link cannot be resolved or holds no PCI address.
std::vector<DomainBusDeviceFunction> DeviceFinder::getDomainBusDeviceFunction(const std::string& adminPath) {
    std::vector<DomainBusDeviceFunction> result;
    const std::string last = lastComponent(adminPath);
    const std::string link = "/sys/class/nvme/" + last;
    std::string resolved;
    if (!platform::current().canonicalPath(link, resolved)) {
        // Saved before anything else runs, since building the log record may change errno.
        const int error = errno;
        MORV_LOG(warning) << "Could not obtain the domain/bus/device/function... read_symlink(" << link
                          << ") failed: " << error << " / " << core::errorText(error);
        return result;
    }
    MORV_LOG(debug) << "BDF string path: " << resolved;

    // The controller's own function is the last address in its device path;
    // the ones before it are the bridges it hangs off.
    std::vector<std::string> groups;
    const std::string pciRoot = "/sys/devices/pci";
    // Controllers that do not hang off a PCI root, such as those reached over a network, are left
    // without an address.
    if (resolved.compare(0, pciRoot.size(), pciRoot) == 0) {
        std::string::size_type start = 0;
        while (start < resolved.size()) {
            std::string::size_type end = resolved.find('/', start);
            if (end == std::string::npos) {
                end = resolved.size();
            }
            const std::string component = resolved.substr(start, end - start);
            // The return value is not needed: each match overwrites the one before, so the last
            // one stays. In /sys/devices/pci0000:3a/0000:3a:00.0/0000:3b:00.0/nvme/nvme0 the
            // bridge 0000:3a:00.0 is found first and then replaced by 0000:3b:00.0.
            pciAddressFields(component, groups);
            start = end + 1;
        }
    }
    if (groups.empty()) {
        MORV_LOG(warning) << "Could not obtain the domain/bus/device/function... regex_match() failed";
        return result;
    }
    DomainBusDeviceFunction address;
    // The four fields are present whenever `groups` is not empty, because pciAddressFields hands
    // over a complete set or nothing.
    address.domain = lowHex16(groups[0]);
    address.bus = lowHex16(groups[1]);
    address.device = lowHex16(groups[2]);
    address.function = lowHex16(groups[3]);
    char text[64];
    // Used for the log only. With 16 bits a field prints at most four digits, so the text fits the
    // buffer easily.
    std::snprintf(text, sizeof text, "%04X:%02X:%02X.%01X", address.domain, address.bus, address.device,
                  address.function);
    MORV_LOG(info) << "Obtained the Domain:Bus:Device.Function : " << text;
    result.push_back(address);
    return result;
}

// Adds to each listed device the partitions that sysfs shows below its block device. Nodes held as
// alternatives are not visited, so the partitions of a drive with several nodes are taken from the
// listed node.
void DeviceFinder::scanLogicalDevices(std::vector<std::unique_ptr<core::Device>>& devices) {
    MORV_TRACE_SCOPE();
    platform::Platform& system = platform::current();
    for (auto& device : devices) {
        const std::string devicePath = core::getPropertyString(device->getProperties(), core::attributes::DevicePath());
        MORV_LOG(info) << "Checking " << devicePath << " for partitions";
        // Inside the loop body this name hides the parameter; the loop itself already runs over
        // the list of devices.
        const std::string devices = "/dev/";
        // Skips driver sockets, which lie outside /dev and have no block device in sysfs.
        if (devicePath.compare(0, devices.size(), devices) != 0) {
            continue;
        }
        const std::string name = devicePath.substr(devices.size());
        // The name becomes one component of a sysfs path, so whatever would lead to another
        // directory is turned away.
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
            continue;
        }
        const std::string blockDirectory = "/sys/class/block/" + name;
        std::vector<std::string> entries;
        if (!system.listDirectory(blockDirectory, entries)) {
            continue;
        }
        for (const std::string& entry : entries) {
            // Accepts the device's name, a 'p' and at least one digit: for "nvme0n1" the entry
            // "nvme0n1p2" passes. The length test comes first, so the character at the place of
            // the 'p' exists when it is read.
            if (entry.size() <= name.size() + 1 || entry.compare(0, name.size(), name) != 0 ||
                entry[name.size()] != 'p' ||
                !std::all_of(entry.begin() + name.size() + 1, entry.end(),
                             [](char c) { return c >= '0' && c <= '9'; })) {
                continue;
            }
            struct stat st {};
            // The kernel gives this attribute to partitions only, so its presence confirms what
            // the name suggests.
            if (system.stat(blockDirectory + "/" + entry + "/partition", st) != 0) {
                continue;
            }
            const std::string partitionPath = devices + entry;
            MORV_LOG(info) << "Found a partition: " << partitionPath;
            MORV_LOG(debug) << "Adding new Partition object for the partition";
            core::PropertyMap partition;
            insertPartitionProperty(partition, core::attributes::Path(), partitionPath);
            device->addPartition(partition);
        }
    }
}

// Works on the partitions already added to the devices, so it has to run after scanLogicalDevices.
void DeviceFinder::findOSPartition(std::vector<std::unique_ptr<core::Device>>& devices) {
    MORV_TRACE_SCOPE();
    // The namespace has to be spelled out: the bare name would find this member function, which
    // hides the shared one. The text names this finder in the log records.
    device_finders::findOSPartition(devices, "DeviceFinder_NVME");
}

}  // namespace nvme
}  // namespace device_finders
}  // namespace morv
