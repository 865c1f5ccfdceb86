#include "morv/features/telemetry/math/Functions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace morv {
namespace features {
namespace telemetry {
namespace math {

namespace {

long double absolute(long double x) { return std::fabs(x); }
long double floorOf(long double x) { return std::floor(x); }
long double ceilOf(long double x) { return std::ceil(x); }
long double roundOf(long double x) { return std::round(x); }
long double truncOf(long double x) { return std::trunc(x); }
long double squareRoot(long double x) { return std::sqrt(x); }
long double exponential(long double x) { return std::exp(x); }
long double naturalLog(long double x) { return std::log(x); }
long double log10Of(long double x) { return std::log10(x); }
long double log2Of(long double x) { return std::log2(x); }
long double power(long double x, long double y) { return std::pow(x, y); }

long double minimum(const std::vector<long double>& values) {
    return *std::min_element(values.begin(), values.end());
}

long double maximum(const std::vector<long double>& values) {
    return *std::max_element(values.begin(), values.end());
}

long double total(const std::vector<long double>& values) {
    long double sum = 0;
    for (long double value : values) {
        sum += value;
    }
    return sum;
}

long double average(const std::vector<long double>& values) {
    return total(values) / static_cast<long double>(values.size());
}

using Kind = Function::Kind;

const Function functions[] = {
    {"abs", Kind::unary, absolute, nullptr, nullptr},
    {"floor", Kind::unary, floorOf, nullptr, nullptr},
    {"ceil", Kind::unary, ceilOf, nullptr, nullptr},
    {"round", Kind::unary, roundOf, nullptr, nullptr},
    {"trunc", Kind::unary, truncOf, nullptr, nullptr},
    {"sqrt", Kind::unary, squareRoot, nullptr, nullptr},
    {"exp", Kind::unary, exponential, nullptr, nullptr},
    {"log", Kind::unary, naturalLog, nullptr, nullptr},
    {"log10", Kind::unary, log10Of, nullptr, nullptr},
    {"log2", Kind::unary, log2Of, nullptr, nullptr},
    {"pow", Kind::binary, nullptr, power, nullptr},
    {"min", Kind::aggregate, nullptr, nullptr, minimum},
    {"max", Kind::aggregate, nullptr, nullptr, maximum},
    {"sum", Kind::aggregate, nullptr, nullptr, total},
    {"avg", Kind::aggregate, nullptr, nullptr, average},
};

}  // namespace

const Function* findFunction(const std::string& name) {
    for (const Function& function : functions) {
        if (name == function.name) {
            return &function;
        }
    }
    return nullptr;
}

}  // namespace math
}  // namespace telemetry
}  // namespace features
}  // namespace morv
