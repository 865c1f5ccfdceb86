// The telemetry structure description: which fields the body of a telemetry
// object holds, by object token and layout version, and the named
// calculations over field values. Both come from one XML document:
//
//   <telemetry>
//     <telemetry_struct token="..." versionMajor="..." versionMinor="...">
//       <field name="..." uid="..." type="eUint" offsetByte="..." sizeBit="..."/>
//       <field name="..." type="eArray" arraySize="4"> <field .../> </field>
//     </telemetry_struct>
//     <calc name="...">expression over field uids</calc>
//   </telemetry>
//
// Nothing here returns a status: problems go to the global log.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/property_tree/ptree_fwd.hpp>

namespace morv {
namespace features {
namespace telemetry {
namespace rosetta_stone {

// Default name and uid of a field; a uid equal to it means "no uid".
extern const std::string DEFAULT_FIELD_NAME;
constexpr uint32_t BITS_IN_BYTE = 8;

enum FieldType : uint32_t {
    eUint = 0,
    eInt = 1,
    eDecimal = 2,
    eStr = 3,
    eArray = 4,
    eStruct = 5,
    eUnknown = 255,
};

// Exact, case-sensitive; anything else (even "eUnknown") is eUnknown.
FieldType fieldTypeFromString(const std::string& text);
std::string fieldTypeToString(FieldType type);

struct Field {
    std::string name = DEFAULT_FIELD_NAME;
    std::string unit;
    std::string uid = DEFAULT_FIELD_NAME;
    uint32_t sizeInBits = 0;
    // Counted from the first bit of the object body.
    uint32_t offsetInBits = 0;
    uint32_t arraySize = 0;
    // -1: not an array item.
    int32_t arrayIndex = -1;
    FieldType fieldType = eUnknown;
    // Unset and true both show the value.
    std::optional<bool> display;
};

struct TelemetryStructure {
    uint32_t token = 0;
    uint16_t versionMajor = 0;
    uint16_t versionMinor = 0;
    // Flattened, in document order.
    std::vector<Field> fields;
};

// Token -> the structures with that token, one per version, in document order.
using TelemetryStructureMap = std::map<uint32_t, std::vector<TelemetryStructure>>;
// Calculation name -> expression text.
using NameToCalculationMap = std::map<std::string, std::string>;
// Field uid -> value text; the items of an array are joined by ",".
using VariableMap = std::map<std::string, std::string>;

// One node of the document: its name and its subtree.
using DocumentNode = std::pair<const std::string, boost::property_tree::ptree>;

// Multi-line text forms for log records and warnings.
std::string toString(const Field& field);
std::string toString(const TelemetryStructure& structure);

// Reads one child of a telemetry_struct or field element into a flat list of
// fields: nested fields are packed one after another from the position of
// their parent, array items get "_<index>" appended to their names, and an
// unset display is inherited from the parent.
std::vector<Field> getFields(const DocumentNode& node);

TelemetryStructureMap getTelemetryStructureMap(const std::string& path);
TelemetryStructureMap getTelemetryStructureMap(std::istream& document);

// Both version numbers must match exactly; the first such record wins.
std::optional<TelemetryStructure> getTelemetryStructure(const TelemetryStructureMap& structures, uint32_t token,
                                                        uint16_t versionMajor, uint16_t versionMinor);

NameToCalculationMap getNameToCalculations(const std::string& path);
NameToCalculationMap getNameToCalculations(std::istream& document);

// Evaluates an expression over the given variables: a value text holding ","
// is a vector of its values, any other a scalar. A value whose name is a
// reserved word, or differs from an earlier name only in letter case, is not
// added, with a warning. The result is "nan" when it is no number, printed
// with two decimals when it is fractional or beyond the 64-bit integers, else
// as a whole number. No value when the expression does not compile, a value
// text is no number, or the evaluation fails; the reason goes to the log.
// Binding the variables costs time and memory linear in their values, and a
// vector is read where it lies however often the expression names it; the
// text a failure logs is made only when the log writes it.
std::optional<std::string> evaluateMath(const VariableMap& variables, const std::string& expression);

}  // namespace rosetta_stone
}  // namespace telemetry
}  // namespace features
}  // namespace morv
