/*
 * Keeps the PPID in an ATA log page. Reading fetches one sector through ATAReadLog, takes its
 * first 24 bytes and puts them into reading order; writing lays the text at the start of a
 * sector-sized page, swaps it and sends the page with WriteLogExtended. toAtaStringOrder serves
 * both directions, because exchanging the bytes of a pair twice restores them.
 */
#include "morv/features/ppid/PPID_ATA.h"

#include "morv/commands/ata/Command.h"
#include "morv/commands/ata/WriteLogExtended.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/GlobalLogging.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/read_log/ATAReadLog.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace morv {
namespace features {
namespace ppid {

namespace {

constexpr uint8_t ppidLogAddress = 0x9A;
constexpr uint32_t ppidLength = 24;
constexpr uint32_t defaultPageSize = 512;

// Keeps 0x21 to 0x7A, that is '!' to 'z', so '{', '|', '}' and '~' become spaces too. The unsigned
// cast makes bytes from 0x80 up compare as large values, not negative ones.
char printableOrSpace(char byte) {
    const unsigned char value = static_cast<unsigned char>(byte);
    return (value < 0x21 || value > 0x7A) ? ' ' : byte;
}

// Exchanges the bytes of each pair that starts below `length` and turns
// unprintable bytes into spaces, touching nothing at or past `size`. An odd
// length takes the byte after the text into its last pair.
void toAtaStringOrder(char* bytes, uint32_t length, uint32_t size) {
    // "ABCD" becomes "BADC". With "ABC" the last pair is 'C' and the byte after it; if that byte
    // is zero, the result is "BA C".
    for (uint32_t index = 0; index < length && index + 1 < size; index += 2) {
        std::swap(bytes[index], bytes[index + 1]);
        bytes[index] = printableOrSpace(bytes[index]);
        bytes[index + 1] = printableOrSpace(bytes[index + 1]);
    }
}

uint32_t deviceSectorSize(const core::Device& device) {
    const core::Property sectorSize = device.getProperty(core::attributes::SectorSize());
    const core::Payload& value = sectorSize.getValue();
    uint32_t size = 0;
    if (value.getData() != nullptr) {
        // Copies at most four bytes, so a longer value cannot overrun size, and a shorter one
        // leaves the remaining bytes zero.
        std::memcpy(&size, value.getData(), std::min<uint32_t>(value.getSize(), sizeof size));
    }
    // A missing or zero sector size falls back to 512 bytes, so the page is never requested with
    // length 0.
    return size == 0 ? defaultPageSize : size;
}

}  // namespace

PPID_ATA::PPID_ATA(std::shared_ptr<core::Device> device) : PPIDInterface(std::move(device)) {}

PPID_ATA::~PPID_ATA() = default;

core::Status PPID_ATA::canRun() {
    MORV_TRACE_SCOPE();
    if (!device->supportsCommandSet(commands::ata::commandSetName)) {
        return core::status::commandSetNotSupported();
    }
    return core::status::completedSuccessfully();
}

core::Status PPID_ATA::getPPID(std::string& ppid) {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result != core::status::completedSuccessfully()) {
        return result;
    }
    read_log::ATAReadLog readLog(device);
    readLog.setLogAddress(ppidLogAddress);
    readLog.setSectorCount(1);
    result = readLog.sendCommand();
    if (result != core::status::completedSuccessfully()) {
        return result;
    }
    const core::Payload page = readLog.getPayload();
    if (page.getData() == nullptr || page.getSize() < ppidLength) {
        return status::failedRetrieveDataDevice();
    }
    // The explicit length copies zero bytes as well, and the next step turns them into spaces, so
    // the caller gets exactly 24 characters, padding included.
    std::string text(reinterpret_cast<const char*>(page.getData()), ppidLength);
    toAtaStringOrder(&text[0], ppidLength, ppidLength);
    ppid = text;
    return result;
}

core::Status PPID_ATA::setPPID(std::string ppid) {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result != core::status::completedSuccessfully()) {
        return result;
    }
    // Shorter texts pass, even an empty one, for which the copy and the swap do nothing and the
    // page is still sent.
    if (ppid.size() > ppidLength) {
        return status::invalidPpid();
    }
    core::Payload page(deviceSectorSize(*device));
    if (page.getData() == nullptr) {
        return status::failedSetPpid();
    }
    const uint32_t length = static_cast<uint32_t>(ppid.size());
    char* bytes = reinterpret_cast<char*>(page.getData());
    // The smaller length keeps the copy inside the page should the reported sector size be below
    // that of the text.
    std::memcpy(bytes, ppid.data(), std::min(length, page.getSize()));
    toAtaStringOrder(bytes, length, page.getSize());

    commands::ata::WriteLogExtended write;
    write.setLogAddress(ppidLogAddress);
    write.setPageCount(1);
    return device->sendCommand(write, page).getStatus();
}

}  // namespace ppid
}  // namespace features
}  // namespace morv
