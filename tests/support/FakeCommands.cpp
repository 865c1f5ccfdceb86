/*
 * Writes small shell scripts into a temporary directory and puts that directory at the front of
 * PATH until destruction, counting runs through a log file the scripts append to.
 */
#include "support/FakeCommands.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace morv {
namespace test {

namespace {

const char runLog[] = "runs.log";

}  // namespace

FakeCommands::FakeCommands() {
    const char* old = std::getenv("PATH");
    // Copied at once, because the setenv below may invalidate the pointer from getenv.
    saved = old ? old : "";
    setenv("PATH", (dir.path() + ":" + saved).c_str(), 1);
}

FakeCommands::~FakeCommands() {
    setenv("PATH", saved.c_str(), 1);
}

void FakeCommands::add(const std::string& name, const std::string& output) {
    const std::string path = dir / name;
    std::ofstream script(path);
    // Each run leaves a line in the run log, so callers can count them.
    script << "#!/bin/sh\necho >>'" << (dir / runLog) << "'\nprintf '%s' '" << output << "'\n";
    // Closed before use: the text must be flushed, and Linux refuses to execute a file still open
    // for writing.
    script.close();
    chmod(path.c_str(), 0755);
}

// Before the first run there is no log, the read fails at once and the count is 0.
unsigned FakeCommands::runs() const {
    std::ifstream log(dir / runLog);
    unsigned count = 0;
    std::string line;
    while (std::getline(log, line)) {
        ++count;
    }
    return count;
}

void FakeCommands::only() {
    setenv("PATH", dir.path().c_str(), 1);
}

}  // namespace test
}  // namespace morv
