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

// An arithmetic expression in long double, compiled once and evaluated any
// number of times.
//
// The language: decimal numbers (integers exact up to 2^64 - 1, fractions and
// exponents allowed), + - * / % ^ with the usual precedence (^ binds tighter
// than a unary minus and groups from the right, so -2^2 is -4 and 2^3^2 is
// 512), parentheses, unary minus, the scalars and vectors of a symbol table,
// vector items as v[expression] counted from 0, and the functions abs, floor,
// ceil, round, trunc, sqrt, exp, log, log10, log2, pow(x, y), and min, max,
// sum, avg over any mix of scalars and whole vectors. Blanks and line breaks
// are ignored. Division by zero gives an infinity, as the arithmetic does.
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
        enum class Code { number, negate, add, subtract, multiply, divide, modulo, power, item, call };
        Code code;
        long double number;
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
