// Cost of the tool's own work on simulated drives, in CPU time of this process
// and of the child processes it waits for, each reported apart:
//   List/N          scan, one drive record per drive and the list of N mixed
//                   drives (NVMe, SATA and SAS, Vaxel and other makers' drives)
//                   with the whole catalog; the per-drive figure is the slope
//                   between two values of N.
//   Update/bytes    one firmware update of an NVMe drive with one image of
//                   that many bytes, on a fresh machine each iteration; the
//                   drive model's own time (inside its ioctls) is counted
//                   apart, and the per-MiB figure is the slope between two
//                   sizes.
//   ToolUpdate      the whole update flow of the tool (scan, records, prompt,
//                   update) for one drive with the bundled module's image.
// Each counter is per iteration. Run from a Release build, one case per
// process so that each peak memory figure is the case's own
// (scripts/benchmark does that and prints the table).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ToolApplication.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/Memory.h"
#include "morv/core/RunScope.h"
#include "morv/core/platform/Platform.h"
#include "morv/device_finders/linux/device_finder_nvme/DeviceFinder_NVME.h"
#include "morv/device_finders/linux/device_finder_sg/DeviceFinder_SG.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/firmware_update/FirmwareUpdate.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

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

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// What one case adds up over its iterations.
struct Totals {
    double own = 0;
    double children = 0;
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

// Console streams pointed at memory for one run of the tool.
class QuietConsole {
public:
    explicit QuietConsole(const std::string& input)
        : in(input),
          previousOut(std::cout.rdbuf(out.rdbuf())),
          previousLog(std::clog.rdbuf(out.rdbuf())),
          previousIn(std::cin.rdbuf(in.rdbuf())) {
        std::cin.clear();
    }
    ~QuietConsole() {
        std::cout.rdbuf(previousOut);
        std::clog.rdbuf(previousLog);
        std::cin.rdbuf(previousIn);
        std::cin.clear();
    }

private:
    std::ostringstream out;
    std::istringstream in;
    std::streambuf* previousOut;
    std::streambuf* previousLog;
    std::streambuf* previousIn;
};

// The installed platform with the time spent inside ioctls (where the
// simulated drives do their work) added up on the calling thread.
class DriveTiming : public morv::platform::Platform {
public:
    explicit DriveTiming(morv::platform::Platform& inner) : inner(inner), installed(*this) {}

    double seconds() const { return spent; }

    int ioctl(int fd, unsigned long request, void* argument) override {
        const double start = threadCpuSeconds();
        const int result = inner.ioctl(fd, request, argument);
        spent += threadCpuSeconds() - start;
        return result;
    }

    int open(const std::string& path, int flags, mode_t mode) override { return inner.open(path, flags, mode); }
    int close(int fd) override { return inner.close(fd); }
    int getDescriptorFlags(int fd) override { return inner.getDescriptorFlags(fd); }
    ssize_t read(int fd, void* buffer, size_t count) override { return inner.read(fd, buffer, count); }
    ssize_t write(int fd, const void* buffer, size_t count) override { return inner.write(fd, buffer, count); }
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

private:
    morv::platform::Platform& inner;
    morv::platform::ScopedPlatform installed;
    double spent = 0;
};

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
                QuietConsole console("");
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

// An identified Vaxel NVMe drive (controller 0) whose firmware can be updated.
std::shared_ptr<morv::core::Device> updatableDrive(Rig& rig, morv::core::DeviceManager& manager) {
    morv::sim::SimNvmeController& controller = rig.addNvmeDrive(0);
    rig.tree().file(resetFile);
    describeNvme(controller, "VAXEL VFR0480ASD3A1", padded("VXU", 20), oldRevision);
    controller.setRevisionAfterCommit(newRevision);
    manager.setIdentifyDevices(true);
    manager.addProductIdentifier(morv::features::product_identifiers::vaxel_ssd::ProductIdentifier());
    manager.addDeviceFinder(morv::device_finders::nvme::DeviceFinder());
    manager.scan();
    return manager.getDevices().empty() ? nullptr : manager.getDevices().front();
}

// The images handed to the update as its input: each a 32-bit little-endian
// length and the bytes.
morv::core::PropertyMap handedInImage(uint32_t size) {
    std::vector<uint8_t> value(4 + static_cast<size_t>(size));
    morv::core::writeLittleEndian32(size, value.data(), 0);
    for (size_t at = 4; at < value.size(); ++at) {
        value[at] = static_cast<uint8_t>(at * 131 + 7);
    }
    morv::core::PropertyMap inputs;
    morv::core::setProperty(inputs,
                            morv::core::Property(morv::features::attributes::firmware_update::FirmwareBinaryPayloads(),
                                                 value.data(), static_cast<uint32_t>(value.size())));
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
            morv::core::DeviceManager manager;
            std::shared_ptr<morv::core::Device> device = updatableDrive(rig, manager);
            const morv::core::PropertyMap inputs = handedInImage(size);
            DriveTiming timing(rig.platform());
            state.ResumeTiming();
            const CpuTime before = CpuTime::now();
            bool updated = false;
            if (device) {
                // As in the tool, the update runs inside a run.
                morv::core::RunScope run;
                morv::features::firmware_update::FirmwareUpdate update(device, inputs);
                updated = update.updateFirmware() == morv::core::status::completedSuccessfully();
            }
            totals.add(before, CpuTime::now());
            totals.drive += timing.seconds();
            state.PauseTiming();
            if (!updated) {
                state.SkipWithError("the update did not succeed");
            }
        }
        state.ResumeTiming();
    }
    totals.report(state, programs);
    state.counters["package_MiB"] = static_cast<double>(size) / (1024.0 * 1024.0);
}
BENCHMARK(Update)->Arg(256000)->Arg(4 * 1024 * 1024)->Unit(benchmark::kMillisecond);

void ToolUpdate(benchmark::State& state) {
    morv::test::FakeCommands programs;
    pinOperatingSystem(programs);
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
            state.ResumeTiming();
            const CpuTime before = CpuTime::now();
            int exitStatus = 0;
            {
                QuietConsole console("y\n");
                ToolApplication application;
                exitStatus = application.run({});
            }
            totals.add(before, CpuTime::now());
            state.PauseTiming();
            packageBytes = static_cast<double>(controller.firmwareImage().size());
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

}  // namespace

BENCHMARK_MAIN();
