#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/property_tree/ptree_fwd.hpp>

#include "morv/core/Status.h"

namespace morv {
namespace core {

class Payload;

// Text helpers shared by the whole toolkit. Texts are byte strings: nothing
// here interprets an encoding, and case folding is plain ASCII folding.
// Arguments are taken by value, so folding and trimming never touch the
// caller's text (replaceAll alone changes the text it is given).
namespace strings {

// Tests.
bool isNotAscii(char c);
bool isNumber(std::string text);
bool isHex(std::string text);
bool isDecimal(std::string text);
bool isBool(std::string text);
bool contains(std::string text, std::string part, bool ignoreCase);
bool startsWith(std::string text, std::string prefix, bool ignoreCase);
bool endsWith(std::string text, std::string suffix, bool ignoreCase);
bool equals(std::string first, std::string second, bool ignoreCase);
bool regexMatch(std::string text, std::string pattern);

bool contains(std::wstring text, std::wstring part, bool ignoreCase);
bool equals(std::wstring first, std::wstring second, bool ignoreCase);

// Parsing. Text that holds no number gives 0, a number too large for the
// type gives the type's limit; nothing throws.
int64_t toInt64(std::string text);
uint64_t toUint64(std::string text);
uint64_t hexToUint64(std::string text);
double toDouble(std::string text);
bool toBool(std::string text);
Payload hexToPayload(std::string text, std::string separator);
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
std::vector<std::string> split(std::string text, std::string delimiters);
std::vector<std::wstring> split(std::wstring text, std::wstring delimiters);
std::string join(std::vector<std::string> parts, std::string separator);
std::string cleanAscii(std::string text);
std::string removeDigits(std::string text);
std::string between(std::string text, std::string startMarker, std::string endMarker);
void replaceAll(std::string& text, std::string search, std::string replacement);
std::string regexSearch(std::string text, std::string pattern);
std::wstring toWide(std::string text);
std::string toNarrow(std::wstring text);
std::string propertyTreeToXml(const boost::property_tree::ptree& tree);

// Copies `text` and a NUL into a caller-owned buffer of `size` bytes: status 37
// when it does not fit (nothing written), 36 for a null buffer, else 0. `size`
// always comes back as the size needed, so the caller can retry.
Status copyToCharBuffer(std::string text, char* buffer, uint64_t& size);

}  // namespace strings
}  // namespace core
}  // namespace morv
