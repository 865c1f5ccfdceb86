/*
 * Condenses a list of ATA calls into a short text and matches the ATA command inside a
 * pass-through CDB.
 */
#include "support/features/AtaCommandSequence.h"

#include <sstream>

namespace morv {
namespace test {

std::string ataCommandSequence(const std::vector<sim::SimSatDrive::AtaCall>& calls) {
    std::vector<std::string> names;
    for (const sim::SimSatDrive::AtaCall& call : calls) {
        std::ostringstream name;
        name << std::hex << std::uppercase << unsigned(call.command == 0xB0 ? call.feature : call.command);
        names.push_back(name.str());
    }
    std::ostringstream text;
    for (size_t i = 0; i < names.size();) {
        size_t run = 1;
        // Folds neighbours only: 92 92 E0 92 becomes "92*2 E0 92". The run length is printed in
        // decimal, because the hex flag was set on another stream.
        while (i + run < names.size() && names[i + run] == names[i]) {
            ++run;
        }
        text << (i == 0 ? "" : " ") << names[i];
        if (run > 1) {
            text << "*" << run;
        }
        i += run;
    }
    return text.str();
}

bool passThroughCarries(const std::vector<uint8_t>& cdb, uint8_t command, uint8_t smartFeature) {
    constexpr uint8_t smart = 0xB0;
    // The 16-byte form keeps the command in byte 14 and the low Feature byte in byte 4; the
    // 12-byte form uses bytes 9 and 3. A CDB shorter than its form does not match.
    if (cdb.size() >= 16 && cdb[0] == 0x85) {
        return cdb[14] == command && (command != smart || cdb[4] == smartFeature);
    }
    if (cdb.size() >= 12 && cdb[0] == 0xA1) {
        return cdb[9] == command && (command != smart || cdb[3] == smartFeature);
    }
    return false;
}

}  // namespace test
}  // namespace morv
