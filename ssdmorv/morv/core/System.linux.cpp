/*
 * Answers which distribution and which kernel the toolkit runs on by starting lsb_release or uname
 * and reading the first line of output. Each answer goes through RunScope::remember under a key of
 * its own, with the command inside the lambda, so that a remembered answer starts no process. A
 * command that fails is not reported as an error: the distribution then falls back to Linux and
 * the kernel release to the empty text.
 */
#include "morv/core/System.h"

#include "morv/core/GlobalLogging.h"
#include "morv/core/Globals.h"
#include "morv/core/RunScope.h"
#include "morv/core/Strings.h"

#include <vector>

namespace morv {
namespace core {

namespace operatingSystems {
const std::string Win10 = "WIN10";
const std::string Server2016 = "SERVER2016";
const std::string Win8p1 = "WIN8.1";
const std::string Server2012R2 = "SERVER2012R2";
const std::string Win8 = "WIN8";
const std::string Server2012 = "SERVER2012";
const std::string Win7 = "WIN7";
const std::string Server2008R2 = "SERVER2008R2";
const std::string Vista = "VISTA";
const std::string Server2008 = "SERVER2008";
const std::string Win2000 = "2000";
const std::string XP = "XP";
const std::string Server2003 = "SERVER2003";
const std::string XP64 = "XPx64";
const std::string HomeServer = "HOMESERVER";
const std::string Pre2000 = "Pre2000";
const std::string Linux = "Linux";
const std::string Ubuntu = "Ubuntu";
const std::string RedHat = "Redhat";
const std::string SUSE = "Suse";
const std::string CentOS = "CentOS";
const std::string ESXi = "ESXi";
}  // namespace operatingSystems

namespace {

// The first non-empty output line of a fixed command, or the empty text.
std::string firstLine(const std::string& command) {
    std::vector<std::string> lines;
    // A failed command and one that printed nothing look the same to the callers: both give the
    // empty text.
    if (!callCommand(command, lines) || lines.empty()) {
        return std::string();
    }
    return lines.front();
}

}  // namespace

System::System() = default;

std::string System::getOS() const {
    // The distribution cannot change during a run: one lsb_release per run.
    const std::string result = RunScope::remember<std::string>("operating system", []() {
        std::string name;
        const std::string line = firstLine("lsb_release -i 2>/dev/null");
        if (!line.empty()) {
            std::vector<std::string> pieces = strings::split(line, ":");
            // "Distributor ID: Ubuntu" splits at the colon into a label and a name. With any other
            // number of pieces the name stays empty, matches none of the known names and ends as
            // Linux.
            if (pieces.size() == 2) {
                name = strings::cleanAscii(pieces[1]);
            }
        }
        for (const std::string* known : {&operatingSystems::Ubuntu, &operatingSystems::RedHat,
                                         &operatingSystems::SUSE, &operatingSystems::CentOS}) {
            // The match ignores case but the constant is returned, so callers can compare the
            // result exactly: "SUSE" comes back as "Suse".
            if (strings::equals(name, *known, true)) {
                return *known;
            }
        }
        return operatingSystems::Linux;
    });
    MORV_LOG(info) << "OS Version = " << result;
    return result;
}

std::string System::getVersion() const {
    const std::string result =
        RunScope::remember<std::string>("kernel version", []() { return firstLine("uname -r 2>/dev/null"); });
    MORV_LOG(info) << "Kernel Version = " << result;
    return result;
}

Status System::rescanDevices() const {
    return status::completedSuccessfully();
}

}  // namespace core
}  // namespace morv
