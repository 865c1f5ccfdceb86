// Decoding telemetry logs through the telemetry facade.
#include "morv/features/telemetry/Telemetry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TelemetryParsingBuilder.h"
#include "morv/core/Device.h"
#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/telemetry/TelemetryLogDecoder.h"
#include "morv/features/telemetry/TelemetryObjectNames.h"
#include "support/TemporaryDirectory.h"
#include "support/core/StringLogCapture.h"

namespace morv {
namespace features {
namespace telemetry {
namespace {

using Messages = std::vector<std::string>;
using Properties = std::vector<std::pair<std::string, std::string>>;
using test::TelemetryAreaSpec;
using test::TelemetryObjectSpec;

// Token 7, version 1.0: temp (uid t, unit C), hidden (uid h, not shown), two
// array items v_0 and v_1 (uid v) and a four-byte label.
const char* const description =
    "<telemetry>"
    "<telemetry_struct token=\"7\" versionMajor=\"1\" versionMinor=\"0\">"
    "<field name=\"temp\" uid=\"t\" unit=\" C \" type=\"eUint\" offsetByte=\"0\" sizeBit=\"8\"/>"
    "<field name=\"hidden\" uid=\"h\" type=\"eUint\" offsetByte=\"1\" sizeBit=\"8\" display=\"false\"/>"
    "<field name=\"items\" type=\"eArray\" arraySize=\"2\" offsetByte=\"2\">"
    "<field name=\"v\" uid=\"v\" type=\"eUint\" sizeBit=\"8\"/></field>"
    "<field name=\"label\" type=\"eStr\" offsetByte=\"4\" sizeBit=\"32\"/>"
    "</telemetry_struct>"
    "<calc name=\"double\">t*2</calc>"
    "<calc name=\"items\">sum(v)+h</calc>"
    "<calc name=\"missing\">nothere</calc>"
    "</telemetry>";

// Shares neither its token nor its calculation name with the first description, so a load that
// merged the maps instead of replacing them would leave token 7 or the three old calculations
// behind.
const char* const otherDescription =
    "<telemetry><telemetry_struct token=\"9\"/><calc name=\"other\">1</calc></telemetry>";

// The body follows the description byte by byte: 0 is temp, 1 the hidden 9, 2 and 3 the array
// items 3 and 4, and 4 to 7 the label. The version stays at the builder's default of 1.0, which
// has to match the description or the object is skipped.
TelemetryObjectSpec object7(uint8_t coreId, uint8_t temp = 20) {
    return TelemetryObjectSpec{7, coreId, {temp, 9, 3, 4, 'A', 'B', 'C', 'D'}};
}

// Keeps the node's own order, so comparing the result checks the order of the properties as well
// as their text. at() throws when a property lacks either attribute, which fails the test.
Properties propertiesOf(const core::xml::XmlObject& node) {
    Properties found;
    for (const auto& property : node.properties) {
        found.emplace_back(property->attributes.at("name"), property->attributes.at("value"));
    }
    return found;
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own directory
// and with both description files already written.
class TelemetryLogDecoderTest : public ::testing::Test {
protected:
    TelemetryLogDecoderTest() {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test loads it.
        std::ofstream(directory / "description.xml") << description;
        std::ofstream(directory / "other.xml") << otherDescription;
    }

    // With load false the facade starts without descriptions, for tests that load their own or
    // want none. A failed load is reported with EXPECT because ASSERT returns void and cannot be
    // used in a function that has a result.
    std::unique_ptr<Telemetry> facade(bool verbose, bool load = true) {
        auto telemetry = std::make_unique<Telemetry>(std::make_shared<core::Device>(), true, verbose);
        if (load) {
            EXPECT_EQ(core::status::completedSuccessfully(), telemetry->loadRosettaStone(directory / "description.xml"));
        }
        return telemetry;
    }

    // Several callers pass a temporary vector. It lives until the end of the full expression, so
    // its bytes are still there while a parse call in that same expression runs.
    static core::Payload payload(const std::vector<uint8_t>& bytes) {
        return core::Payload(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }

    test::TemporaryDirectory directory;
};

// A refused load must leave the path and both maps as the last good load set them. A good load
// replaces the maps but keeps the values gathered so far.
TEST_F(TelemetryLogDecoderTest, LoadingTakesRegularFilesThroughLinksAndReplacesBothMaps) {
    ASSERT_EQ(0, ::symlink((directory / "description.xml").c_str(), (directory / "link.xml").c_str()));
    auto telemetry = facade(false, false);
    EXPECT_EQ(core::status::completedSuccessfully(), telemetry->loadRosettaStone(directory / "link.xml"));
    // Bound once and read after every later load, so the checks below follow the state of one
    // decoder.
    const TelemetryLogDecoder& decoder = telemetry->getDecoder();
    EXPECT_EQ(directory / "link.xml", decoder.getDescriptionPath());
    EXPECT_EQ(1u, decoder.getStructureMap().count(7));
    EXPECT_EQ(3u, decoder.getCalculationMap().size());

    // A missing path, a directory and a character device are three ways of not being a regular
    // file. After each, the link's path, token 7 and the three calculations must still be in
    // place.
    for (const std::string& refused : {directory / "absent.xml", directory.path(), std::string("/dev/null")}) {
        const core::Status result = telemetry->loadRosettaStone(refused);
        EXPECT_EQ(status::failedReadingFeatureFile(), result) << refused;
        EXPECT_EQ("Failed reading a file necessary for the feature.", result.getMessage());
        EXPECT_EQ(directory / "link.xml", decoder.getDescriptionPath());
        EXPECT_EQ(1u, decoder.getStructureMap().count(7));
        EXPECT_EQ(3u, decoder.getCalculationMap().size());
    }

    telemetry->parse(payload(test::telemetryLogOf(test::telemetryArea({{object7(0)}}), {}, {})));
    // A copy, not a reference: the last check compares it with the live store, and a reference
    // would compare the store with itself. The check that it isn't empty keeps that comparison
    // from passing on two empty stores.
    const TelemetryLogDecoder::ValueStore values = decoder.getValueStore();
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(core::status::completedSuccessfully(), telemetry->loadRosettaStone(directory / "other.xml"));
    EXPECT_EQ(0u, decoder.getStructureMap().count(7));
    EXPECT_EQ(1u, decoder.getStructureMap().count(9));
    // Compared whole, so a calculation left over from the first description would show.
    EXPECT_EQ((rosetta_stone::NameToCalculationMap{{"other", "1"}}), decoder.getCalculationMap());
    EXPECT_EQ(values, decoder.getValueStore());
}

// A marker is the last block number of its area, with block 0 being the header block. An area runs
// from the block after the previous marker up to its own marker, so two equal markers mean an
// empty area.
TEST_F(TelemetryLogDecoderTest, HeaderBlockAndMarkersDecideWhichAreasAreRead) {
    const std::vector<uint8_t> area1 = test::telemetryArea({{object7(0, 21)}});  // one block
    std::vector<uint8_t> twoBlocks = area1;
    // Lengthened by hand after building, so the area header still states 512 bytes while the
    // markers give the area 1024. Having more room than the stated size is accepted.
    twoBlocks.resize(1024, 0);
    std::vector<uint8_t> area3 = test::telemetryArea({{object7(1, 23)}});
    area3.resize(1536, 0);
    // DA1 2, DA2 2, DA3 5 over 3072 bytes.
    const std::vector<uint8_t> split = test::telemetryLogOf(twoBlocks, {}, area3);
    std::vector<uint8_t> disordered = split;
    // Byte 8 is the low byte of the first marker. Raising it from 2 to 3 puts it above the second
    // marker, which is still 2.
    disordered[8] = 3;

    struct Case {
        const char* name;
        std::vector<uint8_t> log;
        bool headerNode;
        std::vector<std::string> temperatures;  // of the area nodes, in order
        size_t calculationNodes;
        Messages errors;
        Messages warnings;
    };
    // Expected once per empty area, so a log that is only a header block gives it three times.
    const std::string noArea = "Not enough data was in the data area to process the telemetry region (or even the version!)";
    std::vector<uint8_t> markersZero = test::telemetryLogOf({}, {}, {});
    std::vector<uint8_t> short511(511, 0);
    // Cuts the log to 2560 / 512 = 5 blocks, while the third marker, 5, needs blocks 0 to 5, which
    // is six. The case expects no area node at all, although the blocks of area 1 are complete.
    std::vector<uint8_t> shortOfArea3(split.begin(), split.begin() + 2560);
    // The header node and the area nodes fail independently: reason version 1.1 loses the header
    // node but area 1 is still decoded, while a short log or disordered markers keep the header
    // node and lose the areas.
    const Case cases[] = {
        {"512 bytes, markers 0", markersZero, true, {}, 0, {noArea, noArea, noArea}, {}},
        {"511 bytes", short511, false, {}, 0, {"Not enough data for telemetry header parsing"}, {}},
        {"reason 1.1", test::telemetryLogOf(area1, {}, {}, 1, 1), false, {"21"}, 1, {noArea, noArea},
         {"Unable to parse out the telemetry reason identifier", "Unable to calculate out: missing"}},
        {"areas 1 and 3", split, true, {"21", "23"}, 2, {noArea},
         {"Unable to calculate out: missing", "Unable to calculate out: missing"}},
        {"one block short", shortOfArea3, true, {}, 0, {"Not enough data for telemetry parsing"}, {}},
        {"markers out of order", disordered, true, {}, 0,
         {"The data area block markers in the spec header are not in increasing order"}, {}},
    };
    for (const Case& c : cases) {
        // Made anew for each case because a facade's value store grows with each parse, and
        // leftover values would add calculation nodes to the next case.
        auto telemetry = facade(false);
        test::StringLogCapture capture;
        std::unique_ptr<core::xml::XmlObject> root = telemetry->parse(payload(c.log));
        // Walks the root's children in their fixed order: the header node if there is one, then
        // the area nodes, then the calculation nodes.
        size_t child = 0;
        if (c.headerNode) {
            ASSERT_LT(child, root->objects.size()) << c.name;
            EXPECT_EQ((Properties{{"DriveStatus", "HEALTHY"}, {"BootloaderVersion", ""}, {"SerialNumber", "SERIAL0001"}}),
                      propertiesOf(*root->objects[child++]))
                << c.name;
        }
        for (const std::string& temperature : c.temperatures) {
            ASSERT_LT(child, root->objects.size()) << c.name;
            const core::xml::XmlObject& area = *root->objects[child++];
            ASSERT_EQ(1u, area.objects.size()) << c.name;
            ASSERT_EQ(1u, area.objects[0]->objects.size()) << c.name;
            // The path is area, object, then the node that holds the fields. temp is the first
            // field shown, so its property is at index 0.
            EXPECT_EQ(temperature, propertiesOf(*area.objects[0]->objects[0]).at(0).second) << c.name;
        }
        // Then only calculation nodes, one per core that has values.
        EXPECT_EQ(child + c.calculationNodes, root->objects.size()) << c.name;
        Messages errors;
        for (const auto& record : capture.records()) {
            // The calculation named missing refers to a uid that no field has. Errors from
            // evaluating it are left out here, and the warning that parse gives for it is checked
            // below.
            if (record.severity == "error" && record.function != "evaluateMath") {
                errors.push_back(record.message);
            }
        }
        EXPECT_EQ(c.errors, errors) << c.name;
        EXPECT_EQ(c.warnings, capture.messages("warning", "parse")) << c.name;
        EXPECT_EQ(1, capture.count("Showing all (verbose): False")) << c.name;
    }
}

// An area that yields no object gives an empty node, whatever the cause. The causes differ in what
// they log: an error, a warning for an unsupported version, or nothing for an empty table.
TEST_F(TelemetryLogDecoderTest, AreasWithoutUsableContentsAreDiscarded) {
    struct Case {
        const char* name;
        std::vector<uint8_t> area;
        Messages errors;
        Messages warnings;
    };
    TelemetryAreaSpec tooLarge{{object7(0)}};
    // One byte more than the 512 the padded area occupies, the smallest excess that has to be
    // refused.
    tooLarge.dataAreaSize = 513;
    TelemetryAreaSpec version21{{object7(0)}};
    version21.versionMinor = 1;
    std::vector<uint8_t> longTable = test::telemetryArea({{object7(0)}});
    longTable[2] = 100;  // 16 + 800 bytes of table in a 512-byte area
    const std::string tableMessage = "Not enough data for the data area header and table of contents";
    // The first case holds both version bytes and is still refused. The second has 15 bytes, one
    // less than the 16-byte area header, and so gets as far as the message about header and table.
    const Case cases[] = {
        {"2 bytes", {2, 0}, {"Not enough data was in the data area to process the telemetry region (or even the version!)"}, {}},
        {"15 bytes", std::vector<uint8_t>{2, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {tableMessage}, {}},
        {"table past the end", longTable, {tableMessage}, {}},
        {"no entries", test::telemetryArea({}), {}, {}},
        {"version 2.1", test::telemetryArea(version21), {},
         {"Unsupported telemetry data area version: \nversionMajor: 2\nversionMinor: 1\nTableOfContentsCount: 1\n"
          "DataAreaSize: 512"}},
        {"stated size too large", test::telemetryArea(tooLarge),
         {"Not enough data was provided in the telemetry data area header for parsing to occur", "Expected: 513 bytes",
          "Got: 512 bytes"},
         {}},
    };
    for (const Case& c : cases) {
        // Verbose on purpose: this mode adds the area's version properties, so an empty node shows
        // that these are taken out again when no object follows.
        auto telemetry = facade(true);
        test::StringLogCapture capture;
        auto node = telemetry->getTelemetryDataAreaMap(payload(c.area), 2);
        EXPECT_TRUE(node->isEmpty()) << c.name;
        EXPECT_EQ(c.errors, capture.messages("error", "getTelemetryDataAreaMap")) << c.name;
        EXPECT_EQ(c.warnings, capture.messages("warning", "getTelemetryDataAreaMap")) << c.name;
        EXPECT_EQ(1, capture.count("Clearing data area properties since there were no nested objects")) << c.name;
        EXPECT_TRUE(telemetry->getDecoder().getValueStore().empty()) << c.name;
    }
}

TEST_F(TelemetryLogDecoderTest, VerboseAreaShowsItsVersionAndEachObjectsHeader) {
    TelemetryAreaSpec spec{{object7(1)}};
    // The first entry would end at 500 + 100 = 600 in a 512-byte area. The second has room for the
    // 12-byte object header and nothing more. Both stand before the real object's entry, so
    // decoding that object shows that a bad entry doesn't end the walk through the table.
    spec.extraEntries = {{500, 100}, {0, 12}};  // past the end; a bare header
    auto telemetry = facade(true);
    test::StringLogCapture capture;
    auto area = telemetry->getTelemetryDataAreaMap(payload(test::telemetryArea(spec)), 3);
    EXPECT_EQ((Properties{{"RegionId", "3"}, {"DataAreaVersionMajor", "2"}, {"DataAreaVersionMinor", "0"}}),
              propertiesOf(*area));
    ASSERT_EQ(1u, area->objects.size());
    const core::xml::XmlObject& object = *area->objects[0];
    EXPECT_EQ((Properties{{"TokenId", "7"}, {"TokenName", "SmartPowerOnSnapshot"}, {"CoreId", "1"}, {"VersionMajor", "1"},
                          {"VersionMinor", "0"}}),
              propertiesOf(object));
    ASSERT_EQ(1u, object.objects.size());
    // The hidden field stays out even in verbose mode, the unit appears without its surrounding
    // spaces, and the array shows as its two items.
    EXPECT_EQ((Properties{{"temp (C)", "20"}, {"v_0", "3"}, {"v_1", "4"}, {"label", "ABCD"}}),
              propertiesOf(*object.objects[0]));
    EXPECT_EQ((Messages{"Not enough payload existed for this TOC item",
                        }),
              capture.messages("error", "getTelemetryDataAreaMap"));
    // The two bad entries are caught in different functions: the one past the end while the table
    // is walked, the bare header when the object itself is read.
    EXPECT_EQ(Messages{"object payload was not large enough for a telemetry 2.0 object header"},
              capture.messages("error", "getTelemetryDataBlobData"));
}

// An object may end at its area's last byte, not a byte past it. The area is
// not padded, so its last object ends where the area does.
TEST_F(TelemetryLogDecoderTest, ObjectsEndAtTheLastByteOfTheirAreaAtMost) {
    struct Case {
        const char* name;
        uint32_t statedSize;  // of the object, in its table entry
        bool decoded;
    };
    const Case cases[] = {
        {"ends at the last byte", 20, true},
        {"ends a byte past it", 21, false},
    };
    for (const Case& c : cases) {
        TelemetryAreaSpec spec{{object7(0)}};
        // Padding would put zeros behind the object, and a size one byte too large would then
        // still lie inside the area.
        spec.wholeBlocks = false;
        std::vector<uint8_t> area = test::telemetryArea(spec);
        // Area header, one table entry, object header and body: 44 bytes in all, with the object
        // starting at byte 24.
        ASSERT_EQ(16u + 8 + 12 + 8, area.size());
        // Byte 20 is the size half of the only table entry, which starts at 16 with the offset. An
        // object at 24 with size 20 ends at 44, exactly the area's end; with size 21 it would end
        // at 45.
        test::putLittle(area, 20, c.statedSize, 4);
        auto telemetry = facade(false);
        test::StringLogCapture capture;
        auto node = telemetry->getTelemetryDataAreaMap(payload(area), 1);
        if (c.decoded) {
            ASSERT_EQ(1u, node->objects.size()) << c.name;
            ASSERT_EQ(1u, node->objects[0]->objects.size()) << c.name;
            EXPECT_EQ((Properties{{"temp (C)", "20"}, {"v_0", "3"}, {"v_1", "4"}, {"label", "ABCD"}}),
                      propertiesOf(*node->objects[0]->objects[0]))
                << c.name;
            EXPECT_EQ(Messages{}, capture.messages("error", "getTelemetryDataAreaMap")) << c.name;
        } else {
            // The refused object was the only one, so the area node is emptied too and nothing
            // reaches the value store.
            EXPECT_TRUE(node->isEmpty()) << c.name;
            EXPECT_EQ(Messages{"Not enough payload existed for this TOC item"},
                      capture.messages("error", "getTelemetryDataAreaMap"))
                << c.name;
            EXPECT_TRUE(telemetry->getDecoder().getValueStore().empty()) << c.name;
        }
    }
}

// A structure has to match in token and in both version numbers. The first object has an unknown
// token, the second the known token 7 with version 1.1 instead of 1.0.
TEST_F(TelemetryLogDecoderTest, ObjectsWithoutADescriptionAreSkipped) {
    auto telemetry = facade(true);
    test::StringLogCapture capture;
    TelemetryObjectSpec unknown{8, 0, {1, 2, 3, 4}};
    TelemetryObjectSpec otherVersion = object7(0);
    otherVersion.versionMinor = 1;
    auto area = telemetry->getTelemetryDataAreaMap(payload(test::telemetryArea({{unknown, otherVersion}})), 1);
    EXPECT_TRUE(area->isEmpty());
    // Each of the three messages is expected twice, once per object, so the first skipped object
    // doesn't stop the second from being looked at.
    EXPECT_EQ(2, capture.count("No parsing available for this token/version"));
    EXPECT_EQ(2, capture.count("No properties found for token id, so clearing default properties"));
    EXPECT_EQ(2, capture.count("Skipping TOC item since it had no properties/objects"));
}

TEST(TelemetryFieldDecodingTest, FieldsDecodeFromTheirBitsWithinTheBody) {
    struct Case {
        const char* name;
        rosetta_stone::FieldType type;
        uint32_t offsetInBits;
        uint32_t sizeInBits;
        std::vector<uint8_t> body;
        // No value means that the field could not be decoded, which is distinct from a decoded
        // zero or an empty string.
        std::optional<std::string> value;
        std::string warning;  // prefix
    };
    std::vector<uint8_t> sixteen(16, 0);
    // Sets bits 13 and 15, counting from the low bit of byte 0. Four bits from bit 13 read 1 + 4 =
    // 5; 57 bits from bit 7 read 2^6 + 2^8 = 320.
    sixteen[1] = 0xA0;
    const std::vector<uint8_t> ones(8, 0xFF);
    // Seven bytes, so 56 bits, deliberately not a multiple of eight bytes: a field may end at bit
    // 56, as 48 + 8 and 16 + 40 do, but not beyond it, as 52 + 8 = 60 does.
    const std::vector<uint8_t> letters = {0, 0, 0x41, 0x42, 0x43, 0, 0};
    const std::string qword = "Parsing not supported if field spans across 64-bit qword lines.. field:\n";
    const std::string beyond = "Field lies beyond the object body:\n";
    // From bit 7, 57 bits end exactly at bit 64, while 58 cross into the next qword and are
    // refused. The 65-bit case has a 16-byte body, so its width is what refuses it, not the body's
    // length. An eInt of FFh in 8 bits reads 255, without sign extension.
    const Case cases[] = {
        {"4 bits at bit 13", rosetta_stone::eUint, 13, 4, sixteen, "5", ""},
        {"58 bits at bit 7", rosetta_stone::eUint, 7, 58, sixteen, std::nullopt, qword},
        {"57 bits at bit 7", rosetta_stone::eUint, 7, 57, sixteen, "320", ""},
        {"8-bit eInt of FFh", rosetta_stone::eInt, 0, 8, ones, "255", ""},
        {"64-bit eInt of ones", rosetta_stone::eInt, 0, 64, ones, "-1", ""},
        {"64-bit eUint of ones", rosetta_stone::eUint, 0, 64, ones, "18446744073709551615", ""},
        {"0 bits", rosetta_stone::eUint, 8, 0, ones, "0", ""},
        {"65 bits", rosetta_stone::eUint, 0, 65, std::vector<uint8_t>(16, 0xFF), std::nullopt,
         "Parsing not supported when the size in bits is larger than 64 and is a (u)int.. field:\n"},
        {"last byte, window past the end", rosetta_stone::eUint, 48, 8, letters, "0", ""},
        {"last byte of a short body", rosetta_stone::eUint, 8, 8, {1, 0x7E}, "126", ""},
        {"bits past the end", rosetta_stone::eUint, 52, 8, letters, std::nullopt, beyond},
        {"offset past the end", rosetta_stone::eUint, 4000, 8, letters, std::nullopt, beyond},
        {"string of 40 bits at bit 16", rosetta_stone::eStr, 16, 40, letters, std::string("ABC\0\0", 5), ""},
        {"string past the end", rosetta_stone::eStr, 16, 48, letters, std::nullopt, beyond},
        {"string at bit 12", rosetta_stone::eStr, 12, 8, letters, std::nullopt,
         "String not supported with non-byte-divisible offset: 12"},
        {"string of 12 bits", rosetta_stone::eStr, 16, 12, letters, std::nullopt,
         "String not supported with non-byte-divisible size: 12"},
        {"eDecimal", rosetta_stone::eDecimal, 0, 8, letters, std::nullopt, "Parsing not supported for this field type: eDecimal"},
        {"eUnknown", rosetta_stone::eUnknown, 0, 8, letters, std::nullopt, "Parsing not supported for this field type: eUnknown"},
    };
    for (const Case& c : cases) {
        rosetta_stone::Field field;
        field.name = c.name;
        field.fieldType = c.type;
        field.offsetInBits = c.offsetInBits;
        field.sizeInBits = c.sizeInBits;
        test::StringLogCapture capture;
        EXPECT_EQ(c.value, decodeField(field, core::Payload(c.body.data(), static_cast<uint32_t>(c.body.size()))))
            << c.name;
        Messages warnings = capture.messages("warning", "decodeField");
        if (c.warning.empty()) {
            EXPECT_TRUE(warnings.empty()) << c.name;
        } else {
            // Stops the test when the count is wrong, since the next line indexes the first
            // warning. That line compares a prefix, because the text of the field follows some of
            // the messages.
            ASSERT_EQ(1u, warnings.size()) << c.name;
            EXPECT_EQ(c.warning, warnings[0].substr(0, c.warning.size())) << c.name;
        }
    }
}

// The store is keyed by core and then by uid. Fields that share a uid are joined with commas, so
// the array gives 3,4. The hidden field is stored although it isn't shown, and the label, which
// has no uid, is not.
TEST_F(TelemetryLogDecoderTest, ValuesGatherPerCoreAndFeedOneCalculationNodePerCore) {
    const std::vector<uint8_t> log =
        test::telemetryLogOf(test::telemetryArea({{object7(0, 20), object7(1, 30)}}), {}, {});
    for (bool verbose : {false, true}) {
        auto telemetry = facade(verbose);
        test::StringLogCapture capture;
        std::unique_ptr<core::xml::XmlObject> root = telemetry->parse(payload(log));
        // A reference, so the checks after the second parse see the store as that parse left it.
        const TelemetryLogDecoder::ValueStore& values = telemetry->getDecoder().getValueStore();
        EXPECT_EQ((std::map<std::string, std::string>{{"h", "9"}, {"t", "20"}, {"v", "3,4"}}), values.at(0));
        EXPECT_EQ((std::map<std::string, std::string>{{"h", "9"}, {"t", "30"}, {"v", "3,4"}}), values.at(1));
        ASSERT_EQ(4u, root->objects.size());  // header, area 1, two calculation nodes
        // For core 0, double is 20 * 2 = 40 and items is 3 + 4 + 9 = 16; for core 1, double is 30
        // * 2 = 60. The calculation that fails leaves no property behind, just its warning, once
        // per core.
        Properties core0 = {{"double", "40"}, {"items", "16"}};
        Properties core1 = {{"double", "60"}, {"items", "16"}};
        if (verbose) {
            // Verbose mode puts the core number after the calculated values, not before them.
            core0.emplace_back("CoreId", "0");
            core1.emplace_back("CoreId", "1");
        }
        EXPECT_EQ(core0, propertiesOf(*root->objects[2]));
        EXPECT_EQ(core1, propertiesOf(*root->objects[3]));
        EXPECT_EQ((Messages{"Unable to calculate out: missing", "Unable to calculate out: missing"}),
                  capture.messages("warning", "parse"));

        // A second reading of the same log stores every value again.
        telemetry->parse(payload(log));
        EXPECT_EQ("20,20", values.at(0).at("t"));
        EXPECT_EQ("3,4,3,4", values.at(0).at("v"));
    }
}

// Every value is stored again by a second reading on the same facade, so a
// field's uid then holds several values; where a calculation expects a
// number it reads the first, and the calculated values stay as they were.
TEST_F(TelemetryLogDecoderTest, ASecondReadingOnTheSameFacadeCalculatesTheSameValues) {
    // Names in calculations match uids whatever their case: T finds t, and h finds H. The &gt; and
    // &lt; are XML escapes for the comparison signs.
    std::ofstream(directory / "scalars.xml")
        << "<telemetry>"
           "<telemetry_struct token=\"7\" versionMajor=\"1\" versionMinor=\"0\">"
           "<field name=\"temp\" uid=\"t\" type=\"eUint\" offsetByte=\"0\" sizeBit=\"8\"/>"
           "<field name=\"hidden\" uid=\"H\" type=\"eUint\" offsetByte=\"1\" sizeBit=\"8\"/>"
           "<field name=\"items\" type=\"eArray\" arraySize=\"2\" offsetByte=\"2\">"
           "<field name=\"v\" uid=\"v\" type=\"eUint\" sizeBit=\"8\"/></field>"
           "</telemetry_struct>"
           "<calc name=\"double\">T*2</calc>"
           "<calc name=\"hot\">t &gt; 25 ? 1 : 0</calc>"
           "<calc name=\"second\">v[1]*10 + h</calc>"
           "<calc name=\"warmer\">if(t &gt;= 20 and h &lt;&gt; 0, t - v, 0)</calc>"
           "</telemetry>";
    auto telemetry = facade(false, false);
    ASSERT_EQ(core::status::completedSuccessfully(), telemetry->loadRosettaStone(directory / "scalars.xml"));
    const std::vector<uint8_t> log = test::telemetryLogOf(test::telemetryArea({{object7(0, 20)}}), {}, {});
    // Traced with temp 20, items 3 and 4 and hidden 9: 20 * 2 = 40; 20 > 25 is false, so 0; 4 * 10
    // + 9 = 49; and, as both conditions hold, 20 - 3 = 17 with the first item of v.
    const Properties calculated = {{"double", "40"}, {"hot", "0"}, {"second", "49"}, {"warmer", "17"}};
    for (int reading = 1; reading <= 2; ++reading) {
        test::StringLogCapture capture;
        std::unique_ptr<core::xml::XmlObject> root = telemetry->parse(payload(log));
        ASSERT_EQ(3u, root->objects.size()) << reading;  // header, area 1, the calculation node
        EXPECT_EQ(calculated, propertiesOf(*root->objects[2])) << reading;
        EXPECT_EQ(Messages{}, capture.messages("warning", "parse")) << reading;
        EXPECT_EQ(Messages{}, capture.messages("error", "evaluateMath")) << reading;
    }
    // Proves that the second reading did add to the store, so the equal results in the loop
    // weren't reached on unchanged values.
    EXPECT_EQ("20,20", telemetry->getDecoder().getValueStore().at(0).at("t"));
}

// Without structures no object can be decoded, so both areas end up empty and add no node. With no
// values stored there is no core to calculate for either.
TEST_F(TelemetryLogDecoderTest, VerboseWithoutDescriptionsKeepsOnlyTheHeader) {
    auto telemetry = facade(true, false);
    const std::vector<uint8_t> log = test::telemetryLogOf(test::telemetryArea({{object7(0)}}), {},
                                                          test::telemetryArea({{object7(1)}}));
    std::unique_ptr<core::xml::XmlObject> root = telemetry->parse(payload(log));
    ASSERT_EQ(1u, root->objects.size());
    EXPECT_EQ(7u, root->objects[0]->properties.size());  // the verbose reason identifier
    EXPECT_TRUE(telemetry->getDecoder().getValueStore().empty());
}

TEST(TelemetryObjectNameTest, TokensNameTheFirmwaresObjects) {
    // Most cases sit on the edges of the named runs: 297 is the last of the first run, 65435 to
    // 65440 the second, and 2147483648 to 2147483658 the third, with the unnamed neighbours tested
    // beside them.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "Assertdump"},
        {42, "Defrag MissedRelos"},
        {249, "ERROR 249"},
        {264, "NLOG 15M"},
        {297, "FConfigStream"},
        {298, "<Unknown>"},
        {65434, "<Unknown>"},
        {65435, "TelemetryObjectSpecialId"},
        {65440, "TelemetryObjectHIBlobHeader"},
        {65441, "<Unknown>"},
        {2147483647, "<Unknown>"},
        {2147483648u, "NlogBuffers"},
        {2147483658u, "TrainingLog"},
        {2147483659u, "<Unknown>"},
        {4294967295u, "<Unknown>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, Telemetry::getObjectName(c.first)) << c.first;
    }
    std::set<std::string> names;
    size_t named = 0;
    // Three windows of 512 tokens each, placed to cover the three named runs along with unnamed
    // tokens around them.
    for (uint64_t first : {uint64_t(0), uint64_t(0xFF00), uint64_t(0x7FFFFF00)}) {
        for (uint64_t token = first; token < first + 0x200; ++token) {
            const std::string name = getObjectName(static_cast<uint32_t>(token));
            if (name != "<Unknown>") {
                ++named;
                names.insert(name);
            }
        }
    }
    // The runs hold 298 + 6 + 11 = 315 tokens. The set has to reach the same size, which shows
    // that no two tokens share a name.
    EXPECT_EQ(315u, named);
    EXPECT_EQ(315u, names.size());
}

}  // namespace
}  // namespace telemetry
}  // namespace features
}  // namespace morv
