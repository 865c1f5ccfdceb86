// The base of shared-library connections: a loader handle and the library's
// path. Loading and symbol lookup are left to the platform's subclass.
#pragma once

#include "morv/core/Connection.h"

#include <memory>
#include <string>

namespace morv {
namespace connections {
namespace common {
namespace dll {

class Connection : public core::Connection {
public:
    explicit Connection(const std::string& path);
    ~Connection() override;

    // The address of an exported symbol, or null.
    virtual void* loadFunction(const std::string& name) = 0;
    using core::Connection::copyFrom;
    // Copies the path only, never the handle.
    virtual void copyFrom(const Connection& other);

    void* getHandle() const;
    std::string getPath() const;

protected:
    void* handle;
    std::string path;
};

}  // namespace dll
}  // namespace common
}  // namespace connections
}  // namespace morv
