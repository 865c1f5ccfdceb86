#include "morv/features/telemetry/math/NameHash.h"

#include <sys/random.h>
#include <time.h>
#include <unistd.h>

namespace morv {
namespace features {
namespace telemetry {
namespace math {

namespace {

uint64_t rotateLeft(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

uint64_t littleEndian64(const unsigned char* bytes) {
    uint64_t value = 0;
    for (int at = 7; at >= 0; --at) {
        value = (value << 8) | bytes[at];
    }
    return value;
}

struct SipState {
    uint64_t v0;
    uint64_t v1;
    uint64_t v2;
    uint64_t v3;

    void round() {
        v0 += v1;
        v1 = rotateLeft(v1, 13);
        v1 ^= v0;
        v0 = rotateLeft(v0, 32);
        v2 += v3;
        v3 = rotateLeft(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotateLeft(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotateLeft(v1, 17);
        v1 ^= v2;
        v2 = rotateLeft(v2, 32);
    }

    void compress(uint64_t word) {
        v3 ^= word;
        round();
        round();
        v0 ^= word;
    }
};

struct Key {
    uint64_t first;
    uint64_t second;
};

// From the kernel's random source, without waiting for it: a tool run early
// in boot, before that source is ready, must not hang. Failing that, from
// what differs between runs (time, process id, where the stack lies), which
// is weaker but still unknown to whoever wrote the names beforehand.
Key drawKey() {
    Key key{};
    unsigned char bytes[sizeof key.first + sizeof key.second];
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bytes)) {
        key.first = littleEndian64(bytes);
        key.second = littleEndian64(bytes + 8);
        return key;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t seed[] = {static_cast<uint64_t>(now.tv_sec), static_cast<uint64_t>(now.tv_nsec),
                             static_cast<uint64_t>(getpid()), reinterpret_cast<uintptr_t>(&key)};
    key.first = sipHash24(0, 0, seed, sizeof seed);
    key.second = sipHash24(1, 0, seed, sizeof seed);
    return key;
}

}  // namespace

uint64_t sipHash24(uint64_t key0, uint64_t key1, const void* data, std::size_t size) {
    SipState state{key0 ^ 0x736f6d6570736575ULL, key1 ^ 0x646f72616e646f6dULL, key0 ^ 0x6c7967656e657261ULL,
                   key1 ^ 0x7465646279746573ULL};
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    const std::size_t whole = size - size % 8;
    for (std::size_t at = 0; at < whole; at += 8) {
        state.compress(littleEndian64(bytes + at));
    }
    // The last word: the bytes left over, then the length's low byte on top.
    uint64_t last = static_cast<uint64_t>(size) << 56;
    for (std::size_t at = whole; at < size; ++at) {
        last |= static_cast<uint64_t>(bytes[at]) << (8 * (at - whole));
    }
    state.compress(last);
    state.v2 ^= 0xff;
    for (int round = 0; round < 4; ++round) {
        state.round();
    }
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

std::size_t NameHash::operator()(const std::string& name) const {
    static const Key key = drawKey();
    return static_cast<std::size_t>(sipHash24(key.first, key.second, name.data(), name.size()));
}

}  // namespace math
}  // namespace telemetry
}  // namespace features
}  // namespace morv
