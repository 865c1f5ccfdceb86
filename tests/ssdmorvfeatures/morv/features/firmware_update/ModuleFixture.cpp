/*
 * Gives tests real copies of prebuilt module libraries and reads back what each loaded copy
 * recorded. A test makes a directory, installs variants into it and hands the directory to a
 * search; afterwards it asks for the calls by the path that install returned. That order matters,
 * since the record lives inside the loaded library and not in the fixture.
 */
#include "ModuleFixture.h"

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureAttributes.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>

#include <fstream>
#include <stdexcept>

namespace morv {
namespace test {

ModuleFixture::ModuleFixture() = default;

std::string ModuleFixture::directory(const std::string& name, unsigned mode) {
    // mkdir's mode is cut by the process umask, so a request for 0777 could end as 0755; the chmod
    // sets the exact bits the permission tests depend on.
    std::string path = root / name;
    ::mkdir(path.c_str(), 0700);
    ::chmod(path.c_str(), mode);
    return path;
}

std::string ModuleFixture::install(const std::string& variant, const std::string& dir, unsigned mode,
                                   const std::string& file) {
    std::string target = dir + "/" + (file.empty() ? variant + ".so" : file);
    std::ifstream in(std::string(MORV_FIRMWARE_TEST_MODULES) + "/" + variant + ".so", std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing test module " + variant);
    }
    // Written beside and renamed into place: a loaded module stays mapped
    // until the process ends, and its file must never change under it.
    std::string written = target + ".new";
    std::ofstream out(written, std::ios::binary);
    out << in.rdbuf();
    out.close();
    ::chmod(written.c_str(), mode);
    ::rename(written.c_str(), target.c_str());
    return target;
}

std::vector<std::pair<uint64_t, bool>> ModuleFixture::calls(const std::string& path, int which) {
    std::vector<std::pair<uint64_t, bool>> record;
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so asking never
    // loads it. An empty record therefore also stands for a module that was never loaded.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        return record;
    }
    auto count = reinterpret_cast<uint32_t (*)(int)>(::dlsym(handle, "FtmCallCount"));
    auto capacity = reinterpret_cast<uint64_t (*)(int, uint32_t)>(::dlsym(handle, "FtmCallCapacity"));
    auto hadBuffer = reinterpret_cast<int (*)(int, uint32_t)>(::dlsym(handle, "FtmCallHadBuffer"));
    for (uint32_t call = 0; call < count(which); ++call) {
        record.emplace_back(capacity(which, call), hadBuffer(which, call) != 0);
    }
    ::dlclose(handle);
    return record;
}

std::shared_ptr<core::Device> ModuleFixture::vaxelDevice() {
    auto device = std::make_shared<core::Device>();
    features::product_identifiers::setBoolProperty(device->getProperties(), core::attributes::Vaxel(), true);
    return device;
}

core::PropertyMap ModuleFixture::searchInputs(const std::vector<std::string>& directories) {
    core::PropertyMap inputs;
    core::setProperty(inputs,
                      core::Property(features::attributes::firmware_update::AdditionalModuleDirs(), directories));
    return inputs;
}

}  // namespace test
}  // namespace morv
