// Cost of the tool's own work on simulated drives, in CPU time of this process
// and of the child processes it waits for (with everything they wait for),
// each reported apart:
//   Startup         exec to exit of the real ferrow beside this program,
//                   "ferrow -drive_list", on the machine as it is (a host
//                   without drives), output to a pipe; its CPU, and the same
//                   for "nvme list", the figure start-up is held to.
//   FirstModuleLoad the first load of the bundled firmware module into this
//                   process (run it with one iteration, in a fresh process).
//   List/N          scan, one drive record per drive and the list of N mixed
//                   drives (NVMe, SATA and SAS, Vaxel and other makers' drives)
//                   with the whole catalog; the per-drive figure is the slope
//                   between two values of N.
//   Update/bytes    one firmware update of an NVMe drive with one image of
//                   that many bytes, on a fresh machine each iteration; the
//                   drive model's CPU is measured apart (drive_ms): the
//                   ioctls the update made are sent again, to a fresh drive
//                   model alone, and that run's CPU is the model's share of
//                   the update's. The per-MiB figure is the slope between two
//                   sizes. The drive model keeps a digest of the image, not
//                   its bytes, so peak memory is the tool's.
//   ToolUpdate      the whole update flow of the tool (scan, records, prompt,
//                   update) for one drive with the bundled module's image.
//   UpdateAll/N     the tool's update of every drive (scan, records, one
//                   block per drive) over N Vaxel NVMe drives whose firmware
//                   is current, each its own controller and NVM subsystem;
//                   the figure is the tool's own CPU per drive, held at two
//                   values of N.
//   Calculation/N   one calculated field over N multi-valued fields of 16
//                   values each, summing every one of them, with the log set
//                   up as the tool has it (off); the per-field figure is the
//                   slope between two values of N, to be held against the
//                   whole cost per field at the smaller N.
//   OrdinaryNames/N, CollidingNames/N
//                   one sum over N scalar fields named by 12-character
//                   identifiers: names as they come, and names that the
//                   standard library's string hash puts in one bucket of a
//                   table of that many entries (found before the case
//                   starts); the two costs are held against each other.
// The module is loaded before the List, Update, ToolUpdate and UpdateAll cases
// start, so they count no first load. The tool's console output goes to this
// process's standard output and error, which scripts/benchmark points at a
// pipe. Each counter is per iteration. Run from a Release build, one case per
// process so that each peak memory figure is the case's own (scripts/benchmark
// does that and prints the table).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <linux/nvme_ioctl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "ToolApplication.h"
#include "morv/connections/linux/connection_dll_linux.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/Memory.h"
#include "morv/core/RunScope.h"
#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/device_finder_nvme/DeviceFinder_NVME.h"
#include "morv/device_finders/linux/device_finder_sg/DeviceFinder_SG.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/core/GlobalLogging.h"
#include "morv/features/firmware_update/FirmwareUpdate.h"
#include "morv/features/telemetry/TelemetryRosettaStone.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"
#include "sim/Rig.h"
#include "sim/SimKernelSubsystem.h"
#include "support/FakeCommands.h"
#include "support/features/NamesInOneBucket.h"

namespace {

using morv::sim::Rig;

const std::string oldRevision = "QXVX0110";
const std::string newRevision = "QXVX0300";
const std::string resetFile = "/sys/class/nvme/nvme0/reset_controller";

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// User + system CPU of this process and of its waited-for children.
struct CpuTime {
    double own = 0;
    double children = 0;

    static CpuTime now() {
        rusage self{};
        rusage children{};
        getrusage(RUSAGE_SELF, &self);
        getrusage(RUSAGE_CHILDREN, &children);
        CpuTime time;
        time.own = seconds(self.ru_utime) + seconds(self.ru_stime);
        time.children = seconds(children.ru_utime) + seconds(children.ru_stime);
        return time;
    }
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// What one case adds up over its iterations.
struct Totals {
    double own = 0;
    double children = 0;
    // The drive model's CPU, measured by sending its ioctls again.
    double drive = 0;
    unsigned runs = 0;

    void add(const CpuTime& before, const CpuTime& after) {
        own += after.own - before.own;
        children += after.children - before.children;
    }
    void report(benchmark::State& state, const morv::test::FakeCommands& programs) const {
        const double iterations = static_cast<double>(state.iterations());
        state.counters["own_ms"] = own * 1000.0 / iterations;
        state.counters["children_ms"] = children * 1000.0 / iterations;
        state.counters["drive_ms"] = drive * 1000.0 / iterations;
        state.counters["child_processes"] = static_cast<double>(programs.runs()) / iterations;
        state.counters["peak_MB"] = peakMegabytes();
    }
};

// The fake programs that pin what the tool learns about the operating system;
// each run of one is counted.
void pinOperatingSystem(morv::test::FakeCommands& programs) {
    programs.add("lsb_release", "Distributor ID:\tLinux\n");
    programs.add("uname", "6.1.0\n");
    setenv("TERM", "dumb", 1);
}

// Standard input read from a text for one run of the tool; its output goes
// where this process's output goes.
class ConsoleInput {
public:
    explicit ConsoleInput(const std::string& input) : in(input), previousIn(std::cin.rdbuf(in.rdbuf())) {
        std::cin.clear();
    }
    ~ConsoleInput() {
        std::cin.rdbuf(previousIn);
        std::cin.clear();
    }

private:
    std::istringstream in;
    std::streambuf* previousIn;
};

// The directory this program lies in; ferrow and its module folder lie beside it.
std::string ownDirectory() {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return ".";
    }
    std::string text(path, static_cast<size_t>(length));
    return text.substr(0, text.rfind('/'));
}

std::string bundledModule() { return ownDirectory() + "/FirmPacks/libfirmpack.so"; }

// Loads the bundled module, which then stays loaded for the process.
void loadModuleAhead(benchmark::State& state) {
    morv::connections::dll::Connection module(bundledModule());
    module.open();
    if (!module.isOpen()) {
        state.SkipWithError("the bundled module did not load");
    }
}

// The installed platform, with a record of the ioctls sent to the drive
// model: what is needed to send them again (the node, the request and, for a
// pass-through command, the command without its data, whose bytes do not
// change the model's work). Timing each call instead would count the time a
// busy core spends on other work, or, with a thread CPU clock, two system
// calls per ioctl, as the model's.
class DriveCalls : public morv::platform::Platform {
public:
    struct Call {
        std::string node;
        unsigned long request = 0;
        // A pass-through command as it was handed in (both forms share the
        // layout up to the time-out); empty for a request without argument.
        std::vector<uint8_t> command;
        int result = 0;
    };

    explicit DriveCalls(morv::platform::Platform& inner) : inner(inner), installed(*this) {}

    // The size of a pass-through request's argument; 0 for other requests.
    static size_t passThroughSize(unsigned long request) {
        if (request == NVME_IOCTL_ADMIN64_CMD || request == NVME_IOCTL_IO64_CMD) {
            return sizeof(nvme_passthru_cmd64);
        }
        if (request == NVME_IOCTL_ADMIN_CMD || request == NVME_IOCTL_IO_CMD) {
            return sizeof(nvme_passthru_cmd);
        }
        return 0;
    }

    const std::vector<Call>& calls() const { return made; }
    // Starts the record afresh; the nodes open stay known.
    void forget() {
        made.clear();
        unknown = false;
    }
    // An ioctl whose argument the record cannot carry was made.
    bool incomplete() const { return unknown; }

    int ioctl(int fd, unsigned long request, void* argument) override {
        const int result = inner.ioctl(fd, request, argument);
        Call call;
        const auto node = nodes.find(fd);
        call.node = node == nodes.end() ? std::string() : node->second;
        call.request = request;
        call.result = result;
        const size_t size = passThroughSize(request);
        if (size != 0) {
            const uint8_t* bytes = static_cast<const uint8_t*>(argument);
            call.command.assign(bytes, bytes + size);
        } else if (argument != nullptr) {
            unknown = true;
        }
        unknown = unknown || call.node.empty();
        made.push_back(call);
        return result;
    }

    int open(const std::string& path, int flags, mode_t mode) override {
        const int fd = inner.open(path, flags, mode);
        if (fd >= 0) {
            nodes[fd] = path;
        }
        return fd;
    }
    int close(int fd) override {
        nodes.erase(fd);
        return inner.close(fd);
    }
    int getDescriptorFlags(int fd) override { return inner.getDescriptorFlags(fd); }
    ssize_t read(int fd, void* buffer, size_t count) override { return inner.read(fd, buffer, count); }
    ssize_t write(int fd, const void* buffer, size_t count) override { return inner.write(fd, buffer, count); }
    int fsync(int fd) override { return inner.fsync(fd); }
    int stat(const std::string& path, struct stat& result) override { return inner.stat(path, result); }
    int lstat(const std::string& path, struct stat& result) override { return inner.lstat(path, result); }
    int fstat(int fd, struct stat& result) override { return inner.fstat(fd, result); }
    bool listDirectory(const std::string& path, std::vector<std::string>& names) override {
        return inner.listDirectory(path, names);
    }
    bool readLink(const std::string& path, std::string& target) override { return inner.readLink(path, target); }
    bool canonicalPath(const std::string& path, std::string& result) override {
        return inner.canonicalPath(path, result);
    }
    bool readSmallFile(const std::string& path, std::string& content) override {
        return inner.readSmallFile(path, content);
    }
    int aioRead(struct aiocb* request) override { return inner.aioRead(request); }
    int aioWrite(struct aiocb* request) override { return inner.aioWrite(request); }
    int aioSuspend(const struct aiocb* const list[], int count, const struct timespec* timeout) override {
        return inner.aioSuspend(list, count, timeout);
    }
    int aioError(const struct aiocb* request) override { return inner.aioError(request); }
    ssize_t aioReturn(struct aiocb* request) override { return inner.aioReturn(request); }
    int aioCancel(int fd, struct aiocb* request) override { return inner.aioCancel(fd, request); }
    int socket(int domain, int type, int protocol) override { return inner.socket(domain, type, protocol); }
    ssize_t send(int fd, const void* buffer, size_t count, int flags) override {
        return inner.send(fd, buffer, count, flags);
    }
    int poll(struct pollfd* descriptors, nfds_t count, int timeoutMilliseconds) override {
        return inner.poll(descriptors, count, timeoutMilliseconds);
    }
    int connect(int fd, const struct sockaddr* address, socklen_t length) override {
        return inner.connect(fd, address, length);
    }
    int getPeerName(int fd, struct sockaddr* address, socklen_t* length) override {
        return inner.getPeerName(fd, address, length);
    }
    bool getPeerUid(int fd, uid_t& uid) override { return inner.getPeerUid(fd, uid); }
    bool run(const std::vector<std::string>& argv, std::vector<std::string>& lines, int& exitStatus,
             bool mergeStderr) override {
        return inner.run(argv, lines, exitStatus, mergeStderr);
    }
    unsigned int sleep(unsigned int seconds) override { return inner.sleep(seconds); }
    int compareFileTables(pid_t first, pid_t second) override { return inner.compareFileTables(first, second); }
    int ioUringSetup(unsigned entries, struct io_uring_params& parameters) override {
        return inner.ioUringSetup(entries, parameters);
    }
    int ioUringRegister(int fd, unsigned opcode, const void* argument, unsigned count) override {
        return inner.ioUringRegister(fd, opcode, argument, count);
    }

private:
    morv::platform::Platform& inner;
    morv::platform::ScopedPlatform installed;
    std::map<int, std::string> nodes;
    std::vector<Call> made;
    bool unknown = false;
};

// Sends the recorded ioctls again, in order, to the drive models of `rig`
// (built as the recorded ones were), with zero bytes for data; returns the
// CPU that took, in seconds, or a negative value when a call could not be
// sent or was answered otherwise than the first time.
double replayedCpuSeconds(Rig& rig, const std::vector<DriveCalls::Call>& calls) {
    morv::platform::Platform& system = rig.platform();
    std::map<std::string, int> open;
    size_t largest = 0;
    for (const DriveCalls::Call& call : calls) {
        if (!call.command.empty()) {
            nvme_passthru_cmd command;
            std::memcpy(&command, call.command.data(), sizeof command);
            largest = std::max<size_t>(largest, static_cast<size_t>(command.data_len) + command.metadata_len);
        }
        if (open.count(call.node) == 0) {
            const int fd = system.open(call.node, O_RDWR | O_CLOEXEC, 0);
            if (fd < 0) {
                return -1;
            }
            open[call.node] = fd;
        }
    }
    std::vector<uint8_t> data(largest);
    std::vector<uint8_t> argument;
    bool same = true;
    const CpuTime before = CpuTime::now();
    for (const DriveCalls::Call& call : calls) {
        void* handed = nullptr;
        if (!call.command.empty()) {
            argument = call.command;
            nvme_passthru_cmd command;
            std::memcpy(&command, argument.data(), sizeof command);
            std::fill_n(data.begin(), static_cast<size_t>(command.data_len) + command.metadata_len, 0);
            command.addr = reinterpret_cast<uintptr_t>(data.data());
            command.metadata = command.metadata_len == 0 ? 0 : reinterpret_cast<uintptr_t>(data.data() + command.data_len);
            std::memcpy(argument.data(), &command, offsetof(nvme_passthru_cmd, timeout_ms));
            handed = argument.data();
        }
        same = system.ioctl(open[call.node], call.request, handed) == call.result && same;
    }
    const CpuTime after = CpuTime::now();
    for (const auto& node : open) {
        system.close(node.second);
    }
    return same ? after.own - before.own : -1;
}

std::string padded(std::string text, size_t width) {
    text.resize(width, '0');
    return text;
}

// sda .. sdz, sdaa, sdab, ... as the kernel names disks.
std::string diskName(unsigned number) {
    std::string letters;
    for (unsigned n = number + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('a' + (n - 1) % 26));
    }
    return "sd" + letters;
}

void describeNvme(morv::sim::SimNvmeController& controller, const std::string& model, const std::string& serial,
                  const std::string& firmware) {
    controller.identity().modelNumber = model;
    controller.identity().serialNumber = serial;
    controller.identity().firmwareRevision = firmware;
}

// `count` drives in a repeating mix of eight: three NVMe (two Vaxel, one of
// another maker), three SATA (two Vaxel, one other) and two SAS (one Vaxel,
// one other). Returns how many are Vaxel drives.
unsigned addMixedDrives(Rig& rig, unsigned count) {
    unsigned nvme = 0;
    unsigned sg = 0;
    unsigned vaxel = 0;
    for (unsigned n = 0; n < count; ++n) {
        const std::string number = std::to_string(n);
        morv::sim::SgNode layout;
        switch (n % 8) {
            case 0:
                describeNvme(rig.addNvmeDrive(nvme++), "VAXEL VFR0480ASD3A1", padded("VXA" + number, 20), oldRevision);
                ++vaxel;
                break;
            case 1:
                describeNvme(rig.addNvmeDrive(nvme++), "VAXEL VFR0960ASD3A1", padded("VXB" + number, 20), newRevision);
                ++vaxel;
                break;
            case 2:
                describeNvme(rig.addNvmeDrive(nvme++), "OTHER MAKER NVME DISK", padded("OM" + number, 15), "OM010203");
                break;
            case 3:
            case 4: {
                layout.disk = diskName(sg);
                morv::sim::SimSatDrive& drive = rig.addSataDrive(sg++, layout);
                drive.identify()
                    .setModel(n % 8 == 3 ? "VAXEL VZG0480ASD3A1" : "VAXEL VFR0480ASD3A1")
                    .setSerial(padded("VXS" + number, 20))
                    .setFirmware(oldRevision);
                drive.identify().setWord(82, 0x0001).setWord(85, 0x0001);
                ++vaxel;
                break;
            }
            case 5: {
                layout.disk = diskName(sg);
                morv::sim::SimSatDrive& drive = rig.addSataDrive(sg++, layout);
                drive.identify().setModel("OTHER SATA DISK").setSerial(padded("OS" + number, 20)).setFirmware("OS01");
                break;
            }
            case 6:
                layout.disk = diskName(sg);
                // A SAS line known by its eight-character serial number.
                rig.addScsiDisk(sg++, layout)
                    .setVendor("VAXEL")
                    .setProduct("SAS SSD")
                    .setRevision("QS01")
                    .setVendorSpecific("8BW" + padded(number, 5));
                ++vaxel;
                break;
            default:
                layout.disk = diskName(sg);
                rig.addScsiDisk(sg++, layout).setVendor("ACME").setProduct("BIG DISK").setRevision("R7")
                    .setVendorSpecific("SN" + padded(number, 6));
                break;
        }
    }
    return vaxel;
}

void List(benchmark::State& state) {
    const unsigned count = static_cast<unsigned>(state.range(0));
    morv::test::FakeCommands programs;
    pinOperatingSystem(programs);
    loadModuleAhead(state);
    Totals totals;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Rig rig;
            const unsigned vaxel = addMixedDrives(rig, count);
            state.ResumeTiming();
            const CpuTime before = CpuTime::now();
            size_t listed = 0;
            int exitStatus = 0;
            {
                ConsoleInput console("");
                ToolApplication application;
                exitStatus = application.run({"-drive_list"});
                listed = application.getDriveList().size();
            }
            totals.add(before, CpuTime::now());
            state.PauseTiming();
            if (exitStatus != 0 || listed != vaxel) {
                state.SkipWithError("the list did not show every Vaxel drive");
            }
        }
        state.ResumeTiming();
    }
    totals.report(state, programs);
    state.counters["drives"] = count;
}
BENCHMARK(List)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

// A Vaxel NVMe drive model (controller 0) whose firmware can be updated.
void addUpdatableModel(Rig& rig) {
    morv::sim::SimNvmeController& controller = rig.addNvmeDrive(0);
    rig.tree().file(resetFile);
    describeNvme(controller, "VAXEL VFR0480ASD3A1", padded("VXU", 20), oldRevision);
    controller.setRevisionAfterCommit(newRevision);
    controller.keepFirmwareImageLengthOnly();
}

// That drive, identified.
std::shared_ptr<morv::core::Device> updatableDrive(Rig& rig, morv::core::DeviceManager& manager) {
    addUpdatableModel(rig);
    manager.setIdentifyDevices(true);
    manager.addProductIdentifier(morv::features::product_identifiers::vaxel_ssd::ProductIdentifier());
    manager.addDeviceFinder(morv::device_finders::nvme::DeviceFinder());
    manager.scan();
    return manager.getDevices().empty() ? nullptr : manager.getDevices().front();
}

// The images handed to the update as its input: each a 32-bit little-endian
// length and the bytes, written straight into the property's value.
morv::core::PropertyMap handedInImage(uint32_t size) {
    morv::core::Property images(morv::features::attributes::firmware_update::FirmwareBinaryPayloads(), nullptr,
                                4 + size);
    uint8_t* value = images.getValue().getData();
    morv::core::writeLittleEndian32(size, value, 0);
    for (size_t at = 4; at < 4 + static_cast<size_t>(size); ++at) {
        value[at] = static_cast<uint8_t>(at * 131 + 7);
    }
    morv::core::PropertyMap inputs;
    morv::core::setProperty(inputs, images);
    return inputs;
}

void Update(benchmark::State& state) {
    const uint32_t size = static_cast<uint32_t>(state.range(0));
    morv::test::FakeCommands programs;
    pinOperatingSystem(programs);
    Totals totals;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Rig rig;
            std::vector<DriveCalls::Call> calls;
            bool complete = false;
            bool updated = false;
            {
                // Installed before the scan, so that it knows the nodes the
                // scan opens.
                DriveCalls recorded(rig.platform());
                morv::core::DeviceManager manager;
                std::shared_ptr<morv::core::Device> device = updatableDrive(rig, manager);
                const morv::core::PropertyMap inputs = handedInImage(size);
                recorded.forget();
                state.ResumeTiming();
                const CpuTime before = CpuTime::now();
                if (device) {
                    // As in the tool, the update runs inside a run.
                    morv::core::RunScope run;
                    morv::features::firmware_update::FirmwareUpdate update(device, inputs);
                    updated = update.updateFirmware() == morv::core::status::completedSuccessfully();
                }
                totals.add(before, CpuTime::now());
                state.PauseTiming();
                calls = recorded.calls();
                complete = !recorded.incomplete();
            }
            if (!updated) {
                state.SkipWithError("the update did not succeed");
            }
            // The drive model's part, measured on a model of its own.
            Rig model;
            addUpdatableModel(model);
            const double drive = complete ? replayedCpuSeconds(model, calls) : -1;
            if (drive < 0) {
                state.SkipWithError("the drive model's calls could not be sent again as they were made");
            }
            totals.drive += drive;
        }
        state.ResumeTiming();
    }
    totals.report(state, programs);
    state.counters["package_MiB"] = static_cast<double>(size) / (1024.0 * 1024.0);
}
BENCHMARK(Update)->Arg(1 << 20)->Arg(4 << 20)->Arg(16 << 20)->Arg(32 << 20)->Unit(benchmark::kMillisecond);

void ToolUpdate(benchmark::State& state) {
    morv::test::FakeCommands programs;
    pinOperatingSystem(programs);
    loadModuleAhead(state);
    Totals totals;
    double packageBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Rig rig;
            morv::sim::SimNvmeController& controller = rig.addNvmeDrive(0);
            rig.tree().file(resetFile);
            describeNvme(controller, "VAXEL VFR0480ASD3A1", padded("VXU", 20), oldRevision);
            controller.setRevisionAfterCommit(newRevision);
            controller.keepFirmwareImageLengthOnly();
            state.ResumeTiming();
            const CpuTime before = CpuTime::now();
            int exitStatus = 0;
            {
                ConsoleInput console("y\n");
                ToolApplication application;
                exitStatus = application.run({});
            }
            totals.add(before, CpuTime::now());
            state.PauseTiming();
            packageBytes = static_cast<double>(controller.firmwareImageLength());
            if (exitStatus != 0 || packageBytes == 0) {
                state.SkipWithError("the update did not succeed");
            }
        }
        state.ResumeTiming();
    }
    totals.report(state, programs);
    state.counters["package_MiB"] = packageBytes / (1024.0 * 1024.0);
}
BENCHMARK(ToolUpdate)->Unit(benchmark::kMillisecond);

// `count` Vaxel NVMe drives on a revision the bundled module holds current,
// each controller in an NVM subsystem of its own, as sysfs shows them.
void addCurrentDrives(Rig& rig, unsigned count) {
    for (unsigned n = 0; n < count; ++n) {
        const std::string name = "nvme" + std::to_string(n);
        morv::sim::SimNvmeController& controller = rig.addNvmeDrive(n);
        describeNvme(controller, "VAXEL VFR0960ASD3A1", padded("VXC" + std::to_string(n), 20), newRevision);
        controller.identity().subsystemNqn = "nqn.2026-01.example.sim:drive" + std::to_string(n);
        morv::sim::writeKernelSubsystem(rig.tree(), n, controller.identity().subsystemNqn, {name});
        morv::sim::writeControllerAttributes(rig.tree(), name, controller);
    }
}

void UpdateAll(benchmark::State& state) {
    const unsigned count = static_cast<unsigned>(state.range(0));
    morv::test::FakeCommands programs;
    pinOperatingSystem(programs);
    loadModuleAhead(state);
    Totals totals;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Rig rig;
            addCurrentDrives(rig, count);
            state.ResumeTiming();
            const CpuTime before = CpuTime::now();
            int exitStatus = 0;
            std::vector<DriveRecord> records;
            {
                ConsoleInput console("");
                ToolApplication application;
                exitStatus = application.run({});
                records = application.getDriveList();
            }
            totals.add(before, CpuTime::now());
            state.PauseTiming();
            const bool everyOneCurrent =
                records.size() == count &&
                std::all_of(records.begin(), records.end(), [](const DriveRecord& record) {
                    return record.getUpdateStatus() == morv::features::status::firmwareUpToDate();
                });
            if (exitStatus != 0 || !everyOneCurrent) {
                state.SkipWithError("update-all did not find every drive current");
            }
        }
        state.ResumeTiming();
    }
    totals.report(state, programs);
    state.counters["drives"] = count;
}
BENCHMARK(UpdateAll)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

// `count` fields of 16 values each, as the telemetry decoder hands them to a
// calculation, and the expression that sums them all; `total` is its value.
void calculationInput(unsigned count, morv::features::telemetry::rosetta_stone::VariableMap& fields,
                      std::string& expression, unsigned long long& total) {
    expression = "sum(";
    total = 0;
    for (unsigned field = 0; field < count; ++field) {
        const std::string uid = "field" + std::to_string(field);
        std::string values;
        for (unsigned item = 0; item < 16; ++item) {
            const unsigned value = (field * 16 + item) % 65536;
            values += (item == 0 ? "" : ",") + std::to_string(value);
            total += value;
        }
        fields.emplace(uid, values);
        expression += (field == 0 ? "" : ",") + uid;
    }
    expression += ")";
}

// Evaluates the expression once per iteration, its CPU time (own and
// children's) per evaluation in the counters; a wrong value ends the case.
void timeEvaluation(benchmark::State& state, const morv::features::telemetry::rosetta_stone::VariableMap& fields,
                    const std::string& expression, const std::string& expected) {
    double own = 0;
    double children = 0;
    for (auto _ : state) {
        const CpuTime before = CpuTime::now();
        const std::optional<std::string> value =
            morv::features::telemetry::rosetta_stone::evaluateMath(fields, expression);
        const CpuTime after = CpuTime::now();
        own += after.own - before.own;
        children += after.children - before.children;
        if (value != expected) {
            state.SkipWithError("the calculation gave a wrong value");
            break;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["own_ms"] = own * 1000.0 / iterations;
    state.counters["children_ms"] = children * 1000.0 / iterations;
}

void Calculation(benchmark::State& state) {
    const unsigned count = static_cast<unsigned>(state.range(0));
    morv::core::global_logging::initGlobalLogging();
    morv::features::telemetry::rosetta_stone::VariableMap fields;
    std::string expression;
    unsigned long long total = 0;
    calculationInput(count, fields, expression, total);
    const std::string expected = std::to_string(total);
    timeEvaluation(state, fields, expression, expected);
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["fields"] = count;
}
BENCHMARK(Calculation)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

// One sum over scalar fields of these names, timed as Calculation is.
void sumOverNames(benchmark::State& state, const std::vector<std::string>& names) {
    morv::core::global_logging::initGlobalLogging();
    morv::features::telemetry::rosetta_stone::VariableMap fields;
    std::string expression = "sum(";
    unsigned long long total = 0;
    for (size_t field = 0; field < names.size(); ++field) {
        const unsigned value = static_cast<unsigned>(field % 1000);
        fields.emplace(names[field], std::to_string(value));
        expression += (field == 0 ? "" : ",") + names[field];
        total += value;
    }
    expression += ")";
    const std::string expected = std::to_string(total);
    timeEvaluation(state, fields, expression, expected);
    state.counters["fields"] = static_cast<double>(names.size());
}

void OrdinaryNames(benchmark::State& state) {
    sumOverNames(state, morv::test::ordinaryNames(static_cast<size_t>(state.range(0))));
}
BENCHMARK(OrdinaryNames)->Arg(16000)->Unit(benchmark::kMillisecond);

void CollidingNames(benchmark::State& state) {
    const size_t count = static_cast<size_t>(state.range(0));
    // The calculation's table holds the fields and three standard constants.
    const size_t tableSize = count + 3;
    const std::vector<std::string> names = morv::test::namesInOneBucket(count, tableSize);
    // They do share one bucket of a standard table that holds them and the
    // constants.
    std::unordered_map<std::string, long double> table;
    for (const char* constant : {"pi", "epsilon", "inf"}) {
        table.emplace(constant, 0);
    }
    for (const std::string& name : names) {
        table.emplace(name, 0);
    }
    if (table.bucket_size(table.bucket(names.front())) < count) {
        state.SkipWithError("the names do not share one bucket");
        return;
    }
    sumOverNames(state, names);
}
BENCHMARK(CollidingNames)->Arg(16000)->Unit(benchmark::kMillisecond);

// Runs the program with its output to a pipe this process drains, and
// returns the CPU time the program (and whatever it waited for) used from
// exec to exit; negative when it could not be started.
double childCpuSeconds(const std::vector<std::string>& argv) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, channel[1], 1);
    posix_spawn_file_actions_adddup2(&actions, channel[1], 2);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    posix_spawn_file_actions_addclose(&actions, channel[1]);
    std::vector<char*> arguments;
    for (const std::string& argument : argv) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    char drained[4096];
    while (spawned == 0 && ::read(channel[0], drained, sizeof drained) > 0) {
    }
    ::close(channel[0]);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) {
        return -1;
    }
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Each iteration runs both programs, one after the other, so that the ratio
// compares them under the same load.
void Startup(benchmark::State& state) {
    const std::vector<std::string> ferrow{ownDirectory() + "/ferrow", "-drive_list"};
    const std::vector<std::string> nvme{"/usr/sbin/nvme", "list"};
    double ferrowTotal = 0;
    double nvmeTotal = 0;
    for (auto _ : state) {
        const double ferrowCpu = childCpuSeconds(ferrow);
        const double nvmeCpu = childCpuSeconds(nvme);
        if (ferrowCpu < 0 || nvmeCpu < 0) {
            state.SkipWithError("ferrow or nvme could not be run");
            break;
        }
        ferrowTotal += ferrowCpu;
        nvmeTotal += nvmeCpu;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ferrow_ms"] = ferrowTotal * 1000.0 / iterations;
    state.counters["nvme_ms"] = nvmeTotal * 1000.0 / iterations;
    state.counters["ratio"] = nvmeTotal > 0 ? ferrowTotal / nvmeTotal : 0;
}
BENCHMARK(Startup)->Unit(benchmark::kMillisecond);

void FirstModuleLoad(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        const CpuTime before = CpuTime::now();
        loadModuleAhead(state);
        const CpuTime after = CpuTime::now();
        total += after.own - before.own;
    }
    state.counters["own_ms"] = total * 1000.0 / static_cast<double>(state.iterations());
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(FirstModuleLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
