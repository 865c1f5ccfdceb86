/*
 * Checks evaluateMath(), which takes a map of named text values and an expression and returns the
 * formatted result, or no value on failure. Tables of Evaluation rows go through expectValues(),
 * which compares results as text, so number formatting is tested along with the arithmetic.
 * Refused names and reasons for failure appear only in the log; tests that check them create a
 * StringLogCapture before the call and read its records afterwards. Supplied names, built-in
 * constants, functions and keywords share one set of rules for letter case and precedence, which
 * the later tests pin down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morv/features/telemetry/TelemetryRosettaStone.h"
#include "support/core/StringLogCapture.h"
#include "support/features/NamesInOneBucket.h"

namespace morv {
namespace features {
namespace telemetry {
namespace rosetta_stone {
namespace {

using test::StringLogCapture;
using Messages = std::vector<std::string>;

// One table row. A variable's value is text, and commas in it make the name a vector; an empty map
// leaves the expression with literals, functions and built-in constants.
struct Evaluation {
    VariableMap variables;
    std::string expression;
    std::string result;
};

// Every failure in here is reported at the same source line, so the expression is printed to tell
// the rows apart. EXPECT rather than ASSERT lets the rest of the table run after a mismatch.
void expectValues(const std::vector<Evaluation>& cases) {
    for (const Evaluation& c : cases) {
        EXPECT_EQ(std::optional<std::string>(c.result), evaluateMath(c.variables, c.expression)) << c.expression;
    }
}

TEST(EvaluateMathTest, EvaluatesAndFormatsTheResult) {
    const VariableMap ab = {{"a", "7"}, {"b", "2"}};
    const VariableMap vectors = {{"a", "1,2,3"}, {"b", "4,5"}};
    // Whole results print without decimals while they fit a signed or unsigned 64-bit integer, and
    // everything else gets two: 2^63 prints plain, but 2^64 ends in ".00". Power binds tighter
    // than a leading sign and groups from the right, so -2^2 is -4 and 2^3^2 is 2^9 = 512. Text
    // values may start with a space, be hexadecimal or have trailing text: 0x10, " 12abc" and -5
    // add up to 16 + 12 - 5 = 23.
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
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(notANumber.has_value());
    EXPECT_NE(std::string::npos, notANumber->find("nan"));
    // The constant is far below what two decimals can show, so it prints as zero; its real size is
    // checked by comparisons in a later test.
    EXPECT_EQ(std::optional<std::string>("0.00"), evaluateMath({}, "epsilon"));
}

TEST(EvaluateMathTest, UnarySigns) {
    // A sign may follow another operator: 1++2 is 1 + (+2), and 2^+3 takes the signed 3 as its
    // exponent.
    expectValues({
        {{}, "+3", "3"},
        {{}, "+-2", "-2"},
        {{}, "-+2", "-2"},
        {{}, "++2", "2"},
        {{}, "+2^2", "4"},
        {{}, "-2^2", "-4"},
        {{}, "1++2", "3"},
        {{}, "2*+3", "6"},
        {{}, "2^+3", "8"},
    });
}

// Each comparison gives 1 or 0, and binds looser than arithmetic.
TEST(EvaluateMathTest, Comparisons) {
    // A single = compares just like ==, and <> is the same as !=. Chains group from the left and
    // reuse the 1 or 0 of the step before: 3>2>1 becomes 1>1, which is 0. NaN equals nothing,
    // itself included, so 0/0==0/0 is 0.
    expectValues({
        {{}, "1<2", "1"},     {{}, "2<1", "0"},      {{}, "2<2", "0"},     {{}, "2<=2", "1"},   {{}, "3<=2", "0"},
        {{}, "2>1", "1"},     {{}, "1>2", "0"},      {{}, "2>2", "0"},     {{}, "2>=2", "1"},   {{}, "1>=2", "0"},
        {{}, "2==2", "1"},    {{}, "2==3", "0"},     {{}, "2=2", "1"},     {{}, "2=3", "0"},    {{}, "2!=3", "1"},
        {{}, "2!=2", "0"},    {{}, "2<>3", "1"},     {{}, "2<>2", "0"},    {{}, "-1<0", "1"},   {{}, "1+1==2", "1"},
        {{}, "1<2+3", "1"},   {{}, "2*3>=6", "1"},   {{}, "3>2>1", "0"},   {{}, "1<2==1", "1"}, {{}, "0/0==0/0", "0"},
        {{}, "(1<2)*5", "5"}, {{}, "1.5 < 1.25", "0"},
    });
}

// Non-zero is true; each gives 1 or 0. and, nand and & bind tighter than or,
// nor, xor and |, which group from the left.
TEST(EvaluateMathTest, Logic) {
    // Some rows exist only to tell groupings apart. "1 or 0 and 0" is 1 because the "and" goes
    // first; from left to right it would be 0. "1 or 1 xor 1" is (1 or 1) xor 1 = 0, while
    // grouping from the right would give 1. Keywords are accepted in any letter case.
    expectValues({
        {{}, "1 and 1", "1"},       {{}, "1 and 0", "0"},      {{}, "2 and -3", "1"},    {{}, "0 and 0", "0"},
        {{}, "0 or 0", "0"},        {{}, "0 or 5", "1"},       {{}, "0.5 or 0", "1"},    {{}, "not(0)", "1"},
        {{}, "not(7)", "0"},        {{}, "not(-0.1)", "0"},    {{}, "1 xor 1", "0"},     {{}, "1 xor 0", "1"},
        {{}, "0 xor 0", "0"},       {{}, "1 nand 1", "0"},     {{}, "0 nand 1", "1"},    {{}, "0 nor 0", "1"},
        {{}, "1 nor 0", "0"},       {{}, "1 & 0", "0"},        {{}, "1 & 2", "1"},       {{}, "0 | 3", "1"},
        {{}, "0 | 0", "0"},         {{}, "1 or 0 and 0", "1"}, {{}, "0 and 0 or 1", "1"}, {{}, "1 or 1 xor 1", "0"},
        {{}, "1 < 2 and 3 < 4", "1"}, {{}, "1+1 and 0", "0"},  {{}, "not(1)+1", "1"},   {{}, "not(2>1)", "0"},
        {{}, "1 AND 1", "1"},       {{}, "0 Or 1", "1"},       {{}, "NOT(0)", "1"},      {{}, "1 XOR 1", "0"},
        {{}, "0 NAND 0", "1"},      {{}, "0 nOr 0", "1"},      {{}, "0 and 1/0", "0"},
    });
}

// Only the chosen branch is evaluated: the other may index past a vector.
TEST(EvaluateMathTest, Conditionals) {
    // Three values, so v[9] and v[-1] are out of range. Evaluating either would raise an error and
    // give no value, which is how the rows below prove that the branch not chosen is skipped.
    const VariableMap v = {{"v", "1,2,3"}};
    // The ?: form binds looser than everything tested before it: "0 or 0 ? 7 : 8" takes the whole
    // "0 or 0" as its condition. A conditional may also stand inside the middle branch: "1 ? 0 ? 4
    // : 5 : 6" is 1 ? (0 ? 4 : 5) : 6 = 5.
    expectValues({
        {{}, "if(2>1,10,20)*2", "20"},
        {{}, "if(0,10,20)", "20"},
        {{}, "if(-1,10,20)", "10"},
        {{}, "IF(1,2,3)", "2"},
        {{}, "if(1, if(0,4,5), 6)", "5"},
        {{}, "1 ? 2 : 3", "2"},
        {{}, "0 ? 2 : 3", "3"},
        {{}, "2 > 1 ? 10 : 20", "10"},
        {{}, "1+1 ? 5 : 6", "5"},
        {{}, "0 ? 1 : 0 ? 2 : 3", "3"},
        {{}, "1 ? 0 ? 4 : 5 : 6", "5"},
        {{}, "(1 ? 2 : 3) * 4", "8"},
        {{}, "0 or 0 ? 7 : 8", "8"},
        {v, "if(1, v[0], v[9])", "1"},
        {v, "if(0, v[9], v[2])", "3"},
        {v, "0 ? v[9] : 7", "7"},
        {v, "v[1] > 1 ? v[1] : v[-1]", "2"},
    });
}

TEST(EvaluateMathTest, Brackets) {
    // The three kinds of bracket are interchangeable for grouping and for calls, as long as each
    // is closed by its own kind; mismatched pairs are among the failures tested below. In v[{1}]
    // the braces only group the index.
    expectValues({
        {{}, "[1+2]*3", "9"},
        {{}, "{1+2}*3", "9"},
        {{}, "{[(1+2)*3]-4}", "5"},
        {{}, "abs[-3]", "3"},
        {{}, "max{1,5,2}", "5"},
        {{}, "if[1,2,3]", "2"},
        {{}, "not{0}", "1"},
        {{{"v", "4,5"}}, "v[{1}]", "5"},
        {{{"v", "4,5"}}, "sum[v]", "9"},
    });
}

TEST(EvaluateMathTest, Functions) {
    // clamp takes the lower limit, the value, then the upper limit: clamp(0,7,5) is 5. Halves
    // round away from zero, so round(-2.5) is -3. A zero result prints without a sign, as
    // ceil(-0.5) shows. The cosine and tangent rows scale and round because pi is not exact, which
    // would otherwise let tiny errors decide between "5" and "5.00".
    expectValues({
        {{}, "abs(-3)", "3"},
        {{}, "avg(1,2,3,4)", "2.50"},
        {{}, "avg(5)", "5"},
        {{}, "ceil(-0.5)", "0"},
        {{}, "ceil(1.2)", "2"},
        {{}, "clamp(0,7,5)", "5"},
        {{}, "clamp(0,-2,5)", "0"},
        {{}, "clamp(0,3,5)", "3"},
        {{}, "exp(0)", "1"},
        {{}, "floor(-0.5)", "-1"},
        {{}, "frac(2.75)", "0.75"},
        {{}, "frac(-2.5)", "-0.50"},
        {{}, "hypot(3,4)", "5"},
        {{}, "log(1)", "0"},
        {{}, "log10(10)", "1"},
        {{}, "log2(1024)", "10"},
        {{}, "max(1,9,3,7)", "9"},
        {{}, "min(4,2,8,6)", "2"},
        {{}, "pow(2,10)", "1024"},
        {{}, "root(27,3)", "3"},
        {{}, "root(16,4)", "2"},
        {{}, "root(-8,3)", "-2"},
        // Minus infinity has a real root only when n is odd and whole, as
        // every negative number does.
        {{}, "root(-inf,3)", "-inf"},
        {{}, "root(-inf,1)", "-inf"},
        {{}, "root(-inf,-3)", "0"},
        {{}, "root(-inf,2)", "nan"},
        {{}, "root(-inf,4)", "nan"},
        {{}, "root(-inf,2.5)", "nan"},
        {{}, "root(-inf,0.5)", "nan"},
        {{}, "root(-inf,-2)", "nan"},
        {{}, "root(-inf,0)", "nan"},
        {{}, "root(-inf,inf)", "nan"},
        {{}, "root(-inf,0/0)", "nan"},
        {{}, "root(-8,2)", "nan"},
        {{}, "root(-8,2.5)", "nan"},
        {{}, "root(inf,2)", "inf"},
        {{}, "root(inf,-2)", "0"},
        {{}, "round(-2.5)", "-3"},
        {{}, "round(2.5)", "3"},
        {{}, "round(-2.4)", "-2"},
        {{}, "roundn(3.14159,2)", "3.14"},
        {{}, "roundn(2.5,0)", "3"},
        {{}, "roundn(-1.25,1)", "-1.30"},
        {{}, "sgn(-7)", "-1"},
        {{}, "sgn(0)", "0"},
        {{}, "sgn(0.25)", "1"},
        {{}, "sqrt(16)", "4"},
        {{}, "sum(1,2,3,4,5)", "15"},
        {{}, "trunc(-1.5)", "-1"},
        {{}, "sin(0)", "0"},
        {{}, "cos(0)", "1"},
        {{}, "tan(0)", "0"},
        {{}, "round(cos(pi/3)*10)", "5"},
        {{}, "round(tan(pi/4)*10)", "10"},
        {{}, "ABS(-2)+Sqrt(4)+ROUNDN(2.5,0)", "7"},
    });
}

// roundn takes its count whole and held to 0..16: below 0 it rounds to a
// whole number, above 16 it rounds as 16 does.
TEST(EvaluateMathTest, RoundnHoldsItsCountToZeroThroughSixteen) {
    // A negative count does not round to tens or hundreds: roundn(1234, -2) stays 1234, not 1200.
    // Fractions of the count are dropped, so 0.9 acts as 0 and 16.9 as 16. The limit of 16 also
    // keeps the scale finite, since 10^5000 would overflow. Fine differences are tested with ==
    // because the printed result has only two decimals.
    expectValues({
        {{}, "roundn(1234, -2)", "1234"},
        {{}, "floor(roundn(1234, -2))", "1234"},
        {{}, "roundn(1234.5678, -3)", "1235"},
        {{}, "roundn(-1234.5, -2)", "-1235"},
        {{}, "roundn(1234.4, -1)", "1234"},
        {{}, "roundn(1234.5678, 0)", "1235"},
        {{}, "roundn(1234.5678, 0.9)", "1235"},
        {{}, "roundn(1, 5000)", "1"},
        {{}, "roundn(2.5, 5000)", "2.50"},
        {{}, "roundn(2.5, inf)", "2.50"},
        {{}, "roundn(1234, -inf)", "1234"},
        // 16 decimals: finer than 15, and as fine as a count goes.
        {{}, "roundn(1/3, 16) == 1/3", "0"},
        {{}, "roundn(1/3, 16) == roundn(1/3, 15)", "0"},
        {{}, "roundn(1/3, 16) == 0.3333333333333333", "1"},
        {{}, "roundn(1/3, 17) == roundn(1/3, 16)", "1"},
        {{}, "roundn(1/3, 5000) == roundn(1/3, 16)", "1"},
        {{}, "roundn(1/3, 16.9) == roundn(1/3, 16)", "1"},
        // A count that is no number gives no number.
        {{}, "roundn(1, 0/0)", "nan"},
    });
}

// Each bracket, call and sign is one level of nesting: 200 levels are taken,
// the 201st is refused at the token that opens it.
TEST(EvaluateMathTest, NestingUpTo200LevelsIsTakenAndDeeperIsRefused) {
    // One way of nesting: the text is the opener repeated, then the inner value, then the closer
    // repeated as often.
    struct Nesting {
        VariableMap variables;
        std::string opener;
        // Counted from 1. In "abs(" it is the bracket at 4 that opens the level, and in "0?0:" it
        // is the question mark at 2.
        std::size_t column;  // of the token in `opener` that opens the level
        std::string inner;
        std::string closer;
        std::string result;
    };
    // Each inner value survives any even number of repeats, so one result serves both depths:
    // paired signs and paired "not" cancel out, and v[0] is 0 again at every level. In "-(" and
    // "(-" the sign and its bracket together use up one level per repeat.
    const Nesting nestings[] = {
        {{}, "(", 1, "1", ")", "1"},
        {{}, "[", 1, "2", "]", "2"},
        {{}, "{", 1, "3", "}", "3"},
        {{}, "abs(", 4, "-4", ")", "4"},
        {{}, "sum(", 4, "5", ")", "5"},
        {{}, "if(1,", 3, "6", ",0)", "6"},
        {{}, "not(", 4, "0", ")", "0"},
        {{{"v", "0,7"}}, "v[", 2, "0", "]", "0"},
        {{}, "-(", 1, "8", ")", "8"},
        {{}, "(-", 1, "9", ")", "9"},
        {{}, "-", 1, "10", "", "10"},
        {{}, "+", 1, "11", "", "11"},
        {{}, "1^", 2, "12", "", "1"},
        {{}, "0?0:", 2, "13", "", "13"},
    };
    const std::string refusal = "Math evaluation compilation gave this error: expression nested too deeply at position ";
    for (const Nesting& n : nestings) {
        // Builds the text for the current row; it refers to n by reference and is used only within
        // this pass of the loop.
        auto nested = [&n](std::size_t levels) {
            std::string text;
            for (std::size_t level = 0; level < levels; ++level) {
                text += n.opener;
            }
            text += n.inner;
            for (std::size_t level = 0; level < levels; ++level) {
                text += n.closer;
            }
            return text;
        };
        // Both counts are even, which the rows with signs and "not" rely on.
        for (std::size_t levels : {150u, 200u}) {
            EXPECT_EQ(std::optional<std::string>(n.result), evaluateMath(n.variables, nested(levels)))
                << levels << " x " << n.opener;
        }
        // Created after the successful runs, so that only the records of the refused expression
        // are counted.
        StringLogCapture log;
        EXPECT_EQ(std::nullopt, evaluateMath(n.variables, nested(201))) << n.opener;
        Messages errors = log.messages("error", "evaluateMath");
        ASSERT_EQ(2u, errors.size()) << n.opener;
        // The position counts from 1 over the whole text: 200 complete openers come first, then
        // the column inside the 201st. For "abs(" that is 200 * 4 + 4 = 804.
        EXPECT_EQ(refusal + std::to_string(200 * n.opener.size() + n.column), errors[0]) << n.opener;
    }
}

// epsilon is the tolerance of long double calculations, 1e-12.
TEST(EvaluateMathTest, EpsilonIsOneTrillionth) {
    // Printed directly the constant would only show as 0.00, so it is compared or scaled up first:
    // 1e-12 * 10^15 rounds to 1000.
    expectValues({
        {{}, "epsilon == 1e-12", "1"},
        {{}, "round(epsilon * 10^15)", "1000"},
        {{}, "1 + epsilon > 1", "1"},
    });
}

// NaN prints one way, whichever sign the arithmetic left on it.
TEST(EvaluateMathTest, NotANumberPrintsAsNan) {
    // Negating NaN can set its sign bit, and standard formatting may then print "-nan"; the rows
    // with a leading minus guard against that.
    expectValues({
        {{}, "0/0", "nan"},
        {{}, "sqrt(-1)", "nan"},
        {{}, "inf-inf", "nan"},
        {{}, "-(0/0)", "nan"},
        {{}, "-sqrt(-1)", "nan"},
        {{}, "0*inf", "nan"},
        {{}, "log(-1)", "nan"},
    });
}

// Names, keywords and functions compare ignoring letter case: of two values
// whose names differ only in case, the first in the map's order is used.
TEST(EvaluateMathTest, NamesIgnoreLetterCase) {
    // Upper case sorts before lower case, so TEMP comes first and its value 1 is used for every
    // spelling, including "temp", which has an entry of its own.
    const VariableMap temperatures = {{"TEMP", "1"}, {"Temp", "5"}, {"temp", "9"}};
    expectValues({
        {{{"Temp", "5"}}, "TEMP*2", "10"},
        {{{"Temp", "5"}}, "temp+tEmP", "10"},
        {temperatures, "temp", "1"},
        {temperatures, "Temp*TEMP", "1"},
        {{}, "PI*0+Pi*0+2", "2"},
        {{}, "round(PI*100)", "314"},
        {{{"PI", "3"}}, "pi", "3"},
        {{{"Items", "4,5"}}, "ITEMS[1]+items[0]+sum(iTeMs)", "18"},
    });
}

TEST(EvaluateMathTest, NamesThatCannotBeVariablesAreLoggedAsNotAdded) {
    // Here the log matters as much as the result: a refused variable produces a warning, but the
    // expression is still evaluated with the names that were accepted.
    struct Case {
        VariableMap variables;
        std::string expression;
        std::string result;
        Messages warnings;
    };
    const std::string reserved = " not added: its name is a reserved word";
    // Warnings are expected in the map's order, which puts And and OR before if. A clash is
    // refused whatever the values look like: in the Vec row the vector is kept, the single value
    // of vec is dropped, and the result is the first element, 1.
    const Case cases[] = {
        {{{"TEMP", "1"}, {"Temp", "5"}, {"temp", "9"}},
         "temp",
         "1",
         {"Value of Temp not added: its name differs only in letter case from TEMP",
          "Value of temp not added: its name differs only in letter case from TEMP"}},
        {{{"Vec", "1,2"}, {"vec", "3"}},
         "vec",
         "1",
         {"Value of vec not added: its name differs only in letter case from Vec"}},
        {{{"if", "3"}, {"And", "1"}, {"OR", "1"}, {"not", "1"}, {"xor", "1"}, {"nand", "1"}, {"nor", "1"}},
         "if(1,2,3)",
         "2",
         {"Value of And" + reserved, "Value of OR" + reserved, "Value of if" + reserved, "Value of nand" + reserved,
          "Value of nor" + reserved, "Value of not" + reserved, "Value of xor" + reserved}},
        {{{"Max", "4"}, {"clamp", "1,2"}, {"sum", "4"}}, "sum(1)", "1",
         {"Value of Max" + reserved, "Value of clamp" + reserved, "Value of sum" + reserved}},
        // No identifiers: left out without a word.
        {{{"1x", "3"}, {"bad-name", "2"}, {"ok", "1"}}, "ok", "1", {}},
    };
    for (const Case& c : cases) {
        StringLogCapture log;
        EXPECT_EQ(std::optional<std::string>(c.result), evaluateMath(c.variables, c.expression)) << c.expression;
        EXPECT_EQ(c.warnings, log.messages("warning", "evaluateMath")) << c.expression;
    }
}

// A name that holds several values reads its first value where a number is
// expected; indexing and whole vectors in min, max, sum and avg stay.
TEST(EvaluateMathTest, MultiValuedNames) {
    // Any arithmetic on the name turns it into its first value before a function sees it. So
    // sum(v) is 18 but sum(v*1) is 5, and sum(v+0, v) is 5 + 18 = 23. avg counts the elements and
    // not the arguments: avg(v, 0, v) is 36 / 7 = 5.14.
    const VariableMap v = {{"v", "5,6,7"}};
    expectValues({
        {{{"b0", "9,9"}}, "b0*2", "18"},
        {v, "v*1", "5"},
        {v, "v", "5"},
        {v, "-v", "-5"},
        {v, "v[1]", "6"},
        {v, "v[2]-v", "2"},
        {v, "abs(v)", "5"},
        {v, "pow(v, 2)", "25"},
        {v, "sum(v)", "18"},
        {v, "sum(v*1)", "5"},
        {v, "sum(v, v)", "36"},
        {v, "sum(v+0, v)", "23"},
        {v, "sum(v, 1, v, 2)", "39"},
        {v, "max(1, v, 9)", "9"},
        {v, "max(v, 1, v)", "7"},
        {v, "min(v, 4, v)", "4"},
        {v, "min(9, v)", "5"},
        {v, "avg(v, 0, v)", "5.14"},
        {v, "v > 4 ? v : 0", "5"},
        {v, "if(v == 5, 1, 0)", "1"},
        {v, "V[2]", "7"},
    });
}

// A vector given many times counts once per time it is given, as a list of
// the same values written out would.
TEST(EvaluateMathTest, AVectorGivenAThousandTimesCountsEachTime) {
    // Builds "1,2,...,100", whose sum is 5050 and whose average is 50.5.
    std::string values = "1";
    for (int value = 2; value <= 100; ++value) {
        values += "," + std::to_string(value);
    }
    // Writes a call with v as an argument 1000 times, then the optional last argument. The loop
    // starts at 1 because the opening text already holds the first v.
    auto repeated = [](const std::string& function, const std::string& last) {
        std::string text = function + "(v";
        for (int argument = 1; argument < 1000; ++argument) {
            text += ", v";
        }
        return text + last + ")";
    };
    const VariableMap v = {{"v", values}};
    // The sum is 1000 * 5050 = 5050000, and the extra 7 is added once. The average stays at 50.50
    // because the count grows along with the sum.
    expectValues({
        {v, repeated("sum", ""), "5050000"},
        {v, repeated("sum", ", 7"), "5050007"},
        {v, repeated("avg", ""), "50.50"},
        {v, repeated("min", ""), "1"},
        {v, repeated("max", ", 101"), "101"},
    });
}

TEST(EvaluateMathTest, LogsTheAttemptAndTheResult) {
    StringLogCapture log;
    EXPECT_EQ(std::optional<std::string>("14"), evaluateMath({{"a", "7"}, {"b", "2"}}, "a*b"));
    // The attempt is logged before the result, and both repeat the expression as it was given.
    EXPECT_EQ((Messages{"Attempting to evaluate: a*b", "Calculation found: a*b = 14"}),
              log.messages("debug", "evaluateMath"));
}

// Every failure: no value and the two error records, the second naming the
// expression together with the vector declarations it was evaluated with.
TEST(EvaluateMathTest, FailuresGiveNoValueAndTheirReason) {
    struct Failure {
        VariableMap variables;
        std::string expression;
        // Only the start of the message is compared. Rows that give just the common opening check
        // the kind of failure and leave the exact reason open.
        std::string firstError;  // prefix
    };
    // Two kinds of failure: those found while reading the expression, and those that show up only
    // when it is evaluated, such as an index out of range.
    const std::string compile = "Math evaluation compilation gave this error: ";
    const std::string raised = "Evaluation raised an exception: ";
    const VariableMap vectors = {{"a", "1,2,3"}};
    // Positions count from 1, and an error at the end points one past the last character, so an
    // empty expression fails at position 1. Supplying pi also takes away the other built-in
    // constants, which is why epsilon and inf are then undefined. An index must be a whole number
    // within the vector: for three values 0, 1 and 2 work, while 3, -1, 0.5, NaN and infinity are
    // refused.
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
        {{}, "clamp(1,2)", compile + "function 'clamp' takes three arguments, not 2"},
        {{}, "roundn(1)", compile + "function 'roundn' takes two arguments, not 1"},
        {{}, "not(1,2)", compile + "function 'not' takes one argument, not 2"},
        {{}, "if(1,2)", compile + "expected ',' but found ')' at position 7"},
        {{}, "if(1,2,3,4)", compile + "function 'if' takes three arguments"},
        {{}, "if 1", compile + "function 'if' needs its arguments"},
        {{}, "1 and", compile + "expected a value but found end of expression"},
        {{}, "and(1)", compile + "expected a value but found name 'and'"},
        {{}, "1 ? 2", compile + "expected ':' but found end of expression"},
        {{}, "1 : 2", compile + "unexpected ':' at position 3"},
        {{}, "(1]", compile + "expected ')' but found ']'"},
        {{}, "{1)", compile + "expected '}' but found ')'"},
        {{}, "max[1,2)", compile + "expected ']' but found ')'"},
        {{}, "1 ! 2", compile + "unexpected character '!' at position 3"},
        {{}, "1 => 2", compile + "expected a value but found '>'"},
        {{}, std::string(300, '{') + "1" + std::string(300, '}'), compile + "expression nested too deeply"},
        {{}, std::string(300, '+') + "1", compile + "expression nested too deeply"},
        {{}, std::string(300, '(') + "1" + std::string(300, ')'), compile + "expression nested too deeply"},
        {{}, std::string(1000, '-') + "1", compile + "expression nested too deeply"},
        {{{"pi", "3"}}, "epsilon", compile + "undefined name 'epsilon'"},
        {{{"pi", "3"}}, "inf", compile + "undefined name 'inf'"},
        {{{"1x", "3"}, {"bad-name", "2"}}, "bad", compile + "undefined name 'bad'"},
        {{{"b", "2"}}, "b[0]", compile + "'b' is not a vector"},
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
        // Only vectors are declared in the logged text. Rows with single values, such as b = 2,
        // expect the bare expression.
        std::string declarations = c.variables == vectors ? "var a[3] := {1,2,3};\n" : "";
        EXPECT_EQ("Fully coerced string to evaluate was: " + declarations + c.expression, errors[1])
            << c.expression;
    }
}

TEST(EvaluateMathTest, DeclarationsInTheLoggedTextStandInDescendingNameOrder) {
    StringLogCapture log;
    // c holds a single value and so gets no declaration. The undefined name zz forces the failure
    // that makes the text appear in the log.
    EXPECT_EQ(std::nullopt, evaluateMath({{"a", "1,2,3"}, {"b", "4,5"}, {"c", "9"}}, "zz"));
    EXPECT_EQ((Messages{"Math evaluation compilation gave this error: undefined name 'zz' at position 1",
                        "Fully coerced string to evaluate was: var b[2] := {4,5};\nvar a[3] := {1,2,3};\nzz"}),
              log.messages("error", "evaluateMath"));
}

TEST(EvaluateMathTest, ValuesThatAreNoNumbersGiveNoValue) {
    // Empty text, no leading number, a number too large to represent, and lists with an empty or
    // non-numeric element. Trailing text after a number is accepted elsewhere, as " 12abc" shows,
    // but there has to be a number first.
    const VariableMap cases[] = {
        {{"a", ""}}, {{"a", "abc"}}, {{"a", "1e999999"}}, {{"a", "1,,2"}}, {{"a", "1,x"}}, {{"a", ","}},
    };
    for (const VariableMap& variables : cases) {
        StringLogCapture log;
        // The expression does not use the variable at all: one bad value is enough to refuse the
        // whole evaluation.
        EXPECT_EQ(std::nullopt, evaluateMath(variables, "1+1")) << variables.begin()->second;
        Messages errors = log.messages("error", "evaluateMath");
        // One record rather than two, because the values are rejected before there is an
        // expression text to report.
        ASSERT_EQ(1u, errors.size()) << variables.begin()->second;
        // 18 is the length of the expected opening; the reason after it may vary.
        EXPECT_EQ("Value of a is not ", errors[0].substr(0, 18));
        EXPECT_NE(std::string::npos, errors[0].find(variables.begin()->second));
    }
}

// Names chosen to share one bucket of a table keyed by the standard string
// hash are told apart as any others: each value is found by its own name, and
// a name that differs from one of them only in letter case is refused.
TEST(EvaluateMathTest, NamesInOneBucketOfTheStandardHashAreToldApart) {
    const std::vector<std::string> names = test::namesInOneBucket(300, 303);
    // The first name is a vector and every other name holds its own index, so a mix-up between two
    // names would change the results below.
    VariableMap variables{{names[0], "100,200"}};
    std::string everyOne = "sum(" + names[0];
    for (std::size_t i = 1; i < names.size(); ++i) {
        variables.emplace(names[i], std::to_string(i));
        everyOne += "," + names[i];
    }
    everyOne += ")";
    // Upper case comes first in the map's order: this one is taken, the
    // field it shadows is not.
    std::string shadowing = names[5];
    // Works for a name that starts with a lower case ASCII letter; the rest of the name is left
    // alone, so the two differ only in that letter.
    shadowing[0] = static_cast<char>(shadowing[0] - 'a' + 'A');
    variables.emplace(shadowing, "1000");

    StringLogCapture log;
    // The vector adds 100 + 200 = 300 and the indexes 1 to 299 add 44850. names[5] now reads 1000
    // instead of 5, so the sum is 46145. The second row is 200 + 299 * 1000 = 299200.
    expectValues({
        {variables, everyOne, std::to_string(300 + 299 * 300 / 2 - 5 + 1000)},
        {variables, names[0] + "[1] + " + names[299] + " * " + names[5], "299200"},
    });
    const std::string refused =
        "Value of " + names[5] + " not added: its name differs only in letter case from " + shadowing;
    // The same warning twice, once for each of the two expressions evaluated above, since the
    // names are checked anew on each call.
    EXPECT_EQ((Messages{refused, refused}), log.messages("warning", "evaluateMath"));
}

TEST(EvaluateMathTest, LongFlatExpressionsNeedNoDeepRecursion) {
    // 100000 terms on one level. The limit of 200 applies to nesting only, so a long chain of
    // operators must neither be refused nor use up the stack.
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
