/*
 * Keeps one process-wide pointer to the platform in use; current() falls back to a shared
 * SystemPlatform while that pointer is null.
 */
#include "morv/core/platform/Platform.h"

#include "morv/core/platform/SystemPlatform.h"

#include <atomic>
#include <cstdarg>

namespace morv {
namespace platform {

namespace {

std::atomic<Platform*> installed{nullptr};

// Built on the first call that needs it, without a root prefix.
Platform& systemPlatform() {
    static SystemPlatform real;
    return real;
}

}  // namespace

Platform::~Platform() = default;

Platform& current() {
    Platform* platform = installed.load();
    return platform != nullptr ? *platform : systemPlatform();
}

// The exchange saves the former pointer in one step. Nested scopes must end in reverse order, or a
// stale pointer is restored.
ScopedPlatform::ScopedPlatform(Platform& platform) : previous(installed.exchange(&platform)) {}

ScopedPlatform::~ScopedPlatform() {
    installed.store(previous);
}

}  // namespace platform
}  // namespace morv

extern "C" int morv_platform_ioctl(int fd, unsigned long request, ...) {
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    return morv::platform::current().ioctl(fd, request, argument);
}
