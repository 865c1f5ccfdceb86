#pragma once

#include <memory>

#include "morv/core/Connection.h"

namespace morv {
namespace test {

// A connection with chosen answers that counts how it was used.
class FakeConnection : public core::Connection {
public:
    FakeConnection();

    core::Status open() override;
    core::Status close() override;
    bool isOpen() override;
    core::Status checkForPartitions() override;
    std::unique_ptr<core::Connection> clone() const override;

    core::Status openAnswer;
    core::Status closeAnswer;
    core::Status partitionAnswer;
    bool opened = false;
    int openCalls = 0;
    int closeCalls = 0;
    int partitionCalls = 0;
};

}  // namespace test
}  // namespace morv
