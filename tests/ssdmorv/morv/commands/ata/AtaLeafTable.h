// A construct table for ATA leaf classes: each row says what a new object of
// one class must hold, transcribed by hand from the command tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "morv/commands/ata/Command.h"

namespace ata_leaf_table {

namespace ata = morv::commands::ata;

// Data direction set by a category base (Unset: no direction flag at all).
enum Direction { In, Out, None, Unset };

struct Row {
    std::function<std::unique_ptr<ata::Command>()> make;
    std::string name;
    Direction direction;
    bool dma;
    bool extended;
    ata::TaskFile current;
    ata::TaskFile previous;
    uint32_t transferBlocks;
    bool deviceDiagnostic;
    bool clearPriorStickyAbort;
};

template <typename T>
std::function<std::unique_ptr<ata::Command>()> make() {
    return [] { return std::unique_ptr<ata::Command>(new T()); };
}

// A task file from its registers in wire order.
inline ata::TaskFile tf(uint8_t feature, uint8_t count, uint8_t lbaLow, uint8_t lbaMid,
                        uint8_t lbaHigh, uint8_t device, uint8_t command) {
    ata::TaskFile t;
    t.feature = feature;
    t.count = count;
    t.lbaLow = lbaLow;
    t.lbaMid = lbaMid;
    t.lbaHigh = lbaHigh;
    t.device = device;
    t.command = command;
    return t;
}

// A new command holding only Command (all else zero, Device 40h).
inline ata::TaskFile cmd(uint8_t command) {
    return tf(0, 0, 0, 0, 0, 0x40, command);
}

inline void checkConstructors(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<ata::Command> command = row.make();
        EXPECT_EQ(command->getName(), row.name);
        EXPECT_EQ(command->getCommandSet(), "ATA");
        EXPECT_EQ(command->getCurrentTaskFile(), row.current);
        EXPECT_EQ(command->getPreviousTaskFile(), row.previous);

        const ata::Flags& flags = command->getFlags();
        EXPECT_EQ(flags.dataIn, row.direction == In ? 1 : 0);
        EXPECT_EQ(flags.dataOut, row.direction == Out ? 1 : 0);
        EXPECT_EQ(flags.dataNone, row.direction == None ? 1 : 0);
        EXPECT_EQ(flags.dma, row.dma ? 1 : 0);
        EXPECT_EQ(flags.extended, row.extended ? 1 : 0);
        EXPECT_EQ(flags.deviceDiagnostic, row.deviceDiagnostic ? 1 : 0);
        EXPECT_EQ(flags.ignoreDriverLimitations, 0);
        EXPECT_EQ(flags.clearPriorStickyAbort, row.clearPriorStickyAbort ? 1 : 0);
        EXPECT_EQ(command->getTransferBlocks(), row.transferBlocks);
        EXPECT_EQ(command->getLba(), 0u);

        const std::string text = command->toString();
        char commandLine[64];
        std::snprintf(commandLine, sizeof commandLine, "  Command / Status : 0x%02X (%u)\n",
                      row.current.command, row.current.command);
        EXPECT_NE(text.find(commandLine), std::string::npos);
        EXPECT_EQ(text.find("Previous Task File:") != std::string::npos, row.extended);

        // A clone is a plain ATA command that prints the same.
        std::unique_ptr<morv::core::Command> clone = command->clone();
        EXPECT_EQ(typeid(*clone), typeid(ata::Command));
        EXPECT_EQ(clone->getName(), row.name);
        EXPECT_EQ(clone->toString(), text);
    }
}

}  // namespace ata_leaf_table
