/*
 * Converts an NVMe completion between its 16-byte queue entry, the result and status of a
 * pass-through command, and separate fields. Both ways in share takeStatusField to split the
 * status bits, and statusField packs them again for toEntry. Multi-byte values are read and
 * written byte by byte, so the host's byte order does not matter.
 */
#include "morv/protocol_results/protocol_result_nvme/Completion.h"

#include "morv/core/Memory.h"

namespace morv {
namespace protocol_results {
namespace nvme {

namespace {

uint16_t readLittleEndian16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

void writeLittleEndian16(uint16_t value, uint8_t* bytes) {
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

// The status field with its phase tag in bit 0 into the fields.
void takeStatusField(Completion& completion, uint16_t field) {
    completion.phase = (field & 0x1) != 0;
    // The cast keeps the eight bits above the phase tag. A field of 0x8005 gives phase 1, status
    // code 0x02, type 0 and doNotRetry set.
    completion.statusCode = static_cast<uint8_t>(field >> 1);
    completion.statusCodeType = static_cast<uint8_t>((field >> 9) & 0x7);
    completion.commandRetryDelay = static_cast<uint8_t>((field >> 12) & 0x3);
    completion.more = ((field >> 14) & 0x1) != 0;
    completion.doNotRetry = ((field >> 15) & 0x1) != 0;
}

}  // namespace

// The entry must have 16 readable bytes, as the status field is taken from offsets 14 and 15.
Completion Completion::fromEntry(const uint8_t* entry) {
    Completion completion;
    completion.commandSpecific = core::readLittleEndian32(entry, 0);
    completion.dword1 = core::readLittleEndian32(entry, 4);
    completion.submissionQueueHead = readLittleEndian16(entry + 8);
    completion.submissionQueueId = readLittleEndian16(entry + 10);
    completion.commandId = readLittleEndian16(entry + 12);
    takeStatusField(completion, readLittleEndian16(entry + 14));
    return completion;
}

Completion Completion::fromPassThrough(uint64_t result, uint32_t status) {
    Completion completion;
    completion.commandSpecific = static_cast<uint32_t>(result);
    completion.dword1 = static_cast<uint32_t>(result >> 32);
    // A pass-through status has no phase tag, so its 15 bits move up one place to fit the entry
    // layout, and phase is always false. For example, 0x4002 becomes 0x8004: status code 0x02 with
    // doNotRetry set.
    takeStatusField(completion, static_cast<uint16_t>((status & 0x7FFFu) << 1));
    return completion;
}

// Packs the fields in the layout takeStatusField reads. The masks keep an oversized type or retry
// delay from spilling into neighbouring bits.
uint16_t Completion::statusField() const {
    return static_cast<uint16_t>((phase ? 1u : 0u) | static_cast<unsigned>(statusCode) << 1 |
                                 static_cast<unsigned>(statusCodeType & 0x7) << 9 |
                                 static_cast<unsigned>(commandRetryDelay & 0x3) << 12 |
                                 (more ? 1u : 0u) << 14 | (doNotRetry ? 1u : 0u) << 15);
}

// The caller provides 16 writable bytes. The offsets match fromEntry, so an entry read there is
// written back unchanged.
void Completion::toEntry(uint8_t* entry) const {
    core::writeLittleEndian32(commandSpecific, entry, 0);
    core::writeLittleEndian32(dword1, entry, 4);
    writeLittleEndian16(submissionQueueHead, entry + 8);
    writeLittleEndian16(submissionQueueId, entry + 10);
    writeLittleEndian16(commandId, entry + 12);
    writeLittleEndian16(statusField(), entry + 14);
}

}  // namespace nvme
}  // namespace protocol_results
}  // namespace morv
