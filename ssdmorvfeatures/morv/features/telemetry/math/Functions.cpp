/*
 * Implements the math functions that an expression can call by name, all working in long double.
 * Scalar functions take one to three plain numbers, while the aggregates walk a list of runs, so
 * single values and whole vectors can be mixed in one call. A constant table ties each name to its
 * kind and implementation. Lookup folds the requested name to lower case, scans that table and
 * hands back a pointer into it.
 */
#include "morv/features/telemetry/math/Functions.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace morv {
namespace features {
namespace telemetry {
namespace math {

namespace {

long double absolute(long double x) { return std::fabs(x); }
long double floorOf(long double x) { return std::floor(x); }
long double ceilOf(long double x) { return std::ceil(x); }
// Halves away from zero: round(-2.5) is -3.
long double roundOf(long double x) { return std::round(x); }
long double truncOf(long double x) { return std::trunc(x); }
// Keeps the sign of x, so -2.75 gives -0.75.
long double fractionOf(long double x) { return x - std::trunc(x); }
// Zero and NaN fail both comparisons and come back as they are, which keeps NaN visible to the
// caller.
long double sign(long double x) { return x > 0 ? 1 : x < 0 ? -1 : x; }
long double squareRoot(long double x) { return std::sqrt(x); }
long double exponential(long double x) { return std::exp(x); }
// The table offers this as "log", so log(x) in an expression is base e; base 10 and base 2 have
// their own names.
long double naturalLog(long double x) { return std::log(x); }
long double log10Of(long double x) { return std::log10(x); }
long double log2Of(long double x) { return std::log2(x); }
long double sine(long double x) { return std::sin(x); }
long double cosine(long double x) { return std::cos(x); }
long double tangent(long double x) { return std::tan(x); }
long double power(long double x, long double y) { return std::pow(x, y); }
long double hypotenuse(long double x, long double y) { return std::hypot(x, y); }

// The n-th root; an odd root of a negative number is the negative real root.
long double root(long double x, long double n) {
    if (x == -std::numeric_limits<long double>::infinity()) {
        // Only an odd root of minus infinity is real, as for a finite negative
        // number; pow alone would give +inf (or 0) for any other n.
        const bool oddWhole = std::isfinite(n) && n == std::trunc(n) && std::fmod(n, 2.0L) != 0;
        if (!oddWhole) {
            return std::numeric_limits<long double>::quiet_NaN();
        }
    }
    // pow gives NaN for a negative base with a fractional exponent such as 1/3, so the root is
    // taken of -x and negated: root(-8, 3) is -pow(8, 1/3), about -2. The trunc test keeps out an
    // n such as 2.5, whose remainder is also non-zero.
    if (x < 0 && std::fmod(n, 2.0L) != 0 && n == std::trunc(n)) {
        return -std::pow(-x, 1 / n);
    }
    return std::pow(x, 1 / n);
}

// x rounded to n decimals, halves away from zero. The count is taken whole
// and held to 0..16: a negative count rounds to a whole number, a larger one
// to 16 decimals.
long double roundToDecimals(long double x, long double n) {
    // Cutting n to a whole number keeps the scale a power of ten: n = 1.9 counts as 1, so 1.26
    // becomes 12.6, then 13, then 1.3.
    const long double decimals = n < 0 ? 0 : n > 16 ? 16 : std::trunc(n);
    const long double scale = std::pow(10.0L, decimals);
    return std::round(x * scale) / scale;
}

// The bounds surround the value in the argument order: clamp(0, 7, 5) is 5.
long double clampOf(long double low, long double x, long double high) { return x < low ? low : x > high ? high : x; }

// Each value of the runs, in order.
template <typename Visit>
void forEachValue(const std::vector<ValueRun>& runs, Visit visit) {
    for (const ValueRun& run : runs) {
        for (std::size_t index = 0; index < run.count; ++index) {
            visit(run.first[index]);
        }
    }
}

// The first value that no other comes before.
template <typename Before>
long double extreme(const std::vector<ValueRun>& runs, Before before) {
    // Needs at least one run, and a first run that is not empty, because its first value is read
    // unconditionally. With the strict comparisons passed in, ties keep the earlier value.
    long double kept = runs.front().first[0];
    forEachValue(runs, [&kept, &before](long double value) {
        if (before(value, kept)) {
            kept = value;
        }
    });
    return kept;
}

long double minimum(const std::vector<ValueRun>& runs) {
    return extreme(runs, [](long double value, long double kept) { return value < kept; });
}

long double maximum(const std::vector<ValueRun>& runs) {
    return extreme(runs, [](long double value, long double kept) { return kept < value; });
}

long double total(const std::vector<ValueRun>& runs) {
    long double sum = 0;
    forEachValue(runs, [&sum](long double value) { sum += value; });
    return sum;
}

// Divides by the number of values, not of runs: the scalar 1 with a vector 2, 3, 4 gives 10 / 4 =
// 2.5.
long double average(const std::vector<ValueRun>& runs) {
    std::size_t count = 0;
    for (const ValueRun& run : runs) {
        count += run.count;
    }
    return total(runs) / static_cast<long double>(count);
}

using Kind = Function::Kind;

// Each row sets just the pointer that matches its kind and leaves the others null. Names must be
// in lower case, since findFunction folds only the name it is asked for.
const Function functions[] = {
    {"abs", Kind::unary, absolute, nullptr, nullptr, nullptr},
    {"floor", Kind::unary, floorOf, nullptr, nullptr, nullptr},
    {"ceil", Kind::unary, ceilOf, nullptr, nullptr, nullptr},
    {"round", Kind::unary, roundOf, nullptr, nullptr, nullptr},
    {"trunc", Kind::unary, truncOf, nullptr, nullptr, nullptr},
    {"frac", Kind::unary, fractionOf, nullptr, nullptr, nullptr},
    {"sgn", Kind::unary, sign, nullptr, nullptr, nullptr},
    {"sqrt", Kind::unary, squareRoot, nullptr, nullptr, nullptr},
    {"exp", Kind::unary, exponential, nullptr, nullptr, nullptr},
    {"log", Kind::unary, naturalLog, nullptr, nullptr, nullptr},
    {"log10", Kind::unary, log10Of, nullptr, nullptr, nullptr},
    {"log2", Kind::unary, log2Of, nullptr, nullptr, nullptr},
    {"sin", Kind::unary, sine, nullptr, nullptr, nullptr},
    {"cos", Kind::unary, cosine, nullptr, nullptr, nullptr},
    {"tan", Kind::unary, tangent, nullptr, nullptr, nullptr},
    {"pow", Kind::binary, nullptr, power, nullptr, nullptr},
    {"hypot", Kind::binary, nullptr, hypotenuse, nullptr, nullptr},
    {"root", Kind::binary, nullptr, root, nullptr, nullptr},
    {"roundn", Kind::binary, nullptr, roundToDecimals, nullptr, nullptr},
    {"clamp", Kind::ternary, nullptr, nullptr, clampOf, nullptr},
    {"min", Kind::aggregate, nullptr, nullptr, nullptr, minimum},
    {"max", Kind::aggregate, nullptr, nullptr, nullptr, maximum},
    {"sum", Kind::aggregate, nullptr, nullptr, nullptr, total},
    {"avg", Kind::aggregate, nullptr, nullptr, nullptr, average},
};

}  // namespace

// Changes only ASCII letters, whatever the locale; other bytes pass through. The parameter is a
// copy, so the caller's string stays as it was.
std::string foldCase(std::string name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

// Returns null for an unknown name. A found pointer refers to the static table, so callers can
// keep it without owning it.
const Function* findFunction(const std::string& name) {
    const std::string folded = foldCase(name);
    for (const Function& function : functions) {
        if (folded == function.name) {
            return &function;
        }
    }
    return nullptr;
}

}  // namespace math
}  // namespace telemetry
}  // namespace features
}  // namespace morv
