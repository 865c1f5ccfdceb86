// Synthetic telemetry logs for the decoder: a header block with the data area
// markers and a reason identifier, then data areas of whole blocks, each with
// its header, table of contents and objects.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morv {
namespace test {

struct TelemetryObjectSpec {
    uint32_t token = 0;
    uint8_t coreId = 0;
    std::vector<uint8_t> body;
    uint16_t versionMajor = 1;
    uint16_t versionMinor = 0;
};

struct TelemetryAreaSpec {
    std::vector<TelemetryObjectSpec> objects;
    uint8_t versionMajor = 2;
    uint8_t versionMinor = 0;
    // The stated area size; the bytes the area occupies when unset.
    std::optional<uint32_t> dataAreaSize{};
    // Table entries before those of the objects: offset and size as given.
    std::vector<std::pair<uint32_t, uint32_t>> extraEntries{};
    // Padded with zeros to whole blocks, as a drive gives it; else the area
    // ends with its last object's last byte.
    bool wholeBlocks = true;
};

inline void putLittle(std::vector<uint8_t>& bytes, size_t at, uint64_t value, int width) {
    for (int index = 0; index < width; ++index) {
        bytes[at + static_cast<size_t>(index)] = static_cast<uint8_t>(value >> (8 * index));
    }
}

// The area, padded to whole blocks unless the spec says otherwise.
inline std::vector<uint8_t> telemetryArea(const TelemetryAreaSpec& spec) {
    const size_t entries = spec.objects.size() + spec.extraEntries.size();
    std::vector<uint8_t> area(16 + 8 * entries, 0);
    area[0] = spec.versionMajor;
    area[1] = spec.versionMinor;
    putLittle(area, 2, entries, 2);
    size_t entry = 0;
    for (const auto& extra : spec.extraEntries) {
        putLittle(area, 16 + 8 * entry, extra.first, 4);
        putLittle(area, 20 + 8 * entry, extra.second, 4);
        ++entry;
    }
    for (const TelemetryObjectSpec& object : spec.objects) {
        const size_t at = area.size();
        area.resize(at + 12 + object.body.size(), 0);
        putLittle(area, at, object.versionMajor, 2);
        putLittle(area, at + 2, object.versionMinor, 2);
        putLittle(area, at + 4, object.token, 4);
        area[at + 8] = object.coreId;
        std::copy(object.body.begin(), object.body.end(), area.begin() + static_cast<long>(at + 12));
        putLittle(area, 16 + 8 * entry, at, 4);
        putLittle(area, 20 + 8 * entry, 12 + object.body.size(), 4);
        ++entry;
    }
    if (spec.wholeBlocks) {
        area.resize((area.size() + 511) / 512 * 512, 0);
    }
    putLittle(area, 4, spec.dataAreaSize ? *spec.dataAreaSize : area.size(), 4);
    return area;
}

// Header block, then the three areas; the markers follow from their sizes.
inline std::vector<uint8_t> telemetryLogOf(const std::vector<uint8_t>& area1, const std::vector<uint8_t>& area2,
                                           const std::vector<uint8_t>& area3, uint16_t reasonMajor = 1,
                                           uint16_t reasonMinor = 0) {
    // Sized whole up front: GCC 12 reports appending to the header block as
    // writing past its end.
    std::vector<uint8_t> log(512 + area1.size() + area2.size() + area3.size(), 0);
    const size_t last1 = area1.size() / 512;
    const size_t last2 = last1 + area2.size() / 512;
    const size_t last3 = last2 + area3.size() / 512;
    putLittle(log, 8, last1, 2);
    putLittle(log, 10, last2, 2);
    putLittle(log, 12, last3, 2);
    putLittle(log, 384, reasonMajor, 2);
    putLittle(log, 386, reasonMinor, 2);
    putLittle(log, 388, 77, 4);
    const std::string status = "HEALTHY";
    std::copy(status.begin(), status.end(), log.begin() + 392);
    const std::string serial = "SERIAL0001";
    std::copy(serial.begin(), serial.end(), log.begin() + 436);
    auto end = std::copy(area1.begin(), area1.end(), log.begin() + 512);
    end = std::copy(area2.begin(), area2.end(), end);
    std::copy(area3.begin(), area3.end(), end);
    return log;
}

}  // namespace test
}  // namespace morv
