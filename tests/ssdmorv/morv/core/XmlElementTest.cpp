/*
 * Checks the XML element tree mainly by its written text: trees are filled through the public
 * attribute map and child containers, then the output, search results or emptiness are compared
 * with literals. One helper turns an element into a string and another makes a Property that has
 * just a name. A shared sample tree feeds the search and clone tests, where a third helper
 * condenses the matches into short labels. Children are held by unique_ptr, so trees are built
 * from the leaves upward and moved into their parents. The last test fixes the spelling of the
 * name constants.
 */
#include "morv/core/XmlElement.h"

#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>

#include <memory>
#include <string>
#include <vector>

#include "morv/core/XmlList.h"
#include "morv/core/XmlMessage.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace xml_element_test {

using namespace morv::core::xml;

// The string starts empty, so the result is this element's text alone, whether writeXml appends or
// assigns.
std::string written(const XmlElement& element) {
    std::string text;
    element.writeXml(text);
    return text;
}

// Sets no value or description, so "p" is written as <Property name="p"/>. The expected texts
// below rely on that.
std::unique_ptr<XmlProperty> property(const std::string& name) {
    auto element = std::make_unique<XmlProperty>();
    element->attributes[tags::Name] = name;
    return element;
}

TEST(XmlElement, WritesAttributesInNameOrderWithEscapedValues) {
    XmlObject object;
    object.attributes["name"] = "n";
    object.attributes["category"] = "c";
    EXPECT_EQ(written(object), "<Object category=\"c\" name=\"n\"></Object>");

    // Keys sort by byte value: 'Z' (0x5A) comes before 'a' (0x61), and "a" before the longer "ab".
    // The order of insertion does not matter.
    XmlProperty upperFirst;
    upperFirst.attributes["a"] = "1";
    upperFirst.attributes["Z"] = "2";
    upperFirst.attributes["ab"] = "3";
    EXPECT_EQ(written(upperFirst), "<Property Z=\"2\" a=\"1\" ab=\"3\"/>");

    // Values have < > & ' and " replaced, while the key "a<&" goes out unchanged. An ampersand is
    // escaped even where it already begins an entity, so "&lt;" becomes "&amp;lt;" and reads back
    // as the original text. Tab, newline and the byte 0xE9 pass through untouched.
    XmlProperty escaped;
    escaped.attributes["a<&"] = "< & '";
    escaped.attributes["b"] = "&lt;";
    escaped.attributes["c"] = "\"x>\"";
    escaped.attributes["d"] = "\t\n\xE9";
    EXPECT_EQ(written(escaped),
              "<Property a<&=\"&lt; &amp; &apos;\" b=\"&amp;lt;\" c=\"&quot;x&gt;&quot;\" d=\"\t\n\xE9\"/>");

    // An empty Property closes itself, whereas the three container types write a start and an end
    // tag even with nothing between them.
    EXPECT_EQ(written(XmlProperty()), "<Property/>");
    EXPECT_EQ(written(XmlList()), "<List></List>");
    EXPECT_EQ(written(XmlMessage()), "<Message></Message>");
}

// The children go in as Object, Property p, List, Property q, but come out as Properties, then
// Lists, then Objects. Within one kind the insertion order holds, so p stays before q.
TEST(XmlElement, ContainersWriteChildrenGroupedByKind) {
    for (bool message : {false, true}) {
        std::unique_ptr<XmlElement> root;
        // A generic lambda serves both container types, which have the same three child vectors.
        // It needs the concrete type, so it runs before the element is moved into the base
        // pointer.
        auto fill = [](auto& container) {
            container.objects.push_back(std::make_unique<XmlObject>());
            container.properties.push_back(property("p"));
            auto list = std::make_unique<XmlList>();
            // The arguments are name, description and value. The empty description is still
            // written as description="", while the default-constructed Object next to it has no
            // attributes.
            list->objects.push_back(std::make_unique<XmlObject>("o", "", "v"));
            list->objects.push_back(std::make_unique<XmlObject>());
            container.lists.push_back(std::move(list));
            container.properties.push_back(property("q"));
        };
        if (message) {
            auto m = std::make_unique<XmlMessage>();
            fill(*m);
            root = std::move(m);
        } else {
            auto o = std::make_unique<XmlObject>();
            fill(*o);
            root = std::move(o);
        }
        const std::string name = message ? "Message" : "Object";
        EXPECT_EQ(written(*root), "<" + name +
                                      "><Property name=\"p\"/><Property name=\"q\"/>"
                                      "<List><Object description=\"\" name=\"o\" value=\"v\"></Object>"
                                      "<Object></Object></List><Object></Object></" +
                                      name + ">");
    }
}

TEST(XmlElement, AttributeAccess) {
    XmlProperty element;
    EXPECT_EQ(element.getType(), "Property");
    // Reading a missing attribute must not create it, as operator[] on the map would; the check
    // for an empty map right after this proves it.
    EXPECT_EQ(element.getAttribute("missing"), "");
    EXPECT_TRUE(element.attributes.empty());

    element.attributes["a"] = "1";
    element.attributes["b"] = "2";
    element.removeAttribute("a");
    // Removing a name that is not there changes nothing and raises no error.
    element.removeAttribute("zz");
    EXPECT_EQ(element.attributes, (std::map<std::string, std::string>{{"b", "2"}}));

    // Boost's XML reader keeps attributes below "<xmlattr>". ptree::add appends even when the key
    // exists, so c is present twice here, as put would not allow.
    boost::property_tree::ptree node;
    node.add("<xmlattr>.b", "replaced");
    node.add("<xmlattr>.c", "first");
    node.add("<xmlattr>.c", "second");
    node.add("child", "ignored");
    // The node's b overwrites the old value, the later of the two c entries wins, and "child" adds
    // nothing because it lies outside "<xmlattr>".
    element.setAttributes(node);
    EXPECT_EQ(element.attributes, (std::map<std::string, std::string>{{"b", "replaced"}, {"c", "second"}}));

    element.clearAttributes();
    EXPECT_TRUE(element.attributes.empty());
    // A node without an "<xmlattr>" branch is accepted and yields no attributes.
    element.setAttributes(boost::property_tree::ptree());
    EXPECT_TRUE(element.attributes.empty());

    EXPECT_EQ(XmlList().getType(), "List");
    EXPECT_EQ(XmlMessage().getType(), "Message");
    EXPECT_EQ(XmlObject().getType(), "Object");
}

// Object{ Object{ Property }, List{ Object }, Property } with a few attributes.
std::unique_ptr<XmlObject> sampleTree() {
    // Objects get an id and Properties a name, while the List gets neither, so summary() gives
    // each node of this tree a different label.
    auto root = std::make_unique<XmlObject>();
    root->attributes["id"] = "root";
    auto inner = std::make_unique<XmlObject>();
    inner->attributes["id"] = "inner";
    inner->properties.push_back(property("deep"));
    // The move leaves the local pointer null, so inner must have its id and Property before this
    // point.
    root->objects.push_back(std::move(inner));
    auto list = std::make_unique<XmlList>();
    auto listed = std::make_unique<XmlObject>();
    listed->attributes["id"] = "listed";
    list->objects.push_back(std::move(listed));
    root->lists.push_back(std::move(list));
    root->properties.push_back(property("top"));
    return root;
}

std::vector<std::string> summary(const std::vector<std::unique_ptr<XmlElement>>& found) {
    std::vector<std::string> result;
    for (const auto& element : found) {
        // A missing attribute reads as "", so id and name can be joined without asking which one
        // is set: "Object:root", "Property:top", and "List:" when there is neither.
        result.push_back(element->getType() + ":" + element->getAttribute("id") + element->getAttribute("name"));
    }
    return result;
}

TEST(XmlElement, FindElements) {
    std::unique_ptr<XmlObject> root = sampleTree();
    // An empty elementName matches each type and an empty attributeName switches off the attribute
    // test. Names compare with their case, so "object" finds nothing.
    struct Case {
        std::string elementName;
        std::string attributeName;
        std::string attributeValue;
        uint8_t depth;
        std::vector<std::string> expected;
    };
    // Depth counts container levels, and a Property needs none of its own. At depth 1 the root is
    // searched and its Property "top" is found with 0 levels left. At depth 2 inner and the List
    // are reached, but the Object inside the List has 0 levels left and appears first at depth 3.
    const Case cases[] = {
        {"", "", "", 0, {}},
        {"", "", "", 1, {"Object:root", "Property:top"}},
        // Objects, then Lists, then Properties: not the writing order.
        {"", "", "", 2, {"Object:root", "Object:inner", "Property:deep", "List:", "Property:top"}},
        {"", "", "", 3, {"Object:root", "Object:inner", "Property:deep", "List:", "Object:listed", "Property:top"}},
        {"Object", "", "", 9, {"Object:root", "Object:inner", "Object:listed"}},
        {"object", "", "", 9, {}},
        {"", "id", "listed", 9, {"Object:listed"}},
        {"Property", "name", "deep", 9, {"Property:deep"}},
        // A missing attribute reads as "", so an empty value matches elements without it.
        {"", "id", "", 9, {"Property:deep", "List:", "Property:top"}},
    };
    for (const Case& c : cases) {
        // The depth is cast to int for the message because a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(summary(root->findElements(c.elementName, c.attributeName, c.attributeValue, c.depth)), c.expected)
            << "'" << c.elementName << "' '" << c.attributeName << "' '" << c.attributeValue << "' "
            << int(c.depth);
    }

    // The copies are deep: the outer match carries its whole subtree.
    auto found = root->findElements("", "", "", 2);
    // Stops the test before found[0] is used if nothing matched. Depth limits the search and not
    // the copies: found[0] still contains the listed Object, which a search of depth 2 does not
    // reach.
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(written(*found[0]), written(*root));
    EXPECT_NE(found[0].get(), root.get());

    // A Property is tested even at depth 0, whereas the List below needs at least depth 1 to match
    // itself.
    XmlProperty leaf;
    leaf.attributes["name"] = "x";
    EXPECT_EQ(leaf.findElements("Property", "name", "x", 0).size(), 1u);
    EXPECT_TRUE(leaf.findElements("Property", "name", "y", 0).empty());
    XmlList list;
    EXPECT_TRUE(list.findElements("", "", "", 0).empty());
    EXPECT_EQ(list.findElements("", "", "", 1).size(), 1u);

    // Object{Object{Property}} at depth 2: outer, inner and the Property.
    XmlObject outer;
    auto inner = std::make_unique<XmlObject>();
    inner->properties.push_back(property("p"));
    outer.objects.push_back(std::move(inner));
    EXPECT_EQ(summary(outer.findElements("", "", "", 2)),
              (std::vector<std::string>{"Object:", "Object:", "Property:p"}));

    // A Message uses up a level just as an Object does, so its children appear at depth 2 and
    // nothing is found at depth 0.
    XmlMessage message;
    message.objects.push_back(std::make_unique<XmlObject>());
    message.properties.push_back(property("m"));
    EXPECT_EQ(summary(message.findElements("", "", "", 2)),
              (std::vector<std::string>{"Message:", "Object:", "Property:m"}));
    EXPECT_TRUE(message.findElements("", "", "", 0).empty());
}

TEST(XmlElement, CloneIsDeepAndIndependent) {
    std::unique_ptr<XmlObject> root = sampleTree();
    std::unique_ptr<XmlObject> copy(root->clone());
    EXPECT_EQ(written(*copy), written(*root));
    // Edits the copy two levels down and empties its List. If clone shared child elements with the
    // source, one of the checks on root would fail.
    copy->objects[0]->properties[0]->attributes["name"] = "changed";
    copy->lists[0]->objects.clear();
    EXPECT_EQ(root->objects[0]->properties[0]->getAttribute("name"), "deep");
    EXPECT_EQ(root->lists[0]->objects.size(), 1u);

    XmlMessage message;
    message.attributes["a"] = "b";
    message.lists.push_back(std::make_unique<XmlList>());
    // Cloning through the base reference must still give a Message with its attribute and its
    // List, so the call has to be dispatched on the real type.
    std::unique_ptr<XmlElement> messageCopy(static_cast<const XmlElement&>(message).clone());
    EXPECT_EQ(messageCopy->getType(), "Message");
    EXPECT_EQ(written(*messageCopy), "<Message a=\"b\"><List></List></Message>");

    XmlList list;
    list.objects.push_back(std::make_unique<XmlObject>("n", "d", "v"));
    std::unique_ptr<XmlList> listCopy(list.clone());
    EXPECT_EQ(written(*listCopy), written(list));
}

// One attribute or one child is enough to make an element non-empty. The content does not count:
// an empty List as a child and an attribute with the value "" both do it.
TEST(XmlElement, Emptiness) {
    XmlObject object;
    EXPECT_TRUE(object.isEmpty());
    object.addProperty("a", "b");
    EXPECT_FALSE(object.isEmpty());

    XmlMessage message;
    EXPECT_TRUE(message.isEmpty());
    message.lists.push_back(std::make_unique<XmlList>());
    EXPECT_FALSE(message.isEmpty());

    XmlList list;
    EXPECT_TRUE(list.isEmpty());
    list.attributes["x"] = "";
    EXPECT_FALSE(list.isEmpty());

    XmlProperty leaf;
    EXPECT_TRUE(leaf.isEmpty());
    leaf.attributes["x"] = "";
    EXPECT_FALSE(leaf.isEmpty());
}

TEST(XmlObject, ConstructorsAndAddProperty) {
    // The constructor keeps surrounding blanks and tabs in the description and the value exactly
    // as given.
    XmlObject named("n", " d ", " v\t");
    EXPECT_EQ(written(named), "<Object description=\" d \" name=\"n\" value=\" v\t\"></Object>");

    XmlObject object;
    // addProperty trims the value, unlike the constructor, but leaves the description alone. With
    // three arguments the description comes before the value. A leading byte 0x80 is stripped
    // together with the blanks, so "\x80 42 " becomes "42". The two-argument form writes no
    // description.
    object.addProperty("Model", "\t ABC \r\n");
    object.addProperty("Temp", " Celsius ", "\x80 42 ");
    EXPECT_EQ(written(object),
              "<Object><Property name=\"Model\" value=\"ABC\"/>"
              "<Property description=\" Celsius \" name=\"Temp\" value=\"42\"/></Object>");
}

// The steps build on each other: each call works on the list left by the one before it.
TEST(XmlObject, RemoveProperty) {
    XmlObject object;
    object.properties.push_back(std::make_unique<XmlProperty>());  // no name
    object.properties.push_back(property("a"));
    object.properties.push_back(property("b"));
    object.properties.push_back(property("a"));

    EXPECT_FALSE(object.removeProperty("zz"));
    // Every Property passed over without a name now has an empty one.
    EXPECT_EQ(object.properties[0]->attributes.count("name"), 1u);
    EXPECT_EQ(object.properties[0]->getAttribute("name"), "");
    EXPECT_EQ(object.properties.size(), 4u);

    // Just the first match goes. From "", a, b, a the earlier a is removed, and the later one
    // stays behind b.
    EXPECT_TRUE(object.removeProperty("a"));
    EXPECT_EQ(written(object),
              "<Object><Property name=\"\"/><Property name=\"b\"/><Property name=\"a\"/></Object>");
    // Matches the first Property, whose name was set to "" by the earlier calls. That leaves b and
    // a, so "A" finds nothing.
    EXPECT_TRUE(object.removeProperty(""));
    EXPECT_FALSE(object.removeProperty("A"));  // names match exactly
}

TEST(XmlObject, RemovePropertiesReachesNestedObjectsButNotLists) {
    XmlObject root;
    root.properties.push_back(property("a"));
    root.properties.push_back(property("a"));
    root.properties.push_back(property("b"));
    root.properties.push_back(property("c"));
    auto child = std::make_unique<XmlObject>();
    child->properties.push_back(property("b"));
    auto grandChild = std::make_unique<XmlObject>();
    grandChild->properties.push_back(property("a"));
    child->objects.push_back(std::move(grandChild));
    root.objects.push_back(std::move(child));
    auto list = std::make_unique<XmlList>();
    auto listed = std::make_unique<XmlObject>();
    listed->properties.push_back(property("a"));
    list->objects.push_back(std::move(listed));
    root.lists.push_back(std::move(list));

    // Each name removes at most one Property per Object, and the same names are applied again in
    // nested Objects. The root goes from a, a, b, c to a, c; the child loses b and the grandchild
    // loses a. The Object inside the List keeps its a, and the unknown "x" does no harm.
    root.removeProperties({"a", "b", "x"});
    EXPECT_EQ(written(root),
              "<Object><Property name=\"a\"/><Property name=\"c\"/>"
              "<List><Object><Property name=\"a\"/></Object></List>"
              "<Object><Object></Object></Object></Object>");
}

TEST(XmlNames, Values) {
    // The strings are matched with their case, so the irregular ones matter: categories::Output
    // has a capital where the other categories start in lower case, and
    // identifiers::CSMIIdentifier has a plural value.
    const std::vector<std::pair<const std::string*, std::string>> names = {
        {&tags::Category, "category"},
        {&tags::Description, "description"},
        {&tags::DisplayName, "displayName"},
        {&tags::Identifier, "identifier"},
        {&tags::Key, "key"},
        {&tags::Name, "name"},
        {&tags::Size, "size"},
        {&tags::MaxSize, "maxSize"},
        {&tags::Type, "type"},
        {&tags::Value, "value"},
        {&categories::Attribute, "attribute"},
        {&categories::AttributeList, "attributeList"},
        {&categories::Command, "command"},
        {&categories::CommandHistory, "commandHistory"},
        {&categories::CommandPath, "commandPath"},
        {&categories::CommandPathList, "commandPathList"},
        {&categories::CommandResult, "commandResult"},
        {&categories::CommandResultList, "commandResultList"},
        {&categories::CommandSet, "commandSet"},
        {&categories::CommandSetList, "commandSetList"},
        {&categories::Connection, "connection"},
        {&categories::ConnectionList, "connectionList"},
        {&categories::Device, "device"},
        {&categories::DeviceList, "deviceList"},
        {&categories::Duration, "duration"},
        {&categories::EndTime, "endTime"},
        {&categories::InputPayload, "inputPayload"},
        {&categories::Output, "Output"},
        {&categories::OutputPayload, "outputPayload"},
        {&categories::Partition, "partition"},
        {&categories::PartitionList, "partitionList"},
        {&categories::Payload, "payload"},
        {&categories::ProtocolResult, "protocolResult"},
        {&categories::QuietToXml, "quietToXml"},
        {&categories::StartTime, "startTime"},
        {&categories::Status, "status"},
        {&identifiers::CSMIIdentifier, "CSMIIdentifiers"},
        {&identifiers::Device, "Device"},
        {&identifiers::Devices, "Devices"},
        {&identifiers::DriveId, "DriveId"},
        {&identifiers::DriveLetter, "DriveLetter"},
        {&identifiers::Index, "Index"},
        {&identifiers::Path, "Path"},
        {&identifiers::SerialNumber, "SerialNumber"},
    };
    // 10 tags, 26 categories and 8 identifiers. The count catches a row lost in editing, and a new
    // row needs a new total.
    EXPECT_EQ(names.size(), 44u);
    for (const auto& name : names) {
        EXPECT_EQ(*name.first, name.second);
    }
}

}  // namespace xml_element_test
