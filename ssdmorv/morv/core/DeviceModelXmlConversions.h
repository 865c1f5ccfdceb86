// The XML forms of the device model: statuses, command paths, command
// records and histories, devices and the device manager's list.
#pragma once

#include <memory>
#include <vector>

#include "morv/core/Device.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/XmlList.h"
#include "morv/core/XmlObject.h"

namespace morv {
namespace core {

class CommandHistory;
class CommandPath;
class CommandResult;
class DeviceManager;
class Status;

namespace xml {

std::unique_ptr<XmlObject> statusToXmlObject(const Status& status);
std::unique_ptr<XmlObject> commandPathToXmlObject(const CommandPath& commandPath);
std::unique_ptr<XmlList> commandPathsToXmlList(const Device::CommandPathMap& commandPaths);
std::unique_ptr<XmlList> commandSetsToXmlList(const Device::CommandSetMap& commandSets);
std::unique_ptr<XmlList> partitionsToXmlList(const std::vector<PropertyMap>& partitions);
// Leaves the two payloads out when the record is quiet.
std::unique_ptr<XmlObject> commandResultToXmlObject(const CommandResult& record);
// Renders a copy of the history, oldest record first; the history is unchanged.
std::unique_ptr<XmlList> commandHistoryToXmlList(const CommandHistory& history);
std::unique_ptr<XmlObject> deviceToXmlObject(const Device& device);
std::unique_ptr<XmlList> deviceManagerToXmlList(DeviceManager& deviceManager);

}  // namespace xml
}  // namespace core
}  // namespace morv
