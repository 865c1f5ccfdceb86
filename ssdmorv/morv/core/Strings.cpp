/*
 * Tests, parses, formats and rearranges text without keeping state between calls. Parsing runs
 * through one template that reads like a classic-locale stream and reports no failure, so a caller
 * that must reject bad text has to test it first. Integer formatting builds the digits and then
 * pads them on the left. Narrow comparisons share one byte comparison that relies on its callers
 * to check lengths.
 */
#include "morv/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cwctype>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <type_traits>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "morv/core/Memory.h"
#include "morv/core/Payload.h"

namespace morv {
namespace core {
namespace strings {

namespace {

const char hexDigits[] = "0123456789ABCDEF";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The character must have passed isHexDigit: 'G' would give 16, which no longer fits one
// hexadecimal digit.
int hexDigitValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return c - 'A' + 10;
}

// The C library's case functions are only defined for unsigned char values.
char lowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char upperAscii(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Reads a number the way a formatted extraction from a classic-locale stream
// does: leading blanks skipped, optional sign, stop at the first character
// that cannot continue, 0 when nothing is read, the type's limit on overflow.
template <typename T>
T readNumber(const std::string& text, bool hexadecimal) {
    // Plain decimal digits that cannot overflow, as most texts are, need no
    // stream: the value is the same.
    if constexpr (std::is_integral<T>::value) {
        // Eighteen digits stay below 10^18, so the sum cannot wrap in 64 bits.
        if (!hexadecimal && !text.empty() && text.size() <= 18 && std::all_of(text.begin(), text.end(), isDigit)) {
            uint64_t value = 0;
            for (char c : text) {
                value = value * 10 + static_cast<uint64_t>(c - '0');
            }
            // For a narrower T such as int16_t, 40000 would go on to the stream, which gives the
            // limit 32767.
            if (value <= static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                return static_cast<T>(value);
            }
        }
    }
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    // In this mode the stream takes an optional 0x prefix, so "1F" and "0x1F" both give 31.
    if (hexadecimal) {
        stream >> std::hex;
    }
    T value = 0;
    stream >> value;
    return value;
}

// Never shortens: text already at or over the width comes back whole, and a width of zero or less
// means no padding. The fill goes in front of everything, a minus sign included.
std::string padLeft(std::string text, int width, char fill) {
    if (width > 0 && text.size() < static_cast<size_t>(width)) {
        text.insert(0, static_cast<size_t>(width) - text.size(), fill);
    }
    return text;
}

std::string decimal(uint64_t value, int width) { return padLeft(std::to_string(value), width, '0'); }

std::string decimal(int64_t value, int width) { return padLeft(std::to_string(value), width, '0'); }

std::string hexadecimal(uint64_t value, int width) {
    std::string digits;
    // The body runs before the test so that 0 still yields one digit. Digits come lowest first and
    // are put in front: 0x2F gives "F", then "2F", and width 4 makes it "002F".
    do {
        digits.insert(digits.begin(), hexDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return padLeft(digits, width, '0');
}

// Each character of the delimiters separates on its own, and empty pieces are kept: "a,,b" split
// at "," gives "a", "" and "b". Empty text gives one empty piece, so the result is never an empty
// vector.
template <typename Text>
std::vector<Text> splitText(const Text& text, const Text& delimiters) {
    std::vector<Text> pieces;
    size_t start = 0;
    for (;;) {
        size_t end = text.find_first_of(delimiters, start);
        if (end == Text::npos) {
            // After a trailing delimiter start equals the text's length, which substr accepts,
            // giving the empty last piece.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

// ---------------------------------------------------------------- tests

bool isNotAscii(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed. Tab, newline
    // and 0x7F count as not ASCII here; a space does not.
    unsigned char byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte > 0x7E;
}

// Digits only: a sign, a point or a blank fails, and so does empty text.
bool isNumber(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!isDigit(c)) {
            return false;
        }
    }
    return true;
}

// The 0x prefix is optional and no digit is required after it, so empty text passes too.
bool isHex(const std::string& text) {
    size_t start = 0;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        start = 2;
    }
    for (size_t i = start; i < text.size(); ++i) {
        if (!isHexDigit(text[i])) {
            return false;
        }
    }
    return true;
}

// Allows one leading minus and one point at any place, so "-.5" and "5." pass, while an exponent
// or a plus sign fails.
bool isDecimal(const std::string& text) {
    size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    bool pointSeen = false;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] == '.') {
            if (pointSeen) {
                return false;
            }
            pointSeen = true;
        } else if (!isDigit(text[i])) {
            return false;
        }
    }
    return true;
}

bool isBool(const std::string& text) {
    return text == "0" || text == "1" || equals(text, "true", true) || equals(text, "false", true);
}

bool contains(std::string_view text, std::string_view part, bool ignoreCase) {
    // The part counts only up to its first NUL.
    part = part.substr(0, part.find('\0'));
    if (part.size() > text.size()) {
        return false;
    }
    if (!ignoreCase) {
        return text.find(part) != std::string_view::npos;
    }
    // For an empty part the search returns the beginning, which is also the end when the text is
    // empty; the last test makes an empty part count as contained there too.
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return lowerAscii(a) == lowerAscii(b);
           }) != text.end() ||
           part.empty();
}

namespace {

// Whether `count` bytes at `a` and `b` are equal, with ASCII case ignored
// when asked.
bool sameBytes(const char* a, const char* b, size_t count, bool ignoreCase) {
    if (!ignoreCase) {
        return std::memcmp(a, b, count) == 0;
    }
    for (size_t i = 0; i < count; ++i) {
        // Equal bytes skip the folding; only differing ones are compared in upper case.
        if (a[i] != b[i] && upperAscii(a[i]) != upperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool startsWith(std::string_view text, std::string_view prefix, bool ignoreCase) {
    // The length test must come first, because sameBytes reads prefix.size() bytes from the text
    // unchecked.
    return text.size() >= prefix.size() && sameBytes(text.data(), prefix.data(), prefix.size(), ignoreCase);
}

bool endsWith(std::string_view text, std::string_view suffix, bool ignoreCase) {
    // The comparison starts where the suffix would begin: for "disk0" and "k0" that is offset 3. A
    // longer suffix would make that offset wrap, hence the length test.
    return text.size() >= suffix.size() &&
           sameBytes(text.data() + text.size() - suffix.size(), suffix.data(), suffix.size(), ignoreCase);
}

bool equals(std::string_view first, std::string_view second, bool ignoreCase) {
    // Lengths are compared first, so embedded NULs take part like other characters.
    return first.size() == second.size() && sameBytes(first.data(), second.data(), first.size(), ignoreCase);
}

bool contains(const std::wstring& text, const std::wstring& part, bool ignoreCase) {
    if (!ignoreCase) {
        // c_str() ends the part at its first NUL, as in the narrow overload.
        return text.find(part.c_str()) != std::wstring::npos;
    }
    // Only characters in the byte range fold; everything else stays.
    auto lower = [](wchar_t& c) {
        if (c >= 0 && c < 256) {
            c = static_cast<wchar_t>(std::tolower(static_cast<int>(c)));
        }
    };
    std::wstring foldedText = text;
    std::wstring foldedPart = part;
    for (wchar_t& c : foldedText) {
        lower(c);
    }
    for (wchar_t& c : foldedPart) {
        lower(c);
    }
    return foldedText.find(foldedPart.c_str()) != std::wstring::npos;
}

bool equals(const std::wstring& first, const std::wstring& second, bool ignoreCase) {
    if (first.size() != second.size()) {
        return false;
    }
    if (!ignoreCase) {
        return first == second;
    }
    // A copy of the current global locale, so which wide characters fold depends on the program's
    // locale setting, unlike in the wide contains.
    const std::locale locale;
    for (size_t i = 0; i < first.size(); ++i) {
        if (std::toupper(first[i], locale) != std::toupper(second[i], locale)) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- parsing

int64_t toInt64(const std::string& text) {
    // Decimal is tried before hexadecimal, so "10" is ten while "1F" and "0x10" are 31 and 16.
    // Text that is neither, such as "-5" or "12 GB", goes to the last read, giving -5 and 12.
    if (isNumber(text)) {
        return readNumber<int64_t>(text, false);
    }
    if (isHex(text)) {
        // The bits are kept, so sixteen F digits give -1.
        return static_cast<int64_t>(hexToUint64(text));
    }
    return readNumber<int64_t>(text, false);
}

// Tries the forms in the same order as toInt64, but decimal text above the signed range keeps its
// value here.
uint64_t toUint64(const std::string& text) {
    if (isNumber(text)) {
        return readNumber<uint64_t>(text, false);
    }
    if (isHex(text)) {
        return hexToUint64(text);
    }
    return readNumber<uint64_t>(text, false);
}

// Stops at the first character that is no hexadecimal digit, so "12G" gives 18; more than 64 bits
// of digits give the largest uint64_t.
uint64_t hexToUint64(const std::string& text) { return readNumber<uint64_t>(text, true); }

// The classic locale makes "1.5" one and a half even where the user's locale writes a comma.
double toDouble(const std::string& text) { return readNumber<double>(text, false); }

bool toBool(const std::string& text) { return equals(text, "true", true); }

// With separator "-", "0A-FF" becomes "0AFF" and then the bytes 0A and FF. A 0x prefix is not
// skipped: its two characters form a byte of their own.
Payload hexToPayload(const std::string& hexText, const std::string& separator) {
    std::string text = hexText;
    if (!separator.empty()) {
        replaceAll(text, separator, "");
    }
    // An odd count cannot be paired into bytes and gives an empty payload.
    if (text.size() % 2 != 0) {
        return Payload();
    }
    Payload payload(static_cast<uint32_t>(text.size() / 2));
    uint8_t* bytes = payload.getData();
    for (size_t i = 0; i < text.size() / 2; ++i) {
        char high = text[2 * i];
        char low = text[2 * i + 1];
        // Read as a hexadecimal number stops at the first non-digit.
        uint8_t value = 0;
        // A bad first digit leaves the byte 0, and a bad second one keeps the first digit
        // unshifted: "G1" gives 0 and "1G" gives 1.
        if (isHexDigit(high)) {
            value = static_cast<uint8_t>(hexDigitValue(high));
            if (isHexDigit(low)) {
                value = static_cast<uint8_t>(value * 16 + hexDigitValue(low));
            }
        }
        bytes[i] = value;
    }
    return payload;
}

std::string fromCharArray(const char* characters, uint64_t length) {
    if (characters == nullptr) {
        return std::string();
    }
    // The extra zero byte ends the text even when the source has no terminator within length. The
    // result stops at the first NUL.
    std::vector<char> buffer(length + 1, '\0');
    memCopy(buffer.data(), buffer.size(), characters, length);
    return std::string(buffer.data());
}

// ---------------------------------------------------------------- numbers to text

std::string toString(uint64_t value, int width) { return decimal(value, width); }
// The cast picks one of the two 64-bit decimal overloads; without it the call would be ambiguous.
std::string toString(uint32_t value, int width) { return decimal(static_cast<uint64_t>(value), width); }
std::string toString(uint16_t value, int width) { return decimal(static_cast<uint64_t>(value), width); }
std::string toString(uint8_t value, int width) { return decimal(static_cast<uint64_t>(value), width); }
std::string toString(int64_t value, int width) { return decimal(value, width); }
std::string toString(int32_t value, int width) { return decimal(static_cast<int64_t>(value), width); }
std::string toString(int16_t value, int width) { return decimal(static_cast<int64_t>(value), width); }
std::string toString(int8_t value, int width) { return decimal(static_cast<int64_t>(value), width); }

std::string toString(double value, int width, int precision) { return toString(value, width, precision, '0'); }

std::string toString(double value, int width, int precision, char fill) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    // With std::fixed the precision counts digits after the point: 3.14159 at precision 2 gives
    // "3.14", and width 6 filled with '0' gives "003.14".
    stream << std::fixed << std::setprecision(precision) << value;
    return padLeft(stream.str(), width, fill);
}

std::string toHexString(uint64_t value, int width) { return hexadecimal(value, width); }
std::string toHexString(uint32_t value, int width) { return hexadecimal(value, width); }
std::string toHexString(uint16_t value, int width) { return hexadecimal(value, width); }
std::string toHexString(uint8_t value, int width) { return hexadecimal(value, width); }
std::string toHexString(int64_t value, int width) { return hexadecimal(static_cast<uint64_t>(value), width); }
// Widening through int64_t extends the sign, so -1 prints as sixteen F digits, not eight; the
// narrower signed overloads do the same.
std::string toHexString(int32_t value, int width) {
    return hexadecimal(static_cast<uint64_t>(static_cast<int64_t>(value)), width);
}
std::string toHexString(int16_t value, int width) {
    return hexadecimal(static_cast<uint64_t>(static_cast<int64_t>(value)), width);
}
std::string toHexString(int8_t value, int width) {
    return hexadecimal(static_cast<uint64_t>(static_cast<int64_t>(value)), width);
}

std::string toHexString(const uint8_t* bytes, uint32_t length) { return bytesToHex(bytes, length); }
std::string toHexString(const Payload& payload) { return bytesToHex(payload); }

std::string boolToString(bool value) { return value ? "True" : "False"; }

std::string toSizeString(uint64_t bytes, bool decimalUnits, bool wholeNumber) {
    static const char* const units[] = {"MB", "GB", "TB", "PB"};
    const double base = decimalUnits ? 1000.0 : 1024.0;
    // Megabytes are the smallest unit, so 500000 bytes in decimal units read "0.50 MB".
    double value = static_cast<double>(bytes) / base / base;
    size_t unit = 0;
    // The unit is chosen before rounding, so 999999999 bytes read 1000.00 MB.
    while (value >= base && unit + 1 < sizeof(units) / sizeof(units[0])) {
        value /= base;
        ++unit;
    }
    // Whole numbers drop the fraction instead of rounding: 1500000000 bytes in decimal units give
    // "1.50 GB" or "1 GB".
    std::string number = wholeNumber ? toString(static_cast<int64_t>(value)) : toString(value, 0, 2);
    return number + " " + units[unit];
}

// ---------------------------------------------------------------- bytes to text

std::string bytesToHex(const uint8_t* bytes, uint32_t length) {
    std::string text;
    if (bytes == nullptr) {
        return text;
    }
    // Widened before doubling, since a length of 2^31 or more would wrap in 32 bits.
    text.reserve(static_cast<size_t>(length) * 2);
    for (uint32_t i = 0; i < length; ++i) {
        text += hexDigits[bytes[i] >> 4];
        text += hexDigits[bytes[i] & 0xF];
    }
    return text;
}

std::string bytesToHex(const Payload& payload) {
    return bytesToHex(payload.getData(), payload.getSize());
}

// Each line holds an offset, the bytes in hexadecimal and their characters: 41 00 gives "0000: 41
// 00  A.". A short last line is not padded, so its characters start further left.
std::string hexDump(const uint8_t* bytes, uint32_t length, uint32_t bytesPerLine) {
    std::string text;
    if (length == 0 || bytes == nullptr) {
        return text;
    }
    // Zero per line would never advance: dump everything on one line.
    if (bytesPerLine == 0) {
        bytesPerLine = length;
    }
    for (uint32_t lineStart = 0; lineStart < length;) {
        // Advancing by this clipped length makes lineStart end exactly at length and keeps it from
        // wrapping.
        uint32_t lineLength = std::min(bytesPerLine, length - lineStart);
        text += toHexString(lineStart, 4);
        text += ": ";
        for (uint32_t i = 0; i < lineLength; ++i) {
            uint8_t byte = bytes[lineStart + i];
            text += hexDigits[byte >> 4];
            text += hexDigits[byte & 0xF];
            text += ' ';
            // Sets groups of eight apart, but adds no gap after the last byte of a line.
            if ((i + 1) % 8 == 0 && i + 1 < lineLength) {
                text += ' ';
            }
        }
        text += ' ';
        for (uint32_t i = 0; i < lineLength; ++i) {
            uint8_t byte = bytes[lineStart + i];
            // A space also shows as a dot, since the range starts at 0x21.
            text += (byte >= 0x21 && byte <= 0x7E) ? static_cast<char>(byte) : '.';
        }
        lineStart += lineLength;
        if (lineStart < length) {
            text += '\n';
        }
    }
    return text;
}

std::string hexDump(const Payload& payload, uint32_t bytesPerLine) {
    return hexDump(payload.getData(), payload.getSize(), bytesPerLine);
}

// ---------------------------------------------------------------- other text operations

std::vector<std::string> split(const std::string& text, const std::string& delimiters) {
    // Passing through c_str() cuts the delimiters at their first NUL, so NUL cannot separate.
    return splitText(text, std::string(delimiters.c_str()));
}

std::vector<std::wstring> split(const std::wstring& text, const std::wstring& delimiters) {
    return splitText(text, std::wstring(delimiters.c_str()));
}

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
    size_t length = 0;
    for (const std::string& part : parts) {
        // Counts one separator more than is written, which only reserves slightly too much.
        length += part.size() + separator.size();
    }
    std::string text;
    text.reserve(length);
    for (size_t i = 0; i < parts.size(); ++i) {
        // Separators go between parts only: "a" and "b" with "~" give "a~b". An empty list and a
        // list of one empty part both give empty text.
        if (i > 0) {
            text += separator;
        }
        text += parts[i];
    }
    return text;
}

std::string cleanAscii(const std::string& text) {
    std::string printable;
    printable.reserve(text.size());
    for (char c : text) {
        if (!isNotAscii(c)) {
            printable += c;
        }
    }
    // Trimming follows the filtering so that spaces next to removed control characters go too;
    // spaces inside the text stay.
    size_t first = printable.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::string();
    }
    size_t last = printable.find_last_not_of(' ');
    return printable.substr(first, last - first + 1);
}

std::string removeDigits(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (!isDigit(c)) {
            result += c;
        }
    }
    return result;
}

std::string between(const std::string& text, const std::string& startMarker, const std::string& endMarker) {
    size_t start = text.find(startMarker);
    if (start == std::string::npos) {
        return std::string();
    }
    // This search also begins at the start of the text, so the first end marker anywhere counts.
    size_t end = text.find(endMarker);
    if (end == std::string::npos) {
        return std::string();
    }
    size_t contentStart = start + startMarker.size();
    // Keeps the length below from wrapping when the end marker precedes the content; identical
    // markers therefore give empty text.
    if (contentStart >= end) {
        return std::string();
    }
    return text.substr(contentStart, end - contentStart);
}

// The search and replacement texts are copies, so they stay intact even if the caller passes the
// text being changed.
void replaceAll(std::string& text, std::string search, std::string replacement) {
    // An empty search text would match everywhere forever; leave the text alone.
    if (search.empty()) {
        return;
    }
    size_t position = 0;
    while ((position = text.find(search, position)) != std::string::npos) {
        text.replace(position, search.size(), replacement);
        // Steps over what was just inserted; otherwise replacing "a" with "aa" would never end.
        position += replacement.size();
    }
}

std::wstring toWide(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (char c : text) {
        // Sign-extends, so bytes from 0x80 up do not become the characters of the same number:
        // 0xE9 turns into -23 where wchar_t is signed. toNarrow restores the byte.
        wide += static_cast<wchar_t>(static_cast<signed char>(c));
    }
    return wide;
}

std::string toNarrow(const std::wstring& text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t c : text) {
        // Only the low eight bits survive, so 0x141 becomes 'A'.
        narrow += static_cast<char>(static_cast<uint32_t>(c) & 0xFF);
    }
    return narrow;
}

std::string propertyTreeToXml(const boost::property_tree::ptree& tree) {
    std::ostringstream stream;
    // An indent count of 0 adds no line breaks or indentation between elements. The encoding name
    // only goes into the declaration; the text is not converted.
    boost::property_tree::write_xml(stream, tree,
                                    boost::property_tree::xml_writer_make_settings<std::string>(' ', 0, "utf-8"));
    return stream.str();
}

// On entry size is the buffer's capacity, on return the bytes needed with the terminator, whatever
// the status. For "abc" a call with size 0 sets it to 4, and a second call with a buffer of that
// size succeeds.
Status copyToCharBuffer(const std::string& text, char* buffer, uint64_t& size) {
    const uint64_t needed = static_cast<uint64_t>(text.size()) + 1;
    Status result = status::completedSuccessfully();
    // Tested before the null check, so a null buffer with size 0 reports a buffer too small, not
    // invalid arguments.
    if (size < needed) {
        result = status::providedBufferNotLargeEnough();
    } else if (buffer != nullptr) {
        memCopy(buffer, size, text.c_str(), needed);
    } else {
        result = status::invalidArguments();
    }
    // Must follow the copy, which still needs the old capacity.
    size = needed;
    return result;
}

}  // namespace strings
}  // namespace core
}  // namespace morv
