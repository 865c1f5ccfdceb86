#include "support/FakeCommands.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace morv {
namespace test {

FakeCommands::FakeCommands() {
    const char* old = std::getenv("PATH");
    saved = old ? old : "";
    setenv("PATH", (dir.path() + ":" + saved).c_str(), 1);
}

FakeCommands::~FakeCommands() {
    setenv("PATH", saved.c_str(), 1);
}

void FakeCommands::add(const std::string& name, const std::string& output) {
    const std::string path = dir / name;
    std::ofstream script(path);
    script << "#!/bin/sh\nprintf '%s' '" << output << "'\n";
    script.close();
    chmod(path.c_str(), 0755);
}

void FakeCommands::only() {
    setenv("PATH", dir.path().c_str(), 1);
}

}  // namespace test
}  // namespace morv
