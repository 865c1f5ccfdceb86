/*
 * Stores typed attribute values as raw bytes in a Payload, next to a type name that says how to
 * interpret them. Setters encode a C++ value into a fresh buffer, integers least significant byte
 * first, and leave the type name alone. For text, toString and fromString look that name up in the
 * valueTypes table and call the row's two functions; the readers that accept text store it through
 * the same setters. A value's encoding and the functions in its row therefore have to change
 * together.
 */
#include "morv/core/Property.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstddef>
#include <cstring>

#include <algorithm>
#include <exception>
#include <limits>

#include <boost/multiprecision/cpp_int.hpp>

#include "morv/core/Strings.h"

namespace morv {
namespace core {

namespace property_types {

// These names are the lookup keys of the valueTypes table, compared exactly, so a spelling changed
// in one place only would leave the type without conversions.
std::string string() { return "string"; }
std::string sint8() { return "sint8"; }
std::string sint16() { return "sint16"; }
std::string sint32() { return "sint32"; }
std::string sint64() { return "sint64"; }
std::string uint8() { return "uint8"; }
std::string uint16() { return "uint16"; }
std::string uint32() { return "uint32"; }
std::string uint64() { return "uint64"; }
std::string uint128() { return "uint128"; }
std::string ulong() { return "ulong"; }
std::string double_() { return "double"; }
std::string boolean() { return "boolean"; }
std::string bytepointer() { return "bytepointer"; }
std::string list_uint64() { return "list_uint64"; }
std::string vectorOfStrings() { return "vectorOfStrings"; }
std::string hexValue() { return "hexValue"; }
std::string vectorOfPayloads() { return "vectorOfPayloads"; }

}  // namespace property_types

namespace {

using BigUint128 = boost::multiprecision::uint128_t;

// Attribute values are small and never handed to a device: they take the
// allocator's own alignment, not the page alignment of I/O buffers, which
// costs an aligned allocation (and a split heap) per value.
Payload valueBuffer(uint32_t size) { return Payload(size, alignof(std::max_align_t)); }

// Nothing escapes the separator inside an element, so list elements must not contain it if they
// are to come back unchanged.
const char* const listSeparator = "~";

// Up to `width` leading bytes of the value, little-endian; missing high bytes
// read as zero.
uint64_t readLittleEndian(const Payload& value, uint32_t width) {
    const uint32_t count = std::min(value.getSize(), width);
    const uint8_t* bytes = value.getData();
    uint64_t result = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // The bytes 34 12 give 0x34 + (0x12 << 8) = 0x1234, which is 4660. The cast comes before
        // the shift because a uint8_t would be promoted to int, too narrow for the upper bytes.
        // Width must not exceed 8, the size of the result.
        result |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    }
    return result;
}

unsigned __int128 readUint128(const Payload& value) {
    const uint32_t count = std::min<uint32_t>(value.getSize(), 16);
    const uint8_t* bytes = value.getData();
    unsigned __int128 result = 0;
    for (uint32_t i = 0; i < count; ++i) {
        result |= static_cast<unsigned __int128>(bytes[i]) << (8 * i);
    }
    return result;
}

// The standard library has no decimal output for __int128, so the number is rebuilt from two
// 64-bit halves in a Boost integer. For 2^64 the halves are 1 and 0, and the text is
// 18446744073709551616.
std::string uint128ToText(unsigned __int128 number) {
    BigUint128 big = static_cast<uint64_t>(number >> 64);
    big <<= 64;
    big |= static_cast<uint64_t>(number);
    return big.str();
}

unsigned __int128 toNativeUint128(const BigUint128& big) {
    const uint64_t high = static_cast<uint64_t>(big >> 64);
    // The mask leaves only the lower 64 bits, so the value fits the cast.
    const uint64_t low = static_cast<uint64_t>(big & std::numeric_limits<uint64_t>::max());
    return (static_cast<unsigned __int128>(high) << 64) | low;
}

std::string upperCase(std::string text) {
    for (char& c : text) {
        // toupper is undefined for negative arguments other than EOF, which a plain char above 127
        // can be; hence the detour through unsigned char.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Signed texts written by toString ("-5") must read back.
bool isNegativeNumber(const std::string& text) {
    // The length test rejects a lone "-", leaving at least one character for isNumber to judge.
    return text.size() > 1 && text[0] == '-' && strings::isNumber(text.substr(1));
}

bool isNumeric(const std::string& text) {
    return strings::isNumber(text) || strings::isHex(text);
}

template <typename Signed>
std::string signedText(const Payload& value) {
    if (value.getSize() == 0) {
        return "-1";
    }
    // Casting to the type's own width first restores the sign: for int16_t the bytes FE FF read as
    // 65534, become -2 and are then widened to 64 bits. Skipping that cast would print 65534.
    const auto bits = readLittleEndian(value, sizeof(Signed));
    return strings::toString(static_cast<int64_t>(static_cast<Signed>(bits)));
}

std::string unsignedText(const Payload& value) {
    return strings::toString(readLittleEndian(value, 8));
}

std::string booleanText(const Payload& value) {
    // Only a first byte of exactly 1 counts as true; an empty value or a byte of 2 is shown as
    // false.
    return strings::boolToString(value.getSize() > 0 && value.getData()[0] == 1);
}

std::string bytesText(const Payload& value) {
    return strings::toHexString(value);
}

std::string uint128Text(const Payload& value) {
    // A value shorter than 16 bytes is read zero-extended, like the other
    // unsigned types.
    return uint128ToText(readUint128(value));
}

std::string stringText(const Payload& value) {
    if (value.getSize() == 0) {
        return "";
    }
    // Drops the last byte, which setString stores as the terminating NUL: "abc" occupies 4 bytes
    // and 3 are returned. A value set from raw bytes loses its last byte too, whatever it is.
    return std::string(reinterpret_cast<const char*>(value.getData()), value.getSize() - 1);
}

// Reads the bytes in stored order, most significant first, unlike the integer types. Leading zero
// bytes are skipped, so 00 00 12 34 formats only 12 34 after the prefix. Whole bytes are dropped,
// never a single digit.
std::string hexValueText(const Payload& value) {
    const uint32_t size = value.getSize();
    if (size == 0) {
        return "";
    }
    const uint8_t* bytes = value.getData();
    uint32_t first = 0;
    while (first < size && bytes[first] == 0) {
        ++first;
    }
    if (first == size) {
        return "0x0";
    }
    return "0x" + strings::bytesToHex(bytes + first, size - first);
}

// The stored "~"-joined text split again; empty for an empty value or text.
std::vector<std::string> splitList(const Payload& value) {
    const std::string text = stringText(value);
    if (text.empty()) {
        return {};
    }
    return strings::split(text, listSeparator);
}

std::string listText(const Payload& value) {
    return strings::join(splitList(value), listSeparator);
}

// Fills the table for types without a text form, so that toString can call the row's function
// without a null test.
std::string noText(const Payload&) { return ""; }

using ToText = std::string (*)(const Payload&);
// Each reader returns false when the text is rejected.
using FromText = bool (*)(Property&, const std::string&);

// The setter is a template argument, so each instantiation is a plain function that fits the
// FromText column. A number too large for the type is accepted and cut: "40000" read as int16_t is
// stored as 40000 - 65536 = -25536.
template <typename Signed, void (Property::*set)(Signed)>
bool readSigned(Property& property, const std::string& text) {
    if (!isNumeric(text) && !isNegativeNumber(text)) {
        return false;
    }
    // Cut to the type's width; there is no range test.
    const auto bits = static_cast<uint64_t>(strings::toInt64(text));
    (property.*set)(static_cast<Signed>(bits));
    return true;
}

// Unsigned texts are read unsigned so that 64-bit values of 2^63 and more
// survive a round trip through text.
template <typename Unsigned, uint64_t limit, void (Property::*set)(Unsigned)>
bool readUnsigned(Property& property, const std::string& text) {
    if (!isNumeric(text)) {
        return false;
    }
    const uint64_t number = strings::toUint64(text);
    // Compared before narrowing, so an oversized number is rejected rather than cut: "300" for
    // uint8 fails against the limit of 255 and the setter is not called.
    if (number > limit) {
        return false;
    }
    (property.*set)(static_cast<Unsigned>(number));
    return true;
}

bool readUint128Text(Property& property, const std::string& text) {
    if (!isNumeric(text)) {
        return false;
    }
    // Boost reports text it cannot parse by throwing, which becomes a rejection here. bad_alloc
    // also derives from std::exception, so it is caught first and passed on; otherwise running out
    // of memory would look like bad text.
    try {
        // "0x" means hexadecimal, another leading "0" octal; wider values wrap.
        property.setUint128(toNativeUint128(BigUint128(text)));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool readDouble(Property& property, const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a leftover ERANGE
    // would reject a good number. An end pointer still at the start means that no number was
    // found.
    errno = 0;
    const double number = std::strtod(start, &end);
    if (end == start || errno == ERANGE) {
        return false;
    }
    property.setDouble(number);
    return true;
}

bool readBoolean(Property& property, const std::string& text) {
    if (!strings::isBool(text)) {
        return false;
    }
    // isBool has already limited the text to accepted spellings, so whatever is not a form of
    // false counts as true.
    property.setBoolean(!(text == "0" || strings::equals(text, "false", true)));
    return true;
}

bool readString(Property& property, const std::string& text) {
    property.setString(text);
    return true;
}

// Marks types that cannot be set from text. For these fromString reports an invalid value type and
// empties the value.
bool noConversion(Property&, const std::string&) { return false; }

// One row per type name. Both function pointers must be set, since toString and fromString call
// them without a null test.
struct ValueType {
    const char* name;
    ToText toText;
    FromText fromText;
};

constexpr uint64_t uint32Limit = std::numeric_limits<uint32_t>::max();

// Rows are found by name, so their order does not matter. The two directions are independent:
// double can be read from text but prints as an empty string, while sint8 prints but cannot be
// read.
const ValueType valueTypes[] = {
    {"boolean", booleanText, readBoolean},
    {"bytepointer", bytesText, noConversion},
    // The stored "~"-joined decimal text is shown as bytes, NUL included.
    {"list_uint64", bytesText, noConversion},
    {"sint8", signedText<int8_t>, noConversion},
    {"sint16", signedText<int16_t>, readSigned<int16_t, &Property::setSint16>},
    {"sint32", signedText<int32_t>, readSigned<int32_t, &Property::setSint32>},
    {"sint64", signedText<int64_t>, readSigned<int64_t, &Property::setSint64>},
    {"uint8", unsignedText, readUnsigned<uint8_t, std::numeric_limits<uint8_t>::max(), &Property::setUint8>},
    {"uint16", unsignedText, readUnsigned<uint16_t, std::numeric_limits<uint16_t>::max(), &Property::setUint16>},
    {"uint32", unsignedText, readUnsigned<uint32_t, uint32Limit, &Property::setUint32>},
    {"uint64", unsignedText,
     readUnsigned<uint64_t, std::numeric_limits<uint64_t>::max(), &Property::setUint64>},
    {"uint128", uint128Text, readUint128Text},
    // ulong is bounded by the 32-bit limit although it stores eight bytes.
    {"ulong", unsignedText, readUnsigned<uint64_t, uint32Limit, &Property::setULong>},
    {"string", stringText, readString},
    {"vectorOfStrings", listText, noConversion},
    {"hexValue", hexValueText, noConversion},
    {"double", noText, readDouble},
    {"vectorOfPayloads", noText, noConversion},
};

// Returns a pointer into the static table, or null for an unknown name; both callers handle null.
const ValueType* findValueType(const std::string& name) {
    for (const ValueType& valueType : valueTypes) {
        if (name == valueType.name) {
            return &valueType;
        }
    }
    return nullptr;
}

}  // namespace

// Without a definition the value is treated as raw bytes, which can be shown as text but not set
// from it.
Property::Property() : type(property_types::bytepointer()) {}

Property::Property(const std::string& key, const std::string& displayName, const std::string& type)
    : key(key), displayName(displayName), type(type) {}

// Copies the descriptive fields of the definition but not its value. The C++ type of the argument
// picks the encoding while the type name comes from the definition, so the two have to match: -1
// passed as int8_t to a sint32 definition stores the single byte FF, which reads back as 255.
#define MORV_PROPERTY_VALUE_CONSTRUCTOR(ValueType, setter)                         \
    Property::Property(const Property& definition, ValueType value)                \
        : key(definition.key),                                                     \
          displayName(definition.displayName),                                     \
          description(definition.description),                                     \
          type(definition.type) {                                                  \
        setter;                                                                    \
    }

// The const char* form is needed because a string literal would otherwise convert to bool in
// preference to std::string. ULong is a type of its own so that such values can be told apart from
// uint64_t and reach setULong.
MORV_PROPERTY_VALUE_CONSTRUCTOR(const std::string&, setString(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(const char*, setString(value ? std::string(value) : std::string()))
MORV_PROPERTY_VALUE_CONSTRUCTOR(const std::vector<std::string>&, setVectorOfStrings(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(const std::vector<uint64_t>&, setListUint64(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(const std::vector<Payload>&, setVectorOfPayloads(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(const Payload&, setPayload(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(bool, setBoolean(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(double, setDouble(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(unsigned __int128, setUint128(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(int8_t, setSint8(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(uint8_t, setUint8(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(int16_t, setSint16(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(uint16_t, setUint16(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(int32_t, setSint32(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(uint32_t, setUint32(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(int64_t, setSint64(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(uint64_t, setUint64(value))
MORV_PROPERTY_VALUE_CONSTRUCTOR(ULong, setULong(value.value))

#undef MORV_PROPERTY_VALUE_CONSTRUCTOR

Property::Property(const Property& definition, const void* bytes, uint32_t length)
    : key(definition.key),
      displayName(definition.displayName),
      description(definition.description),
      type(definition.type) {
    setValue(bytes, length);
}

const std::string& Property::getKey() const { return key; }
const std::string& Property::getDisplayName() const { return displayName; }
const std::string& Property::getDescription() const { return description; }
const std::string& Property::getType() const { return type; }
void Property::setDescription(const std::string& newDescription) { description = newDescription; }

uint32_t Property::getSize() const { return value.getSize(); }
// Writing through this reference changes the bytes for every payload sharing the buffer, including
// those of copied properties.
Payload& Property::getValue() { return value; }
const Payload& Property::getValue() const { return value; }

// The bytes are copied before the old value is released, so the source may lie inside the current
// value. A null source with a length leaves that many zero bytes.
void Property::setValue(const void* bytes, uint32_t length) {
    Payload copy = valueBuffer(length);
    if (bytes != nullptr && copy.getSize() == length && length > 0) {
        std::memcpy(copy.getData(), bytes, length);
    }
    value = copy;
}

// Shares the caller's bytes instead of copying them, so later writes through either handle show in
// both. Use setValue for an independent copy.
void Property::setPayload(const Payload& payload) { value = payload; }

void Property::setString(const std::string& text) {
    // The new payload is zero-filled, so the terminating NUL is already there.
    Payload bytes = valueBuffer(static_cast<uint32_t>(text.size() + 1));
    std::memcpy(bytes.getData(), text.data(), text.size());
    value = bytes;
}

// An empty list is stored as the single NUL of an empty text and reads back as an empty list. A
// list holding just one empty string is stored the same way and also reads back as empty.
void Property::setVectorOfStrings(const std::vector<std::string>& texts) {
    setString(strings::join(texts, listSeparator));
}

// Stored as decimal text, not as binary numbers: 5 and 10 become "5~10" plus the NUL, 5 bytes in
// total.
void Property::setListUint64(const std::vector<uint64_t>& numbers) {
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (uint64_t number : numbers) {
        texts.push_back(strings::toString(number));
    }
    setString(strings::join(texts, listSeparator));
}

// Puts a 4-byte little-endian length before each payload, so a reader can find the boundaries: 3
// bytes of data are stored as 03 00 00 00 and then the data, 7 bytes in total. An empty payload
// still contributes its four zero bytes.
void Property::setVectorOfPayloads(const std::vector<Payload>& payloads) {
    Payload joined;
    for (const Payload& payload : payloads) {
        uint8_t count[4];
        const uint32_t size = payload.getSize();
        for (int i = 0; i < 4; ++i) {
            count[i] = static_cast<uint8_t>(size >> (8 * i));
        }
        joined.append(count, sizeof(count));
        joined.append(payload);
    }
    value = joined;
}

// Writes the low width bytes, least significant first, as readLittleEndian expects: 0x1234 with
// width 2 becomes 34 12. Width must not exceed 8, since shifting a 64-bit number by 64 or more is
// undefined.
void Property::setLittleEndian(uint64_t number, uint32_t width) {
    Payload bytes = valueBuffer(width);
    for (uint32_t i = 0; i < width; ++i) {
        bytes.getData()[i] = static_cast<uint8_t>(number >> (8 * i));
    }
    value = bytes;
}

void Property::setUint8(uint8_t number) { setLittleEndian(number, 1); }
void Property::setSint8(int8_t number) { setLittleEndian(static_cast<uint8_t>(number), 1); }
void Property::setUint16(uint16_t number) { setLittleEndian(number, 2); }
void Property::setSint16(int16_t number) { setLittleEndian(static_cast<uint16_t>(number), 2); }
void Property::setUint32(uint32_t number) { setLittleEndian(number, 4); }
void Property::setSint32(int32_t number) { setLittleEndian(static_cast<uint32_t>(number), 4); }
void Property::setUint64(uint64_t number) { setLittleEndian(number, 8); }
void Property::setSint64(int64_t number) { setLittleEndian(static_cast<uint64_t>(number), 8); }
void Property::setULong(uint64_t number) { setLittleEndian(number, 8); }
void Property::setBoolean(bool flag) { setLittleEndian(flag ? 1 : 0, 1); }

void Property::setUint128(unsigned __int128 number) {
    Payload bytes = valueBuffer(16);
    for (uint32_t i = 0; i < 16; ++i) {
        bytes.getData()[i] = static_cast<uint8_t>(number >> (8 * i));
    }
    value = bytes;
}

// Copies the double's bytes as they lie in memory, so their order is the machine's own.
void Property::setDouble(double number) { setValue(&number, sizeof(number)); }

// Ignores the type name and does not extend a sign: a sint8 of -1 gives 255. An empty value gives
// 0, and bytes past the eighth are ignored.
uint64_t Property::getUint64() const { return readLittleEndian(value, 8); }

// Also works on a value from setListUint64, which uses the same joined form and yields the numbers
// as decimal texts.
std::vector<std::string> Property::getVectorOfStrings() const { return splitList(value); }

// Identifies the attribute, not its content: value, display name and description take no part.
bool Property::operator==(const Property& other) const {
    return strings::equals(key, other.key, true) && type == other.type;
}

bool Property::operator!=(const Property& other) const { return !(*this == other); }

// Orders by key alone, ignoring case. Two properties with the same key and different types are
// thus unequal yet neither is less, so an ordered set using this operator holds only one of them.
bool Property::operator<(const Property& other) const {
    // std::string compares bytes as unsigned char, shorter first on a tie.
    return upperCase(key) < upperCase(other.key);
}

std::string Property::toString() const {
    const ValueType* valueType = findValueType(type);
    return valueType ? valueType->toText(value) : std::string();
}

Status Property::fromString(const std::string& text) {
    const ValueType* valueType = findValueType(type);
    if (valueType && valueType->fromText(*this, text)) {
        return status::completedSuccessfully();
    }
    // A rejected text does not keep the previous value: "300" for a uint8 property leaves it
    // empty, as does an unknown type name.
    value = Payload();
    return status::invalidAttributeValueType();
}

}  // namespace core
}  // namespace morv
