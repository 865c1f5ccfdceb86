// The ATA commands a simulated SATA drive received, as one short text, and
// the ATA command inside an ATA PASS-THROUGH CDB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/SimSatDrive.h"

namespace morv {
namespace test {

// Command registers in hex, runs of one command folded: "D9 92*8 E0 D8"
// (SMART commands are named by their Feature register).
std::string ataCommandSequence(const std::vector<sim::SimSatDrive::AtaCall>& calls);

// Whether an ATA PASS-THROUGH (12) or (16) CDB carries this ATA command (and,
// for SMART, this Feature).
bool passThroughCarries(const std::vector<uint8_t>& cdb, uint8_t command, uint8_t smartFeature = 0);

}  // namespace test
}  // namespace morv
