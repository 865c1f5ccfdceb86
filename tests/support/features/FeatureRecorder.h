// Records what a feature reports through its callbacks: every progress value
// and every status, in order.
#pragma once

#include <cstdint>
#include <vector>

#include "morv/core/Status.h"
#include "morv/features/FeatureCallbacks.h"

namespace morv {
namespace test {

class FeatureRecorder {
public:
    // Callbacks that report into this recorder; it must outlive the feature.
    features::FeatureCallbacks callbacks();
    void clear();

    std::vector<uint8_t> progress;
    std::vector<core::Status> statuses;
};

}  // namespace test
}  // namespace morv
