// A simulated drive behind a SCSI generic node. It reads the real sg_io_hdr of
// every SG_IO request, records the fields the host chose with the CDB and the
// data-out bytes, lets the model answer the CDB, and writes the answer back the
// way the kernel does: data in, sense bytes, SCSI, host and driver status.
// Answers can be overridden once per request to inject failures.
#pragma once

#include "sim/SimDevice.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace morv {
namespace sim {

class SimSgDevice : public SimDevice {
public:
    // What the host sent with one SG_IO request.
    struct Request {
        int interfaceId = 0;
        int direction = 0;
        unsigned cmdLen = 0;
        unsigned mxSbLen = 0;
        unsigned dxferLen = 0;
        unsigned timeout = 0;
        unsigned iovecCount = 0;
        unsigned flags = 0;
        std::vector<uint8_t> cdb;
        Bytes dataOut;
    };

    // The device's answer to one request.
    struct Reply {
        uint8_t scsiStatus = 0;  // GOOD
        std::vector<uint8_t> sense;
        std::vector<uint8_t> dataIn;
        uint16_t hostStatus = 0;
        // When unset: DRIVER_SENSE (08h) with sense bytes, else 0.
        std::optional<uint16_t> driverStatus;
    };

    // One-shot overrides of the next reply; unset fields keep the model's.
    struct Injection {
        std::optional<uint8_t> scsiStatus;
        std::optional<std::vector<uint8_t>> sense;
        std::optional<std::vector<uint8_t>> dataIn;
        std::optional<uint16_t> hostStatus;
        std::optional<uint16_t> driverStatus;
        // The SG_IO call itself fails with -1 and this errno (the model
        // still saw the command).
        std::optional<int> ioctlError;

        Injection& withStatus(uint8_t value) {
            scsiStatus = value;
            return *this;
        }
        Injection& withSense(const std::vector<uint8_t>& bytes) {
            sense = bytes;
            return *this;
        }
        Injection& withDataIn(const std::vector<uint8_t>& bytes) {
            dataIn = bytes;
            return *this;
        }
        Injection& withHostStatus(uint16_t value) {
            hostStatus = value;
            return *this;
        }
        Injection& withDriverStatus(uint16_t value) {
            driverStatus = value;
            return *this;
        }
        Injection& withIoctlError(int errorNumber) {
            ioctlError = errorNumber;
            return *this;
        }
    };
    using RequestMatcher = std::function<bool(const Request&)>;

    static constexpr uint8_t statusGood = 0x00;
    static constexpr uint8_t statusCheckCondition = 0x02;
    static constexpr uint8_t statusBusy = 0x08;

    SimSgDevice();
    ~SimSgDevice() override;

    std::vector<Request> requests() const;
    void clearRequests();
    // Overrides the model's reply to the next request; injections queue up.
    void injectNext(const Injection& injection);
    // Overrides the reply to the `occurrence`-th request from now on (1: the
    // next) that `matches` accepts; other requests pass untouched. Keyed
    // injections are independent of each other and of injectNext.
    void injectWhen(const RequestMatcher& matches, unsigned occurrence, const Injection& injection);

    // Fixed-format current sense (70h) of 18 bytes.
    static std::vector<uint8_t> fixedSense(uint8_t senseKey, uint8_t asc, uint8_t ascq);

protected:
    size_t structureSize(unsigned long request) const override;
    int respond(unsigned long request, void* argument, Call& call) override;
    // The model's answer to one CDB.
    virtual Reply execute(const Request& request) = 0;

private:
    mutable std::mutex mutex;
    std::vector<Request> journal;
    std::deque<Injection> injections;
    struct KeyedInjection {
        RequestMatcher matches;
        unsigned remaining;
        Injection injection;
    };
    std::vector<KeyedInjection> keyedInjections;
};

}  // namespace sim
}  // namespace morv
