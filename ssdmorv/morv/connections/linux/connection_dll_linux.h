// A shared library loaded through the dynamic loader. The library is opened
// so that it stays mapped until the process ends: functions resolved from it
// stay callable after the connection is closed or destroyed. It loads exactly
// the path given; whether a file may be trusted is its caller's decision.
#pragma once

#include "morv/connections/common/connection_dll.h"

namespace morv {
namespace connections {
namespace dll {

class Connection : public common::dll::Connection {
public:
    explicit Connection(const std::string& path);
    ~Connection() override;

    core::Status open() override;
    core::Status close() override;
    bool isOpen() override;
    // Same path, never open.
    std::unique_ptr<core::Connection> clone() const override;
    void* loadFunction(const std::string& name) override;
    using common::dll::Connection::copyFrom;
    virtual void copyFrom(const Connection& other);
};

}  // namespace dll
}  // namespace connections
}  // namespace morv
