/*
 * Pins down the exact text SimpleResult produces for each output type, including empty messages,
 * line feeds and characters that need escaping. Types 0 to 5 select text, XML, ESX XML, the
 * default form, JSON and CSV, and other numbers give an empty string. Further tests cover how the
 * -output option picks a type and that output() reaches overrides through a base pointer.
 */
#include "morv/interfaces/cli/cliframework/SimpleResult.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace simple_result_test {

using namespace cli::framework;

const std::string esxStart =
    "<?xml version=\"1.0\"?><output xmlns=\"http://www.vmware.com/Products/ESX/5.0/esxcli/\">";

// Works on a copy so that a const result can be rendered in several types. The cast throws
// std::bad_cast for anything but a SimpleResult, and the copy slices a subclass, so its overrides
// would not take part here.
std::string render(const ResultBase& result, int type) {
    SimpleResult copy = dynamic_cast<const SimpleResult&>(result);
    copy.setOutputType(type);
    return copy.output();
}

TEST(SimpleResult, CancelledInEveryForm) {
    const SimpleResult result("Cancelled");
    EXPECT_EQ(result.getErrorCode(), 0);
    EXPECT_EQ(result.getOutputType(), 0);
    EXPECT_EQ(render(result, 0), "Cancelled");
    EXPECT_EQ(render(result, 1), "<Result>Cancelled</Result>\n");
    EXPECT_EQ(render(result, 2), esxStart + "<string>Cancelled</string></output>");
    EXPECT_EQ(render(result, 3), "Cancelled");
    EXPECT_EQ(render(result, 4), "{\n\t\"Result\":\"Cancelled\"\n}");
    EXPECT_EQ(render(result, 5), "Result,Cancelled,\n");
    // Numbers outside 0 to 5, on either side, produce nothing rather than falling back to text.
    EXPECT_EQ(render(result, 6), "");
    EXPECT_EQ(render(result, -1), "");
}

TEST(SimpleResult, EmptyMessage) {
    const SimpleResult result("");
    EXPECT_EQ(result.outputText(), "");
    EXPECT_EQ(result.outputXml(), "<Result></Result>\n");
    EXPECT_EQ(result.outputJson(), "{\n\t\"Result\":\"\"\n}");
    EXPECT_EQ(result.outputCSV(), "Result,,\n");
    EXPECT_EQ(result.outputEsxXml(), esxStart + "<string></string></output>");
}

// A trailing line feed is replaced too, not trimmed: "one\ntwo\n" becomes "one two " in JSON and
// CSV.
TEST(SimpleResult, LineFeedsBecomeBlanksOnlyInOneLineForms) {
    const SimpleResult result("one\ntwo\n");
    EXPECT_EQ(result.outputText(), "one\ntwo\n");
    EXPECT_EQ(result.outputXml(), "<Result>one\ntwo\n</Result>\n");
    EXPECT_EQ(result.outputEsxXml(), esxStart + "<string>one\ntwo\n</string></output>");
    EXPECT_EQ(result.outputJson(), "{\n\t\"Result\":\"one two \"\n}");
    EXPECT_EQ(result.outputCSV(), "Result,one two ,\n");
}

TEST(SimpleResult, SpecialCharactersAreEscapedPerFormat) {
    const SimpleResult result("a\"b,c<d");
    EXPECT_EQ(result.outputText(), "a\"b,c<d");
    EXPECT_EQ(result.outputJson(), "{\n\t\"Result\":\"a\\\"b,c<d\"\n}");
    // CSV wraps the field in quotes and doubles the inner quote, so a"b,c<d turns into "a""b,c<d".
    EXPECT_EQ(result.outputCSV(), "Result,\"a\"\"b,c<d\",\n");
    EXPECT_EQ(result.outputXml(), "<Result>a&quot;b,c&lt;d</Result>\n");
    EXPECT_EQ(result.outputEsxXml(), esxStart + "<string>a&quot;b,c&lt;d</string></output>");

    const SimpleResult more("x&y>z\\w\tv\rr");
    EXPECT_EQ(more.outputXml(), "<Result>x&amp;y&gt;z\\w\tv\rr</Result>\n");
    EXPECT_EQ(more.outputJson(), "{\n\t\"Result\":\"x&y>z\\\\w\\u0009v\\u000dr\"\n}");
    EXPECT_EQ(more.outputCSV(), "Result,\"x&y>z\\w\tv\rr\",\n");
}

// Values match whatever their case but must be complete, so "json " is refused. The key must be
// exactly "-output"; under other keys, or with no options, the call succeeds and changes nothing.
TEST(SimpleResult, SetOutputOption) {
    const struct {
        std::map<std::string, std::string> options;
        bool accepted;
        int type;
    } cases[] = {
        {{{"-output", "JSON"}}, true, 4},
        {{{"-output", "Json"}}, true, 4},
        {{{"-output", "nvmXML"}}, true, 1},
        {{{"-output", "esx"}}, true, 2},
        {{{"-output", "CSV"}}, true, 5},
        {{{"-output", "xml"}}, false, 6},
        {{{"-output", "json "}}, false, 6},
        {{{"-output", ""}}, false, 6},
        {{}, true, 6},
        {{{"-o", "json"}}, true, 6},
        {{{"-OUTPUT", "json"}}, true, 6},
    };
    for (const auto& c : cases) {
        SimpleResult result("m");
        // No accepted value in the table maps to 6, so finding 6 afterwards proves the type was
        // left alone.
        result.setOutputType(6);
        EXPECT_EQ(result.setOutputOption(c.options), c.accepted);
        EXPECT_EQ(result.getOutputType(), c.type);
    }
    SimpleResult text("m");
    // Starts away from 0, so that "Text" has to change the type to pass.
    text.setOutputType(4);
    EXPECT_TRUE(text.setOutputOption({{"-output", "Text"}}));
    EXPECT_EQ(text.getOutputType(), 0);
    EXPECT_EQ(text.output(), "m");
}

// A subclass that overrides outputDefault is reached through output().
class CustomDefault : public SimpleResult {
public:
    // The message differs from "custom", so the two sources of output can't be confused.
    CustomDefault() : SimpleResult("base") {}
    std::string outputDefault() const override { return "custom"; }
};

TEST(SimpleResult, OutputDispatchesVirtually) {
    std::unique_ptr<ResultBase> result(new CustomDefault);
    result->setOutputType(3);
    EXPECT_EQ(result->output(), "custom");
    result->setErrorCode(-7);
    EXPECT_EQ(result->getErrorCode(), -7);
}

}  // namespace simple_result_test
