// Puts a directory of fake programs first on PATH for the helper's lifetime,
// so that code which runs fixed command lines through the shell ("lsb_release
// -i", "uname -r") meets the fakes instead of the real programs.
#pragma once

#include <string>

#include "support/TemporaryDirectory.h"

namespace morv {
namespace test {

class FakeCommands {
public:
    FakeCommands();
    ~FakeCommands();

    FakeCommands(const FakeCommands&) = delete;
    FakeCommands& operator=(const FakeCommands&) = delete;

    // A program that prints `output` exactly (printf %s, so no escapes).
    void add(const std::string& name, const std::string& output);
    // Hides every real program: only the fake directory is searched.
    void only();
    // How many times the fake programs have run, each program counted.
    unsigned runs() const;

private:
    TemporaryDirectory dir;
    std::string saved;
};

}  // namespace test
}  // namespace morv
