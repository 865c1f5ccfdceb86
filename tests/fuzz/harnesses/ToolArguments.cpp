// The tool's command line on a machine of simulated drives: whatever the
// arguments and the answers typed at its prompts, the tool ends with exit
// status 0 or 1 and nothing escapes it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ConsoleRun.h"
#include "FerrowMachine.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    morv::fuzz::FuzzInput input(data, size);
    // One answer per prompt, from the bits of the first byte.
    const uint8_t answers = input.byte();
    std::string typed;
    for (int bit = 0; bit < 4; ++bit) {
        typed += (answers >> bit) & 1 ? "y\n" : "n\n";
    }
    // The arguments, separated by NUL bytes; a few are enough for every flow.
    std::vector<std::string> arguments;
    std::string current;
    for (const uint8_t byte : input.rest()) {
        if (byte == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(byte);
        }
    }
    if (!current.empty()) {
        arguments.push_back(current);
    }
    if (arguments.size() > 8) {
        arguments.resize(8);
    }

    ferrow_test::FerrowMachine machine;
    const ferrow_test::ConsoleRun run = ferrow_test::runFerrowWith(arguments, typed);
    morv::fuzz::check(run.exitStatus == 0 || run.exitStatus == 1, "the exit status is 0 or 1");
    return 0;
}
