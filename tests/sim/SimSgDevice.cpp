/*
 * Plays the kernel's part of an SG_IO call. respond() checks the header, copies the request out of
 * the caller's memory, has the model's execute() answer it, lays injected overrides over that
 * reply and writes the result back into the header. The journal and both injection lists share one
 * mutex, which is not held while the model runs.
 */
#include "sim/SimSgDevice.h"

#include <scsi/sg.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace morv {
namespace sim {

namespace {

constexpr uint16_t driverSense = 0x08;

}  // namespace

SimSgDevice::SimSgDevice() = default;

SimSgDevice::~SimSgDevice() = default;

std::vector<SimSgDevice::Request> SimSgDevice::requests() const {
    std::lock_guard<std::mutex> lock(mutex);
    return journal;
}

void SimSgDevice::clearRequests() {
    std::lock_guard<std::mutex> lock(mutex);
    journal.clear();
}

void SimSgDevice::injectNext(const Injection& injection) {
    std::lock_guard<std::mutex> lock(mutex);
    injections.push_back(injection);
}

void SimSgDevice::injectWhen(const RequestMatcher& matches, unsigned occurrence, const Injection& injection) {
    std::lock_guard<std::mutex> lock(mutex);
    keyedInjections.push_back(KeyedInjection{matches, occurrence, injection});
}

namespace {

// Overlays the fields that are set and leaves the others as they were, so when several injections
// hit one request the last applied wins. The errno travels separately because a Reply has no place
// for it.
void apply(const SimSgDevice::Injection& injection, SimSgDevice::Reply& reply, std::optional<int>& ioctlError) {
    if (injection.scsiStatus) {
        reply.scsiStatus = *injection.scsiStatus;
    }
    if (injection.sense) {
        reply.sense = *injection.sense;
    }
    if (injection.dataIn) {
        reply.dataIn = *injection.dataIn;
    }
    if (injection.hostStatus) {
        reply.hostStatus = *injection.hostStatus;
    }
    if (injection.driverStatus) {
        reply.driverStatus = *injection.driverStatus;
    }
    if (injection.ioctlError) {
        ioctlError = injection.ioctlError;
    }
}

}  // namespace

std::vector<uint8_t> SimSgDevice::fixedSense(uint8_t senseKey, uint8_t asc, uint8_t ascq) {
    std::vector<uint8_t> sense(18, 0);
    sense[0] = 0x70;
    sense[2] = senseKey;
    // Additional sense length, the bytes after byte 7: 18 - 8 = 10.
    sense[7] = 10;
    sense[12] = asc;
    sense[13] = ascq;
    return sense;
}

size_t SimSgDevice::structureSize(unsigned long request) const {
    return request == SG_IO ? sizeof(sg_io_hdr_t) : SimDevice::structureSize(request);
}

int SimSgDevice::respond(unsigned long request, void* argument, Call& call) {
    if (request != SG_IO || argument == nullptr) {
        errno = ENOTTY;
        return -1;
    }
    sg_io_hdr_t& header = *static_cast<sg_io_hdr_t*>(argument);
    if (header.interface_id != 'S') {
        errno = ENOSYS;
        return -1;
    }
    Request received;
    received.interfaceId = header.interface_id;
    received.direction = header.dxfer_direction;
    received.cmdLen = header.cmd_len;
    received.mxSbLen = header.mx_sb_len;
    received.dxferLen = header.dxfer_len;
    received.timeout = header.timeout;
    received.iovecCount = header.iovec_count;
    received.flags = header.flags;
    // Requests refused up to here or for a missing data buffer below reach neither the model nor
    // the journal, and they use up no injection. Models may rely on the CDB having at least one
    // byte.
    if (header.cmdp == nullptr || header.cmd_len == 0) {
        errno = EINVAL;
        return -1;
    }
    received.cdb.assign(header.cmdp, header.cmdp + header.cmd_len);
    if (header.dxfer_direction == SG_DXFER_TO_DEV && header.dxfer_len > 0) {
        if (header.dxferp == nullptr) {
            errno = EFAULT;
            return -1;
        }
        const uint8_t* bytes = static_cast<const uint8_t*>(header.dxferp);
        received.dataOut = Bytes(bytes, header.dxfer_len);
    }
    call.dataOut = received.dataOut;

    // The model runs before the injections are looked at, so a command whose reply is overridden
    // has still taken effect in the model.
    Reply reply = execute(received);
    std::optional<int> ioctlError;
    {
        std::lock_guard<std::mutex> lock(mutex);
        journal.push_back(received);
        if (!injections.empty()) {
            apply(injections.front(), reply, ioctlError);
            injections.pop_front();
        }
        for (auto keyed = keyedInjections.begin(); keyed != keyedInjections.end();) {
            // The countdown moves just on a match: with occurrence 2 the first match leaves 1, the
            // second reaches 0, fires and removes the entry. The matcher runs under the mutex, so
            // it must not call this device's requests() or inject methods.
            if (keyed->matches(received) && --keyed->remaining == 0) {
                apply(keyed->injection, reply, ioctlError);
                keyed = keyedInjections.erase(keyed);
            } else {
                ++keyed;
            }
        }
    }
    // A failed call leaves the caller's header and buffers untouched.
    if (ioctlError) {
        errno = *ioctlError;
        return -1;
    }

    unsigned moved = 0;
    if (header.dxfer_direction == SG_DXFER_FROM_DEV && header.dxfer_len > 0 && header.dxferp != nullptr) {
        moved = static_cast<unsigned>(std::min<size_t>(reply.dataIn.size(), header.dxfer_len));
        if (moved > 0) {
            std::memcpy(header.dxferp, reply.dataIn.data(), moved);
        }
    } else if (header.dxfer_direction == SG_DXFER_TO_DEV) {
        moved = header.dxfer_len;
    }
    // The residual is what was asked for minus what moved: 512 bytes requested and 96 answered
    // give 416. Data-out counts as moved in full.
    header.resid = static_cast<int>(header.dxfer_len - moved);
    unsigned senseLength = 0;
    if (!reply.sense.empty() && header.sbp != nullptr) {
        // Sense beyond the caller's buffer is cut off, and sb_len_wr reports the bytes really
        // written.
        senseLength = static_cast<unsigned>(std::min<size_t>(reply.sense.size(), header.mx_sb_len));
        std::memcpy(header.sbp, reply.sense.data(), senseLength);
    }
    header.sb_len_wr = static_cast<unsigned char>(senseLength);
    header.status = reply.scsiStatus;
    // The old masked form drops bit 0, so CHECK CONDITION 02h becomes 01h.
    header.masked_status = static_cast<unsigned char>((reply.scsiStatus >> 1) & 0x7F);
    header.msg_status = 0;
    header.host_status = reply.hostStatus;
    // An explicit driver status wins, even 0. Otherwise it depends on the sense bytes delivered,
    // so a caller without a sense buffer sees 0.
    header.driver_status = reply.driverStatus ? *reply.driverStatus : (senseLength > 0 ? driverSense : 0);
    header.duration = 1;
    header.info = (header.masked_status != 0 || header.host_status != 0 || header.driver_status != 0) ? 1 : 0;
    return 0;
}

}  // namespace sim
}  // namespace morv
