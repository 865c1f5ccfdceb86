#pragma once

#include <map>
#include <string>
#include <vector>

namespace morv {
namespace features {
namespace telemetry {
namespace math {

// The names an expression may refer to: scalar constants and vectors of
// values. A name is taken only once, only when it is an identifier
// ([A-Za-z_][A-Za-z0-9_]*) and only when it is not one of the functions.
class SymbolTable {
public:
    // True when `name` could be added to an empty table.
    static bool isValidName(const std::string& name);
    // True when `name` is one of the functions the expressions know.
    static bool isFunctionName(const std::string& name);

    // Both return false, and change nothing, when the name is refused.
    bool addConstant(const std::string& name, long double value);
    bool addVector(const std::string& name, std::vector<long double> values);

    // Adds pi, then epsilon, then inf, each only when the one before it was
    // added. True when all three were added.
    bool addStandardConstants();

    bool isDefined(const std::string& name) const;

    // Lookups for the compiler: null when the name is no scalar / no vector.
    const long double* findConstant(const std::string& name) const;
    const std::vector<long double>* findVector(const std::string& name) const;

private:
    std::map<std::string, long double> constants;
    std::map<std::string, std::vector<long double>> vectors;
};

}  // namespace math
}  // namespace telemetry
}  // namespace features
}  // namespace morv
