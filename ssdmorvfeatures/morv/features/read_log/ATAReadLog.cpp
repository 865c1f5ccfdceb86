/*
 * Reads a run of pages from one ATA log and joins them into a single payload, using as many READ
 * LOG EXT transfers as the request needs. The setters and the second constructor store the request
 * in the inherited property map, and sendCommand reads it back through inputNumber when it runs,
 * so inputs can be changed until then. sendCommand starts with canRun, sends two warm-up commands
 * and then loops over the transfers. The payload it fills is what getPayload and toXml hand out
 * afterwards.
 */
#include "morv/features/read_log/ATAReadLog.h"

#include "morv/commands/ata/Command.h"
#include "morv/commands/ata/ReadDMA.h"
#include "morv/commands/ata/ReadLogExtended.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlObject.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureInputs.h"

#include <algorithm>

namespace morv {
namespace features {
namespace read_log {

namespace {

namespace inputs = ::morv::features::attributes::read_log;

}  // namespace

ATAReadLog::ATAReadLog(std::shared_ptr<core::Device> device) : Feature(), device(std::move(device)) {}

ATAReadLog::ATAReadLog(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties)
    : Feature(inputProperties), device(std::move(device)) {
    // Tests for presence, not value, so a number supplied by the caller stays. The parameter hides
    // the member of the same name; this-> picks the member, which is the map the setters write to.
    if (!core::hasProperty(this->inputProperties, inputs::LogAddress())) {
        setLogAddress(0);
    }
    if (!core::hasProperty(this->inputProperties, inputs::PageNum())) {
        setPageNum(0);
    }
    if (!core::hasProperty(this->inputProperties, inputs::SectorCount())) {
        setSectorCount(0);
    }
}

ATAReadLog::~ATAReadLog() = default;

void ATAReadLog::setLogAddress(uint8_t logAddress) {
    core::setProperty(inputProperties, core::Property(inputs::LogAddress(), logAddress));
}

void ATAReadLog::setPageNum(uint16_t pageNumber) {
    core::setProperty(inputProperties, core::Property(inputs::PageNum(), pageNumber));
}

void ATAReadLog::setSectorCount(uint32_t sectorCount) {
    core::setProperty(inputProperties, core::Property(inputs::SectorCount(), sectorCount));
}

void ATAReadLog::setSectorsPerTransfer(uint8_t sectorsPerTransfer) {
    core::setProperty(inputProperties, core::Property(inputs::SectorsPerTransfer(), sectorsPerTransfer));
}

core::Payload ATAReadLog::getPayload() { return payload; }

// The width follows the type named in the definition, not the stored value: a uint16 definition is
// read as 2 bytes, and a type other than uint8, uint16 or uint32 as 8.
uint64_t ATAReadLog::inputNumber(const core::Property& definition) const {
    const std::string type = definition.getType();
    uint32_t width = 8;
    if (type == core::property_types::uint8()) {
        width = 1;
    } else if (type == core::property_types::uint16()) {
        width = 2;
    } else if (type == core::property_types::uint32()) {
        width = 4;
    }
    return readUnsignedInput(inputProperties, definition.getKey(), width);
}

core::Status ATAReadLog::canRun() {
    MORV_TRACE_SCOPE();
    core::Status result = core::status::completedSuccessfully();
    if (!device->supportsCommandSet(commands::ata::commandSetName)) {
        result = core::status::commandSetNotSupported();
    }
    setStatusAndNotify(result);
    MORV_LOG(info) << result.toString();
    return result;
}

// Observers are notified twice: by canRun with its verdict, and at the end with the final result.
// A refusal by canRun sends nothing and leaves the payload of an earlier read in place.
core::Status ATAReadLog::sendCommand() {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result == core::status::completedSuccessfully()) {
        // Some drives answer the log read only after a media read and a look
        // at the log directory; both outcomes are of no interest.
        commands::ata::ReadDMA readDma;
        readDma.setSectorCount(1);
        readDma.setLba(0);
        device->sendCommand(readDma);

        MORV_LOG(info) << "Creating ReadLogExtended command.";
        commands::ata::ReadLogExtended readLog;
        readLog.setPageCount(1);
        device->sendCommand(readLog);

        const uint8_t logAddress = static_cast<uint8_t>(inputNumber(inputs::LogAddress()));
        uint16_t page = static_cast<uint16_t>(inputNumber(inputs::PageNum()));
        uint32_t remaining = static_cast<uint32_t>(inputNumber(inputs::SectorCount()));
        uint32_t perTransfer = static_cast<uint32_t>(inputNumber(inputs::SectorsPerTransfer()));
        const uint32_t sectorSize = static_cast<uint32_t>(
            readUnsignedInput(device->getProperties(), core::attributes::SectorSize().getKey(), 4));
        // With 0 pages per transfer the loop below could not reduce remaining and would go on
        // until a command failed.
        if (perTransfer == 0) {
            perTransfer = 255;
        }
        if (remaining == 0) {
            remaining = 1;
        }
        MORV_LOG(info) << "Sector size = " << sectorSize;
        MORV_LOG(info) << "Number sectors to read = " << remaining;

        readLog.setLogAddress(logAddress);
        // Drops the pages of an earlier run, since append would otherwise add the new ones behind
        // them.
        payload = core::Payload();
        for (;;) {
            MORV_LOG(info) << "Sectors remaining = " << remaining;
            // For 600 pages from page 0 at 255 per transfer, the loop reads 255 at page 0, 255 at
            // page 255 and 90 at page 510. The minimum also keeps the subtraction below from going
            // under zero.
            const uint32_t pages = std::min(perTransfer, remaining);
            readLog.setPageCount(static_cast<uint16_t>(pages));
            readLog.setPageNumber(page);
            core::CommandResult record = device->sendCommand(readLog);
            result = record.getStatus();
            // Transfers gathered before the failure stay in the payload, so a failed status can
            // come with partial data.
            if (result != core::status::completedSuccessfully()) {
                MORV_LOG(error) << "Read Log Ext command failed.";
                break;
            }
            payload.append(record.getOutputPayload());
            remaining -= pages;
            page = static_cast<uint16_t>(page + pages);
            if (remaining == 0) {
                break;
            }
        }
    }
    setStatusAndNotify(result);
    return result;
}

core::xml::XmlObject* ATAReadLog::toXml() {
    auto* object = new core::xml::XmlObject();
    if (payload.getSize() > 0) {
        object->attributes[core::xml::tags::Name] = "GPL";
        object->attributes[core::xml::tags::Key] = object->attributes[core::xml::tags::Name];
        object->properties.push_back(core::xml::payloadToXmlProperty(payload));
    }
    return object;
}

}  // namespace read_log
}  // namespace features
}  // namespace morv
