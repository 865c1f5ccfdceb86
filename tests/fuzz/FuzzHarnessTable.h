// The harnesses of the replay build by name (generated from the harness files).
#pragma once

#include <cstddef>
#include <cstdint>

namespace morv {
namespace fuzz {

struct Harness {
    const char* name;
    int (*run)(const uint8_t* data, size_t size);
};

// Ends with a row whose name is null.
extern const Harness harnesses[];

}  // namespace fuzz
}  // namespace morv
