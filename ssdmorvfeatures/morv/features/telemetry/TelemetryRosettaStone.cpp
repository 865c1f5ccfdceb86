/*
 * Turns the XML description of telemetry objects into flat field lists grouped by token, and
 * evaluates calculations over field values. The path overloads load the file into memory and pass
 * it to the stream overloads, which parse it through one helper and walk the children of the
 * telemetry element. One budget object travels by reference through the recursive flattening, so
 * its limits cover a whole document. Evaluation is separate from the XML: it binds the variables
 * in a fresh symbol table, compiles the expression, runs it and formats the number.
 */
#include "morv/features/telemetry/TelemetryRosettaStone.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <iterator>
#include <sstream>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <boost/format.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "morv/core/FileDescriptor.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Strings.h"
#include "morv/core/XmlConverter.h"
#include "morv/features/telemetry/math/Expression.h"
#include "morv/features/telemetry/math/SymbolTable.h"

namespace morv {
namespace features {
namespace telemetry {
namespace rosetta_stone {

const std::string DEFAULT_FIELD_NAME = "<not-set>";

namespace {

using boost::property_tree::ptree;

// Boost's XML reader stores an element's attributes as one child under this key, beside the real
// child elements, so loops over nested fields have to skip it.
const char* const attributeNode = "<xmlattr>";

// Limits of a document's flattening. Nesting and array repetition let a short
// document describe an enormous field list: past the nesting limit the rest of
// the structure is dropped, past the others the rest of the document.
constexpr unsigned maximumNesting = 32;
constexpr std::size_t maximumFields = 1000000;
// Elements read, fields or not: bounds repetitions of elements that yield no
// field at all.
constexpr std::size_t maximumReads = 2 * maximumFields;

// The running budget of one flattening, shared through the recursive getFields so that nested and
// repeated elements draw on the same counters.
struct Flattening {
    // Across the whole document.
    std::size_t fields = 0;
    // Raised before the kind of element is looked at, so comments and elements other than fields
    // count too.
    std::size_t reads = 0;
    // The structure being read is cut short; past the field or read limit, so
    // is the rest of the document.
    bool stopped = false;

    // Counters are raised before they are compared, so exactly 1000000 fields still fit and the
    // refused one leaves the count at 1000001. That keeps this true for the rest of the document,
    // whereas a stop for nesting does not by itself make it true.
    bool exhausted() const { return fields > maximumFields || reads > maximumReads; }
};

// Null stands for both a missing and an empty attribute child, so callers need one test. The
// pointer leads into the element and lasts only as long as that tree.
const ptree* attributesOf(const ptree& element) {
    auto found = element.find(attributeNode);
    if (found == element.not_found() || found->second.empty()) {
        return nullptr;
    }
    return &found->second;
}

bool hasChildElements(const ptree& element) {
    for (const auto& child : element) {
        if (child.first != attributeNode) {
            return true;
        }
    }
    return false;
}

bool hasElement(const ptree& document) {
    for (const auto& child : document) {
        if (child.first != "<xmlcomment>") {
            return true;
        }
    }
    return false;
}

// Reads the document and finds its first top-level "telemetry" element.
// Returns the problems met, in order; `telemetry` stays null when there is
// nothing to read.
std::vector<std::string> findTelemetryBlock(std::istream& stream, ptree& document, const ptree*& telemetry) {
    std::vector<std::string> problems;
    telemetry = nullptr;
    // The text is held in full because it is gone through twice, by the scan and then by the
    // reader.
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // The reader is handed only text the scan followed to its end; where it
    // could not, the problem is told in the reader's own words.
    const core::xml::XmlScan scan = core::xml::scanXml(text);
    if (!scan.nestingWithin) {
        problems.push_back("Error parsing xml: elements nest more than " +
                           std::to_string(core::xml::maximumXmlNesting) + " deep");
    } else if (!scan.followed) {
        problems.push_back("Error parsing xml: <unspecified file>(" + std::to_string(scan.line) +
                           "): " + scan.problem);
    } else {
        try {
            std::istringstream parsed(text);
            boost::property_tree::read_xml(parsed, document);
        } catch (const boost::property_tree::ptree_error& error) {
            problems.push_back(std::string("Error parsing xml: ") + error.what());
            // Whatever was built before the exception is discarded, so the empty-tree test below
            // ends the search.
            document.clear();
        }
    }
    if (problems.empty() && !hasElement(document)) {
        // The reader accepts a text without any element; XML does not.
        problems.push_back("Error parsing xml: the document holds no element");
        document.clear();
    }
    // Each failure above arrives here with an empty tree, as callers pass in a fresh one, so a
    // document that cannot be parsed yields two messages: its own and this one.
    if (document.empty()) {
        problems.push_back("Empty ptree? ... something is wrong.");
        return problems;
    }
    for (const auto& child : document) {
        if (child.first == "telemetry") {
            // Points into the document, which the caller has to keep alive and unchanged while it
            // uses the result.
            telemetry = &child.second;
            return problems;
        }
    }
    problems.push_back("Couldn't find telemetry block in xml.");
    return problems;
}

// The whole regular file at `path` (symbolic links followed), or the
// problem that kept it from being read.
bool readDocumentFile(const std::string& path, std::stringstream& contents, std::string& problem) {
    boost::system::error_code error;
    if (!boost::filesystem::is_regular_file(path, error) || error) {
        problem = "File doesn't seem to be regular/exist: " + path;
        return false;
    }
    int descriptor;
    do {
        // A signal can interrupt the open before it finishes, which is no failure of the file, so
        // it is tried again. O_CLOEXEC keeps the descriptor from passing to a program started by
        // exec.
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    core::FileDescriptor file(descriptor);
    if (!file.isOpen()) {
        problem = "File existed but couldn't be opened: " + path;
        return false;
    }
    char buffer[65536];
    for (;;) {
        // A read may deliver fewer bytes than asked for, so a short count is not the end; only
        // zero is. After a failure the contents may hold part of the file, and both callers drop
        // them.
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            problem = "File existed but couldn't be opened: " + path;
            return false;
        }
        if (count == 0) {
            return true;
        }
        contents.write(buffer, count);
    }
}

// An arraySize is a count of repetitions, in decimal or with "0x" in
// hexadecimal; more repetitions than a document may hold fields are refused
// with the rest, before any of them is made.
bool readCount(const std::string& text, uint32_t& count) {
    const bool hexadecimal = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
                             core::strings::isHex(text);
    if (!core::strings::isNumber(text) && !hexadecimal) {
        return false;
    }
    const std::string digits = hexadecimal ? text.substr(2) : text;
    // Leading zeros aside, a count within the limit has at most seven digits.
    const std::size_t significant = digits.find_first_not_of('0');
    // Counting digits first keeps the conversion far from overflow. In 0001000000 three zeros are
    // passed over and seven digits remain, so it goes on and is accepted; 10000000 has eight and
    // is refused here. A text of zeros only has no significant digit and gives 0.
    if (significant != std::string::npos && digits.size() - significant > 7) {
        return false;
    }
    const uint64_t value = core::strings::toUint64(text);
    // Seven digits can still exceed the limit: 1000001 stops here, while 0xF4240, which is
    // 1000000, passes.
    if (value > maximumFields) {
        return false;
    }
    count = static_cast<uint32_t>(value);
    return true;
}

// False for an attribute that fields do not have.
bool applyFieldAttribute(Field& field, const std::string& name, const std::string& value) {
    if (name == "name") {
        field.name = value;
    } else if (name == "uid") {
        field.uid = value;
    } else if (name == "unit") {
        field.unit = core::strings::cleanAscii(value);
    } else if (name == "type") {
        field.fieldType = fieldTypeFromString(value);
    } else if (name == "offsetBit") {
        // Bit and byte parts add up instead of replacing each other, whatever their order:
        // offsetByte 2 with offsetBit 3 gives 2 * 8 + 3 = 19 bits. The two size attributes work
        // the same way.
        field.offsetInBits += static_cast<uint32_t>(core::strings::toUint64(value));
    } else if (name == "offsetByte") {
        field.offsetInBits += BITS_IN_BYTE * static_cast<uint32_t>(core::strings::toUint64(value));
    } else if (name == "sizeBit") {
        field.sizeInBits += static_cast<uint32_t>(core::strings::toUint64(value));
    } else if (name == "sizeByte") {
        field.sizeInBits += BITS_IN_BYTE * static_cast<uint32_t>(core::strings::toUint64(value));
    } else if (name == "display") {
        field.display = core::strings::toBool(value);
    } else {
        return false;
    }
    return true;
}

std::string line(const std::string& label, const std::string& value) {
    std::string text = "    " + label;
    // Pads so that the values line up. resize would also cut a longer text, so a label may have at
    // most 17 characters after the four blanks; the longest in use, "offsetInBits:", has 13.
    text.resize(21, ' ');
    return text + value + "\n";
}

// As std::stold reads a value: leading blanks skipped, the longest numeric
// prefix taken. False when nothing converts or the value is out of range.
bool toLongDouble(const std::string& text, long double& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtold sets errno only on failure, so an old ERANGE would otherwise reject a good value. An
    // end pointer still at the beginning means that nothing was converted; 12abc is accepted as
    // 12.
    errno = 0;
    value = std::strtold(begin, &end);
    return end != begin && errno != ERANGE;
}

// The values of a text of several, one between each two "," (an empty part
// is no number). One buffer serves every part, so reading costs no allocation
// per value.
bool toLongDoubles(const std::string& text, std::vector<long double>& values) {
    values.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
    std::string part;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // For "1,2" the first pass takes 1 and moves start to 2; the second finds no further
        // comma, takes the rest and ends. A trailing comma leaves an empty last part, so "1," is
        // refused.
        part.assign(text, start, comma == std::string::npos ? std::string::npos : comma - start);
        long double value = 0;
        if (!toLongDouble(part, value)) {
            return false;
        }
        values.push_back(value);
        if (comma == std::string::npos) {
            return true;
        }
        start = comma + 1;
    }
}

std::string formatResult(long double value) {
    // Integral values beyond the 64-bit integer types, infinities included,
    // have no integer form.
    const long double lowest = -9223372036854775808.0L;
    const long double beyondUnsigned = 18446744073709551616.0L;
    // Whatever sign bit the arithmetic left on it, NaN reads one way.
    if (std::isnan(value)) {
        return "nan";
    }
    // The range tests protect the casts below, since converting a floating value outside the
    // integer type's range is undefined. 3.14159 gives 3.14, and 1e20, though whole, gives
    // 100000000000000000000.00.
    if (value != std::floor(value) || value < lowest || value >= beyondUnsigned) {
        return (boost::format("%.2f") % value).str();
    }
    // Negative values need the signed type; the rest go through the unsigned one, which also
    // covers 2^63 up to 2^64 - 1. Negative zero is not below 0 and prints as 0.
    if (value < 0) {
        return (boost::format("%lld") % static_cast<long long>(value)).str();
    }
    return (boost::format("%llu") % static_cast<unsigned long long>(value)).str();
}

void getFields(const DocumentNode& node, unsigned depth, Flattening& budget, std::vector<Field>& output);

}  // namespace

FieldType fieldTypeFromString(const std::string& text) {
    static const std::pair<const char*, FieldType> types[] = {
        {"eUint", eUint}, {"eInt", eInt}, {"eDecimal", eDecimal},
        {"eStr", eStr},   {"eArray", eArray}, {"eStruct", eStruct},
    };
    for (const auto& type : types) {
        if (text == type.first) {
            return type.second;
        }
    }
    return eUnknown;
}

std::string fieldTypeToString(FieldType type) {
    switch (type) {
    case eUint:
        return "eUint";
    case eInt:
        return "eInt";
    case eDecimal:
        return "eDecimal";
    case eStr:
        return "eStr";
    case eArray:
        return "eArray";
    case eStruct:
        return "eStruct";
    default:
        return "eUnknown";
    }
}

std::string toString(const Field& field) {
    // The two tests are equal when both members are set or both are zero. A field of 32 bits
    // without an array size compares true with false and passes in silence. The text is made
    // either way.
    if ((field.sizeInBits != 0) == (field.arraySize != 0)) {
        MORV_LOG(warning)
            << "Either both sizeInBits and arraySize is set, or both are not set. Only one should be set!";
    }
    std::string text = line("name:", field.name) + line("uid:", field.uid);
    if (field.fieldType == eArray) {
        text += line("Type:", "Array") + line("arraySize:", std::to_string(field.arraySize));
    } else if (field.arrayIndex == -1) {
        text += line("Type:", "Normal") + line("sizeInBits:", std::to_string(field.sizeInBits));
    } else {
        text += line("Type:", "ArrayItem") +
                line("arrayIndex:", std::to_string(static_cast<uint32_t>(field.arrayIndex))) +
                line("sizeInBits:", std::to_string(field.sizeInBits));
    }
    text += line("offsetInBits:", std::to_string(field.offsetInBits));
    text += line("fieldType:", fieldTypeToString(field.fieldType));
    text += line("unit:", field.unit);
    return text;
}

std::string toString(const TelemetryStructure& structure) {
    std::string text = "token: " + std::to_string(structure.token) + "\n";
    text += "  versionMajor: " + std::to_string(structure.versionMajor) + "\n";
    text += "  versionMinor: " + std::to_string(structure.versionMinor) + "\n";
    for (const Field& field : structure.fields) {
        text += "  Field:\n" + toString(field);
    }
    return text;
}

namespace {

// Appends the fields of `node` to `output`: the node's own field, then its
// nested fields, each placed after the one before.
void getFields(const DocumentNode& node, unsigned depth, Flattening& budget, std::vector<Field>& output) {
    // Once stopped, the remaining calls return here without counting or logging, so a limit is not
    // reported again for each element left.
    if (budget.stopped) {
        return;
    }
    if (++budget.reads > maximumReads) {
        MORV_LOG(error) << "Telemetry structure has more than " << maximumReads
                        << " elements to read; the rest of it is dropped.";
        budget.stopped = true;
        return;
    }
    if (node.first != "field") {
        MORV_LOG(warning) << "Non-field item passed to getFields() with itr: " << node.first;
        return;
    }
    // Direct children of a structure have depth 1, so 32 nested levels are read and the 33rd stops
    // the structure. This bounds the recursion as well.
    if (depth > maximumNesting) {
        MORV_LOG(error) << "Telemetry structure nests fields more than " << maximumNesting
                        << " deep; the rest of it is dropped.";
        budget.stopped = true;
        return;
    }
    const ptree* attributes = attributesOf(node.second);
    // An element without attributes is skipped together with the elements inside it.
    if (attributes == nullptr) {
        return;
    }
    Field field;
    // Kept until the loop ends, because attributes come in document order and the message needs
    // the name, which may follow arraySize.
    std::optional<std::string> notACount;
    for (const auto& attribute : *attributes) {
        if (attribute.first == "arraySize") {
            if (!readCount(attribute.second.data(), field.arraySize)) {
                notACount = attribute.second.data();
            }
        } else if (!applyFieldAttribute(field, attribute.first, attribute.second.data())) {
            MORV_LOG(warning) << "Unsupported attribute was given in xml: " << attribute.first;
        }
    }
    if (notACount) {
        MORV_LOG(error) << "arraySize of field " << field.name << " is not a count: " << *notACount
                        << "; the field is dropped.";
        return;
    }
    // Arrays and structures only hold other fields and get no entry of their own. Anything else
    // does, eUnknown included.
    if (field.fieldType != eArray && field.fieldType != eStruct) {
        if (++budget.fields > maximumFields) {
            MORV_LOG(error) << "Telemetry structure has more than " << maximumFields
                            << " fields; the rest of it is dropped.";
            budget.stopped = true;
            return;
        }
        output.push_back(field);
    }
    // Without this, an empty array of a million items would loop a million times to add nothing.
    if (!hasChildElements(node.second)) {
        return;
    }
    // Packing starts at the offset of this element. For an array at offsetByte 2 with arraySize 2
    // and children a of 8 bits and b of 16, the entries are a_0 at 16, b_0 at 24, a_1 at 40 and
    // b_1 at 48.
    uint32_t position = field.offsetInBits;
    // An arraySize of 0, the default, means one pass. The size repeats the children whatever the
    // type of this field, but only eArray numbers them.
    const uint64_t repetitions = field.arraySize == 0 ? 1 : field.arraySize;
    for (uint64_t index = 0; index < repetitions && !budget.stopped; ++index) {
        for (const auto& child : node.second) {
            if (child.first == attributeNode) {
                continue;
            }
            // One child can append many entries, so all those from this index on are adjusted, not
            // just the last.
            const std::size_t first = output.size();
            getFields(child, depth + 1, budget, output);
            for (std::size_t at = first; at < output.size(); ++at) {
                Field& nested = output[at];
                // Replaces whatever offset the entry had, whether given in the XML or worked out
                // by the inner call. Inner entries are already packed in order, so laying them out
                // again keeps their sequence.
                nested.offsetInBits = position;
                // Inner calls run first, so the nearest enclosing element that sets display
                // decides, and a value on the field itself is kept.
                if (!nested.display.has_value()) {
                    nested.display = field.display;
                }
                if (field.fieldType == eArray) {
                    nested.arrayIndex = static_cast<int32_t>(index);
                    // Suffixes go from the innermost array outwards: x at inner index 1 and outer
                    // index 0 becomes x_1_0, while arrayIndex ends as the outer index, 0.
                    nested.name += "_" + std::to_string(index);
                }
                position += nested.sizeInBits;
            }
            // Checked only after the loop above, so that entries added before the stop still get
            // their position and name.
            if (budget.stopped) {
                break;
            }
        }
    }
}

}  // namespace

std::vector<Field> getFields(const DocumentNode& node) {
    Flattening budget;
    std::vector<Field> fields;
    getFields(node, 1, budget, fields);
    return fields;
}

TelemetryStructureMap getTelemetryStructureMap(std::istream& stream) {
    TelemetryStructureMap structures;
    ptree document;
    const ptree* telemetry = nullptr;
    for (const std::string& problem : findTelemetryBlock(stream, document, telemetry)) {
        MORV_LOG(error) << problem;
    }
    if (telemetry == nullptr) {
        return structures;
    }
    // The limits hold for the whole document: many structures must not
    // multiply them.
    Flattening budget;
    for (const auto& child : *telemetry) {
        if (child.first != "telemetry_struct") {
            continue;
        }
        TelemetryStructure structure;
        if (const ptree* attributes = attributesOf(child.second)) {
            for (const auto& attribute : *attributes) {
                const std::string& value = attribute.second.data();
                if (attribute.first == "token") {
                    structure.token = static_cast<uint32_t>(core::strings::toUint64(value));
                } else if (attribute.first == "versionMajor") {
                    structure.versionMajor = static_cast<uint16_t>(core::strings::toUint64(value));
                } else if (attribute.first == "versionMinor") {
                    structure.versionMinor = static_cast<uint16_t>(core::strings::toUint64(value));
                } else {
                    MORV_LOG(warning) << "Unknown attribute found on telemetry_struct: " << attribute.first;
                }
            }
        }
        // Clears a stop caused by nesting, which ends only its own structure. Past the field or
        // read limit the flag stays set, so each later structure is still recorded, but without
        // fields.
        budget.stopped = budget.exhausted();
        for (const auto& node : child.second) {
            if (node.first == attributeNode) {
                continue;
            }
            getFields(node, 1, budget, structure.fields);
        }
        // Structures sharing a token are kept in document order, even with equal versions;
        // getTelemetryStructure takes the first match.
        structures[structure.token].push_back(std::move(structure));
    }
    return structures;
}

TelemetryStructureMap getTelemetryStructureMap(const std::string& path) {
    std::stringstream contents;
    std::string problem;
    if (!readDocumentFile(path, contents, problem)) {
        MORV_LOG(error) << problem;
        return TelemetryStructureMap();
    }
    return getTelemetryStructureMap(contents);
}

std::optional<TelemetryStructure> getTelemetryStructure(const TelemetryStructureMap& structures, uint32_t token,
                                                        uint16_t versionMajor, uint16_t versionMinor) {
    auto entry = structures.find(token);
    if (entry == structures.end()) {
        MORV_LOG(debug) << "No matching structure found for token: " << token;
        return std::nullopt;
    }
    for (const TelemetryStructure& structure : entry->second) {
        if (structure.versionMajor == versionMajor && structure.versionMinor == versionMinor) {
            MORV_LOG(debug) << "About to give back: \n" << toString(structure);
            return structure;
        }
    }
    MORV_LOG(debug) << "No matching structure found for version: " << versionMajor << "." << versionMinor
                    << ". With token: " << token;
    return std::nullopt;
}

NameToCalculationMap getNameToCalculations(std::istream& stream) {
    NameToCalculationMap calculations;
    ptree document;
    const ptree* telemetry = nullptr;
    for (const std::string& problem : findTelemetryBlock(stream, document, telemetry)) {
        MORV_LOG(error) << problem;
    }
    if (telemetry == nullptr) {
        return calculations;
    }
    for (const auto& child : *telemetry) {
        if (child.first != "calc") {
            continue;
        }
        const ptree* attributes = attributesOf(child.second);
        if (attributes == nullptr) {
            continue;
        }
        std::string name;
        for (const auto& attribute : *attributes) {
            if (attribute.first == "name") {
                name = attribute.second.data();
            } else {
                MORV_LOG(warning) << "Unknown attribute on calc field: " << attribute.first;
            }
        }
        if (name.empty()) {
            MORV_LOG(error) << "Name not found on calc node. Will not be calculated.";
            continue;
        }
        // A later calc of the same name replaces the earlier one, unlike structures, where the
        // first match wins.
        calculations[name] = child.second.data();
    }
    return calculations;
}

NameToCalculationMap getNameToCalculations(const std::string& path) {
    std::stringstream contents;
    std::string problem;
    if (!readDocumentFile(path, contents, problem)) {
        MORV_LOG(error) << problem;
        return NameToCalculationMap();
    }
    return getNameToCalculations(contents);
}

namespace {

// Decides both how evaluateMath binds a value and which values evaluatedText declares, so the two
// agree on what a vector is.
bool isMultiValued(const std::string& text) { return core::strings::contains(text, ",", false); }

// Why a value was not added, when the log says so: its name is a reserved
// word, or equals an earlier one but for letter case. Other names the table
// refuses are no identifiers, left out without a word.
bool isReported(math::SymbolTable::Addition addition) {
    return addition == math::SymbolTable::Addition::reservedWord || addition == math::SymbolTable::Addition::taken;
}

// The warning for a refusal that is reported.
std::string refusal(const std::string& name, math::SymbolTable::Addition addition,
                    const math::SymbolTable& symbols) {
    if (addition == math::SymbolTable::Addition::reservedWord) {
        return "Value of " + name + " not added: its name is a reserved word";
    }
    return "Value of " + name + " not added: its name differs only in letter case from " + symbols.spelling(name);
}

// The text a failed evaluation logs: a declaration of each multi-valued
// variable, in descending name order, then the expression. Made only when the
// record is written, in one pass: it can be as long as all the values.
std::string evaluatedText(const VariableMap& variables, const std::string& expression) {
    // With a = 1,2 and b = 3, the expression a[0]+b gives "var a[2] := {1,2};" on one line and
    // "a[0]+b" on the next. The scalar b is left out.
    std::string text;
    for (auto variable = variables.rbegin(); variable != variables.rend(); ++variable) {
        const std::string& values = variable->second;
        if (isMultiValued(values)) {
            const auto count = std::count(values.begin(), values.end(), ',') + 1;
            text += "var " + variable->first + "[" + std::to_string(count) + "] := {";
            text += values;
            text += "};\n";
        }
    }
    return text + expression;
}

}  // namespace

std::optional<std::string> evaluateMath(const VariableMap& variables, const std::string& expression) {
    MORV_LOG(debug) << "Attempting to evaluate: " << expression;
    std::optional<std::string> result;
    math::SymbolTable symbols;
    // The map runs in ascending byte order, so of two names differing only in letter case the one
    // sorting first is bound: Temp wins over temp.
    for (const auto& variable : variables) {
        const std::string& name = variable.first;
        const std::string& text = variable.second;
        math::SymbolTable::Addition addition;
        if (isMultiValued(text)) {
            std::vector<long double> values;
            // One unreadable value ends the evaluation, even if the expression never names it.
            if (!toLongDoubles(text, values)) {
                MORV_LOG(error) << "Value of " << name << " is not a list of numbers: " << text;
                return result;
            }
            addition = symbols.addVector(name, std::move(values));
        } else {
            long double value = 0;
            if (!toLongDouble(text, value)) {
                MORV_LOG(error) << "Value of " << name << " is not a number: " << text;
                return result;
            }
            addition = symbols.addConstant(name, value);
        }
        if (isReported(addition)) {
            MORV_LOG(warning) << refusal(name, addition, symbols);
        }
    }
    symbols.addStandardConstants();

    math::Expression compiled;
    // compile reports a bad expression through its return value, while value() throws, for example
    // for a vector index out of range. In both cases the result stays empty.
    try {
        std::string diagnostic;
        if (!compiled.compile(expression, symbols, diagnostic)) {
            MORV_LOG(error) << "Math evaluation compilation gave this error: "
                            << (diagnostic.empty() ? std::string("No Error") : diagnostic);
            MORV_LOG(error) << "Fully coerced string to evaluate was: " << evaluatedText(variables, expression);
        } else {
            result = formatResult(compiled.value());
            MORV_LOG(debug) << "Calculation found: " << expression << " = " << *result;
        }
    } catch (const std::exception& exception) {
        MORV_LOG(error) << "Evaluation raised an exception: " << exception.what();
        MORV_LOG(error) << "Fully coerced string to evaluate was: " << evaluatedText(variables, expression);
    }
    return result;
}

}  // namespace rosetta_stone
}  // namespace telemetry
}  // namespace features
}  // namespace morv
