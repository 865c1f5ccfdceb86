/*
 * Checks how an XML description becomes structures with flat field lists and named calculations,
 * and what gets refused, dropped or cut off on the way. Most documents go in as strings: one
 * helper reads a whole document through a stream, and a second builds on it by wrapping field
 * elements in a single structure and handing back its fields. Field lists are then compared
 * directly or in a reduced form of name, offset and index. Where messages matter, a log capture
 * has to exist before the call under test, and its records are picked by severity and by the
 * function that logged them.
 */
#include "morv/features/telemetry/TelemetryRosettaStone.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include <boost/property_tree/ptree.hpp>
#include <vector>

#include "morv/core/GlobalLogging.h"
#include "support/TemporaryDirectory.h"
#include "support/core/StringLogCapture.h"

namespace morv {
namespace features {
namespace telemetry {
namespace rosetta_stone {
namespace {

using test::StringLogCapture;
using Messages = std::vector<std::string>;

// The reader also has a form that takes a path, and a plain string would select that one. Wrapping
// the text in a stream makes it the document itself.
TelemetryStructureMap readStructures(const std::string& document) {
    std::istringstream stream(document);
    return getTelemetryStructureMap(stream);
}

// The fields of the one structure of a document that holds `body` in a
// telemetry_struct with token 1.
std::vector<Field> fieldsOf(const std::string& body) {
    TelemetryStructureMap structures =
        readStructures("<telemetry><telemetry_struct token=\"1\">" + body + "</telemetry_struct></telemetry>");
    // Reports the failure and returns an empty list, because ASSERT cannot be used in a function
    // with a result. Callers that index the fields check their number first.
    if (structures.size() != 1 || structures.begin()->second.size() != 1) {
        ADD_FAILURE() << "expected exactly one structure";
        return {};
    }
    // The map is local and about to be destroyed, so the fields are moved out instead of copied.
    return std::move(structures.begin()->second.front().fields);
}

// The parts of a field that flattening decides, so that the expected lists below stay short.
struct Placement {
    std::string name;
    uint32_t offsetInBits;
    // Is -1 for a field that is no array item.
    int32_t arrayIndex;
};

std::vector<Placement> placements(const std::vector<Field>& fields) {
    std::vector<Placement> result;
    for (const Field& field : fields) {
        result.push_back({field.name, field.offsetInBits, field.arrayIndex});
    }
    return result;
}

// Needed by EXPECT_EQ on vectors of placements. It stands in the same namespace as the type so
// that argument-dependent lookup finds it from within GoogleTest.
bool operator==(const Placement& a, const Placement& b) {
    return a.name == b.name && a.offsetInBits == b.offsetInBits && a.arrayIndex == b.arrayIndex;
}

// Used by GoogleTest when a comparison fails; the second item of an array at bit 32 with 16-bit
// items prints as v_1@48[1].
std::ostream& operator<<(std::ostream& out, const Placement& p) {
    return out << p.name << "@" << p.offsetInBits << "[" << p.arrayIndex << "]";
}

TEST(TelemetryStructureTest, OffsetsAndSizesSumTheirByteAndBitParts) {
    struct Case {
        std::string attributes;
        uint32_t offsetInBits;
        uint32_t sizeInBits;
    };
    // The byte part counts eight bits, so 2 * 8 + 3 = 19, in whichever order the attributes stand.
    // Numbers may be hexadecimal with or without the prefix: 0x10 bytes are 128 bits, and a alone
    // is 10 bytes, 80 bits. Text that is no number counts as 0 and the field is kept.
    const Case cases[] = {
        {"offsetByte=\"2\" offsetBit=\"3\"", 19, 0},
        {"offsetBit=\"3\" offsetByte=\"2\" sizeByte=\"1\" sizeBit=\"4\"", 19, 12},
        {"offsetByte=\"0x10\" sizeByte=\"2\"", 128, 16},
        {"offsetByte=\"xyz\" sizeBit=\"7\"", 0, 7},
        {"offsetByte=\"a\" sizeBit=\"07\"", 80, 7},
        // 32-bit arithmetic wraps: 8 x 2^29 = 2^32.
        {"offsetByte=\"536870912\" offsetBit=\"5\"", 5, 0},
    };
    for (const Case& c : cases) {
        std::vector<Field> fields = fieldsOf("<field name=\"f\" type=\"eUint\" " + c.attributes + "/>");
        ASSERT_EQ(1u, fields.size()) << c.attributes;
        EXPECT_EQ(c.offsetInBits, fields[0].offsetInBits) << c.attributes;
        EXPECT_EQ(c.sizeInBits, fields[0].sizeInBits) << c.attributes;
    }
}

// A child's place follows from its parent's offset and the sizes of the siblings before it; an
// offset of its own is ignored.
TEST(TelemetryStructureTest, NestedFieldsArePackedFromTheirParentAndArrayItemsRenamed) {
    struct Case {
        const char* body;
        std::vector<Placement> expected;
    };
    // Items of 16 bits in an array at byte 4 start at bits 32, 48 and 64. Arrays and structs give
    // no field of their own, while a value field such as flags is emitted first and its children
    // then lie over the same bits. An arraySize of 0, or none, reads the children once. In the
    // nested arrays one inner run takes 2 * 4 = 8 bits, so the second outer item starts at bit 8.
    const Case cases[] = {
        {"<field name=\"arr\" type=\"eArray\" arraySize=\"3\" offsetByte=\"4\">"
         "<field name=\"v\" uid=\"u\" type=\"eUint\" sizeBit=\"16\"/></field>",
         {{"v_0", 32, 0}, {"v_1", 48, 1}, {"v_2", 64, 2}}},
        {"<field name=\"arr\" type=\"eArray\" arraySize=\"0\" offsetByte=\"4\">"
         "<field name=\"v\" type=\"eUint\" sizeBit=\"16\"/></field>",
         {{"v_0", 32, 0}}},
        {"<field name=\"arr\" type=\"eArray\" offsetByte=\"4\">"
         "<field name=\"v\" type=\"eUint\" sizeBit=\"16\"/></field>",
         {{"v_0", 32, 0}}},
        {"<field name=\"s\" type=\"eStruct\" offsetByte=\"8\">"
         "<field name=\"a\" type=\"eUint\" sizeBit=\"8\" offsetByte=\"100\"/>"
         "<field name=\"b\" type=\"eUint\" sizeBit=\"8\"/></field>",
         {{"a", 64, -1}, {"b", 72, -1}}},
        {"<field name=\"flags\" type=\"eUint\" sizeBit=\"32\" offsetByte=\"4\">"
         "<field name=\"f0\" type=\"eUint\" sizeBit=\"1\"/><field name=\"f1\" type=\"eUint\" sizeBit=\"1\"/></field>",
         {{"flags", 32, -1}, {"f0", 32, -1}, {"f1", 33, -1}}},
        // Inner index first; the item's index is the outer one.
        {"<field name=\"out\" type=\"eArray\" arraySize=\"2\">"
         "<field name=\"in\" type=\"eArray\" arraySize=\"2\"><field name=\"x\" type=\"eUint\" sizeBit=\"4\"/></field>"
         "</field>",
         {{"x_0_0", 0, 0}, {"x_1_0", 4, 0}, {"x_0_1", 8, 1}, {"x_1_1", 12, 1}}},
        // A value field with a repeat count repeats its children without renaming.
        {"<field name=\"w\" type=\"eUint\" sizeBit=\"8\" arraySize=\"2\"><field name=\"c\" type=\"eUint\" sizeBit=\"2\"/></field>",
         {{"w", 0, -1}, {"c", 0, -1}, {"c", 2, -1}}},
        // Top-level fields keep their own offsets, whatever the order.
        {"<field name=\"late\" type=\"eUint\" sizeBit=\"8\" offsetByte=\"9\"/>"
         "<field name=\"early\" type=\"eUint\" sizeBit=\"8\" offsetByte=\"1\"/>",
         {{"late", 72, -1}, {"early", 8, -1}}},
    };
    for (const Case& c : cases) {
        std::vector<Field> fields = fieldsOf(c.body);
        EXPECT_EQ(c.expected, placements(fields)) << c.body;
    }
    std::vector<Field> items = fieldsOf(
        "<field name=\"arr\" type=\"eArray\" arraySize=\"3\"><field name=\"v\" uid=\"u\" type=\"eUint\" sizeBit=\"16\"/></field>");
    for (const Field& item : items) {
        // The index is added to the name but not to the uid, so the items of an array keep one
        // common uid.
        EXPECT_EQ("u", item.uid);
        EXPECT_EQ(16u, item.sizeInBits);
        EXPECT_EQ(3u, items.size());
    }
}

// A field without the attribute takes its parent's setting. At the top level there is no parent,
// and the setting stays empty, which is distinct from false.
TEST(TelemetryStructureTest, DisplayIsReadAsTrueOnlyForTrueAndInheritedWhenUnset) {
    std::vector<Field> fields = fieldsOf(
        "<field name=\"p\" type=\"eUint\" sizeBit=\"8\" display=\"false\">"
        "<field name=\"inherits\" type=\"eUint\" sizeBit=\"1\"/>"
        "<field name=\"own\" type=\"eUint\" sizeBit=\"1\" display=\"TRUE\"/></field>"
        "<field name=\"one\" type=\"eUint\" sizeBit=\"8\" display=\"1\"/>"
        "<field name=\"unset\" type=\"eUint\" sizeBit=\"8\"/>");
    // Fields come out parent first and then its children, so the order is p, inherits, own, one,
    // unset.
    ASSERT_EQ(5u, fields.size());
    EXPECT_EQ(std::optional<bool>(false), fields[0].display);
    EXPECT_EQ(std::optional<bool>(false), fields[1].display);
    // The comparison with true ignores case, and a child's own setting wins over the parent's
    // false.
    EXPECT_EQ(std::optional<bool>(true), fields[2].display);
    // The value 1 is not taken as true, so this field is hidden, not left unset.
    EXPECT_EQ(std::optional<bool>(false), fields[3].display);
    EXPECT_FALSE(fields[4].display.has_value());
}

// Four fields go in and four come out: an unknown, misspelt or absent type doesn't remove a field
// here. Whether it can be decoded is settled later, when its value is read.
TEST(TelemetryStructureTest, TypesAreMatchedExactlyAndUnknownTypesStillEmitted) {
    std::vector<Field> fields = fieldsOf(
        "<field name=\"a\" type=\"eUINT\" sizeBit=\"8\"/><field name=\"b\" type=\"eUnknown\" sizeBit=\"8\"/>"
        "<field name=\"c\" type=\"eStr\" sizeBit=\"8\"/><field name=\"d\" sizeBit=\"8\"/>");
    ASSERT_EQ(4u, fields.size());
    // The match is case-sensitive, so eUINT isn't eUint, and the field's type reads as 255.
    EXPECT_EQ(255u, static_cast<uint32_t>(fields[0].fieldType));
    EXPECT_EQ(eUnknown, fields[1].fieldType);
    EXPECT_EQ(eStr, fields[2].fieldType);
    EXPECT_EQ(eUnknown, fields[3].fieldType);
    EXPECT_NE(std::string::npos, toString(fields[0]).find("    fieldType:       eUnknown\n"));
    // A number that names no type still gets a text, so printing such a field has a result.
    EXPECT_EQ("eUnknown", fieldTypeToString(static_cast<FieldType>(6)));
    EXPECT_EQ("eStruct", fieldTypeToString(fieldTypeFromString("eStruct")));
    EXPECT_EQ(eUnknown, fieldTypeFromString("eUnknown"));
}

TEST(TelemetryStructureTest, UnitIsCleanedAndNameAndUidKeptAsWritten) {
    std::vector<Field> fields = fieldsOf(
        "<field name=\" t \" uid=\" x \" unit=\" C \" type=\"eUint\" sizeBit=\"8\"/>"
        "<field unit=\"   \" type=\"eUint\" sizeBit=\"8\"/>");
    ASSERT_EQ(2u, fields.size());
    // Spaces around the unit are removed, and a unit of nothing but spaces becomes empty. Name and
    // uid keep theirs, so a uid written with spaces is a different key from one without.
    EXPECT_EQ("C", fields[0].unit);
    EXPECT_EQ(" t ", fields[0].name);
    EXPECT_EQ(" x ", fields[0].uid);
    EXPECT_EQ("", fields[1].unit);
    // The second field has neither name nor uid and gets the placeholders instead of being
    // dropped.
    EXPECT_EQ(DEFAULT_FIELD_NAME, fields[1].name);
    EXPECT_EQ("<not-set>", fields[1].uid);
}

// The first element has no attributes, so it is passed over together with the field inside it, and
// without a message of its own.
TEST(TelemetryStructureTest, ElementsThatAreNoFieldsContributeNothingWithAWarning) {
    StringLogCapture log;
    std::vector<Field> fields = fieldsOf(
        "<field><field name=\"hidden\" type=\"eUint\" sizeBit=\"8\"/></field>"
        "<!-- a note -->"
        "<thing name=\"x\"/>"
        "<field name=\"kept\" type=\"eUint\" sizeBit=\"8\" colour=\"red\"/>");
    ASSERT_EQ(1u, fields.size());
    EXPECT_EQ("kept", fields[0].name);
    // The property tree stores a comment as a node with the key <xmlcomment>, so it reaches the
    // field reader like an element. An unknown attribute also gives a warning, but its field is
    // kept.
    EXPECT_EQ((Messages{"Non-field item passed to getFields() with itr: <xmlcomment>",
                        "Non-field item passed to getFields() with itr: thing",
                        "Unsupported attribute was given in xml: colour"}),
              log.messages("warning", "getFields"));
}

// The children are walked again for each repetition of the array, so a single comment inside an
// arraySize of 3 is reported three times.
TEST(TelemetryStructureTest, NestedWarningsRepeatOncePerRepetition) {
    StringLogCapture log;
    std::vector<Field> fields =
        fieldsOf("<field name=\"a\" type=\"eArray\" arraySize=\"3\"><!-- c --><field name=\"v\" type=\"eUint\" sizeBit=\"8\"/></field>");
    EXPECT_EQ(3u, fields.size());
    EXPECT_EQ(3, log.count("Non-field item passed to getFields() with itr: <xmlcomment>"));
}

TEST(TelemetryStructureTest, GetFieldsReadsOneNodeOnItsOwn) {
    StringLogCapture log;
    // A document node is a key with its subtree. Built by hand, it calls the field reader
    // directly, with no document or structure around it.
    DocumentNode comment("<xmlcomment>", boost::property_tree::ptree());
    EXPECT_TRUE(getFields(comment).empty());
    EXPECT_EQ(Messages{"Non-field item passed to getFields() with itr: <xmlcomment>"},
              log.messages("warning", "getFields"));
}

// One token can hold several structures, kept in document order. Tokens are compared as numbers,
// so 0x20 and 32 fall under the same key.
TEST(TelemetryStructureTest, StructuresAreKeyedByTokenInDocumentOrder) {
    StringLogCapture log;
    TelemetryStructureMap structures = readStructures(
        "<telemetry>"
        "<telemetry_struct token=\"0x20\" versionMajor=\"1\" versionMinor=\"2\"><field name=\"first\" type=\"eUint\" sizeBit=\"8\"/></telemetry_struct>"
        "<other/>"
        "<telemetry_struct token=\"32\" versionMajor=\"1\" versionMinor=\"2\"><field name=\"second\" type=\"eUint\" sizeBit=\"8\"/></telemetry_struct>"
        "<telemetry_struct token=\"32\" versionMajor=\"65537\" versionMinor=\"3\" colour=\"red\"/>"
        "<telemetry_struct/>"
        "</telemetry>"
        "<telemetry><telemetry_struct token=\"99\"/></telemetry>");
    // Just the keys 32 and 0. The second telemetry block is not read, so its token 99 is absent,
    // and the element called other adds nothing and logs nothing.
    ASSERT_EQ(2u, structures.size());
    ASSERT_EQ(3u, structures[32].size());
    EXPECT_EQ(1u, structures[32][2].versionMajor);  // truncated to 16 bits
    // The element without attributes becomes a structure with token 0, version 0.0 and no fields.
    ASSERT_EQ(1u, structures[0].size());
    EXPECT_EQ(0u, structures[0][0].versionMajor);
    EXPECT_TRUE(structures[0][0].fields.empty());
    EXPECT_EQ(Messages{"Unknown attribute found on telemetry_struct: colour"},
              log.messages("warning", "getTelemetryStructureMap"));

    // Drops what the reading logged, so the checks below see the lookup's messages alone.
    log.clear();
    // Two structures have token 32 and version 1.2. The lookup returns the first in document
    // order, which the field name confirms.
    std::optional<TelemetryStructure> found = getTelemetryStructure(structures, 32, 1, 2);
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(1u, found->fields.size());
    EXPECT_EQ("first", found->fields[0].name);
    Messages debug = log.messages("debug", "getTelemetryStructure");
    ASSERT_EQ(1u, debug.size());
    // Just the start of the message is compared; the full text form of a field has its own test
    // further down.
    const std::string expected =
        "About to give back: \ntoken: 32\n  versionMajor: 1\n  versionMinor: 2\n  Field:\n"
        "    name:            first\n"
        "    uid:             <not-set>\n";
    EXPECT_EQ(expected, debug[0].substr(0, expected.size()));

    log.clear();
    // Three ways to find nothing: a known token with another version, an unknown token, and an
    // empty map. The first message names the version, the other two the token alone.
    EXPECT_FALSE(getTelemetryStructure(structures, 32, 1, 1).has_value());
    EXPECT_FALSE(getTelemetryStructure(structures, 33, 1, 2).has_value());
    EXPECT_FALSE(getTelemetryStructure(TelemetryStructureMap(), 0, 0, 0).has_value());
    EXPECT_EQ((Messages{"No matching structure found for version: 1.1. With token: 32",
                        "No matching structure found for token: 33", "No matching structure found for token: 0"}),
              log.messages("debug", "getTelemetryStructure"));
}

TEST(TelemetryStructureTest, DocumentsWithoutATelemetryBlockGiveAnEmptyMap) {
    struct Case {
        std::string document;
        Messages errors;
    };
    // Two kinds of failure: a document that parses but has no telemetry block, where Telemetry
    // with a capital doesn't count, and one the XML reader rejects. The second kind logs two
    // errors, the reader's and the one about the empty tree.
    const Case cases[] = {
        {"<Telemetry><telemetry_struct token=\"1\"/></Telemetry>", {"Couldn't find telemetry block in xml."}},
        {"<other/>", {"Couldn't find telemetry block in xml."}},
        {"<!-- only a note -->", {"Error parsing xml: ", "Empty ptree? ... something is wrong."}},
        {" \n ", {"Error parsing xml: ", "Empty ptree? ... something is wrong."}},
        {"", {"Error parsing xml: ", "Empty ptree? ... something is wrong."}},
        {"<telemetry><telemetry_struct>", {"Error parsing xml: ", "Empty ptree? ... something is wrong."}},
    };
    for (const Case& c : cases) {
        StringLogCapture log;
        EXPECT_TRUE(readStructures(c.document).empty()) << c.document;
        // A stream of its own for the calculations, since reading uses a stream up.
        std::istringstream stream(c.document);
        EXPECT_TRUE(getNameToCalculations(stream).empty()) << c.document;
        // Both readers have to log the same errors, each under its own function name.
        for (const char* function : {"getTelemetryStructureMap", "getNameToCalculations"}) {
            Messages errors = log.messages("error", function);
            // Ends the test on a wrong count, because the loop below indexes both lists by the
            // expected size.
            ASSERT_EQ(c.errors.size(), errors.size()) << c.document << " " << function;
            for (size_t index = 0; index < errors.size(); ++index) {
                // A prefix is enough: after "Error parsing xml: " come the XML reader's own words.
                EXPECT_EQ(c.errors[index], errors[index].substr(0, c.errors[index].size())) << c.document;
            }
        }
    }
}

TEST(TelemetryStructureTest, PathFormsReadOnlyRegularFiles) {
    test::TemporaryDirectory directory;
    const std::string document =
        "<telemetry><telemetry_struct token=\"7\"><field name=\"f\" type=\"eUint\" sizeBit=\"8\"/></telemetry_struct>"
        "<calc name=\"c\">f+1</calc></telemetry>";
    std::ofstream(directory / "description.xml") << document;
    // Opened and closed at once, which leaves a file of zero length.
    std::ofstream(directory / "empty.xml");
    ASSERT_EQ(0, ::symlink((directory / "description.xml").c_str(), (directory / "link.xml").c_str()));
    // A link that points to itself. Following it never reaches a file, so asking for its status
    // fails instead of giving a file type.
    ASSERT_EQ(0, ::symlink((directory / "loop").c_str(), (directory / "loop").c_str()));

    // A link to a regular file is read like the file itself, for structures as well as
    // calculations.
    for (const char* name : {"description.xml", "link.xml"}) {
        TelemetryStructureMap structures = getTelemetryStructureMap(directory / name);
        ASSERT_EQ(1u, structures.count(7)) << name;
        EXPECT_EQ("f", structures[7][0].fields.at(0).name);
        EXPECT_EQ((NameToCalculationMap{{"c", "f+1"}}), getNameToCalculations(directory / name));
    }

    struct Case {
        std::string path;
        Messages errors;
    };
    // The name of 300 characters is longer than the 255 bytes common file systems allow, so its
    // status can't be read either. The empty file differs from the rest: it is regular, passes
    // that check and fails in the XML reader.
    const Case cases[] = {
        {directory.path(), {"File doesn't seem to be regular/exist: " + directory.path()}},
        {directory / "absent.xml", {"File doesn't seem to be regular/exist: " + (directory / "absent.xml")}},
        {"/dev/null", {"File doesn't seem to be regular/exist: /dev/null"}},
        // Paths whose status cannot be read at all.
        {directory / "loop", {"File doesn't seem to be regular/exist: " + (directory / "loop")}},
        {directory / std::string(300, 'n'), {"File doesn't seem to be regular/exist: " + (directory / std::string(300, 'n'))}},
        {directory / "empty.xml", {"Error parsing xml: ", "Empty ptree? ... something is wrong."}},
    };
    for (const Case& c : cases) {
        StringLogCapture log;
        EXPECT_TRUE(getTelemetryStructureMap(c.path).empty()) << c.path;
        EXPECT_TRUE(getNameToCalculations(c.path).empty()) << c.path;
        for (const char* function : {"getTelemetryStructureMap", "getNameToCalculations"}) {
            Messages errors = log.messages("error", function);
            ASSERT_EQ(c.errors.size(), errors.size()) << c.path;
            for (size_t index = 0; index < errors.size(); ++index) {
                EXPECT_EQ(c.errors[index], errors[index].substr(0, c.errors[index].size())) << c.path;
            }
        }
    }
}

TEST(TelemetryStructureTest, PathWhoseStatusCannotBeReadCountsAsNotRegular) {
    // The test depends on a directory permission that doesn't hold root back, so as root the file
    // would be found and read.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads through any directory permission";
    }
    test::TemporaryDirectory directory;
    ::mkdir((directory / "closed").c_str(), 0700);
    // Written while the directory is still open; once its mode is 0, a path through it can't be
    // resolved.
    std::ofstream(directory / "closed/description.xml") << "<telemetry/>";
    ::chmod((directory / "closed").c_str(), 0);
    StringLogCapture log;
    // EXPECT and not ASSERT, so that a failure here still goes on to the line that gives the
    // directory its mode back.
    EXPECT_TRUE(getTelemetryStructureMap(directory / "closed/description.xml").empty());
    ::chmod((directory / "closed").c_str(), 0700);
    EXPECT_EQ(Messages{"File doesn't seem to be regular/exist: " + (directory / "closed/description.xml")},
              log.messages("error", "getTelemetryStructureMap"));
}

TEST(TelemetryStructureTest, FieldTextFormLinesUpItsValues) {
    Field normal;
    normal.name = "temp";
    normal.uid = "t0";
    normal.sizeInBits = 8;
    normal.offsetInBits = 24;
    normal.fieldType = eUint;
    normal.unit = "C";
    // The same field with an index. That alone turns its type line into ArrayItem and adds the
    // arrayIndex line.
    Field item = normal;
    item.arrayIndex = 2;
    // An array has an arraySize but no size in bits, so its text shows the one and leaves out the
    // line for the other.
    Field array;
    array.name = "arr";
    array.arraySize = 4;
    array.fieldType = eArray;

    StringLogCapture log;
    EXPECT_EQ("    name:            temp\n"
              "    uid:             t0\n"
              "    Type:            Normal\n"
              "    sizeInBits:      8\n"
              "    offsetInBits:    24\n"
              "    fieldType:       eUint\n"
              "    unit:            C\n",
              toString(normal));
    EXPECT_EQ("    name:            temp\n"
              "    uid:             t0\n"
              "    Type:            ArrayItem\n"
              "    arrayIndex:      2\n"
              "    sizeInBits:      8\n"
              "    offsetInBits:    24\n"
              "    fieldType:       eUint\n"
              "    unit:            C\n",
              toString(item));
    EXPECT_EQ("    name:            arr\n"
              "    uid:             <not-set>\n"
              "    Type:            Array\n"
              "    arraySize:       4\n"
              "    offsetInBits:    0\n"
              "    fieldType:       eArray\n"
              "    unit:            \n",
              toString(array));
    // None of the three fields above may warn, as each has exactly one of the two sizes set.
    EXPECT_TRUE(log.messages("warning", "toString").empty());

    const std::string warning =
        "Either both sizeInBits and arraySize is set, or both are not set. Only one should be set!";
    Field both = normal;
    both.arraySize = 4;
    Field neither;
    // Called for the warning alone, so the returned text is dropped. One field has both sizes set,
    // the other neither.
    toString(both);
    toString(neither);
    EXPECT_EQ((Messages{warning, warning}), log.messages("warning", "toString"));

    TelemetryStructure structure;
    // Above 2^31, so the token would print as negative if it were handled as a signed 32-bit
    // number. The minor version is the largest that 16 bits hold.
    structure.token = 4000000000u;
    structure.versionMajor = 2;
    structure.versionMinor = 65535;
    structure.fields = {normal};
    // Built on the text of the same field, which the first check above has already compared in
    // full.
    EXPECT_EQ("token: 4000000000\n  versionMajor: 2\n  versionMinor: 65535\n  Field:\n" + toString(normal),
              toString(structure));
}

// A later calculation replaces an earlier one of the same name, so speed ends up with the second
// formula.
TEST(TelemetryStructureTest, CalculationsAreNamedAndTheLastOfANameWins) {
    StringLogCapture log;
    std::istringstream stream(
        "<telemetry>"
        "<calc name=\"speed\">a*2</calc>"
        "<telemetry_struct token=\"1\"/>"
        "<calc>ignored</calc>"
        "<calc colour=\"red\">no name</calc>"
        "<calc name=\"\">empty name</calc>"
        "<calc name=\"speed\" unit=\"x\">\n  a + 1\n</calc>"
        "<calc name=\"alpha\">b</calc>"
        "</telemetry>");
    // The line breaks and spaces inside the element are kept as part of the formula.
    EXPECT_EQ((NameToCalculationMap{{"alpha", "b"}, {"speed", "\n  a + 1\n"}}), getNameToCalculations(stream));
    // An unknown attribute does no more than warn: the calculation with a unit is still taken.
    EXPECT_EQ((Messages{"Unknown attribute on calc field: colour", "Unknown attribute on calc field: unit"}),
              log.messages("warning", "getNameToCalculations"));
    // Three calc elements have no usable name and give no calculation, but two errors are
    // expected, not three.
    EXPECT_EQ((Messages{"Name not found on calc node. Will not be calculated.",
                        "Name not found on calc node. Will not be calculated."}),
              log.messages("error", "getNameToCalculations"));
}

// A document whose elements nest deeper than the XML reader can follow
// without exhausting the stack is refused before it is parsed.
TEST(TelemetryStructureTest, DocumentNestedTooDeepIsRefusedUnread) {
    // Far beyond the limit of 256, so that reading the elements recursively would really run out
    // of stack.
    const int levels = 100000;
    std::string deep = "<telemetry><telemetry_struct token=\"1\">";
    for (int level = 0; level < levels; ++level) {
        deep += "<field type=\"eStruct\">";
    }
    for (int level = 0; level < levels; ++level) {
        deep += "</field>";
    }
    // The document is closed properly, so its depth is the one reason left to refuse it.
    deep += "</telemetry_struct></telemetry>";
    StringLogCapture log;
    EXPECT_TRUE(readStructures(deep).empty());
    EXPECT_EQ((Messages{"Error parsing xml: elements nest more than 256 deep", "Empty ptree? ... something is wrong."}),
              log.messages("error", "getTelemetryStructureMap"));
}

// The nesting is counted as the reader parses: a quote in an element name
// opens no value, markup inside a value is text, a declaration ends at "?>".
// A text the count cannot follow is refused with the reader's words for why.
TEST(TelemetryStructureTest, NestingIsCountedAsTheReaderParses) {
    // Puts a run of unclosed tags behind an opening text, so each tag is one level deeper if it
    // counts as an element.
    auto tagsAfter = [](const std::string& opening, int count) {
        std::string text = opening;
        for (int tag = 0; tag < count; ++tag) {
            text += "<a>";
        }
        return text;
    };
    const std::string deep = "Error parsing xml: elements nest more than 256 deep";
    // Begins after the telemetry tag and ends with the closing one, so each user has to supply the
    // opening. The <!-- in the attribute is text; taken as a comment, it would swallow the
    // structure behind it.
    const std::string oneField =
        "<telemetry_struct token=\"1\" note=\"<!--\"><field name=\"f\" type=\"eUint\" sizeBit=\"8\"/>"
        "</telemetry_struct></telemetry>";
    struct Case {
        std::string document;
        size_t structures;
        Messages errors;
    };
    // A quote in a tag name must not hide the tags after it, so both of those documents are found
    // too deep. In the fourth case the 300 tags stand inside the declaration, before its ?>, and
    // don't count, so the structure is read. The number in brackets in the reader's words is a
    // line: the unquoted value stands on the second.
    const Case cases[] = {
        {tagsAfter("<telemetry'>", 100000), 0, {deep, "Empty ptree? ... something is wrong."}},
        {tagsAfter("<a'>", 300), 0, {deep, "Empty ptree? ... something is wrong."}},
        {"<telemetry>" + oneField, 1, {}},
        {tagsAfter("<?xml version=\"1.0\" note=\">\"", 300) + "?>\n<telemetry>" + oneField, 1, {}},
        {"<telemetry>\n<a x=1/>" + tagsAfter("", 300),
         0,
         {"Error parsing xml: <unspecified file>(2): expected ' or \"", "Empty ptree? ... something is wrong."}},
        {tagsAfter("<?xml version=\"1.0\" note=\">\"", 300),
         0,
         {"Error parsing xml: <unspecified file>(1): unexpected end of data", "Empty ptree? ... something is wrong."}},
    };
    for (const Case& c : cases) {
        // Some of these documents are about 300,000 characters long, so failure messages quote
        // just the start.
        const std::string shown = c.document.substr(0, 100);
        StringLogCapture log;
        EXPECT_EQ(c.structures, readStructures(c.document).size()) << shown;
        EXPECT_EQ(c.errors, log.messages("error", "getTelemetryStructureMap")) << shown;
    }
}

// Deep nesting and enormous repetition counts are cut off with an error, the
// fields read so far are kept and the structure's remaining elements dropped.
TEST(TelemetryStructureTest, FlatteningStopsAtItsLimits) {
    // Fields s0 to s32, each one nested in the one before, which is one level more than the 32
    // allowed. Each is a value field and is emitted before its children, so the fields above the
    // cut survive.
    std::string deep;
    for (int level = 0; level < 33; ++level) {
        deep += "<field name=\"s" + std::to_string(level) + "\" type=\"eUint\" sizeBit=\"1\">";
    }
    for (int level = 0; level < 33; ++level) {
        deep += "</field>";
    }
    {
        StringLogCapture log;
        std::vector<Field> fields = fieldsOf(deep + "<field name=\"after\" type=\"eUint\" sizeBit=\"8\"/>");
        // Levels s0 to s31 remain. The field called after stands at the top level, yet it is
        // dropped too, since the rest of the structure goes with the part that was too deep.
        ASSERT_EQ(32u, fields.size());
        EXPECT_EQ("s31", fields.back().name);
        EXPECT_EQ(Messages{"Telemetry structure nests fields more than 32 deep; the rest of it is dropped."},
                  log.messages("error", "getFields"));
    }
    {
        // The next structure is read in full.
        TelemetryStructureMap structures = readStructures(
            "<telemetry><telemetry_struct token=\"1\">" + deep +
            "</telemetry_struct><telemetry_struct token=\"2\"><field name=\"x\" type=\"eUint\" sizeBit=\"8\"/>"
            "</telemetry_struct></telemetry>");
        EXPECT_EQ(1u, structures[2].at(0).fields.size());
    }
    {
        // The field limit holds for the whole document: the millionth field,
        // in the second structure, is still taken; a structure after the
        // limit is read empty.
        StringLogCapture log;
        std::string document = "<telemetry>";
        // The first two structures ask for 600,000 items and one more field each, 1,200,002
        // together, and the third for a single field.
        for (int token = 1; token <= 3; ++token) {
            document += "<telemetry_struct token=\"" + std::to_string(token) + "\">";
            if (token < 3) {
                document += "<field name=\"a\" type=\"eArray\" arraySize=\"600000\">"
                            "<field name=\"v\" type=\"eUint\" sizeBit=\"1\"/></field>";
            }
            document += "<field name=\"after\" type=\"eUint\" sizeBit=\"8\"/></telemetry_struct>";
        }
        TelemetryStructureMap structures = readStructures(document + "</telemetry>");
        ASSERT_EQ(3u, structures.size());
        EXPECT_EQ(600001u, structures[1].at(0).fields.size());
        EXPECT_EQ("after", structures[1].at(0).fields.back().name);
        // The first structure used 600,001 of the 1,000,000 fields, which leaves 399,999 for the
        // second. Its last item is therefore v_399998, as the index starts at 0.
        ASSERT_EQ(399999u, structures[2].at(0).fields.size());
        EXPECT_EQ("v_399998", structures[2].at(0).fields.back().name);
        // The structure itself stays in the map, just without fields.
        EXPECT_TRUE(structures[3].at(0).fields.empty());
        // One error for the whole document, although the third structure is affected as well.
        EXPECT_EQ(Messages{"Telemetry structure has more than 1000000 fields; the rest of it is dropped."},
                  log.messages("error", "getFields"));
    }
    {
        // Repetitions that yield no field at all end as well.
        StringLogCapture log;
        // The comments below would otherwise log a warning for each repetition, more than a
        // million messages, while errors are what this part checks.
        core::global_logging::setSeverityLevel(core::global_logging::severity::error);
        // Neither array holds a field, so the limit on fields never applies. The second array
        // alone has 3 * 1,000,000 comments to go through, past the limit of 2,000,000 elements.
        std::vector<Field> fields = fieldsOf(
            "<field name=\"b\" type=\"eArray\" arraySize=\"1000000\"/>"
            "<field name=\"a\" type=\"eArray\" arraySize=\"1000000\"><!-- c --><!-- d --><!-- e --></field>");
        EXPECT_TRUE(fields.empty());
        EXPECT_EQ(Messages{"Telemetry structure has more than 2000000 elements to read; the rest of it is dropped."},
                  log.messages("error", "getFields"));
    }
}

// An arraySize is a count: anything else drops its field, children and all,
// with an error naming it; the fields around it stay.
TEST(TelemetryStructureTest, ArraySizesThatAreNoCountsDropTheirField) {
    struct Case {
        std::string arraySize;
        std::vector<std::string> names;  // of the fields read
    };
    // What is left when the array goes: its neighbours on both sides.
    const std::vector<std::string> dropped = {"before", "after"};
    // Stricter than offsets and sizes, where text that is no number counts as 0. The largest count
    // is 1000000, so 1000001 is refused. Two of the values would look harmless if they wrapped:
    // 4294967298 is 2^32 + 2 and would become 2, and 18446744073709551617 is 2^64 + 1 and would
    // become 1.
    const Case cases[] = {
        {"3", {"before", "v_0", "v_1", "v_2", "after"}},
        {"0x2", {"before", "v_0", "v_1", "after"}},
        {"0", {"before", "v_0", "after"}},
        {"004", {"before", "v_0", "v_1", "v_2", "v_3", "after"}},
        {"-1", dropped},
        {"-0", dropped},
        {"", dropped},
        {"abc", dropped},
        {"2x", dropped},
        {" 2", dropped},
        {"2.5", dropped},
        {"1e3", dropped},
        {"0x", dropped},
        {"1000001", dropped},
        {"4294967295", dropped},
        {"4294967298", dropped},
        {"18446744073709551617", dropped},
        {"0xFFFFFFFF", dropped},
    };
    for (const Case& c : cases) {
        StringLogCapture log;
        // The name stands after the arraySize here, and the error has to give it all the same, so
        // it can't depend on the order of the attributes.
        std::vector<Field> fields = fieldsOf(
            "<field name=\"before\" type=\"eUint\" sizeBit=\"8\"/>"
            "<field type=\"eArray\" arraySize=\"" + c.arraySize + "\" name=\"items\">"
            "<field name=\"v\" uid=\"v\" type=\"eUint\" sizeBit=\"8\"/></field>"
            "<field name=\"after\" type=\"eUint\" sizeBit=\"8\"/>");
        std::vector<std::string> names;
        for (const Field& field : fields) {
            names.push_back(field.name);
        }
        EXPECT_EQ(c.names, names) << c.arraySize;
        // The expected error follows from the expected names: a case that loses its array must log
        // exactly one error with the value as written, and the others none.
        const Messages errors = c.names == dropped
                                    ? Messages{"arraySize of field items is not a count: " + c.arraySize +
                                               "; the field is dropped."}
                                    : Messages{};
        EXPECT_EQ(errors, log.messages("error", "getFields")) << c.arraySize;
    }
}

}  // namespace
}  // namespace rosetta_stone
}  // namespace telemetry
}  // namespace features
}  // namespace morv
