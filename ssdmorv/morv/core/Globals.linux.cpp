/*
 * Runs child programs and gathers their output, through a shell with popen or directly with
 * posix_spawn, and wraps the dynamic loader, system error texts and one-time console notices. The
 * direct path resolves the program, prepares the child's descriptors and environment, spawns it,
 * reads the pipe to its end and only then waits for the exit status. That path and callCommand
 * share one line splitter, while runProgram joins all output into a single text. The notices
 * already told are remembered in a set guarded by a mutex.
 */
#include "morv/core/Globals.h"
#include "morv/core/Status.h"

#include "morv/core/GlobalLogging.h"
#include "morv/core/RunScope.h"

#include <boost/filesystem/operations.hpp>

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <mutex>
#include <set>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace {

const char* const fixedSearchPath = "/usr/sbin:/usr/bin:/sbin:/bin";

// Splits a stream of output into lines at line feeds, keeping the non-empty
// ones; a last line without a line feed counts.
class LineCollector {
public:
    // Keeps a reference, so the caller's vector must outlive the collector.
    explicit LineCollector(std::vector<std::string>& lines) : lines(lines) {}
    // An unfinished line stays in current between calls, so lines cut by a read boundary are
    // joined: "ab" then "c\nd" yields "abc", and "d" waits for finishLine. Callers must therefore
    // call finishLine once after the last block.
    void add(const char* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (bytes[i] == '\n') {
                finishLine();
            } else {
                current.push_back(bytes[i]);
            }
        }
    }
    void finishLine() {
        if (!current.empty()) {
            lines.push_back(current);
            current.clear();
        }
    }

private:
    std::vector<std::string>& lines;
    std::string current;
};

// The regular-file test matters because access with X_OK also succeeds on a directory that may be
// searched.
bool isExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// A name without '/' is looked up in the fixed search path only.
std::string resolveProgram(const std::string& name) {
    // A name with a slash is returned unchecked; if it cannot be run, posix_spawn reports that
    // later.
    if (name.find('/') != std::string::npos) {
        return name;
    }
    std::string dirs = fixedSearchPath;
    std::string::size_type start = 0;
    // The last entry has no colon after it, so end becomes the text's length, 29, and start then
    // becomes 30, which ends the loop. An empty name only forms directory paths, which
    // isExecutableFile rejects, so the result is empty.
    while (start <= dirs.size()) {
        std::string::size_type end = dirs.find(':', start);
        if (end == std::string::npos) {
            end = dirs.size();
        }
        std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (isExecutableFile(candidate)) {
            return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

// The inherited PATH is dropped and the fixed one added, so the child sees just one. The
// comparison includes the equals sign, so a variable such as PATHEXT is kept.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> result;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "PATH=", 5) != 0) {
            result.emplace_back(*entry);
        }
    }
    result.push_back(std::string("PATH=") + fixedSearchPath);
    return result;
}

// The pointers lead into the given strings, which must stay alive and unchanged until the spawn
// call returns. The closing null is how posix_spawn finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts) {
        result.push_back(&text[0]);
    }
    result.push_back(nullptr);
    return result;
}

// Owns a posix_spawn_file_actions_t.
class FileActions {
public:
    // The actions may be used only when ok is true; the destructor likewise skips an object whose
    // initialisation failed.
    FileActions() { ok = posix_spawn_file_actions_init(&actions) == 0; }
    ~FileActions() {
        if (ok) {
            posix_spawn_file_actions_destroy(&actions);
        }
    }
    posix_spawn_file_actions_t* get() { return &actions; }
    bool ok;

private:
    posix_spawn_file_actions_t actions;
};

}  // namespace

// The exit status from pclose is dropped, so a command that fails silently looks like one that
// printed nothing.
bool callCommand(const std::string& command, std::vector<std::string>& lines) {
    MORV_LOG(debug) << "Making system call: " << command;
    // "e": the pipe's read end is not inherited by other children.
    FILE* pipe = ::popen(command.c_str(), "re");
    if (pipe == nullptr) {
        return false;
    }
    LineCollector collector(lines);
    char buffer[4096];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        collector.add(buffer, count);
    }
    collector.finishLine();
    ::pclose(pipe);
    return true;
}

namespace morv {
namespace core {

std::string runProgram(const std::string& program, const std::string& arguments, int& exitStatus) {
    std::string command = program + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "re");
    if (pipe == nullptr) {
        exitStatus = 1;
        return std::string();
    }
    std::string output;
    // An int, so that the byte 0xFF stays distinct from EOF.
    int c;
    while ((c = std::fgetc(pipe)) != EOF) {
        if (c != '\n') {
            output.push_back(static_cast<char>(c));
        }
    }
    int status = ::pclose(pipe);
    // The exit code sits in bits 8 to 15 of the wait status: 0x0300 gives 3.
    exitStatus = (status >> 8) & 0xFF;
    return output;
}

bool runArgv(const std::vector<std::string>& argv, std::vector<std::string>& lines, int& exitStatus,
             bool mergeStderr) {
    // Where the result is false, lines and exitStatus keep the caller's values.
    if (argv.empty()) {
        return false;
    }
    std::string program = resolveProgram(argv[0]);
    if (program.empty()) {
        return false;
    }
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        return false;
    }
    FileActions actions;
    // The child performs these actions in the order they were added. The pipe must be duplicated
    // onto the standard descriptors before the last action closes everything above standard error,
    // the original pipe ends included.
    bool prepared = actions.ok &&
                    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
                    posix_spawn_file_actions_adddup2(actions.get(), pipeFds[1], STDOUT_FILENO) == 0 &&
                    (mergeStderr
                         ? posix_spawn_file_actions_adddup2(actions.get(), pipeFds[1], STDERR_FILENO) == 0
                         : posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY,
                                                            0) == 0) &&
                    posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1) == 0;
    pid_t pid = -1;
    // Stays -1 when preparation failed, so the check after the spawn covers both failures;
    // posix_spawn itself returns 0 or an error number.
    int spawned = -1;
    if (prepared) {
        std::vector<std::string> arguments(argv);
        std::vector<std::string> environment = childEnvironment();
        std::vector<char*> argp = pointers(arguments);
        std::vector<char*> envp = pointers(environment);
        spawned = ::posix_spawn(&pid, program.c_str(), actions.get(), nullptr, argp.data(), envp.data());
    }
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return false;
    }
    LineCollector collector(lines);
    char buffer[4096];
    // End of file arrives only once no process holds the write end, which is why the parent closed
    // its own copy before this loop. An interrupted read is repeated; other errors end the loop
    // and keep what was read.
    for (;;) {
        ssize_t count = ::read(pipeFds[0], buffer, sizeof buffer);
        if (count > 0) {
            collector.add(buffer, static_cast<size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            break;
        }
    }
    collector.finishLine();
    ::close(pipeFds[0]);
    int status = 0;
    // Waiting comes after draining the pipe: a child blocked on a full pipe would never exit. If
    // waiting fails for a reason other than a signal, the result is still true, because the
    // program did start.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            exitStatus = -1;
            return true;
        }
    }
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

std::string getExecutablePath() {
    return RunScope::remember<std::string>("executable path", []() {
        // canonical follows the link to the real file, so "/opt/x/tool" gives "/opt/x/". The
        // error_code form reports failure without throwing.
        boost::system::error_code error;
        boost::filesystem::path executable = boost::filesystem::canonical("/proc/self/exe", error);
        if (error || !executable.has_parent_path()) {
            return std::string();
        }
        return executable.parent_path().string() + "/";
    });
}

void* loadLibrary(const std::string& path) {
    // Lazy binding leaves function symbols unresolved until their first call, so a missing one may
    // not show here. The result is null when loading fails.
    return ::dlopen(path.c_str(), RTLD_LAZY);
}

void* getLibrarySymbol(void* handle, const std::string& name) {
    return ::dlsym(handle, name.c_str());
}

int closeHandle(int fd) {
    return ::close(fd);
}

std::string errorText(int errorNumber) {
    char buffer[256];
    // The GNU form may return a constant text and leave the buffer untouched, so the returned
    // pointer must be used.
    return ::strerror_r(errorNumber, buffer, sizeof buffer);
}

void tellUser(const std::string& text) {
    static std::mutex toldMutex;
    static std::set<std::string> told;
    {
        // The lock covers only the set. insert reports false for a text already present; the
        // comparison is exact, so any difference in wording counts as a new notice.
        std::lock_guard<std::mutex> lock(toldMutex);
        if (!told.insert(text).second) {
            return;
        }
    }
    std::clog << program_invocation_short_name << ": " << text << std::endl;
}

Status systemError(int errorNumber) {
    return Status(1, errorNumber, errorText(errorNumber));
}

}  // namespace core
}  // namespace morv
