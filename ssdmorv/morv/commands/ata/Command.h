#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morv/commands/ata/Flags.h"
#include "morv/commands/ata/TaskFile.h"
#include "morv/core/Clonable.h"
#include "morv/core/Command.h"

namespace morv {
namespace commands {
namespace ata {

// The command set of every ATA command: "ATA".
extern const std::string commandSetName;

// The whole wire form of an ATA command: the current task file, the previous
// (high-order) task file of 48-bit commands, the data-phase flags, the length
// of the data phase in blocks and the logical block address as the caller
// gave it. Leaf classes add no state: they only name the command, fix some
// registers and offer setters built from the shapes below.
class Command : public core::Clonable<Command, core::Command> {
public:
    explicit Command(const std::string& name);
    ~Command() override;

    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    const TaskFile& getCurrentTaskFile() const { return currentTaskFile; }
    const TaskFile& getPreviousTaskFile() const { return previousTaskFile; }
    const Flags& getFlags() const { return flags; }
    TaskFile& getMutableCurrentTaskFile() { return currentTaskFile; }
    TaskFile& getMutablePreviousTaskFile() { return previousTaskFile; }
    Flags& getMutableFlags() { return flags; }

    uint32_t getTransferBlocks() const { return transferBlocks; }
    void setTransferBlocks(uint32_t blocks) { transferBlocks = blocks; }
    uint64_t getLba() const { return lba; }

protected:
    // Setter shapes. Each writes only what its name says; none checks its
    // argument, bits that do not fit a register are dropped.

    // LBA Low/Mid/High = bits 23:0, Device bits 3:0 = bits 27:24; lba = v.
    void shapeLba28(uint32_t v);
    // Current LBA registers = bits 23:0, previous ones = bits 47:24; lba = v.
    void shapeLba48(uint64_t v);
    // The LBA48 register split without touching lba.
    void shapeLba48Registers(uint64_t v);
    void shapeCount8(uint8_t n);
    void shapeCount8T(uint8_t n);
    // 0 sectors means 256 in a 28-bit count.
    void shapeCount8T256(uint8_t n);
    void shapeCount16(uint16_t n);
    void shapeCount16T(uint16_t n);
    // 0 sectors means 65536 in a 48-bit count.
    void shapeCount16T64K(uint16_t n);
    // The sector count of the queued commands, kept in Feature.
    void shapeFeatureCount16T64K(uint16_t n);
    // Low byte into one register, high byte into another.
    static void shapeWide16(TaskFile& lowFile, Register low, TaskFile& highFile, Register high,
                            uint16_t v);
    // WIDE16 on Count with LBA Low, and transferBlocks = n.
    void shapeWide16T(uint16_t n);
    static void shapeBit(TaskFile& taskFile, Register reg, unsigned bit, bool b);
    // Bits lowBit + width - 1 : lowBit of the register = the low width bits of v.
    static void shapeField(TaskFile& taskFile, Register reg, unsigned lowBit, unsigned width,
                           uint8_t v);

private:
    TaskFile currentTaskFile;
    TaskFile previousTaskFile;
    Flags flags;
    uint32_t transferBlocks;
    uint64_t lba;
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
