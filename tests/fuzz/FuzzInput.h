// Reads a fuzzing input as a short sequence of typed values. Every read
// succeeds: bytes past the end read as 0 and runs past the end are cut, so a
// harness never needs to check what is left before it asks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace morv {
namespace fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data(data), size(size) {}

    bool empty() const { return position >= size; }
    size_t remaining() const { return empty() ? 0 : size - position; }

    uint8_t byte() { return position < size ? data[position++] : 0; }

    // Little-endian, as the drives' structures are.
    uint64_t little(unsigned width) {
        uint64_t value = 0;
        for (unsigned i = 0; i < width; ++i) {
            value |= static_cast<uint64_t>(byte()) << (8 * i);
        }
        return value;
    }
    uint16_t u16() { return static_cast<uint16_t>(little(2)); }
    uint32_t u32() { return static_cast<uint32_t>(little(4)); }
    uint64_t u64() { return little(8); }

    // Up to `count` bytes.
    std::vector<uint8_t> bytes(size_t count) {
        const size_t taken = count < remaining() ? count : remaining();
        std::vector<uint8_t> out(data + position, data + position + taken);
        position += taken;
        return out;
    }

    // A run whose length (below 2^bits) comes first, in one or two bytes.
    std::vector<uint8_t> chunk(unsigned lengthBytes = 1) { return bytes(static_cast<size_t>(little(lengthBytes))); }
    std::string text(unsigned lengthBytes = 1) {
        const std::vector<uint8_t> run = chunk(lengthBytes);
        return std::string(run.begin(), run.end());
    }

    std::vector<uint8_t> rest() { return bytes(remaining()); }
    std::string restText() {
        const std::vector<uint8_t> run = rest();
        return std::string(run.begin(), run.end());
    }

private:
    const uint8_t* data;
    size_t size;
    size_t position = 0;
};

// A harness's oracle: a broken promise ends the run as a crash would, so the
// fuzzer keeps the input and the replay fails.
inline void check(bool condition, const char* promise) {
    if (!condition) {
        std::fprintf(stderr, "Broken promise: %s\n", promise);
        std::abort();
    }
}

}  // namespace fuzz
}  // namespace morv
