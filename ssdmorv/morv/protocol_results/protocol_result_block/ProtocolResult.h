/*
 * Declares the result type for block transfers, which adds a single byte count to the common
 * protocol result.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/core/Clonable.h"
#include "morv/core/ProtocolResult.h"

namespace morv {
namespace protocol_results {
namespace block {

extern const std::string protocolName;  // "Block"

// What a block transfer moved.
class ProtocolResult : public core::Clonable<ProtocolResult, core::ProtocolResult> {
public:
    ProtocolResult();
    ~ProtocolResult() override;

    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    uint64_t getBytesTransferred() const;
    void setBytesTransferred(uint64_t bytes);

private:
    // Starts at zero, so a result whose count was never set reads as having transferred nothing.
    uint64_t bytesTransferred = 0;
};

}  // namespace block
}  // namespace protocol_results
}  // namespace morv
