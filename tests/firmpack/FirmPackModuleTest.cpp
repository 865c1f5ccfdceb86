// Loads the built module the way the tool does (by path, symbols by name)
// and drives its three entry points.
#include <dlfcn.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "payload_image.h"

namespace {

const std::string modulePath = FERROW_BIN_DIR "/FirmPacks/libfirmpack.so";

using DocumentFunction = int (*)(const char*, uint32_t, char*, size_t*);
using BinaryFunction = int (*)(const char*, uint32_t, uint8_t*, uint32_t*);

// The module stays loaded for the whole run, as it does in the tool.
void* module() {
    static void* handle = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle;
}

template <typename F>
F entry(const char* name) {
    return reinterpret_cast<F>(dlsym(module(), name));
}

class FirmPackModule : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(module(), nullptr) << dlerror();
        binary = entry<BinaryFunction>("GetTargetFirmwareBinary");
        ASSERT_NE(binary, nullptr);
    }
    BinaryFunction binary = nullptr;
};

TEST_F(FirmPackModule, ExportsOnlyItsEntryPoints) {
    EXPECT_NE(dlsym(module(), "GetFirmwareConfigurationAttributes"), nullptr);
    EXPECT_NE(dlsym(module(), "GetTargetFirmwareMappingAttributes"), nullptr);
    EXPECT_NE(dlsym(module(), "GetTargetFirmwareBinary"), nullptr);
    for (const char* hidden : {"findFirmwarePayload", "_ZN8firmpack19findFirmwarePayloadERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERi",
                               "firmpack_payload_bytes", "_ZN4morv4core6status16invalidArgumentsEv",
                               "_ZN4morv4core6StatusC1Ev"}) {
        EXPECT_EQ(dlsym(module(), hidden), nullptr) << hidden;
    }
}

TEST_F(FirmPackModule, ModuleFileAndDirectoryAreNotWritableByOthers) {
    struct stat info {};
    ASSERT_EQ(stat(modulePath.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0755u);
    ASSERT_EQ(stat(FERROW_BIN_DIR "/FirmPacks", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0755u);
    ASSERT_EQ(stat(FERROW_BIN_DIR "/ferrow", &info), 0);
}

// The first store key and image: the module must hand out exactly these.
const std::string firstKey = "QP7A_120";

TEST_F(FirmPackModule, BinaryNegotiatesSizeAndCopiesTheImage) {
    const std::vector<uint8_t> image = firmpack::payloadImage(firstKey, 0);
    const uint32_t imageSize = static_cast<uint32_t>(image.size());

    for (uint32_t capacity : {0u, 1024u}) {
        uint32_t size = capacity;
        EXPECT_EQ(binary(firstKey.c_str(), static_cast<uint32_t>(firstKey.size()), nullptr, &size), 37);
        EXPECT_EQ(size, imageSize);
    }

    std::vector<uint8_t> exact(imageSize, 0xEE);
    uint32_t size = imageSize;
    EXPECT_EQ(binary(firstKey.c_str(), static_cast<uint32_t>(firstKey.size()), exact.data(), &size), 0);
    EXPECT_EQ(size, imageSize);
    EXPECT_EQ(exact, image);

    std::vector<uint8_t> larger(imageSize + 100, 0xEE);
    size = static_cast<uint32_t>(larger.size());
    // A length that includes the terminating NUL is harmless.
    EXPECT_EQ(binary(firstKey.c_str(), static_cast<uint32_t>(firstKey.size() + 1), larger.data(), &size), 0);
    EXPECT_EQ(size, imageSize);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), larger.begin()));
    EXPECT_EQ(std::vector<uint8_t>(larger.begin() + imageSize, larger.end()), std::vector<uint8_t>(100, 0xEE));

    // The key ends at the given length even without a NUL there.
    const std::string longer = firstKey + "ZZ";
    size = imageSize;
    EXPECT_EQ(binary(longer.c_str(), static_cast<uint32_t>(firstKey.size()), exact.data(), &size), 0);
    EXPECT_EQ(size, imageSize);
}

TEST_F(FirmPackModule, BinaryOfUnknownKeyIsEmpty) {
    std::vector<uint8_t> buffer(16, 0xEE);
    uint32_t size = 16;
    EXPECT_EQ(binary("NOPE_000", 8, buffer.data(), &size), 0);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(buffer, std::vector<uint8_t>(16, 0xEE));

    size = 1024;
    EXPECT_EQ(binary("NOPE_000", 8, nullptr, &size), 36);
    EXPECT_EQ(size, 0u);

    size = 1024;
    EXPECT_EQ(binary(firstKey.c_str(), 0, buffer.data(), &size), 0);
    EXPECT_EQ(size, 0u);
}

TEST_F(FirmPackModule, BinaryRefusesNullArguments) {
    std::vector<uint8_t> buffer(16, 0xEE);
    uint32_t size = 16;
    EXPECT_EQ(binary(nullptr, 8, buffer.data(), &size), 36);
    EXPECT_EQ(size, 16u);
    EXPECT_EQ(binary(firstKey.c_str(), 8, buffer.data(), nullptr), 36);
    EXPECT_EQ(buffer, std::vector<uint8_t>(16, 0xEE));
}

}  // namespace
