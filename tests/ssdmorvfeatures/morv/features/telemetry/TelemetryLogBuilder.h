// Telemetry logs for the simulated drives: a 512-byte header block with the
// last-block numbers of the three data areas, then body blocks. Every body
// byte is its block number's low byte plus one, so a block read from the
// wrong place shows.
#pragma once

#include <cstdint>
#include <vector>

namespace morv {
namespace test {

inline std::vector<uint8_t> telemetryLog(uint16_t area1Last, uint16_t area2Last, uint16_t area3Last,
                                         uint32_t bodyBlocks) {
    std::vector<uint8_t> log(512 * (1 + static_cast<size_t>(bodyBlocks)));
    for (size_t index = 0; index < 512; ++index) {
        log[index] = 0xA5;
    }
    const uint16_t lasts[] = {area1Last, area2Last, area3Last};
    for (int area = 0; area < 3; ++area) {
        log[8 + 2 * area] = static_cast<uint8_t>(lasts[area]);
        log[9 + 2 * area] = static_cast<uint8_t>(lasts[area] >> 8);
    }
    for (size_t index = 512; index < log.size(); ++index) {
        log[index] = static_cast<uint8_t>(index / 512 + 1);
    }
    return log;
}

}  // namespace test
}  // namespace morv
