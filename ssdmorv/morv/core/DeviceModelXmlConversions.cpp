/*
 * Builds XML trees from the device model, each returned to the caller as its sole owner. Larger
 * elements are put together from the results of the smaller functions: the manager's list holds
 * device objects, and each device holds its properties and the lists of its command sets, command
 * paths and partitions. A history is likewise a list of command records, which embed a status and,
 * when present, a command path. A Category attribute tells what an element stands for, so each
 * function sets one on the element it returns.
 */
#include "morv/core/DeviceModelXmlConversions.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include "morv/core/CommandHistory.h"
#include "morv/core/CommandPath.h"
#include "morv/core/CommandResult.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/Status.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace core {
namespace xml {

namespace {

// Used for a record's quiet flag, times and duration, which are told apart by their Category
// attribute.
std::unique_ptr<XmlProperty> categoryProperty(const std::string& category,
                                              const std::string& value) {
    auto property = std::make_unique<XmlProperty>();
    property->attributes[tags::Category] = category;
    property->attributes[tags::Value] = value;
    return property;
}

}  // namespace

std::unique_ptr<XmlObject> statusToXmlObject(const Status& status) {
    auto object = std::make_unique<XmlObject>();
    object->attributes[tags::Category] = categories::Status;
    // This is the status's own category as a number, not to be confused with the Category
    // attribute above, which marks the whole object as a status.
    object->addProperty("Category", strings::toString(static_cast<int32_t>(status.getCategory())));
    object->addProperty("Code", strings::toString(static_cast<int32_t>(status.getCode())));
    object->addProperty("Message", status.getMessage());
    return object;
}

std::unique_ptr<XmlObject> commandPathToXmlObject(const CommandPath& commandPath) {
    auto object = std::make_unique<XmlObject>();
    object->attributes[tags::Category] = categories::CommandPath;
    object->addProperty("name", commandPath.getName());
    object->addProperty("timeout",
                        strings::toString(static_cast<uint32_t>(commandPath.getTimeoutSeconds())));
    return object;
}

std::unique_ptr<XmlList> commandPathsToXmlList(const Device::CommandPathMap& commandPaths) {
    auto list = std::make_unique<XmlList>();
    list->attributes[tags::Category] = categories::CommandPathList;
    for (const auto& entry : commandPaths) {
        // The map key is not written; the name comes from the path object. Each entry must hold a
        // path, since it is dereferenced unchecked.
        list->objects.push_back(commandPathToXmlObject(*entry.second));
    }
    return list;
}

std::unique_ptr<XmlList> commandSetsToXmlList(const Device::CommandSetMap& commandSets) {
    auto list = std::make_unique<XmlList>();
    list->attributes[tags::Category] = categories::CommandSetList;
    for (const auto& binding : commandSets) {
        auto object = std::make_unique<XmlObject>();
        object->attributes[tags::Category] = categories::CommandSet;
        object->addProperty("name", binding.first);
        // The path appears by name only; its timeout is found under the same name in the device's
        // command path list.
        object->addProperty("commandPathName", binding.second);
        list->objects.push_back(std::move(object));
    }
    return list;
}

std::unique_ptr<XmlList> partitionsToXmlList(const std::vector<PropertyMap>& partitions) {
    auto list = std::make_unique<XmlList>();
    list->attributes[tags::Category] = categories::PartitionList;
    for (const PropertyMap& partition : partitions) {
        std::unique_ptr<XmlObject> object = propertiesToXmlObject(partition);
        // Set after the conversion, so that it replaces any category propertiesToXmlObject() may
        // have given the object.
        object->attributes[tags::Category] = categories::Partition;
        list->objects.push_back(std::move(object));
    }
    return list;
}

std::unique_ptr<XmlObject> commandResultToXmlObject(const CommandResult& record) {
    auto object = std::make_unique<XmlObject>();
    // The command and the protocol result are optional and come first, so the status is the third
    // child when both exist and the first when neither does. Readers should go by category and not
    // by position.
    if (record.getCommand()) {
        object->objects.push_back(record.getCommand()->toXml());
    }
    if (record.getProtocolResult()) {
        object->objects.push_back(record.getProtocolResult()->toXml());
    }
    object->attributes[tags::Category] = categories::CommandResult;
    object->objects.push_back(statusToXmlObject(record.getStatus()));
    if (!record.getQuietXml()) {
        std::unique_ptr<XmlProperty> input = payloadToXmlProperty(record.getInputPayload());
        // Both payloads go through the same conversion; the category set afterwards is what tells
        // input from output.
        input->attributes[tags::Category] = categories::InputPayload;
        object->properties.push_back(std::move(input));
        std::unique_ptr<XmlProperty> output = payloadToXmlProperty(record.getOutputPayload());
        output->attributes[tags::Category] = categories::OutputPayload;
        object->properties.push_back(std::move(output));
    }
    // Written for quiet records too, so a reader can see why the payloads are absent.
    object->properties.push_back(
        categoryProperty(categories::QuietToXml, strings::boolToString(record.getQuietXml())));
    object->properties.push_back(categoryProperty(
        categories::StartTime, boost::posix_time::to_simple_string(record.getStartTime())));
    object->properties.push_back(categoryProperty(
        categories::EndTime, boost::posix_time::to_simple_string(record.getEndTime())));
    // Boost writes a duration as hours, minutes and seconds: one and a half seconds give
    // 00:00:01.500000 at microsecond resolution. An unset time would appear as not-a-date-time.
    object->properties.push_back(categoryProperty(
        categories::Duration, boost::posix_time::to_simple_string(record.getDuration())));
    if (record.getCommandPath()) {
        object->objects.push_back(commandPathToXmlObject(*record.getCommandPath()));
    }
    return object;
}

std::unique_ptr<XmlList> commandHistoryToXmlList(const CommandHistory& history) {
    auto list = std::make_unique<XmlList>();
    list->attributes[tags::Category] = categories::CommandHistory;
    // Size and capacity come from the original, before the loop below empties the copy.
    list->attributes[tags::Size] = strings::toString(history.getSize());
    list->attributes[tags::MaxSize] = strings::toString(history.getCapacity());
    CommandHistory copy(history);
    // Records are reached by taking them off the front, which is why a copy is needed. An empty
    // history gives a list without objects.
    while (copy.getSize() > 0) {
        list->objects.push_back(commandResultToXmlObject(copy.front()));
        copy.popFront();
    }
    return list;
}

std::unique_ptr<XmlObject> deviceToXmlObject(const Device& device) {
    auto object = std::make_unique<XmlObject>();
    object->attributes[tags::Category] = categories::Device;
    // The three lists that follow are added even when they are empty. The device's alternatives
    // are not written.
    object->objects.push_back(propertiesToXmlObject(device.getProperties()));
    object->lists.push_back(commandSetsToXmlList(device.getCommandSets()));
    object->lists.push_back(commandPathsToXmlList(device.getCommandPaths()));
    object->lists.push_back(partitionsToXmlList(device.getPartitions()));
    return object;
}

// The parameter is not const because getDevices() is not; nothing is changed here. Each entry must
// point to a device.
std::unique_ptr<XmlList> deviceManagerToXmlList(DeviceManager& deviceManager) {
    auto list = std::make_unique<XmlList>();
    list->attributes[tags::Category] = categories::DeviceList;
    for (const auto& device : deviceManager.getDevices()) {
        list->objects.push_back(deviceToXmlObject(*device));
    }
    return list;
}

}  // namespace xml
}  // namespace core
}  // namespace morv
