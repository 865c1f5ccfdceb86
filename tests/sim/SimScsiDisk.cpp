/*
 * Models a disk at the CDB level. The base class hands each accepted SG_IO request to execute(),
 * which picks an answer by operation code and returns a Reply; the base class then copies that
 * into the host's header. The setters change the fields from which INQUIRY and READ CAPACITY
 * answers are built at the time of the request, so a change shows in the next answer. WRITE BUFFER
 * changes nothing on the disk: its parameters and data are kept for writeBuffers().
 */
#include "sim/SimScsiDisk.h"

#include <algorithm>

namespace morv {
namespace sim {

namespace {

constexpr uint8_t opInquiry = 0x12;
constexpr uint8_t opRequestSense = 0x03;
constexpr uint8_t opReadCapacity10 = 0x25;
constexpr uint8_t opServiceActionIn16 = 0x9E;
constexpr uint8_t serviceActionReadCapacity16 = 0x10;
constexpr uint8_t opWriteBuffer = 0x3B;
constexpr uint8_t senseKeyIllegalRequest = 0x05;
constexpr uint8_t ascInvalidOperationCode = 0x20;
constexpr uint8_t ascInvalidFieldInCdb = 0x24;

// Cuts as well as pads, so the result is exactly width characters. inquiryData() copies the whole
// string to a fixed offset and relies on that: a longer vendor would run into the product field.
std::string padded(const std::string& text, size_t width) {
    std::string result = text.substr(0, width);
    result.resize(width, ' ');
    return result;
}

// Most significant byte first: 512 in 4 bytes becomes 00 00 02 00. There is no bounds check, so
// the caller sizes the buffer to at least offset + width.
void putBigEndian(std::vector<uint8_t>& bytes, size_t offset, uint64_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) {
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
    }
}

// Stops at the end of the bytes, so a short CDB yields a value from the bytes that exist. The
// result holds 32 bits, so width must not exceed 4.
uint32_t bigEndian(const std::vector<uint8_t>& bytes, size_t offset, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width && offset + i < bytes.size(); ++i) {
        value = (value << 8) | bytes[offset + i];
    }
    return value;
}

SimSgDevice::Reply checkCondition(uint8_t senseKey, uint8_t asc) {
    SimSgDevice::Reply reply;
    reply.scsiStatus = SimSgDevice::statusCheckCondition;
    reply.sense = SimSgDevice::fixedSense(senseKey, asc, 0);
    return reply;
}

}  // namespace

SimScsiDisk::SimScsiDisk()
    : vendor(padded("VAXEL", 8)),
      product(padded("SIM SAS DISK", 16)),
      revision(padded("R001", 4)),
      vendorSpecific(padded("", 8)) {}

SimScsiDisk::~SimScsiDisk() = default;

SimScsiDisk& SimScsiDisk::setVendor(const std::string& text) {
    vendor = padded(text, 8);
    return *this;
}

SimScsiDisk& SimScsiDisk::setProduct(const std::string& text) {
    product = padded(text, 16);
    return *this;
}

SimScsiDisk& SimScsiDisk::setRevision(const std::string& text) {
    revision = padded(text, 4);
    return *this;
}

SimScsiDisk& SimScsiDisk::setVendorSpecific(const std::string& text) {
    vendorSpecific = padded(text, 8);
    return *this;
}

SimScsiDisk& SimScsiDisk::setPeripheralDeviceType(uint8_t type) {
    peripheralDeviceType = type;
    return *this;
}

SimScsiDisk& SimScsiDisk::setCapacity(uint64_t lba, uint32_t length) {
    maximumLba = lba;
    blockLength = length;
    return *this;
}

std::vector<uint8_t> SimScsiDisk::inquiryData() const {
    std::vector<uint8_t> data(96, 0);
    data[0] = peripheralDeviceType & 0x1F;
    data[2] = 0x06;  // SPC-4
    data[3] = 0x02;  // response data format
    // The additional length counts the bytes after byte 4: 96 - 5 = 91.
    data[4] = static_cast<uint8_t>(data.size() - 5);
    std::copy(vendor.begin(), vendor.end(), data.begin() + 8);
    std::copy(product.begin(), product.end(), data.begin() + 16);
    std::copy(revision.begin(), revision.end(), data.begin() + 32);
    std::copy(vendorSpecific.begin(), vendorSpecific.end(), data.begin() + 36);
    return data;
}

std::vector<SimScsiDisk::WriteBufferCall> SimScsiDisk::writeBuffers() const {
    return writeBufferCalls;
}

// Cuts the data to the allocation length but never pads it; a shorter answer reaches the host as a
// residual count.
SimSgDevice::Reply SimScsiDisk::dataReply(std::vector<uint8_t> data, uint32_t allocationLength) {
    Reply reply;
    if (data.size() > allocationLength) {
        data.resize(allocationLength);
    }
    reply.dataIn = std::move(data);
    return reply;
}

// Reading cdb[0] needs a non-empty CDB, which respond() ensures by refusing a zero command length.
// A case that breaks out of the switch ends as an invalid operation code.
SimSgDevice::Reply SimScsiDisk::execute(const Request& request) {
    const std::vector<uint8_t>& cdb = request.cdb;
    switch (cdb[0]) {
    case opInquiry:
        // Bit 0 of byte 1 asks for a vital product data page; this disk has none, so such a
        // request is refused instead of getting the standard data.
        if (cdb.size() < 6 || (cdb[1] & 0x01) != 0) {
            return checkCondition(senseKeyIllegalRequest, ascInvalidFieldInCdb);
        }
        return dataReply(inquiryData(), bigEndian(cdb, 3, 2));
    case opRequestSense:
        if (cdb.size() < 6) {
            break;
        }
        return dataReply(fixedSense(0, 0, 0), cdb[4]);
    case opReadCapacity10: {
        std::vector<uint8_t> data(8, 0);
        // The field has 32 bits, so a larger address is reported as FFFFFFFFh, which tells the
        // host to use READ CAPACITY (16). The default capacity is already beyond that limit.
        putBigEndian(data, 0, maximumLba > 0xFFFFFFFFULL ? 0xFFFFFFFFULL : maximumLba, 4);
        putBigEndian(data, 4, blockLength, 4);
        return dataReply(data, 8);
    }
    case opServiceActionIn16:
        if (cdb.size() < 16 || (cdb[1] & 0x1F) != serviceActionReadCapacity16) {
            break;
        }
        {
            std::vector<uint8_t> data(32, 0);
            putBigEndian(data, 0, maximumLba, 8);
            putBigEndian(data, 8, blockLength, 4);
            return dataReply(data, bigEndian(cdb, 10, 4));
        }
    case opWriteBuffer: {
        if (cdb.size() < 10) {
            break;
        }
        WriteBufferCall kept;
        kept.mode = cdb[1] & 0x1F;
        kept.bufferId = cdb[2];
        kept.offset = bigEndian(cdb, 3, 3);
        const uint32_t length = bigEndian(cdb, 6, 3);
        // Takes the smaller of the CDB's length and the data really sent, so a CDB that claims
        // more than the host transferred does not read past the buffer.
        kept.bytes.assign(request.dataOut.begin(),
                          request.dataOut.begin() + std::min<size_t>(length, request.dataOut.size()));
        writeBufferCalls.push_back(kept);
        return Reply();
    }
    default:
        break;
    }
    return checkCondition(senseKeyIllegalRequest, ascInvalidOperationCode);
}

}  // namespace sim
}  // namespace morv
