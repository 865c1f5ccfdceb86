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

}  // namespace

bool SymbolTable::isFunctionName(const std::string& name) { return findFunction(name) != nullptr; }

bool SymbolTable::isValidName(const std::string& name) {
    if (name.empty() || !isIdentifierStart(name[0])) {
        return false;
    }
    for (char c : name) {
        if (!isIdentifierPart(c)) {
            return false;
        }
    }
    return !isFunctionName(name);
}

bool SymbolTable::isDefined(const std::string& name) const {
    return constants.count(name) != 0 || vectors.count(name) != 0;
}

bool SymbolTable::addConstant(const std::string& name, long double value) {
    if (!isValidName(name) || isDefined(name)) {
        return false;
    }
    constants.emplace(name, value);
    return true;
}

bool SymbolTable::addVector(const std::string& name, std::vector<long double> values) {
    if (!isValidName(name) || isDefined(name) || values.empty()) {
        return false;
    }
    vectors.emplace(name, std::move(values));
    return true;
}

bool SymbolTable::addStandardConstants() {
    return addConstant("pi", 3.141592653589793238462643383279502884L) &&
           addConstant("epsilon", std::numeric_limits<long double>::epsilon()) &&
           addConstant("inf", std::numeric_limits<long double>::infinity());
}

const long double* SymbolTable::findConstant(const std::string& name) const {
    auto found = constants.find(name);
    return found == constants.end() ? nullptr : &found->second;
}

const std::vector<long double>* SymbolTable::findVector(const std::string& name) const {
    auto found = vectors.find(name);
    return found == vectors.end() ? nullptr : &found->second;
}

}  // namespace math
}  // namespace telemetry
}  // namespace features
}  // namespace morv
