/*
 * Compiles an arithmetic expression into a postfix program and runs it on a stack of long doubles.
 * The text is split into tokens, and a recursive-descent parser reads them and appends
 * instructions straight into the Expression, resolving names against the symbol table as it goes.
 * Constants are written into the program and vectors copied beside it, so running does not consult
 * the table. Faults in the text are thrown internally and come out of compile as a diagnostic,
 * whereas faults met while running leave value() as exceptions. A value can be asked for only
 * after a successful compile.
 */
#include "morv/features/telemetry/math/Expression.h"

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <stdexcept>

#include "morv/features/telemetry/math/Functions.h"
#include "morv/features/telemetry/math/SymbolTable.h"

namespace morv {
namespace features {
namespace telemetry {
namespace math {

namespace {

// Deeper nesting is refused rather than risking the stack on a hostile text.
// Two kinds of level are counted, each once: the brackets open at a point
// (grouping brackets, a call's arguments, a vector's index), and the signs,
// powers and conditional branches nested in one another. So 200 brackets,
// 200 calls, 200 signs or 200 times "-(" are taken, and one more is refused.
constexpr int maximumDepth = 200;

struct Token {
    enum class Kind { end, number, name, symbol };
    Kind kind = Kind::end;
    std::string text;
    long double number = 0;
    std::size_t position = 0;  // 1-based column of the first character
};

// Thrown from any depth of tokenizing or parsing and caught in compile alone. It does not derive
// from std::exception, so a handler for that type would miss it if it got out.
struct CompileError {
    std::string message;
};

// Plain ASCII ranges keep these tests independent of the locale and defined for negative char
// values, which the <cctype> functions are not.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isNamePart(char c) { return isNameStart(c) || isDigit(c); }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The operators written with two characters.
bool isPairSymbol(const std::string& text) {
    // tokenize asks this before it takes a single character, so <= becomes one token and not <
    // followed by =.
    return text == "<=" || text == ">=" || text == "==" || text == "!=" || text == "<>";
}

std::string at(std::size_t position) { return " at position " + std::to_string(position); }

std::string describe(char c) {
    // char may be signed; without the cast a byte such as 0xC3 could be negative and would not
    // print as two hexadecimal digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
        return std::string("'") + c + "'";
    }
    char text[8];
    std::snprintf(text, sizeof(text), "0x%02X", byte);
    return std::string("byte ") + text;
}

// Splits the text from left to right, taking the longest match for numbers and names. A leading
// sign is not part of a number, so -2 is two tokens and 3-2 is three.
std::vector<Token> tokenize(const std::string& text) {
    std::vector<Token> tokens;
    std::size_t index = 0;
    while (index < text.size()) {
        const char c = text[index];
        if (isBlank(c)) {
            ++index;
            continue;
        }
        Token token;
        token.position = index + 1;
        if (isDigit(c) || (c == '.' && index + 1 < text.size() && isDigit(text[index + 1]))) {
            std::size_t end = index;
            while (end < text.size() && isDigit(text[end])) {
                ++end;
            }
            if (end < text.size() && text[end] == '.') {
                ++end;
                while (end < text.size() && isDigit(text[end])) {
                    ++end;
                }
            }
            if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
                std::size_t exponent = end + 1;
                if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
                    ++exponent;
                }
                // An e without digits behind it is not an exponent. 2e3 is one token, but 2e
                // becomes the number 2 and the name e, which the parser then rejects.
                if (exponent < text.size() && isDigit(text[exponent])) {
                    while (exponent < text.size() && isDigit(text[exponent])) {
                        ++exponent;
                    }
                    end = exponent;
                }
            }
            token.kind = Token::Kind::number;
            token.text = text.substr(index, end - index);
            // The lexeme is plain decimal notation, so the conversion takes all
            // of it; a value beyond long double becomes an infinity.
            token.number = std::strtold(token.text.c_str(), nullptr);
            index = end;
        } else if (isNameStart(c)) {
            std::size_t end = index;
            while (end < text.size() && isNamePart(text[end])) {
                ++end;
            }
            token.kind = Token::Kind::name;
            token.text = text.substr(index, end - index);
            index = end;
        } else if (index + 1 < text.size() && isPairSymbol(text.substr(index, 2))) {
            token.kind = Token::Kind::symbol;
            token.text = text.substr(index, 2);
            index += 2;
        } else if (std::string("+-*/%^()[]{},?:<>=&|").find(c) != std::string::npos) {
            token.kind = Token::Kind::symbol;
            token.text = std::string(1, c);
            ++index;
        } else {
            throw CompileError{"unexpected character " + describe(c) + at(index + 1)};
        }
        tokens.push_back(token);
    }
    Token end;
    // One past the last character, so for 2+ the missing operand is reported at position 3. This
    // closing token also lets the parser look at the current token, and at the one after a name,
    // without testing for the end of the list.
    end.position = text.size() + 1;
    tokens.push_back(end);
    return tokens;
}

}  // namespace

// Recursive descent over the tokens, emitting the program in postfix order.
class ExpressionParser {
public:
    ExpressionParser(std::vector<Token> tokens, const SymbolTable& symbols, Expression& expression)
        : tokens(std::move(tokens)), symbols(symbols), expression(expression) {}

    // Text left over after a complete expression is an error: in "1 2" the 1 is parsed, then
    // number 2 at position 3 is refused.
    void parse() {
        parseConditional();
        if (current().kind != Token::Kind::end) {
            throw CompileError{"unexpected " + spell(current()) + at(current().position)};
        }
    }

private:
    using Code = Expression::Instruction::Code;

    // The index stays within the list because the end token is never consumed: next moves on only
    // after some other kind of token was recognised.
    const Token& current() const { return tokens[next]; }
    bool isSymbol(const char* symbol) const {
        return current().kind == Token::Kind::symbol && current().text == symbol;
    }

    static std::string spell(const Token& token) {
        switch (token.kind) {
        case Token::Kind::end:
            return "end of expression";
        case Token::Kind::number:
            return "number " + token.text;
        case Token::Kind::name:
            return "name '" + token.text + "'";
        case Token::Kind::symbol:
            break;
        }
        return "'" + token.text + "'";
    }

    void expect(const char* symbol) {
        if (!isSymbol(symbol)) {
            throw CompileError{std::string("expected '") + symbol + "' but found " + spell(current()) +
                               at(current().position)};
        }
        ++next;
    }

    void emit(Code code) {
        Expression::Instruction instruction{};
        instruction.code = code;
        expression.program.push_back(std::move(instruction));
    }

    // One level of nesting, of the kind that `levels` counts, opened at the
    // current token for as long as the guard lives.
    class Level {
    public:
        // The test comes before the increment, so a constructor that throws leaves the count
        // unchanged, as its destructor will not run. With 200 levels open, the next is refused.
        Level(const ExpressionParser& parser, int& levels) : levels(levels) {
            if (levels >= maximumDepth) {
                throw CompileError{"expression nested too deeply" + at(parser.current().position)};
            }
            ++levels;
        }
        ~Level() { --levels; }
        // A copy would lower the count twice. The functions below can still return a guard by
        // value, since C++17 builds it directly in the caller's variable.
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        int& levels;
    };
    Level bracketLevel() { return Level(*this, openBrackets); }
    Level operatorLevel() { return Level(*this, nestedOperators); }

    // The closing bracket that matches the current token, or null when the
    // current token opens no bracket: (), [] and {} all group alike.
    const char* closingBracket() const {
        // Has to be asked while the opening bracket is still current, before next moves on.
        if (isSymbol("(")) {
            return ")";
        }
        if (isSymbol("[")) {
            return "]";
        }
        return isSymbol("{") ? "}" : nullptr;
    }

    bool isKeyword(const char* keyword) const {
        return current().kind == Token::Kind::name && foldCase(current().text) == keyword;
    }

    std::size_t emitJump(Code code) {
        emit(code);
        return expression.program.size() - 1;
    }

    // Aims the jump at whichever instruction is emitted next. If none follows, the target equals
    // the program size and the run ends there.
    void landJump(std::size_t jump) { expression.program[jump].target = expression.program.size(); }

    // Evaluates exactly one of the two branches that follow, as chosen by the
    // condition on the stack.
    template <typename Then, typename Else>
    void emitChoice(Then parseThen, Else parseElse) {
        // For c ? a : b with one instruction each, the program is 0: c, 1: jumpIfZero to 4, 2: a,
        // 3: jump to 5, 4: b. Either path leaves exactly one new value on the stack.
        const std::size_t toElse = emitJump(Code::jumpIfZero);
        parseThen();
        const std::size_t toEnd = emitJump(Code::jump);
        landJump(toElse);
        parseElse();
        landJump(toEnd);
    }

    void parseConditional() {
        // The condition is a full binary expression. The else branch calls this method again, so a
        // ? b : c ? d : e groups as a ? b : (c ? d : e).
        parseBinary(0);
        if (isSymbol("?")) {
            const Level level = operatorLevel();
            ++next;
            emitChoice(
                [this] {
                    parseConditional();
                    expect(":");
                },
                [this] { parseConditional(); });
        }
    }

    // An operator of the binary levels: a symbol, or a word matched ignoring
    // letter case.
    struct BinaryOperator {
        const char* spelling;
        Code code;
    };

    // The binary operators by precedence, loosest first; each level groups
    // from the left.
    static const std::vector<std::vector<BinaryOperator>>& binaryLevels() {
        // A symbol added here must also be one that tokenize can produce. The order of the rows is
        // the precedence: 1 + 2 < 4 and 1 reads as ((1 + 2) < 4) and 1.
        static const std::vector<std::vector<BinaryOperator>> levels = {
            {{"or", Code::logicalOr}, {"|", Code::logicalOr}, {"nor", Code::logicalNor}, {"xor", Code::logicalXor}},
            {{"and", Code::logicalAnd}, {"&", Code::logicalAnd}, {"nand", Code::logicalNand}},
            {{"<", Code::less},
             {"<=", Code::lessOrEqual},
             {">", Code::greater},
             {">=", Code::greaterOrEqual},
             {"==", Code::equal},
             {"=", Code::equal},
             {"!=", Code::notEqual},
             {"<>", Code::notEqual}},
            {{"+", Code::add}, {"-", Code::subtract}},
            {{"*", Code::multiply}, {"/", Code::divide}, {"%", Code::modulo}},
        };
        return levels;
    }

    // Operands of the next tighter level joined by the operators of `level`.
    void parseBinary(std::size_t level) {
        if (level == binaryLevels().size()) {
            parseUnary();
            return;
        }
        const std::vector<BinaryOperator>& operators = binaryLevels()[level];
        parseBinary(level + 1);
        for (;;) {
            const auto found = std::find_if(operators.begin(), operators.end(), [this](const BinaryOperator& op) {
                return isSymbol(op.spelling) || isKeyword(op.spelling);
            });
            if (found == operators.end()) {
                return;
            }
            ++next;
            // The right operand comes from the tighter level only, which groups operators of one
            // level from the left: 8-3-2 emits 8, 3, subtract, 2, subtract and gives 3.
            parseBinary(level + 1);
            // Both operands have been emitted by now, so the logical operators do not skip the
            // right one: a vector index out of range there raises its error even when the left
            // side already settles the result.
            emit(found->code);
        }
    }

    void parseUnary() {
        if (isSymbol("-")) {
            const Level level = operatorLevel();
            ++next;
            // The operand includes any power, so -2^2 is -(2^2), or -4.
            parseUnary();
            emit(Code::negate);
            return;
        }
        if (isSymbol("+")) {
            const Level level = operatorLevel();
            ++next;
            parseUnary();
            return;
        }
        parsePower();
    }

    void parsePower() {
        parsePrimary();
        if (isSymbol("^")) {
            const Level level = operatorLevel();
            ++next;
            // 2^3^2 works out the exponent 3^2 first and gives 2^9 = 512.
            parseUnary();  // right-associative, and 2^-1 is allowed
            emit(Code::power);
        }
    }

    void emitNumber(long double number) {
        Expression::Instruction instruction{};
        instruction.code = Code::number;
        instruction.number = number;
        expression.program.push_back(std::move(instruction));
    }

    void parsePrimary() {
        const Token token = current();
        if (token.kind == Token::Kind::number) {
            ++next;
            emitNumber(token.number);
            return;
        }
        if (const char* closing = closingBracket()) {
            const Level level = bracketLevel();
            ++next;
            parseConditional();
            expect(closing);
            return;
        }
        if (token.kind == Token::Kind::name) {
            // Names are tried in a fixed order: if and not, functions, reserved words, constants,
            // then vectors. A reserved word thus gets its own error before the table is searched.
            if (isKeyword("if")) {
                parseIf();
            } else if (isKeyword("not")) {
                ++next;
                // Brackets are required as for a function: not(x) is accepted, while not x is
                // refused.
                parseArguments(token, 1);
                emit(Code::logicalNot);
            } else if (const Function* function = findFunction(token.text)) {
                ++next;
                parseCall(token, *function);
            } else if (SymbolTable::isReservedWord(token.text)) {
                throw CompileError{"expected a value but found " + spell(token) + at(token.position)};
            } else if (const long double* value = symbols.findConstant(token.text)) {
                ++next;
                if (isSymbol("[")) {
                    throw CompileError{"'" + token.text + "' is not a vector" + at(current().position)};
                }
                // The value is copied into the program at compile time, so later changes to the
                // table have no effect on it.
                emitNumber(*value);
            } else if (const std::vector<long double>* values = symbols.findVector(token.text)) {
                ++next;
                if (!isSymbol("[")) {
                    // Where a number is expected, a vector gives its first value.
                    emitNumber(values->front());
                    return;
                }
                const Level level = bracketLevel();
                ++next;
                // The index is emitted before the item instruction, which takes it from the stack.
                // It can be any expression, as in v[1+1].
                parseConditional();
                expect("]");
                Expression::Instruction instruction{};
                instruction.code = Code::item;
                instruction.vector = vectorSlot(token.text, *values);
                expression.program.push_back(std::move(instruction));
            } else {
                throw CompileError{"undefined name '" + token.text + "'" + at(token.position)};
            }
            return;
        }
        throw CompileError{"expected a value but found " + spell(token) + at(token.position)};
    }

    static std::string argumentCount(std::size_t count) {
        static const char* const words[] = {"no arguments", "one argument", "two arguments", "three arguments"};
        return count < 4 ? words[count] : std::to_string(count) + " arguments";
    }

    // The bracketed, comma-separated arguments of `name`, each a value on the
    // stack; exactly `count` of them.
    void parseArguments(const Token& name, std::size_t count) {
        const char* closing = closingBracket();
        if (closing == nullptr) {
            throw CompileError{"function '" + name.text + "' needs its arguments" + at(current().position)};
        }
        const Level level = bracketLevel();
        ++next;
        std::size_t found = 0;
        for (;;) {
            parseConditional();
            ++found;
            if (!isSymbol(",")) {
                break;
            }
            ++next;
        }
        expect(closing);
        // Checked after the closing bracket so that the message can tell how many were given:
        // not(1,2) is told that it takes one argument, not 2. Empty brackets fail earlier, as
        // parseConditional finds no value.
        if (found != count) {
            throw CompileError{"function '" + name.text + "' takes " + argumentCount(count) + ", not " +
                               std::to_string(found) + at(name.position)};
        }
    }

    // if(condition, then, else): only the chosen branch is evaluated.
    void parseIf() {
        const Token name = current();
        ++next;
        const char* closing = closingBracket();
        if (closing == nullptr) {
            throw CompileError{"function '" + name.text + "' needs its arguments" + at(current().position)};
        }
        const Level level = bracketLevel();
        ++next;
        // parseArguments cannot serve here, since jumps have to be placed between the arguments.
        // if(c,a,b) yields the same program as c ? a : b.
        parseConditional();
        expect(",");
        emitChoice(
            [this] {
                parseConditional();
                expect(",");
            },
            [this] { parseConditional(); });
        // Tested apart from expect so that a fourth argument is named as the mistake. A missing
        // third fails at the second comma: if(1,2) reports that ',' was expected at position 7.
        if (isSymbol(",")) {
            throw CompileError{"function '" + name.text + "' takes three arguments" + at(name.position)};
        }
        expect(closing);
    }

    void parseCall(const Token& name, const Function& function) {
        if (function.kind != Function::Kind::aggregate) {
            const std::size_t count = function.kind == Function::Kind::unary    ? 1
                                      : function.kind == Function::Kind::binary ? 2
                                                                                : 3;
            parseArguments(name, count);
            Expression::Instruction call{};
            call.code = Code::call;
            call.function = &function;
            // -1 marks an argument whose value is on the stack; a number from 0 up is the slot of
            // a whole vector. Functions with a fixed number of arguments take only stack values,
            // so a bare vector given to them counts as its first value.
            call.arguments.assign(count, -1);
            expression.program.push_back(std::move(call));
            return;
        }
        const char* closing = closingBracket();
        if (closing == nullptr) {
            throw CompileError{"function '" + name.text + "' needs its arguments" + at(current().position)};
        }
        const Level level = bracketLevel();
        ++next;
        Expression::Instruction call{};
        call.code = Code::call;
        call.function = &function;
        for (;;) {
            const std::vector<long double>* values =
                current().kind == Token::Kind::name ? symbols.findVector(current().text) : nullptr;
            // Looking one token ahead stays within bounds, because a name is never the last token.
            // Only a vector standing alone between separators is passed whole; in v[2] or v+1 it
            // goes through the normal parser and yields one number.
            const bool wholeVector = values != nullptr && tokens[next + 1].kind == Token::Kind::symbol &&
                                     (tokens[next + 1].text == "," || tokens[next + 1].text == closing);
            if (wholeVector) {
                // For arguments v, 2, w, with v and w the first vectors used, the list becomes 0,
                // -1, 1 and one value goes on the stack.
                call.arguments.push_back(static_cast<long>(vectorSlot(current().text, *values)));
                ++next;
            } else {
                parseConditional();
                call.arguments.push_back(-1);
            }
            if (!isSymbol(",")) {
                break;
            }
            ++next;
        }
        expect(closing);
        expression.program.push_back(std::move(call));
    }

    // The expression's copy of the table's vector `values`, named `name`,
    // made on its first use. Later uses find it by the table's vector, not by
    // a walk over the vectors taken before or another search of the table.
    std::size_t vectorSlot(const std::string& name, const std::vector<long double>& values) {
        // The address is the key, so the table must not move or drop its vectors while parsing
        // goes on. v[0]+v[1] finds the same slot both times and makes one copy.
        const auto found = slots.find(&values);
        if (found != slots.end()) {
            return found->second;
        }
        // The names and the vectors have to grow together, as one slot indexes both.
        expression.vectorNames.push_back(symbols.spelling(name));
        expression.vectors.push_back(values);
        const std::size_t slot = expression.vectors.size() - 1;
        slots.emplace(&values, slot);
        return slot;
    }

    std::vector<Token> tokens;
    std::size_t next = 0;
    int openBrackets = 0;
    int nestedOperators = 0;
    // The table's vector -> the slot of its copy in the expression.
    std::unordered_map<const std::vector<long double>*, std::size_t> slots;
    const SymbolTable& symbols;
    Expression& expression;
};

bool Expression::compile(const std::string& text, const SymbolTable& symbols, std::string& diagnostic) {
    // Cleared first, so an attempt that fails in any way leaves value() refusing to run instead of
    // using the former program.
    compiled = false;
    program.clear();
    vectors.clear();
    vectorNames.clear();
    try {
        ExpressionParser parser(tokenize(text), symbols, *this);
        parser.parse();
    } catch (const CompileError& error) {
        program.clear();
        vectors.clear();
        vectorNames.clear();
        diagnostic = error.message;
        return false;
    }
    compiled = true;
    return true;
}

// Runs the program on a stack of its own and changes nothing in the object, so it can be called
// again. For 2+3*4 the stack goes 2, 3, 4, then 2, 12, then 14.
long double Expression::value() const {
    if (!compiled) {
        throw std::logic_error("no compiled expression");
    }
    std::vector<long double> stack;
    auto pop = [&stack]() {
        const long double top = stack.back();
        stack.pop_back();
        return top;
    };
    // NaN is unequal to 0 and therefore counts as true.
    auto truth = [](long double value) { return value != 0; };
    auto binary = [&stack, &pop](auto operation) {
        // The right operand is on top since it was emitted last; the left one is overwritten in
        // place by the result.
        const long double right = pop();
        stack.back() = operation(stack.back(), right);
    };
    for (std::size_t step = 0; step < program.size(); ++step) {
        const Instruction& instruction = program[step];
        switch (instruction.code) {
        case Instruction::Code::jump:
            // One less than the target, because the loop adds one before the next instruction.
            // Jumps lead forward only, so the target is never 0.
            step = instruction.target - 1;
            break;
        case Instruction::Code::jumpIfZero:
            if (!truth(pop())) {
                step = instruction.target - 1;
            }
            break;
        case Instruction::Code::less:
            // Comparisons give 1 or 0. With NaN on either side they give 0, except notEqual, which
            // gives 1.
            binary([](long double a, long double b) -> long double { return a < b; });
            break;
        case Instruction::Code::lessOrEqual:
            binary([](long double a, long double b) -> long double { return a <= b; });
            break;
        case Instruction::Code::greater:
            binary([](long double a, long double b) -> long double { return a > b; });
            break;
        case Instruction::Code::greaterOrEqual:
            binary([](long double a, long double b) -> long double { return a >= b; });
            break;
        case Instruction::Code::equal:
            binary([](long double a, long double b) -> long double { return a == b; });
            break;
        case Instruction::Code::notEqual:
            binary([](long double a, long double b) -> long double { return a != b; });
            break;
        case Instruction::Code::logicalAnd:
            binary([&truth](long double a, long double b) -> long double { return truth(a) && truth(b); });
            break;
        case Instruction::Code::logicalOr:
            binary([&truth](long double a, long double b) -> long double { return truth(a) || truth(b); });
            break;
        case Instruction::Code::logicalXor:
            binary([&truth](long double a, long double b) -> long double { return truth(a) != truth(b); });
            break;
        case Instruction::Code::logicalNand:
            binary([&truth](long double a, long double b) -> long double { return !(truth(a) && truth(b)); });
            break;
        case Instruction::Code::logicalNor:
            binary([&truth](long double a, long double b) -> long double { return !(truth(a) || truth(b)); });
            break;
        case Instruction::Code::logicalNot:
            stack.back() = truth(stack.back()) ? 0 : 1;
            break;
        case Instruction::Code::number:
            stack.push_back(instruction.number);
            break;
        case Instruction::Code::negate:
            stack.back() = -stack.back();
            break;
        case Instruction::Code::add: {
            const long double right = pop();
            stack.back() += right;
            break;
        }
        case Instruction::Code::subtract: {
            const long double right = pop();
            stack.back() -= right;
            break;
        }
        case Instruction::Code::multiply: {
            const long double right = pop();
            stack.back() *= right;
            break;
        }
        case Instruction::Code::divide: {
            // A zero divisor raises no exception: under IEEE arithmetic 1/0 is infinity and 0/0 is
            // NaN.
            const long double right = pop();
            stack.back() /= right;
            break;
        }
        case Instruction::Code::modulo: {
            const long double right = pop();
            // The result takes the sign of the left operand: -7 % 3 is -1. A right operand of 0
            // gives NaN.
            stack.back() = std::fmod(stack.back(), right);
            break;
        }
        case Instruction::Code::power: {
            const long double right = pop();
            stack.back() = std::pow(stack.back(), right);
            break;
        }
        case Instruction::Code::item: {
            const long double index = pop();
            const std::vector<long double>& items = vectors[instruction.vector];
            // Written as a negation so that NaN is refused too. For a vector of four values, 0 to
            // 3 pass while -1, 1.5 and 4 throw. The cast to an unsigned index below relies on
            // these tests.
            if (!(index >= 0) || index != std::floor(index) ||
                index >= static_cast<long double>(items.size())) {
                throw std::out_of_range("index of vector '" + vectorNames[instruction.vector] +
                                        "' out of range");
            }
            stack.push_back(items[static_cast<std::size_t>(index)]);
            break;
        }
        case Instruction::Code::call: {
            const Function& function = *instruction.function;
            // Only arguments marked -1 used the stack. With five values on it and arguments 0, -1,
            // -1, two are scalars and they start at index 3.
            std::size_t scalars = 0;
            for (long argument : instruction.arguments) {
                scalars += argument < 0 ? 1 : 0;
            }
            // The scalar arguments are the top `scalars` values, first argument deepest.
            const std::size_t firstScalar = stack.size() - scalars;
            long double result = 0;
            switch (function.kind) {
            case Function::Kind::unary:
                result = function.unary(stack[firstScalar]);
                break;
            case Function::Kind::binary:
                result = function.binary(stack[firstScalar], stack[firstScalar + 1]);
                break;
            case Function::Kind::ternary:
                result = function.ternary(stack[firstScalar], stack[firstScalar + 1], stack[firstScalar + 2]);
                break;
            case Function::Kind::aggregate: {
                // Each argument is read where it lies: a vector given many
                // times costs one entry per argument, not a copy of its values.
                std::vector<ValueRun> runs;
                runs.reserve(instruction.arguments.size());
                std::size_t scalar = firstScalar;
                for (long argument : instruction.arguments) {
                    if (argument < 0) {
                        // This points into the stack itself, which must not grow until the
                        // function has returned.
                        runs.push_back(ValueRun{&stack[scalar++], 1});
                    } else {
                        const auto& items = vectors[static_cast<std::size_t>(argument)];
                        runs.push_back(ValueRun{items.data(), items.size()});
                    }
                }
                result = function.aggregate(runs);
                break;
            }
            }
            // Takes off the scalar arguments, if there were any, before the result goes on, so the
            // call leaves a single value in their place.
            stack.resize(firstScalar);
            stack.push_back(result);
            break;
        }
        }
    }
    // A program that compiled leaves exactly one value here.
    return stack.back();
}

}  // namespace math
}  // namespace telemetry
}  // namespace features
}  // namespace morv
