#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/core/Clonable.h"
#include "morv/core/ProtocolResult.h"

namespace morv {
namespace protocol_results {
namespace driver {

extern const std::string protocolName;  // "Driver"

// What a request to the Linux NVMe driver returned.
class ProtocolResult : public core::Clonable<ProtocolResult, core::ProtocolResult> {
public:
    ProtocolResult();
    ~ProtocolResult() override;

    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    int32_t getReturnCode() const;
    void setReturnCode(int32_t code);

private:
    int32_t returnCode = 0;
};

}  // namespace driver
}  // namespace protocol_results
}  // namespace morv
