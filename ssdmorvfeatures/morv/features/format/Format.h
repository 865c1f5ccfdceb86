#pragma once

#include <memory>

#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/features/Feature.h"

namespace morv {
namespace core {
class Device;
}

namespace features {
namespace format {

// The base of the features that format a drive. Input: Force (boolean), which
// lets a format run on a drive that has partitions.
class Format : public Feature {
public:
    explicit Format(std::shared_ptr<core::Device> device);
    // The feature keeps a copy of the given inputs.
    Format(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties);
    ~Format() override;

    virtual core::Status format() = 0;
    virtual core::Status canRun() = 0;

    void setForce(bool force);

protected:
    std::shared_ptr<core::Device> device;
};

}  // namespace format
}  // namespace features
}  // namespace morv
