// The directory listing while allocations set errno. malloc may set errno
// (ENOMEM) and still succeed, as when it grows the heap by mmap after brk
// failed; a listing must not take that for a failure of readdir. This
// executable replaces the global allocation functions so that, when switched
// on, each allocation sets errno to ENOMEM and then allocates normally; off,
// they only pass through to malloc and free (new and delete both, so the
// address sanitizer sees matching pairs).
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "morv/core/platform/SystemPlatform.h"
#include "sim/FixtureTree.h"

namespace allocation_errno_test {

thread_local bool allocationsSetErrno = false;
thread_local size_t allocationsWithErrno = 0;

void* allocate(std::size_t size) noexcept {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (allocationsSetErrno) {
        ++allocationsWithErrno;
        errno = ENOMEM;
    }
    return memory;
}

void* allocateOrThrow(std::size_t size) {
    void* memory = allocate(size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

// Allocations set errno while it lives.
class ErrnoSettingAllocations {
public:
    ErrnoSettingAllocations() {
        allocationsWithErrno = 0;
        allocationsSetErrno = true;
    }
    ~ErrnoSettingAllocations() { allocationsSetErrno = false; }

    ErrnoSettingAllocations(const ErrnoSettingAllocations&) = delete;
    ErrnoSettingAllocations& operator=(const ErrnoSettingAllocations&) = delete;
};

}  // namespace allocation_errno_test

void* operator new(std::size_t size) { return allocation_errno_test::allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocation_errno_test::allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocation_errno_test::allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocation_errno_test::allocate(size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace allocation_errno_test {

TEST(ListDirectory, AllocationsThatSetErrnoDoNotFailTheListing) {
    morv::sim::FixtureTree tree;
    std::vector<std::string> expected;
    // Names longer than a string keeps inline, so every entry allocates,
    // the last one just before the call that ends the listing.
    for (int i = 100; i < 400; ++i) {
        expected.push_back("namespace-entry-with-a-long-name-" + std::to_string(i));
        tree.file("/listed/" + expected.back());
    }
    morv::platform::SystemPlatform platform(tree.root());

    {
        ErrnoSettingAllocations on;
        errno = 0;
        auto probe = std::make_unique<std::string>(64, 'x');
        EXPECT_EQ(errno, ENOMEM) << "the switch has no effect";
    }

    std::vector<std::string> names;
    bool listed = false;
    size_t allocations = 0;
    {
        ErrnoSettingAllocations on;
        listed = platform.listDirectory("/listed", names);
        allocations = allocationsWithErrno;
    }
    EXPECT_GE(allocations, expected.size());
    ASSERT_TRUE(listed);
    EXPECT_EQ(names, expected);
}

}  // namespace allocation_errno_test
