// Field names of one shape, 12-character lower-case identifiers: taken as they
// come, or only those that the standard library's string hash puts in one
// bucket of a table of a given size, as someone who writes a structure
// description could choose them to make a table keyed by that hash walk one
// chain per look-up.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace morv {
namespace test {

// `count` distinct names in the order they come.
std::vector<std::string> ordinaryNames(std::size_t count);

// `count` distinct names of the same shape that all land in one bucket of a
// std::unordered_map keyed by std::string once it holds `tableSize` entries.
std::vector<std::string> namesInOneBucket(std::size_t count, std::size_t tableSize);

}  // namespace test
}  // namespace morv
