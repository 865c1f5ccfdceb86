/*
 * Builds the bytes of a synthetic image from its key and index alone, so equal arguments give
 * equal bytes in every run. payloadImage takes the length from payloadImageSize, writes a text
 * header into zeroed bytes and fills the rest from a generator whose state starts at a hash of the
 * key.
 */
#include "payload_image.h"

#include <cstring>
#include <stdexcept>

namespace firmpack {

namespace {

// FNV-1a: a stable seed from the key's bytes.
uint64_t seedFromKey(const std::string& key) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : key) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// splitmix64: small, fast and the same on every platform.
uint64_t nextRandom(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

int32_t payloadImageSize(int index) {
    // (1024000 - 256000) / 512 is 1500, so indexes 0 to 1500 pass and the last gives 1,024,000
    // bytes. Checking first keeps the multiplication below from overflowing.
    if (index < 0 || index > (1024000 - payloadBaseSize) / payloadSizeStep) {
        throw std::out_of_range("payload index out of range");
    }
    return payloadBaseSize + payloadSizeStep * index;
}

std::vector<uint8_t> payloadImage(const std::string& key, int index) {
    const int32_t size = payloadImageSize(index);
    std::vector<uint8_t> image(static_cast<std::size_t>(size), 0);

    const std::string header = std::string(payloadMarker) + " key=" + key + " index=" + std::to_string(index) +
                               " size=" + std::to_string(size) + "\n";
    if (header.size() > payloadHeaderSize) {
        throw std::length_error("payload key too long");
    }
    std::memcpy(image.data(), header.data(), header.size());

    uint64_t state = seedFromKey(key);
    for (std::size_t at = payloadHeaderSize; at < image.size(); at += 8) {
        const uint64_t word = nextRandom(state);
        for (std::size_t byte = 0; byte < 8 && at + byte < image.size(); ++byte) {
            // Shifting takes the lowest byte first, so the bytes do not depend on the machine's
            // byte order.
            image[at + byte] = static_cast<uint8_t>(word >> (8 * byte));
        }
    }
    return image;
}

}  // namespace firmpack
