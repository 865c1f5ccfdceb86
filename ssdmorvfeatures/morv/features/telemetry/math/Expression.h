#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace morv {
namespace features {
namespace telemetry {
namespace math {

class SymbolTable;
struct Function;

// An expression in long double, compiled once and evaluated any number of
// times.
//
// The language: decimal numbers (integers exact up to 2^64 - 1, fractions and
// exponents allowed); + - * / % ^ with the usual precedence (^ binds tighter
// than a unary minus or plus and groups from the right, so -2^2 is -4 and
// 2^3^2 is 512); the comparisons < <= > >= == = != <> and the logic and, nand,
// & (as and), or, nor, xor, | (as or), each giving 1 or 0 with non-zero as
// true; c ? a : b and if(c, a, b), which evaluate only the chosen branch;
// not(x); brackets (), [] and {} alike; the scalars and vectors of a symbol
// table, vector items as v[expression] counted from 0, and a vector's first
// value where a number is expected; the functions of Functions.cpp, where
// min, max, sum and avg take any mix of scalars and whole vectors. Names,
// keywords and functions compare ignoring letter case. From loosest to
// tightest: ?:, or nor xor |, and nand &, comparisons, + -, * / %, unary
// signs, ^. Blanks and line breaks are ignored. Division by zero gives an
// infinity, as the arithmetic does.
class Expression {
public:
    // Compiles `text` against the names in `symbols`; the values are copied,
    // so the table need not outlive the expression. On failure returns false,
    // leaves the expression empty and describes the first fault in one line.
    bool compile(const std::string& text, const SymbolTable& symbols, std::string& diagnostic);

    bool isCompiled() const { return compiled; }

    // Throws std::out_of_range for a vector index that is not a whole number
    // inside its vector, std::logic_error when nothing is compiled.
    long double value() const;

    // One step of the compiled program, which runs on a stack of values.
    struct Instruction {
        enum class Code {
            number, negate, add, subtract, multiply, divide, modulo, power, item, call,
            less, lessOrEqual, greater, greaterOrEqual, equal, notEqual,
            logicalAnd, logicalOr, logicalXor, logicalNand, logicalNor, logicalNot,
            jump, jumpIfZero,  // jumpIfZero takes the condition off the stack
        };
        Code code;
        long double number;
        // jump, jumpIfZero: the step to go on with.
        std::size_t target;
        // item: the vector; call: the function.
        std::size_t vector;
        const Function* function;
        // call: one entry per argument, in order: -1 for a value taken from
        // the stack, else the vector whose values are spread in its place.
        std::vector<long> arguments;
    };

private:
    friend class ExpressionParser;

    bool compiled = false;
    std::vector<Instruction> program;
    std::vector<std::vector<long double>> vectors;
    std::vector<std::string> vectorNames;
};

}  // namespace math
}  // namespace telemetry
}  // namespace features
}  // namespace morv
