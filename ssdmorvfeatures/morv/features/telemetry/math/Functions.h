#pragma once

#include <string>
#include <vector>

namespace morv {
namespace features {
namespace telemetry {
namespace math {

// The functions an expression may call.
struct Function {
    enum class Kind {
        unary,      // one argument
        binary,     // two arguments
        aggregate,  // one or more scalars and vectors, taken as one list of values
    };

    const char* name;
    Kind kind;
    long double (*unary)(long double);
    long double (*binary)(long double, long double);
    long double (*aggregate)(const std::vector<long double>&);
};

// Null when no function has that name (names are case-sensitive).
const Function* findFunction(const std::string& name);

}  // namespace math
}  // namespace telemetry
}  // namespace features
}  // namespace morv
