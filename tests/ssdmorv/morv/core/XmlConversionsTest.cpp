/*
 * Pins the exact XML text that properties, payloads, property maps and command or result objects
 * are turned into. The conversions build element trees, which the tests then write out and compare
 * as strings, so attribute order, escaping and the form of empty elements are all part of what is
 * checked. Two small classes derived from ProtocolResult and Command supply known trees for the
 * calls that only pass on an object's own XML.
 */
#include "morv/core/XmlConversions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "morv/core/Command.h"
#include "morv/core/Payload.h"
#include "morv/core/Property.h"
#include "morv/core/ProtocolResult.h"
#include "morv/core/XmlList.h"

namespace xml_conversions_test {

using namespace morv::core;
using namespace morv::core::xml;

const std::string declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// Writes the element without the XML declaration, which toXmlText would put in front. writeXml
// takes the string by reference, and it starts empty here.
std::string written(const XmlElement& element) {
    std::string text;
    element.writeXml(text);
    return text;
}

TEST(XmlConversions, ToXmlTextPrefixesTheDeclaration) {
    XmlList list;
    list.attributes["a"] = "b";
    EXPECT_EQ(toXmlText(list), declaration + "<List a=\"b\"></List>");
}

TEST(XmlConversions, PropertyElement) {
    Property model("ModelNumber", "Model Number", property_types::string());
    model.setString("ABC");
    // The size is that of the stored bytes: "ABC" and its terminating zero make 4. Attributes come
    // out in alphabetical order, whatever order they were set in.
    EXPECT_EQ(written(*propertyToXmlProperty(model)),
              "<Property category=\"attribute\" displayName=\"Model Number\" name=\"ModelNumber\" size=\"4\" "
              "type=\"string\" value=\"ABC\"/>");

    Property temperature("Temperature", "Temperature", property_types::uint16());
    temperature.setUint16(300);
    temperature.setDescription("Celsius");
    // The description appears only once it has been set; the model above has none, and its element
    // has no such attribute.
    EXPECT_EQ(written(*propertyToXmlProperty(temperature)),
              "<Property category=\"attribute\" description=\"Celsius\" displayName=\"Temperature\" "
              "name=\"Temperature\" size=\"2\" type=\"uint16\" value=\"300\"/>");

    // A property that was never given a value is still written: its size is 0 and its boolean
    // value reads False. The display name shows that attribute values are escaped.
    Property definition("Flag", "A & B", property_types::boolean());
    EXPECT_EQ(written(*propertyToXmlProperty(definition)),
              "<Property category=\"attribute\" displayName=\"A &amp; B\" name=\"Flag\" size=\"0\" "
              "type=\"boolean\" value=\"False\"/>");
}

TEST(XmlConversions, PayloadElement) {
    const uint8_t bytes[] = {0x00, 0xAB};
    const std::string expected =
        "<Property category=\"payload\" displayName=\"payload\" name=\"payload\" size=\"2\" type=\"bytepointer\" "
        "value=\"00AB\"/>";
    // Raw bytes with a length and a Payload holding the same bytes must give the same element. An
    // empty Payload gives size 0 and an empty value, not a missing element.
    EXPECT_EQ(written(*payloadToXmlProperty(bytes, 2)), expected);
    EXPECT_EQ(written(*payloadToXmlProperty(Payload(bytes, 2))), expected);
    EXPECT_EQ(written(*payloadToXmlProperty(Payload())),
              "<Property category=\"payload\" displayName=\"payload\" name=\"payload\" size=\"0\" "
              "type=\"bytepointer\" value=\"\"/>");
}

TEST(XmlConversions, AttributeListDocument) {
    PropertyMap empty;
    EXPECT_EQ(toXmlText(*propertiesToXmlObject(empty)),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object category=\"attributeList\"></Object>");

    PropertyMap properties;
    Property serial("SerialNumber", "Serial Number", property_types::string());
    serial.setString("S<1>");
    setProperty(properties, serial);
    std::unique_ptr<XmlObject> root = propertiesToXmlObject(properties);
    // The size is counted before escaping: the four characters of "S<1>" and a terminating zero
    // make 5, although the escaped text is longer.
    EXPECT_EQ(toXmlText(*root), declaration +
                                    "<Object category=\"attributeList\"><Property category=\"attribute\" "
                                    "displayName=\"Serial Number\" name=\"SerialNumber\" size=\"5\" "
                                    "type=\"string\" value=\"S&lt;1&gt;\"/></Object>");
}

// The smallest concrete ProtocolResult: it overrides clone, toString and toXml, and the XML has
// fixed text so that the test can recognise it.
class TinyResult : public ProtocolResult {
public:
    TinyResult() : ProtocolResult("Tiny") {}
    std::unique_ptr<ProtocolResult> clone() const override { return std::make_unique<TinyResult>(); }
    std::string toString() const override { return "result"; }
    std::unique_ptr<XmlObject> toXml() const override {
        return std::make_unique<XmlObject>("result", "", "ok");
    }
};

class TinyCommand : public Command {
public:
    TinyCommand() : Command("Tiny", "TinyCommand") {}
    std::unique_ptr<Command> clone() const override { return std::make_unique<TinyCommand>(); }
    std::string toString() const override { return "command"; }
    std::unique_ptr<XmlObject> toXml() const override {
        return std::make_unique<XmlObject>("command", "", "go");
    }
};

TEST(XmlConversions, CallToXmlReturnsWhatTheObjectBuilds) {
    TinyResult result;
    TinyCommand command;
    EXPECT_EQ(written(*callToXml(result)), "<Object description=\"\" name=\"result\" value=\"ok\"></Object>");
    // The command's tree must come through callToXmlOfHeld unchanged, just as the result's does
    // through callToXml. The empty description is written because the object was built with one.
    EXPECT_EQ(written(*callToXmlOfHeld(command)), "<Object description=\"\" name=\"command\" value=\"go\"></Object>");
}

}  // namespace xml_conversions_test
