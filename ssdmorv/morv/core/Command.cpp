/*
 * Keeps the two names given at construction and returns copies, so callers cannot alter them
 * through the getters.
 */
#include "morv/core/Command.h"

namespace morv {
namespace core {

Command::Command(const std::string& commandSet, const std::string& name)
    : commandSet(commandSet), name(name) {}

Command::~Command() = default;

std::string Command::getCommandSet() const { return commandSet; }

std::string Command::getName() const { return name; }

}  // namespace core
}  // namespace morv
