/*
 * Checks the behaviour that features inherit from their base: storing progress and status, passing
 * them and log lines to the host's callbacks, and keeping the inputs. A probe subclass opens the
 * protected state to the tests. Three free functions serve as callbacks and record what they
 * receive in a Host, which reaches them through the context pointer.
 */
#include "morv/features/Feature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using morv::core::Status;
using morv::features::Feature;
using morv::features::FeatureCallbacks;

// Exposes what the base stores for its subclasses.
struct ProbeFeature : Feature {
    using Feature::Feature;
    uint8_t storedProgress() const { return progress; }
    const morv::core::PropertyMap& inputs() const { return inputProperties; }
};

// Stands for the application that runs a feature. Its address is the callback context, so it has
// to outlive the calls made on the feature.
struct Host {
    std::vector<int> progress;
    std::vector<Status> statuses;
    std::vector<std::string> logged;
};

void onProgress(void* context, uint8_t percentage) {
    static_cast<Host*>(context)->progress.push_back(percentage);
}

// The status arrives by reference and is copied here, so the record does not depend on the
// feature's object.
void onStatus(void* context, Status& status) {
    static_cast<Host*>(context)->statuses.push_back(status);
}

int onLog(void* context, int severity, const char* file, int line, const char* function,
          const char* message) {
    static_cast<Host*>(context)->logged.push_back(std::to_string(severity) + " " + file + " " +
                                                  std::to_string(line) + " " + function + " " +
                                                  message);
    // An arbitrary nonzero value that lets a test see the callback's result coming back through
    // log().
    return 42;
}

TEST(Feature, NewFeatureHasReportedNothing) {
    ProbeFeature feature;
    EXPECT_EQ(feature.storedProgress(), 0);
    EXPECT_TRUE(feature.getStatus().is(0, 0));
    EXPECT_EQ(feature.getStatus().getMessage(), "Completed successfully.");
    EXPECT_TRUE(feature.inputs().empty());
}

// Runs the same calls twice, first without and then with a context. The callbacks cast the context
// and use it at once, so running them without one would dereference a null pointer.
TEST(Feature, CallbacksRunOnlyWithAContext) {
    ProbeFeature feature;
    Host host;
    FeatureCallbacks callbacks;
    callbacks.progressCallback = &onProgress;
    callbacks.statusCallback = &onStatus;
    callbacks.logCallback = &onLog;
    feature.setCallbacks(callbacks);

    feature.reportProgress(50);
    feature.setStatusAndNotify(Status(10, 223, "too large"));
    EXPECT_EQ(feature.log(2, "a.cpp", 7, "f", "text"), 0);
    // Progress and status are stored even though nobody was told about them.
    EXPECT_EQ(feature.storedProgress(), 50);
    EXPECT_TRUE(feature.getStatus().is(10, 223));
    EXPECT_TRUE(host.progress.empty());
    EXPECT_TRUE(host.statuses.empty());

    callbacks.context = &host;
    // The context was filled in after the first call, so the callbacks are handed over again.
    feature.setCallbacks(callbacks);
    feature.reportProgress(100);
    feature.setStatusAndNotify(Status(0, 25, "NVMe command reported a problem."));
    EXPECT_EQ(feature.log(4, "b.cpp", 9, "g", "message"), 42);
    EXPECT_EQ(host.progress, std::vector<int>{100});
    ASSERT_EQ(host.statuses.size(), 1u);
    EXPECT_TRUE(host.statuses[0].is(0, 25));
    EXPECT_EQ(host.logged, std::vector<std::string>{"4 b.cpp 9 g message"});
}

TEST(Feature, StatusReadsBackWithCodeMessageAndCategory) {
    ProbeFeature feature;
    feature.setStatusAndNotify(Status(10, 36, "Buffer too small."));
    Status read = feature.getStatus();
    EXPECT_EQ(read.getCategory(), 10);
    EXPECT_EQ(read.getCode(), 36);
    EXPECT_EQ(read.getMessage(), "Buffer too small.");
}

// The opposite case: a context is present but the log callback is not, and log() answers 0.
TEST(Feature, LogWithoutACallbackReturnsZero) {
    ProbeFeature feature;
    // Only its address matters, as a context that is not null.
    int marker = 0;
    FeatureCallbacks callbacks;
    callbacks.context = &marker;
    feature.setCallbacks(callbacks);
    EXPECT_EQ(feature.log(1, "x.cpp", 1, "h", "nothing"), 0);
}

// Changes the caller's map after construction in two ways, by overwriting the slot with 5 and by
// adding a key. The feature must still see one entry with the value 2.
TEST(Feature, KeepsItsOwnCopyOfTheInputs) {
    morv::core::PropertyMap inputs;
    morv::core::Property slot("FirmwareSlot", "Firmware Slot", "uint8");
    morv::core::setProperty(inputs, morv::core::Property(slot, uint8_t(2)));
    ProbeFeature feature(inputs);
    morv::core::setProperty(inputs, morv::core::Property(slot, uint8_t(5)));
    inputs.emplace("Other", slot);

    ASSERT_EQ(feature.inputs().size(), 1u);
    EXPECT_EQ(feature.inputs().at("FirmwareSlot").toString(), "2");
}

}  // namespace
