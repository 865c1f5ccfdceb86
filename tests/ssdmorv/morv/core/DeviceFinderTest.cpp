/*
 * Checks what copyFrom carries over between device finders and between finder extensions: the
 * name, an extension's priority, and the list of product identifiers. The identifiers in a copied
 * list are the same objects, not clones. Small subclasses with an empty scan make the two base
 * classes usable here, and their clone methods are built on copyFrom.
 */
#include "morv/core/DeviceFinder.h"

#include <gtest/gtest.h>

#include "morv/core/DeviceFinderExtension.h"

namespace {

using morv::core::Device;
using morv::core::ProductIdentifier;

struct NamedIdentifier : ProductIdentifier {
    morv::core::Status identify(Device&) override { return morv::core::Status(); }
    std::unique_ptr<ProductIdentifier> clone() const override {
        return std::make_unique<NamedIdentifier>();
    }
};

struct EmptyFinder : morv::core::DeviceFinder {
    using DeviceFinder::DeviceFinder;
    void scan(std::vector<std::unique_ptr<Device>>&) override {}
    std::unique_ptr<DeviceFinder> clone() const override {
        // The new finder starts with the name alone; copyFrom then supplies the identifiers.
        auto copy = std::make_unique<EmptyFinder>(getName());
        copy->copyFrom(*this);
        return copy;
    }
};

struct EmptyExtension : morv::core::DeviceFinderExtension {
    using DeviceFinderExtension::DeviceFinderExtension;
    void scan(std::vector<std::unique_ptr<Device>>&) override {}
    std::unique_ptr<DeviceFinderExtension> clone() const override {
        // The priority is not passed, so the new extension starts at the default of 100 and
        // depends on copyFrom for the real one.
        auto copy = std::make_unique<EmptyExtension>(getName());
        copy->copyFrom(*this);
        return copy;
    }
};

TEST(DeviceFinder, CopyFromSharesTheIdentifierObjects) {
    EmptyFinder source("NVME");
    source.getProductIdentifiers().push_back(std::make_shared<NamedIdentifier>());
    source.getProductIdentifiers().push_back(std::make_shared<NamedIdentifier>());
    EmptyFinder target("SG");
    target.copyFrom(source);
    EXPECT_EQ(target.getName(), "NVME");
    ASSERT_EQ(target.getProductIdentifiers().size(), 2u);
    // Comparing addresses is what separates sharing from cloning, since a clone would give a list
    // of the same length.
    EXPECT_EQ(target.getProductIdentifiers()[0].get(), source.getProductIdentifiers()[0].get());
    EXPECT_EQ(target.getProductIdentifiers()[1].get(), source.getProductIdentifiers()[1].get());
}

TEST(DeviceFinderExtension, PriorityDefaultsTo100AndIsCopied) {
    EmptyExtension plain("plain");
    EXPECT_EQ(plain.getPriority(), 100);
    EmptyExtension early("early", 7);
    early.getProductIdentifiers().push_back(std::make_shared<NamedIdentifier>());
    // The 7 expected below can reach the clone through copyFrom alone; without it the default of
    // 100 would show.
    std::unique_ptr<morv::core::DeviceFinderExtension> copy = early.clone();
    EXPECT_EQ(copy->getName(), "early");
    EXPECT_EQ(copy->getPriority(), 7);
    ASSERT_EQ(copy->getProductIdentifiers().size(), 1u);
    EXPECT_EQ(copy->getProductIdentifiers()[0].get(), early.getProductIdentifiers()[0].get());
}

}  // namespace
