/*
 * Checks a direct reader and writer of attribute documents against the general XML code, which
 * serves as the reference. For reading, each text goes through the XML element tree and through
 * readAttributeDocument, and both must agree on whether there is an element and on the resulting
 * properties. For writing, attributeDocumentText must give the same text as building an element
 * tree and printing it. Expected results are thus computed and not written down, so a change in
 * the XML code moves the expectation with it.
 */
#include "morv/core/AttributeDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "morv/core/Property.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlConverter.h"

namespace {

using namespace morv::core;

// What the XML reader makes of a document: whether it gives an element, and
// the attributes of that element.
struct XmlReaderAnswer {
    // Kept apart from the map because an empty map alone is ambiguous: "<Object/>" gives an
    // element without attributes, while an empty text may give no element at all.
    bool element;
    PropertyMap properties;
};

// The root is null when the text gives no element, and the conversion is still called with it. The
// expected map for such a text is whatever the conversion makes of null.
XmlReaderAnswer throughTheXmlReader(const std::string& text) {
    const std::unique_ptr<xml::XmlElement> root = xml::XmlConverter::toXml(text);
    return XmlReaderAnswer{root != nullptr, *xml::xmlObjectToProperties(root.get())};
}

// Equal sizes plus every expected key found means that the key sets are the same, so the actual
// map need not be walked as well. A failed ASSERT leaves only this helper, and the caller goes on
// to its next document.
void expectSameAttributeMaps(const PropertyMap& expected, const PropertyMap& actual, const std::string& text) {
    ASSERT_EQ(expected.size(), actual.size()) << text;
    for (const auto& entry : expected) {
        const auto found = actual.find(entry.first);
        ASSERT_NE(found, actual.end()) << entry.first << " in " << text;
        EXPECT_EQ(found->second.getType(), entry.second.getType()) << text;
        EXPECT_EQ(found->second.getDisplayName(), entry.second.getDisplayName()) << text;
        EXPECT_EQ(found->second.getDescription(), entry.second.getDescription()) << text;
        EXPECT_EQ(found->second.getValue(), entry.second.getValue()) << entry.first << " in " << text;
    }
}

const std::string documentDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// Name, type and value go into the markup unescaped, so callers pass entities themselves and can
// break the markup on purpose. The extra text lands inside the tag after the value: passing "
// value=\"b\"" produces a tag with two value attributes, as the "Twice" document needs.
std::string documentProperty(const std::string& name, const std::string& type, const std::string& value,
                     const std::string& extra = "") {
    return "<Property category=\"attribute\" displayName=\"D " + name + "\" name=\"" + name + "\" type=\"" + type +
           "\" value=\"" + value + "\"" + extra + "/>";
}

// `count` opening tags.
std::string tags(unsigned count) {
    std::string text;
    for (unsigned tag = 0; tag < count; ++tag) {
        text += "<a>";
    }
    return text;
}

// Every document, plain or not, well-formed or not, reads as the XML reader
// reads it: the same answer and the same attributes, keys, types, names,
// descriptions and value bytes.
TEST(AttributeDocument, ReadsEveryDocumentAsTheXmlReaderDoes) {
    // Covers the five predefined entities, an optional description and several value types. The
    // last property has a type name that is made up; how it is treated is again left to the XML
    // reader.
    const std::string plainBody = documentProperty("Model", "string", "VAXEL &amp; &lt;A&gt; &quot;q&quot; &apos;s&apos;") +
                                  documentProperty("Count", "uint32", "4096", " description=\"how many\"") +
                                  documentProperty("Bytes", "bytepointer", "00A1FF") + documentProperty("Hex", "hexValue", "0x0ABC") +
                                  documentProperty("Flag", "boolean", "true") + documentProperty("Odd", "nosuchtype", "1");
    // The document with an embedded NUL is built with an explicit length of 18, which is 8 bytes
    // for the opening tag, 1 for the NUL and 9 for the closing tag. Without the length, the string
    // would end at the NUL and only repeat the "<Object>" case.
    const std::string documents[] = {
        // The plain form, as the toolkit writes it, and its variations.
        xml::toXmlText(*xml::propertiesToXmlObject(PropertyMap{})),
        documentDeclaration + "<Object category=\"attributeList\">" + plainBody + "</Object>",
        "<Object category=\"attributeList\">" + plainBody + "</Object>",
        documentDeclaration + "\n<Object category='attributeList'>\n  " + plainBody + "\n</Object>\n",
        documentDeclaration + "<Object/>",
        "<Object>" + documentProperty("Same", "string", "first") + documentProperty("Same", "string", "second") + "</Object>",
        "<Object>" + documentProperty("Twice", "string", "a", " value=\"b\"") + "</Object>",
        "<Object><Property category=\"other\" name=\"N\" type=\"string\" value=\"v\"/></Object>",
        "<Object><Property name=\"NoCategory\" type=\"string\" value=\"v\"/></Object>",
        "<Object>" + documentProperty("Tab", "string", "a\tb\nc") + "</Object>",
        // Beyond the plain form: the XML reader decides.
        "<Object>" + documentProperty("Ref", "string", "&#65;&#x42;") + "</Object>",
        "<Object>" + documentProperty("Ref", "string", "&#0;") + "</Object>",
        "<Object>" + documentProperty("Unknown", "string", "&nbsp;") + "</Object>",
        "<Object>" + documentProperty("Lt", "string", "a<b") + "</Object>",
        "<Object><!-- note -->" + documentProperty("C", "string", "v") + "</Object>",
        "<!-- first --><Object>" + documentProperty("C", "string", "v") + "</Object>",
        "<Message>" + documentProperty("M", "string", "v") + "</Message>",
        "<List><Object>" + documentProperty("L", "string", "v") + "</Object></List>",
        "<Object><Object>" + documentProperty("Inner", "string", "v") + "</Object>" + documentProperty("Outer", "string", "v") +
            "</Object>",
        "<Object><Property name=\"N\" category=\"attribute\" type=\"string\" value=\"v\">text</Property></Object>",
        "<Object>" + documentProperty("T", "string", "v") + "</Object><Object>" + documentProperty("U", "string", "v") + "</Object>",
        "<Object>" + documentProperty("T", "string", "v") + "</Objectx>",
        "<Object>" + documentProperty("T", "string", "v") + "</Object >",
        "<Object>text" + documentProperty("T", "string", "v") + "</Object>",
        "\xEF\xBB\xBF<Object>" + documentProperty("Bom", "string", "v") + "</Object>",
        "<Other>" + documentProperty("T", "string", "v") + "</Other>",
        // Malformed documents.
        "",
        "   ",
        "not xml",
        "<Object>",
        "<Object>" + documentProperty("T", "string", "v"),
        "<Object><Property name=\"N\" value=\"v/></Object>",
        "<Object><Property name=N/></Object>",
        "<Object><Property name/></Object>",
        std::string("<Object>\0</Object>", 18),
        "<Object>\x01</Object>",
        documentDeclaration,
        "<?xml version=\"1.0\"<Object/>",
        "<Object></Property></Object>",
        // Declarations holding '>' (and tags) end at "?>" for both readers.
        "<?xml version=\"1.0\" note=\">\"?><Object>" + documentProperty("D", "string", "v") + "</Object>",
        "<?xml version=\"1.0\" note=\">\"" + tags(257) + "?><Object>" + documentProperty("D", "string", "v") + "</Object>",
        "<?xml version=\"1.0\" note=\">\"" + tags(300) + "<Object>" + documentProperty("D", "string", "v") + "</Object>",
        // A quote in an element name opens no value.
        "<Object'>" + tags(300),
        "<Object'>" + tags(100000),
        "<Object'/>",
        // Markup that begins inside a quoted value is text.
        "<Object><Property category=\"attribute\"type=\"string\"value=\"<!&#;\"/></>",
        "<Object>" + documentProperty("V", "string", "&lt;!-- &#0; --&gt;") + "</Object>",
        "<Object note=\"<!--\">" + documentProperty("V", "string", "-->") + "</Object>",
    };
    // Messages show only the first 200 characters, because the longest document repeats a
    // three-character tag 100000 times.
    for (const std::string& text : documents) {
        const XmlReaderAnswer expected = throughTheXmlReader(text);
        PropertyMap actual;
        // The map starts with an entry that appears in none of the documents. Reading must replace
        // the content and not add to it, also for a text that gives no element; otherwise the size
        // comparison fails.
        setProperty(actual, Property("Stale", "Stale", "string"));
        EXPECT_EQ(xml::readAttributeDocument(text, actual), expected.element) << text.substr(0, 200);
        expectSameAttributeMaps(expected.properties, actual, text.substr(0, 200));
    }
}

// The document written straight from a map is, byte for byte, the one the
// element writer gives: attributes in its order, the description only when
// set, escapes, and the control characters XML does not allow left out.
TEST(AttributeDocument, WritesEveryMapAsTheElementWriterDoes) {
    // The description mixes characters that need escaping with a control character that XML
    // forbids and a tab that it allows, so both kinds of handling are compared.
    Property described("Described", "Described Name", "string");
    described.setDescription("a <note> & \"quotes\" 'here'\x01\t");
    // The maps range from empty to several value types at once. The raw bytes are passed with a
    // length of 3 because the first one is zero, so a length taken from a C string would be 0.
    const std::vector<PropertyMap> maps = {
        PropertyMap{},
        PropertyMap{{"Model", Property(Property("Model", "Model", "string"), std::string("VAXEL & <A>\x02\n"))}},
        PropertyMap{
            {"Count", Property(Property("Count", "Count", "uint32"), uint32_t(4096))},
            {"Flag", Property(Property("Flag", "Flag", "boolean"), true)},
            {"Bytes", Property(Property("Bytes", "Raw Bytes", "bytepointer"), std::string("\x00\xA1\xFF", 3).data(), 3)},
            {"Described", Property(described, std::string("v"))},
            {"Names", Property(Property("Names", "Names", "vectorOfStrings"), std::vector<std::string>{"a", "b"})},
        },
    };
    for (const PropertyMap& map : maps) {
        // The right-hand side takes the long way through an element tree. Comparing whole strings
        // also catches differences in attribute order and escaping that a reader would not notice.
        EXPECT_EQ(xml::attributeDocumentText(map), xml::toXmlText(*xml::propertiesToXmlObject(map)));
    }
}

}  // namespace
