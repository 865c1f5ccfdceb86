/*
 * Holds the state that block reads and writes share and renders it as text or XML. The derived
 * commands only pass a name and set one direction flag; callers fill in address and count through
 * the setters, in any order. The setters store values unchecked, and the count stays in blocks,
 * not bytes.
 */
#include "morv/commands/block/Command.h"

#include "morv/core/Property.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace commands {
namespace block {

// The extern declaration in the header gives this constant external linkage; const alone would
// keep it local to this file.
const std::string commandSetName = "Block";

Command::Command(const std::string& name) : Clonable(commandSetName, name) {}

Command::~Command() = default;

std::string Command::toString() const {
    return getName() + "\n" + "LBA: " + core::strings::toString(lba) + "\n" +
           "Blocks: " + core::strings::toString(transferBlocks) + "\n";
}

// Flags and tag are not written, so in the record a read and a write differ only by their Name
// attribute.
std::unique_ptr<core::xml::XmlObject> Command::toXml() const {
    namespace xml = core::xml;
    auto object = std::make_unique<xml::XmlObject>();
    object->attributes[xml::tags::Category] = xml::categories::Command;
    object->attributes[xml::tags::Name] = getName();
    object->attributes[xml::tags::Type] = getCommandSet();

    core::Property address("lba", "lba", core::property_types::uint64());
    address.setUint64(lba);
    object->properties.push_back(xml::propertyToXmlProperty(address));

    core::Property blocks("transferBlocks", "transferBlocks", core::property_types::uint32());
    blocks.setUint32(transferBlocks);
    object->properties.push_back(xml::propertyToXmlProperty(blocks));
    return object;
}

Flags& Command::getMutableFlags() { return flags; }
const Flags& Command::getFlags() const { return flags; }

uint32_t Command::getTransferBlocks() const { return transferBlocks; }
void Command::setTransferBlocks(uint32_t blocks) { transferBlocks = blocks; }
uint64_t Command::getLba() const { return lba; }
// The parameter hides the field of the same name, so this-> is needed for the assignment to reach
// the field.
void Command::setLba(uint64_t lba) { this->lba = lba; }
uint32_t Command::getTag() const { return tag; }
void Command::setTag(uint32_t tag) { this->tag = tag; }

}  // namespace block
}  // namespace commands
}  // namespace morv
