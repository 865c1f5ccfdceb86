#pragma once

#include <unordered_map>
#include <string>
#include <vector>

#include "morv/features/telemetry/math/NameHash.h"

namespace morv {
namespace features {
namespace telemetry {
namespace math {

// The names an expression may refer to: scalar constants and vectors of
// values. Names compare ignoring letter case. A name is taken only once, only
// when it is an identifier ([A-Za-z_][A-Za-z0-9_]*) and only when it is no
// reserved word (a keyword of the language or a function name).
class SymbolTable {
public:
    enum class Addition {
        added,
        notIdentifier,
        reservedWord,
        taken,     // a name equal to it, letter case aside, is already defined
        noValues,  // a vector without values
    };

    // True for the keywords (if, and, or, not, xor, nand, nor) and the
    // function names, in any letter case.
    static bool isReservedWord(const std::string& name);

    // Anything but `added` changes nothing.
    Addition addConstant(const std::string& name, long double value);
    Addition addVector(const std::string& name, std::vector<long double> values);

    // Adds pi, then epsilon, then inf, each only when the one before it was
    // added. True when all three were added.
    bool addStandardConstants();

    // The defined name equal to `name` when letter case is ignored, as it was
    // added; "" when there is none.
    std::string spelling(const std::string& name) const;

    // Lookups for the compiler, in any letter case: null when the name is no
    // scalar / no vector.
    const long double* findConstant(const std::string& name) const;
    const std::vector<long double>* findVector(const std::string& name) const;

private:
    Addition admit(const std::string& name) const;

    // Keyed by the name in lower case; hashed, so that a table of many names
    // is built and searched in time that grows only with them; the hash is
    // keyed per process, so that names cannot be chosen to share a bucket.
    std::unordered_map<std::string, std::string, NameHash> spellings;
    std::unordered_map<std::string, long double, NameHash> constants;
    std::unordered_map<std::string, std::vector<long double>, NameHash> vectors;
};

}  // namespace math
}  // namespace telemetry
}  // namespace features
}  // namespace morv
