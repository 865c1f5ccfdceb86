// A simulated SCSI (SAS) disk behind a SCSI generic node: it answers INQUIRY,
// READ CAPACITY (10) and (16), REQUEST SENSE (no sense) and WRITE BUFFER
// (kept for the test to read); every other operation code is refused with
// CHECK CONDITION, ILLEGAL REQUEST, INVALID COMMAND OPERATION CODE.
#pragma once

#include "sim/SimSgDevice.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace morv {
namespace sim {

class SimScsiDisk : public SimSgDevice {
public:
    struct WriteBufferCall {
        uint8_t mode = 0;
        uint8_t bufferId = 0;
        uint32_t offset = 0;
        std::vector<uint8_t> bytes;
    };

    SimScsiDisk();
    ~SimScsiDisk() override;

    // INQUIRY text fields, blank-padded to their widths (8, 16, 4).
    SimScsiDisk& setVendor(const std::string& vendor);
    SimScsiDisk& setProduct(const std::string& product);
    SimScsiDisk& setRevision(const std::string& revision);
    // INQUIRY bytes 36-43 (vendor specific), blank-padded.
    SimScsiDisk& setVendorSpecific(const std::string& text);
    SimScsiDisk& setPeripheralDeviceType(uint8_t type);
    SimScsiDisk& setCapacity(uint64_t maximumLba, uint32_t blockLength);

    // The standard INQUIRY data (96 bytes) as the disk returns it.
    std::vector<uint8_t> inquiryData() const;
    std::vector<WriteBufferCall> writeBuffers() const;

protected:
    Reply execute(const Request& request) override;

private:
    static Reply dataReply(std::vector<uint8_t> data, uint32_t allocationLength);

    std::string vendor;
    std::string product;
    std::string revision;
    std::string vendorSpecific;
    uint8_t peripheralDeviceType = 0;
    uint64_t maximumLba = 0x1D1C0BEAFULL;
    uint32_t blockLength = 512;
    std::vector<WriteBufferCall> writeBufferCalls;
};

}  // namespace sim
}  // namespace morv
