// Runs every file of a harness's corpus folders through the harness, as the
// fuzzer ran them. A file that breaks a promise or upsets a sanitizer ends the
// run abnormally; a harness without any corpus file fails too, so a corpus
// that went missing does not pass unnoticed.
//
//   fuzz_replay <harness> <folder or file>...
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FuzzHarnessTable.h"

namespace {

const morv::fuzz::Harness* findHarness(const char* name) {
    for (const morv::fuzz::Harness* harness = morv::fuzz::harnesses; harness->name != nullptr; ++harness) {
        if (std::strcmp(harness->name, name) == 0) {
            return harness;
        }
    }
    return nullptr;
}

std::vector<std::string> filesOf(const std::string& place) {
    std::vector<std::string> files;
    std::error_code error;
    if (std::filesystem::is_directory(place, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(place, error)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().string());
            }
        }
        std::sort(files.begin(), files.end());
    } else if (std::filesystem::is_regular_file(place, error)) {
        files.push_back(place);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <harness> <folder or file>...\n", argv[0]);
        return 2;
    }
    const morv::fuzz::Harness* harness = findHarness(argv[1]);
    if (harness == nullptr) {
        std::fprintf(stderr, "no harness named %s\n", argv[1]);
        return 2;
    }
    size_t replayed = 0;
    for (int i = 2; i < argc; ++i) {
        for (const std::string& file : filesOf(argv[i])) {
            std::ifstream stream(file, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
            std::fprintf(stderr, "replaying %s\n", file.c_str());
            // A copy of exactly the file's size, so reads past its end are caught.
            std::vector<uint8_t> input(bytes.begin(), bytes.end());
            std::unique_ptr<uint8_t[]> exact(new uint8_t[input.size() + (input.empty() ? 1 : 0)]);
            std::copy(input.begin(), input.end(), exact.get());
            harness->run(exact.get(), input.size());
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "no corpus files for %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %zu corpus files replayed\n", argv[1], replayed);
    return 0;
}
