// The base of every command path that carries ATA commands. It decides, for
// all of them alike, whether a node really answers ATA: CHECK POWER MODE to
// clear a sticky abort, then IDENTIFY DEVICE, whose data must pass its
// checksum rule.
#pragma once

#include <memory>
#include <string>

#include "morv/core/CommandPath.h"

namespace morv {
namespace command_paths {
namespace ata {
namespace common {

class CommandPath : public core::CommandPath {
public:
    CommandPath(std::shared_ptr<core::Connection> connection, const std::string& name);
    ~CommandPath() override;

    // Sends exactly CHECK POWER MODE (its outcome is ignored), then IDENTIFY
    // DEVICE, through this path's sendCommand with the given attributes.
    bool test(core::PropertyMap& properties) override;
};

}  // namespace common
}  // namespace ata
}  // namespace command_paths
}  // namespace morv
