/*
 * Carries one ioctl request number together with a command name, and renders both as text or XML.
 * Derived resets pass their name to the constructor and set the number once in their own
 * constructor body. Until setIoctlCode runs, the number is 0.
 */
#include "morv/commands/linux_nvme_driver/Command.h"

#include "morv/core/Property.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace commands {
namespace linux_nvme_driver {

const std::string commandSetName = "nvme::linux::driver";

Command::Command(const std::string& name) : Clonable(commandSetName, name) {}

Command::~Command() = default;

std::string Command::toString() const {
    return "Linux NVMe Driver Command:\n  Name: " + getName() +
           "\n    IOCTL Code: " + core::strings::toString(ioctlCode) + "\n";
}

std::unique_ptr<core::xml::XmlObject> Command::toXml() const {
    namespace xml = core::xml;
    auto object = std::make_unique<xml::XmlObject>();
    object->attributes[xml::tags::Category] = xml::categories::Command;
    object->attributes[xml::tags::Name] = getName();
    object->attributes[xml::tags::Type] = getCommandSet();
    core::Property code("ioctl", "ioctl", core::property_types::uint64());
    code.setUint64(ioctlCode);
    // The request number is the only property in the record; the name and command set travel as
    // attributes.
    object->properties.push_back(xml::propertyToXmlProperty(code));
    return object;
}

uint64_t Command::getIoctlCode() const { return ioctlCode; }

// The 32-bit argument is widened without sign into the 64-bit field, so the upper half is always
// zero.
void Command::setIoctlCode(uint32_t code) { ioctlCode = code; }

}  // namespace linux_nvme_driver
}  // namespace commands
}  // namespace morv
