// A construct table for SCSI leaf classes, and small helpers to compare CDBs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "morv/commands/scsi/Command.h"
#include "morv/core/Payload.h"

namespace scsi_leaf_table {

namespace scsi = morv::commands::scsi;

enum Direction { In, Out, None };

// One expected construct. `make` is a factory, not an instance, so each check starts from a fresh
// object, and `cdb` holds the whole command block because it is compared byte for byte, length
// included.
struct Row {
    std::function<std::unique_ptr<scsi::Command>()> make;
    std::string name;
    Direction direction;
    std::vector<uint8_t> cdb;
    uint32_t transferBlocks;
    uint64_t transferBytes;
};

// `T` can't be deduced, so callers name it, as in `make<Leaf>()`. It needs a default constructor
// and must derive from `scsi::Command`; the caller owns the result.
template <typename T>
std::function<std::unique_ptr<scsi::Command>()> make() {
    return [] { return std::unique_ptr<scsi::Command>(new T()); };
}

inline std::vector<uint8_t> cdbOf(const scsi::Command& command) {
    const morv::core::Payload& cdb = command.getCdb();
    return std::vector<uint8_t>(cdb.getData(), cdb.getData() + cdb.getSize());
}

// `length` zero bytes with the given (index, value) pairs set.
inline std::vector<uint8_t> zeros(size_t length,
                                  std::initializer_list<std::pair<size_t, uint8_t>> set) {
    std::vector<uint8_t> bytes(length, 0);
    for (const auto& entry : set) {
        // The index isn't range-checked and must be below `length`. A repeated index keeps its
        // last value: `zeros(6, {{0, 0x12}, {4, 36}})` gives 12 00 00 00 24 00.
        bytes[entry.first] = entry.second;
    }
    return bytes;
}

// Only non-fatal EXPECTs are used, so one bad row doesn't hide the rows after it; the trace adds
// the row's name to each failure.
inline void checkConstructors(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<scsi::Command> command = row.make();
        EXPECT_EQ(command->getName(), row.name);
        EXPECT_EQ(command->getCommandSet(), "SCSI");
        EXPECT_EQ(cdbOf(*command), row.cdb);
        // Exactly one of the three flags must be set.
        EXPECT_EQ(command->getFlags().dataIn, row.direction == In ? 1 : 0);
        EXPECT_EQ(command->getFlags().dataOut, row.direction == Out ? 1 : 0);
        EXPECT_EQ(command->getFlags().dataNone, row.direction == None ? 1 : 0);
        EXPECT_EQ(command->getTransferBlocks(), row.transferBlocks);
        EXPECT_EQ(command->getTransferBytes(), row.transferBytes);
        EXPECT_EQ(command->getLba(), 0u);

        // A clone is a plain SCSI command that prints the same.
        std::unique_ptr<morv::core::Command> clone = command->clone();
        // `typeid` on the dereferenced pointer gives the dynamic type, so a clone that kept the
        // leaf class would fail here.
        EXPECT_EQ(typeid(*clone), typeid(scsi::Command));
        EXPECT_EQ(clone->getName(), row.name);
        EXPECT_EQ(clone->toString(), command->toString());
    }
}

}  // namespace scsi_leaf_table
