/*
 * Gives callers one telemetry object whichever of the two protocols the drive speaks, by
 * forwarding the drive-specific work to a reader chosen at construction. readTelemetryData checks
 * canRun, empties this object's payloads and then fetches the RDT record and the log as the
 * drive's attributes allow; getProperties runs it before asking the reader for values. The reader
 * keeps payloads of its own, and retrieveRDTTelemetry takes the RDT record over from there.
 * Decoding does not involve the reader: those calls go straight to the decoder.
 */
#include "morv/features/telemetry/Telemetry.h"

#include "morv/commands/ata/Command.h"
#include "morv/commands/nvme/Command.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlObject.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/telemetry/ATATelemetry.h"
#include "morv/features/telemetry/NVMeTelemetry.h"
#include "morv/features/telemetry/TelemetryObjectNames.h"

namespace morv {
namespace features {
namespace telemetry {

namespace {

// Needs an existing device: canRun tests the pointer before calling this, and readTelemetryData
// calls it only after canRun has succeeded.
bool attribute(const core::Device& device, const core::Property& definition) {
    return product_identifiers::getBoolProperty(device.getProperties(), definition);
}

}  // namespace

Telemetry::Telemetry(std::shared_ptr<core::Device> device, bool hostInitiated, bool verbose)
    : TelemetryInterface(std::move(device)), hostInitiated(hostInitiated), verbose(verbose), decoder(verbose) {
    // The constructor's parameter has been moved from by now; this call works on the pointer held
    // by the base class.
    setTelemetryInterface();
}

Telemetry::~Telemetry() = default;

void Telemetry::setTelemetryInterface() {
    MORV_TRACE_SCOPE();
    // Cleared first, so a reader from an earlier choice does not survive when there is no device
    // or no matching command set.
    protocol.reset();
    if (!device) {
        return;
    }
    MORV_LOG(debug) << "IsHostInitated: " << core::strings::boolToString(hostInitiated);
    if (device->supportsCommandSet(commands::ata::commandSetName)) {
        MORV_LOG(info) << "Drive has ATA protocol.";
        protocol = std::make_unique<ATATelemetry>(device, hostInitiated);
    } else if (device->supportsCommandSet(commands::nvme::commandSetName)) {
        MORV_LOG(info) << "Drive has NVMe protocol.";
        protocol = std::make_unique<NVMeTelemetry>(device, hostInitiated);
    }
}

core::Status Telemetry::canRun() {
    MORV_TRACE_SCOPE();
    core::Status result = core::status::completedSuccessfully();
    // The null test comes first and short-circuits the attribute lookup. A missing device thus
    // gets the same answer as a drive without the Vaxel attribute.
    if (!device || !attribute(*device, core::attributes::Vaxel())) {
        result = status::driveDoesNotSupportFeature();
    } else if (!protocol) {
        result = core::status::commandSetNotSupported();
    }
    setStatusAndNotify(result);
    MORV_LOG(info) << result.toString();
    return result;
}

core::Status Telemetry::readTelemetryData() {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result != core::status::completedSuccessfully()) {
        return result;
    }
    // Leftovers of an earlier run would otherwise let the check at the end succeed even if nothing
    // is read this time.
    rdtTelemetryPayload.clear();
    telemetryPayload.clear();
    if (attribute(*device, core::attributes::SMI())) {
        retrieveRDTTelemetry();
    }
    if (attribute(*device, core::attributes::TelemetryLogSupported())) {
        retrieveTelemetry();
    }
    if (rdtTelemetryPayload.getData() == nullptr && telemetryPayload.getData() == nullptr) {
        result = status::failedRetrieveTelemetryData();
    }
    return result;
}

core::Status Telemetry::getProperties(core::PropertyMap& out) {
    MORV_TRACE_SCOPE();
    core::Status result = canRun();
    if (result != core::status::completedSuccessfully()) {
        return result;
    }
    result = readTelemetryData();
    if (result != core::status::completedSuccessfully()) {
        return result;
    }
    // The ATA reader works from the RDT record it holds, so the read has to come before this; the
    // NVMe reader answers that the feature is not implemented.
    return protocol->getProperties(out);
}

std::map<std::string, core::Payload> Telemetry::getTelemetryPayloads() {
    if (!protocol) {
        return {};
    }
    return protocol->getTelemetryPayloads();
}

core::Status Telemetry::sendTelemetryCommand() {
    if (!protocol) {
        return core::status::commandSetNotSupported();
    }
    return protocol->sendTelemetryCommand();
}

core::Status Telemetry::getTelemetryBody(const uint64_t& size) {
    if (!protocol) {
        return core::status::commandSetNotSupported();
    }
    return protocol->getTelemetryBody(size);
}

void Telemetry::retrieveRDTTelemetry() {
    if (!protocol) {
        return;
    }
    protocol->retrieveRDTTelemetry();
    // The map is returned by value, so a local keeps it alive while the iterator into it is in
    // use.
    std::map<std::string, core::Payload> payloads = protocol->getTelemetryPayloads();
    auto record = payloads.find(payload_keys::rdtTelemetry);
    // When the key is absent this object's record becomes empty instead of keeping an old one.
    rdtTelemetryPayload = record == payloads.end() ? core::Payload() : record->second;
}

core::Status Telemetry::loadRosettaStone(const std::string& path) { return decoder.loadRosettaStone(path); }

std::unique_ptr<core::xml::XmlObject> Telemetry::parse(const core::Payload& log) { return decoder.parse(log); }

std::unique_ptr<core::xml::XmlObject> Telemetry::getTelemetryDataAreaMap(const core::Payload& area,
                                                                         uint8_t regionId) {
    return decoder.getTelemetryDataAreaMap(area, regionId);
}

std::unique_ptr<core::xml::XmlObject> Telemetry::getTelemetryDataBlobData(const DataAreaHeader& areaHeader,
                                                                          const core::Payload& object) {
    return decoder.getTelemetryDataBlobData(areaHeader, object);
}

std::unique_ptr<core::xml::XmlObject> Telemetry::getTelemetryDataBlobFromRaw(const ObjectHeader& objectHeader,
                                                                             uint32_t token, uint8_t coreId,
                                                                             const core::Payload& body) {
    return decoder.getTelemetryDataBlobFromRaw(objectHeader, token, coreId, body);
}

// The qualifier selects the namespace's free function; an unqualified call would find this member
// and recurse.
std::string Telemetry::getObjectName(uint32_t token) { return telemetry::getObjectName(token); }

}  // namespace telemetry
}  // namespace features
}  // namespace morv
