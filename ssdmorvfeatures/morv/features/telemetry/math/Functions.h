#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace morv {
namespace features {
namespace telemetry {
namespace math {

// The values of one argument of an aggregate, read where they lie: a scalar
// argument is one value, a whole vector all of its values. A vector given
// several times is read several times, never copied per argument.
struct ValueRun {
    const long double* first;
    std::size_t count;
};

// The functions an expression may call.
struct Function {
    enum class Kind {
        unary,      // one argument
        binary,     // two arguments
        ternary,    // three arguments
        aggregate,  // one or more scalars and vectors, taken as one list of values, in order
    };

    const char* name;
    Kind kind;
    long double (*unary)(long double);
    long double (*binary)(long double, long double);
    long double (*ternary)(long double, long double, long double);
    // One run per argument, none empty, at least one.
    long double (*aggregate)(const std::vector<ValueRun>&);
};

// Null when no function has that name; letter case does not matter.
const Function* findFunction(const std::string& name);

// `name` in lower case (ASCII letters only); names of the expression language
// compare in this form.
std::string foldCase(std::string name);

}  // namespace math
}  // namespace telemetry
}  // namespace features
}  // namespace morv
