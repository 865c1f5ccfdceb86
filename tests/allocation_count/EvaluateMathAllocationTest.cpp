// What a calculation allocates, counted in bytes. This executable replaces the
// global allocation functions so that, while a count is on, each allocation on
// the counting thread adds its size; otherwise they only pass through to
// malloc and free (new and delete both, so the address sanitizer sees
// matching pairs).
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <optional>
#include <string>

#include "morv/features/telemetry/TelemetryRosettaStone.h"

namespace allocation_count_test {

thread_local bool counting = false;
thread_local std::size_t allocatedBytes = 0;

void* allocate(std::size_t size) noexcept {
    if (counting) {
        allocatedBytes += size;
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateOrThrow(std::size_t size) {
    void* memory = allocate(size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

}  // namespace allocation_count_test

void* operator new(std::size_t size) { return allocation_count_test::allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocation_count_test::allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocation_count_test::allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocation_count_test::allocate(size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace allocation_count_test {

using morv::features::telemetry::rosetta_stone::evaluateMath;
using morv::features::telemetry::rosetta_stone::VariableMap;

struct Evaluation {
    std::optional<std::string> result;
    std::size_t bytes = 0;
};

// The result of one calculation and the bytes it allocated.
Evaluation evaluate(const VariableMap& variables, const std::string& expression) {
    Evaluation evaluation;
    allocatedBytes = 0;
    counting = true;
    evaluation.result = evaluateMath(variables, expression);
    counting = false;
    evaluation.bytes = allocatedBytes;
    return evaluation;
}

// "1,2,...,count"
std::string valuesUpTo(int count) {
    std::string values = "1";
    for (int value = 2; value <= count; ++value) {
        values += "," + std::to_string(value);
    }
    return values;
}

TEST(EvaluateMathAllocation, TheCountSeesTheCalculation) {
    const Evaluation evaluation = evaluate({{"v", valuesUpTo(1000)}}, "sum(v)");
    EXPECT_EQ(std::optional<std::string>("500500"), evaluation.result);
    EXPECT_GE(evaluation.bytes, 1000 * sizeof(long double)) << "the count has no effect";
}

// sum(v, v, ..., v) reads the one vector for each argument: what it allocates
// is far below one copy of the values per argument.
TEST(EvaluateMathAllocation, AVectorGivenAThousandTimesIsNotCopiedPerArgument) {
    const int count = 4000;
    const int arguments = 1000;
    std::string expression = "sum(v";
    for (int argument = 1; argument < arguments; ++argument) {
        expression += ",v";
    }
    expression += ")";
    const Evaluation evaluation = evaluate({{"v", valuesUpTo(count)}}, expression);
    const long long total = static_cast<long long>(count) * (count + 1) / 2 * arguments;
    EXPECT_EQ(std::optional<std::string>(std::to_string(total)), evaluation.result);
    const std::size_t vectorBytes = count * sizeof(long double);
    EXPECT_LT(evaluation.bytes, 100 * vectorBytes) << "one copy of the values per argument takes "
                                                   << arguments * vectorBytes << " bytes";
}

// A calculation over many multi-valued fields allocates in proportion to
// them: four times the fields, about four times the bytes.
TEST(EvaluateMathAllocation, ManyMultiValuedFieldsCostInProportion) {
    auto fields = [](int count) {
        VariableMap variables;
        for (int field = 0; field < count; ++field) {
            variables.emplace("field" + std::to_string(field), "1,2,3," + std::to_string(field));
        }
        return variables;
    };
    const Evaluation few = evaluate(fields(1000), "field7[3] + sum(field999)");
    const Evaluation many = evaluate(fields(4000), "field7[3] + sum(field999)");
    EXPECT_EQ(std::optional<std::string>("1012"), few.result);
    EXPECT_EQ(std::optional<std::string>("1012"), many.result);
    EXPECT_GT(many.bytes, 3 * few.bytes);
    EXPECT_LT(many.bytes, 5 * few.bytes) << few.bytes << " bytes for 1000 fields";
}

}  // namespace allocation_count_test
