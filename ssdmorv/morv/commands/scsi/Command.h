#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/commands/scsi/Flags.h"
#include "morv/core/Clonable.h"
#include "morv/core/Command.h"
#include "morv/core/Payload.h"

namespace morv {
namespace commands {
namespace scsi {

// The command set of every SCSI command: "SCSI".
extern const std::string commandSetName;

// The wire form of a SCSI command: its CDB, the direction of its data phase,
// the length of that phase (in logical blocks, or in bytes when the block
// count is 0) and the logical block address the caller last gave. Leaf
// classes add no state: they create their CDB and offer setters built from
// the shapes below. Copies share the CDB bytes.
class Command : public core::Clonable<Command, core::Command> {
public:
    explicit Command(const std::string& name);
    ~Command() override;

    // The CDB broken down field by field, in a layout chosen by its length.
    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    const core::Payload& getCdb() const { return cdb; }
    // Assigning a payload through this replaces the CDB, its length included.
    core::Payload& getMutableCdb() { return cdb; }
    const Flags& getFlags() const { return flags; }
    Flags& getMutableFlags() { return flags; }

    uint32_t getTransferBlocks() const { return transferBlocks; }
    void setTransferBlocks(uint32_t blocks) { transferBlocks = blocks; }
    uint64_t getTransferBytes() const { return transferBytes; }
    uint64_t getLba() const { return lba; }

protected:
    // Replaces the CDB with a zero-filled one of the given length.
    void createCdb(uint32_t length);
    void recordTransferBytes(uint64_t bytes) { transferBytes = bytes; }
    void recordLba(uint64_t address) { lba = address; }

    // Setter shapes: each writes its CDB field only (most significant byte
    // first) and drops the bits that do not fit.
    void shapeBit(uint32_t index, unsigned bit, bool b);
    void shapeField(uint32_t index, unsigned lowBit, unsigned width, uint8_t v);
    void shapeByte(uint32_t index, uint8_t v);
    void shapeBe16(uint32_t index, uint16_t v);
    void shapeBe24(uint32_t index, uint32_t v);
    void shapeBe32(uint32_t index, uint32_t v);
    void shapeBe64(uint32_t index, uint64_t v);
    // The 21-bit LBA of the 6-byte CDBs: byte 1 bits 4:0, bytes 2 and 3.
    void shapeLba21(uint32_t v);
    // The length field of SECURITY PROTOCOL IN and OUT (BE32 at index), given
    // in bytes: with INC_512 (byte 4 bit 7) set the field holds 512-byte
    // units, rounded up. transferBytes becomes the bytes the field stands for.
    void shapeSecurityProtocolLength(uint32_t index, uint32_t bytes);
    // transferBytes as the 32-bit byte count that the length setters take
    // (2^32, which 512-byte units can reach, stays the largest count).
    uint32_t lengthInBytes() const;

private:
    void shapeBigEndian(uint32_t index, uint32_t byteCount, uint64_t v);

    core::Payload cdb;
    Flags flags;
    uint32_t transferBlocks;
    uint64_t transferBytes;
    uint64_t lba;
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
