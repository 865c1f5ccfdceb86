#pragma once

#include <cstdint>
#include <memory>

#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/features/Feature.h"

namespace morv {
namespace core {
class Device;
namespace xml {
class XmlObject;
}
}  // namespace core

namespace features {
namespace read_log {

// Reads pages of an ATA general-purpose log with READ LOG EXT and gathers
// them, in page order, into one payload. Inputs: LogAddress, PageNum,
// SectorCount (0 reads one page) and SectorsPerTransfer (0 means 255).
class ATAReadLog : public Feature {
public:
    explicit ATAReadLog(std::shared_ptr<core::Device> device);
    // Adds LogAddress, PageNum and SectorCount as 0 when the map lacks them.
    ATAReadLog(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties);
    ~ATAReadLog() override;

    void setLogAddress(uint8_t logAddress);
    void setPageNum(uint16_t pageNumber);
    void setSectorCount(uint32_t sectorCount);
    void setSectorsPerTransfer(uint8_t sectorsPerTransfer);

    // The bytes of the last read; empty before the first.
    core::Payload getPayload();
    core::Status canRun();
    core::Status sendCommand();
    // A new object owned by the caller: named "GPL" with the payload as a
    // property once a read produced bytes, else bare.
    core::xml::XmlObject* toXml();

private:
    uint64_t inputNumber(const core::Property& definition) const;

    std::shared_ptr<core::Device> device;
    core::Payload payload;
};

}  // namespace read_log
}  // namespace features
}  // namespace morv
