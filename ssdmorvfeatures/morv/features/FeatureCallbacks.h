#pragma once

#include <cstdint>

#include "morv/core/Status.h"

namespace morv {
namespace features {

// How a host program follows a feature: progress, status changes and log
// output. The context is the host's; a null context switches every callback off.
struct FeatureCallbacks {
    void* context = nullptr;
    void (*progressCallback)(void* context, uint8_t percentage) = nullptr;
    void (*statusCallback)(void* context, core::Status& status) = nullptr;
    // (context, severity, source file, line, function, message)
    int (*logCallback)(void* context, int severity, const char* file, int line,
                       const char* function, const char* message) = nullptr;
};

}  // namespace features
}  // namespace morv
