/*
 * Connects a feature's callbacks to a recorder. The lambdas capture nothing, so the recorder
 * travels as the context pointer and is cast back on each call. Clearing empties the lists but
 * leaves callbacks already handed out usable.
 */
#include "support/features/FeatureRecorder.h"

namespace morv {
namespace test {

features::FeatureCallbacks FeatureRecorder::callbacks() {
    features::FeatureCallbacks result;
    result.context = this;
    result.progressCallback = [](void* context, uint8_t percentage) {
        static_cast<FeatureRecorder*>(context)->progress.push_back(percentage);
    };
    result.statusCallback = [](void* context, core::Status& status) {
        static_cast<FeatureRecorder*>(context)->statuses.push_back(status);
    };
    return result;
}

void FeatureRecorder::clear() {
    progress.clear();
    statuses.clear();
}

}  // namespace test
}  // namespace morv
