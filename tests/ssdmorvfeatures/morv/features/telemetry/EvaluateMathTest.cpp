#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morv/features/telemetry/TelemetryRosettaStone.h"
#include "support/core/StringLogCapture.h"

namespace morv {
namespace features {
namespace telemetry {
namespace rosetta_stone {
namespace {

using test::StringLogCapture;
using Messages = std::vector<std::string>;

struct Evaluation {
    VariableMap variables;
    std::string expression;
    std::string result;
};

TEST(EvaluateMathTest, EvaluatesAndFormatsTheResult) {
    const VariableMap ab = {{"a", "7"}, {"b", "2"}};
    const VariableMap vectors = {{"a", "1,2,3"}, {"b", "4,5"}};
    const Evaluation cases[] = {
        {{}, "1+1", "2"},
        {{}, "10/4", "2.50"},
        {{}, "0-3", "-3"},
        {{}, "1/3", "0.33"},
        {{}, "2/3", "0.67"},
        {{}, "2^63", "9223372036854775808"},
        {{}, "18446744073709551615", "18446744073709551615"},
        {{}, "-9223372036854775808", "-9223372036854775808"},
        {{}, "2^64", "18446744073709551616.00"},
        {{}, "-2^63-2048", "-9223372036854777856.00"},
        {{}, "1/0", "inf"},
        {{}, "-1/0", "-inf"},
        {{}, " \n 1 +\n 1 \t\n", "2"},
        {{}, "-2^2", "-4"},
        {{}, "2^3^2", "512"},
        {{}, "2^-1", "0.50"},
        {{}, "--3", "3"},
        {{}, "10-4-3", "3"},
        {{}, "1+2*3", "7"},
        {{}, "(1+2)*3", "9"},
        {{}, "7%3", "1"},
        {{}, "-7%3", "-1"},
        {{}, "2*3%4", "2"},
        {{}, "1.5e2+.5", "150.50"},
        {{}, "abs(-3)+floor(2.7)+ceil(0.2)+round(2.5)+trunc(-1.5)", "8"},
        {{}, "sqrt(16)*pow(2,10)", "4096"},
        {{}, "exp(0)+log(1)+log10(1000)+log2(8)", "7"},
        {{}, "min(3,1,2)+max(3,1,2)", "4"},
        {{}, "pi", "3.14"},
        {{}, "inf", "inf"},
        {ab, "a/b", "3.50"},
        {ab, "a*b", "14"},
        {ab, "b-a", "-5"},
        {vectors, "a[0]+b[1]", "6"},
        {vectors, "a[b[0]-2]", "3"},
        {vectors, "avg(a)", "2"},
        {vectors, "sum(a)+sum(b)", "15"},
        {vectors, "sum(a, 10, b)", "25"},
        {vectors, "max(a)*min(b)", "12"},
        {{{"pi", "3"}}, "pi", "3"},
        {{{"hex", "0x10"}, {"prefix", " 12abc"}, {"neg", "-5"}}, "hex+prefix+neg", "23"},
        // A name that is a function is not bound; the function still works.
        {{{"sum", "4"}}, "sum(1)", "1"},
    };
    for (const Evaluation& c : cases) {
        EXPECT_EQ(std::optional<std::string>(c.result), evaluateMath(c.variables, c.expression)) << c.expression;
    }
    std::optional<std::string> notANumber = evaluateMath({}, "sqrt(-1)");
    ASSERT_TRUE(notANumber.has_value());
    EXPECT_NE(std::string::npos, notANumber->find("nan"));
    EXPECT_EQ(std::optional<std::string>("0.00"), evaluateMath({}, "epsilon"));
}

TEST(EvaluateMathTest, LogsTheAttemptAndTheResult) {
    StringLogCapture log;
    EXPECT_EQ(std::optional<std::string>("14"), evaluateMath({{"a", "7"}, {"b", "2"}}, "a*b"));
    EXPECT_EQ((Messages{"Attempting to evaluate: a*b", "Calculation found: a*b = 14"}),
              log.messages("debug", "evaluateMath"));
}

// Every failure: no value and the two error records, the second naming the
// expression together with the vector declarations it was evaluated with.
TEST(EvaluateMathTest, FailuresGiveNoValueAndTheirReason) {
    struct Failure {
        VariableMap variables;
        std::string expression;
        std::string firstError;  // prefix
    };
    const std::string compile = "Math evaluation compilation gave this error: ";
    const std::string raised = "Evaluation raised an exception: ";
    const VariableMap vectors = {{"a", "1,2,3"}};
    const Failure failures[] = {
        {{}, "x+1", compile + "undefined name 'x' at position 1"},
        {{}, "", compile + "expected a value but found end of expression at position 1"},
        {{}, "1+", compile},
        {{}, "(1", compile + "expected ')'"},
        {{}, "1)", compile + "unexpected ')' at position 2"},
        {{}, "2 3", compile + "unexpected number 3"},
        {{}, "1 # 2", compile + "unexpected character '#' at position 3"},
        {{}, "1 \x01", compile + "unexpected character byte 0x01"},
        {{}, "x := 3", compile},
        {{}, "var x[2] := {1,2}; x[0]", compile},
        {{}, "sum", compile + "function 'sum' needs its arguments"},
        {{}, "sum()", compile},
        {{}, "pow(1)", compile + "function 'pow' takes two arguments, not 1"},
        {{}, "abs(1,2)", compile + "function 'abs' takes one argument, not 2"},
        {{}, "Abs(1)", compile + "undefined name 'Abs'"},
        {{}, std::string(300, '(') + "1" + std::string(300, ')'), compile + "expression nested too deeply"},
        {{}, std::string(1000, '-') + "1", compile + "expression nested too deeply"},
        {{{"pi", "3"}}, "epsilon", compile + "undefined name 'epsilon'"},
        {{{"pi", "3"}}, "inf", compile + "undefined name 'inf'"},
        {{{"1x", "3"}, {"bad-name", "2"}}, "bad", compile + "undefined name 'bad'"},
        {{{"b", "2"}}, "b[0]", compile + "'b' is not a vector"},
        {vectors, "a", compile + "vector 'a' needs an index"},
        {vectors, "a+1", compile + "vector 'a' needs an index"},
        {vectors, "abs(a)", compile + "vector 'a' needs an index"},
        {vectors, "a[3]", raised + "index of vector 'a' out of range"},
        {vectors, "a[-1]", raised + "index of vector 'a' out of range"},
        {vectors, "a[0.5]", raised + "index of vector 'a' out of range"},
        {vectors, "a[0/0]", raised + "index of vector 'a' out of range"},
        {vectors, "a[1/0]", raised + "index of vector 'a' out of range"},
    };
    for (const Failure& c : failures) {
        StringLogCapture log;
        EXPECT_EQ(std::nullopt, evaluateMath(c.variables, c.expression)) << c.expression;
        Messages errors = log.messages("error", "evaluateMath");
        ASSERT_EQ(2u, errors.size()) << c.expression;
        EXPECT_EQ(c.firstError, errors[0].substr(0, c.firstError.size())) << c.expression;
        std::string declarations = c.variables == vectors ? "var a[3] := {1,2,3};\n" : "";
        EXPECT_EQ("Fully coerced string to evaluate was: " + declarations + c.expression, errors[1])
            << c.expression;
    }
}

TEST(EvaluateMathTest, DeclarationsInTheLoggedTextStandInDescendingNameOrder) {
    StringLogCapture log;
    EXPECT_EQ(std::nullopt, evaluateMath({{"a", "1,2,3"}, {"b", "4,5"}, {"c", "9"}}, "zz"));
    EXPECT_EQ((Messages{"Math evaluation compilation gave this error: undefined name 'zz' at position 1",
                        "Fully coerced string to evaluate was: var b[2] := {4,5};\nvar a[3] := {1,2,3};\nzz"}),
              log.messages("error", "evaluateMath"));
}

TEST(EvaluateMathTest, ValuesThatAreNoNumbersGiveNoValue) {
    const VariableMap cases[] = {
        {{"a", ""}}, {{"a", "abc"}}, {{"a", "1e999999"}}, {{"a", "1,,2"}}, {{"a", "1,x"}}, {{"a", ","}},
    };
    for (const VariableMap& variables : cases) {
        StringLogCapture log;
        EXPECT_EQ(std::nullopt, evaluateMath(variables, "1+1")) << variables.begin()->second;
        Messages errors = log.messages("error", "evaluateMath");
        ASSERT_EQ(1u, errors.size()) << variables.begin()->second;
        EXPECT_EQ("Value of a is not ", errors[0].substr(0, 18));
        EXPECT_NE(std::string::npos, errors[0].find(variables.begin()->second));
    }
}

TEST(EvaluateMathTest, LongFlatExpressionsNeedNoDeepRecursion) {
    std::string expression = "1";
    for (int term = 1; term < 100000; ++term) {
        expression += "+1";
    }
    EXPECT_EQ(std::optional<std::string>("100000"), evaluateMath({}, expression));
}

}  // namespace
}  // namespace rosetta_stone
}  // namespace telemetry
}  // namespace features
}  // namespace morv
