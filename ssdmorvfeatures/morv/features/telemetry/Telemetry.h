#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "morv/features/telemetry/TelemetryInterface.h"
#include "morv/features/telemetry/TelemetryLogDecoder.h"

namespace morv {
namespace features {
namespace telemetry {

// The telemetry feature of one drive: picks the ATA or NVMe reader by the
// drive's command sets (ATA first), reads the RDT record and the telemetry
// log through it, and hands out what the reader derives from them. It also
// decodes telemetry logs through a structure description file.
class Telemetry : public TelemetryInterface {
public:
    Telemetry(std::shared_ptr<core::Device> device, bool hostInitiated, bool verbose);
    ~Telemetry() override;

    Telemetry(const Telemetry&) = delete;
    Telemetry& operator=(const Telemetry&) = delete;

    // Chooses the reader again; none when the drive has neither command set.
    void setTelemetryInterface();

    // Only for the maker's drives, and only with a reader.
    core::Status canRun() override;
    // Reads the RDT record (attribute SMI) and the log (attribute
    // TelemetryLogSupported); fails when neither produced bytes.
    core::Status readTelemetryData();
    // canRun, readTelemetryData, then the reader's properties.
    core::Status getProperties(core::PropertyMap& out) override;

    // The reader's payloads; empty without a reader.
    std::map<std::string, core::Payload> getTelemetryPayloads() override;
    // Forwarded to the reader; without one they fail with "Device does not
    // support this command set." and read nothing.
    core::Status sendTelemetryCommand() override;
    core::Status getTelemetryBody(const uint64_t& size) override;
    // Forwarded; this object's record then shares the reader's.
    void retrieveRDTTelemetry() override;

    // Log decoding (see TelemetryLogDecoder); verbose output shows versions,
    // region and object ids as well.
    core::Status loadRosettaStone(const std::string& path);
    std::unique_ptr<core::xml::XmlObject> parse(const core::Payload& log);
    std::unique_ptr<core::xml::XmlObject> getTelemetryDataAreaMap(const core::Payload& area, uint8_t regionId);
    std::unique_ptr<core::xml::XmlObject> getTelemetryDataBlobData(const DataAreaHeader& areaHeader,
                                                                   const core::Payload& object);
    std::unique_ptr<core::xml::XmlObject> getTelemetryDataBlobFromRaw(const ObjectHeader& objectHeader,
                                                                      uint32_t token, uint8_t coreId,
                                                                      const core::Payload& body);
    static std::string getObjectName(uint32_t token);
    // The description path, structure and calculation maps, and value store.
    const TelemetryLogDecoder& getDecoder() const { return decoder; }

private:
    std::unique_ptr<TelemetryInterface> protocol;
    bool hostInitiated;
    bool verbose;
    // Declared last: released before the reader.
    TelemetryLogDecoder decoder;
};

}  // namespace telemetry
}  // namespace features
}  // namespace morv
