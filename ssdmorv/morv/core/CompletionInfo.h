#pragma once

#include <cstdint>

#include "morv/core/Payload.h"

namespace morv {
namespace core {

// The completion block of a queueable command. The caller sets context and
// callback before sending; the asynchronous engine fills in the outcome on its
// own copy of the command and then calls callback with the block's address.
// The block dies when the callback returns, so the callback copies what it
// needs and reaches the caller's state through context.
struct CompletionInfo {
    void* context = nullptr;
    void (*callback)(CompletionInfo* info) = nullptr;
    int32_t statusCode = 0;
    Payload data;
    uint32_t bytesTransferred = 0;
    double elapsedMicroseconds = 0.0;
};

}  // namespace core
}  // namespace morv
