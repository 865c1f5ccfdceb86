/*
 * Loads a shared library with dlopen and resolves its functions with dlsym. The inherited handle
 * is the whole state: null means closed, open fills it, and loadFunction refuses to work without
 * it. Failures of open and close come back as a status of category 1, while loadFunction logs the
 * reason and returns null.
 */
#include "morv/connections/linux/connection_dll_linux.h"

#include "morv/core/GlobalLogging.h"

#include <dlfcn.h>

#include <cerrno>

namespace morv {
namespace connections {
namespace dll {

Connection::Connection(const std::string& path) : common::dll::Connection(path) {}

Connection::~Connection() {
    // The qualified name states which close runs; virtual dispatch would not reach a further
    // subclass from a destructor.
    Connection::close();
}

core::Status Connection::open() {
    core::Status result;
    if (isOpen()) {
        result = core::status::completedSuccessfully();
        MORV_LOG(debug) << "Connection already opened for " << path;
        return result;
    }
    // dlopen reports through dlerror and need not set errno, so a stale value is cleared first;
    // the status code can therefore be 0 on failure.
    errno = 0;
    handle = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_NODELETE);
    if (handle == nullptr) {
        int error = errno;
        const char* loaderError = ::dlerror();
        result.set(1, error, "System error.");
        MORV_LOG(error) << "Unable to load " << path << ". System error: " << (loaderError ? loaderError : "");
        return result;
    }
    result = core::status::completedSuccessfully();
    MORV_LOG(debug) << "Opened connection to " << path;
    return result;
}

core::Status Connection::close() {
    core::Status result;
    if (handle == nullptr) {
        return result;
    }
    if (::dlclose(handle) != 0) {
        result.set(1, errno, "System error.");
    } else {
        result = core::status::completedSuccessfully();
    }
    // Cleared after a failed dlclose as well, so the same handle is never passed to it twice.
    handle = nullptr;
    return result;
}

bool Connection::isOpen() {
    if (handle == nullptr) {
        MORV_LOG(debug) << "Handle is NULL. Connection must be closed.";
        return false;
    }
    return true;
}

std::unique_ptr<core::Connection> Connection::clone() const {
    // The new object starts with a null handle and has to be opened on its own.
    auto copy = std::make_unique<Connection>(path);
    copy->copyFrom(*this);
    return copy;
}

void* Connection::loadFunction(const std::string& name) {
    if (handle == nullptr) {
        // dlsym with a null handle would search the whole process and could
        // return some other library's function of that name.
        MORV_LOG(error) << "Failed to load " << name << ". OS error: the library is not loaded";
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(handle, name.c_str());
    // A symbol's address may itself be null, so the dlerror text, emptied just before dlsym,
    // decides whether the lookup failed.
    const char* loaderError = ::dlerror();
    if (loaderError == nullptr) {
        return address;
    }
    MORV_LOG(error) << "Failed to load " << name << ". OS error: " << loaderError;
    return nullptr;
}

void Connection::copyFrom(const Connection& other) {
    core::Connection::copyFrom(other);
}

}  // namespace dll
}  // namespace connections
}  // namespace morv
