/*
 * Marks the partitions that hold the running system, by comparing the mount table with the
 * devices' partition lists. findOSPartition reads the mounts once and stops unless exactly one is
 * on "/". If the root line does not mention /dev/sd, it asks pvdisplay about each partition that
 * has a path and looks for the volume-group name in that line. A second pass then marks partitions
 * whose path equals the source of "/" or "/boot". The result is the OS property set in the
 * partition maps.
 */
#include "morv/device_finders/linux/OSPartitionMarking.h"

#include <sstream>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Strings.h"
#include "morv/core/platform/Platform.h"

namespace morv {
namespace device_finders {

std::string unescapeTableField(const std::string& field) {
    std::string result;
    for (size_t i = 0; i < field.size(); ++i) {
        // A first digit of at most 3 keeps the value within one byte: \377 is 3*64 + 7*8 + 7 =
        // 255. A backslash without three such digits is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' &&
            field[i + 1] <= '3' && field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' &&
            field[i + 3] <= '7') {
            // \040 gives 0*64 + 4*8 + 0 = 32, a space.
            result += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            result += field[i];
        }
    }
    return result;
}

namespace {

namespace logging = core::global_logging;

const char* const mountTable = "/proc/self/mounts";
const char* const functionName = "findOSPartition";

// One entry of the mount table, and the line mount(8) prints for it.
struct Mount {
    std::string source;
    std::string mountPoint;
    std::string text;
};

std::vector<Mount> readMounts() {
    std::vector<Mount> mounts;
    std::string content;
    // An unreadable table gives an empty list, which findOSPartition treats like a missing root
    // mount.
    if (!platform::current().readSmallFile(mountTable, content)) {
        return mounts;
    }
    // A table longer than the read limit ends in a cut line; only whole
    // lines count.
    const size_t end = content.rfind('\n');
    content.resize(end == std::string::npos ? 0 : end + 1);
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        // Split first and decoded afterwards: a space in a mount point is written as \040, and
        // decoding it earlier would break the name into two fields.
        std::istringstream fields(line);
        std::string source, mountPoint, type, options;
        if (!(fields >> source >> mountPoint >> type >> options)) {
            continue;
        }
        Mount mount;
        mount.source = unescapeTableField(source);
        mount.mountPoint = unescapeTableField(mountPoint);
        mount.text =
            mount.source + " on " + mount.mountPoint + " type " + unescapeTableField(type) + " (" + options + ")";
        mounts.push_back(mount);
    }
    return mounts;
}

// The one mount on `mountPoint`; false when there is none or more than one.
bool singleMount(const std::vector<Mount>& mounts, const std::string& mountPoint, Mount& found) {
    int count = 0;
    for (const Mount& mount : mounts) {
        if (mount.mountPoint == mountPoint) {
            // Holds the last match even when the result is false, so callers must test the result
            // before using it.
            found = mount;
            ++count;
        }
    }
    return count == 1;
}

std::string partitionPath(const core::PropertyMap& partition) {
    auto found = core::findProperty(partition, core::attributes::Path().getKey());
    if (found == partition.end()) {
        return "";
    }
    const core::Payload& value = found->second.getValue();
    std::string text(reinterpret_cast<const char*>(value.getData()), value.getSize());
    // A stored terminating zero would count as a character: "/dev/sda1" would have 10 and never
    // equal the 9 of the mount source.
    if (!text.empty() && text.back() == '\0') {
        text.pop_back();
    }
    return text;
}

void markAsOS(core::PropertyMap& partition) {
    core::setProperty(partition, core::Property(core::attributes::OS(), true));
}

// The volume-group name pvdisplay gives for a partition; empty unless exactly
// one of its lines names one.
bool volumeGroupLine(const std::string& path, std::string& line) {
    std::vector<std::string> output;
    int exitStatus = 0;
    // Standard error is not merged in, so messages there cannot be taken for a volume-group line.
    if (!platform::current().run({"pvdisplay", path}, output, exitStatus, false)) {
        return false;
    }
    int count = 0;
    for (const std::string& each : output) {
        if (each.find("VG Name") != std::string::npos) {
            line = each;
            ++count;
        }
    }
    return count == 1;
}

}  // namespace

void insertPartitionProperty(core::PropertyMap& map, const core::Property& definition, const std::string& value) {
    const std::string copy = value;
    core::setProperty(map, core::Property(definition, copy));
}

// Written as a loop so that the streamed operands are evaluated only while the statement is
// active, and finish() runs after them. It needs a variable sourceFile in scope.
#define MORV_OS_LOG()                                                                                    \
    for (logging::LogStatement statement(sourceFile, __LINE__, functionName, logging::severity::info); \
         statement.isActive(); statement.finish())                                                      \
    statement.stream()

void findOSPartition(std::vector<std::unique_ptr<core::Device>>& devices, const char* sourceFile) {
    logging::TraceScope trace(logging::logSourceFileName(sourceFile), __LINE__, functionName);
    const std::vector<Mount> mounts = readMounts();
    Mount root;
    if (!singleMount(mounts, "/", root)) {
        return;
    }
    MORV_OS_LOG() << "Found root: " << root.text;

    if (core::strings::contains(root.text, "/dev/sd", true)) {
        MORV_OS_LOG() << "Root contains /dev/sd*";
    } else {
        MORV_OS_LOG() << "Root was not /dev/sd*. Checking partitions for a connection to root.";
        for (const std::unique_ptr<core::Device>& device : devices) {
            // markAsOS writes into the map, so the loop variable has to be a reference.
            for (core::PropertyMap& partition : device->getPartitions()) {
                const std::string path = partitionPath(partition);
                std::string line;
                if (path.empty() || !volumeGroupLine(path, line)) {
                    continue;
                }
                MORV_OS_LOG() << "Found a VG (" << line << ") related to " << path;
                std::string name = line;
                // A line such as "  VG Name   vg0" is reduced to "vg0", which occurs in a root
                // source like /dev/mapper/vg0-root.
                core::strings::replaceAll(name, "VG Name", "");
                name = core::strings::cleanAscii(name);
                // An empty name occurs in every text; it names no group.
                if (!name.empty() && core::strings::contains(root.text, name, true)) {
                    MORV_OS_LOG() << "VG matches the root device. Marking Drive as OS";
                    markAsOS(partition);
                }
            }
        }
    }

    Mount boot;
    // A missing or ambiguous /boot does not end the search; the root source is still compared.
    const bool hasBoot = singleMount(mounts, "/boot", boot);
    if (hasBoot) {
        MORV_OS_LOG() << "Found the /boot device: " << boot.text;
    }
    // Runs for either kind of root, so a partition that is mounted directly is found even when no
    // volume group matched.
    for (const std::unique_ptr<core::Device>& device : devices) {
        for (core::PropertyMap& partition : device->getPartitions()) {
            const std::string path = partitionPath(partition);
            if (path.empty()) {
                continue;
            }
            // The partition itself must be the mounted device: /dev/sda1 is
            // not the source /dev/sda10.
            if (core::strings::equals(root.source, path, true) ||
                (hasBoot && core::strings::equals(boot.source, path, true))) {
                MORV_OS_LOG() << "/boot or / matched to " << path << ". Marking as OS";
                markAsOS(partition);
            }
        }
    }
}

#undef MORV_OS_LOG

}  // namespace device_finders
}  // namespace morv
