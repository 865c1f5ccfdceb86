#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/core/ProtocolResult.h"

namespace morv {
namespace protocol_results {
namespace block {

extern const std::string protocolName;  // "Block"

// What a block transfer moved.
class ProtocolResult : public core::ProtocolResult {
public:
    ProtocolResult();
    ~ProtocolResult() override;

    std::unique_ptr<core::ProtocolResult> clone() const override;
    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    using core::ProtocolResult::copyFrom;
    virtual void copyFrom(const ProtocolResult& other);

    uint64_t getBytesTransferred() const;
    void setBytesTransferred(uint64_t bytes);

private:
    uint64_t bytesTransferred = 0;
};

}  // namespace block
}  // namespace protocol_results
}  // namespace morv
