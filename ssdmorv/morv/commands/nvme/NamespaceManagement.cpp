/*
 * Builds the admin command that creates or deletes a namespace, as chosen by the select field.
 */
#include "morv/commands/nvme/NamespaceManagement.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

NamespaceManagement::NamespaceManagement() : WriteCommand("NamespaceManagement") {
    writeOpcode(getMutableNvmeCmd(), 0x0D);
    getMutableFlags().admin = 1;
    // Creation sends a 4096-byte structure, so this size stands unless setSelect gets 1; other
    // values leave it unchanged.
    setTransferBytes(4096);
}

NamespaceManagement::~NamespaceManagement() = default;

void NamespaceManagement::setSelect(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 3, 0, value);
    if (value == 1) {
        setTransferByteCount(0);
    }
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
