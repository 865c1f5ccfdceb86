#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "morv/core/Payload.h"
#include "morv/core/Status.h"

namespace morv {
namespace core {

// The type names a property can carry. Each call builds a new string; names
// are compared exactly wherever a type is tested.
namespace property_types {

std::string string();
std::string sint8();
std::string sint16();
std::string sint32();
std::string sint64();
std::string uint8();
std::string uint16();
std::string uint32();
std::string uint64();
std::string uint128();
std::string ulong();
// "double" is a keyword, hence the trailing underscore; the name it returns
// is "double".
std::string double_();
std::string boolean();
std::string bytepointer();
std::string list_uint64();
std::string vectorOfStrings();
std::string hexValue();
std::string vectorOfPayloads();

}  // namespace property_types

// ulong and uint64 values are both 64 bits wide and uint64_t, unsigned long
// and size_t are one type here, so a ulong value is handed over in this tag
// to pick its own constructor.
struct ULong {
    uint64_t value;
};

// A named, typed value: every device attribute and every feature input and
// output. A property without a value is a definition; the attribute catalogue
// hands out definitions and callers combine them with a value.
//
// Copies share the value's bytes (see Payload); every value setter installs
// a new buffer, so setting a value on one copy leaves the others unchanged.
// No setter changes the type name: a value of another width is stored as
// given under the definition's type.
class Property {
public:
    Property();
    Property(const std::string& key, const std::string& displayName, const std::string& type);

    // A definition combined with a value; key, display name, description and
    // type come from the definition.
    Property(const Property& definition, const void* bytes, uint32_t length);
    Property(const Property& definition, const std::string& value);
    // Without this a string literal would pick the bool constructor.
    Property(const Property& definition, const char* value);
    Property(const Property& definition, const std::vector<std::string>& value);
    Property(const Property& definition, const std::vector<uint64_t>& value);
    Property(const Property& definition, const std::vector<Payload>& value);
    Property(const Property& definition, const Payload& value);
    Property(const Property& definition, bool value);
    Property(const Property& definition, double value);
    Property(const Property& definition, unsigned __int128 value);
    Property(const Property& definition, int8_t value);
    Property(const Property& definition, uint8_t value);
    Property(const Property& definition, int16_t value);
    Property(const Property& definition, uint16_t value);
    Property(const Property& definition, int32_t value);
    Property(const Property& definition, uint32_t value);
    Property(const Property& definition, int64_t value);
    Property(const Property& definition, uint64_t value);
    Property(const Property& definition, ULong value);

    const std::string& getKey() const;
    const std::string& getDisplayName() const;
    const std::string& getDescription() const;
    const std::string& getType() const;
    void setDescription(const std::string& description);

    uint32_t getSize() const;
    Payload& getValue();
    const Payload& getValue() const;

    void setValue(const void* bytes, uint32_t length);
    void setPayload(const Payload& payload);
    void setString(const std::string& value);
    void setVectorOfStrings(const std::vector<std::string>& value);
    void setListUint64(const std::vector<uint64_t>& value);
    void setVectorOfPayloads(const std::vector<Payload>& value);
    void setUint8(uint8_t value);
    void setSint8(int8_t value);
    void setUint16(uint16_t value);
    void setSint16(int16_t value);
    void setUint32(uint32_t value);
    void setSint32(int32_t value);
    void setUint64(uint64_t value);
    void setSint64(int64_t value);
    void setULong(uint64_t value);
    void setUint128(unsigned __int128 value);
    void setBoolean(bool value);
    void setDouble(double value);

    // The first (at most eight) bytes, little-endian; 0 for an empty value.
    uint64_t getUint64() const;
    // The stored "~"-joined text split again; empty for an empty value.
    std::vector<std::string> getVectorOfStrings() const;

    // Equal when the keys match with case ignored and the type names match
    // exactly; display name, description and value are not compared.
    bool operator==(const Property& other) const;
    bool operator!=(const Property& other) const;
    // Orders by key alone, case ignored.
    bool operator<(const Property& other) const;

    // The value's text form by type name; never fails.
    std::string toString() const;
    // Sets the value from text by type name. A rejected text gives status 40
    // (invalidAttributeValueType) and leaves the value empty; nothing throws.
    Status fromString(const std::string& text);

private:
    void setLittleEndian(uint64_t value, uint32_t width);

    std::string key;
    std::string displayName;
    std::string description;
    Payload value;
    std::string type;
};

}  // namespace core
}  // namespace morv
