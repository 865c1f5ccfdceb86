#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morv/commands/nvme/Command.h"
#include "morv/core/Clonable.h"
#include "morv/core/Payload.h"

namespace morv {
namespace commands {
namespace oc_ssd {

extern const std::string commandSetName;  // "OC_SSD"

// An Open-Channel SSD command: an NVMe command that also carries out-of-band
// metadata and lists of physical addresses. Its own command set name makes a
// device send it through the Open-Channel command path.
class Command : public core::Clonable<Command, nvme::Command> {
public:
    explicit Command(const std::string& name);
    ~Command() override;

    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    // The metadata bytes are shared with the argument.
    void setMetadata(const core::Payload& metadata);
    core::Payload getMetadata() const;

    // A non-empty list also puts its 0-based address count (modulo 64) into
    // dword 12 bits 5:0; an empty one leaves the entry as it is.
    void setLbaList(const std::vector<uint64_t>& addresses);
    std::vector<uint64_t> getLbaList() const;
    void setDestinationList(const std::vector<uint64_t>& addresses);
    std::vector<uint64_t> getDestinationList() const;

private:
    core::Payload metadata;
    std::vector<uint64_t> lbaList;
    std::vector<uint64_t> destinationList;
};

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
