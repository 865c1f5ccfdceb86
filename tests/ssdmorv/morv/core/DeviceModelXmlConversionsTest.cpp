/*
 * Pins the exact XML text that the conversion functions give for statuses, command paths, command
 * results, histories, devices and device managers. A test fills a model object, converts it to an
 * element tree, flattens the tree through one helper and compares the string. Element order,
 * attribute order and spacing are therefore part of what is checked, so a change in the writer's
 * layout shows up here. Larger structures are partly compared with the output of the smaller
 * conversions rather than spelled out again.
 */
#include "morv/core/DeviceModelXmlConversions.h"

#include <gtest/gtest.h>

#include <string>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "morv/core/CommandHistory.h"
#include "morv/core/CommandResult.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "support/core/FakeCommandPath.h"
#include "support/core/FakeProtocolResult.h"
#include "support/core/TestQueueableCommand.h"

namespace {

using morv::core::CommandResult;
using morv::core::Device;
using morv::core::Property;
using morv::test::FakeCommandPath;
namespace xml = morv::core::xml;
namespace attributes = morv::core::attributes;

// Takes the element by base reference so that objects and lists both fit. Callers may pass a
// dereferenced temporary, because the tree lives until the end of the full expression and the
// returned text is a separate string.
std::string written(const xml::XmlElement& element) {
    std::string text;
    element.writeXml(text);
    return text;
}

// Text of the status in a record whose status was never set. It is a std::string rather than a
// literal so that the expected texts can be joined to it with +.
const std::string successStatus =
    "<Object category=\"status\"><Property name=\"Category\" value=\"0\"/>"
    "<Property name=\"Code\" value=\"0\"/>"
    "<Property name=\"Message\" value=\"Completed successfully.\"/></Object>";

// The value 5 is the time-out a FakeCommandPath reports when no test has changed it.
const std::string fakePath =
    "<Object category=\"commandPath\"><Property name=\"name\" value=\"fake\"/>"
    "<Property name=\"timeout\" value=\"5\"/></Object>";

TEST(DeviceModelXml, StatusAndCommandPath) {
    // A negative category must keep its sign, and the ampersand in the message must come out
    // escaped.
    EXPECT_EQ(written(*xml::statusToXmlObject(morv::core::Status(-3, 25, "NVMe & co"))),
              "<Object category=\"status\"><Property name=\"Category\" value=\"-3\"/>"
              "<Property name=\"Code\" value=\"25\"/>"
              "<Property name=\"Message\" value=\"NVMe &amp; co\"/></Object>");
    FakeCommandPath path("nvme");
    // The path takes nanoseconds but the XML shows whole seconds: 1,500,000,000 ns is 1.5 s and is
    // written as 2, not cut down to 1.
    path.setTimeout(int64_t(1500000000));
    EXPECT_EQ(written(*xml::commandPathToXmlObject(path)),
              "<Object category=\"commandPath\"><Property name=\"name\" value=\"nvme\"/>"
              "<Property name=\"timeout\" value=\"2\"/></Object>");
}

TEST(DeviceModelXml, NewRecordWithAPath) {
    CommandResult record;
    record.setCommandPath(FakeCommandPath("fake"));
    // Unset fields are not all treated alike. Empty payloads, times and the duration are still
    // written with placeholder values, while the command and the protocol result, which were never
    // set, get no element at all.
    EXPECT_EQ(written(*xml::commandResultToXmlObject(record)),
              "<Object category=\"commandResult\">"
              "<Property category=\"inputPayload\" displayName=\"payload\" name=\"payload\" "
              "size=\"0\" type=\"bytepointer\" value=\"\"/>"
              "<Property category=\"outputPayload\" displayName=\"payload\" name=\"payload\" "
              "size=\"0\" type=\"bytepointer\" value=\"\"/>"
              "<Property category=\"quietToXml\" value=\"False\"/>"
              "<Property category=\"startTime\" value=\"not-a-date-time\"/>"
              "<Property category=\"endTime\" value=\"not-a-date-time\"/>"
              "<Property category=\"duration\" value=\"00:00:00\"/>" +
                  successStatus + fakePath + "</Object>");
}

TEST(DeviceModelXml, QuietRecordLeavesThePayloadsOut) {
    using boost::posix_time::ptime;
    using boost::posix_time::time_from_string;
    CommandResult record;
    record.setCommand(morv::test::TestQueueableCommand("Identify"));
    record.setProtocolResult(morv::test::FakeProtocolResult());
    // The payload is filled on purpose: its absence from the expected text then comes from the
    // quiet flag and not from there being nothing to write.
    record.setInputPayload(morv::core::Payload(4));
    record.setQuietXml(true);
    // One time has a fraction and the other has none. The fraction is padded to six digits (.250
    // becomes .250000), and a whole second is written without any.
    record.setStartTime(time_from_string("2024-01-05 13:45:07.250"));
    record.setEndTime(time_from_string("2024-01-05 13:45:09"));
    // Two seconds plus 150 microseconds gives 00:00:02.000150, which shows that the leading zeros
    // of the fraction are kept.
    record.setDuration(boost::posix_time::seconds(2) + boost::posix_time::microseconds(150));
    EXPECT_EQ(written(*xml::commandResultToXmlObject(record)),
              "<Object category=\"commandResult\">"
              "<Property category=\"quietToXml\" value=\"True\"/>"
              "<Property category=\"startTime\" value=\"2024-Jan-05 13:45:07.250000\"/>"
              "<Property category=\"endTime\" value=\"2024-Jan-05 13:45:09\"/>"
              "<Property category=\"duration\" value=\"00:00:02.000150\"/>"
              "<Object category=\"command\" name=\"Identify\" type=\"TEST\"></Object>"
              "<Object category=\"protocolResult\" name=\"FAKE\"></Object>" +
                  successStatus + "</Object>");
}

TEST(DeviceModelXml, PayloadsAreWrittenAsHex) {
    CommandResult record;
    // The zero byte checks that each byte takes two digits, and 0xAB that the digits are upper
    // case: the two bytes become 00AB.
    uint8_t bytes[] = {0x00, 0xAB};
    record.setOutputPayload(morv::core::Payload(bytes, 2));
    std::string text = written(*xml::commandResultToXmlObject(record));
    // Searches for the one property instead of comparing the whole record, so this test does not
    // depend on the neighbouring elements.
    EXPECT_NE(text.find("<Property category=\"outputPayload\" displayName=\"payload\" "
                        "name=\"payload\" size=\"2\" type=\"bytepointer\" value=\"00AB\"/>"),
              std::string::npos);
}

TEST(DeviceModelXml, DeviceWithoutPartitionsOrPaths) {
    Device device;
    // An empty device still writes its three lists and the attribute object, so a reader finds the
    // same four containers whatever the device holds.
    EXPECT_EQ(written(*xml::deviceToXmlObject(device)),
              "<Object category=\"device\"><List category=\"commandSetList\"></List>"
              "<List category=\"commandPathList\"></List><List category=\"partitionList\"></List>"
              "<Object category=\"attributeList\"></Object></Object>");
}

TEST(DeviceModelXml, DeviceWithBindingsPathsAndPartitions) {
    Device device;
    device.setProperty(Property(attributes::DevicePath(), std::string("/dev/sg1")));
    // Paths and command sets are added with SCSI first, yet the expected text has ATA first: both
    // lists come out ordered by name, not by insertion.
    device.addCommandPath(std::make_shared<FakeCommandPath>("scsi::sg"));
    device.addCommandPath(std::make_shared<FakeCommandPath>("ata::scsi_sg"));
    device.setCommandSet("SCSI", "scsi::sg");
    device.setCommandSet("ATA", "ata::scsi_sg");
    morv::core::PropertyMap partition;
    // The sizes in the expected text are one more than the visible characters: /dev/sda1 has 9 and
    // is written with size 10, /dev/sg1 has 8 and is written with size 9.
    morv::core::setProperty(partition, Property(attributes::Path(), std::string("/dev/sda1")));
    device.addPartition(partition);

    EXPECT_EQ(written(*xml::deviceToXmlObject(device)),
              "<Object category=\"device\"><List category=\"commandSetList\">"
              "<Object category=\"commandSet\"><Property name=\"name\" value=\"ATA\"/>"
              "<Property name=\"commandPathName\" value=\"ata::scsi_sg\"/></Object>"
              "<Object category=\"commandSet\"><Property name=\"name\" value=\"SCSI\"/>"
              "<Property name=\"commandPathName\" value=\"scsi::sg\"/></Object></List>"
              "<List category=\"commandPathList\">"
              "<Object category=\"commandPath\"><Property name=\"name\" value=\"ata::scsi_sg\"/>"
              "<Property name=\"timeout\" value=\"5\"/></Object>"
              "<Object category=\"commandPath\"><Property name=\"name\" value=\"scsi::sg\"/>"
              "<Property name=\"timeout\" value=\"5\"/></Object></List>"
              "<List category=\"partitionList\"><Object category=\"partition\">"
              "<Property category=\"attribute\" displayName=\"Path\" name=\"Path\" size=\"10\" "
              "type=\"string\" value=\"/dev/sda1\"/></Object></List>"
              "<Object category=\"attributeList\"><Property category=\"attribute\" "
              "displayName=\"Device Path\" name=\"DevicePath\" size=\"9\" type=\"string\" "
              "value=\"/dev/sg1\"/></Object></Object>");
}

TEST(DeviceModelXml, HistoryIsRenderedFromACopy) {
    morv::core::CommandHistory history;
    CommandResult record;
    record.setCommandPath(FakeCommandPath("fake"));
    history.push(record);
    std::unique_ptr<xml::XmlList> list = xml::commandHistoryToXmlList(history);
    EXPECT_EQ(list->attributes["category"], "commandHistory");
    EXPECT_EQ(list->attributes["size"], "1");
    EXPECT_EQ(list->attributes["maxSize"], "1");
    ASSERT_EQ(list->objects.size(), 1u);
    EXPECT_EQ(written(*list->objects[0]), written(*xml::commandResultToXmlObject(record)));
    // Rendering must not drain the history, so the record is still there afterwards.
    EXPECT_EQ(history.getSize(), 1);

    morv::core::CommandHistory empty;
    // With no capacity the list is still written, with both sizes at 0 and no children.
    empty.setCapacity(0);
    EXPECT_EQ(written(*xml::commandHistoryToXmlList(empty)),
              "<List category=\"commandHistory\" maxSize=\"0\" size=\"0\"></List>");
}

TEST(DeviceModelXml, DeviceManagerListsItsDevicesInOrder) {
    morv::core::DeviceManager manager;
    EXPECT_EQ(written(*xml::deviceManagerToXmlList(manager)),
              "<List category=\"deviceList\"></List>");
    Device first;
    // The attribute makes the first device differ from the empty second one; without it, the
    // comparisons below could not detect swapped positions.
    first.setProperty(Property(attributes::Index(), int32_t(0)));
    manager.addDevice(first);
    manager.addDevice(Device());
    std::unique_ptr<xml::XmlList> list = xml::deviceManagerToXmlList(manager);
    ASSERT_EQ(list->objects.size(), 2u);
    EXPECT_EQ(written(*list->objects[0]), written(*xml::deviceToXmlObject(first)));
    EXPECT_EQ(written(*list->objects[1]), written(*xml::deviceToXmlObject(Device())));
}

}  // namespace
