/*
 * Pins down how a property, a key with names, a type name and a byte payload, encodes values,
 * shows them as text and parses them back. The type is a plain string that steers toString and
 * fromString, while the typed setters and constructors choose the encoding from the C++ type and
 * leave the type name alone. Small helpers build a bare definition, or one holding given raw
 * bytes, and read the stored bytes back for comparison. Most tests run tables of cases, so a new
 * type or edge case usually means one more row.
 */
#include "morv/core/Property.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace morv {
namespace core {
namespace {

using Bytes = std::vector<uint8_t>;

// Reads the raw stored bytes, bypassing toString, so encodings can be checked apart from their
// text. An empty value gives an empty vector.
Bytes bytesOf(const Property& property) {
    const Payload& value = property.getValue();
    return Bytes(value.getData(), value.getData() + value.getSize());
}

// Gives the bytes of a double as this machine holds them, so the expected values need no
// hand-written bit pattern.
Bytes bytesOf(double number) {
    Bytes bytes(sizeof(number));
    std::memcpy(bytes.data(), &number, sizeof(number));
    return bytes;
}

Property definition(const std::string& type) { return Property("Key", "Display Name", type); }

// Stores bytes without checking them against the type, which lets the tables hold values too short
// or too long for it, such as two bytes in a "uint8".
Property holding(const std::string& type, const Bytes& bytes) {
    Property property = definition(type);
    property.setValue(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return property;
}

// The parentheses matter: braces would make a vector of the two elements 16 and 0xFF.
const Bytes ff16(16, 0xFF);

TEST(PropertyTest, DefaultIsAnEmptyBytePointer) {
    const Property property;
    EXPECT_EQ("bytepointer", property.getType());
    EXPECT_EQ(0u, property.getSize());
    EXPECT_EQ("", property.toString());
    EXPECT_EQ("", property.getKey());
}

TEST(PropertyTest, TypeNames) {
    // Both lists are compared as wholes, so a new name must go in at the same position in each.
    const std::vector<std::string> names = {
        property_types::string(),     property_types::sint8(),           property_types::sint16(),
        property_types::sint32(),     property_types::sint64(),          property_types::uint8(),
        property_types::uint16(),     property_types::uint32(),          property_types::uint64(),
        property_types::uint128(),    property_types::ulong(),           property_types::double_(),
        property_types::boolean(),    property_types::bytepointer(),     property_types::list_uint64(),
        property_types::vectorOfStrings(), property_types::hexValue(),  property_types::vectorOfPayloads()};
    const std::vector<std::string> expected = {
        "string", "sint8",   "sint16",  "sint32",  "sint64",      "uint8",       "uint16",
        "uint32", "uint64",  "uint128", "ulong",   "double",      "boolean",     "bytepointer",
        "list_uint64", "vectorOfStrings", "hexValue", "vectorOfPayloads"};
    EXPECT_EQ(expected, names);
}

TEST(PropertyTest, EmptyDefinitionTexts) {
    // Without any bytes the signed types read as -1, the unsigned ones as 0 and boolean as
    // "False". The remaining types, an unknown name among them, give empty text.
    const struct {
        const char* type;
        const char* text;
    } cases[] = {
        {"boolean", "False"}, {"sint8", "-1"},  {"sint16", "-1"},  {"sint32", "-1"},
        {"sint64", "-1"},     {"uint8", "0"},   {"uint16", "0"},   {"uint32", "0"},
        {"uint64", "0"},      {"ulong", "0"},   {"uint128", "0"},  {"string", ""},
        {"bytepointer", ""},  {"list_uint64", ""}, {"vectorOfStrings", ""}, {"hexValue", ""},
        {"double", ""},       {"vectorOfPayloads", ""}, {"NoSuchType", ""},
    };
    for (const auto& c : cases) {
        const Property property = definition(c.type);
        EXPECT_EQ(0u, property.getSize()) << c.type;
        EXPECT_EQ(c.text, property.toString()) << c.type;
    }
}

// Integers are little-endian: 02 01 00 00 is 0x0102, or 258. hexValue instead prints the bytes in
// stored order and skips leading zero bytes, so 00 00 01 00 becomes "0x0100", and an all-zero
// value becomes "0x0".
TEST(PropertyTest, TextOfStoredBytes) {
    // Length edge cases: a lone FF in a sint16 is 255, since a short value is not sign-extended,
    // while sint8 takes just the first byte of 7F FF. Bytes past the eighth of a uint64 and past
    // the sixteenth of a uint128 are ignored. For boolean, 02 is not true. A list_uint64 shows the
    // hexadecimal form of its stored text, '1' '~' '2' NUL giving "317E3200". Type names are
    // case-sensitive, so "String" yields nothing.
    const struct {
        const char* type;
        Bytes bytes;
        std::string text;
    } cases[] = {
        {"hexValue", {0x00, 0x00, 0x01, 0x00}, "0x0100"},
        {"hexValue", {0x00, 0x00}, "0x0"},
        {"hexValue", {0x00, 0x0A}, "0x0A"},
        {"hexValue", {0xAB, 0x00}, "0xAB00"},
        {"boolean", {0x02}, "False"},
        {"boolean", {0x00}, "False"},
        {"boolean", {0x01, 0x00}, "True"},
        {"sint8", {0xFF}, "-1"},
        {"sint8", {0x7F, 0xFF}, "127"},
        {"sint16", {0xFF, 0xFF}, "-1"},
        {"sint16", {0xFF}, "255"},
        {"sint32", {0xFF, 0xFF, 0xFF, 0x7F}, "2147483647"},
        {"sint32", {0x00, 0x00, 0x00, 0x80}, "-2147483648"},
        {"sint64", Bytes(8, 0xFF), "-1"},
        {"uint8", {0xFF}, "255"},
        // A value longer than its type shows its bytes up to eight.
        {"uint8", {0x01, 0x01}, "257"},
        {"uint16", {0x02, 0x01, 0x00, 0x00}, "258"},
        {"uint32", {0xFF, 0xFF, 0xFF, 0xFF}, "4294967295"},
        {"uint64", Bytes(8, 0xFF), "18446744073709551615"},
        {"uint64", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x01}, "9223372036854775808"},
        {"ulong", {0x00, 0x00, 0x00, 0x00, 0x01}, "4294967296"},
        {"uint128", {0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "5"},
        {"uint128", ff16, "340282366920938463463374607431768211455"},
        {"uint128", {0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0, 0xEE}, "18446744073709551616"},
        // Shorter uint128 values are read zero-extended.
        {"uint128", {0x01, 0x02}, "513"},
        {"string", {'A', 'B', 0x00}, "AB"},
        {"string", {0x00}, ""},
        {"string", {'A', 0x00, 'B', 0x00}, std::string("A\0B", 3)},
        // The last byte is dropped whatever it holds.
        {"string", {'A', 'B'}, "A"},
        {"bytepointer", {0x00, 0xAB, 0x7F}, "00AB7F"},
        {"list_uint64", {'1', '~', '2', 0x00}, "317E3200"},
        {"vectorOfStrings", {'a', '~', 'b', '~', 'c', 0x00}, "a~b~c"},
        {"double", bytesOf(1.5), ""},
        {"vectorOfPayloads", {0x01, 0x00, 0x00, 0x00, 0x41}, ""},
        {"String", {'A', 0x00}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, holding(c.type, c.bytes).toString()) << c.type << " -> " << c.text;
    }
}

TEST(PropertyTest, SettersStoreTheirEncoding) {
    // One property serves all cases in turn, so each setter must replace the previous value
    // completely, its length included.
    Property property = definition("bytepointer");
    // Text forms end in a NUL and lists are joined with '~', so an empty string list is a single
    // 00. Payload lists put a 32-bit little-endian length before each item instead: {1, 2} and {3,
    // 4, 5} become 02 00 00 00 01 02 03 00 00 00 03 04 05, and an empty list has no bytes at all.
    // In the uint128 case the upper half 0x0201 starts at byte 8, low byte first. The setValue
    // case passes a temporary's pointer, so the bytes must be copied before the call returns.
    const struct {
        std::function<void(Property&)> set;
        Bytes bytes;
    } cases[] = {
        {[](Property& p) { p.setString("ABC"); }, {0x41, 0x42, 0x43, 0x00}},
        {[](Property& p) { p.setString(""); }, {0x00}},
        {[](Property& p) { p.setString(std::string("A\0B", 3)); }, {0x41, 0x00, 0x42, 0x00}},
        {[](Property& p) { p.setVectorOfStrings({"a", "b", "c"}); }, {'a', '~', 'b', '~', 'c', 0x00}},
        {[](Property& p) { p.setVectorOfStrings({}); }, {0x00}},
        {[](Property& p) { p.setListUint64({10, 20}); }, {'1', '0', '~', '2', '0', 0x00}},
        {[](Property& p) { p.setListUint64({18446744073709551615ull}); },
         {'1', '8', '4', '4', '6', '7', '4', '4', '0', '7', '3', '7', '0', '9', '5', '5', '1', '6', '1', '5', 0}},
        {[](Property& p) { p.setVectorOfPayloads({Payload(Bytes{1, 2}.data(), 2), Payload(Bytes{3, 4, 5}.data(), 3)}); },
         {0x02, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x00, 0x00, 0x00, 0x03, 0x04, 0x05}},
        {[](Property& p) { p.setVectorOfPayloads({}); }, {}},
        {[](Property& p) { p.setVectorOfPayloads({Payload()}); }, {0x00, 0x00, 0x00, 0x00}},
        {[](Property& p) { p.setUint8(0xAB); }, {0xAB}},
        {[](Property& p) { p.setSint8(-2); }, {0xFE}},
        {[](Property& p) { p.setUint16(0x0102); }, {0x02, 0x01}},
        {[](Property& p) { p.setSint16(-2); }, {0xFE, 0xFF}},
        {[](Property& p) { p.setUint32(258); }, {0x02, 0x01, 0x00, 0x00}},
        {[](Property& p) { p.setSint32(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {[](Property& p) { p.setUint64(0x0102030405060708ull); }, {8, 7, 6, 5, 4, 3, 2, 1}},
        {[](Property& p) { p.setSint64(-2); }, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {[](Property& p) { p.setULong(0x0102030405060708ull); }, {8, 7, 6, 5, 4, 3, 2, 1}},
        {[](Property& p) { p.setUint128((static_cast<unsigned __int128>(0x0201) << 64) | 0x03); },
         {0x03, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x02, 0, 0, 0, 0, 0, 0}},
        {[](Property& p) { p.setBoolean(true); }, {0x01}},
        {[](Property& p) { p.setBoolean(false); }, {0x00}},
        {[](Property& p) { p.setDouble(1.5); }, bytesOf(1.5)},
        {[](Property& p) { p.setValue(Bytes{9, 8, 7}.data(), 3); }, {9, 8, 7}},
        {[](Property& p) { p.setValue(nullptr, 0); }, {}},
    };
    // Failures are labelled by index because the setter lambdas have no printable name.
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        cases[i].set(property);
        EXPECT_EQ(cases[i].bytes, bytesOf(property)) << "case " << i;
        EXPECT_EQ(cases[i].bytes.size(), property.getSize()) << "case " << i;
        EXPECT_EQ("bytepointer", property.getType()) << "setters keep the type, case " << i;
    }
}

TEST(PropertyTest, ListsReadBack) {
    Property strings = definition("vectorOfStrings");
    strings.setVectorOfStrings({"a", "b", "c"});
    EXPECT_EQ("a~b~c", strings.toString());
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), strings.getVectorOfStrings());

    // The empty middle element is stored as "a~~b" and must come back as an element of its own.
    strings.setVectorOfStrings({"a", "", "b"});
    EXPECT_EQ((std::vector<std::string>{"a", "", "b"}), strings.getVectorOfStrings());

    // An empty list is stored as one NUL, yet it reads back as no elements, not as one empty
    // string. A definition without any bytes reads the same way.
    strings.setVectorOfStrings({});
    EXPECT_TRUE(strings.getVectorOfStrings().empty());
    EXPECT_TRUE(definition("vectorOfStrings").getVectorOfStrings().empty());

    Property numbers = definition("list_uint64");
    numbers.setListUint64({10, 20});
    // "10~20" plus its NUL makes six bytes. The text is their hexadecimal dump, not the numbers.
    EXPECT_EQ(6u, numbers.getSize());
    EXPECT_EQ("31307E323000", numbers.toString());
}

// The read ignores the declared type: a "uint8" holding 01 02 gives 0x0201, no bytes give 0, and
// sixteen bytes give the value of the first eight.
TEST(PropertyTest, GetUint64ReadsUpToEightLeadingBytes) {
    EXPECT_EQ(0u, definition("uint64").getUint64());
    EXPECT_EQ(0x0201u, holding("uint8", {0x01, 0x02}).getUint64());
    EXPECT_EQ(0xFFFFFFFFFFFFFFFFull, holding("uint128", ff16).getUint64());
}

// The argument's C++ type selects the constructor and with it the encoding, while key, names,
// description and type come from the definition. Nothing converts the value to the definition's
// type.
TEST(PropertyTest, ValueConstructorsCopyTheDefinition) {
    Property def("SerialNumber", "Serial Number", "string");
    def.setDescription("Text");

    // A string literal converts to bool in preference to std::string by the language rules, so it
    // needs a constructor of its own. The stored 'X' '1' 00 shows that the right one was chosen.
    const Property literal(def, "X1");
    EXPECT_EQ("SerialNumber", literal.getKey());
    EXPECT_EQ("Serial Number", literal.getDisplayName());
    EXPECT_EQ("Text", literal.getDescription());
    EXPECT_EQ("string", literal.getType());
    EXPECT_EQ((Bytes{'X', '1', 0x00}), bytesOf(literal));

    EXPECT_EQ((Bytes{'A', 0x00}), bytesOf(Property(def, std::string("A"))));
    EXPECT_EQ((Bytes{0x01}), bytesOf(Property(def, true)));
    EXPECT_EQ(bytesOf(2.5), bytesOf(Property(def, 2.5)));
    // The casts are needed to reach the narrow overloads; a plain 7 is an int and takes four
    // bytes.
    EXPECT_EQ((Bytes{0xFF}), bytesOf(Property(def, static_cast<int8_t>(-1))));
    EXPECT_EQ((Bytes{0x07}), bytesOf(Property(def, static_cast<uint8_t>(7))));
    EXPECT_EQ((Bytes{0xFF, 0xFF}), bytesOf(Property(def, static_cast<int16_t>(-1))));
    EXPECT_EQ((Bytes{0x07, 0x00}), bytesOf(Property(def, static_cast<uint16_t>(7))));
    EXPECT_EQ((Bytes{0x07, 0x00, 0x00, 0x00}), bytesOf(Property(def, 7)));
    EXPECT_EQ((Bytes{0x07, 0x00, 0x00, 0x00}), bytesOf(Property(def, 7u)));
    EXPECT_EQ(Bytes(8, 0xFF), bytesOf(Property(def, static_cast<int64_t>(-1))));
    EXPECT_EQ((Bytes{7, 0, 0, 0, 0, 0, 0, 0}), bytesOf(Property(def, static_cast<uint64_t>(7))));
    // ULong is a type of its own and is stored in eight bytes.
    EXPECT_EQ((Bytes{7, 0, 0, 0, 0, 0, 0, 0}), bytesOf(Property(def, ULong{7})));
    EXPECT_EQ(16u, Property(def, static_cast<unsigned __int128>(7)).getSize());
    EXPECT_EQ((Bytes{'a', '~', 'b', 0}), bytesOf(Property(def, std::vector<std::string>{"a", "b"})));
    EXPECT_EQ((Bytes{'1', '~', '2', 0}), bytesOf(Property(def, std::vector<uint64_t>{1, 2})));
    EXPECT_EQ((Bytes{1, 0, 0, 0, 9}), bytesOf(Property(def, std::vector<Payload>{Payload(Bytes{9}.data(), 1)})));
    const Bytes raw = {1, 2, 3};
    // Pointer and length store the bytes as they are, without a closing NUL.
    EXPECT_EQ(raw, bytesOf(Property(def, raw.data(), 3)));
    // Booleans and integers stored under a "string" definition keep that type, and the description
    // survives too.
    for (const Property& p : {Property(def, true), Property(def, 7), Property(def, ULong{1})}) {
        EXPECT_EQ("string", p.getType());
        EXPECT_EQ("Text", p.getDescription());
    }
}

TEST(PropertyTest, CopiesShareBytesUntilASetterRuns) {
    Property original(definition("uint8"), static_cast<uint8_t>(1));
    Property copy = original;
    // The copy still shares its payload with the original, so writing through getValue() changes
    // both.
    copy.getValue()[0] = 9;
    EXPECT_EQ(9u, original.getUint64());

    // A setter gives the property a new payload instead of writing into the shared one, so the
    // original keeps its 9.
    copy.setUint8(5);
    EXPECT_EQ(9u, original.getUint64());
    EXPECT_EQ(5u, copy.getUint64());

    Payload shared(Bytes{1, 2}.data(), 2);
    Property holder = definition("bytepointer");
    // setPayload keeps sharing bytes with the caller's payload: the later write of EE through
    // shared shows up in the property.
    holder.setPayload(shared);
    shared[0] = 0xEE;
    EXPECT_EQ("EE02", holder.toString());
}

TEST(PropertyTest, ComparesKeysIgnoringCaseAndTypesExactly) {
    // The key differs in case and the display name differs altogether, yet the two are equal and
    // neither sorts before the other. The type must match exactly, as the "String" variant below
    // shows.
    const Property a("SerialNumber", "Serial Number", "string");
    const Property b("SERIALNUMBER", "Other", "string");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);

    const Property c("SerialNumber", "Serial Number", "String");
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(a != c);

    // Values are not compared.
    EXPECT_TRUE(Property(a, "1") == Property(a, "2"));

    // Keys are ordered after folding case, so "apple" precedes "Banana", and a shorter key
    // precedes its own extension. "Z" before "\xE9" requires bytes to compare as unsigned; as
    // signed chars, E9 would be negative and come first.
    const struct {
        const char* smaller;
        const char* larger;
    } order[] = {
        {"apple", "Banana"}, {"AB", "abc"}, {"", "a"}, {"Z", "\xE9"}, {"a_", "B"},
    };
    for (const auto& o : order) {
        const Property small(o.smaller, "", "string");
        const Property large(o.larger, "", "string");
        EXPECT_TRUE(small < large) << o.smaller << " < " << o.larger;
        // The reverse must be false as well, as a strict ordering requires.
        EXPECT_FALSE(large < small) << o.larger << " < " << o.smaller;
    }
}

// Unsigned types up to 64 bits reject text out of range, while the signed ones keep the low bytes:
// "65537" as sint16 stores 01 00 and "4294967295" as sint32 stores FF FF FF FF. ulong accepts no
// more than 32 bits although it stores eight bytes. Text made of hexadecimal digits with a letter
// among them is read as hexadecimal even without 0x, so "abc" becomes 0xABC, stored as BC 0A.
TEST(PropertyTest, FromStringByType) {
    const int rejected = 40;
    // The wide types parse differently. uint128 follows C prefixes: "010" is octal 8, "09" is
    // rejected because 9 is no octal digit, and "1A" needs its 0x. A double may have leading
    // blanks and trailing text, so "  -2.5e1xyz" is -25.0, but "1e999" is out of range. Empty text
    // is 0 for uint64 and a lone NUL for string, yet an error for boolean and double. Types such
    // as sint8, hexValue and the lists cannot be set from text at all.
    const struct {
        const char* type;
        std::string text;
        int code;
        Bytes bytes;
    } cases[] = {
        {"string", "123", 0, {'1', '2', '3', 0x00}},
        {"string", "", 0, {0x00}},
        {"uint8", "255", 0, {0xFF}},
        {"uint8", "0xFF", 0, {0xFF}},
        {"uint8", "256", rejected, {}},
        {"uint8", "0x100", rejected, {}},
        {"uint8", "-1", rejected, {}},
        {"uint8", " 1", rejected, {}},
        {"uint16", "65535", 0, {0xFF, 0xFF}},
        {"uint16", "65536", rejected, {}},
        {"uint32", "4294967295", 0, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"uint32", "4294967296", rejected, {}},
        {"uint32", "1.5", rejected, {}},
        {"ulong", "4294967295", 0, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},
        {"ulong", "4294967296", rejected, {}},
        {"uint64", "4294967296", 0, {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}},
        {"uint64", "18446744073709551615", 0, Bytes(8, 0xFF)},
        {"uint64", "9223372036854775808", 0, {0, 0, 0, 0, 0, 0, 0, 0x80}},
        {"uint64", "0x10", 0, {0x10, 0, 0, 0, 0, 0, 0, 0}},
        {"uint64", "1F", 0, {0x1F, 0, 0, 0, 0, 0, 0, 0}},
        {"uint64", "", 0, Bytes(8, 0x00)},
        {"uint64", "abc", 0, {0xBC, 0x0A, 0, 0, 0, 0, 0, 0}},
        {"uint64", "xyz", rejected, {}},
        {"boolean", "TRUE", 0, {0x01}},
        {"boolean", "1", 0, {0x01}},
        {"boolean", "true", 0, {0x01}},
        {"boolean", "False", 0, {0x00}},
        {"boolean", "0", 0, {0x00}},
        {"boolean", "yes", rejected, {}},
        {"boolean", "", rejected, {}},
        {"sint32", "abc", 0, {0xBC, 0x0A, 0x00, 0x00}},
        {"sint32", "xyz", rejected, {}},
        {"sint32", "4294967295", 0, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"sint32", "-5", 0, {0xFB, 0xFF, 0xFF, 0xFF}},
        {"sint32", "-", rejected, {}},
        {"sint32", "-0x5", rejected, {}},
        {"sint16", "-1", 0, {0xFF, 0xFF}},
        {"sint16", "65537", 0, {0x01, 0x00}},
        {"sint64", "-9223372036854775808", 0, {0, 0, 0, 0, 0, 0, 0, 0x80}},
        {"sint8", "1", rejected, {}},
        {"hexValue", "0x01", rejected, {}},
        {"bytepointer", "00", rejected, {}},
        {"list_uint64", "1~2", rejected, {}},
        {"vectorOfStrings", "a~b", rejected, {}},
        {"vectorOfPayloads", "", rejected, {}},
        {"double", "1.5", 0, bytesOf(1.5)},
        {"double", "  -2.5e1xyz", 0, bytesOf(-25.0)},
        {"double", "abc", rejected, {}},
        {"double", "", rejected, {}},
        {"double", "1e999", rejected, {}},
        {"uint128", "1A", rejected, {}},
        {"uint128", "09", rejected, {}},
        {"uint128", "5", 0, {0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"uint128", "0x1f", 0, {0x1F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"uint128", "010", 0, {0x08, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"uint128", "340282366920938463463374607431768211455", 0, ff16},
        {"uint128", "340282366920938463463374607431768211456", 0, Bytes(16, 0x00)},
        {"uint128", "-1", rejected, {}},
        {"String", "abc", rejected, {}},
    };
    for (const auto& c : cases) {
        // Starts with two old bytes so that a rejected text must visibly empty the value, and an
        // accepted one must replace it.
        Property property = holding(c.type, {0x11, 0x22});
        property.setDescription("Unit");
        const Status status = property.fromString(c.text);
        const std::string label = std::string(c.type) + " \"" + c.text + "\"";
        EXPECT_EQ(c.code, status.getCode()) << label;
        EXPECT_EQ(0, status.getCategory()) << label;
        EXPECT_EQ(c.bytes, bytesOf(property)) << label;
        // Neither success nor rejection may touch the type, key, names or description.
        EXPECT_EQ(c.type, property.getType()) << label;
        EXPECT_EQ("Key", property.getKey()) << label;
        EXPECT_EQ("Display Name", property.getDisplayName()) << label;
        EXPECT_EQ("Unit", property.getDescription()) << label;
        if (c.code == rejected) {
            EXPECT_EQ("Invalid value type provided for the attribute.", status.getMessage()) << label;
        }
    }
}

// Covers types that both fromString and toString support. double is absent because its text is
// empty, and sint8 because fromString rejects it. The texts are in the form toString produces,
// such as "True" rather than "1", since the result is compared literally.
TEST(PropertyTest, TextRoundTripsForEveryConvertibleType) {
    const struct {
        const char* type;
        const char* text;
    } cases[] = {
        {"string", "Vaxel 1.0"}, {"boolean", "True"}, {"boolean", "False"},
        {"sint16", "-32768"},    {"sint32", "-5"},    {"sint64", "-9223372036854775808"},
        {"uint8", "255"},        {"uint16", "65535"}, {"uint32", "4294967295"},
        {"ulong", "4294967295"}, {"uint64", "18446744073709551615"},
        {"uint128", "340282366920938463463374607431768211455"},
    };
    for (const auto& c : cases) {
        Property property = definition(c.type);
        EXPECT_TRUE(property.fromString(c.text) == status::completedSuccessfully()) << c.type << " " << c.text;
        EXPECT_EQ(c.text, property.toString()) << c.type;
    }
}

}  // namespace
}  // namespace core
}  // namespace morv
