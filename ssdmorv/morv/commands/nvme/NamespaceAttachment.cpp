/*
 * Builds the admin command that attaches a namespace to controllers or detaches it, as chosen by
 * the select field.
 */
#include "morv/commands/nvme/NamespaceAttachment.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

NamespaceAttachment::NamespaceAttachment() : WriteCommand("NamespaceAttachment") {
    writeOpcode(getMutableNvmeCmd(), 0x15);
    getMutableFlags().admin = 1;
    // The controller list is 4096 bytes for either choice, so setSelect leaves the size alone.
    setTransferBytes(4096);
}

NamespaceAttachment::~NamespaceAttachment() = default;

void NamespaceAttachment::setSelect(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 3, 0, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
