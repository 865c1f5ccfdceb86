// Questions about the operating system the toolkit runs on.
#pragma once

#include <string>

#include "morv/core/Status.h"

namespace morv {
namespace core {

class System {
public:
    System();

    // The distribution: Ubuntu, RedHat, SUSE or CentOS of operatingSystems,
    // else Linux. Both answers are asked once per run (see RunScope).
    std::string getOS() const;
    // The kernel release as "uname -r" prints it, or the empty text.
    std::string getVersion() const;
    // Nothing to do on Linux; always completedSuccessfully().
    Status rescanDevices() const;
};

// The operating-system names used as values throughout the toolkit.
namespace operatingSystems {
extern const std::string Win10;
extern const std::string Server2016;
extern const std::string Win8p1;
extern const std::string Server2012R2;
extern const std::string Win8;
extern const std::string Server2012;
extern const std::string Win7;
extern const std::string Server2008R2;
extern const std::string Vista;
extern const std::string Server2008;
extern const std::string Win2000;
extern const std::string XP;
extern const std::string Server2003;
extern const std::string XP64;
extern const std::string HomeServer;
extern const std::string Pre2000;
extern const std::string Linux;
extern const std::string Ubuntu;
extern const std::string RedHat;
extern const std::string SUSE;
extern const std::string CentOS;
extern const std::string ESXi;
}  // namespace operatingSystems

}  // namespace core
}  // namespace morv
