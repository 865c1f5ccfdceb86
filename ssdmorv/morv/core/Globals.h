// Process helpers: running commands, the executable's directory, the dynamic
// loader and error texts.
#pragma once

#include <string>
#include <vector>

// Runs a command line through the shell and appends its non-empty output
// lines to `lines`; false only when the shell cannot be started.
// For fixed command text only: anything that comes from outside (file names,
// sysfs contents, device paths) must go through morv::core::runArgv instead.
bool callCommand(const std::string& command, std::vector<std::string>& lines);

namespace morv {
namespace core {

// Runs "<program> <arguments> 2>&1" through the shell and returns its output
// with line feeds removed; exitStatus is the exit code. For fixed command
// text only, as callCommand.
std::string runProgram(const std::string& program, const std::string& arguments, int& exitStatus);

// Runs a program without a shell: argv[0] is the program (a name without '/'
// is looked up in "/usr/sbin:/usr/bin:/sbin:/bin" only, which is also the
// child's PATH), the other entries are its arguments as they are. Standard
// input is /dev/null; standard error is merged into the output or discarded;
// no other descriptor reaches the child. Non-empty output lines are appended
// to `lines`. exitStatus is the exit code, or -1 when a signal ended the
// program. False when the program cannot be started.
bool runArgv(const std::vector<std::string>& argv, std::vector<std::string>& lines, int& exitStatus,
             bool mergeStderr);

// The directory of the running executable, ending in "/"; the empty text when
// it cannot be resolved (the working directory is never a stand-in).
std::string getExecutablePath();

void* loadLibrary(const std::string& path);
void* getLibrarySymbol(void* handle, const std::string& name);
int closeHandle(int fd);
std::string errorText(int errorNumber);

// Tells the person at the console why something was left out: one line
// "<program>: <text>" on standard error (std::clog), whatever the log
// settings. A line already told in this process is not told again.
void tellUser(const std::string& text);

class Status;
// An operating-system error as a status: category 1, the errno value and its
// text.
Status systemError(int errorNumber);

}  // namespace core
}  // namespace morv
