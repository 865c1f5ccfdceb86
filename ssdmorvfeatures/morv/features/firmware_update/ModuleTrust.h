// Where firmware modules may come from. A module is code that the tool loads
// into a process that runs as root, so only files that nobody but root or the
// tool's own user can have written are loaded.
#pragma once

#include <string>
#include <vector>

namespace morv {
namespace features {
namespace firmware_update {

// The module directories in search order: the executable's directory (as
// getExecutablePath gives it, ending in "/") with the module directory name
// appended, then the additional directories. An unresolved executable
// directory (empty or "./") adds no directory of its own: the working
// directory is never searched. Relative additional directories are skipped.
std::vector<std::string> moduleDirectoryList(const std::string& executableDirectory,
                                             const std::vector<std::string>& additionalDirectories);

// The canonical absolute form of a module directory, when it exists, is a
// directory, and it and every ancestor are owned by root or the effective
// user and writable by nobody else (a root-owned sticky ancestor such as /tmp
// is allowed). False otherwise; an existing directory that fails the check is
// logged.
bool trustedModuleDirectory(const std::string& directory, std::string& canonical);

// The canonical path of a module file, when its target is a regular file in a
// trusted directory, owned by root or the effective user and not writable by
// group or others, as seen through a descriptor opened on it. False, with a
// log record, otherwise.
bool trustedModuleFile(const std::string& path, std::string& canonical);

// The checked paths (as trustedModuleFile gives them) of the regular files in
// the trusted ones of `directories`, directory by directory in the order each
// listing gives. Worked out once per run (see core::RunScope): the module
// search of every drive record of a run reads the same folders.
std::vector<std::string> trustedModuleFiles(const std::vector<std::string>& directories);

}  // namespace firmware_update
}  // namespace features
}  // namespace morv
