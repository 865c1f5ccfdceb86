#pragma once

#include <cstddef>

namespace morv {
namespace core {

// A fixed-size view of a constant array. It holds only an address and a count,
// so tables of such views are complete before any constructor runs.
template <typename T>
struct List {
    const T* items = nullptr;
    std::size_t count = 0;

    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + count; }
    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr const T& operator[](std::size_t index) const { return items[index]; }
};

template <typename T, std::size_t N>
constexpr List<T> list(const T (&items)[N]) {
    return List<T>{items, N};
}

}  // namespace core
}  // namespace morv
