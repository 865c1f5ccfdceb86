#pragma once

#include <cstdint>
#include <string>

#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/core/System.h"
#include "morv/features/FeatureCallbacks.h"

namespace morv {
namespace features {

// The base of every feature: its input properties, the operating-system
// information, the last progress and status reported, and the host's callbacks.
class Feature {
public:
    Feature();
    // The feature keeps its own copy of the inputs.
    explicit Feature(const core::PropertyMap& inputProperties);
    virtual ~Feature();

    void setCallbacks(const FeatureCallbacks& callbacks);
    // Stores the percentage, then tells the host when it listens.
    void reportProgress(uint8_t percentage);
    // Stores the status, then tells the host when it listens.
    void setStatusAndNotify(const core::Status& status);
    // Passes the arguments to the host's log callback and returns its answer;
    // 0 when nobody listens.
    int log(int severity, const char* file, int line, const char* function, const char* message);

    core::Status getStatus() const;
    std::string getOS() const;

protected:
    core::PropertyMap inputProperties;
    core::System operatingSystem;
    FeatureCallbacks callbacks;
    uint8_t progress;
    core::Status status;
};

}  // namespace features
}  // namespace morv
