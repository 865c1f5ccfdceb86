// Cost of the tool's own work on simulated drives that answer at once: the
// scan with one drive record per drive and the list, and one confirmed
// firmware update. Run from a Release build (scripts/benchmark).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "ToolApplication.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace {

constexpr unsigned driveCount = 64;

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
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
    std::string text() const { return out.str(); }

private:
    std::ostringstream out;
    std::istringstream in;
    std::streambuf* previousOut;
    std::streambuf* previousLog;
    std::streambuf* previousIn;
};

void pinOperatingSystem(morv::test::FakeCommands& programs) {
    programs.add("lsb_release", "Distributor ID:\tLinux\n");
    programs.add("uname", "6.1.0\n");
    setenv("TERM", "dumb", 1);
}

void describeVaxelDrive(morv::sim::SimNvmeController& controller, unsigned number, const std::string& firmware) {
    controller.identity().modelNumber = "VAXEL VFR0480ASD3A1";
    std::string serial = "VXB" + std::to_string(number);
    serial.resize(20, '0');
    controller.identity().serialNumber = serial;
    controller.identity().firmwareRevision = firmware;
}

void ScanRecordsAndList(benchmark::State& state) {
    morv::test::FakeCommands programs;
    pinOperatingSystem(programs);
    morv::sim::Rig rig;
    for (unsigned n = 0; n < driveCount; ++n) {
        describeVaxelDrive(rig.addNvmeDrive(n), n, "QXVX0300");
    }

    double cpu = 0;
    for (auto _ : state) {
        QuietConsole console("");
        const double start = processCpuSeconds();
        ToolApplication application;
        const int exitStatus = application.run({"-drive_list"});
        cpu += processCpuSeconds() - start;
        if (exitStatus != 0 || application.getDriveList().size() != driveCount) {
            state.SkipWithError("the list did not show every drive");
            break;
        }
    }
    state.counters["cpu_ms_per_drive"] = cpu * 1000.0 / static_cast<double>(state.iterations()) / driveCount;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(ScanRecordsAndList)->Unit(benchmark::kMillisecond);

void ConfirmedUpdate(benchmark::State& state) {
    morv::test::FakeCommands programs;
    pinOperatingSystem(programs);
    double cpu = 0;
    double packageMegabytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            morv::sim::Rig rig;
            morv::sim::SimNvmeController& controller = rig.addNvmeDrive(0);
            describeVaxelDrive(controller, 0, "QXVX0110");
            controller.setRevisionAfterCommit("QXVX0300");
            state.ResumeTiming();
            QuietConsole console("y\n");
            const double start = processCpuSeconds();
            ToolApplication application;
            application.initialize();
            application.scanDrives();
            const int exitStatus = application.updateAllDrives();
            cpu += processCpuSeconds() - start;
            state.PauseTiming();
            packageMegabytes = static_cast<double>(controller.firmwareImage().size()) / (1024.0 * 1024.0);
            if (exitStatus != 0 || packageMegabytes == 0) {
                state.SkipWithError("the update did not succeed");
            }
        }
        state.ResumeTiming();
    }
    const double perRun = cpu / static_cast<double>(state.iterations());
    state.counters["package_MiB"] = packageMegabytes;
    state.counters["cpu_ms_per_MiB"] = packageMegabytes > 0 ? perRun * 1000.0 / packageMegabytes : 0;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(ConfirmedUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
