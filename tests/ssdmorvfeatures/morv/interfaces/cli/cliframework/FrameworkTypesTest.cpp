/*
 * Pins down the text helpers and the shared syntax records of the command line framework. Most
 * tests run a table of inputs against exact results, so edge cases such as empty text, stray
 * separators and odd numbers are part of the contract. The last test instead walks the predefined
 * option records and checks that their flags agree with their values.
 */
#include "morv/interfaces/cli/cliframework/FrameworkTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace framework_types_test {

using namespace cli::framework;

// Every separator yields one more piece, so "a,,b" gives three and empty text gives one empty
// piece. The six-character text holds a null after "a,b"; splitting stops there, so the later ",c"
// adds nothing.
TEST(FrameworkTypes, SplitKeepsEmptyPiecesAndTrims) {
    const struct {
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a", ""}},
        {"", {""}},
        {" a , b ", {"a", "b"}},
        {"\ta\t,", {"a", ""}},
        {std::string("a,b\0,c", 6), {"a", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split(c.text, ','), c.pieces) << "text: \"" << c.text << "\"";
    }
}

// Carriage returns and line feeds stay, and they also shield what lies inside them: "\nvalue\n "
// loses just its last blank.
TEST(FrameworkTypes, TrimRemovesOnlyBlanksAndTabs) {
    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim(" "), "");
    EXPECT_EQ(trim(" \t "), "");
    EXPECT_EQ(trim("\t x y \t"), "x y");
    EXPECT_EQ(trim(" value\r"), "value\r");
    EXPECT_EQ(trim("\nvalue\n "), "\nvalue\n");
}

// A leading 0 must stand alone or, with hex allowed, start 0x and at least one hex digit, so "05"
// and "0.5" fail. The rule looks at the first character, which lets "-05" pass. Digits are not
// required: "-" and "." count as numeric, so a true result does not promise a convertible number.
TEST(FrameworkTypes, StringIsNumericFollowsBothRules) {
    const struct {
        const char* text;
        bool decimal;
        bool withHex;
    } cases[] = {
        {"0", true, true},     {"5", true, true},      {"-5", true, true},     {"12.5", true, true},
        {".5", true, true},    {"5.", true, true},     {"-05", true, true},    {"-", true, true},
        {".", true, true},     {"-.", true, true},     {"05", false, false},   {"00", false, false},
        {"0.5", false, false}, {"1.2.3", false, false}, {"1e5", false, false}, {"+5", false, false},
        {"5a", false, false},  {"", false, false},     {"0x1F", false, true},  {"0XaB", false, true},
        {"0x", false, false},  {"0x1G", false, false}, {"--5", false, false},  {"5-", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stringIsNumeric(c.text, false), c.decimal) << "\"" << c.text << "\" without hex";
        EXPECT_EQ(stringIsNumeric(c.text, true), c.withHex) << "\"" << c.text << "\" with hex";
    }
}

TEST(FrameworkTypes, StringsIEqualIgnoresCaseButNotLength) {
    EXPECT_TRUE(stringsIEqual("json", "JSON"));
    EXPECT_TRUE(stringsIEqual("", ""));
    EXPECT_FALSE(stringsIEqual("json", "json "));
    EXPECT_FALSE(stringsIEqual("json", "jsom"));
    EXPECT_EQ(toLowerCopy("NvmXML-1"), "nvmxml-1");
}

// The names are tied to the numeric token values 0 to 7, so reordering the token types breaks this
// test. A value outside that range gives empty text.
TEST(FrameworkTypes, TokenTypeNames) {
    const std::vector<std::string> names = {"UNKNOWN", "Value", "Verb",  "Option",
                                            "Target",  "Property", "Equal", "Comma"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(tokenTypeName(i), names[i]);
    }
    EXPECT_EQ(tokenTypeName(TokenComma), "Comma");
    EXPECT_EQ(tokenTypeName(8), "");
    EXPECT_EQ(tokenTypeName(-1), "");
}

TEST(FrameworkTypes, FormatStringHasNoLengthLimit) {
    EXPECT_EQ(formatString("%s=%d", "x", 42), "x=42");
    EXPECT_EQ(formatString("%s", ""), "");
    // With its two brackets the result has 5002 characters, so cutting it at a smaller fixed
    // buffer would show.
    const std::string longText(5000, 'q');
    EXPECT_EQ(formatString("<%s>", longText.c_str()), "<" + longText + ">");
}

TEST(FrameworkTypes, OptionRecordsAreConsistent) {
    const CommandSyntaxItem parts[] = {optionAll,         optionDisplay,        optionWait,
                                     optionForce,       optionSilent,         optionExamine,
                                     optionSource,      optionSourceRequired, optionDestination,
                                     optionDestinationRequired, optionOutput, optionHelp,
                                     partVerb,          partName};
    std::vector<std::string> switches;
    std::vector<std::string> required;
    // Both lists are compared in the order of parts, so a new switch or required record must be
    // added at the matching place. The plain and the required source record share the name
    // "-source", yet it appears once in required because only one of them sets that flag.
    for (const auto& part : parts) {
        EXPECT_EQ(part.hasValue, !part.value.empty()) << part.name;
        if (part.isSwitch) {
            switches.push_back(part.name);
        }
        if (part.required) {
            required.push_back(part.name);
        }
    }
    EXPECT_EQ(switches, (std::vector<std::string>{"-all", "-wait", "-force", "-silent", "-examine"}));
    EXPECT_EQ(required, (std::vector<std::string>{"-source", "-destination"}));
    EXPECT_EQ(optionSource.name, "-source");
    EXPECT_EQ(optionOutput.help, "Change the output format. One of \"text\", \"nvmxml\" or \"json\".");
}

}  // namespace framework_types_test
