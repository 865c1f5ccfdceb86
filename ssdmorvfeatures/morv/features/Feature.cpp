/*
 * Keeps the progress and status of a feature and forwards them, along with log messages, to
 * registered callbacks. A callback runs only when both it and the context are set. Progress and
 * status are stored before their callback is called, so code that runs inside it already finds the
 * new value.
 */
#include "morv/features/Feature.h"

namespace morv {
namespace features {

Feature::Feature() : progress(0) {}

Feature::Feature(const core::PropertyMap& inputProperties)
    : inputProperties(inputProperties), progress(0) {}

Feature::~Feature() = default;

void Feature::setCallbacks(const FeatureCallbacks& callbacks) { this->callbacks = callbacks; }

void Feature::reportProgress(uint8_t percentage) {
    progress = percentage;
    if (callbacks.progressCallback != nullptr && callbacks.context != nullptr) {
        callbacks.progressCallback(callbacks.context, percentage);
    }
}

void Feature::setStatusAndNotify(const core::Status& status) {
    this->status.set(status.getCategory(), status.getCode(), status.getMessage());
    if (callbacks.statusCallback != nullptr && callbacks.context != nullptr) {
        // The callback works on a local copy, separate from the caller's const status and the
        // stored one.
        core::Status passed = status;
        callbacks.statusCallback(callbacks.context, passed);
    }
}

int Feature::log(int severity, const char* file, int line, const char* function,
                 const char* message) {
    // Without a receiver the message is dropped and 0 returned; otherwise the callback's own
    // result is passed back.
    if (callbacks.logCallback == nullptr || callbacks.context == nullptr) {
        return 0;
    }
    return callbacks.logCallback(callbacks.context, severity, file, line, function, message);
}

core::Status Feature::getStatus() const { return status; }

std::string Feature::getOS() const { return operatingSystem.getOS(); }

}  // namespace features
}  // namespace morv
