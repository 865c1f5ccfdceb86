/*
 * Checks the way back from XML text to element trees and from there to properties. Text first has
 * to pass limits on nesting and on allowed characters, then it is parsed into elements, and those
 * of category "attribute" with a known type become entries of a PropertyMap. Refused text gives
 * null and two log records, while text without a usable element gives null and no record. Round
 * trips tie the reader to the writer, and a second reader, readAttributeDocument, must agree with
 * the first. The logging tests share global log state, which their fixture resets.
 */
#include "morv/core/XmlConverter.h"

#include <gtest/gtest.h>

#include <boost/regex.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "morv/core/AttributeDocument.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Payload.h"
#include "morv/core/XmlConversions.h"
#include "support/core/AttributeBytes.h"

namespace xml_converter_test {

using morv::test::bytesOf;

using namespace morv::core;
using namespace morv::core::xml;
namespace gl = morv::core::global_logging;

// Sets no size attribute, although the writer emits one, so the cases show that reading needs only
// the type and the value.
XmlProperty propertyElement(const std::string& category, const std::string& type, const std::string& value) {
    XmlProperty element;
    element.attributes["category"] = category;
    element.attributes["name"] = "Key";
    element.attributes["displayName"] = "Display";
    element.attributes["type"] = type;
    element.attributes["value"] = value;
    return element;
}

TEST(XmlConverter, ReadsPropertyElementsByType) {
    struct Case {
        std::string category;
        std::string type;
        std::string value;
        // When this is false the converter must return null, and the bytes of the case are not
        // looked at.
        bool read;
        std::vector<uint8_t> bytes;
    };
    const std::vector<uint8_t> allOnes(8, 0xFF);
    // Integers keep their low bytes, lowest first: 300 is 0x12C, so a uint8 holds 0x2C, and
    // 4294967297 is one more than 32 bits can count, so a uint32 holds 1. A hexValue keeps its
    // bytes in the order written, so 0x1A2B gives 1A 2B. For a boolean the word "true" counts in
    // either case, but "1" reads as false. Type and category names must match exactly, case
    // included.
    const Case cases[] = {
        {"attribute", "uint8", "300", true, {0x2C}},
        {"attribute", "uint16", "0x10", true, {0x10, 0x00}},
        {"attribute", "uint32", "4294967297", true, {0x01, 0x00, 0x00, 0x00}},
        {"attribute", "uint64", "18446744073709551615", true, allOnes},
        {"attribute", "uint64", "9223372036854775808", true, {0, 0, 0, 0, 0, 0, 0, 0x80}},
        {"attribute", "uint8", "-1", true, {0xFF}},
        {"attribute", "sint16", "-5", true, {0xFB, 0xFF}},
        {"attribute", "sint32", "-1", true, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"attribute", "sint64", "-2", true, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"attribute", "boolean", "TrUe", true, {0x01}},
        {"attribute", "boolean", "1", true, {0x00}},
        {"attribute", "hexValue", "0x0", true, {0x00}},
        {"attribute", "hexValue", "", true, {0x00}},
        {"attribute", "hexValue", "0x1A2B", true, {0x1A, 0x2B}},
        // An odd count of digits reads as the number it is, not as nothing.
        {"attribute", "hexValue", "0xABC", true, {0x0A, 0xBC}},
        {"attribute", "hexValue", "0x1", true, {0x01}},
        {"attribute", "bytepointer", "0A0B", true, {0x0A, 0x0B}},
        {"attribute", "bytepointer", "", true, {}},
        {"attribute", "list_uint64", "31007E", true, {0x31, 0x00, 0x7E}},
        {"attribute", "string", "ABC", true, {0x41, 0x42, 0x43, 0x00}},
        {"attribute", "vectorOfStrings", "a~b", true, {0x61, 0x7E, 0x62, 0x00}},
        {"payload", "bytepointer", "00", false, {}},
        {"", "string", "x", false, {}},
        {"Attribute", "string", "x", false, {}},
        {"attribute", "double", "1.5", false, {}},
        {"attribute", "uint128", "5", false, {}},
        {"attribute", "sint8", "5", false, {}},
        {"attribute", "ulong", "5", false, {}},
        {"attribute", "vectorOfPayloads", "", false, {}},
        {"attribute", "String", "x", false, {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Property> property = xmlPropertyToProperty(propertyElement(c.category, c.type, c.value));
        ASSERT_EQ(property != nullptr, c.read) << c.category << " " << c.type << " " << c.value;
        if (property) {
            EXPECT_EQ(bytesOf(property->getValue()), c.bytes) << c.type << " " << c.value;
            EXPECT_EQ(property->getKey(), "Key");
            EXPECT_EQ(property->getDisplayName(), "Display");
            EXPECT_EQ(property->getType(), c.type);
            EXPECT_EQ(property->getDescription(), "");
        }
    }

    // The description is optional: the cases above have none and read as empty, and this one must
    // be carried over.
    XmlProperty described = propertyElement("attribute", "uint8", "1");
    described.attributes["description"] = "Celsius";
    EXPECT_EQ(xmlPropertyToProperty(described)->getDescription(), "Celsius");
}

TEST(XmlConverter, ReadsElementTrees) {
    struct Case {
        std::string text;
        std::string expected;  // the tree written again; "" for no element
    };
    // Besides the grouping of children, the cases fix three rules. A repeated attribute keeps its
    // last value. Only the first top-level node counts, so a comment in front of the element
    // leaves nothing to read, while a declaration is passed over. A Property drops its children
    // and its text.
    const Case cases[] = {
        {"<Object category='attributeList'/>", "<Object category=\"attributeList\"></Object>"},
        {"<?xml version=\"1.0\"?>\n<Message a=\"1\">\n  <Property b=\"&lt;&#65;\"/>\n</Message>",
         "<Message a=\"1\"><Property b=\"&lt;A\"/></Message>"},
        // Children grouped by kind; Messages and unknown elements are dropped.
        {"<Object><Object/><Message/><List><Property/><Object x='1'/><List/></List><Other/><Property/>"
         "<!-- note --></Object>",
         "<Object><Property/><List><Object x=\"1\"></Object></List><Object></Object></Object>"},
        {"<Property a='1'><Object/>text</Property>", "<Property a=\"1\"/>"},
        {"<Object a='1' a='2'/>", "<Object a=\"2\"></Object>"},
        {"<List/><Object/>", "<List></List>"},
        {"<!-- first --><Object/>", ""},
        {"<Other/>", ""},
        {"<object/>", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) {
        std::unique_ptr<XmlElement> element = XmlConverter::toXml(c.text);
        std::string text;
        // A null element leaves the text empty, which is how a case with an empty expectation
        // checks for null.
        if (element) {
            element->writeXml(text);
        }
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

// The log is global, so each test starts with it cleared and ends with both the string log and
// logging switched off; otherwise records would reach the next test. SetUp does not enable
// logging, so a test that needs records must do that itself.
class XmlConverterLog : public ::testing::Test {
protected:
    void SetUp() override {
        gl::initGlobalLogging();
        gl::clearStringLog();
    }
    void TearDown() override {
        gl::disableStringLog();
        gl::disableLogging();
        gl::clearStringLog();
    }
    static std::string logText() {
        auto log = gl::getStringLog();
        // The log is handed out as a more general stream type, and only a stringstream gives its
        // contents back as text.
        auto* stream = dynamic_cast<std::stringstream*>(log.get());
        return stream ? stream->str() : std::string();
    }
};

TEST_F(XmlConverterLog, RejectedTextIsLoggedAndGivesNull) {
    gl::enableLogging();
    gl::enableStringLog();

    EXPECT_EQ(XmlConverter::toXml("<Object"), nullptr);
    const std::string log = logText();
    // The pattern leaves the time and the source line number open, so moving code within
    // XmlConverter.cpp does not break the test. regex_match has to cover the whole log, so there
    // must be exactly these two records.
    const boost::regex expected(
        R"(\d\d:\d\d:\d\d:\d{6} \[error\] XmlConverter\.cpp\(\d+\) toXml: Unable to convert the given xml string to an XmlElement\n)"
        R"(\d\d:\d\d:\d\d:\d{6} \[error\] XmlConverter\.cpp\(\d+\) toXml: <Object\n)");
    EXPECT_TRUE(boost::regex_match(log, expected)) << log;

    // No element to read is not an error: nothing is logged.
    gl::clearStringLog();
    EXPECT_EQ(XmlConverter::toXml(""), nullptr);
    EXPECT_EQ(XmlConverter::toXml("<!-- c --><Object/>"), nullptr);
    EXPECT_EQ(logText(), "");
}

TEST_F(XmlConverterLog, RejectedTextThrowsNothingWithLoggingOff) {
    // The closing tag does not fit the nesting here, and the next text has no markup at all. Both
    // failures must stay inside toXml even though no log is there to receive them.
    EXPECT_NO_THROW(EXPECT_EQ(XmlConverter::toXml("<Object><Property></Object>"), nullptr));
    EXPECT_NO_THROW(EXPECT_EQ(XmlConverter::toXml("plain text"), nullptr));
    EXPECT_EQ(logText(), "");
}

std::unique_ptr<XmlElement> read(const std::string& text) { return XmlConverter::toXml(text); }

// `opening` followed by `count` more "<a>" tags.
std::string tagsAfter(const std::string& opening, unsigned count, const std::string& last = "") {
    std::string text = opening;
    for (unsigned tag = 0; tag < count; ++tag) {
        text += "<a>";
    }
    return text + last;
}

// The value goes in unescaped, so that a case can place raw markup or a bad reference inside it. A
// double quote in the value would end it early.
std::string attribute(const std::string& name, const std::string& value) {
    return "<Property category=\"attribute\" name=\"" + name + "\" type=\"string\" value=\"" + value + "\"/>";
}

// Texts the XML reader cannot take give null and the two error records, with
// nothing thrown; texts it takes give the same attributes through the XML
// reader and through the attribute-document reader.
TEST_F(XmlConverterLog, TextsAreReadAsTheReaderParsesThem) {
    struct Case {
        std::string text;
        bool read;
        std::vector<std::pair<std::string, std::string>> attributes;  // key, value
    };
    // The declaration is left open, and its quoted '>' must not be taken for its end. Each case
    // adds its own "?>", or leaves it out to show that the text is then refused.
    const std::string declaration = "<?xml version=\"1.0\" note=\">\"";
    const std::string object = "<Object>" + attribute("A", "v") + "</Object>";
    std::string quotedNameNested300 = "<Object'>";
    for (unsigned level = 0; level < 300; ++level) {
        quotedNameNested300 += "<Object>";
    }
    // Runs once more than the loop above, 301 times against 300, because the outer tag with the
    // quote in its name has to be closed too.
    for (unsigned level = 0; level <= 300; ++level) {
        quotedNameNested300 += "</Object>";
    }
    const Case cases[] = {
        // A quote in an element name opens no value: the tags after it nest.
        {tagsAfter("<a'>", 300), false, {}},
        {tagsAfter("<a'>", 100000), false, {}},
        {quotedNameNested300, false, {}},
        {"<Object'><Object></Object></Object'>", true, {}},
        // A reference to a character XML does not allow, in a value holding
        // what elsewhere would begin markup.
        {"<Object><Property category=\"attribute\"type=\"string\"value=\"<!&#;\"/></>", false, {}},
        {"<Object>" + attribute("A", "<!-- &#0; -->") + "</Object>", false, {}},
        {"<Object>" + attribute("A", "<?x &#1;?>") + "</Object>", false, {}},
        // Markup inside a quoted value is text.
        {"<Object note=\"<!--\">" + attribute("A", "<![CDATA[") + attribute("B", "<?") + attribute("C", "-->") +
             "</Object>",
         true,
         {{"A", "<![CDATA["}, {"B", "<?"}, {"C", "-->"}}},
        // A declaration holding '>' ends at "?>", however many tags it holds.
        {declaration + "?>" + object, true, {{"A", "v"}}},
        {tagsAfter(declaration, 257, "?>") + object, true, {{"A", "v"}}},
        {tagsAfter(declaration, 300, " ?>\n") + object, true, {{"A", "v"}}},
        {tagsAfter("<?note > ", 300, "?>") + object, true, {{"A", "v"}}},
        {tagsAfter(declaration, 257) + object, false, {}},
    };
    gl::enableLogging();
    gl::enableStringLog();
    const boost::regex record(R"(\d\d:\d\d:\d\d:\d{6} \[error\] XmlConverter\.cpp\(\d+\) toXml: )");
    for (const Case& c : cases) {
        // Failure messages show only the start of the text, since one case holds 100,000 tags.
        const std::string shown = c.text.substr(0, 120);
        gl::clearStringLog();
        // Declared outside the macro because the assignment takes place inside EXPECT_NO_THROW and
        // the result is needed further down.
        std::unique_ptr<XmlElement> element;
        EXPECT_NO_THROW(element = XmlConverter::toXml(c.text)) << shown;
        const std::string log = logText();
        if (!c.read) {
            EXPECT_EQ(element, nullptr) << shown;
            // Two records: what went wrong, then the text itself.
            const std::string first = "Unable to convert the given xml string to an XmlElement\n";
            // When find fails it returns the largest size_t, and adding 7 wraps that round to 6.
            // That is why the assertion below asks for more than 7: a result of 6 means that the
            // prefix was not found. The second position is checked in the same way against the
            // first.
            const std::size_t firstStart = log.find("toXml: ") + 7;
            const std::size_t secondStart = log.find("toXml: ", firstStart) + 7;
            ASSERT_TRUE(firstStart > 7 && secondStart > firstStart + 7) << shown << "\n" << log.substr(0, 300);
            EXPECT_TRUE(boost::regex_match(log.substr(0, firstStart), record)) << shown;
            EXPECT_EQ(log.substr(firstStart, first.size()), first) << shown;
            // What lies between the end of the first message and the start of the second must be
            // exactly one record header, so no other output can slip in between.
            EXPECT_TRUE(boost::regex_match(log.substr(firstStart + first.size(), secondStart - firstStart - first.size()),
                                           record))
                << shown;
            // The second record must hold the whole input, however long, and nothing may follow
            // it. Comparing inside EXPECT_TRUE keeps a failure from printing some 300,000
            // characters.
            EXPECT_TRUE(log.compare(secondStart, std::string::npos, c.text + "\n") == 0) << shown;
        } else {
            EXPECT_EQ(log, "") << shown;
        }
        // A null element is allowed and gives an empty map, so refused texts go through the same
        // checks, with no attributes expected.
        const std::unique_ptr<PropertyMap> properties = xmlObjectToProperties(element.get());
        ASSERT_EQ(properties->size(), c.attributes.size()) << shown;
        for (const auto& expected : c.attributes) {
            ASSERT_EQ(properties->count(expected.first), 1u) << shown;
            EXPECT_EQ(properties->at(expected.first).toString(), expected.second) << shown;
        }

        PropertyMap direct;
        // The second reader works from the same text without the element tree. It must accept and
        // refuse the same texts and end with the same keys and values.
        const bool directRead = readAttributeDocument(c.text, direct);
        EXPECT_EQ(directRead, element != nullptr) << shown;
        ASSERT_EQ(direct.size(), properties->size()) << shown;
        for (const auto& entry : *properties) {
            // The sizes are already known to be equal, so finding each key of one map in the other
            // proves that the key sets are the same.
            ASSERT_EQ(direct.count(entry.first), 1u) << shown;
            EXPECT_EQ(direct.at(entry.first).getValue(), entry.second.getValue()) << shown;
        }
    }
}

// Puts the innermost text inside the given number of Object elements: two levels around "x" give
// <Object><Object>x</Object></Object>. With zero levels only the innermost text is left.
std::string nested(unsigned levels, const std::string& innermost = "") {
    std::string text;
    for (unsigned level = 0; level < levels; ++level) {
        text += "<Object>";
    }
    text += innermost;
    for (unsigned level = 0; level < levels; ++level) {
        text += "</Object>";
    }
    return text;
}

TEST(XmlConverter, NestingIsCountedByElementsOnly) {
    struct Case {
        std::string text;
        bool within;  // with a limit of 2
    };
    // The limit applies to elements open at the same time, so siblings do not add up. Self-closing
    // tags do not count either: a Property inside two Objects stays within 2, while a third opened
    // element goes over it.
    const Case cases[] = {
        {nested(2), true},
        {nested(3), false},
        {nested(2, "<Property/><Property a='x'/>"), true},
        {"<a><b></b><b></b><b/></a>", true},
        // Markup inside quotes, comments, CDATA and declarations opens nothing.
        {"<a x='<b><c>' y=\"/>\"><b/></a>", true},
        {"<?xml version='1.0'?><!DOCTYPE a><a><!-- <b><c><d> --><![CDATA[<b><c><d>]]></a>", true},
        // A '>' in a quoted value does not end the tag early: the tag below
        // is not self-closing.
        {"<a><b x='/>'><c></c></b></a>", false},
        // A quote opens a value only after "=" inside a tag: in an element
        // name, or starting an attribute name, it is a character like any other.
        {"<a'><b><c></c></b></a'>", false},
        {"<a'><b></b></a'>", true},
        {"<a 'x='1' \"y=\"2\"><b><c/></b></a>", true},
        {"<a x='1'y=\"2\"><b><c></c></b></a>", false},
        // Markup that begins inside a quoted value is part of the value.
        {"<a x='<!--'><b><c></c></b></a>", false},
        {"<a x='<?'><b><c></c></b></a>", false},
        {"<a x='<![CDATA['><b><c></c></b></a>", false},
        // Declarations and processing instructions end at "?>", whatever '>'
        // they hold; a DOCTYPE at the first '>' outside its brackets.
        {"<?xml version='1.0' x='>'<a><b><c> ?><a/>", true},
        {"<?note > <a><b><c> ?><a/>", true},
        {"<!DOCTYPE a [<!ENTITY e '<a><b><c>'>]><a/>", true},
        // Text the reader refuses is refused unread.
        {"<a><b", false},
        {"<a><!-- <b>", false},
        {"<?xml version='1.0' x='>'<a><b><c>", false},
        {"no markup at all", false},
        {"</a><a/>", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xmlNestingWithin(c.text, 2), c.within) << c.text;
    }
}

TEST(XmlConverter, TextNestedTooDeepIsRefusedUnread) {
    // The limit is inclusive: exactly maximumXmlNesting levels are read, and one more is refused.
    EXPECT_NE(read(nested(maximumXmlNesting)), nullptr);
    EXPECT_EQ(read(nested(maximumXmlNesting + 1)), nullptr);
    // Deep enough to exhaust the stack of a reader that followed it.
    EXPECT_EQ(read(nested(200000)), nullptr);
}

TEST(XmlConverter, AttributeListsIntoPropertyMaps) {
    const std::string document =
        "<Object category='attributeList'>"
        "<Property category='attribute' name='A' displayName='first' type='string' value='1'/>"
        "<Property category='attribute' name='A' displayName='second' type='string' value='2'/>"
        "<Property category='payload' name='payload' displayName='payload' type='bytepointer' value='00'/>"
        "<Property category='attribute' name='D' displayName='d' type='double' value='1.5'/>"
        "<Object><Property category='attribute' name='Nested' displayName='n' type='string' value='x'/></Object>"
        "</Object>";
    // The same attributes must be read whether the root is an Object or a Message.
    for (const std::string& root : {std::string("Object"), std::string("Message")}) {
        std::string text = document;
        text.replace(1, 6, root);
        // The text ends in "Object>", seven characters, so the closing name starts seven from the
        // end. The size is taken after the first replacement, which may already have made the text
        // one character longer.
        text.replace(text.size() - 7, 6, root);
        std::unique_ptr<XmlElement> element = read(text);
        ASSERT_NE(element, nullptr) << text;
        std::unique_ptr<PropertyMap> properties = xmlObjectToProperties(element.get());
        // Only "A" is left of the five properties. The second "A" replaced the first, and the
        // payload, the unsupported type double and the property inside the nested Object are
        // passed over.
        ASSERT_EQ(properties->size(), 1u) << root;
        EXPECT_EQ(properties->at("A").getDisplayName(), "second");
        EXPECT_EQ(properties->at("A").toString(), "2");
    }

    // Null, a List and a lone Property all give an empty map and not a null pointer, so callers
    // can use the result without a check. The elements read below are temporaries, which live
    // until the end of the full expression and so outlast the conversion.
    EXPECT_TRUE(xmlObjectToProperties(nullptr)->empty());
    EXPECT_TRUE(xmlObjectToProperties(read("<List><Object><Property category='attribute' name='A' "
                                           "displayName='a' type='string' value='1'/></Object></List>")
                                          .get())
                    ->empty());
    EXPECT_TRUE(xmlObjectToProperties(
                    read("<Property category='attribute' name='A' displayName='a' type='string' value='1'/>").get())
                    ->empty());

    std::unique_ptr<XmlElement> list =
        read("<List><Object><Property category='attribute' name='A' displayName='a' type='uint8' value='7'/>"
             "</Object><Object/></List>");
    ASSERT_NE(list, nullptr);
    // The cast relies on the root of the text just read being a List. Each Object gives one map in
    // document order, and an empty Object keeps its place with an empty map.
    std::vector<std::unique_ptr<PropertyMap>> maps = xmlListToPropertyMaps(static_cast<const XmlList&>(*list));
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0]->at("A").toString(), "7");
    EXPECT_TRUE(maps[1]->empty());
}

TEST(XmlConverter, AttributeListRoundTrip) {
    PropertyMap properties;
    Property wwid("WWID", "World Wide ID", property_types::uint64());
    // The largest unsigned 64-bit value does not fit a signed type, so it would come back changed
    // if either direction went through one.
    wwid.setUint64(0xFFFFFFFFFFFFFFFFull);
    setProperty(properties, wwid);
    // The display name and the value hold the characters that need escaping in XML, both kinds of
    // quote among them.
    Property model("ModelNumber", "Model <Number>", property_types::string());
    model.setString("A&B \"x\" 'y'");
    setProperty(properties, model);
    Property temperature("Temperature", "Temperature", property_types::sint16());
    temperature.setSint16(-40);
    temperature.setDescription("Celsius");
    setProperty(properties, temperature);
    Property flag("Flag", "Flag", property_types::boolean());
    flag.setBoolean(true);
    setProperty(properties, flag);
    Property raw("Raw", "Raw", property_types::bytepointer());
    const uint8_t bytes[] = {0x00, 0xAB, 0x10};
    // The length is passed explicitly because the first byte is zero, and the bytes must come back
    // in full.
    raw.setValue(bytes, 3);
    setProperty(properties, raw);
    Property list("Names", "Names", property_types::vectorOfStrings());
    list.setVectorOfStrings({"a", "b"});
    setProperty(properties, list);

    const std::string text = toXmlText(*propertiesToXmlObject(properties));
    EXPECT_NE(text.find("name=\"WWID\" size=\"8\" type=\"uint64\" value=\"18446744073709551615\""), std::string::npos)
        << text;
    std::unique_ptr<XmlElement> element = XmlConverter::toXml(text);
    ASSERT_NE(element, nullptr);
    std::unique_ptr<PropertyMap> back = xmlObjectToProperties(element.get());
    ASSERT_EQ(back->size(), properties.size());
    for (const auto& entry : properties) {
        const Property& original = entry.second;
        // at throws when a key is missing, so a lost property fails the test here instead of being
        // skipped.
        const Property& copy = back->at(entry.first);
        EXPECT_EQ(copy.getKey(), original.getKey());
        EXPECT_EQ(copy.getDisplayName(), original.getDisplayName());
        EXPECT_EQ(copy.getDescription(), original.getDescription());
        EXPECT_EQ(copy.getType(), original.getType());
        // Compares the stored bytes and not the printed text, so a change in width or byte order
        // shows up as well.
        EXPECT_EQ(bytesOf(copy.getValue()), bytesOf(original.getValue())) << entry.first;
    }
}

// The characters XML 1.0 does not allow: read neither raw nor as a reference,
// and never written, so whatever the writer gives, the reader takes back.
TEST(XmlConverter, ForbiddenCharactersAreRefusedAndNeverWritten) {
    struct Case {
        std::string text;
        bool read;
    };
    // Two of the refused numbers would become 65, the letter A, if they wrapped: 4294967361 is 65
    // more than 2 to the 32nd power, and 18446744073709551681 is 65 more than 2 to the 64th. The
    // highest number accepted is 1114111, which is 0x10FFFF. The text with a raw zero byte is
    // given its length of 15, since a string built from the literal alone would stop at the zero.
    const Case cases[] = {
        {"<List Y=\"&#;\"/>", false},
        {"<List Y=\"&#x;\"/>", false},
        {"<List Y=\"&#0;\"/>", false},
        {"<List Y=\"&#x0;\"/>", false},
        {"<List Y=\"&#000;\"/>", false},
        {"<List Y=\"&#abc;\"/>", false},
        {"<List Y=\"&#X41;\"/>", false},
        {"<List Y=\"&#65\"/>", false},
        {"<List Y=\"&#xD800;\"/>", false},
        {"<List Y=\"&#xDFFF;\"/>", false},
        {"<List Y=\"&#xFFFE;\"/>", false},
        {"<List Y=\"&#xFFFF;\"/>", false},
        {"<List Y=\"&#x110000;\"/>", false},
        {"<List Y=\"&#4294967361;\"/>", false},
        {"<List>&#1;</List>", false},
        {std::string("<List Y=\"a\x01b\"/>"), false},
        {std::string("<List Y=\"a\0b\"/>", 15), false},
        {"<List Y=\"&#9;&#10;&#13;&#x20;&#65;&#x41;&#xd7ff;&#xE000;&#xFFFD;&#x10000;&#1114111;\"/>", true},
        {"<List Y=\"\t\n\r\x7F\"/>", true},
        {"<List><!-- &#0; --><![CDATA[&#;]]></List>", true},
        {"<?xml version=\"1.0\"?><?note &#0;?><List/>", true},
        {"<?xml version=\"1.0\" x=\">\" &#0;?><List/>", true},
        // Markup that begins inside a value is text: its references count.
        {"<Object><Property category=\"attribute\"type=\"string\"value=\"<!&#;\"/></>", false},
        {"<List Y=\"<!-- &#0; -->\"/>", false},
        {"<List Y=\"<![CDATA[&#0;]]>\"/>", false},
        {"<List Y=\"<?note &#0;?>\"/>", false},
        {"<List Y='<!-- \"' Z=\"&#0;\"/>", false},
        // References the reader takes for allowed characters, though XML does
        // not: hex letters in a decimal one, a number that wraps around.
        {"<List Y=\"&#6A;\"/>", false},
        {"<List Y=\"&#18446744073709551681;\"/>", false},
    };
    for (const Case& c : cases) {
        // The character check and the converter are asked separately and must agree: the check is
        // what refuses such text, and a text that passes it here must also be readable.
        EXPECT_EQ(xmlCharactersAllowed(c.text), c.read) << c.text;
        EXPECT_EQ(XmlConverter::toXml(c.text) != nullptr, c.read) << c.text;
    }

    // One row per control byte: as a reference it is refused; in a value the
    // writer leaves it out, and what it writes reads back.
    for (unsigned byte = 0; byte < 0x20; ++byte) {
        // Tab, line feed and carriage return are the only characters below 0x20 that XML 1.0
        // allows.
        const bool allowed = byte == '\t' || byte == '\n' || byte == '\r';
        const std::string reference = "<List Y=\"a&#" + std::to_string(byte) + ";b\"/>";
        EXPECT_EQ(XmlConverter::toXml(reference) != nullptr, allowed) << reference;

        XmlList list;
        // The byte is appended as a single char, so a zero is kept in the string and reaches the
        // writer like the others.
        list.attributes["Y"] = std::string("a") + static_cast<char>(byte) + "b";
        std::string written;
        list.writeXml(written);
        // A forbidden byte is left out, so "a", byte 1 and "b" are written as "ab". An allowed one
        // is written as it stands and not as a reference.
        const std::string expected = allowed ? list.attributes["Y"] : "ab";
        EXPECT_EQ(written, "<List Y=\"" + expected + "\"></List>") << byte;
        std::unique_ptr<XmlElement> back = XmlConverter::toXml(written);
        ASSERT_NE(back, nullptr) << byte;
        EXPECT_EQ(back->getAttribute("Y"), expected) << byte;
    }
}

TEST(XmlConverter, ElementTreeRoundTrip) {
    XmlMessage message;
    message.attributes["category"] = "Output";
    // The value already contains "&lt;" as plain text. Its ampersand must be escaped again, or it
    // would come back as "<".
    message.attributes["text"] = "<a & 'b'> \"c\" &lt;";
    message.properties.push_back(std::make_unique<XmlProperty>());
    message.properties.back()->attributes["name"] = "first";
    message.properties.back()->attributes["value"] = "1 < 2";
    // A Property without attributes and, further down, a List without objects must survive as
    // empty elements.
    message.properties.push_back(std::make_unique<XmlProperty>());
    auto list = std::make_unique<XmlList>();
    for (int i = 0; i < 2; ++i) {
        auto object = std::make_unique<XmlObject>("item" + std::to_string(i), "d", "v&" + std::to_string(i));
        object->addProperty("p", "q");
        // The list takes over ownership, and the pointer is null afterwards, so the object has to
        // be filled before this step.
        list->objects.push_back(std::move(object));
    }
    message.lists.push_back(std::move(list));
    message.lists.push_back(std::make_unique<XmlList>());
    auto outer = std::make_unique<XmlObject>();
    auto inner = std::make_unique<XmlObject>();
    inner->attributes["deep"] = "'''";
    // Adds a third Object level below the message, and the objects must come back nested in the
    // same way.
    inner->objects.push_back(std::make_unique<XmlObject>());
    outer->objects.push_back(std::move(inner));
    message.objects.push_back(std::move(outer));

    const std::string text = toXmlText(message);
    std::unique_ptr<XmlElement> element = XmlConverter::toXml(text);
    ASSERT_NE(element, nullptr);
    // Comparing the written texts covers the whole tree at once, including the order of siblings.
    // It works because the message was also written with its children grouped by kind.
    EXPECT_EQ(toXmlText(*element), text);
    // The cast relies on the root being a Message, which the equal texts show. The attribute maps
    // are compared as well, so the unescaped values themselves are checked.
    EXPECT_EQ(static_cast<XmlMessage&>(*element).attributes, message.attributes);
}

}  // namespace xml_converter_test
