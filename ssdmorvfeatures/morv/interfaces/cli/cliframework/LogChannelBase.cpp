#include "morv/interfaces/cli/cliframework/LogChannelBase.h"

namespace cli {
namespace framework {

LogChannelBase::~LogChannelBase() = default;

}  // namespace framework
}  // namespace cli
