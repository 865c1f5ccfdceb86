// A device-node connection opened with direct I/O added; otherwise a
// path::Connection.
#pragma once

#include "morv/connections/linux/connection_path.h"

namespace morv {
namespace connections {
namespace path_direct {

class Connection : public path::Connection {
public:
    explicit Connection(const std::string& path);
    ~Connection() override;

    core::Status open() override;
    std::unique_ptr<core::Connection> clone() const override;
};

}  // namespace path_direct
}  // namespace connections
}  // namespace morv
