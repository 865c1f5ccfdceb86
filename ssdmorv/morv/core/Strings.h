#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/property_tree/ptree_fwd.hpp>

#include "morv/core/Status.h"

namespace morv {
namespace core {

class Payload;

// Text helpers shared by the whole toolkit. Texts are byte strings: nothing
// here interprets an encoding, and case folding is plain ASCII folding.
// Arguments are read in place (const references or views): folding and
// trimming work on copies of their own or compare byte by byte, so they never
// touch the caller's text (replaceAll alone changes the text it is given).
// Comparisons test lengths before any byte.
namespace strings {

// Tests.
bool isNotAscii(char c);
bool isNumber(const std::string& text);
bool isHex(const std::string& text);
bool isDecimal(const std::string& text);
bool isBool(const std::string& text);
// The part counts up to its first NUL.
bool contains(std::string_view text, std::string_view part, bool ignoreCase);
bool startsWith(std::string_view text, std::string_view prefix, bool ignoreCase);
bool endsWith(std::string_view text, std::string_view suffix, bool ignoreCase);
bool equals(std::string_view first, std::string_view second, bool ignoreCase);
bool regexMatch(const std::string& text, const std::string& pattern);

bool contains(const std::wstring& text, const std::wstring& part, bool ignoreCase);
bool equals(const std::wstring& first, const std::wstring& second, bool ignoreCase);

// Parsing. Text that holds no number gives 0, a number too large for the
// type gives the type's limit; nothing throws.
int64_t toInt64(const std::string& text);
uint64_t toUint64(const std::string& text);
uint64_t hexToUint64(const std::string& text);
double toDouble(const std::string& text);
bool toBool(const std::string& text);
Payload hexToPayload(const std::string& text, const std::string& separator);
std::string fromCharArray(const char* characters, uint64_t length);

// Numbers to text: decimal, zero-filled on the left to at least `width`
// characters (the fill goes before a minus sign). size_t and uint64_t are one
// type on the target, so the first overload serves both.
std::string toString(uint64_t value, int width = 0);
std::string toString(uint32_t value, int width = 0);
std::string toString(uint16_t value, int width = 0);
std::string toString(uint8_t value, int width = 0);
std::string toString(int64_t value, int width = 0);
std::string toString(int32_t value, int width = 0);
std::string toString(int16_t value, int width = 0);
std::string toString(int8_t value, int width = 0);
std::string toString(double value, int width, int precision);
std::string toString(double value, int width, int precision, char fill);

// Upper-case hexadecimal without prefix, zero-filled to at least `width`
// digits. Signed values are widened to 64 bits first, so any negative value
// gives sixteen digits.
std::string toHexString(uint64_t value, int width);
std::string toHexString(uint32_t value, int width);
std::string toHexString(uint16_t value, int width);
std::string toHexString(uint8_t value, int width);
std::string toHexString(int64_t value, int width);
std::string toHexString(int32_t value, int width);
std::string toHexString(int16_t value, int width);
std::string toHexString(int8_t value, int width);
std::string toHexString(const uint8_t* bytes, uint32_t length);
std::string toHexString(const Payload& payload);

std::string boolToString(bool value);
std::string toSizeString(uint64_t bytes, bool decimalUnits, bool wholeNumber);

// Bytes to text.
std::string bytesToHex(const uint8_t* bytes, uint32_t length);
std::string bytesToHex(const Payload& payload);
std::string hexDump(const uint8_t* bytes, uint32_t length, uint32_t bytesPerLine);
std::string hexDump(const Payload& payload, uint32_t bytesPerLine);

// Other text operations.
std::vector<std::string> split(const std::string& text, const std::string& delimiters);
std::vector<std::wstring> split(const std::wstring& text, const std::wstring& delimiters);
std::string join(const std::vector<std::string>& parts, const std::string& separator);
std::string cleanAscii(const std::string& text);
std::string removeDigits(const std::string& text);
std::string between(const std::string& text, const std::string& startMarker, const std::string& endMarker);
// search and replacement may be the text itself.
void replaceAll(std::string& text, std::string search, std::string replacement);
std::string regexSearch(const std::string& text, const std::string& pattern);
std::wstring toWide(const std::string& text);
std::string toNarrow(const std::wstring& text);
std::string propertyTreeToXml(const boost::property_tree::ptree& tree);

// A regular expression compiled once, for a pattern that is matched again
// and again. A pattern that does not compile matches nothing, and an error
// while matching is no match, as with regexMatch.
class Pattern {
public:
    explicit Pattern(const std::string& pattern);
    bool matches(const std::string& text) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

// Copies `text` and a NUL into a caller-owned buffer of `size` bytes: status 37
// when it does not fit (nothing written), 36 for a null buffer, else 0. `size`
// always comes back as the size needed, so the caller can retry.
Status copyToCharBuffer(const std::string& text, char* buffer, uint64_t& size);

}  // namespace strings
}  // namespace core
}  // namespace morv
