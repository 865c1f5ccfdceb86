/*
 * Builds the admin request with opcode 0Ch and flags it asynchronous; keep the name string stable,
 * since command paths recognise the request by it.
 */
#include "morv/commands/nvme/AsynchronousEventRequest.h"

namespace morv {
namespace commands {
namespace nvme {

AsynchronousEventRequest::AsynchronousEventRequest() : NonDataCommand("AsynchronousEventRequest") {
    writeOpcode(getMutableNvmeCmd(), 0x0C);
    getMutableFlags().admin = 1;
    getMutableFlags().asynchronous = 1;
}

AsynchronousEventRequest::~AsynchronousEventRequest() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
