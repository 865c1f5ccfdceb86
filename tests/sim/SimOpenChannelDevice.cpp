/*
 * Plays the device side of two vector pass-through requests, working directly on the caller's
 * 80-byte structure and the buffers its addresses point to. Each accepted request is decoded by
 * byte offset, its outgoing data saved, its read buffers filled with a predictable pattern, and a
 * copy added to the journal. Only then is the next queued answer taken, so a request that is
 * answered with an error is journalled too.
 */
#include "sim/SimOpenChannelDevice.h"

#include <cerrno>
#include <cstring>

namespace morv {
namespace sim {

namespace {

// Copies the bytes out instead of casting the pointer, because the structure arrives as raw bytes
// and a cast would break alignment and aliasing rules.
template <typename T>
T field(const uint8_t* raw, size_t offset) {
    T value;
    std::memcpy(&value, raw + offset, sizeof value);
    return value;
}

}  // namespace

SimOpenChannelDevice::SimOpenChannelDevice() = default;

SimOpenChannelDevice::~SimOpenChannelDevice() = default;

void SimOpenChannelDevice::answerNext(const Answer& answer) {
    answers.push_back(answer);
}

void SimOpenChannelDevice::rejectAll(int errorNumber) {
    rejection = errorNumber;
}

std::vector<SimOpenChannelDevice::VioCall> SimOpenChannelDevice::vioCalls() const {
    return journal;
}

// The pattern repeats every 256 bytes: index 0 gives 1, index 1 gives 4 and index 85 gives 0 (256
// cut to a byte).
uint8_t SimOpenChannelDevice::dataByte(size_t index) {
    return static_cast<uint8_t>(index * 3 + 1);
}

uint8_t SimOpenChannelDevice::metadataByte(size_t index) {
    return static_cast<uint8_t>(0xC0 ^ index);
}

int SimOpenChannelDevice::respond(unsigned long request, void* argument, Call& call) {
    // A rejected request leaves no trace: it is neither journalled nor does it use up a queued
    // answer.
    if (rejection) {
        errno = *rejection;
        return -1;
    }
    if ((request != adminRequest && request != ioRequest) || argument == nullptr) {
        errno = ENOTTY;
        return -1;
    }
    uint8_t* raw = static_cast<uint8_t*>(argument);
    VioCall vio;
    vio.request = request;
    std::memcpy(vio.raw.data(), raw, vio.raw.size());
    vio.opcode = raw[0];
    vio.metadataAddress = field<uint64_t>(raw, 16);
    vio.dataAddress = field<uint64_t>(raw, 24);
    vio.metadataLength = field<uint32_t>(raw, 32);
    vio.dataLength = field<uint32_t>(raw, 36);
    vio.ppaList = field<uint64_t>(raw, 40);
    vio.nppas = field<uint16_t>(raw, 48);
    vio.timeoutMs = field<uint32_t>(raw, 76);
    // nppas is zero-based: 7 means a list of 8 addresses.
    if (vio.nppas != 0) {
        const uint64_t* list = reinterpret_cast<const uint64_t*>(vio.ppaList);
        vio.addresses.assign(list, list + vio.nppas + 1);
    } else {
        vio.addresses.push_back(vio.ppaList);
    }
    // The data direction is in the opcode's low two bits, as in NVMe.
    const unsigned direction = vio.opcode & 0x03;
    uint8_t* data = reinterpret_cast<uint8_t*>(vio.dataAddress);
    // Outgoing data must be saved before the fill below, since a command of direction 3 uses one
    // buffer both ways.
    if ((direction == 1 || direction == 3) && data != nullptr) {
        vio.dataOut.assign(data, data + vio.dataLength);
        call.dataOut = vio.dataOut;
    }
    const bool geometry = request == adminRequest && vio.opcode == 0xE2;
    if ((direction == 2 || direction == 3 || geometry) && data != nullptr) {
        for (uint32_t i = 0; i < vio.dataLength; ++i) {
            data[i] = dataByte(i);
        }
        uint8_t* metadata = reinterpret_cast<uint8_t*>(vio.metadataAddress);
        if (metadata != nullptr) {
            for (uint32_t i = 0; i < vio.metadataLength; ++i) {
                metadata[i] = metadataByte(i);
            }
        }
    }
    journal.push_back(vio);

    Answer answer;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    // The result is written even when the call then fails. A negative returnValue becomes errno,
    // so -5 gives -1 with errno 5.
    std::memcpy(raw + 72, &answer.result, sizeof answer.result);
    if (answer.returnValue < 0) {
        errno = -answer.returnValue;
        return -1;
    }
    return answer.returnValue;
}

}  // namespace sim
}  // namespace morv
