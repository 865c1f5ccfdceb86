/*
 * Keeps the scalars and vectors that expressions refer to by name in three maps, all keyed by the
 * name folded to lower case. Both add methods pass the name through admit first, then write the
 * spelling map together with one value map. The spelling map therefore covers both kinds, and a
 * scalar and a vector can't share a name. Lookups fold their argument the same way and return
 * pointers into the maps.
 */
#include "morv/features/telemetry/math/SymbolTable.h"

#include <limits>

#include "morv/features/telemetry/math/Functions.h"

namespace morv {
namespace features {
namespace telemetry {
namespace math {

namespace {

bool isIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isIdentifierPart(char c) { return isIdentifierStart(c) || (c >= '0' && c <= '9'); }

bool isIdentifier(const std::string& name) {
    if (name.empty() || !isIdentifierStart(name[0])) {
        return false;
    }
    for (char c : name) {
        if (!isIdentifierPart(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool SymbolTable::isReservedWord(const std::string& name) {
    static const char* const keywords[] = {"if", "and", "or", "not", "xor", "nand", "nor"};
    const std::string folded = foldCase(name);
    for (const char* keyword : keywords) {
        if (folded == keyword) {
            return true;
        }
    }
    return findFunction(folded) != nullptr;
}

SymbolTable::Addition SymbolTable::admit(const std::string& name) const {
    if (!isIdentifier(name)) {
        return Addition::notIdentifier;
    }
    // Reserved words are tested before the spelling map, so "IF" gives reservedWord, while "PI"
    // gives taken once "pi" has been added.
    if (isReservedWord(name)) {
        return Addition::reservedWord;
    }
    return spellings.count(foldCase(name)) != 0 ? Addition::taken : Addition::added;
}

SymbolTable::Addition SymbolTable::addConstant(const std::string& name, long double value) {
    const Addition addition = admit(name);
    if (addition == Addition::added) {
        spellings.emplace(foldCase(name), name);
        constants.emplace(foldCase(name), value);
    }
    return addition;
}

SymbolTable::Addition SymbolTable::addVector(const std::string& name, std::vector<long double> values) {
    Addition addition = admit(name);
    // The name is judged before the values: an empty vector named "if" reports reservedWord, not
    // noValues.
    if (addition == Addition::added && values.empty()) {
        addition = Addition::noValues;
    }
    if (addition == Addition::added) {
        spellings.emplace(foldCase(name), name);
        vectors.emplace(foldCase(name), std::move(values));
    }
    return addition;
}

bool SymbolTable::addStandardConstants() {
    // epsilon is the tolerance that calculations in long double are given,
    // 1e-12, not the spacing of long double values next to 1.
    return addConstant("pi", 3.141592653589793238462643383279502884L) == Addition::added &&
           addConstant("epsilon", 1e-12L) == Addition::added &&
           addConstant("inf", std::numeric_limits<long double>::infinity()) == Addition::added;
}

std::string SymbolTable::spelling(const std::string& name) const {
    auto found = spellings.find(foldCase(name));
    return found == spellings.end() ? std::string() : found->second;
}

const long double* SymbolTable::findConstant(const std::string& name) const {
    auto found = constants.find(foldCase(name));
    // Later additions leave this pointer valid, because unordered_map doesn't move its elements
    // when it rehashes.
    return found == constants.end() ? nullptr : &found->second;
}

const std::vector<long double>* SymbolTable::findVector(const std::string& name) const {
    auto found = vectors.find(foldCase(name));
    return found == vectors.end() ? nullptr : &found->second;
}

}  // namespace math
}  // namespace telemetry
}  // namespace features
}  // namespace morv
