// Whole-file reads and writes. Paths are used as given (relative ones against
// the working directory). Every descriptor is opened close-on-exec, and no
// file-system error escapes as an exception.
#pragma once

#include <cstdint>
#include <string>

#include "morv/core/Payload.h"

namespace morv {
namespace core {

// The whole file; an empty payload when it cannot be opened or read, or when
// it is too large for a payload (4 GiB or more).
Payload readFile(const std::string& path);
std::string readTextFile(const std::string& path);
bool fileExists(const std::string& path);
bool isDirectory(const std::string& path);
// The path exists, does not lead to a directory, and is itself a symbolic link.
bool isSymlinkToFile(const std::string& path);
bool getFileSize(const std::string& path, uint64_t& size);
// Create the file when missing; truncate it unless appending.
bool writeTextFile(const std::string& path, const std::string& text, bool append);
// False for a default payload (no byte address), after the file was opened.
bool writeFile(const std::string& path, const Payload& payload, bool append);

// The same operations on a name relative to an open directory descriptor
// (AT_FDCWD for the working directory), with extra open flags. The path
// validator uses them with O_NOFOLLOW on a directory it has checked; a write
// creates the file only when `create` is set.
namespace file_access {
Payload readFileAt(int directory, const std::string& name, int extraFlags);
std::string readTextFileAt(int directory, const std::string& name, int extraFlags);
bool fileExistsAt(int directory, const std::string& name, int extraFlags);
bool getFileSizeAt(int directory, const std::string& name, int extraFlags, uint64_t& size);
bool writeFileAt(int directory, const std::string& name, int extraFlags, bool create, const void* bytes,
                 uint64_t size, bool append);
}  // namespace file_access

}  // namespace core
}  // namespace morv
