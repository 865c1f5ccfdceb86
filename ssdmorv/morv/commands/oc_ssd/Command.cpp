/*
 * Extends the NVMe command with metadata and two address lists. The text and XML forms append the
 * metadata to what the NVMe base produces, while the lists appear in neither.
 */
#include "morv/commands/oc_ssd/Command.h"

#include "morv/commands/nvme/SubmissionEntry.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace commands {
namespace oc_ssd {

const std::string commandSetName = "OC_SSD";

Command::Command(const std::string& name) : Clonable(oc_ssd::commandSetName, name) {}

Command::~Command() = default;

std::string Command::toString() const {
    const uint32_t size = metadata.getSize();
    return nvme::Command::toString() + "Metadata Size:       0x" +
           core::strings::toHexString(size, 8) + " (" + core::strings::toString(size) + ")\n";
}

std::unique_ptr<core::xml::XmlObject> Command::toXml() const {
    std::unique_ptr<core::xml::XmlObject> object = nvme::Command::toXml();
    auto property = core::xml::payloadToXmlProperty(metadata);
    // The converter sees just the payload, so the property gets its name here.
    property->attributes[core::xml::tags::Name] = "metadata";
    object->properties.push_back(std::move(property));
    return object;
}

void Command::setMetadata(const core::Payload& metadata) { this->metadata = metadata; }

core::Payload Command::getMetadata() const { return metadata; }

void Command::setLbaList(const std::vector<uint64_t>& addresses) {
    lbaList = addresses;
    // With no addresses, size() - 1 would wrap round and put 63 into the field. Three addresses
    // store 2.
    if (!addresses.empty()) {
        nvme::replaceBits(getMutableNvmeCmd(), 12, 5, 0,
                          static_cast<uint32_t>(addresses.size() - 1));
    }
}

std::vector<uint64_t> Command::getLbaList() const { return lbaList; }

// Unlike setLbaList this leaves the submission entry alone: the count there comes from the LBA
// list.
void Command::setDestinationList(const std::vector<uint64_t>& addresses) {
    destinationList = addresses;
}

std::vector<uint64_t> Command::getDestinationList() const { return destinationList; }

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
