// A simulated SATA drive behind a SCSI generic node: a SAT layer that takes
// ATA PASS-THROUGH (12) and (16) CDBs apart, runs the ATA command on a small
// drive model, and returns the drive's registers as the chosen kernel does:
// descriptor sense, fixed sense in the old layout (VALID clear) or in the SAT
// layout (VALID set), or GOOD without sense.
//
// The model answers IDENTIFY DEVICE, CHECK POWER MODE, DOWNLOAD MICROCODE
// (kept for the test to read), SMART (READ DATA, READ LOG, RETURN STATUS,
// ENABLE/DISABLE OPERATIONS), READ LOG EXT, READ LOG DMA EXT, STANDBY
// IMMEDIATE and the vendor-unique FBh records it was given; any other
// command ends with ABORT (Status 51h, Error 04h).
#pragma once

#include "sim/SimSgDevice.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace morv {
namespace sim {

// IDENTIFY DEVICE data built word by word.
class SimAtaIdentify {
public:
    SimAtaIdentify();

    SimAtaIdentify& setWord(unsigned index, uint16_t value);
    uint16_t word(unsigned index) const;
    // An ATA string: two characters per word, the first in the high byte,
    // blank-padded to wordCount words.
    SimAtaIdentify& setString(unsigned firstWord, unsigned wordCount, const std::string& text);
    SimAtaIdentify& setModel(const std::string& model);          // words 27-46
    SimAtaIdentify& setSerial(const std::string& serial);        // words 10-19
    SimAtaIdentify& setFirmware(const std::string& firmware);    // words 23-26
    // Words 106 and 117-118: logical sectors of this many bytes (4096 for a
    // 4Kn drive); 512 clears them.
    SimAtaIdentify& setLogicalSectorSize(uint32_t bytes);
    // With true (the default) word 255 carries signature A5h and the right
    // checksum; with false the checksum byte is off by one.
    SimAtaIdentify& setChecksumValid(bool valid);
    // Writes word 255 as given and stops computing it.
    SimAtaIdentify& setRawWord255(uint16_t value);

    // The 512 bytes, little-endian words.
    std::vector<uint8_t> bytes() const;

private:
    std::array<uint16_t, 256> words;
    bool checksumValid = true;
    bool rawWord255 = false;
};

class SimSatDrive : public SimSgDevice {
public:
    enum class SenseLayout { descriptor, fixedOld, fixedSat, goodWithoutSense };

    // The ATA registers of one command as the SAT layer took them from the
    // CDB (previous = the high-order bytes of a 48-bit command).
    struct AtaCall {
        bool extended = false;
        uint8_t protocol = 0;
        uint8_t feature = 0, count = 0, lbaLow = 0, lbaMid = 0, lbaHigh = 0, device = 0, command = 0;
        uint8_t previousFeature = 0, previousCount = 0, previousLbaLow = 0, previousLbaMid = 0,
                previousLbaHigh = 0;
        Bytes dataOut;
    };
    struct MicrocodeDownload {
        uint8_t mode = 0;
        uint16_t blockCount = 0;
        uint16_t offset = 0;
        Bytes bytes;
    };
    // Replaces the drive's returned Status and Error of the next ATA command;
    // a sense key given here replaces the one the SAT layer would choose.
    struct AtaInjection {
        AtaInjection(uint8_t status, uint8_t error, std::optional<uint8_t> senseKey = std::nullopt,
                     std::optional<uint8_t> lbaLow = std::nullopt)
            : status(status), error(error), senseKey(senseKey), lbaLow(lbaLow) {}

        uint8_t status;
        uint8_t error;
        std::optional<uint8_t> senseKey;
        std::optional<uint8_t> lbaLow;
    };

    SimSatDrive();
    ~SimSatDrive() override;

    SimAtaIdentify& identify();
    void setSenseLayout(SenseLayout layout);
    // FFh active or idle (the default), 00h standby.
    void setPowerMode(uint8_t mode);
    uint8_t powerMode() const;
    void setSmartData(const std::vector<uint8_t>& data);
    // A general-purpose log (READ LOG EXT) or SMART log (SMART READ LOG), in
    // 512-byte pages. READ LOG EXT reads them, WRITE LOG EXT writes them
    // (growing the log as needed).
    void setLog(uint8_t address, const std::vector<uint8_t>& pages);
    // The data-in record of vendor command FBh with this Feature, zero-padded
    // or cut to the sectors asked for.
    void setVendorFbRecord(uint8_t feature, const std::vector<uint8_t>& record);
    // The next FBh commands with this Feature answer these records in turn,
    // then the one set above again.
    void queueVendorFbRecords(uint8_t feature, const std::vector<std::vector<uint8_t>>& records);
    void setSmartThresholdExceeded(bool exceeded);
    void injectAtaResult(const AtaInjection& injection);
    using AtaMatcher = std::function<bool(const AtaCall&)>;
    // The same for the `occurrence`-th ATA command from now on (1: the
    // next) that `matches` accepts; other commands complete as usual.
    void injectAtaResultWhen(const AtaMatcher& matches, unsigned occurrence, const AtaInjection& injection);
    // The DOWNLOAD MICROCODE command with this number (1 for the first the
    // drive receives) ends with ABORT; the drive still journals it.
    void refuseMicrocodeDownload(unsigned number);

    std::vector<AtaCall> ataCalls() const;
    // Every DOWNLOAD MICROCODE command received. The drive takes a chunk
    // only when its data is block count x 512 bytes and its offset (in
    // 512-byte units) is 0 or where the previous chunk ended; any other
    // chunk ends with ABORT.
    std::vector<MicrocodeDownload> microcodeDownloads() const;
    // The microcode the drive holds: the chunks taken since the last one at
    // offset 0, put together.
    std::vector<uint8_t> microcodeImage() const;
    unsigned standbyImmediateCount() const;

protected:
    Reply execute(const Request& request) override;

private:
    struct Outcome {
        uint8_t status = 0x50;
        uint8_t error = 0;
        uint8_t count = 0, lbaLow = 0, lbaMid = 0, lbaHigh = 0;
        uint8_t previousCount = 0, previousLbaLow = 0, previousLbaMid = 0, previousLbaHigh = 0;
        std::vector<uint8_t> dataIn;
    };

    Outcome run(const AtaCall& call);
    std::vector<uint8_t> sense(const AtaCall& call, const Outcome& outcome, uint8_t senseKey) const;

    SimAtaIdentify identifyData;
    SenseLayout layout = SenseLayout::descriptor;
    uint8_t mode = 0xFF;
    std::vector<uint8_t> smartData;
    std::map<uint8_t, std::vector<uint8_t>> logs;
    std::map<uint8_t, std::vector<uint8_t>> vendorFbRecords;
    std::map<uint8_t, std::deque<std::vector<uint8_t>>> queuedVendorFbRecords;
    bool thresholdExceeded = false;
    std::deque<AtaInjection> ataInjections;
    struct KeyedAtaInjection {
        AtaMatcher matches;
        unsigned remaining;
        AtaInjection injection;
    };
    std::vector<KeyedAtaInjection> keyedAtaInjections;
    std::vector<AtaCall> ataJournal;
    std::vector<MicrocodeDownload> downloads;
    std::set<unsigned> refusedDownloads;
    std::vector<uint8_t> heldMicrocode;
    unsigned standbyCount = 0;
};

}  // namespace sim
}  // namespace morv
