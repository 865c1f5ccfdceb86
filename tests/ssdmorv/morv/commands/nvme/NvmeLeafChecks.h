// Table-driven checks shared by the NVMe leaf command tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "morv/commands/nvme/Command.h"

namespace nvme_checks {

using morv::commands::nvme::Command;
using Factory = std::function<std::unique_ptr<Command>()>;
using Setter = std::function<void(Command&, uint64_t)>;

enum class Direction { In, Out, None, Unset };

// What a leaf's constructor builds.
struct Construct {
    const char* className;
    Factory make;
    const char* name;
    uint8_t opcode;
    uint8_t admin;
    Direction direction;
    uint64_t transferBytes;
    bool vendorSpecific;
    uint8_t asynchronous = 0;
};

// A setter that replaces bits high:low of one dword with the low `argumentBits`
// bits of its argument (the whole field width when 0).
struct Field {
    const char* setter;
    Factory make;
    Setter set;
    unsigned dword;
    unsigned high;
    unsigned low;
    unsigned argumentBits = 0;
};

// A setter that also sizes the transfer.
struct Transfer {
    const char* setter;
    Factory make;
    Setter set;
    uint64_t argument;
    uint64_t transferBytes;
    uint32_t transferBlocks;
};

void checkConstruct(const Construct& row);
// Fills the entry with a pattern, sets the field to all ones and then to zero,
// and checks that only the field changed and that the flags stayed.
void checkField(const Field& row);
void checkTransfer(const Transfer& row);

}  // namespace nvme_checks

#define NVME_MAKE(Cls) [] { return std::unique_ptr<Command>(new Cls); }
#define NVME_SET(Cls, setter) [](Command& c, uint64_t v) { static_cast<Cls&>(c).setter(v); }
#define NVME_FIELD(Cls, setter, ...) \
    { #Cls "::" #setter, NVME_MAKE(Cls), NVME_SET(Cls, setter), __VA_ARGS__ }
#define NVME_TRANSFER(Cls, setter, ...) \
    { #Cls "::" #setter, NVME_MAKE(Cls), NVME_SET(Cls, setter), __VA_ARGS__ }
