/*
 * Reports entry to and exit from a scope to the shared logger, keeping the function name so that
 * the destructor can repeat it.
 */
#include "morv/interfaces/cli/cliframework/FunctionTrace.h"

#include "morv/interfaces/cli/cliframework/Logger.h"

namespace cli {
namespace framework {

FunctionTrace::FunctionTrace(const std::string& source, const std::string& function, int line)
    : function(function) {
    logger.trace("Entering " + function, source, line);
}

FunctionTrace::~FunctionTrace() { logger.log("Exiting " + function); }

}  // namespace framework
}  // namespace cli
