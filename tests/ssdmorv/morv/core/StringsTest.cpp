/*
 * Covers the string helpers: tests and comparisons, number parsing and formatting, hexadecimal
 * conversion and dumps, splitting, cleanup, regular expressions and copying into caller buffers.
 * Nearly all of it is table-driven, with the input or the computed result beside the expected
 * value. The parsers report no errors but fall back to zero, a clamped limit or an empty result,
 * so many rows exist to fix those fallbacks. The buffer copy at the end is the exception and
 * returns a status.
 */
#include "morv/core/Strings.h"

#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "morv/core/Payload.h"
#include "support/core/AttributeBytes.h"

namespace {

using morv::test::bytesOf;

namespace strings = morv::core::strings;
using morv::core::Payload;

TEST(Strings, TextTests) {
    struct Case {
        // The functions share a signature, so one table serves them all; the name is carried along
        // for the failure message.
        bool (*test)(const std::string&);
        const char* name;
        std::string text;
        bool expected;
    };
    // isHex strips one 0x prefix and accepts an empty rest, so "" and "0x" pass while "0x0x1"
    // fails on its second x. isNumber wants at least one digit and no sign. isDecimal allows one
    // leading minus and one point but does not insist on a digit, so "-" and "." pass; an exponent
    // does not. isBool needs the whole text to be true, false, 1 or 0, in any case.
    const Case cases[] = {
        {strings::isHex, "isHex", "", true},
        {strings::isHex, "isHex", "0x", true},
        {strings::isHex, "isHex", "0X1f", true},
        {strings::isHex, "isHex", "00FF", true},
        {strings::isHex, "isHex", "0", true},
        {strings::isHex, "isHex", "0xZ1", false},
        {strings::isHex, "isHex", "x1", false},
        {strings::isHex, "isHex", "G", false},
        {strings::isHex, "isHex", "0x0x1", false},
        {strings::isNumber, "isNumber", "", false},
        {strings::isNumber, "isNumber", "-5", false},
        {strings::isNumber, "isNumber", "007", true},
        {strings::isNumber, "isNumber", "1 ", false},
        {strings::isDecimal, "isDecimal", "-1.5", true},
        {strings::isDecimal, "isDecimal", "", true},
        {strings::isDecimal, "isDecimal", "-", true},
        {strings::isDecimal, "isDecimal", ".", true},
        {strings::isDecimal, "isDecimal", "5.", true},
        {strings::isDecimal, "isDecimal", "1.2.3", false},
        {strings::isDecimal, "isDecimal", "+1", false},
        {strings::isDecimal, "isDecimal", "1e5", false},
        {strings::isDecimal, "isDecimal", "--1", false},
        {strings::isBool, "isBool", "TRUE", true},
        {strings::isBool, "isBool", "1", true},
        {strings::isBool, "isBool", "0", true},
        {strings::isBool, "isBool", "fAlSe", true},
        {strings::isBool, "isBool", " true", false},
        {strings::isBool, "isBool", "yes", false},
        {strings::isBool, "isBool", "01", false},
        {strings::isBool, "isBool", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.test(c.text), c.expected) << c.name << "(\"" << c.text << "\")";
    }

    // The function is narrower than its name: tab and DEL count as not ASCII although both lie
    // below 0x80. Of the characters tried, the blank and '~', the two ends of the printable range,
    // are accepted.
    EXPECT_TRUE(strings::isNotAscii('\t'));
    EXPECT_TRUE(strings::isNotAscii('\x7F'));
    EXPECT_TRUE(strings::isNotAscii('\x80'));
    EXPECT_TRUE(strings::isNotAscii('\xFF'));
    EXPECT_FALSE(strings::isNotAscii(' '));
    EXPECT_FALSE(strings::isNotAscii('~'));
}

TEST(Strings, Comparisons) {
    struct Case {
        bool (*test)(std::string_view, std::string_view, bool);
        const char* name;
        std::string text;
        std::string other;
        bool ignoreCase;
        bool expected;
    };
    // An empty part is contained in any text here, even an empty one, and also counts as its start
    // and end. A part longer than the text must give false without reading past the text, as in
    // endsWith("c", "abc"). equals needs equal lengths, so "abc" is not "abcd" even with case
    // ignored.
    const Case cases[] = {
        {strings::equals, "equals", "abc", "ABC", true, true},
        {strings::equals, "equals", "abc", "ABC", false, false},
        {strings::equals, "equals", "", "", false, true},
        {strings::equals, "equals", "abc", "abcd", true, false},
        {strings::equals, "equals", "a\xE9", "A\xC9", true, false},  // only ASCII folds
        {strings::contains, "contains", "abc", "", false, true},
        {strings::contains, "contains", "", "", false, true},
        {strings::contains, "contains", "Model X1", "x1", true, true},
        {strings::contains, "contains", "Model X1", "x1", false, false},
        {strings::contains, "contains", "abc", std::string("b\0zz", 4), false, true},  // part ends at NUL
        {strings::startsWith, "startsWith", "ab", "abc", false, false},
        {strings::startsWith, "startsWith", "ABCD", "abc", true, true},
        {strings::startsWith, "startsWith", "ABCD", "abc", false, false},
        {strings::startsWith, "startsWith", "x", "", false, true},
        {strings::endsWith, "endsWith", "abc", "", false, true},
        {strings::endsWith, "endsWith", "ABC", "bc", true, true},
        {strings::endsWith, "endsWith", "ABC", "bc", false, false},
        {strings::endsWith, "endsWith", "c", "abc", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.test(c.text, c.other, c.ignoreCase), c.expected)
            << c.name << "(\"" << c.text << "\", \"" << c.other << "\", " << c.ignoreCase << ")";
    }

    // Folding works on copies: the caller's texts stay as they were.
    std::string text = "ABC";
    std::string part = "b";
    EXPECT_TRUE(strings::contains(text, part, true));
    EXPECT_EQ(text, "ABC");
    EXPECT_EQ(part, "b");
}

TEST(Strings, WideForms) {
    EXPECT_TRUE(strings::equals(std::wstring(L"abc"), std::wstring(L"ABC"), true));
    EXPECT_FALSE(strings::equals(std::wstring(L"abc"), std::wstring(L"ABC"), false));
    EXPECT_FALSE(strings::equals(std::wstring(L"ab"), std::wstring(L"abc"), true));
    EXPECT_TRUE(strings::contains(std::wstring(L"Model X1"), std::wstring(L"x1"), true));
    EXPECT_FALSE(strings::contains(std::wstring(L"Model X1"), std::wstring(L"x1"), false));
    // Characters beyond the byte range never fold.
    EXPECT_FALSE(strings::contains(std::wstring(1, wchar_t(0x141)), std::wstring(1, wchar_t(0x41)), true));
    EXPECT_EQ(strings::split(std::wstring(L"a,,b"), std::wstring(L",")),
              (std::vector<std::wstring>{L"a", L"", L"b"}));

    // Widening sign-extends each byte: 0x80 becomes -128 and 0xFF becomes -1 rather than 128 and
    // 255. Narrowing keeps the low byte, which restores the original text and turns 0x1234 into
    // 0x34.
    const std::string bytes("A\x80\xFF", 3);
    const std::wstring wide = strings::toWide(bytes);
    ASSERT_EQ(wide.size(), 3u);
    EXPECT_EQ(wide[0], wchar_t(0x41));
    EXPECT_EQ(wide[1], wchar_t(-128));
    EXPECT_EQ(wide[2], wchar_t(-1));
    EXPECT_EQ(strings::toNarrow(wide), bytes);
    EXPECT_EQ(strings::toNarrow(std::wstring(1, wchar_t(0x1234))), std::string("\x34"));
}

// Digits alone are decimal, even with leading zeros, so "0010" is 10 and not octal. A 0x prefix or
// a hexadecimal letter among nothing but hexadecimal digits switches to base 16: "1F" is 31.
// Otherwise parsing stops at the first character that does not fit, so "12xyz" is 12 and "abcz" is
// 0.
TEST(Strings, ParsesIntegers) {
    struct Case {
        std::string text;
        int64_t asInt64;
        uint64_t asUint64;
    };
    const uint64_t uint64Max = std::numeric_limits<uint64_t>::max();
    const int64_t int64Max = std::numeric_limits<int64_t>::max();
    const int64_t int64Min = std::numeric_limits<int64_t>::min();
    // Decimal overflow clamps to the limit of the result type, but hexadecimal keeps the 64-bit
    // pattern: sixteen F digits are -1 as int64, while the same number in decimal gives the int64
    // maximum. A negative text wraps as unsigned, so "-5" is the uint64 maximum minus 4, until it
    // is too large to represent and becomes the maximum.
    const Case cases[] = {
        {"", 0, 0},
        {"10", 10, 10},
        {"0010", 10, 10},
        {"0x10", 16, 16},
        {"00FF", 255, 255},
        {"1F", 31, 31},
        {"-5", -5, uint64Max - 4},
        {"  7", 7, 7},
        {"12.5", 12, 12},
        {"12xyz", 12, 12},
        {"12abc", 0x12ABC, 0x12ABC},  // all hexadecimal digits: read as hexadecimal
        {"abcz", 0, 0},
        {"   ", 0, 0},
        {"FFFFFFFFFFFFFFFF", -1, uint64Max},
        {"99999999999999999999", int64Max, uint64Max},
        {"-99999999999999999999", int64Min, uint64Max},
        {"18446744073709551615", int64Max, uint64Max},
        {"-1", -1, uint64Max},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strings::toInt64(c.text), c.asInt64) << "toInt64(\"" << c.text << "\")";
        EXPECT_EQ(strings::toUint64(c.text), c.asUint64) << "toUint64(\"" << c.text << "\")";
    }

    struct HexCase {
        std::string text;
        uint64_t expected;
    };
    // Here digits alone are hexadecimal too, so "10zz" gives 16, unlike the general parsers above.
    // Seventeen digits overflow and clamp to the maximum.
    const HexCase hexCases[] = {
        {"", 0}, {"0x1A2b", 0x1A2B}, {"0X10", 16}, {"ff", 255}, {"10zz", 16}, {"zz", 0},
        {"FFFFFFFFFFFFFFFF", uint64Max}, {"1FFFFFFFFFFFFFFFF", uint64Max},
    };
    for (const HexCase& c : hexCases) {
        EXPECT_EQ(strings::hexToUint64(c.text), c.expected) << "hexToUint64(\"" << c.text << "\")";
    }
}

TEST(Strings, ParsesDoublesAndBools) {
    struct Case {
        std::string text;
        double expected;
    };
    // Overflow yields the largest finite double instead of infinity. Unparsable text gives 0.0,
    // and text after a valid number is ignored.
    const Case cases[] = {
        {"", 0.0}, {"1.5", 1.5}, {" -2.25", -2.25}, {"1e3", 1000.0}, {"0.5-abc", 0.5}, {"x1", 0.0},
        {"1e999", std::numeric_limits<double>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strings::toDouble(c.text), c.expected) << "toDouble(\"" << c.text << "\")";
    }

    EXPECT_TRUE(strings::toBool("True"));
    EXPECT_TRUE(strings::toBool("TRUE"));
    EXPECT_TRUE(strings::toBool("true"));
    // toBool knows just the word true, in any case. "1" passes isBool and still converts to false
    // here.
    EXPECT_FALSE(strings::toBool("1"));
    EXPECT_FALSE(strings::toBool(" true"));
    EXPECT_FALSE(strings::toBool(""));
}

TEST(Strings, HexToPayload) {
    struct Case {
        std::string text;
        std::string separator;
        std::vector<uint8_t> expected;
    };
    // Characters are taken in pairs once the separators are left out. An odd count gives an empty
    // payload: "ABC" and "0A:1" both leave three characters. There is no prefix handling, so "0x"
    // is simply a pair with the value 0. "zA1z" splits into "zA", which gives 0, and "1z", which
    // gives 1.
    const Case cases[] = {
        {"0A:1b:FF", ":", {0x0A, 0x1B, 0xFF}},
        {"0a 0B", " ", {0x0A, 0x0B}},
        {"0a--0B", "--", {0x0A, 0x0B}},
        {"ABC", "", {}},
        {"", "", {}},
        {"0A:1", ":", {}},
        {"zA1z", "", {0x00, 0x01}},  // a non-digit first stores 0, a non-digit second the first digit
        {"0x", "", {0x00}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bytesOf(strings::hexToPayload(c.text, c.separator)), c.expected)
            << "hexToPayload(\"" << c.text << "\", \"" << c.separator << "\")";
    }
}

TEST(Strings, FromCharArray) {
    // The text ends at the first NUL or at the length, whichever comes first. The letters array
    // below has no NUL, so there the length is the sole bound.
    const char bytes[] = {'a', 'b', '\0', 'c', 'd'};
    EXPECT_EQ(strings::fromCharArray(bytes, 5), "ab");
    const char letters[] = {'x', 'y', 'z'};
    EXPECT_EQ(strings::fromCharArray(letters, 2), "xy");  // never longer than the length
    EXPECT_EQ(strings::fromCharArray(letters, 0), "");
    EXPECT_EQ(strings::fromCharArray(nullptr, 10), "");
}

TEST(Strings, NumbersToDecimalText) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    // The second argument is a minimum width filled on the left, with zeros unless told otherwise.
    // The fill goes before the sign, so -5 in width 4 is "00-5", and 12345 in width 3 is not cut.
    // Eight-bit values print as numbers, 65 and not "A". Doubles take width, decimals and fill
    // character: -1.5 with two decimals has five characters, so width 6 adds one zero.
    const Case cases[] = {
        {strings::toString(int32_t(-5), 4), "00-5"},
        {strings::toString(uint8_t(7), 3), "007"},
        {strings::toString(uint8_t(65)), "65"},
        {strings::toString(int8_t(-1)), "-1"},
        {strings::toString(int16_t(-32768)), "-32768"},
        {strings::toString(uint16_t(65535)), "65535"},
        {strings::toString(uint32_t(4294967295u)), "4294967295"},
        {strings::toString(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {strings::toString(size_t(42)), "42"},
        {strings::toString(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {strings::toString(int32_t(12345), 3), "12345"},
        {strings::toString(1.5, 0, 2), "1.50"},
        {strings::toString(-1.5, 6, 2), "0-1.50"},
        {strings::toString(2.0, 6, 1, ' '), "   2.0"},
        {strings::toString(0.125, 0, 0), "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(Strings, NumbersToHexText) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    const uint8_t bytes[] = {0x00, 0xAB};
    // Signed values are widened to 64 bits first, so a negative one prints sixteen digits whatever
    // the width: int8_t(-2) is FFFFFFFFFFFFFFFE. For the unsigned types the width is again a
    // minimum, and 0x12345 keeps its five digits in width 4. Byte arrays print two digits per
    // byte, so the leading 00 stays.
    const Case cases[] = {
        {strings::toHexString(int32_t(-1), 8), "FFFFFFFFFFFFFFFF"},
        {strings::toHexString(int8_t(-2), 2), "FFFFFFFFFFFFFFFE"},
        {strings::toHexString(int16_t(0x7F), 0), "7F"},
        {strings::toHexString(int64_t(16), 4), "0010"},
        {strings::toHexString(uint8_t(0x0A), 2), "0A"},
        {strings::toHexString(uint16_t(0xAB), 4), "00AB"},
        {strings::toHexString(uint32_t(0x12345), 4), "12345"},
        {strings::toHexString(uint32_t(0), 0), "0"},
        {strings::toHexString(uint64_t(0x123456789ABCDEF0), 8), "123456789ABCDEF0"},
        {strings::bytesToHex(bytes, 2), "00AB"},
        {strings::bytesToHex(bytes, 0), ""},
        {strings::toHexString(bytes, 2), "00AB"},
        {strings::bytesToHex(Payload(bytes, 2)), "00AB"},
        {strings::toHexString(Payload(bytes, 2)), "00AB"},
        {strings::bytesToHex(Payload()), ""},
        {strings::boolToString(true), "True"},
        {strings::boolToString(false), "False"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(Strings, SizeText) {
    struct Case {
        uint64_t bytes;
        bool decimalUnits;
        bool wholeNumber;
        std::string expected;
    };
    // MB is the smallest unit, so 0 bytes print as "0.00 MB". The unit is chosen before rounding:
    // 999999999 bytes are just under one decimal GB, stay in MB and round to "1000.00 MB". With
    // whole numbers the fraction is cut off, so 1536 << 20, which is 1.5 GB, prints as "1 GB".
    const Case cases[] = {
        {1ull << 30, false, false, "1.00 GB"},
        {1ull << 30, false, true, "1 GB"},
        {0, false, false, "0.00 MB"},
        {999999999, true, false, "1000.00 MB"},
        {1536ull << 20, false, false, "1.50 GB"},
        {1536ull << 20, false, true, "1 GB"},
        {2000000000000ull, true, false, "2.00 TB"},
        {5ull << 50, false, false, "5.00 PB"},
        {2048ull << 50, false, true, "2048 PB"},  // PB is the last unit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strings::toSizeString(c.bytes, c.decimalUnits, c.wholeNumber), c.expected)
            << c.bytes << " " << c.decimalUnits << " " << c.wholeNumber;
    }
}

TEST(Strings, HexDump) {
    std::vector<uint8_t> letters;
    // Builds 17 letters, A to Q, one more than a sixteen-byte line can hold.
    for (uint8_t b = 0x41; b <= 0x51; ++b) {
        letters.push_back(b);
    }
    // Values on both sides of the printable limits: 0x21 and 0x7E appear as themselves in the text
    // column, while 0x7F and even the blank, 0x20, appear as dots.
    const uint8_t mixed[] = {0x20, 0x21, 0x7E, 0x7F, 0x00, 0xFF};
    struct Case {
        std::string actual;
        std::string expected;
    };
    // Each line has an offset, the bytes and their text. A wider gap follows the eighth byte if
    // more come after it. A short last line is not padded, so its text column moves left, as in
    // "0010: 51  Q". Newlines stand between lines and not after the last.
    const Case cases[] = {
        {strings::hexDump(letters.data(), 3, 16), "0000: 41 42 43  ABC"},
        {strings::hexDump(letters.data(), 17, 16),
         "0000: 41 42 43 44 45 46 47 48  49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP\n0010: 51  Q"},
        {strings::hexDump(letters.data(), 8, 8), "0000: 41 42 43 44 45 46 47 48  ABCDEFGH"},
        {strings::hexDump(letters.data(), 9, 8), "0000: 41 42 43 44 45 46 47 48  ABCDEFGH\n0008: 49  I"},
        {strings::hexDump(letters.data(), 0, 16), ""},
        {strings::hexDump(mixed, 6, 16), "0000: 20 21 7E 7F 00 FF  .!~..."},
        // Zero bytes per line: everything on one line.
        {strings::hexDump(letters.data(), 3, 0), "0000: 41 42 43  ABC"},
        {strings::hexDump(Payload(letters.data(), 3), 16), "0000: 41 42 43  ABC"},
        {strings::hexDump(Payload(), 16), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }

    // Line offsets keep all their digits past 0xFFFF.
    std::vector<uint8_t> big(0x10001, 0x41);
    // 0x10001 bytes at 0x10000 per line leave one byte for the second line, whose offset 10000
    // needs five digits.
    std::string dump = strings::hexDump(big.data(), static_cast<uint32_t>(big.size()), 0x10000);
    EXPECT_NE(dump.find("\n10000: 41  A"), std::string::npos);
}

TEST(Strings, SplitAndJoin) {
    struct Case {
        std::string text;
        std::string delimiters;
        std::vector<std::string> expected;
    };
    // The second argument is a set of single characters, not one separator text. Each delimiter
    // found ends a part, so two in a row, or one at the end, give empty parts, and empty text
    // gives one empty part. Without delimiters the text comes back whole.
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"", ",", {""}},
        {"a,b,", ",", {"a", "b", ""}},
        {"abc", ",", {"abc"}},
        {"a,b", "", {"a,b"}},
        {"a b;c", " ;", {"a", "b", "c"}},
        {"a,b;c", std::string(",\0;", 3), {"a", "b;c"}},  // the set ends at a NUL
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strings::split(c.text, c.delimiters), c.expected) << "split(\"" << c.text << "\")";
    }

    // Separators go between elements, so empty elements remain visible as "a~~b" and a single
    // element gets none.
    EXPECT_EQ(strings::join({"a", "", "b"}, "~"), "a~~b");
    EXPECT_EQ(strings::join({"a"}, ", "), "a");
    EXPECT_EQ(strings::join({}, ", "), "");
}

TEST(Strings, TextCleanup) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    // cleanAscii drops the characters outside the printable range and trims blanks at both ends,
    // but keeps inner ones. between looks for the closing mark after the opening one, so "]x["
    // finds nothing. It returns empty text for a missing mark and for nothing in between alike.
    const Case cases[] = {
        {strings::cleanAscii("\tab c \r\n"), "ab c"},
        {strings::cleanAscii("   "), ""},
        {strings::cleanAscii(""), ""},
        {strings::cleanAscii(" \x80x\xFFy "), "xy"},
        {strings::removeDigits("a1b22c3"), "abc"},
        {strings::between("x[1]y", "[", "]"), "1"},
        {strings::between("]x[", "[", "]"), ""},
        {strings::between("x[]y", "[", "]"), ""},
        {strings::between("x[1y", "[", "]"), ""},
        {strings::between("x1]y", "[", "]"), ""},
        {strings::between("<a>b</a>", "<a>", "</a>"), "b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(Strings, ReplaceAll) {
    struct Case {
        std::string text;
        std::string search;
        std::string replacement;
        std::string expected;
    };
    // Searching resumes after the inserted text; otherwise replacing "a" with "aa" would find its
    // own output again and never end. Each of the three letters is doubled once, giving six.
    const Case cases[] = {
        {"a:b:c", ":", "", "abc"},
        {"aaa", "a", "aa", "aaaaaa"},  // inserted text is not searched again
        {"abab", "ab", "x", "xx"},
        {"abc", "z", "y", "abc"},
        {"abc", "", "z", "abc"},  // an empty search text changes nothing
        {"", "a", "b", ""},
    };
    for (const Case& c : cases) {
        // The function edits its argument in place, so it works on a copy of the constant table
        // entry.
        std::string text = c.text;
        strings::replaceAll(text, c.search, c.replacement);
        EXPECT_EQ(text, c.expected) << "replaceAll(\"" << c.text << "\", \"" << c.search << "\")";
    }
}

TEST(Strings, RegularExpressions) {
    struct MatchCase {
        std::string text;
        std::string pattern;
        bool expected;
    };
    // A malformed pattern such as "a(" must give false, not an exception. The same holds for the
    // last row: the nested stars can divide forty letters in a vast number of ways, and the text
    // has no 'c' to end on.
    const MatchCase matchCases[] = {
        {"abc", "a(", false},
        {"abc", "a.c", true},
        {"abcd", "a.c", false},  // the whole text must match
        {"S1234", "S\\d{4}", true},
        {"s1234", "S\\d{4}", false},
        // A pattern that blows Boost.Regex's complexity limit while matching.
        {std::string(40, 'a') + "b", "(a*)*(a*)*(a*)*c", false},
    };
    for (const MatchCase& c : matchCases) {
        EXPECT_EQ(strings::regexMatch(c.text, c.pattern), c.expected) << c.pattern;
    }

    EXPECT_EQ(strings::regexSearch("x12y", "\\d+"), "12");
    // The result is the whole first match, not its capture groups and not the later "34".
    EXPECT_EQ(strings::regexSearch("x12y34", "(\\d)(\\d)"), "12");
    EXPECT_EQ(strings::regexSearch("xy", "\\d+"), "");
    // Empty text stands for no match, a malformed pattern or an abandoned search alike.
    EXPECT_EQ(strings::regexSearch("x12y", "[1"), "");
    EXPECT_EQ(strings::regexSearch(std::string(40, 'a') + "b", "(a*)*(a*)*(a*)*c"), "");
}

TEST(Strings, PropertyTreeToXml) {
    boost::property_tree::ptree tree;
    tree.put("a", "1");
    // The output is not indented; a newline follows the declaration, but none ends the text.
    EXPECT_EQ(strings::propertyTreeToXml(tree), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>1</a>");
}

TEST(Strings, CopyToCharBuffer) {
    struct Case {
        bool nullBuffer;
        uint64_t size;
        int code;
        std::string contents;
    };
    // "abc" needs four characters with its NUL, so size 3 fails with 37 and leaves the buffer
    // alone. The size is checked before the pointer: a null buffer with size 0 also gives 37, and
    // it gets 36 just when the claimed size would do.
    const Case cases[] = {
        {false, 3, 37, "#####"},
        {false, 4, 0, std::string("abc\0#", 5)},
        {false, 5, 0, std::string("abc\0#", 5)},
        {true, 10, 36, ""},
        {true, 0, 37, ""},
    };
    for (const Case& c : cases) {
        // Filled with '#' so that a write after a refusal, or beyond the NUL, would be seen.
        char buffer[5] = {'#', '#', '#', '#', '#'};
        uint64_t size = c.size;
        morv::core::Status result = strings::copyToCharBuffer("abc", c.nullBuffer ? nullptr : buffer, size);
        EXPECT_TRUE(result.is(0, c.code)) << "size " << c.size << ": " << result.toString();
        // The size is set to the needed 4 on success and failure alike, so a caller can ask with
        // size 0 and then allocate.
        EXPECT_EQ(size, 4u);
        if (!c.nullBuffer) {
            EXPECT_EQ(std::string(buffer, 5), c.contents) << "size " << c.size;
        }
    }
}

}  // namespace
