// Copies of the firmware test modules in temporary directories, and the
// record of calls each copy received.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morv/core/Device.h"
#include "morv/core/PropertyMap.h"
#include "support/TemporaryDirectory.h"

namespace morv {
namespace test {

class ModuleFixture {
public:
    ModuleFixture();

    // A new directory below the temporary root, with the given mode.
    std::string directory(const std::string& name, unsigned mode = 0755);
    // Copies the built variant into the directory under `file` (the variant's
    // name with ".so" when empty) with the given mode; returns its path.
    std::string install(const std::string& variant, const std::string& dir, unsigned mode = 0644,
                        const std::string& file = "");

    // Calls of export 0 (configuration), 1 (mapping) or 2 (image) that the
    // loaded copy at `path` received: (capacity, had buffer).
    static std::vector<std::pair<uint64_t, bool>> calls(const std::string& path, int which);

    // A Vaxel drive without command sets.
    static std::shared_ptr<core::Device> vaxelDevice();
    // Inputs whose AdditionalModuleDirs hold the directories.
    static core::PropertyMap searchInputs(const std::vector<std::string>& directories);

    TemporaryDirectory root;
};

}  // namespace test
}  // namespace morv
