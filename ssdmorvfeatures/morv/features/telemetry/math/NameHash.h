#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace morv {
namespace features {
namespace telemetry {
namespace math {

// The hash of the symbol table's names: SipHash-2-4 under a key drawn once
// per process. The names come from structure descriptions, so with a hash
// anyone can compute they could be chosen to share one bucket and make each
// look-up walk them all; under a key no one knows beforehand, names of any
// kind spread as ordinary ones do.
struct NameHash {
    std::size_t operator()(const std::string& name) const;
};

// SipHash-2-4 of `size` bytes under the 128-bit key whose first eight bytes,
// read little-endian, are `key0` and whose last eight are `key1`.
uint64_t sipHash24(uint64_t key0, uint64_t key1, const void* data, std::size_t size);

}  // namespace math
}  // namespace telemetry
}  // namespace features
}  // namespace morv
