#pragma once

#include <string>

namespace cli {
namespace framework {

// Logs "Entering <function>" when built and "Exiting <function>" when
// destroyed, both at level 3 through the framework's logger.
class FunctionTrace {
public:
    FunctionTrace(const std::string& source, const std::string& function, int line);
    ~FunctionTrace();

    FunctionTrace(const FunctionTrace&) = delete;
    FunctionTrace& operator=(const FunctionTrace&) = delete;

private:
    std::string function;
};

}  // namespace framework
}  // namespace cli

#define CLI_FUNCTION_TRACE() ::cli::framework::FunctionTrace cliFunctionTrace_(__FILE__, __func__, __LINE__)
