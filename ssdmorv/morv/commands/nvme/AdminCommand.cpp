/*
 * Lets a caller assemble an arbitrary admin command by writing straight into the submission entry.
 * Field setters change only the entry, and direction setters only the flags, so neither follows
 * from the other. The buffer size is separate again: a command that moves data also needs the
 * inherited setTransferBytes.
 */
#include "morv/commands/nvme/AdminCommand.h"

namespace morv {
namespace commands {
namespace nvme {

AdminCommand::AdminCommand() : Command("AdminCommand") {
    getMutableFlags().admin = 1;
    getMutableFlags().dataNone = 1;
}

AdminCommand::~AdminCommand() = default;

void AdminCommand::setOpcode(uint8_t opcode) { writeOpcode(getMutableNvmeCmd(), opcode); }

void AdminCommand::setDword10(uint32_t value) { writeDword(getMutableNvmeCmd(), 10, value); }
void AdminCommand::setDword11(uint32_t value) { writeDword(getMutableNvmeCmd(), 11, value); }
void AdminCommand::setDword12(uint32_t value) { writeDword(getMutableNvmeCmd(), 12, value); }
void AdminCommand::setDword13(uint32_t value) { writeDword(getMutableNvmeCmd(), 13, value); }
void AdminCommand::setDword14(uint32_t value) { writeDword(getMutableNvmeCmd(), 14, value); }
void AdminCommand::setDword15(uint32_t value) { writeDword(getMutableNvmeCmd(), 15, value); }

void AdminCommand::setMetadataPointer(uint64_t pointer) {
    // The pair index names the lower dword, so 4 covers Dwords 4 and 5, just as 6 and 8 cover the
    // two PRP entries.
    writeDwordPair(getMutableNvmeCmd(), 4, pointer);
}

void AdminCommand::setPrpEntry1(uint64_t entry) { writeDwordPair(getMutableNvmeCmd(), 6, entry); }

void AdminCommand::setPrpEntry2(uint64_t entry) { writeDwordPair(getMutableNvmeCmd(), 8, entry); }

void AdminCommand::setDataIn() { setDirection(true, false, false); }
void AdminCommand::setDataOut() { setDirection(false, true, false); }
void AdminCommand::setDataNone() { setDirection(false, false, true); }

bool AdminCommand::isDataIn() const { return getFlags().dataIn != 0; }

// The three setters above all come through here, each passing exactly one true value, which keeps
// the directions mutually exclusive.
void AdminCommand::setDirection(bool in, bool out, bool none) {
    Flags& flags = getMutableFlags();
    flags.dataIn = in;
    flags.dataOut = out;
    flags.dataNone = none;
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
