/*
 * Reads an ATA drive's internal status log and its RDT record into payloads inherited from the
 * base class. One log command object is set up by the constructor and then reused:
 * sendTelemetryCommand sends it as it stands, and getTelemetryBody changes its feature and page
 * number for the body pages. The header read therefore has to come first. The RDT record travels
 * by a separate vendor command, and getProperties only interprets the record already fetched,
 * without contacting the drive.
 */
#include "morv/features/telemetry/ATATelemetry.h"

#include <vector>

#include "morv/commands/ata/Command.h"
#include "morv/commands/ata/VUCommandFBSeries.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/GlobalLogging.h"
#include "morv/features/FeatureAttributes.h"

namespace morv {
namespace features {
namespace telemetry {

namespace {

constexpr uint8_t currentInternalStatusLog = 0x24;
constexpr uint8_t savedInternalStatusLog = 0x25;
// Feature bit 0 of the current log's header page: take a new snapshot.
constexpr uint16_t createSnapshot = 1;
// Collecting the log can take the drive minutes.
constexpr int32_t logReadTimeoutSeconds = 300;
// Page numbers are 16 bits wide.
constexpr uint64_t maximumBodyPages = 0xFFFF;

constexpr uint8_t rdtFeature = 0x2B;
constexpr uint8_t rdtSectors = 2;
// Where the RDT record holds the background-processing value (u64 LE).
constexpr uint32_t backgroundProcessingOffset = 336;

}  // namespace

// Only the current log gets the snapshot bit; for the saved log the feature stays at the command's
// default.
ATATelemetry::ATATelemetry(std::shared_ptr<core::Device> device, bool hostInitiated)
    : TelemetryInterface(std::move(device)) {
    if (hostInitiated) {
        readLogCommand.setLogAddress(currentInternalStatusLog);
        readLogCommand.setFeature(createSnapshot);
    } else {
        readLogCommand.setLogAddress(savedInternalStatusLog);
    }
    readLogCommand.setPageCount(1);
}

ATATelemetry::~ATATelemetry() = default;

core::Status ATATelemetry::canRun() {
    MORV_TRACE_SCOPE();
    core::Status result = core::status::completedSuccessfully();
    if (!device->supportsCommandSet(commands::ata::commandSetName)) {
        result = core::status::commandSetNotSupported();
    }
    setStatusAndNotify(result);
    MORV_LOG(info) << result.toString();
    return result;
}

core::Status ATATelemetry::getProperties(core::PropertyMap& out) {
    MORV_TRACE_SCOPE();
    core::Property property;
    if (setBackgroundProcessing(property)) {
        core::setProperty(out, property);
    }
    return core::status::completedSuccessfully();
}

bool ATATelemetry::setBackgroundProcessing(core::Property& property) {
    property = attributes::telemetry::BackgroundProcessing();
    // The value ends just before byte 344, so a shorter or never-fetched record is turned down
    // before its bytes are touched.
    if (rdtTelemetryPayload.getSize() < backgroundProcessingOffset + 8) {
        return false;
    }
    const uint8_t* bytes = rdtTelemetryPayload.getData() + backgroundProcessingOffset;
    uint64_t value = 0;
    // Runs from the last byte down because the lowest byte is stored first: 01 02 followed by six
    // zeros gives 0x0201, or 513.
    for (int index = 7; index >= 0; --index) {
        value = value << 8 | bytes[index];
    }
    property.setUint64(value);
    return true;
}

core::Status ATATelemetry::readLogPage(core::Payload& data) {
    const int64_t previous = device->getTimeout();
    device->setTimeout(logReadTimeoutSeconds);
    core::CommandResult record = device->sendCommand(readLogCommand);
    device->setTimeout(static_cast<int32_t>(previous));
    data = record.getOutputPayload();
    return record.getStatus();
}

core::Status ATATelemetry::sendTelemetryCommand() {
    MORV_TRACE_SCOPE();
    core::Payload data;
    core::Status result = readLogPage(data);
    // A failed read's bytes are not part of the log.
    if (result == core::status::completedSuccessfully() && data.getSize() > 0) {
        telemetryPayload.append(data);
    }
    return result;
}

core::Status ATATelemetry::getTelemetryBody(const uint64_t& size) {
    MORV_TRACE_SCOPE();
    core::Status result = core::status::completedSuccessfully();
    // Rounds up without first adding to size, which could overflow: 1,025 bytes give 2 full blocks
    // plus 1, so 3 pages, and 0 bytes give none.
    const uint64_t pages = size / BLOCK_SIZE + (size % BLOCK_SIZE != 0 ? 1 : 0);
    // Body pages are read without the snapshot bit of the header page.
    readLogCommand.setFeature(0);
    if (pages > maximumBodyPages) {
        return core::status::invalidArguments();
    }
    // The pages are gathered and appended once: appending each page would
    // copy the whole log so far for every page.
    std::vector<uint8_t> body;
    body.reserve(pages * BLOCK_SIZE);
    // The counter is wider than the 16-bit page number: with 65,535 pages a 16-bit counter would
    // wrap to 0 and the loop would not end. It starts at 1, after the header page.
    for (uint32_t page = 1; page <= pages; ++page) {
        readLogCommand.setPageNumber(static_cast<uint16_t>(page));
        core::Payload data;
        result = readLogPage(data);
        if (result != core::status::completedSuccessfully()) {
            break;
        }
        body.insert(body.end(), data.getData(), data.getData() + data.getSize());
    }
    // Reached after a failed page too, so the pages read before it are kept while the failure is
    // returned.
    if (!body.empty()) {
        telemetryPayload.append(body.data(), static_cast<uint32_t>(body.size()));
    }
    return result;
}

void ATATelemetry::retrieveRDTTelemetry() {
    MORV_TRACE_SCOPE();
    commands::ata::VUCommandFBSeries command;
    command.setFeature(rdtFeature);
    command.setSectorCount(rdtSectors);
    command.setDirectionIn();
    core::CommandResult record = device->sendCommand(command);
    const core::Status result = record.getStatus();
    // A failed command leaves the record of an earlier call unchanged, and the outcome shows only
    // in the log because the method returns nothing.
    if (result == core::status::completedSuccessfully()) {
        rdtTelemetryPayload = record.getOutputPayload();
    }
    MORV_LOG(info) << "Read RDT Telemetry Status: " << result.getMessage();
}

}  // namespace telemetry
}  // namespace features
}  // namespace morv
